/*
 * Turns a finished board and the window's facts into one ResultRecord. Verdicts, words and score
 * come from the board, while slips and letter sequences are worked out from the typed answers in
 * the facts. The board must therefore already be marked, and facts.answers must follow its row
 * order.
 */
#include "finish_record.h"

#include "list_digest.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace orthavel {

std::string recordTimeOf(std::time_t when)
{
    std::tm local{};
    if (::localtime_r(&when, &local) == nullptr) {
        return "1970-01-01T00:00:00Z";
    }
    char text[40];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &local);
    std::string out = text;
    const long offset = local.tm_gmtoff / 60;
    if (offset == 0) {
        return out + "Z";
    }
    // The sign is written apart, so the division works on a positive number: an offset of -12600
    // seconds is -210 minutes and gives "-03:30".
    const long minutes = std::labs(offset);
    std::snprintf(text, sizeof text, "%c%02ld:%02ld", offset < 0 ? '-' : '+', minutes / 60,
                  minutes % 60);
    return out + text;
}

ResultRecord finishRecord(const QuizBoard& board, const FinishFacts& facts)
{
    ResultRecord r;
    r.program = facts.program;
    r.id = newResultId();
    const std::string& path = board.listPath();
    const auto slash = path.rfind('/');
    r.listName = slash == std::string::npos ? path : path.substr(slash + 1);
    WordEntries entries;
    for (int i = 0; i < kRowCount; ++i) {
        entries[static_cast<std::size_t>(i)] = {board.Words()[static_cast<std::size_t>(i)],
                                                board.Sounds()[static_cast<std::size_t>(i)]};
    }
    r.listDigest = listDigest(entries, board.listLanguage());
    r.language = board.listLanguage();
    r.pupilName = facts.pupilName;
    r.account = facts.account;
    r.host = facts.host;
    r.started = recordTimeOf(facts.started);
    r.finished = recordTimeOf(facts.finished);
    // A board with no tries counted still gives try 1.
    r.tryNumber = std::max(1, static_cast<int>(board.tries().size()));
    r.tryStart = facts.tryStart;
    for (int i = 0; i < kRowCount; ++i) {
        const auto at = static_cast<std::size_t>(i);
        const std::string& word = board.Words()[at];
        const std::string& answer = facts.answers[at];
        ResultRow& row = r.rows[at];
        row.word = word;
        row.answer = answer;
        row.right = board.row(i).verdict == Verdict::Right;
        // Slips stay empty for a right row, but sequences are filled for every row.
        if (!row.right) {
            row.slips = slipsOf(answer, word);
        }
        row.sequences = letterSequences(answer, word);
        r.right += row.right ? 1 : 0;
    }
    const auto& percent = board.score().percent;
    // Without a board score, each right row counts ten, so 7 right give 70; a score of 66.5 rounds
    // to 67.
    r.percent = percent ? static_cast<int>(std::lround(*percent)) : r.right * 10;
    return r;
}

} // namespace orthavel
