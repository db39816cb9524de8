#include "test_window/sheet_palette.h"

#include <QApplication>
#include <QStyle>
#include <QWidget>

namespace orthavel {

QPalette sheetPalette(const QPalette& desktop)
{
    const bool dark =
        desktop.color(QPalette::Base).lightness() < desktop.color(QPalette::Text).lightness();
    QPalette palette = dark ? QApplication::style()->standardPalette() : desktop;
    palette.setColor(QPalette::Window, palette.color(QPalette::Base));
    palette.setColor(QPalette::WindowText, palette.color(QPalette::Text));
    return palette;
}

void setColours(QWidget* widget, const QColor& ink, const QColor& paper)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Text, ink);
    palette.setColor(QPalette::Base, paper);
    widget->setPalette(palette);
}

} // namespace orthavel
