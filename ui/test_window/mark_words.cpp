#include "test_window/mark_words.h"

namespace orthavel {

namespace {

QString fromUtf8(const std::string& text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

std::string TranslatedMarkWords::say(Phrase phrase, std::size_t count, std::size_t letter,
                                     const std::string& text) const
{
    const int n = static_cast<int>(count);
    const QString number = QString::number(letter);
    QString said;
    switch (phrase) {
    case Phrase::Wrong:
        //: Said by a screen reader of a wrong answer after the finish.
        said = tr("wrong");
        break;
    case Phrase::NoAnswer:
        said = tr("no answer");
        break;
    case Phrase::CorrectSpelling:
        //: %1 is the correct spelling, letter by letter ("f r i e n d").
        said = tr("correct spelling %1").arg(fromUtf8(text));
        break;
    case Phrase::Nothing:
        //: An empty answer, spelt out.
        said = tr("nothing");
        break;
    case Phrase::Space:
        //: A space in an answer, spelt out as a letter.
        said = tr("space");
        break;
    case Phrase::Tab:
        said = tr("tab");
        break;
    case Phrase::LetterWrong:
        said = tr("letter %1 wrong").arg(number);
        break;
    case Phrase::LetterExtra:
        said = tr("letter %1 extra").arg(number);
        break;
    case Phrase::LettersSwapped:
        said = tr("letters %1 and %2 swapped").arg(number, QString::number(letter + 1));
        break;
    // One letter has words of its own ("a letter"); the plural forms count the rest.
    case Phrase::Missing:
        //: Letters missing from an empty answer.
        said = n == 1 ? tr("a letter missing") : tr("%n letters missing", nullptr, n);
        break;
    case Phrase::MissingBefore:
        said = n == 1 ? tr("a letter missing before letter %1")
                      : tr("%n letters missing before letter %1", nullptr, n);
        said = said.arg(number);
        break;
    case Phrase::MissingAfter:
        said = n == 1 ? tr("a letter missing after letter %1")
                      : tr("%n letters missing after letter %1", nullptr, n);
        said = said.arg(number);
        break;
    }
    return said.toStdString();
}

} // namespace orthavel
