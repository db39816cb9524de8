#pragma once

// The test sheet's look: its colours, and the style that draws its controls.

#include <QColor>
#include <QPalette>

#include <memory>

class QStyle;
class QWidget;

namespace orthavel {

inline const QColor kAnswerInk(0, 0, 192);
inline const QColor kMarkerInk(0, 0, 255);
inline const QColor kCorrectionPaper(0, 255, 255);

// The test is a sheet of paper: its fixed colours (white panel and fields, cyan
// corrections, blue ink) are made for light paper, and paper stays white in a dark room.
// So the sheet has colours of its own, taken neither from the desktop's palette nor from
// its style's (under GNOME's dark theme both are dark): Qt's light colours, the ones a
// light desktop has under Qt's defaults, with white paper and black ink for the window
// colours. Every role of every group is set, so that nothing of the desktop's palette
// shows through, not even when the desktop turns dark while the test is open. The menu
// bar, the menus and the dialogs follow the desktop.
QPalette sheetPalette();

// A style that draws the sheet's controls in the sheet's colours. Some desktop styles
// paint their controls in colours of their own, whatever palette a widget has (the
// Adwaita styles draw their own buttons): a dark one puts dark buttons on the white sheet.
// Fusion draws from the palette it is given. Null when the program's own style is Fusion
// already (Qt's default): the sheet then needs none of its own, and the window starts
// without restyling every control. Null too if Qt cannot make it.
std::unique_ptr<QStyle> createSheetStyle();

// Gives `sheet` and every control on it `style`. A style, unlike a palette, does not pass
// from a widget to its children, so controls made later are given it by calling again.
void useSheetStyle(QWidget* sheet, QStyle* style);

// A field's ink and paper.
void setColours(QWidget* widget, const QColor& ink, const QColor& paper);

} // namespace orthavel
