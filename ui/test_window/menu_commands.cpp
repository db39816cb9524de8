#include "test_window/menu_commands.h"

#include "build_info.h"
#include "page/pdf_file.h"
#include "page/printed_page.h"
#include "quiz_board.h"
#include "seams/file_dialog.h"
#include "seams/message_boxes.h"
#include "seams/name_prompt.h"
#include "seams/printer.h"
#include "test_window/printout_text.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QPageSize>
#include <QWidget>

#include <utility>

namespace orthavel {

namespace {

const QString kListPattern = QStringLiteral("*.tst");

// A saved page has no printer to ask for its paper: the desktop's usual one.
QPageSize localPaper()
{
    return QLocale::system().measurementSystem() == QLocale::ImperialUSSystem
               ? QPageSize(QPageSize::Letter)
               : QPageSize(QPageSize::A4);
}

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

PrintJob MenuCommands::currentJob() const
{
    const QString list =
        QFileInfo(QFile::decodeName(QByteArray::fromStdString(m_context.listPath()))).fileName();
    PrintJob job;
    // The name goes into a text in one arg() call or none, so that nothing in it (a
    // "%1" in "week%1.tst") is ever read as a placeholder.
    job.title = tr("Orthavel - %1").arg(list);
    job.pupilName = m_pupilName;
    job.listName = list;
    job.when = QLocale::system().toString(QDateTime::currentDateTime(), QLocale::ShortFormat);
    // The counts the board kept at each finish, from the answers and the list's own words,
    // whatever has been typed into the corrections or the score line.
    job.tries = triesText(m_context.tries(), m_context.spelledAsListed());
    return job;
}

void MenuCommands::FilePrint()
{
    if (m_printing) {
        return; // the print under way gives its own outcome
    }
    m_printing = true;
    m_context.printer.print(&m_context.window, currentJob(), [this](const PrintOutcome& outcome) {
        m_printing = false;
        if (!outcome.printed) {
            m_context.messages.show(&m_context.window, MessageBoxes::Kind::Warning,
                                    tr("The form could not be printed."), outcome.reason);
        }
    });
}

void MenuCommands::FileSavePdf()
{
    const QString folder = m_saveFolder.isEmpty() ? QDir::currentPath() : m_saveFolder;
    const PrintJob offered = currentJob();
    const QString path = m_context.files.showSavePdf(
        &m_context.window, folder, pdfFileName(offered.listName, offered.pupilName));
    if (path.isEmpty()) {
        return; // cancelled
    }
    m_saveFolder = QFileInfo(path).absolutePath();
    // Drawn once the dialog has gone, at the time of saving.
    const QByteArray pdf = renderPdf(&m_context.window, currentJob(), localPaper());
    const std::optional<QString> failure =
        pdf.isEmpty() ? std::optional(tr("The page could not be prepared."))
                      : writePdfFile(path, pdf);
    if (failure) {
        m_context.messages.show(&m_context.window, MessageBoxes::Kind::Warning,
                                tr("The page could not be saved."), *failure);
    }
}

void MenuCommands::FileExit()
{
    m_context.window.close();
}

void MenuCommands::TestYourName()
{
    if (const std::optional<QString> typed =
            m_context.names.askName(&m_context.window, m_pupilName)) {
        m_pupilName = pupilNameForPage(*typed);
    }
}

void MenuCommands::askNameForResults()
{
    if (const std::optional<QString> typed =
            m_context.names.askNameForResults(&m_context.window, m_pupilName)) {
        m_pupilName = pupilNameForPage(*typed);
    }
}

void MenuCommands::About()
{
    m_context.messages.show(&m_context.window, MessageBoxes::Kind::Information, aboutText());
}

} // namespace orthavel
