/*
 * Carries out the menu commands of one window by passing each on to the form's board, seams or
 * controls. The form stays the owner of all state: the commands hold a reference to it and ask for
 * the list's path or the seams afresh at each use.
 */
#include "menu_commands.h"

#include "build_info.h"
#include "main_window.h"

#include <QFile>
#include <QFileInfo>
#include <QPushButton>

namespace orthavel {

namespace {

const QString kListPattern = QStringLiteral("*.tst");

} // namespace

QString aboutText()
{
    // With a contact the line ends "(contact)." and without one it ends in a plain full stop, so
    // no empty brackets show.
    const QString contact = QString::fromUtf8(build::kContactEmail);
    const QString made = MenuCommands::tr("Orthavel %1, made by the Orthavel developers")
                             .arg(QString::fromLatin1(build::kVersion));
    return contact.isEmpty() ? made + QLatin1Char('.')
                             : MenuCommands::tr("%1 (%2).").arg(made, contact);
}

MenuCommands::MenuCommands(Form1& form) : QObject(&form), m_form(form) {}

void MenuCommands::FileOpen()
{
    // The pattern doubles as the "nothing chosen" answer, so it must be compared before the name
    // is used as a path.
    const QString name = m_form.seams().files->showOpen(&m_form, kListPattern);
    if (name == kListPattern) {
        return; // cancelled, or closed without a choice
    }
    // True means the load stopped short, so the rows are refreshed and the focus moved only on
    // false.
    if (m_form.board().LoadList(QFile::encodeName(name).toStdString())) {
        return; // the partial state stays; the focus stays where it was
    }
    m_form.board().RefreshRows();
    m_form.Command1(0)->setFocus(Qt::OtherFocusReason);
}

void MenuCommands::FilePrint()
{
    // The path is kept as file-system bytes, the reverse of the encoding in FileOpen. Only its
    // last part reaches the title: /home/a/week1.tst gives "Orthavel - week1.tst".
    const QString list =
        QFileInfo(QFile::decodeName(QByteArray::fromStdString(m_form.board().listPath())))
            .fileName();
    const QString title = tr("Orthavel - %1").arg(list);
    if (!m_form.seams().printer->print(&m_form, title)) {
        m_form.seams().messages->show(&m_form, MessageBoxes::Kind::Warning,
                                      tr("The form could not be printed."));
    }
}

void MenuCommands::FileExit()
{
    m_form.close();
}

void MenuCommands::About()
{
    m_form.seams().messages->show(&m_form, MessageBoxes::Kind::Information, aboutText());
}

} // namespace orthavel
