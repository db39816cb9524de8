#include "test_window/printout_text.h"

#include "page/printed_page.h"
#include "quiz_board.h"
#include "seams/name_prompt.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>
#include <QTextBoundaryFinder>

#include <cstddef>

namespace orthavel {

namespace {

struct Printout {
    Q_DECLARE_TR_FUNCTIONS(Printout)
};

// Tries beyond these are left out of the middle of a long run, so the header stays a few
// lines high and the window's image large.
constexpr std::size_t kTriesNamed = 11;

// The sentence for try `number` (1 for the first) that spelt `spelt` of the rows.
QString trySentence(int number, int spelt)
{
    const QString rows = QString::number(kRowCount);
    switch (number) {
    case 1:
        //: %n of the %1 answers were spelt as in the list when the pupil first finished. A wording
        //: in which no word agrees with the count ("as in the list: %n of %1") reads right for
        //: every count.
        return Printout::tr("First try: %n of %1 spelt as in the list.", nullptr, spelt).arg(rows);
    case 2:
        return Printout::tr("Second try: %n of %1.", nullptr, spelt).arg(rows);
    case 3:
        return Printout::tr("Third try: %n of %1.", nullptr, spelt).arg(rows);
    case 4:
        return Printout::tr("Fourth try: %n of %1.", nullptr, spelt).arg(rows);
    case 5:
        return Printout::tr("Fifth try: %n of %1.", nullptr, spelt).arg(rows);
    case 6:
        return Printout::tr("Sixth try: %n of %1.", nullptr, spelt).arg(rows);
    case 7:
        return Printout::tr("Seventh try: %n of %1.", nullptr, spelt).arg(rows);
    case 8:
        return Printout::tr("Eighth try: %n of %1.", nullptr, spelt).arg(rows);
    case 9:
        return Printout::tr("Ninth try: %n of %1.", nullptr, spelt).arg(rows);
    case 10:
        return Printout::tr("Tenth try: %n of %1.", nullptr, spelt).arg(rows);
    default:
        break;
    }
    //: %1 is the try's number (11 or more)
    return Printout::tr("Try %1: %n of %2.", nullptr, spelt).arg(QString::number(number), rows);
}

// `text` as part of a file's name on any file system a page is saved to: the computer's
// own, a USB stick (FAT) or the school's share (SMB), where a slash or a backslash would
// be a folder and : * ? " < > | are refused. A separator among them becomes a dash, the
// others are left out; every letter stays, whatever its script.
QString fileNamePart(const QString& text)
{
    QString kept;
    kept.reserve(text.size());
    for (const QChar c : singleLine(text)) {
        switch (c.unicode()) {
        case u'/':
        case u'\\':
        case u':':
        case u'|':
            kept += QLatin1Char('-');
            break;
        case u'*':
        case u'?':
        case u'"':
        case u'<':
        case u'>':
            break;
        default:
            kept += c;
        }
    }
    return kept.simplified();
}

} // namespace

qsizetype endAfterCharacters(const QString& text, int characters)
{
    QTextBoundaryFinder boundaries(QTextBoundaryFinder::Grapheme, text);
    qsizetype end = 0;
    for (int seen = 0; seen < characters; ++seen) {
        end = boundaries.toNextBoundary();
        if (end < 0) {
            return text.size();
        }
    }
    return end;
}

QString pupilNameForPage(const QString& typed)
{
    const QString name = singleLine(typed).simplified();
    return name.left(endAfterCharacters(name, kPupilNameLength)).trimmed();
}

QString triesText(const std::vector<int>& tries, int spelledSoFar)
{
    if (tries.empty()) {
        //: %n of the %1 answers are spelt as in the list so far, before the first finish. As for
        //: the first try: a wording in which no word agrees with the count reads right for every
        //: count.
        return Printout::tr("Not finished yet: %n of %1 spelt as in the list so far.", nullptr,
                            spelledSoFar)
            .arg(QString::number(kRowCount));
    }
    QStringList sentences;
    const std::size_t count = tries.size();
    for (std::size_t k = 0; k < count; ++k) {
        // (Two at least, or the line that says so would be no shorter.)
        if (count > kTriesNamed + 1 && k == 1) {
            const std::size_t leftOut = count - kTriesNamed;
            sentences << Printout::tr("%n tries left out.", nullptr, static_cast<int>(leftOut));
            k += leftOut - 1;
            continue;
        }
        sentences << trySentence(static_cast<int>(k + 1), tries[k]);
    }
    return sentences.join(QLatin1Char(' '));
}

QString pdfFileName(const QString& listName, const QString& pupilName)
{
    QString base = fileNamePart(QFileInfo(listName).completeBaseName());
    if (base.isEmpty()) {
        base = QStringLiteral("Orthavel");
    }
    // A name is any text.
    const QString name = fileNamePart(pupilNameForPage(pupilName));
    if (!name.isEmpty()) {
        base += QStringLiteral(" - ") + name;
    }
    return base + QStringLiteral(".pdf");
}

} // namespace orthavel
