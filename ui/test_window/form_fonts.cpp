#include "test_window/form_fonts.h"

#include <QFontDatabase>

namespace orthavel {

// Families are resolved once: a family that is not installed (Arial, and Wingdings, on
// most Linux desktops) sends every font lookup through the font library's fallback search.
const QString& arialFamily()
{
    // Liberation Sans has Arial's metrics and stands in for it on Linux.
    static const QString family = QFontDatabase::hasFamily(QStringLiteral("Arial"))
                                      ? QStringLiteral("Arial")
                                      : QStringLiteral("Liberation Sans");
    return family;
}

QFont arialBold(qreal points)
{
    QFont font(arialFamily());
    font.setPointSizeF(points);
    font.setBold(true);
    return font;
}

QFont windowFont()
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setPointSizeF(8.25);
    font.setBold(true);
    return font;
}

QFont markerFont(bool drawsFaces)
{
    QFont font = drawsFaces ? QFontDatabase::systemFont(QFontDatabase::GeneralFont)
                            : QFont(QStringLiteral("Wingdings"));
    font.setPointSizeF(18);
    font.setBold(true);
    return font;
}

} // namespace orthavel
