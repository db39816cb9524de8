#pragma once

#include "seams/printer.h"

#include <QByteArray>
#include <QFont>
#include <QPageSize>
#include <QString>

class QPainter;
class QPaintDevice;
class QWidget;

namespace orthavel {

// The text on one line: control characters, line and paragraph breaks become spaces.
QString singleLine(QString text);

// The header's size on paper, in points, whatever the window's own font or scale.
inline constexpr qreal kHeaderPoints = 11;

// The header's font: the window's own family and weight, at kHeaderPoints.
QFont headerFont(const QWidget* window);

// The list's name as the header prints it, in `font` on `device`, on a line `width`
// device units wide: whole where it fits, else shortened in its middle, so that its start
// and its extension both print. Line breaks and other control characters in the name
// print as spaces.
QString headerName(const PrintJob& job, const QFont& font, QPaintDevice* device, qreal width);

// How tall the header comes out in `font` on `device` on lines `width` device units wide,
// with the gap below it.
qreal headerHeight(const PrintJob& job, const QFont& font, QPaintDevice* device, qreal width);

// Draws one page into `painter`, whose viewport is the printable area: the header, one
// item a line (the pupil's name, or "Name:" and a line to write it on; the list's name;
// the date and time; the tries), and below it the window as it looks, without a text
// cursor or a focus frame, centred and scaled as large as the room allows with its
// proportions kept.
void paintPage(QPainter& painter, QWidget* window, const PrintJob& job);

// The page as a PDF document in memory, at print resolution so text stays sharp, on
// `pageSize` with 12 mm margins, turned to landscape where the window comes out larger.
// Empty when it could not be made.
QByteArray renderPdf(QWidget* window, const PrintJob& job, const QPageSize& pageSize);

} // namespace orthavel
