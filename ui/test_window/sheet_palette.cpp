#include "test_window/sheet_palette.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>
#include <QWidget>

#include <array>

namespace orthavel {

namespace {

struct RoleColour {
    QPalette::ColorRole role;
    QRgb colour;
};

// Qt's light colours, as its Fusion style and its default theme give them, except for the
// window colours: paper and ink.
constexpr std::array kSheetColours = {
    RoleColour{QPalette::Window, 0xffffff},        RoleColour{QPalette::WindowText, 0x000000},
    RoleColour{QPalette::Base, 0xffffff},          RoleColour{QPalette::Text, 0x000000},
    RoleColour{QPalette::Button, 0xefefef},        RoleColour{QPalette::ButtonText, 0x000000},
    RoleColour{QPalette::Light, 0xffffff},         RoleColour{QPalette::Midlight, 0xcacaca},
    RoleColour{QPalette::Mid, 0xb8b8b8},           RoleColour{QPalette::Dark, 0x9f9f9f},
    RoleColour{QPalette::Shadow, 0x767676},        RoleColour{QPalette::BrightText, 0xffffff},
    RoleColour{QPalette::Highlight, 0x308cc6},     RoleColour{QPalette::HighlightedText, 0xffffff},
    RoleColour{QPalette::Link, 0x0000ff},          RoleColour{QPalette::LinkVisited, 0xff00ff},
    RoleColour{QPalette::AlternateBase, 0xf7f7f7}, RoleColour{QPalette::ToolTipBase, 0xffffdc},
    RoleColour{QPalette::ToolTipText, 0x000000},   RoleColour{QPalette::NoRole, 0x000000},
};

// Greyed out, as Qt greys its light controls (nothing on the sheet is ever disabled, but
// the colours must not come from the desktop either).
constexpr std::array kDisabledColours = {
    RoleColour{QPalette::Text, 0xbebebe},   RoleColour{QPalette::ButtonText, 0xbebebe},
    RoleColour{QPalette::Base, 0xefefef},   RoleColour{QPalette::Dark, 0xbebebe},
    RoleColour{QPalette::Shadow, 0xb1b1b1}, RoleColour{QPalette::Highlight, 0x919191},
};

} // namespace

QPalette sheetPalette()
{
    QPalette palette;
    for (const RoleColour& entry : kSheetColours) {
        palette.setColor(entry.role, QColor(entry.colour));
    }
    palette.setColor(QPalette::PlaceholderText, QColor(0, 0, 0, 128));
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    palette.setColor(QPalette::Accent, palette.color(QPalette::Highlight));
#endif
    for (const RoleColour& entry : kDisabledColours) {
        palette.setColor(QPalette::Disabled, entry.role, QColor(entry.colour));
    }
    return palette;
}

std::unique_ptr<QStyle> createSheetStyle()
{
    const QStyle* desktop = QApplication::style();
    if (desktop != nullptr &&
        desktop->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0) {
        return nullptr;
    }
    return std::unique_ptr<QStyle>(QStyleFactory::create(QStringLiteral("Fusion")));
}

void useSheetStyle(QWidget* sheet, QStyle* style)
{
    if (style == nullptr) {
        return;
    }
    if (sheet->style() != style) {
        sheet->setStyle(style);
    }
    for (QObject* child : sheet->children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        // A window opened from the sheet (a field's menu, a message) follows the desktop.
        if (widget != nullptr && !widget->isWindow()) {
            useSheetStyle(widget, style);
        }
    }
}

void setColours(QWidget* widget, const QColor& ink, const QColor& paper)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Text, ink);
    palette.setColor(QPalette::Base, paper);
    widget->setPalette(palette);
}

} // namespace orthavel
