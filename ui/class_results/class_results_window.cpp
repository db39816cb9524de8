/*
 * Shows a teacher one folder of class results and keeps the view in step with the disk. Each read
 * goes from startRead to the loader, whose `loaded` signal brings a LoadedClass to showClass; that
 * fills the models and charts, sets the labels and buttons, and watches the subfolders anew. Reads
 * are started by opening a folder, by Refresh, by the watcher through a short settling delay, by
 * the poll timer and after a deletion. m_folder and m_class are the shared state: a result for a
 * folder other than m_folder is dropped. Export, deletion and the new list work from m_class,
 * while the sheet for paper or PDF is taken from the sort proxies and labels, so it follows the
 * order on screen.
 */
#include "class_results/class_results_window.h"

#include "class_results/class_charts.h"
#include "class_results/class_sheet.h"
#include "class_results/results_models.h"
#include "class_results/results_texts.h"
#include "dialogs/qt_results_dialogs.h"
#include "export_file.h"
#include "folder_mount.h"
#include "list_editor/editor_texts.h"
#include "page/cups_printer.h"
#include "page/pdf_file.h"
#include "sound_path.h"
#include "test_window/accessible_notices.h"
#include "word_list.h"
#include "workbook.h"

#include <QChartView>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QSortFilterProxyModel>
#include <QSplitter>
#include <QStringList>
#include <QTabWidget>
#include <QTableView>
#include <QTextBrowser>
#include <QTimer>
#include <QVBoxLayout>

#include <cerrno>
#include <cstring>

#include <unistd.h>

namespace orthavel {

namespace {

// Paths are kept as the bytes the file system gave and decoded only for Qt and for show. The way
// back is QFile::encodeName, as in chooseFolder and exportTo; going through another encoding could
// name a different file.
QString pathText(const std::string& path)
{
    return QFile::decodeName(QByteArray::fromStdString(path));
}

// Gives a clause, not a sentence, as it is set after a colon in both the status line and the list
// of unread files. None and Other leave the switch for the general wording. With no default label,
// a compiler's switch warning can point at an enumerator added later.
QString openFailureText(OpenFailure why)
{
    switch (why) {
    case OpenFailure::None:
        break;
    case OpenFailure::Missing:
        return ClassResultsWindow::tr("it is not there");
    case OpenFailure::Folder:
        return ClassResultsWindow::tr("it is a folder");
    case OpenFailure::NotAFile:
        return ClassResultsWindow::tr("it is not a file");
    case OpenFailure::NotPermitted:
        return ClassResultsWindow::tr("you may not read it");
    case OpenFailure::Other:
        break;
    }
    return ClassResultsWindow::tr("it could not be read");
}

// The reason is a variant: either the file was opened and its content refused, or it could not be
// opened. A new ResultReadError value needs its own case here, since leaving the switch leads to
// std::get<OpenFailure>, which throws when the variant holds the other type.
QString unreadText(const UnreadFile& file)
{
    if (const auto* error = std::get_if<ResultReadError>(&file.why)) {
        switch (*error) {
        case ResultReadError::TooLarge:
            return ClassResultsWindow::tr("it is larger than a result can be");
        case ResultReadError::NewerFormat:
            return ClassResultsWindow::tr("a newer Orthavel wrote it");
        case ResultReadError::NotJson:
        case ResultReadError::NotAResult:
        case ResultReadError::BadField:
            return ClassResultsWindow::tr("it is not a result, or it is damaged");
        }
    }
    return openFailureText(std::get<OpenFailure>(file.why));
}

// One wording for both the label beside the status and the heading of the message that lists the
// files, with the number written the way the locale writes it.
QString unreadCount(int files)
{
    return ClassResultsWindow::tr("Files that could not be read: %1.")
        .arg(QLocale().toString(files));
}

QTableView* makeTable(QAbstractItemModel* model, QWidget* parent)
{
    auto* table = new QTableView(parent);
    table->setModel(model);
    // In the summary's order (pupils by name, words as the lists hold them) until the
    // teacher sorts by a column.
    table->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    // Enabling sorting sorts at once by the header's current indicator, so the indicator has to be
    // set to -1 before this line; the other way round, the table would open already sorted by a
    // column.
    table->setSortingEnabled(true);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    // One row at a time: the answers pane and Remove both work from the table's single current
    // index.
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setAlternatingRowColors(true);
    table->setWordWrap(false);
    // Tab goes on to the next control; the arrows move from cell to cell. Tab from cell to
    // cell would hold a keyboard user in a class's 180 cells.
    table->setTabKeyNavigation(false);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setStretchLastSection(true);
    // Interactive lets showClass fit the widths once for a newly opened folder and leaves them to
    // the teacher's dragging afterwards; a mode that fits to contents would undo the teacher's
    // widths at each read.
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    return table;
}

// Rows are compared by what the model gives under kSortRole, not by the text in the cell. The
// locale and case settings bear only on values that are strings. The source model keeps its own
// order, so a row number of the table must be mapped back before it is used there.
QSortFilterProxyModel* sorted(QAbstractItemModel* source, QObject* parent)
{
    auto* proxy = new QSortFilterProxyModel(parent);
    proxy->setSourceModel(source);
    proxy->setSortRole(kSortRole);
    proxy->setSortLocaleAware(true);
    proxy->setSortCaseSensitivity(Qt::CaseInsensitive);
    return proxy;
}

} // namespace

// A seam left null is replaced by an object the window owns, and the raw pointer beside the owner
// is what the rest of the code uses, whichever it is. Members are initialised in the order of
// their declaration, so each owner must stay declared before its raw pointer. A seam passed in is
// only pointed to, and `messages` only referred to: both have to outlive the window.
ClassResultsWindow::ClassResultsWindow(ClassResultsSeams seams, const std::string& folder,
                                       QWidget* parent, std::string listsFolder)
    : QWidget(parent, Qt::Window), m_messages(seams.messages),
      m_ownDialogs(seams.dialogs == nullptr ? std::make_unique<QtResultsDialogs>() : nullptr),
      m_dialogs(seams.dialogs != nullptr ? seams.dialogs : m_ownDialogs.get()),
      m_ownPrinter(seams.printer == nullptr ? std::make_unique<CupsPrinter>() : nullptr),
      m_printer(seams.printer != nullptr ? seams.printer : m_ownPrinter.get()),
      m_loader(new ResultsLoader(this)), m_listsFolder(std::move(listsFolder))
{
    setWindowTitle(tr("Class Results"));
    // Closing only hides the window. Its class, watcher and timers live on until its owner deletes
    // it, and it can be shown again as it was.
    setAttribute(Qt::WA_DeleteOnClose, false);
    createControls();

    connect(m_loader, &ResultsLoader::progressed, this, [this](qsizetype done, qsizetype total) {
        // A folder read in a blink shows no bar at all.
        if (total > 200) {
            // A total of 200 shows no bar, 201 does. The bar counts in int, hence the narrowing.
            m_progress->setRange(0, static_cast<int>(total));
            m_progress->setValue(static_cast<int>(done));
            if (!m_progress->isVisible()) {
                // Heard once, as the bar comes; the bar itself takes no focus.
                tellWith(noticeControl(), m_status->text());
                // Forgetting what was last told makes showClass tell the outcome of this read even
                // when it equals the one before: whoever heard the bar come also hears the end.
                m_told.clear();
            }
            m_progress->show();
        }
    });
    connect(m_loader, &ResultsLoader::loaded, this, &ClassResultsWindow::showClass);

    m_watcher = new QFileSystemWatcher(this);
    // Files arrive in bursts (a class finishing at once): one read after they settle.
    m_settle = new QTimer(this);
    m_settle->setSingleShot(true);
    // Each change restarts the timer, so the read comes 300 ms after the last one: changes at 0,
    // 100 and 250 ms give a single read at 550 ms.
    m_settle->setInterval(300);
    connect(m_watcher, &QFileSystemWatcher::directoryChanged, m_settle,
            qOverload<>(&QTimer::start));
    connect(m_settle, &QTimer::timeout, this, [this] { startRead(true); });
    m_poll = new QTimer(this);
    // Only watchFolder starts this timer. A tick that falls in a read under way does not start a
    // second one, as startRead just notes it.
    m_poll->setInterval(10000);
    connect(m_poll, &QTimer::timeout, this, [this] { startRead(true); });

    // Room for the tables' columns, but never more than the screen it opens on.
    const QSize wanted(fontMetrics().averageCharWidth() * 150, fontMetrics().height() * 40);
    const QScreen* screen = parent != nullptr ? parent->screen() : QGuiApplication::primaryScreen();
    // The cap works on each side separately: an available area of 1280 x 700 allows at most 1216 x
    // 665, and a smaller wanted width or height is kept. With no screen known, the wanted size
    // stands.
    resize(screen != nullptr ? wanted.boundedTo(screen->availableGeometry().size() * 0.95)
                             : wanted);
    // Last, since openFolder writes to the controls and uses the loader, the watcher and the poll
    // timer made above.
    if (!folder.empty()) {
        openFolder(folder);
    }
}

ClassResultsWindow::~ClassResultsWindow() = default;

// Called once, by the constructor. Buttons that need a class start disabled, and showClass sets
// them after each read. Each underlined letter is used once across the labels, buttons and tabs,
// so a new control needs a letter still free.
void ClassResultsWindow::createControls()
{
    auto* layout = new QVBoxLayout(this);

    auto* folderRow = new QHBoxLayout;
    auto* folderLabel = new QLabel(tr("Results f&older:"), this);
    m_folderField = new QLineEdit(this);
    m_folderField->setReadOnly(true);
    // The label's letter moves the focus to the field, which takes focus though it is read-only,
    // so the path can be read and copied from the keyboard.
    folderLabel->setBuddy(m_folderField);
    m_chooseButton = new QPushButton(tr("&Choose Folder..."), this);
    m_refreshButton = new QPushButton(tr("&Refresh"), this);
    folderRow->addWidget(folderLabel);
    folderRow->addWidget(m_folderField, 1);
    folderRow->addWidget(m_chooseButton);
    folderRow->addWidget(m_refreshButton);
    layout->addLayout(folderRow);

    auto* statusRow = new QHBoxLayout;
    m_status = new QLabel(this);
    m_unread = new QLabel(this);
    m_unreadButton = new QPushButton(tr("Which F&iles?"), this);
    m_unreadButton->hide();
    m_progress = new QProgressBar(this);
    m_progress->setAccessibleName(tr("Reading the results"));
    m_progress->hide();
    statusRow->addWidget(m_status);
    statusRow->addWidget(m_unread);
    statusRow->addWidget(m_unreadButton);
    statusRow->addStretch(1);
    statusRow->addWidget(m_progress);
    layout->addLayout(statusRow);

    m_pupils = new PupilsModel(this);
    m_words = new WordsModel(this);
    // The tables see only the proxies, so their indexes are in sorted order; mapToSource comes
    // before any row number is given to PupilsModel.
    m_pupilsSorted = sorted(m_pupils, this);
    m_wordsSorted = sorted(m_words, this);

    m_tabs = new QTabWidget(this);
    auto* pupilsPage = new QSplitter(Qt::Horizontal, m_tabs);
    m_pupilsTable = makeTable(m_pupilsSorted, pupilsPage);
    m_pupilsTable->setAccessibleName(tr("Pupils"));
    m_answers = new QTextBrowser(pupilsPage);
    m_answers->setAccessibleName(tr("The pupil's answers, try by try"));
    pupilsPage->addWidget(m_pupilsTable);
    pupilsPage->addWidget(m_answers);
    pupilsPage->setStretchFactor(0, 3);
    pupilsPage->setStretchFactor(1, 2);
    m_tabs->addTab(pupilsPage, tr("&Pupils"));
    m_wordsTable = makeTable(m_wordsSorted, m_tabs);
    m_wordsTable->setAccessibleName(tr("Words"));
    m_tabs->addTab(m_wordsTable, tr("&Words"));
    m_charts = new ClassCharts(m_tabs);
    m_tabs->addTab(m_charts, tr("C&harts"));
    layout->addWidget(m_tabs, 1);
    // The charts take no focus (the tables beside them say the same): their sentences are
    // heard as their tab is chosen.
    connect(m_tabs, &QTabWidget::currentChanged, this, [this](int index) {
        // Compared by widget and not by number, so tabs can be added or moved without touching
        // this.
        if (m_tabs->widget(index) == m_charts) {
            tellCharts();
        }
    });

    auto* buttons = new QHBoxLayout;
    m_exportButton = new QPushButton(tr("&Export to a Spreadsheet..."), this);
    m_exportButton->setEnabled(false);
    m_removeButton = new QPushButton(tr("Re&move a Pupil's Results..."), this);
    m_removeButton->setEnabled(false);
    m_newListButton = new QPushButton(tr("&New List from the Hardest Words..."), this);
    m_newListButton->setEnabled(false);
    m_printButton = new QPushButton(tr("Prin&t..."), this);
    m_printButton->setEnabled(false);
    m_savePdfButton = new QPushButton(tr("Save as P&DF..."), this);
    m_savePdfButton->setEnabled(false);
    auto* closeButton = new QPushButton(tr("Close"), this);
    // Two rows, so that the window fits a small screen at a large scale in every language:
    // what takes the class's results out, then what changes the folder or a list, and Close.
    buttons->addWidget(m_printButton);
    buttons->addWidget(m_savePdfButton);
    buttons->addWidget(m_exportButton);
    buttons->addStretch(1);
    layout->addLayout(buttons);
    auto* changes = new QHBoxLayout;
    changes->addWidget(m_newListButton);
    changes->addWidget(m_removeButton);
    changes->addStretch(1);
    changes->addWidget(closeButton);
    layout->addLayout(changes);

    connect(m_chooseButton, &QPushButton::clicked, this, &ClassResultsWindow::chooseFolder);
    connect(m_refreshButton, &QPushButton::clicked, this, &ClassResultsWindow::refresh);
    connect(m_exportButton, &QPushButton::clicked, this, &ClassResultsWindow::exportSpreadsheet);
    connect(m_printButton, &QPushButton::clicked, this, &ClassResultsWindow::printSheet);
    connect(m_savePdfButton, &QPushButton::clicked, this, &ClassResultsWindow::saveSheet);
    connect(m_unreadButton, &QPushButton::clicked, this, &ClassResultsWindow::showUnreadFiles);
    connect(m_removeButton, &QPushButton::clicked, this, &ClassResultsWindow::removePupilResults);
    // The list is built at the click, from the class shown at that moment; it reads the word lists
    // from disk to find the sounds.
    connect(m_newListButton, &QPushButton::clicked, this,
            [this] { emit newListRequested(hardestWordsList()); });
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
    // The selection model belongs to the model set in makeTable, and another setModel on the table
    // would replace it and silence this connection. A new class therefore goes into PupilsModel
    // through setClass, never through the view.
    connect(m_pupilsTable->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &ClassResultsWindow::showPupilAnswers);
}

// Dropping m_class makes the next result count as a first one, so showClass fits the columns
// again; until then export, printing and saving return without doing anything. Opening the folder
// already shown is a full reload.
void ClassResultsWindow::openFolder(const std::string& folder)
{
    m_folder = folder;
    m_folderField->setText(pathText(folder));
    // Shows a long path from its start; setText leaves the cursor, and so the visible part, at the
    // end.
    m_folderField->setCursorPosition(0);
    m_class.reset();
    m_pupils->setClass(nullptr);
    m_words->setClass(nullptr);
    m_answers->clear();
    m_status->setText(tr("Reading the results..."));
    m_unread->clear();
    m_unreadButton->hide();
    m_exportButton->setEnabled(false);
    m_newListButton->setEnabled(false);
    m_printButton->setEnabled(false);
    m_savePdfButton->setEnabled(false);
    // Watched before it is read: a file that arrives during the read then still brings a change
    // and one more read, where the other order would leave a gap in which it could be missed.
    watchFolder();
    startRead(false);
}

void ClassResultsWindow::refresh()
{
    if (!m_folder.empty()) {
        startRead(false);
    }
}

// `reuse` lets the loader keep files it has already read. Only such reads wait while the loader is
// busy, and however many come they leave one flag: three changes during a read give one more read.
// Opening a folder and Refresh pass false and go to the loader at once.
void ClassResultsWindow::startRead(bool reuse)
{
    if (m_folder.empty()) {
        return;
    }
    // A read under way finishes first; one more follows it, for what arrived meanwhile.
    if (reuse && m_loader->busy()) {
        m_readAgain = true;
        return;
    }
    m_loader->load(m_folder, reuse);
}

// True as soon as one folder is watched, even when the top folder was refused and only subfolders
// were accepted; watching() and polling() can then both be true.
bool ClassResultsWindow::watching() const
{
    return !m_watcher->directories().isEmpty();
}

bool ClassResultsWindow::polling() const
{
    return m_poll->isActive();
}

// Starts from nothing each time, so it can be called again at will: openFolder calls it for a new
// folder, and showClass after a read, to take in subfolders made since.
void ClassResultsWindow::watchFolder()
{
    // Qt prints a warning when removePaths is given an empty list.
    if (!m_watcher->directories().isEmpty()) {
        m_watcher->removePaths(m_watcher->directories());
    }
    m_poll->stop();
    if (m_folder.empty()) {
        return;
    }
    // Here the timer is the only source of new reads. As no folder is watched, watching() is false
    // and showClass does not call this again.
    if (!changesAreWatchable(m_folder)) {
        m_poll->start();
        return;
    }
    // The folder, for a new list's subfolder or a result at the top, and each subfolder.
    QStringList folders{pathText(m_folder)};
    const QDir top(pathText(m_folder));
    // One level only: folders deeper down, and subfolders that are symbolic links, are not
    // watched.
    for (const QFileInfo& sub :
         top.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks)) {
        folders << sub.filePath();
    }
    // Where the kernel will not watch the folder (out of inotify watches), it is looked at
    // every 10 s as on a share.
    if (m_watcher->addPaths(folders).contains(folders.constFirst())) {
        m_poll->start();
    }
}

void ClassResultsWindow::showClass(std::shared_ptr<const LoadedClass> loaded)
{
    m_progress->hide();
    // Another folder may have been opened while this read ran; without the check its pupils would
    // appear under the new folder's name.
    if (loaded->folder != m_folder) {
        return;
    }
    // Keep the teacher's place: the pupil selected stays selected.
    QString selected;
    if (const QModelIndex current = m_pupilsTable->currentIndex(); current.isValid()) {
        // Remembered by the text of the first column, whichever cell is current, because a row
        // number means nothing once the new class has more pupils or another order.
        selected = m_pupilsSorted->data(m_pupilsSorted->index(current.row(), 0)).toString();
    }
    const bool first = !m_class;
    // Set before the selection is put back: setCurrentIndex can call showPupilAnswers through the
    // row signal, and that renders from m_class. The models and charts get the same object, so the
    // positions kept in a summary fit the records and paths held here.
    m_class = loaded;
    m_pupils->setClass(loaded);
    m_words->setClass(loaded);
    m_charts->setClass(loaded);
    // Columns fitted to what they hold when a folder is first shown; the teacher's own
    // widths are kept after that.
    if (first) {
        m_pupilsTable->resizeColumnsToContents();
        m_wordsTable->resizeColumnsToContents();
    }
    if (!selected.isEmpty()) {
        // Starting at row 0 searches the whole table. A pupil no longer there is not found, and
        // nothing is selected for them; where two rows show the same text, the first in the
        // present order is taken.
        const QModelIndexList found = m_pupilsSorted->match(
            m_pupilsSorted->index(0, 0), Qt::DisplayRole, selected, 1, Qt::MatchExactly);
        if (!found.isEmpty()) {
            m_pupilsTable->setCurrentIndex(found.constFirst());
        }
    }
    // Called directly as well, because a selection restored to the same row need not signal a
    // change, while the answers may be new. It also sets the Remove button.
    showPupilAnswers();

    // An incomplete read changes only this text. What was read is still shown, and the buttons
    // below go by the records, not by `complete`.
    if (!loaded->complete) {
        m_status->setText(
            tr("The folder could not be read: %1.").arg(openFailureText(loaded->why)));
    } else {
        //: %1 results (a result delivered twice counts once), from %2 pupils.
        m_status->setText(
            tr("Results: %1. Pupils: %2.")
                .arg(QLocale().toString(static_cast<qlonglong>(loaded->records.size())),
                     QLocale().toString(static_cast<qlonglong>(loaded->summary.pupils.size()))));
    }
    const int unread = static_cast<int>(loaded->unread.size());
    m_unread->setText(unread > 0 ? unreadCount(unread) : QString());
    m_unreadButton->setVisible(unread > 0);
    // A screen reader hears the count with the button that lists them.
    m_unreadButton->setAccessibleDescription(m_unread->text());
    // And what was read, once, wherever the focus is: the labels take no focus. A read
    // again that found the same is not told again.
    const QString told =
        m_unread->text().isEmpty() ? m_status->text() : m_status->text() + ' ' + m_unread->text();
    if (told != m_told) {
        m_told = told;
        tellWith(noticeControl(), told);
    }
    m_exportButton->setEnabled(!loaded->records.empty());
    m_printButton->setEnabled(!loaded->records.empty());
    m_savePdfButton->setEnabled(!loaded->records.empty());
    // Asked of hardestWords and not of the records: a class can have results and yet no word to
    // put in a new list.
    m_newListButton->setEnabled(!hardestWords(loaded->summary).empty());
    // A new list's subfolder is watched from its first result on.
    if (watching()) {
        watchFolder();
    }
    emit shown();
    if (m_readAgain) {
        // Cleared before the call, since startRead sets it again if the loader still counts as
        // busy.
        m_readAgain = false;
        startRead(true);
    }
}

void ClassResultsWindow::showPupilAnswers()
{
    const QModelIndex current = m_pupilsTable->currentIndex();
    // The current index is in the table's order: after a sort, the pupil on the first line may be
    // row 7 of the model. Passing the table's row unmapped would show another pupil's answers, or
    // in removePupilResults pick another pupil's files.
    const PupilSummary* pupil =
        current.isValid() ? m_pupils->pupil(m_pupilsSorted->mapToSource(current).row()) : nullptr;
    m_removeButton->setEnabled(pupil != nullptr && m_class);
    if (pupil == nullptr || !m_class) {
        m_answers->clear();
        return;
    }
    m_answers->setHtml(pupilAnswersHtml(*m_class, *pupil));
}

void ClassResultsWindow::chooseFolder()
{
    const QString chosen = m_dialogs->chooseFolder(this, pathText(m_folder));
    if (!chosen.isEmpty()) {
        // An empty answer means no folder was chosen, and the present one stays. The name is
        // turned back into file-system bytes, the reverse of pathText.
        openFolder(QFile::encodeName(chosen).toStdString());
    }
}

void ClassResultsWindow::exportSpreadsheet()
{
    if (!m_class) {
        return;
    }
    // Named after the folder: "week 3.xlsx", beside where the teacher last looked.
    const QString name = QFileInfo(pathText(m_folder)).fileName();
    // A folder ".../week 3" suggests "week 3.xlsx" in the home folder. QFileInfo gives no name for
    // a path that ends in a slash, so such a folder gets the general name.
    const QString suggested = QDir::home().filePath((name.isEmpty() ? tr("Class results") : name) +
                                                    QStringLiteral(".xlsx"));
    const QString path = m_dialogs->saveSpreadsheet(this, suggested);
    if (!path.isEmpty()) {
        exportTo(path);
    }
}

// Works from the records and not from the tables, so sorting on screen does not alter the file. It
// asks nothing and takes any path, which lets it be called without the dialog.
bool ClassResultsWindow::exportTo(const QString& path)
{
    if (!m_class) {
        return false;
    }
    const std::vector<ResultRecord>& records = m_class->records;
    const ExportTable answers = answersTable(records, ResultsTexts::answerHeader(),
                                             ResultsTexts::yesNo(), ResultsTexts::slipTexts());
    const std::string target = QFile::encodeName(path).toStdString();
    WriteFailure failure = WriteFailure::None;
    int errorNumber = 0;
    // The end of the name alone picks the format, in either case: "Week.CSV" gives CSV, and a name
    // with no ending gives a workbook. A CSV file holds one table, so it gets the answers and not
    // the results sheet.
    if (path.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive)) {
        failure = replaceFileWithBytes(target, csvText(answers));
    } else {
        const ExportTable results =
            resultsTable(records, ResultsTexts::resultHeader(), ResultsTexts::tryStarts());
        // The workbook is written to the temporary path that replaceFile passes in, not to
        // `target`. The error number is also kept outside the lambda, since WriteFailure alone
        // does not say that the library was missing.
        failure = replaceFile(target, [&](const std::string& temporary) {
            errorNumber =
                writeWorkbook(temporary, {{ResultsTexts::resultsSheet().toStdString(), &results},
                                          {ResultsTexts::answersSheet().toStdString(), &answers}});
            return errorNumber;
        });
    }
    if (failure == WriteFailure::None) {
        return true;
    }
    // ENOSYS from writeWorkbook stands for the missing library and gets its own words; other
    // failures are worded from `failure`. On the CSV path the number stays 0.
    const QString reason = errorNumber == ENOSYS
                               ? tr("the spreadsheet library (libxlsxwriter) is missing")
                               : writeFailureText(failure, 0);
    m_messages.show(
        this, MessageBoxes::Kind::Warning,
        tr("The class results could not be exported to %1.").arg(QFileInfo(path).fileName()),
        reason);
    return false;
}

QWidget* ClassResultsWindow::noticeControl() const
{
    // focusWidget gives the child that last had the focus in this window, even while another
    // window is active. It is null until a child has had it, and the read-only path field then
    // stands in.
    QWidget* focused = focusWidget();
    return focused != nullptr ? focused : m_folderField;
}

void ClassResultsWindow::tellCharts()
{
    const QString words = m_charts->wordsChart()->accessibleDescription();
    const QString weeks = m_charts->weeksChart()->accessibleDescription();
    // Without a description for the second chart, the first is told alone, with no trailing space.
    tellWith(noticeControl(), weeks.isEmpty() ? words : words + ' ' + weeks);
}

// Built from the proxies, so the rows come in the order the teacher sorted them. printSheet and
// saveSheetAs both start here, which keeps paper and PDF alike.
ClassSheet ClassResultsWindow::classSheet() const
{
    ClassSheet sheet;
    const QString name = QFileInfo(pathText(m_folder)).fileName();
    sheet.folderName = name.isEmpty() ? tr("Class results") : name;
    sheet.notes << tr("Printed: %1")
                       .arg(QLocale().toString(QDateTime::currentDateTime(), QLocale::LongFormat));
    // The labels' own text is used, so the sheet repeats the counts the window shows; the second
    // label is empty when every file was read and then adds no line.
    for (const QLabel* label : {m_status, m_unread}) {
        if (!label->text().isEmpty()) {
            sheet.notes << label->text();
        }
    }
    sheet.tables.push_back(sheetTable(tr("Pupils"), *m_pupilsSorted));
    sheet.tables.push_back(sheetTable(tr("Words"), *m_wordsSorted));
    return sheet;
}

void ClassResultsWindow::printSheet()
{
    if (!m_class || m_printing) {
        return; // the print under way gives its own outcome
    }
    // Set before printPages, which might report its outcome before it returns; set afterwards, the
    // flag would then stay true and block every later print.
    m_printing = true;
    // The sheet as the window shows it when Print... is chosen, whatever arrives while the
    // printer is found.
    const ClassSheet sheet = classSheet();
    // Both callbacks may run after this method has ended. The sheet is therefore captured by
    // value, and the window through a QPointer, which turns null when the window is deleted.
    m_printer->printPages(
        tr("Orthavel - %1").arg(sheet.folderName),
        [sheet](const QPageSize& paper) { return renderClassSheet(sheet, paper); },
        [this, window = QPointer<ClassResultsWindow>(this)](const PrintOutcome& outcome) {
            // Nothing of `this` may be touched before this check.
            if (window == nullptr) {
                return;
            }
            // Cleared for success and failure alike, and before the message, so that Print... does
            // not depend on the message being closed.
            m_printing = false;
            if (!outcome.printed) {
                m_messages.show(this, MessageBoxes::Kind::Warning,
                                tr("The class sheet could not be printed."), outcome.reason);
            }
        });
}

void ClassResultsWindow::saveSheet()
{
    if (!m_class) {
        return;
    }
    const QString name = QFileInfo(pathText(m_folder)).fileName();
    const QString suggested = QDir::home().filePath((name.isEmpty() ? tr("Class results") : name) +
                                                    QStringLiteral(".pdf"));
    const QString path = m_dialogs->savePdf(this, suggested);
    if (!path.isEmpty()) {
        saveSheetAs(path);
    }
}

// Shared by the dialog path in saveSheet and by callers that already have a file name. Letter is
// used only where the system measures in US units; British imperial units get A4 like the rest.
bool ClassResultsWindow::saveSheetAs(const QString& path)
{
    if (!m_class) {
        return false;
    }
    // The desktop's usual paper: a saved sheet has no printer to ask.
    const QPageSize paper = QLocale::system().measurementSystem() == QLocale::ImperialUSSystem
                                ? QPageSize(QPageSize::Letter)
                                : QPageSize(QPageSize::A4);
    const QByteArray pdf = renderClassSheet(classSheet(), paper);
    // An empty rendering counts as a failure and is not written, so no file at `path` is replaced
    // by an empty one. An optional without a value means the file was written.
    const std::optional<QString> failure =
        pdf.isEmpty() ? std::optional(tr("The page could not be prepared."))
                      : writePdfFile(path, pdf);
    if (failure) {
        m_messages.show(this, MessageBoxes::Kind::Warning,
                        tr("The class sheet could not be saved."), *failure);
        return false;
    }
    return true;
}

// Lists what the last read shown left out, not the folder as it is now: a file put right since
// then stays in the list until the next read.
void ClassResultsWindow::showUnreadFiles()
{
    if (!m_class) {
        return;
    }
    QStringList lines;
    for (const UnreadFile& file : m_class->unread) {
        const QString name = QDir(pathText(m_folder)).relativeFilePath(pathText(file.path));
        //: A file of the results folder that gave no result, and why: "week 3/x.json: it is
        //: not a result, or it is damaged".
        lines << tr("%1: %2").arg(name, unreadText(file));
    }
    m_messages.show(this, MessageBoxes::Kind::Information,
                    unreadCount(static_cast<int>(lines.size())), lines.join(QLatin1Char('\n')));
}

void ClassResultsWindow::removePupilResults()
{
    const QModelIndex current = m_pupilsTable->currentIndex();
    const PupilSummary* pupil =
        current.isValid() ? m_pupils->pupil(m_pupilsSorted->mapToSource(current).row()) : nullptr;
    if (pupil == nullptr || !m_class) {
        return;
    }
    // Every file of each of the pupil's results, a result delivered twice with both.
    std::vector<std::string> paths;
    // `results` holds positions that are valid in m_class->paths because model and window share
    // one LoadedClass. Positions 2 and 5, with one and two files, give three paths. They are
    // copied, and the name is made, before the question: if a new read is shown while it is open,
    // `pupil` may no longer be valid.
    for (const std::size_t i : pupil->results) {
        const auto& files = m_class->paths[i];
        paths.insert(paths.end(), files.begin(), files.end());
    }
    const QString who = ResultsTexts::pupil(pupil->name, pupil->account);
    //: %1 is the pupil, as the table names them.
    const auto answer =
        m_messages.ask(this, tr("Delete all of %1's results from the results folder?").arg(who),
                       //: %1 is how many files.
                       tr("Files to delete: %1. They cannot be got back.")
                           .arg(QLocale().toString(static_cast<qlonglong>(paths.size()))),
                       {MessageBoxes::Choice::Cancel, MessageBoxes::Choice::Delete});
    // Any other answer leaves the files alone.
    if (answer != MessageBoxes::Choice::Delete) {
        return;
    }
    int deleted = 0;
    QStringList failed;
    for (const std::string& path : paths) {
        // A file already gone counts as deleted, since the aim is reached: of three paths with one
        // missing beforehand, three are reported. A file that cannot be deleted does not stop the
        // rest.
        if (::unlink(path.c_str()) == 0 || errno == ENOENT) {
            ++deleted;
        } else {
            failed << QStringLiteral("%1: %2").arg(
                QDir(pathText(m_folder)).relativeFilePath(pathText(path)),
                QString::fromLocal8Bit(std::strerror(errno)));
        }
    }
    // The tables and the export follow at once: the folder is read again (the files
    // already read are kept; the deleted ones are no longer listed).
    m_loader->load(m_folder, true);
    if (failed.isEmpty()) {
        m_messages.show(this, MessageBoxes::Kind::Information,
                        tr("Files deleted: %1.").arg(QLocale().toString(deleted)));
    } else {
        m_messages.show(this, MessageBoxes::Kind::Warning,
                        tr("Files deleted: %1. Files that could not be deleted: %2.")
                            .arg(QLocale().toString(deleted), QLocale().toString(failed.size())),
                        failed.join(QLatin1Char('\n')));
    }
}

// Gives the words in the order of hardestWords; with no class loaded the list is empty. A list or
// sound that cannot be found never drops a word, only its sound.
EditorList ClassResultsWindow::hardestWordsList() const
{
    EditorList list;
    if (!m_class) {
        return list;
    }
    const ClassSummary& summary = m_class->summary;
    // The limit also keeps `row` within list.entries, which is filled by index and not grown.
    const std::vector<std::size_t> hardest = hardestWords(summary, kListEntries);
    for (std::size_t row = 0; row < hardest.size(); ++row) {
        const WordSummary& word = summary.words[hardest[row]];
        list.entries[row].word = word.word;
        // The sound the word had in its own list, copied into the new list at its save;
        // spoken when that list or its sound is not where the test's list is.
        const std::string listPath = m_listsFolder + word.listName;
        const auto entries = readWordList(listPath);
        if (const auto* found = std::get_if<WordEntries>(&entries)) {
            const WordEntry& entry = (*found)[word.row];
            // The list may have been edited since the test. If the row that held "bridge" now
            // holds "brook", its sound belongs to another word and is not taken.
            if (entry.word == word.word && !entry.sound.empty()) {
                const std::string sound = resolveSoundPath(entry.sound, listPath);
                // Only a sound this user can read at this moment is chosen, as the new list's save
                // has to copy it.
                if (::access(sound.c_str(), R_OK) == 0) {
                    list.chosenSounds[row] = sound;
                }
            }
        }
    }
    return list;
}

} // namespace orthavel
