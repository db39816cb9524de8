/*
 * Gathers the facts of one try over several calls and makes a record of them once the board has
 * finished. beforeRead() stamps the start, beforeFinish() copies the answers, and afterFinish()
 * adds account, host and name and hands the record to the keeper. The keeper's signals set two
 * flags, from which updateTitle() builds the title. While resultsFolder() is empty, no name is
 * asked and no record is made.
 */
#include "test_window/kept_results.h"

#include "build_info.h"
#include "list_language.h"
#include "result_writer.h"
#include "test_window/menu_commands.h"

#include <QWidget>

#include <pwd.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <string>

namespace orthavel {

namespace {

std::string loginAccount()
{
    // The effective user's account entry comes first; USER is read only when that gives no name,
    // and an unset USER gives an empty string.
    if (const passwd* user = ::getpwuid(::geteuid()); user != nullptr && user->pw_name != nullptr) {
        return user->pw_name;
    }
    const char* name = std::getenv("USER");
    return name != nullptr ? name : "";
}

std::string hostName()
{
    // One byte less than the zeroed array is offered, so even a name cut short ends in a null.
    std::array<char, 256> name{};
    if (::gethostname(name.data(), name.size() - 1) != 0) {
        return {};
    }
    return name.data();
}

// The path made whole from the folder the program started in, so that a later delivery
// finds the same folder.
std::string absolute(const std::string& path)
{
    // Empty stays empty, since callers take that as no results kept. From /home/a, "marks" becomes
    // "/home/a/marks".
    if (path.empty() || path.front() == '/') {
        return path;
    }
    std::array<char, 4096> here{};
    if (::getcwd(here.data(), here.size()) == nullptr) {
        return path;
    }
    return std::string(here.data()) + "/" + path;
}

} // namespace

KeptResults::KeptResults(const QuizBoard& board, MenuCommands& commands, QWidget& window,
                         std::string outbox)
    : QObject(&window), m_board(board), m_commands(commands), m_window(window),
      m_keeper(this, std::move(outbox))
{
    connect(&m_keeper, &ResultKeeper::delivered, this, &KeptResults::tell);
    connect(&m_keeper, &ResultKeeper::lost, this, [this] {
        m_lostTold = true;
        updateTitle();
    });
}

std::string KeptResults::resultsFolder() const
{
    return absolute(resultsFolderOf(m_board.listPath(), m_board.listResultsFolder()));
}

void KeptResults::listLoaded()
{
    // m_waitingTold is left alone: it follows the outbox, not the list.
    m_nameAsked = false;
    m_lostTold = false;
    wholeListAgain();
    updateTitle();
}

void KeptResults::beforeRead()
{
    if (resultsFolder().empty()) {
        return;
    }
    if (!m_nameAsked) {
        m_nameAsked = true;
        m_commands.askNameForResults();
    }
    // Later Reads keep the first one's time, until a finish or a new try resets it.
    if (!m_firstRead) {
        m_firstRead = std::time(nullptr);
    }
}

void KeptResults::beforeFinish()
{
    // Has to run before the finish, because afterFinish() fills the record's answers from this
    // copy.
    for (int i = 0; i < kRowCount; ++i) {
        m_typed[static_cast<std::size_t>(i)] = m_board.row(i).answer;
    }
}

void KeptResults::afterFinish()
{
    const std::string folder = resultsFolder();
    if (folder.empty()) {
        return;
    }
    FinishFacts facts;
    facts.program = std::string("Orthavel ") + build::kVersion;
    facts.answers = m_typed;
    facts.pupilName = m_commands.pupilName().toStdString();
    facts.account = loginAccount();
    facts.host = hostName();
    facts.finished = std::time(nullptr);
    // A finish without any Read gets the same start and end time.
    facts.started = m_firstRead.value_or(facts.finished);
    facts.tryStart = m_tryStart;
    const ResultRecord record = finishRecord(m_board, facts);
    m_keeper.keep({record.id,
                   {folder, resultsSubfolderName(record.listName), resultFileName(record),
                    resultFileNameWithWholeId(record)},
                   resultJson(record)});
    // The next try starts at its own first Read.
    m_firstRead.reset();
}

void KeptResults::wrongWordsAgain()
{
    m_firstRead.reset();
    m_tryStart = TryStart::WrongWordsAgain;
}

void KeptResults::wholeListAgain()
{
    m_firstRead.reset();
    m_tryStart = TryStart::WholeList;
}

void KeptResults::tell(const OutboxDelivery& delivery)
{
    const bool waiting = delivery.waiting > 0;
    // Only a change between none and some retitles the window: counts of 0, 2, 1, 0 do so at the 2
    // and the last 0.
    if (waiting == m_waitingTold) {
        return;
    }
    // Told once while results wait, and the title back when they have gone.
    m_waitingTold = waiting;
    updateTitle();
}

void KeptResults::updateTitle()
{
    QString title = QStringLiteral("Orthavel");
    // A lost result outranks a waiting one, and either replaces the plain notice.
    if (m_lostTold) {
        title +=
            QStringLiteral(" \u2013 ") + tr("your result could not be saved: tell your teacher");
    } else if (m_waitingTold) {
        title += QStringLiteral(" \u2013 ") +
                 tr("your result is saved on this computer and goes to your teacher later");
    } else if (!resultsFolder().empty()) {
        title += QStringLiteral(" \u2013 ") + tr("your teacher keeps your results");
    }
    m_window.setWindowTitle(title);
}

} // namespace orthavel
