// The printed page as the print service gets it, read back off the PDF document with
// pdftotext, at the scale factor in QT_SCALE_FACTOR (ctest runs it at 1, 1.5 and 2): the
// header's lines, large enough to read on paper, above the window; a long list name is
// shortened in its middle, and a long run of tries wraps without pushing the window off.

#include "harness.h"
#include "page/printed_page.h"
#include "page_text.h"
#include "test_window/printout_text.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QTest>

using namespace orthavel;
using namespace orthavel::testing_support;

namespace {

// What MenuCommands puts in the header: a date and time, and the tries.
const QString kWhen = QStringLiteral("24/12/2026 15:49");
const QString kTries =
    QStringLiteral("First try: 7 of 10 spelt as in the list. Second try: 9 of 10.");

PrintJob jobFor(const QString& list, const QString& pupil = QStringLiteral("Anna Smith"),
                const QString& tries = kTries)
{
    return {"Orthavel - " + list, pupil, list, kWhen, tries};
}

// The printable area's right edge on the page, in points (12 mm margins).
qreal printableRight(const PageText& page)
{
    return page.size.width() - 12 / 25.4 * 72;
}

QString pageLines(const PageText& page)
{
    return page.read ? page.lineTexts().join(QStringLiteral(" | ")) : page.error;
}

// The first line of the window's image: its menu bar.
qsizetype menuBarLine(const QStringList& lines)
{
    for (qsizetype k = 0; k < lines.size(); ++k) {
        if (lines[k].startsWith(QStringLiteral("File Test Help"))) {
            return k;
        }
    }
    return -1;
}

} // namespace

class PrintedPageTest : public QObject {
    Q_OBJECT

private slots:
    void theHeaderHasItsOwnLinesAtTenPointsAtLeast_data();
    void theHeaderHasItsOwnLinesAtTenPointsAtLeast();
    void withoutANameTheHeaderHasALineToWriteItOn();
    void aLongNameIsShortenedInItsMiddle_data();
    void aLongNameIsShortenedInItsMiddle();
    void namesWithLineBreaksPrintOnOneLine();
    void manyTriesWrapAndTheWindowStillFitsBelow();
};

void PrintedPageTest::theHeaderHasItsOwnLinesAtTenPointsAtLeast_data()
{
    QTest::addColumn<int>("paper");
    QTest::newRow("A4") << int(QPageSize::A4);
    QTest::newRow("Letter") << int(QPageSize::Letter);
}

void PrintedPageTest::theHeaderHasItsOwnLinesAtTenPointsAtLeast()
{
    QFETCH(int, paper);
    HARNESS(h);
    const PageText page = readPage(renderPdf(h.form.get(), jobFor("ten.tst"),
                                             QPageSize(static_cast<QPageSize::PageSizeId>(paper))));
    QVERIFY2(page.read, qPrintable(page.error));
    const QStringList lines = page.lineTexts();
    QVERIFY2(lines.size() > 5, qPrintable(pageLines(page)));
    QCOMPARE(lines.mid(0, 4),
             (QStringList{"Name: Anna Smith", "ten.tst", kWhen, kTries.simplified()}));
    // The window's image starts below them.
    QCOMPARE(menuBarLine(lines), 4);
    // pdftotext's boxes span the font's ascent and descent: as tall as these are of an
    // em in the header's font, so many points is the font on paper.
    QFont font = headerFont(h.form.get());
    font.setPixelSize(1000);
    const QFontMetricsF metrics(font);
    const qreal boxPerPoint = (metrics.ascent() + metrics.descent()) / 1000;
    const auto header = page.lines();
    for (std::size_t k = 0; k < 4; ++k) {
        for (const PageWord& word : header[k]) {
            const qreal points = word.box.height() / boxPerPoint;
            QVERIFY2(points >= 10 - 0.05, qPrintable(QStringLiteral("\"%1\" is %2 pt on paper")
                                                         .arg(word.text, QString::number(points))));
        }
    }
}

// "Name:" and a line beside it as long as forty letters or so, to write a name on; with a
// name, no line.
void PrintedPageTest::withoutANameTheHeaderHasALineToWriteItOn()
{
    HARNESS(h);
    auto longestRunInFirstLine = [&h](const QString& pupil) {
        QImage image(2480, 1754, QImage::Format_RGB32); // A4 across at 200 dots an inch
        image.fill(Qt::white);
        QPainter painter(&image);
        paintPage(painter, h.form.get(), jobFor("ten.tst", pupil));
        painter.end();
        const QFontMetricsF metrics(headerFont(h.form.get()), &image);
        int longest = 0;
        for (int y = 0; y < metrics.lineSpacing(); ++y) {
            int run = 0;
            for (int x = 0; x < image.width(); ++x) {
                run = qGray(image.pixel(x, y)) < 128 ? run + 1 : 0;
                longest = std::max(longest, run);
            }
        }
        return std::pair{longest, metrics.averageCharWidth()};
    };
    const auto [line, letter] = longestRunInFirstLine(QString());
    QVERIFY2(line > 30 * letter, qPrintable(QString::number(line)));
    const auto [named, unused] = longestRunInFirstLine(QStringLiteral("Anna Smith"));
    QVERIFY2(named < 2 * letter, qPrintable(QString::number(named)));

    const PageText page =
        readPage(renderPdf(h.form.get(), jobFor("ten.tst", QString()), QPageSize(QPageSize::A4)));
    QVERIFY2(page.read, qPrintable(page.error));
    QCOMPARE(page.lineTexts().value(0), QStringLiteral("Name:"));
}

void PrintedPageTest::aLongNameIsShortenedInItsMiddle_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("paper");
    const QString words = QStringLiteral("Autumn term spelling list for class 4B week 12 ");
    auto ofLength = [&](int length) {
        QString name;
        while (name.size() < length - 4) {
            name += words;
        }
        return name.left(length - 4) + QStringLiteral(".tst");
    };
    QTest::newRow("180 characters, Letter") << ofLength(180) << int(QPageSize::Letter);
    QTest::newRow("255 characters, A4") << ofLength(255) << int(QPageSize::A4);
    QTest::newRow("255 characters in one word, Legal")
        << QString(251, QLatin1Char('W')) + QStringLiteral(".tst") << int(QPageSize::Legal);
    // 255 bytes of UTF-8, the longest name a Linux file system allows.
    QTest::newRow("255 bytes of UTF-8, A4")
        << QString(125, QChar(0x00FC)) + QStringLiteral("Z.tst") << int(QPageSize::A4);
}

void PrintedPageTest::aLongNameIsShortenedInItsMiddle()
{
    QFETCH(QString, name);
    QFETCH(int, paper);
    QVERIFY(name.toUtf8().size() <= 255);
    HARNESS(h);
    const PageText page = readPage(renderPdf(h.form.get(), jobFor(name),
                                             QPageSize(static_cast<QPageSize::PageSizeId>(paper))));
    QVERIFY2(page.read, qPrintable(page.error));
    const auto lines = page.lines();
    QVERIFY2(lines.size() > 4, qPrintable(pageLines(page)));
    // On its own line, every word of it on the page, and the lines after it as ever.
    for (const PageWord& word : lines[1]) {
        QVERIFY2(word.box.right() <= printableRight(page) + 0.5,
                 qPrintable(QStringLiteral("\"%1\" ends at %2 of %3 pt")
                                .arg(word.text, QString::number(word.box.right()),
                                     QString::number(page.size.width()))));
    }
    QCOMPARE(page.lineTexts().mid(2, 2), (QStringList{kWhen, kTries.simplified()}));
    // The name's start and its end (the extension), with the middle taken out.
    const QString printed = PageText::lineText(lines[1]);
    QVERIFY2(printed.contains(QChar(0x2026)), qPrintable(printed));
    const QString before = printed.section(QChar(0x2026), 0, 0);
    const QString after = printed.section(QChar(0x2026), 1);
    QVERIFY2(before.size() >= 10 && name.simplified().startsWith(before), qPrintable(printed));
    QVERIFY2(after.size() >= 4 && name.simplified().endsWith(after), qPrintable(printed));
}

// A file name may hold any byte but "/", and a name pasted into the dialog anything: line
// breaks print as spaces, each on its own line.
void PrintedPageTest::namesWithLineBreaksPrintOnOneLine()
{
    HARNESS(h);
    const QString list = QStringLiteral("week\n3\r\tlists\u2028and\u2029words.tst");
    const QString pupil = QStringLiteral("Anna\nMaria\u2029Smith");
    const PageText page =
        readPage(renderPdf(h.form.get(), jobFor(list, pupil), QPageSize(QPageSize::A4)));
    QVERIFY2(page.read, qPrintable(page.error));
    QCOMPARE(page.lineTexts().mid(0, 4),
             (QStringList{"Name: Anna Maria Smith", "week 3 lists and words.tst", kWhen,
                          kTries.simplified()}));
}

void PrintedPageTest::manyTriesWrapAndTheWindowStillFitsBelow()
{
    HARNESS(h);
    const std::vector<int> tries(40, 9);
    const QString text = triesText(tries, 9);
    const PageText page = readPage(
        renderPdf(h.form.get(), jobFor("ten.tst", "Anna", text), QPageSize(QPageSize::A4)));
    QVERIFY2(page.read, qPrintable(page.error));
    const QStringList lines = page.lineTexts();
    const qsizetype menu = menuBarLine(lines);
    // On more than one line, all of it, each within the printable width.
    QVERIFY2(menu > 4, qPrintable(pageLines(page)));
    QCOMPARE(lines.mid(3, menu - 3).join(QLatin1Char(' ')), text.simplified());
    const auto wordLines = page.lines();
    for (qsizetype k = 3; k < menu; ++k) {
        for (const PageWord& word : wordLines[static_cast<std::size_t>(k)]) {
            QVERIFY2(word.box.right() <= printableRight(page) + 0.5, qPrintable(word.text));
        }
    }
    // The window below them, and still large: from its menu bar to "I'm Done!" a good part
    // of the page's height.
    const qreal barTop = wordLines[static_cast<std::size_t>(menu)].front().box.top();
    QVERIFY(barTop > wordLines[static_cast<std::size_t>(menu - 1)].front().box.bottom());
    QVERIFY2(wordLines.back().front().box.top() - barTop > page.size.height() / 2,
             qPrintable(pageLines(page)));
}

QTEST_MAIN(PrintedPageTest)
#include "printed_page_test.moc"
