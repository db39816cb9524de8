#include "results_texts.h"

#include <QLocale>
#include <QStringList>

namespace orthavel {

namespace {

std::string std8(const QString& text)
{
    return text.toStdString();
}

} // namespace

QString ResultsTexts::percent(std::optional<double> percent)
{
    if (!percent) {
        return QStringLiteral("\u2013");
    }
    //: A whole percentage, such as "85%"; %1 is the number.
    return tr("%1%").arg(QLocale().toString(*percent, 'f', 0));
}

QString ResultsTexts::share(std::optional<double> share)
{
    return share ? percent(*share * 100) : percent(std::nullopt);
}

SlipTexts ResultsTexts::slipTexts()
{
    //: A slip in a word: %1 is the letter's number in the word, %2 what was written, %3
    //: what the word has there, as in "letter 4: e for a".
    return {std8(tr("letter %1: %2 for %3")),
            //: %1 the letter's number, %2 the letter added.
            std8(tr("letter %1: %2 added")),
            //: %1 the first letter's number, %2 the two letters as written, %3 as in the word.
            std8(tr("letter %1: %2 for %3, swapped")),
            //: %1 the letter's number, %3 the letter left out (%2 is empty).
            std8(tr("letter %1: %3 left out"))};
}

QString ResultsTexts::slip(const Slip& slip)
{
    return utf8Text(slipText(slip, slipTexts()));
}

QString ResultsTexts::misspellings(const std::vector<Misspelling>& misspellings)
{
    QStringList parts;
    for (const Misspelling& m : misspellings) {
        //: A misspelling and how many pupils wrote it, as in "seperate ×7".
        parts << tr("%1 \u00d7%2").arg(utf8Text(m.answer)).arg(m.pupils);
    }
    return parts.join(QStringLiteral(", "));
}

QString ResultsTexts::commonestSlip(const std::optional<SlipCount>& slip)
{
    if (!slip) {
        return {};
    }
    return ResultsTexts::slip(slip->slip);
}

QString ResultsTexts::pupil(const std::string& name, const std::string& account)
{
    if (name.empty()) {
        return utf8Text(account);
    }
    if (account.empty() || account == name) {
        return utf8Text(name);
    }
    return QStringLiteral("%1 (%2)").arg(utf8Text(name), utf8Text(account));
}

QString ResultsTexts::words(const std::vector<std::string>& words)
{
    QStringList parts;
    for (const std::string& w : words) {
        parts << utf8Text(w);
    }
    return parts.join(QStringLiteral(", "));
}

std::array<std::string, kResultColumns> ResultsTexts::resultHeader()
{
    return {std8(tr("Pupil")),   std8(tr("Account")),     std8(tr("Computer")),
            std8(tr("List")),    std8(tr("Started")),     std8(tr("Finished")),
            std8(tr("Try")),     std8(tr("Began with")),  std8(tr("Words right")),
            std8(tr("Score %")), std8(tr("Words wrong")), std8(tr("Result id"))};
}

std::array<std::string, kAnswerColumns> ResultsTexts::answerHeader()
{
    return {std8(tr("Pupil")),
            std8(tr("Account")),
            std8(tr("List")),
            std8(tr("Finished")),
            std8(tr("Try")),
            std8(tr("Row")),
            std8(tr("Word")),
            std8(tr("Answer")),
            std8(tr("Right")),
            std8(tr("Slips")),
            std8(tr("Correct letter sequences")),
            std8(tr("Letter sequences")),
            std8(tr("Share of sequences")),
            std8(tr("Result id"))};
}

std::array<std::string, 2> ResultsTexts::tryStarts()
{
    return {std8(tr("the whole list")), std8(tr("the wrong words"))};
}

std::array<std::string, 2> ResultsTexts::yesNo()
{
    return {std8(tr("yes")), std8(tr("no"))};
}

QString ResultsTexts::resultsSheet()
{
    //: A sheet's name in the workbook: at most 31 characters.
    return tr("Results");
}

QString ResultsTexts::answersSheet()
{
    //: A sheet's name in the workbook: at most 31 characters.
    return tr("Answers");
}

} // namespace orthavel
