#include "page/printed_page.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QMainWindow>
#include <QPainter>
#include <QPdfWriter>
#include <QWidget>

#include <algorithm>
#include <memory>

namespace orthavel {

namespace {

constexpr int kDotsPerInch = 600;

// The gap between the list's name and the details.
const QString kHeaderGap = QStringLiteral("    ");

// A name as one line: a list's name is outside data, and may hold anything a file name can.
QString singleLine(QString text)
{
    for (QChar& c : text) {
        const QChar::Category category = c.category();
        if (category == QChar::Other_Control || category == QChar::Separator_Line ||
            category == QChar::Separator_Paragraph) {
            c = QLatin1Char(' ');
        }
    }
    return text;
}

// How large the window comes out in a printable area of `room` (device units) under a
// header `headerHeight` tall.
qreal fitScale(const QSizeF& room, qreal headerHeight, const QSize& window)
{
    return std::min(room.width() / window.width(),
                    (room.height() - headerHeight) / window.height());
}

// Takes the focus off the window's controls for as long as it lives, and gives it back.
class NoFocusWhilePrinting {
public:
    explicit NoFocusWhilePrinting(QWidget* window) : m_focus(window->focusWidget())
    {
        if (m_focus != nullptr) {
            m_focus->clearFocus();
        }
    }
    ~NoFocusWhilePrinting()
    {
        if (m_focus != nullptr) {
            m_focus->setFocus(Qt::OtherFocusReason);
        }
    }
    NoFocusWhilePrinting(const NoFocusWhilePrinting&) = delete;
    NoFocusWhilePrinting& operator=(const NoFocusWhilePrinting&) = delete;

private:
    QWidget* m_focus;
};

} // namespace

QFont headerFont(const QWidget* window)
{
    const auto* main = qobject_cast<const QMainWindow*>(window);
    QFont font = main != nullptr && main->centralWidget() != nullptr ? main->centralWidget()->font()
                                                                     : window->font();
    // In points, which a printer's painter turns into their size on paper; the window's
    // own size (8.25 points, drawn scaled with the window) would be small print here.
    font.setPointSizeF(kHeaderPoints);
    return font;
}

QString headerName(const PrintJob& job, const QFont& font, QPaintDevice* device, qreal width)
{
    const QFontMetricsF metrics(font, device);
    const qreal room = width - metrics.horizontalAdvance(kHeaderGap) -
                       metrics.horizontalAdvance(singleLine(job.details));
    return metrics.elidedText(singleLine(job.listName), Qt::ElideMiddle, std::max(room, 0.0));
}

void paintPage(QPainter& painter, QWidget* window, const PrintJob& job)
{
    const QRect page = painter.viewport();
    painter.save();
    const QFont font = headerFont(window);
    painter.setFont(font);
    const QFontMetricsF metrics(font, painter.device());
    const qreal headerHeight = metrics.height() * 2;
    painter.setPen(Qt::black);
    // The name and the details are drawn apart, the details after the name as printed:
    // nothing in a name (a right-to-left mark, say) reaches the details.
    const QString name = headerName(job, font, painter.device(), page.width());
    const qreal detailsAt =
        name.isEmpty() ? 0
                       : metrics.horizontalAdvance(name) + metrics.horizontalAdvance(kHeaderGap);
    painter.drawText(QPointF(0, metrics.ascent()), name);
    painter.drawText(QPointF(detailsAt, metrics.ascent()), singleLine(job.details));
    const qreal scale = fitScale(page.size(), headerHeight, window->size());
    painter.translate((page.width() - window->width() * scale) / 2, headerHeight);
    painter.scale(scale, scale);
    {
        // No text cursor and no focus frame on paper; the focus comes back after.
        const NoFocusWhilePrinting noFocus(window);
        window->render(&painter, QPoint(), QRegion(),
                       QWidget::DrawWindowBackground | QWidget::DrawChildren);
    }
    painter.restore();
}

QByteArray renderPdf(QWidget* window, const PrintJob& job, const QPageSize& pageSize)
{
    if (window == nullptr || window->width() <= 0 || window->height() <= 0) {
        return {};
    }
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(kDotsPerInch);
    writer.setCreator(QStringLiteral("Orthavel"));
    const QMarginsF margins(12, 12, 12, 12);
    // Landscape where the window comes out larger: compare the two fits.
    auto scaleFor = [&](QPageLayout::Orientation orientation) {
        const QPageLayout layout(pageSize, orientation, margins, QPageLayout::Millimeter);
        const QRect room = layout.paintRectPixels(kDotsPerInch);
        const qreal headerHeight = QFontMetricsF(headerFont(window), &writer).height() * 2;
        return fitScale(room.size(), headerHeight, window->size());
    };
    const auto orientation = scaleFor(QPageLayout::Landscape) > scaleFor(QPageLayout::Portrait)
                                 ? QPageLayout::Landscape
                                 : QPageLayout::Portrait;
    writer.setPageLayout(QPageLayout(pageSize, orientation, margins, QPageLayout::Millimeter));

    QPainter painter;
    if (!painter.begin(&writer)) {
        return {};
    }
    paintPage(painter, window, job);
    if (!painter.end()) {
        return {};
    }
    return pdf;
}

} // namespace orthavel
