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

// The header's font: the window's own, at its size on paper.
QFont headerFont(const QWidget* window)
{
    const auto* main = qobject_cast<const QMainWindow*>(window);
    return main != nullptr && main->centralWidget() != nullptr ? main->centralWidget()->font()
                                                               : window->font();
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

void paintPage(QPainter& painter, QWidget* window, const QString& header)
{
    const QRect page = painter.viewport();
    painter.save();
    painter.setFont(headerFont(window));
    // Fonts are in points: on a printer's painter they come out at their size on paper.
    const QFontMetricsF metrics(painter.font(), painter.device());
    const qreal headerHeight = metrics.height() * 2;
    painter.setPen(Qt::black);
    painter.drawText(QRectF(0, 0, page.width(), metrics.height()), Qt::AlignLeft | Qt::AlignTop,
                     header);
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

QByteArray renderPdf(QWidget* window, const QString& header, const QPageSize& pageSize)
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
    paintPage(painter, window, header);
    if (!painter.end()) {
        return {};
    }
    return pdf;
}

} // namespace orthavel
