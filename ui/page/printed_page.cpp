#include "page/printed_page.h"

#include <QBuffer>
#include <QCoreApplication>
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

struct PrintedPage {
    Q_DECLARE_TR_FUNCTIONS(PrintedPage)
};

// The line to write a name on, in average characters of the header's font.
constexpr int kNameLineCharacters = 40;

// The tries wrap at spaces onto as many lines as they need.
constexpr int kTriesFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;

// How large the window comes out in a printable area of `room` (device units) under a
// header `headerHeight` tall.
qreal fitScale(const QSizeF& room, qreal header, const QSize& window)
{
    return std::max(
        0.0, std::min(room.width() / window.width(), (room.height() - header) / window.height()));
}

QRectF triesRoom(qreal top, qreal width)
{
    return {0, top, width, 1e9};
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

// Control characters, line and paragraph breaks as spaces: a pupil's name and a list's name
// are outside data, and may hold anything a file name can.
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
    return metrics.elidedText(singleLine(job.listName), Qt::ElideMiddle, std::max(width, 0.0));
}

qreal headerHeight(const PrintJob& job, const QFont& font, QPaintDevice* device, qreal width)
{
    const QFontMetricsF metrics(font, device);
    const qreal tries =
        job.tries.isEmpty()
            ? 0
            : metrics.boundingRect(triesRoom(0, width), kTriesFlags, singleLine(job.tries))
                  .height();
    // The name, the list and the time, the tries, and half a line before the window.
    return metrics.lineSpacing() * 3.5 + tries;
}

void paintPage(QPainter& painter, QWidget* window, const PrintJob& job)
{
    const QRect page = painter.viewport();
    const qreal width = page.width();
    painter.save();
    const QFont font = headerFont(window);
    painter.setFont(font);
    const QFontMetricsF metrics(font, painter.device());
    const qreal line = metrics.lineSpacing();
    painter.setPen(QPen(Qt::black, std::max(1.0, metrics.lineWidth())));
    // Each item is drawn on its own, the name apart from its label: nothing in a name (a
    // right-to-left mark, say) reaches the program's words.
    const QString label = PrintedPage::tr("Name:");
    const qreal nameAt =
        metrics.horizontalAdvance(label) + metrics.horizontalAdvance(QLatin1Char(' '));
    painter.drawText(QPointF(0, metrics.ascent()), label);
    if (job.pupilName.isEmpty()) {
        const qreal under = metrics.ascent() + metrics.underlinePos();
        const qreal end =
            std::min(width, nameAt + metrics.averageCharWidth() * kNameLineCharacters);
        painter.drawLine(QPointF(nameAt, under), QPointF(end, under));
    } else {
        painter.drawText(QPointF(nameAt, metrics.ascent()),
                         metrics.elidedText(singleLine(job.pupilName), Qt::ElideRight,
                                            std::max(width - nameAt, 0.0)));
    }
    painter.drawText(QPointF(0, line + metrics.ascent()),
                     headerName(job, font, painter.device(), width));
    painter.drawText(QPointF(0, 2 * line + metrics.ascent()),
                     metrics.elidedText(singleLine(job.when), Qt::ElideRight, width));
    painter.drawText(triesRoom(3 * line, width), kTriesFlags, singleLine(job.tries));

    const qreal header = headerHeight(job, font, painter.device(), width);
    const qreal scale = fitScale(page.size(), header, window->size());
    painter.translate((width - window->width() * scale) / 2, header);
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
        return fitScale(room.size(), headerHeight(job, headerFont(window), &writer, room.width()),
                        window->size());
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
