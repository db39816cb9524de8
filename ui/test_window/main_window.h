#pragma once

// Form1, the pupil's window. Data flows one way round: a control's event goes to the
// board through one setter (SetAnswer, FinishQuiz, ...); the board reports each change it
// makes; mirror() copies that one item into its control. No rule of the test lives here,
// and no control's text is read back as state. The teacher's list editor opens beside it
// (File > New List..., Edit List...); a list saved from Edit List... is loaded afresh.

#include "quiz_board.h"
#include "seams/file_dialog.h"
#include "seams/message_boxes.h"
#include "seams/name_prompt.h"
#include "seams/printer.h"
#include "seams/screen_reader.h"
#include "seams/sound_output.h"
#include "seams/sound_recorder.h"

#include <QMainWindow>
#include <QPointer>

#include <array>
#include <memory>
#include <string>
#include <vector>

class QAction;
class QFrame;
class QLineEdit;
class QMenu;
class QPushButton;
class QStyle;

namespace orthavel {

class ClassResultsWindow;
struct EditorList;
class FlatLineEdit;
class KeptResults;
class ListEditor;
class MarkerField;
class MenuCommands;

// What the window reaches the platform through; tests put recorders here.
struct WindowSeams {
    std::unique_ptr<SoundOutput> sound;
    std::unique_ptr<MessageBoxes> messages;
    std::unique_ptr<FileDialog> files;
    std::unique_ptr<Printer> printer;
    // None: the desktop's own (AT-SPI), asked once the first frame is on the screen.
    std::unique_ptr<ScreenReader> screenReader;
    std::unique_ptr<NamePrompt> names;
    // The list editor's microphone; none: recording is not available.
    std::unique_ptr<SoundRecorder> recorder;
};

class Form1 : public QMainWindow {
    Q_OBJECT
public:
    explicit Form1(WindowSeams seams, QWidget* parent = nullptr);
    ~Form1() override;

    // The window's Load step, before it is first shown: loads the list at `path` and
    // fills the rows. On failure it has shown a message naming the failure and the file,
    // and the program should end.
    bool loadAtStart(const std::string& path);

    const QuizBoard& board() const { return m_board; }

    // The controls by their names (control_names.h says why they are named so).
    QFrame* Picture1() const { return m_picture; }
    QPushButton* Command1(int i) const { return m_readButtons.at(index(i)); }
    QLineEdit* Text1(int i) const;
    MarkerField* Text2(int i) const;
    QLineEdit* Text3(int i) const;
    QPushButton* Command2() const { return m_doneButton; }
    QLineEdit* Text4() const;

    QMenu* File() const { return m_fileMenu; }
    QMenu* Test() const { return m_testMenu; }
    QMenu* Help() const { return m_helpMenu; }
    QAction* FileOpen() const { return m_fileOpen; }
    QAction* FileNewList() const { return m_fileNewList; }
    QAction* FileEditList() const { return m_fileEditList; }
    QAction* FileClassResults() const { return m_fileClassResults; }
    QAction* FilePrint() const { return m_filePrint; }
    QAction* FileSavePdf() const { return m_fileSavePdf; }
    QAction* FileExit() const { return m_fileExit; }
    QAction* TestTryAgain() const { return m_tryAgain; }
    QAction* TestStartAgain() const { return m_startAgain; }
    QAction* TestAnotherOrder() const { return m_anotherOrder; }
    QAction* TestYourName() const { return m_yourName; }
    QAction* About() const { return m_about; }

    // The list editor while one is open, else none.
    ListEditor* editor() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The editor closes first, and may keep the window open to save its changes.
    void closeEvent(QCloseEvent* event) override;

private:
    static std::size_t index(int i) { return static_cast<std::size_t>(i); }

    void createPanel(QWidget* client);
    void createRows(QWidget* client);
    void createFooter(QWidget* client);
    // The markers, corrections and score line, which stay hidden until the finish: made
    // once the window's first frame is on the screen (or when first asked for), so that
    // the pupil does not wait for them to see the test.
    void createHiddenControls();
    void ensureHiddenControls() const;
    void createMenus();
    void setTabOrder();
    void connectEvents();

    void mirror(const BoardChange& change);
    void mirrorAll();
    // A finished wrong row's letter marks, in its answer and correction fields.
    void showLetterMarks(int i);

    // The one load sequence: LoadList, then RefreshRows and the focus where the caller
    // wants it. A failure at start-up shows its message; from File > Open it ends silently,
    // the focus staying where it was.
    enum class LoadCaller { StartUp, FileOpen };
    bool loadList(const std::string& path, LoadCaller caller);

    // Opens the list editor on a new list, or on the list of the test; one at a time.
    enum class EditorFor { NewList, ThisList };
    void openEditor(EditorFor list);
    // The class results window, on this list's results folder.
    void openClassResults();
    // The editor on a new list made elsewhere (the class's hardest words).
    void openEditorOn(const EditorList& list);

    void command1Click(int i);
    void finishClick();
    // The Test menu: each a board step, then the focus where the pupil goes on from.
    void tryAgainClick();
    void startAgainClick();
    void anotherOrderClick();
    // Try again is offered while there is a finished test with words to try again.
    void updateTestMenu();
    bool screenReaderRunning() const;
    // Puts the focus on `control` with a notice a screen reader says with it, once.
    void focusWithNotice(QWidget* control, const QString& notice);
    // What a screen reader says of a finished row's answer: right, or wrong and how.
    void describeRow(int i);
    void focusAfterAnswer(int i);

    QuizBoard m_board;
    WindowSeams m_seams;
    // Draws the sheet's controls in the sheet's own colours (sheet_palette.h).
    std::unique_ptr<QStyle> m_sheetStyle;

    QFrame* m_picture = nullptr;
    std::array<QPushButton*, kRowCount> m_readButtons{};
    std::array<FlatLineEdit*, kRowCount> m_answers{};
    std::array<MarkerField*, kRowCount> m_markers{};
    std::array<FlatLineEdit*, kRowCount> m_corrections{};
    QPushButton* m_doneButton = nullptr;
    FlatLineEdit* m_score = nullptr;

    QMenu* m_fileMenu = nullptr;
    QMenu* m_testMenu = nullptr;
    QMenu* m_helpMenu = nullptr;
    QAction* m_fileOpen = nullptr;
    QAction* m_fileNewList = nullptr;
    QAction* m_fileEditList = nullptr;
    QAction* m_fileClassResults = nullptr;
    QAction* m_filePrint = nullptr;
    QAction* m_fileSavePdf = nullptr;
    QAction* m_fileExit = nullptr;
    QAction* m_tryAgain = nullptr;
    QAction* m_startAgain = nullptr;
    QAction* m_anotherOrder = nullptr;
    QAction* m_yourName = nullptr;
    QAction* m_about = nullptr;
    MenuCommands* m_commands = nullptr;
    KeptResults* m_kept = nullptr;
    QPointer<ListEditor> m_editor;
    QPointer<ClassResultsWindow> m_classResults;
    // Set while the board's changes are copied into the controls: what the program writes
    // is not taken for the pupil's answer.
    bool m_mirroring = false;
    // The last Read whose answer is to take the focus once its word is heard out.
    int m_readToken = 0;
    // The row whose Read is waiting to move the focus to its answer, or -1.
    int m_readPending = -1;
    // The rows emptied for another try, until it is finished: Enter in one of them goes on
    // to the next of them, past the rows already right.
    std::vector<int> m_retrying;
};

} // namespace orthavel
