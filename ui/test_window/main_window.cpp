#include "test_window/main_window.h"

#include "atspi_screen_reader.h"
#include "class_results/class_results_window.h"
#include "list_editor/list_editor.h"
#include "list_language.h"
#include "list_save.h"
#include "program_icon.h"
#include "sound_path.h"
#include "temporary_file.h"
#include "test_window/accessible_line_edit.h"
#include "test_window/accessible_notices.h"
#include "test_window/board_text.h"
#include "test_window/control_names.h"
#include "test_window/flat_line_edit.h"
#include "test_window/form_fonts.h"
#include "test_window/form_layout.h"
#include "test_window/kept_results.h"
#include "test_window/keyboard_policy.h"
#include "test_window/load_failure_text.h"
#include "test_window/mark_words.h"
#include "test_window/marker_field.h"
#include "test_window/menu_commands.h"
#include "test_window/sheet_palette.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QKeyEvent>
#include <QLayout>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>
#include <QStyle>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>
#include <random>

namespace orthavel {

namespace {

using layout::px;

QString fromUtf8(const std::string& text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A text control takes the board's value only when it differs, so the cursor and undo
// history of the field being typed in survive the round trip.
void showText(QLineEdit* field, const QString& value)
{
    if (field->text() == value) {
        return;
    }
    // What the program writes where the pupil is not is seen when the pupil gets there;
    // where the pupil is, it is told as it happens.
    std::optional<QuietWrite> quiet;
    if (!field->hasFocus()) {
        quiet.emplace(field);
    }
    if (auto* flat = qobject_cast<FlatLineEdit*>(field)) {
        flat->showProgramText(value);
    } else {
        field->setText(value);
    }
}

// A field's description, told to assistive technology only when it changes: Qt tells each
// write, a screen reader reads each notice, late, and at the finish the score waited
// behind three or four of them for every row.
void describe(QWidget* field, const QString& said)
{
    if (field->accessibleDescription() != said) {
        field->setAccessibleDescription(said);
    }
}

} // namespace

Form1::Form1(WindowSeams seams, QWidget* parent)
    : QMainWindow(parent), m_seams(std::move(seams)), m_sheetStyle(createSheetStyle())
{
    MarkerField::installAccessibility();
    AccessibleLineEdit::install();
    installNoticeFilter();
    setWindowTitle(QStringLiteral("Orthavel"));
    setWindowIcon(programIcon());
    // A fixed dialog frame: title bar and system menu, no minimize or maximize.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);

    auto* client = new QWidget(this);
    client->setObjectName(QLatin1String(controlName::kForm));
    client->setFixedSize(px(layout::kClientWidth), px(layout::kClientHeight));
    client->setFont(windowFont());
    client->setPalette(sheetPalette());
    client->setAutoFillBackground(true);
    setCentralWidget(client);

    createPanel(client);
    createRows(client);
    createFooter(client);
    useSheetStyle(client, m_sheetStyle.get());
    createMenus();
    setTabOrder();
    connectEvents();

    m_board.setObserver([this](const BoardChange& change) {
        const bool outer = !m_mirroring;
        m_mirroring = true;
        mirror(change);
        m_mirroring = !outer;
        if (change.item == BoardChange::Item::Answer ||
            change.item == BoardChange::Item::ScoreShown) {
            updateTestMenu();
        }
    });
    mirrorAll();
    updateTestMenu();
    client->installEventFilter(this);

    layout()->setSizeConstraint(QLayout::SetFixedSize);
    move(px(layout::kWindowLeft), px(layout::kWindowTop));
}

Form1::~Form1()
{
    // The editor goes while the seams it uses are still here.
    delete m_editor;
    // The sheet's controls go before the style that draws them.
    delete takeCentralWidget();
}

QLineEdit* Form1::Text1(int i) const
{
    return m_answers.at(index(i));
}
MarkerField* Form1::Text2(int i) const
{
    ensureHiddenControls();
    return m_markers.at(index(i));
}
QLineEdit* Form1::Text3(int i) const
{
    ensureHiddenControls();
    return m_corrections.at(index(i));
}
QLineEdit* Form1::Text4() const
{
    ensureHiddenControls();
    return m_score;
}

void Form1::ensureHiddenControls() const
{
    // Asked for before they were made (a test, an accessibility client): made now.
    if (m_score == nullptr) {
        const_cast<Form1*>(this)->createHiddenControls();
    }
}

void Form1::createPanel(QWidget* client)
{
    m_picture = new QFrame(client);
    m_picture->setObjectName(QLatin1String(controlName::kPanel));
    m_picture->setGeometry(layout::kPanel);
    m_picture->setFrameStyle(QFrame::Box | QFrame::Plain);
    m_picture->setLineWidth(1);
    QPalette palette = m_picture->palette();
    palette.setColor(QPalette::Window, Qt::white);
    m_picture->setPalette(palette);
    m_picture->setAutoFillBackground(true);
    // The first tab stop: holding the focus at start-up, it shows no focus itself.
    m_picture->setFocusPolicy(Qt::StrongFocus);
    m_picture->setAccessibleName(tr("Spelling test"));
}

void Form1::createRows(QWidget* client)
{
    // The Read buttons and the answers; the controls hidden until the finish come later.
    for (int i = 0; i < kRowCount; ++i) {
        const QString number = QString::number(i + 1);

        auto* read = new QPushButton(client);
        read->setObjectName(controlName::array(controlName::kRead, i));
        read->setGeometry(layout::readButton(i));
        read->setFont(arialBold(9));
        read->setAutoDefault(false);
        read->setAccessibleName(tr("Read word %1").arg(number));
        read->installEventFilter(this);
        m_readButtons[index(i)] = read;

        auto* answer = new FlatLineEdit(client);
        answer->setObjectName(controlName::array(controlName::kAnswer, i));
        answer->setGeometry(layout::answerField(i));
        answer->setFont(arialBold(12));
        setColours(answer, kAnswerInk, Qt::white);
        // Nothing may spell for the pupil.
        answer->setInputMethodHints(Qt::ImhNoPredictiveText | Qt::ImhNoAutoUppercase);
        answer->setAccessibleName(tr("Answer %1").arg(number));
        answer->installEventFilter(this);
        m_answers[index(i)] = answer;
    }
}

void Form1::createHiddenControls()
{
    if (m_seams.screenReader == nullptr) {
        m_seams.screenReader = std::make_unique<AtspiScreenReader>();
    }
    if (m_score != nullptr) {
        return;
    }
    QWidget* client = centralWidget();
    const QColor paper = client->palette().color(QPalette::Base);
    // Created in stacking order, above the rows: the markers (a later row's above an
    // earlier row's), then the correct spellings above them all, then the score line.
    for (int i = 0; i < kRowCount; ++i) {
        auto* marker = new MarkerField(client);
        marker->setObjectName(controlName::array(controlName::kMarker, i));
        marker->setGeometry(layout::markerField(i));
        marker->setFont(markerFont(marker->drawsFaces()));
        setColours(marker, kMarkerInk, i == 0 || i == 2 ? QColor(Qt::white) : paper);
        marker->setAccessibleName(tr("Result %1").arg(i + 1));
        m_markers[index(i)] = marker;
    }
    for (int i = 0; i < kRowCount; ++i) {
        auto* correction = new FlatLineEdit(client);
        correction->setObjectName(controlName::array(controlName::kCorrection, i));
        correction->setGeometry(layout::correctionField(i));
        correction->setFont(arialBold(12));
        setColours(correction, client->palette().color(QPalette::Text), kCorrectionPaper);
        correction->setAccessibleName(tr("Correct spelling %1").arg(i + 1));
        m_corrections[index(i)] = correction;
    }

    m_score = new FlatLineEdit(client);
    m_score->setObjectName(QLatin1String(controlName::kScore));
    m_score->setGeometry(layout::kScoreLine);
    m_score->setAccessibleName(tr("Score"));

    for (int i = 0; i < kRowCount; ++i) {
        connect(m_markers[index(i)], &QLineEdit::textEdited, this,
                [this, i](const QString& text) { m_board.setMarkerEdit(i, text.toStdString()); });
        connect(
            m_corrections[index(i)], &QLineEdit::textEdited, this,
            [this, i](const QString& text) { m_board.setCorrectSpelling(i, text.toStdString()); });
    }
    connect(m_score, &QLineEdit::textEdited, this,
            [this](const QString& text) { m_board.setScoreEdit(text.toStdString()); });
    useSheetStyle(client, m_sheetStyle.get());
    setTabOrder();
    // Hidden, each holds nothing yet; the board says what each shows from now on.
    using Item = BoardChange::Item;
    for (int i = 0; i < kRowCount; ++i) {
        for (const Item item : {Item::MarkerShown, Item::CorrectSpellingShown, Item::LetterMarks}) {
            mirror({item, i});
        }
    }
    mirror({Item::ScoreShown, -1});
}

void Form1::createFooter(QWidget* client)
{
    m_doneButton = new QPushButton(tr("I'm Done!"), client);
    m_doneButton->setObjectName(QLatin1String(controlName::kDone));
    m_doneButton->setGeometry(layout::kDoneButton);
    m_doneButton->setAutoDefault(false);
    m_doneButton->installEventFilter(this);
}

void Form1::createMenus()
{
    m_fileMenu = menuBar()->addMenu(tr("&File"));
    m_fileMenu->setObjectName(QLatin1String(controlName::kFileMenu));
    m_fileOpen = m_fileMenu->addAction(tr("&Open"));
    // "Edit &List...": E is Exit's.
    m_fileNewList = m_fileMenu->addAction(tr("&New List..."));
    m_fileEditList = m_fileMenu->addAction(tr("Edit &List..."));
    m_fileClassResults = m_fileMenu->addAction(tr("Class &Results..."));
    m_filePrint = m_fileMenu->addAction(tr("&Print..."));
    m_fileSavePdf = m_fileMenu->addAction(tr("Save as P&DF..."));
    m_fileExit = m_fileMenu->addAction(tr("&Exit"));
    m_testMenu = menuBar()->addMenu(tr("&Test"));
    m_testMenu->setObjectName(QLatin1String(controlName::kTestMenu));
    m_tryAgain = m_testMenu->addAction(tr("&Try the Wrong Words Again"));
    m_startAgain = m_testMenu->addAction(tr("&Start Again"));
    m_anotherOrder = m_testMenu->addAction(tr("Start Again in Another &Order"));
    m_yourName = m_testMenu->addAction(tr("Your &Name..."));
    m_helpMenu = menuBar()->addMenu(tr("&Help"));
    m_helpMenu->setObjectName(QLatin1String(controlName::kHelpMenu));
    m_about = m_helpMenu->addAction(tr("&About"));
    m_fileOpen->setObjectName(QLatin1String(controlName::kFileOpen));
    m_fileNewList->setObjectName(QLatin1String(controlName::kFileNewList));
    m_fileEditList->setObjectName(QLatin1String(controlName::kFileEditList));
    m_fileClassResults->setObjectName(QStringLiteral("FileClassResults"));
    m_filePrint->setObjectName(QLatin1String(controlName::kFilePrint));
    m_fileSavePdf->setObjectName(QLatin1String(controlName::kFileSavePdf));
    m_fileExit->setObjectName(QLatin1String(controlName::kFileExit));
    m_tryAgain->setObjectName(QLatin1String(controlName::kTestTryAgain));
    m_startAgain->setObjectName(QLatin1String(controlName::kTestStartAgain));
    m_anotherOrder->setObjectName(QLatin1String(controlName::kTestAnotherOrder));
    m_yourName->setObjectName(QLatin1String(controlName::kTestYourName));
    m_about->setObjectName(QLatin1String(controlName::kAbout));
}

void Form1::setTabOrder()
{
    std::vector<QWidget*> order = {m_picture, Command1(0), Text1(0), m_markers[0],
                                   m_corrections[0]};
    for (int i = 1; i < kRowCount; ++i) {
        order.push_back(Command1(i));
    }
    for (int i = 1; i < kRowCount; ++i) {
        order.push_back(Text1(i));
    }
    for (int i = 1; i < kRowCount; ++i) {
        order.push_back(m_markers[index(i)]);
    }
    for (int i = 1; i < kRowCount; ++i) {
        order.push_back(m_corrections[index(i)]);
    }
    order.push_back(m_doneButton);
    order.push_back(m_score);
    // Before the hidden controls exist, the others in the same order.
    std::erase(order, nullptr);
    for (std::size_t k = 1; k < order.size(); ++k) {
        QWidget::setTabOrder(order[k - 1], order[k]);
    }
}

void Form1::connectEvents()
{
    for (int i = 0; i < kRowCount; ++i) {
        connect(Command1(i), &QPushButton::clicked, this, [this, i] { command1Click(i); });
        // Whatever brings the text: typing, pasting, an input method, or an assistive tool
        // setting it through the accessibility interface. What the program itself writes
        // there comes from the board already.
        connect(Text1(i), &QLineEdit::textChanged, this, [this, i](const QString& text) {
            if (!m_mirroring) {
                m_board.SetAnswer(i, text.toStdString());
            }
        });
    }
    connect(m_doneButton, &QPushButton::clicked, this, [this] { finishClick(); });
    m_commands = new MenuCommands(
        {*this, *m_seams.files, *m_seams.printer, *m_seams.messages, *m_seams.names,
         [this](const std::string& path) { loadList(path, LoadCaller::FileOpen); },
         [this]() -> const std::string& { return m_board.listPath(); },
         [this] { return m_board.spelledAsListed(); },
         [this]() -> const std::vector<int>& { return m_board.tries(); }},
        this);
    m_kept = new KeptResults(m_board, *m_commands, *this);
    connect(m_fileOpen, &QAction::triggered, m_commands, &MenuCommands::FileOpen);
    connect(m_fileNewList, &QAction::triggered, this, [this] { openEditor(EditorFor::NewList); });
    connect(m_fileEditList, &QAction::triggered, this, [this] { openEditor(EditorFor::ThisList); });
    connect(m_fileClassResults, &QAction::triggered, this, &Form1::openClassResults);
    connect(m_filePrint, &QAction::triggered, m_commands, &MenuCommands::FilePrint);
    connect(m_fileSavePdf, &QAction::triggered, m_commands, &MenuCommands::FileSavePdf);
    connect(m_fileExit, &QAction::triggered, m_commands, &MenuCommands::FileExit);
    connect(m_tryAgain, &QAction::triggered, this, &Form1::tryAgainClick);
    connect(m_startAgain, &QAction::triggered, this, &Form1::startAgainClick);
    connect(m_anotherOrder, &QAction::triggered, this, &Form1::anotherOrderClick);
    connect(m_yourName, &QAction::triggered, m_commands, &MenuCommands::TestYourName);
    connect(m_about, &QAction::triggered, m_commands, &MenuCommands::About);
    // F10 opens the menu bar's first menu, as in the desktop's other programs.
    auto* menuKey = new QShortcut(QKeySequence(Qt::Key_F10), this);
    connect(menuKey, &QShortcut::activated, this,
            [this] { menuBar()->setActiveAction(m_fileMenu->menuAction()); });
}

bool Form1::loadAtStart(const std::string& path)
{
    return loadList(path, LoadCaller::StartUp);
}

bool Form1::loadList(const std::string& path, LoadCaller caller)
{
    // A save of the list cut short (a crash, a power cut) is finished or undone first, so
    // that the test plays the sounds it was saved with.
    finishInterruptedSave(path);
    if (const auto failure = m_board.LoadList(path)) {
        // The test stays exactly as it was; the teacher is told which file and why, at
        // start-up before the window opens, after File > Open over it.
        if (caller == LoadCaller::StartUp) {
            m_seams.messages->show(nullptr, MessageBoxes::Kind::Warning, loadFailureText(*failure));
        } else {
            // Modal over the window: once it is closed, the focus is back where it was.
            m_seams.messages->show(this, MessageBoxes::Kind::Warning, loadFailureText(*failure));
        }
        return false;
    }
    m_board.RefreshRows();
    m_retrying.clear();
    m_kept->listLoaded();
    // At start-up the panel takes the focus, so no control shows it; after File > Open
    // the pupil starts at the first Read button.
    QWidget* first = caller == LoadCaller::StartUp ? static_cast<QWidget*>(m_picture) : Command1(0);
    first->setFocus(Qt::OtherFocusReason);
    return true;
}

ListEditor* Form1::editor() const
{
    return m_editor;
}

void Form1::openEditorOn(const EditorList& list)
{
    if (m_editor != nullptr) {
        // One editor at a time, its changes kept.
        m_editor->show();
        m_editor->raise();
        m_editor->activateWindow();
        return;
    }
    m_editor = new ListEditor(
        {*m_seams.sound, m_seams.recorder.get(), *m_seams.messages, *m_seams.files}, list, this);
    m_editor->show();
    m_editor->activateWindow();
}

void Form1::openEditor(EditorFor list)
{
    if (m_editor != nullptr) {
        // One editor at a time: the one open comes to the front, its changes kept.
        m_editor->show();
        m_editor->raise();
        m_editor->activateWindow();
        return;
    }
    EditorList start;
    if (list == EditorFor::ThisList) {
        start.path = m_board.listPath();
        start.language = m_board.listLanguage();
        start.resultsFolder = m_kept->resultsFolder();
        for (int i = 0; i < kRowCount; ++i) {
            start.entries[index(i)] = {m_board.Words()[index(i)], m_board.Sounds()[index(i)]};
        }
    }
    m_editor = new ListEditor(
        {*m_seams.sound, m_seams.recorder.get(), *m_seams.messages, *m_seams.files}, start, this);
    if (list == EditorFor::ThisList) {
        // The test takes the list as saved, through the one load sequence.
        connect(m_editor, &ListEditor::saved, this, [this](const QString& path) {
            loadList(QFile::encodeName(path).toStdString(), LoadCaller::FileOpen);
        });
    } else {
        // A new list is offered to the test once, when it is first saved; from then on it
        // is the test's only if the teacher said so.
        connect(m_editor, &ListEditor::saved, this,
                [this, asked = false](const QString& path) mutable {
                    const std::string saved = QFile::encodeName(path).toStdString();
                    if (asked || saved == m_board.listPath()) {
                        if (saved == m_board.listPath()) {
                            loadList(saved, LoadCaller::FileOpen);
                        }
                        return;
                    }
                    asked = true;
                    const auto answer = m_seams.messages->ask(
                        m_editor, tr("Take the test on %1 now?").arg(QFileInfo(path).fileName()),
                        tr("The test window still has the list it had before."),
                        {MessageBoxes::Choice::TakeTest, MessageBoxes::Choice::NotNow});
                    if (answer == MessageBoxes::Choice::TakeTest) {
                        loadList(saved, LoadCaller::FileOpen);
                    }
                });
    }
    m_editor->show();
    m_editor->activateWindow();
}

void Form1::openClassResults()
{
    if (m_classResults == nullptr) {
        m_classResults =
            new ClassResultsWindow({*m_seams.messages, nullptr, m_seams.printer.get()},
                                   resultsFolderOf(m_board.listPath(), m_board.listResultsFolder()),
                                   this, folderOf(m_board.listPath()));
        connect(m_classResults, &ClassResultsWindow::newListRequested, this,
                [this](const EditorList& list) { openEditorOn(list); });
    }
    m_classResults->show();
    m_classResults->raise();
    m_classResults->activateWindow();
}

void Form1::closeEvent(QCloseEvent* event)
{
    if (m_editor != nullptr && m_editor->isVisible() && !m_editor->close()) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}

void Form1::command1Click(int i)
{
    // A list that keeps its results asks the pupil's name first, once.
    m_kept->beforeRead();
    const std::string& sound = m_board.Sounds()[index(i)];
    const std::string path = resolveSoundPath(sound, m_board.listPath());
    if (!screenReaderRunning()) {
        m_seams.sound->play(path, m_board.Words()[index(i)], m_board.listLanguage(), {});
        Text1(i)->setFocus(Qt::OtherFocusReason);
        return;
    }
    // A screen reader announces the answer field as soon as it has the focus, over the
    // word: the focus moves once the word is heard out, two seconds at most, and only if
    // the pupil has not gone elsewhere meanwhile.
    const int token = ++m_readToken;
    m_readPending = i;
    auto moveOn = [this, i, token] {
        if (token != m_readToken) {
            return;
        }
        ++m_readToken;
        m_readPending = -1;
        if (Command1(i)->hasFocus()) {
            Text1(i)->setFocus(Qt::OtherFocusReason);
        }
    };
    m_seams.sound->play(path, m_board.Words()[index(i)], m_board.listLanguage(), moveOn);
    QTimer::singleShot(2000, this, moveOn);
}

void Form1::finishClick()
{
    m_kept->beforeFinish();
    m_board.FinishQuiz();
    m_retrying.clear();
    m_kept->afterFinish();
    // A screen reader says the score as the score line takes the focus. The line was
    // written with no notices (QuietWrite), so that the reader, which reads them late, has
    // none from it to take the focus as already known by.
    if (screenReaderRunning() && m_score != nullptr && m_score->isVisible()) {
        m_score->setFocus(Qt::OtherFocusReason);
    }
}

void Form1::tryAgainClick()
{
    const std::vector<int> emptied = m_board.retryWrongRows();
    if (emptied.empty()) {
        return;
    }
    m_kept->wrongWordsAgain();
    m_retrying = emptied;
    // English has no translation file to choose its plural by: one is said on its own.
    const int count = static_cast<int>(emptied.size());
    focusWithNotice(Command1(emptied.front()), count == 1
                                                   ? tr("1 word to try again")
                                                   : tr("%n words to try again", nullptr, count));
}

void Form1::startAgainClick()
{
    m_board.restart();
    m_retrying.clear();
    m_kept->wholeListAgain();
    // As after File > Open: the pupil starts at the first Read button.
    focusWithNotice(Command1(0), tr("Started again"));
}

void Form1::anotherOrderClick()
{
    std::random_device entropy;
    const std::uint64_t seed = (std::uint64_t{entropy()} << 32) ^ entropy();
    m_board.restartInAnotherOrder(seed);
    m_retrying.clear();
    m_kept->wholeListAgain();
    focusWithNotice(Command1(0), tr("Started again in another order"));
}

void Form1::focusWithNotice(QWidget* control, const QString& notice)
{
    // Before the focus moves, so that the focus announcement carries it.
    tellWith(control, notice);
    control->setFocus(Qt::OtherFocusReason);
}

void Form1::updateTestMenu()
{
    if (m_tryAgain != nullptr) {
        m_tryAgain->setEnabled(m_board.canRetryWrongRows());
    }
}

bool Form1::screenReaderRunning() const
{
    return m_seams.screenReader != nullptr && m_seams.screenReader->running();
}

void Form1::focusAfterAnswer(int i)
{
    QWidget* next = i < kRowCount - 1 ? static_cast<QWidget*>(Command1(i + 1)) : m_doneButton;
    // In another try, from a row emptied for it to the next such row, or to "I'm Done!"
    // after the last: the rows between are right already.
    if (const auto at = std::find(m_retrying.begin(), m_retrying.end(), i);
        at != m_retrying.end()) {
        next = std::next(at) != m_retrying.end() ? static_cast<QWidget*>(Command1(*std::next(at)))
                                                 : m_doneButton;
    }
    next->setFocus(Qt::TabFocusReason);
}

bool Form1::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == centralWidget() && event->type() == QEvent::Paint) {
        // The first frame is being drawn: the hidden controls are made just after it.
        centralWidget()->removeEventFilter(this);
        // So is the first delivery of results left waiting, on a thread of its own.
        QTimer::singleShot(0, this, [this] {
            createHiddenControls();
            m_kept->keeper().startDelivering();
        });
        return QMainWindow::eventFilter(watched, event);
    }
    if (event->type() != QEvent::KeyPress) {
        return QMainWindow::eventFilter(watched, event);
    }
    const auto& key = *static_cast<QKeyEvent*>(event);
    for (int i = 0; i < kRowCount; ++i) {
        if (watched == Text1(i)) {
            if (movesOnFromAnswer(key)) {
                focusAfterAnswer(i);
            }
            return false;
        }
    }
    // A pupil who starts to type while a Read's word is still being heard out (under a
    // screen reader) types into its answer: the focus moves there at once, and the key
    // with it. Space and Enter still press the button.
    for (int i = 0; i < kRowCount; ++i) {
        if (watched == Command1(i) && m_readPending == i && !key.text().isEmpty() &&
            !key.text().at(0).isSpace() && key.text().at(0).isPrint()) {
            ++m_readToken;
            m_readPending = -1;
            Text1(i)->setFocus(Qt::OtherFocusReason);
            QKeyEvent typed(key.type(), key.key(), key.modifiers(), key.text(), key.isAutoRepeat(),
                            static_cast<ushort>(key.count()));
            QApplication::sendEvent(Text1(i), &typed);
            return true;
        }
    }
    if (auto* button = qobject_cast<QPushButton*>(watched); button && isEnter(key)) {
        if (!key.isAutoRepeat()) {
            button->click();
        }
        return true;
    }
    // A word move, pressed out of habit on a button (the pupil thinks the cursor is still in
    // the answer): Qt would take it as an arrow and move the focus along the rows.
    if (qobject_cast<QPushButton*>(watched) != nullptr && isWordMove(key)) {
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void Form1::mirror(const BoardChange& change)
{
    using Item = BoardChange::Item;
    // A hidden marker, correction or score line holds no text at all: a screen reader
    // (or any accessibility client) reads a control's text whether or not it is shown,
    // and must not hand the pupil the answers before the finish. The board keeps them.
    auto reveal = [](QLineEdit* field, bool shown, const QString& text) {
        if (shown) {
            showText(field, text);
        } else {
            const QuietWrite quiet(field); // hidden, so never where the pupil is
            field->clear();
        }
        field->setVisible(shown);
    };
    const int i = change.row;
    if (m_score == nullptr) {
        // The hidden controls are not made yet: made hidden and empty, they need nothing
        // until one of them is to be shown, and then are made with everything mirrored.
        const bool shows = i < 0
                               ? m_board.score().shown
                               : m_board.row(i).markerShown || m_board.row(i).correctSpellingShown;
        const bool hiddenItem =
            i < 0 || change.item == Item::Marker || change.item == Item::MarkerShown ||
            change.item == Item::CorrectSpelling || change.item == Item::CorrectSpellingShown ||
            change.item == Item::LetterMarks;
        if (hiddenItem) {
            if (shows) {
                createHiddenControls();
                mirror(change);
            }
            return;
        }
    }
    if (i < 0) {
        const ScoreLine& score = m_board.score();
        reveal(m_score, score.shown, scoreText(score));
        // Said in words as well: a screen reader leaves out the "%" at its usual level.
        const QString said =
            score.shown && score.percent && !score.edit
                ? tr("%n percent", nullptr, static_cast<int>(std::lround(*score.percent)))
                : QString();
        describe(m_score, said);
        return;
    }
    const BoardRow& row = m_board.row(i);
    switch (change.item) {
    case Item::Number:
        Command1(i)->setText(readCaption(row.number));
        break;
    case Item::Answer:
        showText(Text1(i), fromUtf8(row.answer));
        break;
    case Item::Marker:
    case Item::MarkerShown:
        reveal(m_markers[index(i)], row.markerShown, markerText(row));
        describeRow(i);
        break;
    case Item::CorrectSpelling:
    case Item::CorrectSpellingShown:
        reveal(m_corrections[index(i)], row.correctSpellingShown, fromUtf8(row.correctSpelling));
        break;
    case Item::LetterMarks:
        showLetterMarks(i);
        break;
    case Item::Word:
    case Item::Sound:
    case Item::Score:
    case Item::ScoreShown:
        break;
    }
}

void Form1::showLetterMarks(int i)
{
    const BoardRow& row = m_board.row(i);
    FlatLineEdit* answer = m_answers[index(i)];
    FlatLineEdit* correction = m_corrections[index(i)];
    if (!row.letterMarks) {
        answer->clearLetterMarks();
        correction->clearLetterMarks();
        describeRow(i);
        return;
    }
    const LetterMarks& marks = *row.letterMarks;
    answer->setLetterMarks(row.answer, marks.answer, marks.missing);
    correction->setLetterMarks(row.correctSpelling, marks.correct, {});
    describeRow(i);
}

void Form1::describeRow(int i)
{
    // Nothing before the finish: a description is read whether or not it is shown, and
    // must not give the correct spelling away.
    const BoardRow& row = m_board.row(i);
    QString said;
    if (row.markerShown) {
        if (row.verdict == Verdict::Right) {
            said = tr("right");
        } else if (row.answer.empty() || row.answer == kUnanswered) {
            said = fromUtf8(describeUnanswered(row.correctSpelling, TranslatedMarkWords()));
        } else if (row.letterMarks) {
            // The letter marks in words.
            said = fromUtf8(describeMarks(row.answer, row.correctSpelling, *row.letterMarks,
                                          TranslatedMarkWords()));
        } else {
            said = tr("wrong");
        }
    }
    describe(m_answers[index(i)], said);
    // The face is named with its verdict, where the Tab order brings the pupil to it: a
    // screen reader says a label's name, not its description.
    if (MarkerField* marker = m_markers[index(i)]) {
        const QString number = QString::number(i + 1);
        const QString name = !row.markerShown                ? tr("Result %1").arg(number)
                             : row.verdict == Verdict::Right ? tr("Result %1, right").arg(number)
                                                             : tr("Result %1, wrong").arg(number);
        if (marker->accessibleName() != name) {
            marker->setAccessibleName(name);
        }
    }
}

void Form1::mirrorAll()
{
    using Item = BoardChange::Item;
    for (int i = 0; i < kRowCount; ++i) {
        for (const Item item :
             {Item::Number, Item::Answer, Item::Marker, Item::MarkerShown, Item::CorrectSpelling,
              Item::CorrectSpellingShown, Item::LetterMarks}) {
            mirror({item, i});
        }
    }
    mirror({Item::Score, -1});
    mirror({Item::ScoreShown, -1});
}

} // namespace orthavel
