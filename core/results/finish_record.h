#pragma once

// The record of one "I'm Done!", made from the test's own state: the board as the finish
// left it, and what only the window knows (the answers as typed before "?" filled the empty
// ones, when the try began and how, who took it).

#include "quiz_board.h"
#include "result_record.h"

#include <array>
#include <ctime>
#include <string>

namespace orthavel {

struct FinishFacts {
    std::string program; // "Orthavel 1.2.0"
    // Each row's answer as the pupil left it, before the finish wrote "?" in the empty ones.
    std::array<std::string, kRowCount> answers;
    std::string pupilName;
    std::string account;
    std::string host;
    std::time_t started = 0; // the try's first Read
    std::time_t finished = 0;
    TryStart tryStart = TryStart::WholeList;
};

// The record of the finish the board has just made: its list, its rows' words and verdicts
// with the slips and letter sequences of the answers as typed, its try number (the board's
// count of finishes since the list was loaded or restarted) and its score, with a new id.
ResultRecord finishRecord(const QuizBoard& board, const FinishFacts& facts);

// `when` in the machine's time zone as records hold it: "2026-03-04T09:15:02+01:00".
std::string recordTimeOf(std::time_t when);

} // namespace orthavel
