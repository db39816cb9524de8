/*
 * Serves a loaded class to table views as one row per pupil and one row per word, and writes a
 * single pupil's answers out as HTML. Both models share the loaded class through a pointer and
 * copy nothing: a row number is the index into the summary's pupils or words, and setClass() swaps
 * the whole class inside a model reset. For each cell data() answers separately for the alignment,
 * for a raw value to sort by and for the text to show, so that sorting does not depend on how a
 * number is written.
 */
#include "results_models.h"

#include "letter_marks.h"
#include "results_table.h"
#include "results_texts.h"

#include <QLocale>

namespace orthavel {

namespace {

// An empty QVariant leaves the alignment to the view, which is what the text columns get.
QVariant alignNumbers(int column, bool numeric)
{
    return numeric && column >= 0 ? QVariant(int(Qt::AlignRight | Qt::AlignVCenter)) : QVariant();
}

// None sorts below every value.
QVariant sortValue(std::optional<double> value)
{
    return value ? *value : -1.0;
}

} // namespace

// The swap has to happen between the two reset calls: they make attached views and proxies drop
// their indexes, which could point past the end of a shorter class. A null pointer empties the
// table.
void PupilsModel::setClass(std::shared_ptr<const LoadedClass> loaded)
{
    beginResetModel();
    m_class = std::move(loaded);
    endResetModel();
}

// The row is this model's own, so a row of a sort proxy must be mapped back first. The pointer
// reaches into the loaded class and lasts only as long as that class is held, here until the next
// setClass(). Null when there is no class or the row is out of range.
const PupilSummary* PupilsModel::pupil(int row) const
{
    if (!m_class || row < 0 || row >= rowCount()) {
        return nullptr;
    }
    return &m_class->summary.pupils[static_cast<std::size_t>(row)];
}

// The table is flat, so a valid parent, which is one of its own cells, has no rows beneath it.
int PupilsModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() || !m_class ? 0 : static_cast<int>(m_class->summary.pupils.size());
}

// Does not depend on a class being loaded, so the headers stand over an empty table too.
int PupilsModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant PupilsModel::data(const QModelIndex& index, int role) const
{
    const PupilSummary* p = pupil(index.row());
    if (p == nullptr) {
        return {};
    }
    const auto allRight = [p]() -> std::optional<double> {
        if (p->allRightAtTry) {
            return *p->allRightAtTry;
        }
        return std::nullopt;
    };
    if (role == Qt::TextAlignmentRole) {
        // Every column but the name and the words still wrong holds a number and is set to the
        // right.
        return alignNumbers(index.column(), index.column() != Name && index.column() != StillWrong);
    }
    // Numbers go out as numbers here, since as text "10" would sort before "9".
    if (role == kSortRole) {
        switch (index.column()) {
        case Name:
            return ResultsTexts::pupil(p->name, p->account);
        case Tries:
            return p->tries;
        case FirstTry:
            return sortValue(p->firstTryPercent);
        case Best:
            return p->bestPercent;
        // Both arms of the choice come out as a double, so the column's values are all compared as
        // one type: all right at try 3 gives 3.0, never gives 1e9.
        case AllRightAt:
            // Never right sorts after every try.
            return p->allRightAtTry ? *p->allRightAtTry : 1e9;
        case StillWrong:
            // Sorts by how many words are still wrong, though the cell lists the words themselves.
            return static_cast<int>(p->stillWrong.size());
        }
        return {};
    }
    // Both of these roles get the same text below, except for a pupil who has not yet had all
    // right.
    if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole) {
        return {};
    }
    switch (index.column()) {
    case Name:
        return ResultsTexts::pupil(p->name, p->account);
    case Tries:
        return QLocale().toString(p->tries);
    case FirstTry:
        return ResultsTexts::percent(p->firstTryPercent);
    case Best:
        return ResultsTexts::percent(p->bestPercent);
    case AllRightAt:
        // A pupil never all right has a blank cell on screen, but a screen reader is given words
        // for it, as a blank would tell a listener nothing.
        return allRight() ? QLocale().toString(*p->allRightAtTry)
                          : (role == Qt::AccessibleTextRole ? tr("not yet") : QString());
    case StillWrong:
        return ResultsTexts::words(p->stillWrong);
    }
    return {};
}

QVariant PupilsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Row headers, and roles other than the text, are left to Qt's own defaults, which number the
    // rows from 1.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    switch (section) {
    case Name:
        return tr("Pupil");
    case Tries:
        return tr("Tries");
    case FirstTry:
        return tr("First try");
    case Best:
        return tr("Best");
    case AllRightAt:
        return tr("All right at try");
    case StillWrong:
        return tr("Still wrong");
    }
    return {};
}

void WordsModel::setClass(std::shared_ptr<const LoadedClass> loaded)
{
    beginResetModel();
    m_class = std::move(loaded);
    endResetModel();
}

int WordsModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() || !m_class ? 0 : static_cast<int>(m_class->summary.words.size());
}

int WordsModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

// Checks the row itself and then takes the roles in the same order as PupilsModel::data(). The
// reference into the summary is good for this call only.
QVariant WordsModel::data(const QModelIndex& index, int role) const
{
    if (!m_class || index.row() < 0 || index.row() >= rowCount()) {
        return {};
    }
    const WordSummary& w = m_class->summary.words[static_cast<std::size_t>(index.row())];
    if (role == Qt::TextAlignmentRole) {
        return alignNumbers(index.column(), index.column() == FirstTryRight ||
                                                index.column() == SlipPupils ||
                                                index.column() == Sequences);
    }
    if (role == kSortRole) {
        switch (index.column()) {
        case Word:
            return utf8Text(w.word);
        case FirstTryRight:
            return sortValue(w.firstTryShare);
        case Misspellings:
            // Sorts by the pupil count of the first misspelling listed, not by its letters; a word
            // with none counts as 0 and so comes below those that have one.
            return w.misspellings.empty() ? 0 : w.misspellings.front().pupils;
        case CommonestSlip:
            return ResultsTexts::commonestSlip(w.commonestSlip);
        case SlipPupils:
            // A word without a slip sorts as 0 but shows a blank cell, not a "0".
            return w.commonestSlip ? w.commonestSlip->pupils : 0;
        case Sequences:
            return sortValue(w.meanSequenceShare);
        }
        return {};
    }
    if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole) {
        return {};
    }
    switch (index.column()) {
    case Word:
        return utf8Text(w.word);
    case FirstTryRight:
        return ResultsTexts::share(w.firstTryShare);
    case Misspellings:
        return ResultsTexts::misspellings(w.misspellings);
    case CommonestSlip:
        return ResultsTexts::commonestSlip(w.commonestSlip);
    case SlipPupils:
        return w.commonestSlip ? QLocale().toString(w.commonestSlip->pupils) : QString();
    case Sequences:
        return ResultsTexts::share(w.meanSequenceShare);
    }
    return {};
}

QVariant WordsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Same split as in the pupils' table: only the column titles are answered here.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    switch (section) {
    case Word:
        return tr("Word");
    case FirstTryRight:
        return tr("Right at the first try");
    case Misspellings:
        return tr("Commonest misspellings");
    case CommonestSlip:
        return tr("Commonest slip");
    case SlipPupils:
        //: How many pupils made the commonest slip.
        return tr("Pupils making it");
    case Sequences:
        return tr("Correct letter sequences");
    }
    return {};
}

// The pupil must come from this same class's summary, because its results are indexes into
// loaded.records and are used unchecked. Gives one heading and one table per try, in the order of
// those indexes, and an empty string for a pupil with none.
QString pupilAnswersHtml(const LoadedClass& loaded, const PupilSummary& pupil)
{
    QString html;
    for (const std::size_t i : pupil.results) {
        const ResultRecord& r = loaded.records[i];
        //: Above one try of a pupil's: the list, the try's number, when it finished, the score.
        html += QStringLiteral("<h3>%1</h3><table cellpadding=\"2\">")
                    .arg(QCoreApplication::translate("ClassResults", "%1, try %2, %3: %4")
                             .arg(utf8Text(r.listName).toHtmlEscaped())
                             .arg(r.tryNumber)
                             .arg(utf8Text(localTimeText(r.finished)))
                             .arg(ResultsTexts::percent(r.percent)));
        for (const ResultRow& row : r.rows) {
            QString answer;
            // A right answer has nothing to mark and a blank one has no letters, so both skip the
            // comparison.
            if (row.right || row.answer.empty()) {
                answer = utf8Text(row.answer).toHtmlEscaped();
            } else {
                // The wrong letters underlined and bold, as the test's marks stand out.
                const LetterMarks marks = markLetters(row.answer, row.word);
                // These letters are matched by position with marks.answer. A letter past the end
                // of the marks is left plain, which also keeps the index in range.
                const std::vector<std::string> letters = lettersAsWritten(row.answer);
                for (std::size_t k = 0; k < letters.size(); ++k) {
                    // Escaped one letter at a time, after the split: had the whole answer been
                    // escaped first, a "<" would have become four characters and been marked in
                    // pieces.
                    const QString letter = utf8Text(letters[k]).toHtmlEscaped();
                    const bool wrong =
                        k < marks.answer.size() && marks.answer[k] != LetterMark::Right;
                    answer += wrong ? QStringLiteral("<u><b>%1</b></u>").arg(letter) : letter;
                }
            }
            // A blank answer that is not right says "wrong" beside an empty cell.
            const QString verdict = row.right
                                        ? QCoreApplication::translate("ClassResults", "right")
                                        : QCoreApplication::translate("ClassResults", "wrong");
            // All three go in through one arg() call, so a "%2" typed in an answer stays as typed
            // and is not taken for a place to fill. The answer is not escaped again, as that would
            // show its marking tags as text.
            html += QStringLiteral("<tr><td>%1</td><td>%2</td><td>%3</td></tr>")
                        .arg(utf8Text(row.word).toHtmlEscaped(), answer, verdict);
        }
        html += QStringLiteral("</table>");
    }
    return html;
}

} // namespace orthavel
