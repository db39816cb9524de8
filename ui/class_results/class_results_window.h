#pragma once

// The teacher's view of a class. Data flows one way: the folder is read on the loader's
// thread (results_folder.h: bounded, hostile-proof, one result per id), which summarises it
// (class_summary.h) and hands the window one unchanging LoadedClass; the models hold it by
// value, the sort proxies order it, and the tables show it. A watcher (or, on a network
// mount, a quiet poll every 10 s) starts a new read when files arrive; the export is made
// from the same LoadedClass, never from what the tables show.

#include "class_sheet.h"
#include "list_editor/list_editor.h"
#include "results_loader.h"
#include "seams/message_boxes.h"
#include "seams/printer.h"
#include "seams/results_dialogs.h"

#include <QWidget>

#include <memory>
#include <string>

class QFileSystemWatcher;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QSortFilterProxyModel;
class QTabWidget;
class QTableView;
class QTextBrowser;
class QTimer;

namespace orthavel {

class ClassCharts;
class PupilsModel;
class WordsModel;

struct ClassResultsSeams {
    MessageBoxes& messages;
    // None: Qt's own dialogs.
    ResultsDialogs* dialogs = nullptr;
    // None: the desktop's print service.
    Printer* printer = nullptr;
};

class ClassResultsWindow : public QWidget {
    Q_OBJECT
public:
    // Opens on `folder` (empty: none yet; the teacher chooses one). The lists themselves
    // are looked for in `listsFolder` (with its final slash), where the test's list is.
    ClassResultsWindow(ClassResultsSeams seams, const std::string& folder,
                       QWidget* parent = nullptr, std::string listsFolder = {});
    ~ClassResultsWindow() override;

    void openFolder(const std::string& folder);
    // Reads the folder again, every file afresh.
    void refresh();
    // Writes the export to `path`: a workbook, or CSV when the name ends in ".csv"; shows
    // a message when it fails. True when written.
    bool exportTo(const QString& path);
    // The class sheet as the tables stand now, sorted as they are: the folder's name, the
    // date of printing, the counts, then the Pupils and the Words tables.
    ClassSheet classSheet() const;
    // Sends the class sheet to the printer; a failure has its message, once it is known.
    void printSheet();
    // Saves the class sheet as a PDF at `path`; shows a message when it fails. True when
    // saved.
    bool saveSheetAs(const QString& path);

    // For the tests: the parts as they stand.
    const std::string& folder() const { return m_folder; }
    std::shared_ptr<const LoadedClass> loadedClass() const { return m_class; }
    QTableView* pupilsTable() const { return m_pupilsTable; }
    QTableView* wordsTable() const { return m_wordsTable; }
    QTextBrowser* answersView() const { return m_answers; }
    ClassCharts* charts() const { return m_charts; }
    QProgressBar* progressBar() const { return m_progress; }
    QLabel* statusLabel() const { return m_status; }
    QLabel* unreadLabel() const { return m_unread; }
    QPushButton* refreshButton() const { return m_refreshButton; }
    QPushButton* exportButton() const { return m_exportButton; }
    QPushButton* removeButton() const { return m_removeButton; }
    QPushButton* newListButton() const { return m_newListButton; }
    QPushButton* printButton() const { return m_printButton; }
    QPushButton* savePdfButton() const { return m_savePdfButton; }
    // The new list New List from the Hardest Words... asks for: the (at most) ten words most
    // often wrong at the first try, each with its sound from its own list, where that list
    // and the sound are found.
    EditorList hardestWordsList() const;
    bool watching() const;
    bool polling() const;

signals:
    // After each read has been shown.
    void shown();
    // The editor is to open on this new list.
    void newListRequested(const orthavel::EditorList& list);

private:
    void createControls();
    void startRead(bool reuse);
    void showClass(std::shared_ptr<const LoadedClass> loaded);
    void showPupilAnswers();
    void watchFolder();
    void chooseFolder();
    void exportSpreadsheet();
    void saveSheet();
    // Where a notice for a screen reader goes: the control with the focus.
    QWidget* noticeControl() const;
    // Tells a screen reader the charts' sentences.
    void tellCharts();
    void showUnreadFiles();
    // Deletes the selected pupil's result files, after asking.
    void removePupilResults();

    MessageBoxes& m_messages;
    std::unique_ptr<ResultsDialogs> m_ownDialogs;
    ResultsDialogs* m_dialogs;
    std::unique_ptr<Printer> m_ownPrinter;
    Printer* m_printer;
    // A print is under way: Print... waits for its outcome before it starts another.
    bool m_printing = false;
    // What the last read told a screen reader.
    QString m_told;
    std::string m_folder;
    std::shared_ptr<const LoadedClass> m_class;
    ResultsLoader* m_loader;
    bool m_readAgain = false;

    QLineEdit* m_folderField = nullptr;
    QPushButton* m_chooseButton = nullptr;
    QPushButton* m_refreshButton = nullptr;
    QPushButton* m_exportButton = nullptr;
    QPushButton* m_unreadButton = nullptr;
    QPushButton* m_removeButton = nullptr;
    QPushButton* m_newListButton = nullptr;
    QPushButton* m_printButton = nullptr;
    QPushButton* m_savePdfButton = nullptr;
    std::string m_listsFolder;
    QProgressBar* m_progress = nullptr;
    QLabel* m_status = nullptr;
    QLabel* m_unread = nullptr;
    QTabWidget* m_tabs = nullptr;
    PupilsModel* m_pupils = nullptr;
    WordsModel* m_words = nullptr;
    QSortFilterProxyModel* m_pupilsSorted = nullptr;
    QSortFilterProxyModel* m_wordsSorted = nullptr;
    QTableView* m_pupilsTable = nullptr;
    QTableView* m_wordsTable = nullptr;
    QTextBrowser* m_answers = nullptr;
    ClassCharts* m_charts = nullptr;
    QFileSystemWatcher* m_watcher = nullptr;
    QTimer* m_settle = nullptr;
    QTimer* m_poll = nullptr;
};

} // namespace orthavel
