#pragma once

#include <QObject>

namespace orthavel {

class Form1;

// File > Open, Print and Exit, and Help > About, for one window. Failures of Open end
// the command quietly; Print has its one message.
class MenuCommands : public QObject {
    Q_OBJECT
public:
    explicit MenuCommands(Form1& form);

    void FileOpen();
    void FilePrint();
    void FileExit();
    void About();

private:
    Form1& m_form;
};

// The one line Help > About shows.
QString aboutText();

} // namespace orthavel
