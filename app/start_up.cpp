#include "start_up.h"

#include "build_info.h"
#include "command_line.h"
#include "dialogs/qt_file_dialog.h"
#include "dialogs/qt_message_boxes.h"
#include "dialogs/qt_name_prompt.h"
#include "page/cups_printer.h"
#include "program_icon.h"
#include "sdl_sound_output.h"
#include "sdl_sound_recorder.h"
#include "start_up_warm_up.h"
#include "test_window/main_window.h"
#include "translation/program_language.h"

#include <QApplication>

#include <memory>
#include <string>
#include <vector>

namespace orthavel {

int runOrthavel(int argc, char* argv[], const StartUpHooks& hooks)
{
    auto reached = [&hooks](StartUpStep step) {
        if (hooks.reached) {
            hooks.reached(step);
        }
    };
    StartUpWarmUp fonts = StartUpWarmUp::fontLibrary();
    // The menu bar belongs to the form, whose layout has it above the rows: it stays in
    // the window on every desktop, global menu or not, so the window is the same
    // everywhere (and Qt need not ask the session bus for a global menu at start-up).
    QApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    QApplication app(argc, argv);
    reached(StartUpStep::ApplicationMade);
    fonts.join(); // before the first widget asks for a font
    reached(StartUpStep::FontLibraryReady);
    StartUpWarmUp toolkit = StartUpWarmUp::toolkit();
    QApplication::setApplicationName(QStringLiteral("Orthavel"));
    // In the desktop's language from the first word on, the start-up message among them.
    installProgramTranslation(app);
    // Every window, the start-up message box among them, shows the program's icon.
    QApplication::setWindowIcon(programIcon());
    QGuiApplication::setDesktopFileName(QString::fromLatin1(build::kAppId));
    reached(StartUpStep::IconSet);

    // QApplication has taken its own options out of argv; the rest name the list.
    const std::vector<std::string> arguments(argv + 1, argv + argc);

    // The desktop's screen reader is asked about once the first frame is on the screen.
    Form1 window({std::make_unique<SdlSoundOutput>(), std::make_unique<QtMessageBoxes>(),
                  std::make_unique<QtFileDialog>(), std::make_unique<CupsPrinter>(), nullptr,
                  std::make_unique<QtNamePrompt>(), std::make_unique<SdlSoundRecorder>()});
    reached(StartUpStep::WindowBuilt);
    toolkit.join(); // before anything is shown, the start-up message box among them
    reached(StartUpStep::ToolkitReady);
    if (!window.loadAtStart(listToOpenAtStart(arguments))) {
        return 1;
    }
    reached(StartUpStep::ListLoaded);
    if (hooks.beforeShow) {
        hooks.beforeShow(window);
    }
    window.show();
    reached(StartUpStep::Shown);
    return QApplication::exec();
}

} // namespace orthavel
