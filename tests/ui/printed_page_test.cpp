// The printed page as the print service gets it, read back off the PDF document with
// pdftotext, at the scale factor in QT_SCALE_FACTOR (ctest runs it at 1, 1.5 and 2): the
// header is large enough to read on paper, and a long list name is shortened so that the
// details after it print whole.

#include "harness.h"
#include "page/printed_page.h"
#include "page_text.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QTest>

using namespace orthavel;
using namespace orthavel::testing_support;

namespace {

// What MenuCommands puts after the name: a date and time, and the count.
const QString kDetails = QStringLiteral("24/12/2026 15:49    9 of 10 spelt as in the list");

// The printable area's right edge on the page, in points (12 mm margins).
qreal printableRight(const PageText& page)
{
    return page.size.width() - 12 / 25.4 * 72;
}

QString pageWords(const PageText& page)
{
    return page.read ? page.topLineText() : page.error;
}

} // namespace

class PrintedPageTest : public QObject {
    Q_OBJECT

private slots:
    void theHeaderIsAtLeastTenPointsOnPaper_data();
    void theHeaderIsAtLeastTenPointsOnPaper();
    void aLongNameIsShortenedInItsMiddleAndTheDetailsPrintWhole_data();
    void aLongNameIsShortenedInItsMiddleAndTheDetailsPrintWhole();
    void aNameWithLineBreaksPrintsOnOneLine();
};

void PrintedPageTest::theHeaderIsAtLeastTenPointsOnPaper_data()
{
    QTest::addColumn<int>("paper");
    QTest::newRow("A4") << int(QPageSize::A4);
    QTest::newRow("Letter") << int(QPageSize::Letter);
}

void PrintedPageTest::theHeaderIsAtLeastTenPointsOnPaper()
{
    QFETCH(int, paper);
    HARNESS(h);
    const PageText page =
        readPage(renderPdf(h.form.get(), {"Orthavel - ten.tst", "ten.tst", kDetails},
                           QPageSize(static_cast<QPageSize::PageSizeId>(paper))));
    QVERIFY2(page.read, qPrintable(page.error));
    const std::vector<PageWord> header = page.topLine();
    QVERIFY2(!header.empty() && header.front().text == "ten.tst", qPrintable(pageWords(page)));
    // pdftotext's boxes span the font's ascent and descent: as tall as these are of an
    // em in the header's font, so many points is the font on paper.
    QFont font = headerFont(h.form.get());
    font.setPixelSize(1000);
    const QFontMetricsF metrics(font);
    const qreal boxPerPoint = (metrics.ascent() + metrics.descent()) / 1000;
    for (const PageWord& word : header) {
        const qreal points = word.box.height() / boxPerPoint;
        QVERIFY2(points >= 10 - 0.05, qPrintable(QStringLiteral("\"%1\" is %2 pt on paper")
                                                     .arg(word.text, QString::number(points))));
    }
}

void PrintedPageTest::aLongNameIsShortenedInItsMiddleAndTheDetailsPrintWhole_data()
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
    QTest::newRow("124 characters, A4") << ofLength(124) << int(QPageSize::A4);
    QTest::newRow("180 characters, Letter") << ofLength(180) << int(QPageSize::Letter);
    QTest::newRow("255 characters, A4") << ofLength(255) << int(QPageSize::A4);
    QTest::newRow("255 characters in one word, Legal")
        << QString(251, QLatin1Char('W')) + QStringLiteral(".tst") << int(QPageSize::Legal);
    // 255 bytes of UTF-8, the longest name a Linux file system allows.
    QTest::newRow("255 bytes of UTF-8, A4")
        << QString(125, QChar(0x00FC)) + QStringLiteral("Z.tst") << int(QPageSize::A4);
}

void PrintedPageTest::aLongNameIsShortenedInItsMiddleAndTheDetailsPrintWhole()
{
    QFETCH(QString, name);
    QFETCH(int, paper);
    QVERIFY(name.toUtf8().size() <= 255);
    HARNESS(h);
    const PageText page = readPage(renderPdf(h.form.get(), {"Orthavel - " + name, name, kDetails},
                                             QPageSize(static_cast<QPageSize::PageSizeId>(paper))));
    QVERIFY2(page.read, qPrintable(page.error));
    const QString line = page.topLineText();
    // The details whole, at the end of the line, and every word of it on the page.
    QVERIFY2(line.endsWith(kDetails.simplified()), qPrintable(line));
    for (const PageWord& word : page.topLine()) {
        QVERIFY2(word.box.right() <= printableRight(page) + 0.5,
                 qPrintable(QStringLiteral("\"%1\" ends at %2 of %3 pt")
                                .arg(word.text, QString::number(word.box.right()),
                                     QString::number(page.size.width()))));
    }
    // The name's start and its end (the extension), with the middle taken out.
    const QString printed = line.left(line.size() - kDetails.simplified().size()).trimmed();
    QVERIFY2(printed.contains(QChar(0x2026)), qPrintable(printed));
    const QString before = printed.section(QChar(0x2026), 0, 0);
    const QString after = printed.section(QChar(0x2026), 1);
    QVERIFY2(before.size() >= 10 && name.simplified().startsWith(before), qPrintable(printed));
    QVERIFY2(after.size() >= 4 && name.simplified().endsWith(after), qPrintable(printed));
}

// A file name may hold any byte but "/": line breaks print as spaces, on the one line.
void PrintedPageTest::aNameWithLineBreaksPrintsOnOneLine()
{
    HARNESS(h);
    const QString name = QStringLiteral("week\n3\r\tlists\u2028and\u2029words.tst");
    const PageText page = readPage(
        renderPdf(h.form.get(), {"Orthavel - " + name, name, kDetails}, QPageSize(QPageSize::A4)));
    QVERIFY2(page.read, qPrintable(page.error));
    QCOMPARE(page.topLineText(), "week 3 lists and words.tst " + kDetails.simplified());
}

QTEST_MAIN(PrintedPageTest)
#include "printed_page_test.moc"
