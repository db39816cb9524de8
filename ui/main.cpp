#include "build_info.h"
#include "main_window.h"
#include "program_icon.h"
#include "start_up_warm_up.h"

#include <QApplication>

#include <string>
#include <vector>

int main(int argc, char* argv[])
{
    orthavel::StartUpWarmUp fonts = orthavel::StartUpWarmUp::fontLibrary();
    // The menu bar belongs to the form, whose layout has it above the rows: it stays in
    // the window on every desktop, global menu or not, so the window is the same
    // everywhere (and Qt need not ask the session bus for a global menu at start-up).
    QApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    QApplication app(argc, argv);
    fonts.join(); // before the first widget asks for a font
    orthavel::StartUpWarmUp toolkit = orthavel::StartUpWarmUp::toolkit();
    QApplication::setApplicationName(QStringLiteral("Orthavel"));
    // Every window, the start-up message box among them, shows the program's icon.
    QApplication::setWindowIcon(orthavel::programIcon());
    QGuiApplication::setDesktopFileName(QString::fromLatin1(orthavel::build::kAppId));

    // QApplication has taken its own options out of argv; the rest name the list.
    const std::vector<std::string> arguments(argv + 1, argv + argc);

    orthavel::Form1 window(
        {std::make_unique<orthavel::SdlSoundPlayer>(), std::make_unique<orthavel::QtMessageBoxes>(),
         std::make_unique<orthavel::QtFileDialog>(), std::make_unique<orthavel::CupsPrinter>()});
    toolkit.join(); // before anything is shown, the start-up message box among them
    if (!window.loadAtStart(arguments)) {
        return 1;
    }
    window.show();
    return QApplication::exec();
}
