#pragma once

// The fonts of the test window, resolved against what the desktop has installed.

#include <QFont>
#include <QString>

namespace orthavel {

// The family drawn for "Arial": Arial itself where it is installed, else Liberation
// Sans, which has its metrics. Resolved once.
const QString& arialFamily();

// Arial at this size, bold: the Read buttons, answers and corrections.
QFont arialBold(qreal points);

// The window's own font (panel, Done button, score line): the desktop's general font
// at 8.25 points, bold, standing in for MS Sans Serif.
QFont windowFont();

// The markers' font: Wingdings where it is installed; where the marker draws its faces
// itself (drawsFaces), the window's family, for anything else typed there.
QFont markerFont(bool drawsFaces);

} // namespace orthavel
