#pragma once

#include "seams/printer.h"

#include <QObject>
#include <QString>

#include <functional>
#include <string>
#include <vector>

class QWidget;

namespace orthavel {

class FileDialog;
class MessageBoxes;
class NamePrompt;
class Printer;

// What the menu commands may reach of their window: the window itself (to parent the
// dialogs, be printed and be closed), the platform seams they use, and the window's load
// sequence. Of the board, only what the printed page names: the list's path, the tries and
// how many answers are spelt as in the list now.
struct MenuContext {
    QWidget& window;
    FileDialog& files;
    Printer& printer;
    MessageBoxes& messages;
    NamePrompt& names;
    // The window's File > Open load: loads and refreshes, or says why the list failed.
    std::function<void(const std::string& path)> openList;
    // The path of the list on the board, as bytes.
    std::function<const std::string&()> listPath;
    // How many answers equal the list's words, for a page printed before the first finish.
    std::function<int()> spelledAsListed;
    // Each finish's count of answers spelt as in the list.
    std::function<const std::vector<int>&()> tries;
};

// File > Open, Print, Save as PDF and Exit, Test > Your Name, and Help > About, for one
// window. A cancelled Open, Save or Your Name ends quietly; a list that fails to load, a
// failed print and a page that could not be saved each have their message.
class MenuCommands : public QObject {
    Q_OBJECT
public:
    MenuCommands(MenuContext context, QObject* parent);

    void FileOpen();
    void FilePrint();
    void FileSavePdf();
    void FileExit();
    void TestYourName();
    void About();

    // Asks the pupil's name before a test whose results are kept, offering the one given.
    void askNameForResults();
    // The name given this run, as the page prints it; empty until one is given.
    const QString& pupilName() const { return m_pupilName; }

private:
    // The page's header as it stands now.
    PrintJob currentJob() const;

    MenuContext m_context;
    // A print is under way: File > Print waits for its outcome before it starts another.
    bool m_printing = false;
    // The name the printed page gives, for this run only: empty until one is given.
    QString m_pupilName;
    // Where the last page was saved, or empty: the Save dialog opens there next time.
    QString m_saveFolder;
};

// The one line Help > About shows.
QString aboutText();

} // namespace orthavel
