#pragma once

// The test sheet's colours.

#include <QColor>
#include <QPalette>

class QWidget;

namespace orthavel {

inline const QColor kAnswerInk(0, 0, 192);
inline const QColor kMarkerInk(0, 0, 255);
inline const QColor kCorrectionPaper(0, 255, 255);

// The test is a sheet of paper: its fixed colours (white panel and fields, cyan
// corrections, blue ink) are made for a light window colour. Under a light desktop the
// sheet takes the desktop's own colours; under a dark one it keeps the style's light
// colours, as paper stays white in a dark room. The menu bar and dialogs follow the
// desktop either way.
QPalette sheetPalette(const QPalette& desktop);

// A field's ink and paper.
void setColours(QWidget* widget, const QColor& ink, const QColor& paper);

} // namespace orthavel
