/*
 * Turns a sheet's name, notes and text tables into a PDF held in memory, in two passes. The first
 * measures every piece and gives it a page and a place on that page; the second draws from that
 * plan. Both put wrapped text through the same flow() against the same PDF device, so the writer's
 * resolution has to be set before anything is measured. renderClassSheet() drives the passes and
 * first picks the page's orientation from the widest table, while sheetTable() copies an item
 * model into the plain text they work on.
 */
#include "class_results/class_sheet.h"

#include "page/printed_page.h"

#include <QAbstractItemModel>
#include <QBuffer>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>
#include <numeric>

namespace orthavel {

namespace {

// Gives code outside a QObject a tr() whose translations are looked up under the context
// ClassSheet; a changed context string would lose those filed under it.
struct ClassSheetWords {
    Q_DECLARE_TR_FUNCTIONS(ClassSheet)
};

// Every length in the layout is in these dots, so 9 point text has an em of 9 * 600 / 72 = 75 of
// them. The page sizes must be asked for at the same figure as the writer's.
constexpr int kDotsPerInch = 600;
constexpr qreal kTitlePoints = 14;
constexpr qreal kTablePoints = 9;

// Starts from the application's font, so the sheet keeps its family, and sets the size in points,
// which print equally large at any resolution.
QFont sheetFont(qreal points, bool bold)
{
    QFont font = QGuiApplication::font();
    font.setPointSizeF(points);
    font.setBold(bold);
    // No ligatures, so that "first" is copied and searched for as the five letters it is,
    // not as "ﬁ" and three; a script that needs them keeps them.
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0.1);
    return font;
}

// Takes the int indexes that Placed carries. They must be in range: the -1 of a piece without a
// table or row would become a huge unsigned index, so paintPlaced() goes by the kind before it
// uses either.
template <typename Items> const auto& item(const Items& items, int index)
{
    return items[static_cast<std::size_t>(index)];
}

// A cell wraps at spaces, and anywhere in a word too long for its column.
QTextOption wrapping()
{
    QTextOption option(Qt::AlignLeft | Qt::AlignTop);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    return option;
}

// Lays `text` out in lines `width` wide and, given a painter, draws it at `at`; gives back
// how tall it comes out. Measured and drawn the same way, so that what is measured is what
// prints.
qreal flow(const QString& text, const QFont& font, QPaintDevice* device, qreal width,
           QPainter* painter = nullptr, QPointF at = {})
{
    QTextLayout layout(singleLine(text), font, device);
    layout.setTextOption(wrapping());
    layout.beginLayout();
    qreal height = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // The width has to be set before the height is read, since Qt breaks the line at this
        // call. At least one dot keeps a column narrower than its padding from asking for a
        // negative width.
        line.setLineWidth(std::max(1.0, width));
        line.setPosition(QPointF(0, height));
        height += line.height();
    }
    layout.endLayout();
    if (painter != nullptr) {
        layout.draw(painter, at);
    }
    // A text with nothing in it still takes one line, so a blank note or cell keeps its place.
    return std::max(height, QFontMetricsF(font, device).lineSpacing());
}

// What one page holds, as it is laid out before anything is drawn, so that each page's
// foot can say how many there are.
struct Placed {
    enum Kind { Name, Note, Title, Header, Row } kind;
    // From the top of its own page; place() fills it in.
    qreal top;
    qreal height;
    // The index into the sheet's tables, or -1 for the name and the notes.
    int table = -1;
    // For a Row its index in the table, for a Note its index in the sheet's notes, otherwise -1.
    int row = -1;
};

// Holds good only for the sheet and the device it was measured with.
struct Layout {
    qreal width = 0;
    qreal height = 0; // of the room above the foot
    // The blank at each side of a cell; a row has half of it above its text and half below.
    qreal padding = 0;
    std::vector<std::vector<qreal>> columns; // each table's column widths
    std::vector<std::vector<Placed>> pages;
};

// Keeps a reference to the sheet and a bare pointer to the device, so both must outlive it.
class SheetPainter {
public:
    SheetPainter(const ClassSheet& sheet, QPaintDevice* device)
        : m_sheet(sheet), m_device(device), m_title(sheetFont(kTitlePoints, true)),
          m_text(sheetFont(kTablePoints, false)), m_bold(sheetFont(kTablePoints, true)),
          m_note(sheetFont(kHeaderPoints, false))
    {
    }

    // The natural width of the widest table, each cell on one line.
    qreal widestTable() const
    {
        qreal widest = 0;
        for (const SheetTable& table : m_sheet.tables) {
            const std::vector<qreal> natural = naturalWidths(table);
            // The 0.0 makes the sum a floating-point one; a plain 0 would cut each partial sum to
            // a whole number.
            widest = std::max(widest, std::accumulate(natural.begin(), natural.end(), 0.0));
        }
        return widest;
    }

    // Fills the pages from the top down: y is the next free height on the last page, place() puts
    // a piece there and moves y past it, and newPage() starts again at zero. A row is never split
    // between two pages.
    Layout layOut(const QSizeF& room) const
    {
        Layout layout;
        layout.width = room.width();
        const QFontMetricsF text(m_text, m_device);
        layout.padding = text.averageCharWidth() * 0.6;
        // Two lines are kept back for the foot: a blank one, then the one paint() writes on.
        layout.height = room.height() - text.lineSpacing() * 2;
        for (const SheetTable& table : m_sheet.tables) {
            layout.columns.push_back(fit(naturalWidths(table), layout.width));
        }
        layout.pages.emplace_back();
        qreal y = 0;
        auto place = [&](Placed placed) {
            placed.top = y;
            layout.pages.back().push_back(placed);
            y += placed.height;
        };
        auto newPage = [&] {
            layout.pages.emplace_back();
            y = 0;
        };
        place({Placed::Name, 0, textHeight(m_title, m_sheet.folderName, layout.width)});
        for (int i = 0; i < m_sheet.notes.size(); ++i) {
            place({Placed::Note, 0, textHeight(m_note, m_sheet.notes[i], layout.width), -1, i});
        }
        for (int t = 0; t < static_cast<int>(m_sheet.tables.size()); ++t) {
            const SheetTable& table = item(m_sheet.tables, t);
            const std::vector<qreal>& widths = item(layout.columns, t);
            const qreal gap = text.lineSpacing();
            // The half gap is blank space under the title, counted in its height so that the
            // header starts clear of it.
            const qreal title = textHeight(m_bold, table.title, layout.width) + gap / 2;
            const qreal header = rowHeight(m_bold, table.header, widths, layout.padding);
            // A table with no rows asks for room for its title and header alone.
            const qreal first =
                table.rows.empty() ? 0 : rowHeight(m_text, table.rows[0], widths, layout.padding);
            // A new page puts y back to zero, which drops the gap there. With 1000 dots of room, y
            // at 800 after the gap and 250 for the title, header and first row, 1050 is too much
            // and the table starts on the next page.
            y += gap;
            // A title is never left at a page's foot without its header and a first row.
            if (y + title + header + first > layout.height && y > gap) {
                newPage();
            }
            place({Placed::Title, 0, title, t});
            place({Placed::Header, 0, header, t});
            for (int r = 0; r < static_cast<int>(table.rows.size()); ++r) {
                const qreal height = rowHeight(m_text, item(table.rows, r), widths, layout.padding);
                // With 1000 dots of room, a row of 90 at y = 940 would end at 1030, so it moves to
                // a new page and, under a repeated header of 100, starts at y = 100.
                if (y + height > layout.height) {
                    newPage();
                    place({Placed::Header, 0, header, t});
                }
                place({Placed::Row, 0, height, t, r});
            }
        }
        return layout;
    }

    // The painter must already have begun on this writer, and the layout must come from layOut()
    // on this same object.
    void paint(QPainter& painter, QPdfWriter& writer, const Layout& layout) const
    {
        const QFontMetricsF text(m_text, m_device);
        const QPen rule(Qt::black, std::max(1.0, text.lineWidth()));
        const QPen line(Qt::gray, std::max(1.0, text.lineWidth() / 2));
        const auto pages = static_cast<int>(layout.pages.size());
        for (int p = 0; p < pages; ++p) {
            // Beginning the painter has already opened the first page, so a new one is asked for
            // only from the second on.
            if (p > 0) {
                writer.newPage();
            }
            // A row taller than a whole page (a name of thousands of letters) is cut at the
            // foot of its page, never drawn over it.
            painter.setClipRect(QRectF(0, 0, layout.width, layout.height));
            painter.setPen(rule);
            for (const Placed& placed : item(layout.pages, p)) {
                paintPlaced(painter, layout, placed, rule, line);
            }
            // The foot lies below the clipped area and would not show with the clip still on.
            painter.setClipping(false);
            painter.setFont(m_text);
            painter.setPen(rule);
            const qreal foot = layout.height + text.lineSpacing();
            const QString number = ClassSheetWords::tr("Page %1 of %2")
                                       .arg(QString::number(p + 1), QString::number(pages));
            // The number stands against the right edge, and the name gets the rest less four
            // letters' width, so the two never touch. Cutting the name in its middle keeps its
            // start and its end readable.
            const qreal numberWidth = text.horizontalAdvance(number);
            painter.drawText(QPointF(layout.width - numberWidth, foot + text.ascent()), number);
            painter.drawText(QPointF(0, foot + text.ascent()),
                             text.elidedText(singleLine(m_sheet.folderName), Qt::ElideMiddle,
                                             std::max(0.0, layout.width - numberWidth -
                                                               text.averageCharWidth() * 4)));
        }
    }

private:
    std::vector<qreal> naturalWidths(const SheetTable& table) const
    {
        const QFontMetricsF text(m_text, m_device);
        const QFontMetricsF bold(m_bold, m_device);
        // The padding of both sides together. The 0.6 has to match the one in layOut(), or cells
        // would be given more or less room than their text needs.
        const qreal padding = text.averageCharWidth() * 0.6 * 2;
        std::vector<qreal> widths;
        for (int c = 0; c < table.header.size(); ++c) {
            qreal width = bold.horizontalAdvance(singleLine(table.header[c]));
            for (const QStringList& row : table.rows) {
                // A row may have fewer cells than the header; those it lacks add no width.
                if (c < row.size()) {
                    width = std::max(width, text.horizontalAdvance(singleLine(row[c])));
                }
            }
            // Half a letter more, so that a cell's widest text never wraps by a rounding.
            widths.push_back(width + padding + text.averageCharWidth() / 2);
        }
        return widths;
    }

    // Each column as wide as its widest cell where they all fit; else the narrow columns
    // keep their width and the wide ones share what is left equally.
    static std::vector<qreal> fit(std::vector<qreal> natural, qreal width)
    {
        if (std::accumulate(natural.begin(), natural.end(), 0.0) <= width) {
            return natural;
        }
        // Each pass fixes the columns no wider than an equal share, which leaves the others as
        // much or more, and the passes end when one fixes nothing. For widths 10, 40 and 90 in
        // 100, the share of 33.3 fixes the 10, then 90 / 2 = 45 fixes the 40, then 50 fixes none,
        // so the last column gets 50.
        std::vector<bool> fixed(natural.size(), false);
        qreal left = width;
        std::size_t open = natural.size();
        for (bool changed = true; changed && open > 0;) {
            changed = false;
            const qreal share = left / static_cast<qreal>(open);
            for (std::size_t c = 0; c < natural.size(); ++c) {
                if (!fixed[c] && natural[c] <= share) {
                    fixed[c] = true;
                    left -= natural[c];
                    --open;
                    changed = true;
                }
            }
        }
        for (std::size_t c = 0; c < natural.size(); ++c) {
            if (!fixed[c]) {
                // A column not fixed is still counted in open, so this never divides by zero.
                natural[c] = left / static_cast<qreal>(open);
            }
        }
        return natural;
    }

    qreal textHeight(const QFont& font, const QString& text, qreal width) const
    {
        return flow(text, font, m_device, width);
    }

    // The tallest cell decides, and a row without cells is one line high. The text's width is the
    // column less the padding on both sides, as in paintRow(); if the two differed, a cell could
    // wrap onto more lines than its row has room for.
    qreal rowHeight(const QFont& font, const QStringList& cells, const std::vector<qreal>& widths,
                    qreal padding) const
    {
        const QFontMetricsF metrics(font, m_device);
        qreal height = metrics.lineSpacing();
        for (std::size_t c = 0; c < widths.size() && c < static_cast<std::size_t>(cells.size());
             ++c) {
            height = std::max(height, textHeight(font, cells[static_cast<int>(c)],
                                                 std::max(1.0, widths[c] - 2 * padding)));
        }
        return height + padding;
    }

    // Draws in the painter's current font, which must be the one the row was measured in, so
    // paintPlaced() sets it before each call.
    void paintRow(QPainter& painter, const Layout& layout, const QStringList& cells,
                  const std::vector<qreal>& widths, qreal top) const
    {
        qreal x = 0;
        for (std::size_t c = 0; c < widths.size(); ++c) {
            if (c < static_cast<std::size_t>(cells.size())) {
                flow(cells[static_cast<int>(c)], painter.font(), m_device,
                     widths[c] - 2 * layout.padding, &painter,
                     QPointF(x + layout.padding, top + layout.padding / 2));
            }
            x += widths[c];
        }
    }

    // The name, notes and titles run across the full width and return from within the switch;
    // headers and rows go on to the table drawing below it.
    void paintPlaced(QPainter& painter, const Layout& layout, const Placed& placed,
                     const QPen& rule, const QPen& line) const
    {
        const QPointF at(0, placed.top);
        switch (placed.kind) {
        case Placed::Name:
            flow(m_sheet.folderName, m_title, m_device, layout.width, &painter, at);
            return;
        case Placed::Note:
            flow(m_sheet.notes[placed.row], m_note, m_device, layout.width, &painter, at);
            return;
        case Placed::Title:
            flow(item(m_sheet.tables, placed.table).title, m_bold, m_device, layout.width, &painter,
                 at);
            return;
        case Placed::Header:
        case Placed::Row:
            break;
        }
        const SheetTable& table = item(m_sheet.tables, placed.table);
        const std::vector<qreal>& widths = item(layout.columns, placed.table);
        const qreal tableWidth = std::accumulate(widths.begin(), widths.end(), 0.0);
        const qreal bottom = placed.top + placed.height;
        if (placed.kind == Placed::Header) {
            painter.setFont(m_bold);
            paintRow(painter, layout, table.header, widths, placed.top);
            painter.drawLine(QPointF(0, bottom), QPointF(tableWidth, bottom));
            return;
        }
        painter.setFont(m_text);
        paintRow(painter, layout, item(table.rows, placed.row), widths, placed.top);
        // Grey is for the line under the row alone. The pen colours text as well, so the black one
        // is put back before the next piece is drawn.
        painter.setPen(line);
        painter.drawLine(QPointF(0, bottom), QPointF(tableWidth, bottom));
        painter.setPen(rule);
    }

    const ClassSheet& m_sheet;
    QPaintDevice* m_device;
    QFont m_title;
    QFont m_text;
    QFont m_bold;
    QFont m_note;
};

} // namespace

// Asks for the display text only, so sort keys and other roles stay out. Each row gets one cell
// per column, blank where the model gives nothing, which keeps cells in line with the header. The
// text is a copy and does not follow later changes to the model.
SheetTable sheetTable(const QString& title, const QAbstractItemModel& model)
{
    SheetTable table;
    table.title = title;
    for (int c = 0; c < model.columnCount(); ++c) {
        table.header << model.headerData(c, Qt::Horizontal).toString();
    }
    for (int r = 0; r < model.rowCount(); ++r) {
        QStringList row;
        for (int c = 0; c < model.columnCount(); ++c) {
            row << model.index(r, c).data().toString();
        }
        table.rows.push_back(row);
    }
    return table;
}

QByteArray renderClassSheet(const ClassSheet& sheet, const QPageSize& paper)
{
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    // Has to come before widestTable(), which measures in the writer's dots.
    writer.setResolution(kDotsPerInch);
    writer.setCreator(QStringLiteral("Orthavel"));
    writer.setTitle(singleLine(sheet.folderName));
    const QMarginsF margins(12, 12, 12, 12);
    const SheetPainter sheetPainter(sheet, &writer);
    const QPageLayout portrait(paper, QPageLayout::Portrait, margins, QPageLayout::Millimeter);
    const QPageLayout landscape(paper, QPageLayout::Landscape, margins, QPageLayout::Millimeter);
    // A4 leaves 210 - 24 = 186 mm upright, about 4,390 dots, and 273 mm on its side, about 6,450.
    // A table of 5,000 dots turns the whole sheet and then fits; one of 7,000 turns it too, and
    // fit() narrows its columns.
    const bool wide = sheetPainter.widestTable() > portrait.paintRectPixels(kDotsPerInch).width();
    const QPageLayout& chosen = wide ? landscape : portrait;
    // Set before the painter begins, so that the first page has this layout too.
    writer.setPageLayout(chosen);
    const Layout layout = sheetPainter.layOut(chosen.paintRectPixels(kDotsPerInch).size());

    QPainter painter;
    if (!painter.begin(&writer)) {
        return {};
    }
    sheetPainter.paint(painter, writer, layout);
    // The document is complete only once the painter has ended, so pdf is not handed out before
    // that; on failure the bytes written so far are dropped.
    if (!painter.end()) {
        return {};
    }
    return pdf;
}

} // namespace orthavel
