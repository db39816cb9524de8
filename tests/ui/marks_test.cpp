// The letter marks of a finished test: where they show, how they follow the pupil's
// edits, what a screen reader hears, and that they are on the screen and the page.

#include "harness.h"
#include "page/printed_page.h"
#include "test_window/flat_line_edit.h"

#include <QAccessible>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <QTest>

using namespace orthavel;
using namespace orthavel::testing_support;

namespace {

FlatLineEdit* field(QLineEdit* edit)
{
    return qobject_cast<FlatLineEdit*>(edit);
}

QString description(QWidget* widget)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible ? accessible->text(QAccessible::Description) : QStringLiteral("(none)");
}

// Pixels in the mark colour, or a blend of it with the field's white or cyan.
int markPixels(const QImage& image, const QRect& region = {})
{
    const QRect area = region.isNull() ? image.rect() : region;
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            count += c.red() > 140 && c.green() < 100 && c.blue() < 100 ? 1 : 0;
        }
    }
    return count;
}

QImage page(Form1* form)
{
    QImage image(1240, 1754, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    paintPage(painter, form, tenJob());
    return image;
}

} // namespace

class MarksTest : public QObject {
    Q_OBJECT

private slots:
    void init() { QApplication::setPalette(QPalette()); }
    void onlyWrongRowsAreMarkedAndOnlyAfterTheFinish();
    void marksFollowEditsAfterTheFinish();
    void anEditedCorrectionLosesItsMarks();
    void printingLeavesTheCursorWhereItWas();
    void rightToLeftAnswersStayAtTheRight();
    void answersNotInFormCAreMarkedAsTyped_data();
    void answersNotInFormCAreMarkedAsTyped();
    void marksAreOnScreenAndOnThePage_data();
    void marksAreOnScreenAndOnThePage();
};

void MarksTest::onlyWrongRowsAreMarkedAndOnlyAfterTheFinish()
{
    HARNESS(h);
    for (int i = 0; i < kRowCount; ++i) {
        h.typeAnswer(i, i == 2 ? QStringLiteral("freind") : kTenWords[i]);
    }
    h.form->Picture1()->setFocus();
    for (int i = 0; i < kRowCount; ++i) {
        QVERIFY(!field(h.form->Text1(i))->showsLetterMarks());
        QCOMPARE(description(h.form->Text1(i)), QString());
    }
    h.finish();
    for (int i = 0; i < kRowCount; ++i) {
        QCOMPARE(field(h.form->Text1(i))->showsLetterMarks(), i == 2);
        QCOMPARE(field(h.form->Text3(i))->showsLetterMarks(), i == 2);
    }
    QCOMPARE(description(h.form->Text1(2)),
             QStringLiteral(
                 "wrong. f r e i n d. correct spelling f r i e n d. letters 3 and 4 swapped."));
    QCOMPARE(description(h.form->Text1(0)), QStringLiteral("right"));
}

void MarksTest::marksFollowEditsAfterTheFinish()
{
    HARNESS(h);
    h.finishTenWithRow3Wrong(); // "beatiful" for "beautiful"
    QVERIFY(field(h.form->Text1(3))->showsLetterMarks());
    QCOMPARE(description(h.form->Text1(3)),
             QStringLiteral("wrong. b e a t i f u l. correct spelling b e a u t i f u l. a letter "
                            "missing before letter 4."));
    // While the pupil types in the field it shows the plain text and its cursor; the
    // marks already follow each key, and show again when the cursor leaves.
    h.typeAnswer(3, "l");
    QVERIFY(!field(h.form->Text1(3))->showsLetterMarks());
    QCOMPARE(
        description(h.form->Text1(3)),
        QStringLiteral("wrong. b e a t i f u l l. correct spelling b e a u t i f u l. a letter "
                       "missing before letter 4. letter 8 extra."));
    h.form->Picture1()->setFocus();
    QVERIFY(field(h.form->Text1(3))->showsLetterMarks());
    // Put right, the row has no marks, in the answer or the correction.
    h.form->Text1(3)->selectAll();
    h.typeAnswer(3, "beautiful");
    h.form->Picture1()->setFocus();
    QVERIFY(!field(h.form->Text1(3))->showsLetterMarks());
    QVERIFY(!field(h.form->Text3(3))->showsLetterMarks());
    QCOMPARE(description(h.form->Text1(3)), QStringLiteral("right"));
    // And a right row made wrong is marked.
    h.typeAnswer(0, "x");
    h.form->Picture1()->setFocus();
    QVERIFY(field(h.form->Text1(0))->showsLetterMarks());
}

void MarksTest::anEditedCorrectionLosesItsMarks()
{
    HARNESS(h);
    h.finishTenWithRow3Wrong();
    QVERIFY(field(h.form->Text3(3))->showsLetterMarks());
    // The marks belong to the spelling they were made for, not to what is typed over it.
    h.form->Text3(3)->setFocus();
    QTest::keyClicks(h.form->Text3(3), "x");
    h.form->Picture1()->setFocus();
    QVERIFY(!field(h.form->Text3(3))->showsLetterMarks());
    QVERIFY(field(h.form->Text1(3))->showsLetterMarks());
}

void MarksTest::printingLeavesTheCursorWhereItWas()
{
    HARNESS(h);
    h.finishTenWithRow3Wrong();
    h.form->Text1(3)->setFocus();
    h.form->Text1(3)->setCursorPosition(3);
    // The page is drawn with the focus taken off the window and given back.
    QVERIFY(markPixels(page(h.form.get())) > 10);
    QCOMPARE(focusName(), QStringLiteral("Text1_3"));
    QCOMPARE(h.form->Text1(3)->cursorPosition(), 3);
}

void MarksTest::rightToLeftAnswersStayAtTheRight()
{
    HARNESS(h);
    // A Hebrew answer (shalom with a letter changed) is drawn at the right edge, with its
    // marks as without them.
    const QString answer = QString::fromUtf8("\xD7\xA9\xD7\x9C\xD7\x95\xD7\xA1");
    h.form->Text1(0)->setFocus();
    // Typed as an input method would: Qt Test types only Latin-1 keys.
    for (const QChar c : answer) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(h.form->Text1(0), &press);
    }
    QCOMPARE(h.form->board().row(0).answer, answer.toStdString());
    h.form->Picture1()->setFocus();
    auto leftmostInk = [](const QImage& image) {
        for (int x = 3; x < image.width() - 3; ++x) {
            for (int y = 3; y < image.height() - 3; ++y) {
                if (image.pixelColor(x, y).lightness() < 200) {
                    return x;
                }
            }
        }
        return image.width();
    };
    const int before = leftmostInk(h.form->Text1(0)->grab().toImage());
    h.finish();
    QVERIFY(field(h.form->Text1(0))->showsLetterMarks());
    const QImage marked = h.form->Text1(0)->grab().toImage();
    QVERIFY2(std::abs(leftmostInk(marked) - before) <= 2,
             qPrintable(QStringLiteral("%1 against %2").arg(leftmostInk(marked)).arg(before)));
    QVERIFY(before > marked.width() / 2);
}

void MarksTest::answersNotInFormCAreMarkedAsTyped_data()
{
    // Row 4's word is "believe".
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("said");
    QTest::newRow("a decomposed accent")
        << QStringLiteral("be\u0301lieve")
        << QStringLiteral(
               "wrong. b \u00E9 l i e v e. correct spelling b e l i e v e. letter 2 wrong.");
    QTest::newRow("a decomposed accent and a letter left out")
        << QStringLiteral("belie\u0301v")
        << QStringLiteral(
               "wrong. b e l i \u00E9 v. correct spelling b e l i e v e. letter 5 wrong. a "
               "letter missing after letter 6.");
    QTest::newRow("conjoining Hangul jamo")
        << QStringLiteral("believe\u1112\u1161\u11AB")
        << QStringLiteral(
               "wrong. b e l i e v e \uD55C. correct spelling b e l i e v e. letter 8 extra.");
}

void MarksTest::answersNotInFormCAreMarkedAsTyped()
{
    QFETCH(QString, answer);
    QFETCH(QString, said);
    HARNESS(h);
    h.form->Text1(4)->setFocus();
    // Typed as an input method would, a character at a time, the accent after its letter.
    for (const QChar c : answer) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(h.form->Text1(4), &press);
    }
    QCOMPARE(h.form->Text1(4)->text(), answer);
    h.form->Picture1()->setFocus();
    h.finish();
    // What a screen reader is told and what the screen shows agree.
    QCOMPARE(description(h.form->Text1(4)), said);
    QVERIFY(field(h.form->Text1(4))->showsLetterMarks());
    QVERIFY(markPixels(h.form->Text1(4)->grab().toImage()) > 10);
}

void MarksTest::marksAreOnScreenAndOnThePage_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addColumn<QString>("answer"); // for row 4, "believe"
    // Whether the correction has letters to mark: not when the answer only adds one.
    QTest::addColumn<bool>("correctionMarked");
    QTest::newRow("a swap") << false << QStringLiteral("beleive") << true;
    QTest::newRow("a swap, dark desktop") << true << QStringLiteral("beleive") << true;
    QTest::newRow("a trailing space") << false << QStringLiteral("believe ") << false;
    QTest::newRow("a leading space") << false << QStringLiteral(" believe") << false;
    QTest::newRow("a letter missing") << false << QStringLiteral("belive") << true;
}

void MarksTest::marksAreOnScreenAndOnThePage()
{
    QFETCH(bool, dark);
    QFETCH(QString, answer);
    QFETCH(bool, correctionMarked);
    const ScopedPalette palette(dark ? darkPalette() : QApplication::palette());
    HARNESS(h);
    for (int i = 0; i < kRowCount; ++i) {
        h.typeAnswer(i, i == 4 ? answer : kTenWords[i]);
    }
    h.form->Picture1()->setFocus();
    const QImage rightBefore = h.form->Text1(0)->grab().toImage();
    QCOMPARE(markPixels(h.form->grab().toImage()), 0);
    QCOMPARE(markPixels(page(h.form.get())), 0);

    h.finish();
    const QImage window = h.form->grab().toImage();
    const qreal scale = window.devicePixelRatio();
    auto region = [scale](QWidget* w) {
        const QRect r(w->mapTo(w->window(), QPoint(0, 0)), w->size());
        return QRect((r.topLeft() * scale), r.size() * scale);
    };
    // The wrong answer and its correction carry marks; nothing else does.
    QVERIFY(markPixels(window, region(h.form->Text1(4))) > 10);
    QCOMPARE(markPixels(window, region(h.form->Text3(4))) > 10, correctionMarked);
    int elsewhere = markPixels(window);
    elsewhere -= markPixels(window, region(h.form->Text1(4)));
    elsewhere -= markPixels(window, region(h.form->Text3(4)));
    QCOMPARE(elsewhere, 0);
    // A right answer looks exactly as it did before the finish.
    QCOMPARE(h.form->Text1(0)->grab().toImage(), rightBefore);
    // And the printed page has them too.
    QVERIFY(markPixels(page(h.form.get())) > 10);
}

QTEST_MAIN(MarksTest)
#include "marks_test.moc"
