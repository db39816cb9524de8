// What a screen reader meets in the window: an answer filled in by an assistive tool
// counts as a typed one; after the finish each answer says whether it is right and, when
// it is not, how; and with a screen reader running, a Read lets its word be heard out
// before the answer takes the focus, and the finish puts the score where it is read.

#include "harness.h"

#include <QAccessible>
#include <QAccessibleEditableTextInterface>
#include <QTest>

using namespace orthavel;
using namespace orthavel::testing_support;

namespace {

QString description(QWidget* widget)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible ? accessible->text(QAccessible::Description) : QStringLiteral("(none)");
}

} // namespace

class ReaderTest : public QObject {
    Q_OBJECT

private slots:
    void anAnswerSetThroughAccessibilityCounts();
    void eachFinishedRowSaysItsVerdict();
    void aReadWaitsForItsWordUnderAScreenReader();
    void aReadMovesOnAtOnceWithoutAScreenReader();
    void theFinishShowsTheScoreToAScreenReader();
    void typingWhileTheWordIsHeardGoesToTheAnswer();
};

void ReaderTest::anAnswerSetThroughAccessibilityCounts()
{
    HARNESS(h);
    // As AT-SPI's setTextContents and on-screen keyboards set it: the whole text replaced.
    QAccessibleInterface* answer = QAccessible::queryAccessibleInterface(h.form->Text1(0));
    QVERIFY(answer != nullptr && answer->editableTextInterface() != nullptr);
    answer->editableTextInterface()->replaceText(0, 0, kTenWords[0]);
    QCOMPARE(h.form->board().row(0).answer, kTenWords[0].toStdString());
    QAccessibleInterface* second = QAccessible::queryAccessibleInterface(h.form->Text1(1));
    second->editableTextInterface()->insertText(0, QStringLiteral("becuase"));
    h.finish();
    QCOMPARE(h.form->board().row(0).verdict, Verdict::Right);
    QCOMPARE(h.form->board().row(1).verdict, Verdict::Wrong);
    QCOMPARE(h.form->Text4()->text(), QStringLiteral("Your Score is  10%"));
}

void ReaderTest::eachFinishedRowSaysItsVerdict()
{
    HARNESS(h);
    h.typeAnswer(0, kTenWords[0]);
    h.typeAnswer(2, QStringLiteral("freind"));
    // Row 2 is left empty. Before the finish nothing says a word of the spellings.
    for (int i = 0; i < kRowCount; ++i) {
        QCOMPARE(description(h.form->Text1(i)), QString());
    }
    h.finish();
    QCOMPARE(description(h.form->Text1(0)), QStringLiteral("right"));
    QCOMPARE(description(h.form->Text1(1)),
             QStringLiteral("no answer. correct spelling b e c a u s e."));
    QCOMPARE(description(h.form->Text1(2)),
             QStringLiteral("wrong. f r e i n d. correct spelling f r i e n d. letters 3 and 4 "
                            "swapped."));
    // Put right after the finish, the row says so.
    h.form->Text1(2)->selectAll();
    h.typeAnswer(2, QStringLiteral("friend"));
    QCOMPARE(description(h.form->Text1(2)), QStringLiteral("right"));
    // And a new list says nothing again.
    h.dialog.answer = kFixtures + "/second.tst";
    h.form->FileOpen()->trigger();
    QCOMPARE(description(h.form->Text1(0)), QString());
}

void ReaderTest::aReadWaitsForItsWordUnderAScreenReader()
{
    HARNESS(h);
    h.screenReader.running = true;
    h.form->Command1(0)->setFocus();
    QTest::keyClick(h.form->Command1(0), Qt::Key_Return);
    QCOMPARE(h.sounds.played.size(), std::size_t{1});
    QCOMPARE(focusName(), QStringLiteral("Command1_0"));
    // The word heard out: the answer takes the focus.
    QVERIFY(h.sounds.finished);
    h.sounds.finished();
    QCOMPARE(focusName(), QStringLiteral("Text1_0"));

    // A word that never says it has ended: two seconds at most.
    h.form->Command1(1)->setFocus();
    QTest::keyClick(h.form->Command1(1), Qt::Key_Return);
    QCOMPARE(focusName(), QStringLiteral("Command1_1"));
    QTRY_COMPARE_WITH_TIMEOUT(focusName(), QStringLiteral("Text1_1"), 2500);

    // Gone elsewhere meanwhile: the focus stays where the pupil put it, and a late end
    // of the word moves nothing.
    h.form->Command1(2)->setFocus();
    QTest::keyClick(h.form->Command1(2), Qt::Key_Return);
    const auto lateEnd = h.sounds.finished;
    h.form->Command1(4)->setFocus();
    lateEnd();
    QCOMPARE(focusName(), QStringLiteral("Command1_4"));
}

void ReaderTest::aReadMovesOnAtOnceWithoutAScreenReader()
{
    HARNESS(h);
    h.form->Command1(3)->setFocus();
    QTest::keyClick(h.form->Command1(3), Qt::Key_Return);
    QCOMPARE(focusName(), QStringLiteral("Text1_3"));
}

void ReaderTest::theFinishShowsTheScoreToAScreenReader()
{
    for (const bool running : {false, true}) {
        HARNESS(h);
        h.screenReader.running = running;
        h.typeAnswer(0, kTenWords[0]);
        h.form->Command2()->setFocus();
        QTest::keyClick(h.form->Command2(), Qt::Key_Return);
        // The score in words too, whoever reads it.
        QCOMPARE(description(h.form->Text4()), QStringLiteral("10 percent"));
        QTest::qWait(600);
        QCOMPARE(focusName(), running ? QStringLiteral("Text4") : QStringLiteral("Command2"));
    }
}

void ReaderTest::typingWhileTheWordIsHeardGoesToTheAnswer()
{
    HARNESS(h);
    h.screenReader.running = true;
    h.form->Command1(2)->setFocus();
    QTest::keyClick(h.form->Command1(2), Qt::Key_Return);
    QCOMPARE(focusName(), QStringLiteral("Command1_2"));
    // The first key reaches the button, which has the focus; the rest, its answer.
    QTest::keyClick(h.form->Command1(2), Qt::Key_F, Qt::NoModifier);
    QCOMPARE(focusName(), QStringLiteral("Text1_2"));
    QTest::keyClicks(h.form->Text1(2), QStringLiteral("riend"));
    QCOMPARE(h.form->board().row(2).answer, std::string("friend"));
    // The word's end, come late, moves nothing.
    h.sounds.finished();
    QCOMPARE(focusName(), QStringLiteral("Text1_2"));
}

QTEST_MAIN(ReaderTest)
#include "reader_test.moc"
