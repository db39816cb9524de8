#pragma once

#include <QByteArray>
#include <QPageSize>
#include <QString>

class QPainter;
class QWidget;

namespace orthavel {

// Draws one page into `painter`, whose viewport is the printable area: the header line
// in the window's font, and below it the window as it looks, without a text cursor or
// a focus frame, scaled as large as the room allows with its proportions kept.
void paintPage(QPainter& painter, QWidget* window, const QString& header);

// The page as a PDF document in memory, at print resolution so text stays sharp, on
// `pageSize` with 12 mm margins, turned to landscape where the window comes out larger.
// Empty when it could not be made.
QByteArray renderPdf(QWidget* window, const QString& header, const QPageSize& pageSize);

} // namespace orthavel
