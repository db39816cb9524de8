#pragma once

// The class results' words, in the teacher's language: a share as "85%", a slip as
// "letter 4: e for a", the export's column headers.

#include "class_summary.h"
#include "results_table.h"

#include <QCoreApplication>
#include <QString>

#include <array>
#include <optional>
#include <string>

namespace orthavel {

// A record's text (UTF-8) as Qt holds it.
inline QString utf8Text(const std::string& text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

class ResultsTexts {
    Q_DECLARE_TR_FUNCTIONS(ClassResults)
public:
    // A share (0 to 1) or a percentage (0 to 100) as a whole percentage; "–" for none.
    static QString share(std::optional<double> share);
    static QString percent(std::optional<double> percent);
    static SlipTexts slipTexts();
    static QString slip(const Slip& slip);
    // "seperate ×7, seprate ×2"
    static QString misspellings(const std::vector<Misspelling>& misspellings);
    // "letter 4: e for a"; empty for none
    static QString commonestSlip(const std::optional<SlipCount>& slip);
    // The name as the tables show it: "Zoë (zoe)", or the account alone.
    static QString pupil(const std::string& name, const std::string& account);
    static QString words(const std::vector<std::string>& words);

    static std::array<std::string, kResultColumns> resultHeader();
    static std::array<std::string, kAnswerColumns> answerHeader();
    static std::array<std::string, 2> tryStarts();
    static std::array<std::string, 2> yesNo();
    static QString resultsSheet();
    static QString answersSheet();
};

} // namespace orthavel
