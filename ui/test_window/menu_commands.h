#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <string>

class QWidget;

namespace orthavel {

class FileDialog;
class MessageBoxes;
class Printer;

// What the menu commands may reach of their window: the window itself (to parent the
// dialogs, be printed and be closed), the platform seams they use, and the window's load
// sequence. Of the board, only what the printed page names: the list's path and how many
// answers are spelt as in the list.
struct MenuContext {
    QWidget& window;
    FileDialog& files;
    Printer& printer;
    MessageBoxes& messages;
    // The window's File > Open load: loads and refreshes, or says why the list failed.
    std::function<void(const std::string& path)> openList;
    // The path of the list on the board, as bytes.
    std::function<const std::string&()> listPath;
    // How many answers equal the list's words, for the printed page.
    std::function<int()> spelledAsListed;
};

// File > Open, Print and Exit, and Help > About, for one window. A cancelled Open ends
// quietly; a list that fails to load, and a failed print, each have their message.
class MenuCommands : public QObject {
    Q_OBJECT
public:
    MenuCommands(MenuContext context, QObject* parent);

    void FileOpen();
    void FilePrint();
    void FileExit();
    void About();

private:
    MenuContext m_context;
    // A print is under way: File > Print waits for its outcome before it starts another.
    bool m_printing = false;
};

// The one line Help > About shows.
QString aboutText();

} // namespace orthavel
