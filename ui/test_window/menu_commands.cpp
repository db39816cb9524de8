#include "test_window/menu_commands.h"

#include "build_info.h"
#include "quiz_board.h"
#include "seams/file_dialog.h"
#include "seams/message_boxes.h"
#include "seams/printer.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QWidget>

#include <utility>

namespace orthavel {

namespace {

const QString kListPattern = QStringLiteral("*.tst");

} // namespace

QString aboutText()
{
    const QString contact = QString::fromUtf8(build::kContactEmail);
    const QString made = MenuCommands::tr("Orthavel %1, made by the Orthavel developers")
                             .arg(QString::fromLatin1(build::kVersion));
    return contact.isEmpty() ? made + QLatin1Char('.')
                             : MenuCommands::tr("%1 (%2).").arg(made, contact);
}

MenuCommands::MenuCommands(MenuContext context, QObject* parent)
    : QObject(parent), m_context(std::move(context))
{
}

void MenuCommands::FileOpen()
{
    const QString name = m_context.files.showOpen(&m_context.window, kListPattern);
    if (name == kListPattern) {
        return; // cancelled, or closed without a choice
    }
    m_context.openList(QFile::encodeName(name).toStdString());
}

void MenuCommands::FilePrint()
{
    if (m_printing) {
        return; // the print under way gives its own outcome
    }
    const QString list =
        QFileInfo(QFile::decodeName(QByteArray::fromStdString(m_context.listPath()))).fileName();
    PrintJob job;
    // The name goes into a text in one arg() call or none, so that nothing in it (a
    // "%1" in "week%1.tst") is ever read as a placeholder.
    job.title = tr("Orthavel - %1").arg(list);
    job.listName = list;
    // When, and the count worked out now from the answers and the list's own words,
    // whatever has been typed into the corrections or the score line.
    job.details =
        //: The printed page's header after the list's name: the date and time of printing,
        //: then how many answers are spelt as the list spells them, out of %2.
        tr("%1    %n of %2 spelt as in the list", nullptr, m_context.spelledAsListed())
            .arg(QLocale::system().toString(QDateTime::currentDateTime(), QLocale::ShortFormat),
                 QString::number(kRowCount));
    m_printing = true;
    m_context.printer.print(&m_context.window, job, [this](const PrintOutcome& outcome) {
        m_printing = false;
        if (!outcome.printed) {
            m_context.messages.show(&m_context.window, MessageBoxes::Kind::Warning,
                                    tr("The form could not be printed."), outcome.reason);
        }
    });
}

void MenuCommands::FileExit()
{
    m_context.window.close();
}

void MenuCommands::About()
{
    m_context.messages.show(&m_context.window, MessageBoxes::Kind::Information, aboutText());
}

} // namespace orthavel
