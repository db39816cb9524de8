#include "test_window/board_text.h"

#include "test_window/faces.h"

#include <QCoreApplication>
#include <QLocale>

#include <cmath>

namespace orthavel {

namespace {

// The words belong to the test window's translations.
struct Words {
    Q_DECLARE_TR_FUNCTIONS(orthavel::Form1)
};

} // namespace

QString numberText(double number)
{
    const QString sign =
        std::signbit(number) && number != 0.0 ? QStringLiteral("-") : QStringLiteral(" ");
    const double magnitude = std::fabs(number);
    if (magnitude == std::floor(magnitude) && magnitude < 1e15) {
        return sign + QString::number(static_cast<qlonglong>(magnitude));
    }
    // The fewest digits that read back as the same number.
    return sign + QString::number(magnitude, 'g', QLocale::FloatingPointShortest);
}

QString readCaption(int number)
{
    if (number <= 0) {
        return {};
    }
    //: A Read button's caption: it plays the row's word. %1 is the row's number after a
    //: space (" 1"), so English shows two spaces before it. The button is narrow: use the verb
    //: of the list editor's Play button and of this button's accessible name, in its shortest
    //: form that fits.
    return Words::tr("Read %1").arg(numberText(number));
}

QString markerText(const BoardRow& row)
{
    if (row.markerEdit) {
        return QString::fromStdString(*row.markerEdit);
    }
    switch (row.verdict) {
    case Verdict::Right:
        return rightFace();
    case Verdict::Wrong:
        return wrongFace();
    case Verdict::NotJudged:
        break;
    }
    return {};
}

QString scoreText(const ScoreLine& score)
{
    if (score.edit) {
        return QString::fromStdString(*score.edit);
    }
    if (!score.percent) {
        return {};
    }
    //: The score line after the finish. %1 is the percentage after a space (" 70").
    return Words::tr("Your Score is %1%").arg(numberText(*score.percent));
}

} // namespace orthavel
