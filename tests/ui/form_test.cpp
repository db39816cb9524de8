#include "harness.h"
#include "test_window/form_fonts.h"
#include "test_window/load_failure_text.h"
#include "test_window/main_window.h"
#include "test_window/marker_field.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFontInfo>
#include <QFrame>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include <cmath>
#include <utility>

using namespace orthavel;
using namespace orthavel::testing_support;

namespace {

// The focus cycle from Picture1, pressing `key` until it comes back round.
QStringList walkFocus(Form1& form, Qt::Key key)
{
    form.Picture1()->setFocus();
    QStringList names;
    // The cap ends the walk if focus gets stuck or never returns to Picture1. The longest cycle
    // expected here, after a finish with two rows right, is 41 stops, so 60 leaves room to spare.
    for (int step = 0; step < 60; ++step) {
        // The key goes to whichever widget has the focus now, so each step starts where the last
        // one landed.
        QTest::keyClick(QApplication::focusWidget(), key);
        // The name is noted before the check for Picture1, so a complete walk ends with "Picture1"
        // and does not list it at the start.
        names << focusName();
        if (QApplication::focusWidget() == form.Picture1()) {
            break;
        }
    }
    return names;
}

// WCAG's contrast ratio of two colours, 1 to 21.
double contrast(const QColor& a, const QColor& b)
{
    // Relative luminance runs from 0 for black to 1 for white. Green weighs most and blue least,
    // so pure blue comes out at only 0.0722.
    auto luminance = [](const QColor& c) {
        // Undoes the sRGB curve: the darkest values are scaled in a straight line, the rest by a
        // power, which gives amounts of light that can be added.
        auto channel = [](double v) {
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) +
               0.0722 * channel(c.blueF());
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    // The lighter colour goes on top, so the order of the arguments does not matter. White on
    // black gives (1 + 0.05) / (0 + 0.05) = 21, and two equal colours give 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The darkest and the lightest pixel of a region of `image`.
std::pair<QColor, QColor> extremes(const QImage& image, const QRect& region)
{
    // Each search starts from the opposite end of the scale, so the first pixel that differs
    // replaces it. A region that is white all over returns white for both, a contrast of 1.
    QColor darkest = Qt::white;
    QColor lightest = Qt::black;
    // QRect's bottom and right are the last row and column inside it, hence <=. The region must
    // lie within the image.
    for (int y = region.top(); y <= region.bottom(); ++y) {
        for (int x = region.left(); x <= region.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // QColor's lightness is the mean of the largest and smallest channel, not the
            // luminance used by contrast(). It only picks the two pixels to be measured.
            if (c.lightness() < darkest.lightness()) {
                darkest = c;
            }
            if (c.lightness() > lightest.lightness()) {
                lightest = c;
            }
        }
    }
    return {darkest, lightest};
}

} // namespace

class FormTest : public QObject {
    Q_OBJECT

private slots:
    void startUpState();
    void geometry_data();
    void geometry();
    void laterControlsLieAbove();
    void hiddenControlsAreMadeAfterTheFirstFrame();
    void fontsAndFrame();
    void tabOrder_data();
    void tabOrder();
    void enterAndTab_data();
    void enterAndTab();
    void buttonsArePressedBySpaceAndEnter_data();
    void buttonsArePressedBySpaceAndEnter();
    void desktopKeysOnTheRows();
    void aHeldEnterPressesOneButtonOnly();
    void typingGoesToTheBoard();
    void finishWithSevenRight();
    void readClickPlaysThenFocusesTheAnswer();
    void soundBesideTheListIsFound();
    void startUpMessages_data();
    void startUpMessages();
    void loadFailureTextsSayWhyInPlainWords_data();
    void loadFailureTextsSayWhyInPlainWords();
    void markersDrawFacesAndSpeakMeaning();
    void hiddenFieldsGiveNoAnswerAway();
    void answersAskForNoPrediction();
    void aDarkDesktopLeavesTheSheetReadable_data();
    void aDarkDesktopLeavesTheSheetReadable();
    void longWordsShowTheirStart();
};

void FormTest::startUpState()
{
    HARNESS(h);
    QVERIFY(h.loaded);
    QCOMPARE(h.form->windowTitle(), QStringLiteral("Orthavel"));
    QCOMPARE(h.form->centralWidget()->size(), QSize(539, 393));
    // Equal minimum and maximum sizes are what keep the window from being resized.
    QCOMPARE(h.form->minimumSize(), h.form->maximumSize());
    QVERIFY(!(h.form->windowFlags() & Qt::WindowMinMaxButtonsHint));
    QCOMPARE(h.form->pos(), QPoint(20, 49));
    QVERIFY(h.form->windowIcon().availableSizes().contains(QSize(32, 32)));
    for (int i = 0; i < kRowCount; ++i) {
        // Rows count from 0 in the code and from 1 on screen, so Command1(0) reads "Read  1", with
        // two spaces.
        QCOMPARE(h.form->Command1(i)->text(), QStringLiteral("Read  %1").arg(i + 1));
        QCOMPARE(h.form->Text1(i)->text(), QString());
        QVERIFY(h.form->Text1(i)->isVisible());
        QVERIFY(!h.form->Text2(i)->isVisible());
        QVERIFY(!h.form->Text3(i)->isVisible());
        // Hidden, the correction holds nothing a screen reader could read; the board has
        // the word.
        QCOMPARE(h.form->Text3(i)->text(), QString());
        // The board knows the word from loading on, while the field that will show it stays empty.
        QCOMPARE(h.form->board().row(i).correctSpelling, kTenWords[i].toStdString());
    }
    QCOMPARE(h.form->Command2()->text(), QStringLiteral("I'm Done!"));
    QVERIFY(!h.form->Text4()->isVisible());
    QCOMPARE(QApplication::focusWidget(), h.form->Picture1());

    // One Tab from the start lands on "Read  1".
    QTest::keyClick(h.form->Picture1(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), h.form->Command1(0));
}

void FormTest::geometry_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QRect>("expected");
    // Rows are 32 apart, the first at y = 24, so row i starts at 24 + 32 * i: answer 5 has i = 4
    // and y = 152, correction 10 has i = 9 and y = 312. The markers differ in size, so several of
    // them are listed.
    QTest::newRow("panel") << "Picture1" << QRect(0, 0, 537, 393);
    QTest::newRow("read 1") << "Command1_0" << QRect(16, 24, 65, 25);
    QTest::newRow("answer 5") << "Text1_4" << QRect(96, 152, 145, 27);
    QTest::newRow("marker 1") << "Text2_0" << QRect(248, 24, 49, 34);
    QTest::newRow("marker 2") << "Text2_1" << QRect(248, 56, 65, 66);
    QTest::newRow("marker 6") << "Text2_5" << QRect(248, 184, 73, 50);
    QTest::newRow("correction 10") << "Text3_9" << QRect(280, 312, 153, 27);
    QTest::newRow("done") << "Command2" << QRect(16, 360, 113, 25);
    QTest::newRow("score") << "Text4" << QRect(144, 360, 289, 25);
}

void FormTest::geometry()
{
    QFETCH(QString, control);
    QFETCH(QRect, expected);
    HARNESS(h, kFixtures + "/ten.tst", false);
    // The controls hidden until the finish are made after the first frame; a window
    // never shown makes them when they are first asked for.
    h.form->Text4();
    // The lookup goes by object name, so renaming a control in the form breaks this test. A name
    // that is not found gives null, which the next check catches before it is used.
    auto* widget = h.form->centralWidget()->findChild<QWidget*>(control);
    QVERIFY(widget);
    QCOMPARE(widget->geometry(), expected);
}

void FormTest::hiddenControlsAreMadeAfterTheFirstFrame()
{
    HARNESS(h, kFixtures + "/ten.tst", false);
    // Looks the control up by name instead of calling Text4(), because that call would itself make
    // the control and the test would prove nothing.
    auto made = [&h] { return h.form->centralWidget()->findChild<QWidget*>("Text4") != nullptr; };
    QVERIFY(!made());
    QVERIFY(h.form->centralWidget()->findChild<QWidget*>("Text1_9"));
    h.form->show();
    QVERIFY(QTest::qWaitForWindowExposed(h.form.get()));
    // The controls appear some time after the window is exposed, so this keeps handling events
    // until they are there or the wait runs out.
    QTRY_VERIFY(made());
    QVERIFY(h.form->centralWidget()->findChild<QWidget*>("Text2_9"));
    // Being made is not being shown: the correction exists now but stays hidden until the finish.
    QVERIFY(!h.form->centralWidget()->findChild<QWidget*>("Text3_0")->isVisible());
}

void FormTest::laterControlsLieAbove()
{
    HARNESS(h);
    // childAt() passes over hidden children, so the markers and corrections must be showing before
    // their stacking can be tested.
    h.finish();
    QWidget* client = h.form->centralWidget();
    // Marker 2 reaches under marker 3; both reach under the correct spellings.
    QCOMPARE(client->childAt(260, 100), h.form->Text2(2));
    // At (300, 100) three controls compete: marker 2 covers y 56 to 121, while marker 3 and
    // correction 3 both start at y = 88. The correction, which starts at x = 280, must win.
    QCOMPARE(client->childAt(300, 100), h.form->Text3(2));
    QCOMPARE(client->childAt(300, 70), h.form->Text3(1));
    QCOMPARE(client->childAt(260, 70), h.form->Text2(1));
    // The panel is 537 wide, so x = 536 is its last column. The client area is 539 wide, so x =
    // 538 is still inside the window but off the panel.
    QCOMPARE(client->childAt(536, 200), h.form->Picture1());
    QCOMPARE(client->childAt(538, 200), nullptr); // the window's own strip right of the panel
}

void FormTest::fontsAndFrame()
{
    HARNESS(h, kFixtures + "/ten.tst", false);
    // What is drawn is Arial or its metric twin, never some other fallback font.
    const QStringList arialOrTwin = {QStringLiteral("Arial"), QStringLiteral("Liberation Sans")};
    // The casts give the list one element type, since the controls are of different classes.
    for (const QWidget* control :
         {static_cast<QWidget*>(h.form->Text1(0)), static_cast<QWidget*>(h.form->Command1(0)),
          static_cast<QWidget*>(h.form->Text3(9))}) {
        // QFontInfo tells which font was really found, whereas font() only repeats the one that
        // was asked for.
        QVERIFY2(arialOrTwin.contains(QFontInfo(control->font()).family()),
                 qPrintable(control->objectName() + ": " + QFontInfo(control->font()).family()));
    }
    QVERIFY(QFontInfo(h.form->Text1(0)->font()).bold());
    QCOMPARE(h.form->Text1(0)->font().pointSizeF(), 12.0);
    QCOMPARE(h.form->Command1(0)->font().pointSizeF(), 9.0);
    QCOMPARE(h.form->Command2()->font().pointSizeF(), 8.25);
    QCOMPARE(h.form->Text2(0)->font().pointSizeF(), 18.0);
    QCOMPARE(h.form->Text3(0)->palette().color(QPalette::Base), QColor(0, 255, 255));
    QCOMPARE(h.form->Text1(0)->palette().color(QPalette::Text), QColor(0, 0, 192));
    QCOMPARE(h.form->Text2(3)->palette().color(QPalette::Text), QColor(0, 0, 255));
    QVERIFY(!h.form->Text1(0)->hasFrame()); // drawn flat, not sunken
}

void FormTest::tabOrder_data()
{
    QTest::addColumn<bool>("finished");
    QTest::addColumn<QStringList>("forward");
    // Row 0's answer comes straight after its Read button. From row 1 on the order goes by column:
    // the remaining Read buttons first, then the remaining answers. Picture1 stands last because
    // the walk starts from it.
    QStringList before = {"Command1_0", "Text1_0"};
    for (int i = 1; i < kRowCount; ++i) {
        before << QStringLiteral("Command1_%1").arg(i);
    }
    for (int i = 1; i < kRowCount; ++i) {
        before << QStringLiteral("Text1_%1").arg(i);
    }
    before << "Command2"
           << "Picture1";

    // Finished with rows 0 and 5 right: those rows show no correct spelling.
    QStringList after = {"Command1_0", "Text1_0", "Text2_0"};
    for (int i = 1; i < kRowCount; ++i) {
        after << QStringLiteral("Command1_%1").arg(i);
    }
    for (int i = 1; i < kRowCount; ++i) {
        after << QStringLiteral("Text1_%1").arg(i);
    }
    for (int i = 1; i < kRowCount; ++i) {
        after << QStringLiteral("Text2_%1").arg(i);
    }
    // Starting at 1 leaves out row 0 and the test inside leaves out row 5, so eight corrections
    // are left in the cycle.
    for (int i = 1; i < kRowCount; ++i) {
        if (i != 5) {
            after << QStringLiteral("Text3_%1").arg(i);
        }
    }
    after << "Command2"
          << "Text4"
          << "Picture1";
    QTest::newRow("before the finish") << false << before;
    QTest::newRow("after the finish") << true << after;
}

void FormTest::tabOrder()
{
    QFETCH(bool, finished);
    QFETCH(QStringList, forward);
    HARNESS(h);
    if (finished) {
        // Only these two rows are answered. The other eight count as wrong at the finish, and so
        // their corrections show and take the focus.
        h.typeAnswer(0, kTenWords[0]);
        h.typeAnswer(5, kTenWords[5]);
        h.finish();
    }
    QCOMPARE(walkFocus(*h.form, Qt::Key_Tab), forward);

    // The backward walk is the forward one reversed, with Picture1 moved back to the end: A, B,
    // Picture1 becomes Picture1, B, A and then B, A, Picture1.
    QStringList backward = forward;
    std::reverse(backward.begin(), backward.end());
    backward.removeFirst(); // Picture1, where both walks start
    backward << "Picture1";
    QCOMPARE(walkFocus(*h.form, Qt::Key_Backtab), backward);
}

void FormTest::enterAndTab_data()
{
    QTest::addColumn<bool>("finished");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("lands");
    // Enter in an answer goes to the next row's Read button, while Tab follows the focus cycle.
    // The two agree in row 0 and in the last row but part in row 4, where Tab lands on the next
    // answer.
    QTest::newRow("enter row 0") << false << 0 << int(Qt::Key_Return) << "Command1_1";
    QTest::newRow("keypad enter row 0") << false << 0 << int(Qt::Key_Enter) << "Command1_1";
    QTest::newRow("tab row 0") << false << 0 << int(Qt::Key_Tab) << "Command1_1";
    QTest::newRow("enter row 4") << false << 4 << int(Qt::Key_Return) << "Command1_5";
    QTest::newRow("tab row 4") << false << 4 << int(Qt::Key_Tab) << "Text1_5";
    // A tab character that is no Tab key (as an input method or a remapped key sends
    // it) gets past focus navigation: it moves on as Enter does, not as Tab.
    QTest::newRow("tab character row 4") << false << 4 << int(Qt::Key_unknown) << "Command1_5";
    QTest::newRow("enter row 9") << false << 9 << int(Qt::Key_Return) << "Command2";
    QTest::newRow("tab row 9") << false << 9 << int(Qt::Key_Tab) << "Command2";
    QTest::newRow("enter row 0 finished") << true << 0 << int(Qt::Key_Return) << "Command1_1";
    // After the finish marker 1 joins the cycle straight after answer 1, so Tab stops there while
    // Enter still goes to the next Read button.
    QTest::newRow("tab row 0 finished") << true << 0 << int(Qt::Key_Tab) << "Text2_0";
}

void FormTest::enterAndTab()
{
    QFETCH(bool, finished);
    QFETCH(int, row);
    QFETCH(int, key);
    QFETCH(QString, lands);
    HARNESS(h);
    if (finished) {
        h.finish();
    }
    h.typeAnswer(row, "abc");
    if (key == Qt::Key_unknown) {
        // The event is built by hand so that it carries the tab character without the Tab key's
        // code. sendEvent() returns only after it has been handled, so it can live on the stack.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QStringLiteral("\t"));
        QApplication::sendEvent(h.form->Text1(row), &press);
    } else {
        QTest::keyClick(h.form->Text1(row), static_cast<Qt::Key>(key));
    }
    QCOMPARE(focusName(), lands);
    // Landing on a Read button does not press it, and the key typed nothing.
    QVERIFY(h.sounds.played.empty());
    // The finish wrote "?" into the empty answer, and the typing went in after it.
    QCOMPARE(h.form->Text1(row)->text(), QString::fromLatin1(finished ? "?abc" : "abc"));
}

void FormTest::buttonsArePressedBySpaceAndEnter_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("space") << int(Qt::Key_Space);
    QTest::newRow("return") << int(Qt::Key_Return);
    QTest::newRow("keypad enter") << int(Qt::Key_Enter);
}

void FormTest::buttonsArePressedBySpaceAndEnter()
{
    QFETCH(int, key);
    HARNESS(h);
    h.form->Command1(3)->setFocus();
    QTest::keyClick(h.form->Command1(3), static_cast<Qt::Key>(key));
    // A key click is a press and a release, and the two together must read the word only once.
    QCOMPARE(h.sounds.played.size(), std::size_t{1});
    QCOMPARE(focusName(), QStringLiteral("Text1_3"));

    h.form->Command2()->setFocus();
    QTest::keyClick(h.form->Command2(), static_cast<Qt::Key>(key));
    // The score line shows only after the finish, so seeing it proves that the button was pressed.
    QVERIFY(h.form->Text4()->isVisible());
}

// Keys a pupil brings from other programs: F10 opens the menu bar's first menu; a word
// move pressed on a button, as if still in the answer, leaves the focus where it is (Qt
// took it for an arrow and moved along the rows).
void FormTest::desktopKeysOnTheRows()
{
    HARNESS(h);
    h.form->Command1(3)->setFocus();
    QTest::keyClick(h.form->Command1(3), Qt::Key_F10);
    QTRY_VERIFY(h.form->File()->isVisible());
    QTest::keyClick(h.form->File(), Qt::Key_Escape);
    QTRY_VERIFY(!h.form->File()->isVisible());
    for (QWidget* button :
         {static_cast<QWidget*>(h.form->Command1(3)), static_cast<QWidget*>(h.form->Command2())}) {
        for (const Qt::Key key : {Qt::Key_Left, Qt::Key_Right}) {
            button->setFocus();
            QTest::keyClick(button, key, Qt::ControlModifier);
            QCOMPARE(QApplication::focusWidget(), button);
        }
    }
    QVERIFY(h.sounds.played.empty());
}

void FormTest::aHeldEnterPressesOneButtonOnly()
{
    HARNESS(h);
    h.form->Command1(3)->setFocus();
    // The key's first press, then what the keyboard repeats while it is held down.
    auto pressEnter = [](bool repeated) {
        // The last argument marks the event as a keyboard repeat, which is all that tells a held
        // key from a new press. No release is sent in between, just as when a key stays down.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"),
                        repeated);
        // The target is looked up for each press, because the press before may have moved the
        // focus.
        QApplication::sendEvent(QApplication::focusWidget(), &press);
    };
    pressEnter(false);
    QCOMPARE(h.sounds.played.size(), std::size_t{1});
    QCOMPARE(focusName(), QStringLiteral("Text1_3"));
    // Repeats walk on from the answer to the next Read button, but never press it: a held
    // Enter must not race down the rows reading every word.
    pressEnter(true);
    QCOMPARE(focusName(), QStringLiteral("Command1_4"));
    // These two repeats arrive on a Read button. Had either pressed it, a second sound would be
    // recorded and the focus would have moved on to its answer.
    pressEnter(true);
    pressEnter(true);
    QCOMPARE(h.sounds.played.size(), std::size_t{1});
    QCOMPARE(focusName(), QStringLiteral("Command1_4"));
}

void FormTest::typingGoesToTheBoard()
{
    HARNESS(h);
    h.typeAnswer(2, "frend");
    QCOMPARE(h.form->board().row(2).answer, std::string("frend"));
    // The board judges the answer as it is typed, before any finish.
    QCOMPARE(h.form->board().row(2).verdict, Verdict::Wrong);
    QCOMPARE(h.form->Text2(2)->text(), QString()); // hidden, it tells nothing
    QVERIFY(!h.form->Text2(2)->isVisible());
    // Mending the middle of a word keeps the cursor where the pupil is typing.
    h.form->Text1(2)->setCursorPosition(2);
    // From "fr|end" with the cursor at 2, typing "i" gives "fri|end" with the cursor at 3. If the
    // form wrote the text back into the field on each change, the cursor would jump.
    QTest::keyClicks(h.form->Text1(2), "i");
    QCOMPARE(h.form->Text1(2)->text(), QStringLiteral("friend"));
    QCOMPARE(h.form->Text1(2)->cursorPosition(), 3);
    QCOMPARE(h.form->board().row(2).verdict, Verdict::Right);
    // Backspace takes out the "i" just typed, so the board must follow a deletion as well as an
    // insertion.
    QTest::keyClick(h.form->Text1(2), Qt::Key_Backspace);
    QCOMPARE(h.form->board().row(2).answer, std::string("frend"));
}

void FormTest::finishWithSevenRight()
{
    HARNESS(h);
    for (int i = 0; i < 7; ++i) {
        h.typeAnswer(i, kTenWords[i]);
    }
    // Rows 7 and 8 get wrong answers and row 9 gets none. All three count as wrong, which leaves 7
    // of 10, or 70%.
    h.typeAnswer(7, "seperate");
    h.typeAnswer(8, "Tomorrow");
    h.finish();
    QCOMPARE(h.form->Text4()->text(), QStringLiteral("Your Score is  70%"));
    QVERIFY(h.form->Text4()->isVisible());
    for (int i = 0; i < kRowCount; ++i) {
        QVERIFY(h.form->Text2(i)->isVisible());
        // The marker's text is a letter, "J" for right and "K" for wrong. Where faces are drawn,
        // the letter still stands behind them.
        QCOMPARE(h.form->Text2(i)->text(), QString::fromLatin1(i < 7 ? "J" : "K"));
        QCOMPARE(h.form->Text3(i)->isVisible(), i >= 7);
    }
    // The finish writes "?" into an answer that was left empty.
    QCOMPARE(h.form->Text1(9)->text(), QStringLiteral("?"));

    // Typing after the finish changes the shown face at once, not the score.
    h.typeAnswer(0, "x");
    QCOMPARE(h.form->Text2(0)->text(), QStringLiteral("K"));
    QCOMPARE(h.form->Text4()->text(), QStringLiteral("Your Score is  70%"));
}

void FormTest::readClickPlaysThenFocusesTheAnswer()
{
    HARNESS(h);
    QString focusWhenPlayed;
    QTest::mouseClick(h.form->Command1(4), Qt::LeftButton);
    // Sounds are recorded here by path and not heard, so the test can compare exactly what was
    // asked for.
    QCOMPARE(h.sounds.played, std::vector<std::string>{"sounds/believe.wav"});
    // The row's own word goes with it, to be spoken should the recording not play.
    QCOMPARE(h.sounds.words, std::vector<std::string>{"believe"});
    QCOMPARE(focusName(), QStringLiteral("Text1_4"));
    // A sound that does not exist still moves the cursor to the answer.
    QTest::mouseClick(h.form->Command1(9), Qt::LeftButton);
    QCOMPARE(h.sounds.played.back(), std::string("sounds/weird.wav"));
    QCOMPARE(focusName(), QStringLiteral("Text1_9"));
}

void FormTest::soundBesideTheListIsFound()
{
    QTemporaryDir elsewhere;
    // With an empty folder as the working folder, the recording can only be found by looking
    // beside the list. The guard is declared after the temporary folder and so is destroyed before
    // it.
    const ScopedWorkingFolder folder(elsewhere.path());
    QVERIFY(folder.entered);
    HARNESS(h, kSample + "/sample.tst");
    QTest::mouseClick(h.form->Command1(0), Qt::LeftButton);
    QCOMPARE(QString::fromStdString(h.sounds.played.at(0)), kSample + "/because.wav");
}

void FormTest::startUpMessages_data()
{
    // What the reader makes of each file, and so which message the window shows.
    QTest::addColumn<QString>("argument");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("cause");
    QTest::addColumn<int>("entriesRead");
    using K = LoadErrorKind;
    using C = OpenFailure;
    QTest::newRow("ends early") << kFixtures + "/nine.tst" << int(K::EndsEarly) << int(C::None)
                                << 9;
    QTest::newRow("a folder") << kFixtures << int(K::CannotOpen) << int(C::Folder) << 0;
    // This device gives out bytes without end, so it has to be refused by its kind before any
    // reading starts.
    QTest::newRow("a device") << "/dev/zero" << int(K::CannotOpen) << int(C::NotAFile) << 0;
    QTest::newRow("relative, missing")
        << "no such list.tst" << int(K::CannotOpen) << int(C::Missing) << 0;
}

void FormTest::startUpMessages()
{
    QFETCH(QString, argument);
    QFETCH(int, kind);
    QFETCH(int, cause);
    QFETCH(int, entriesRead);
    // HARNESS is not used because loading has to fail here. The recorders are declared before the
    // form, so they outlive it.
    Recorders recorders;
    Form1 form(recorders.seams());
    const std::string path = QFile::encodeName(argument).toStdString();
    QVERIFY(!form.loadAtStart(path));
    const LoadError failure{static_cast<LoadErrorKind>(kind), path, static_cast<OpenFailure>(cause),
                            entriesRead};
    // Exactly one message is expected. Its text comes from the same function the form should use,
    // so this checks which failure was found; the wording is checked separately below.
    QCOMPARE(recorders.messages.texts, std::vector<QString>{loadFailureText(failure)});
    QVERIFY(!form.isVisible());
}

void FormTest::loadFailureTextsSayWhyInPlainWords_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("cause");
    // Only the end of the sentence is listed, since the test itself puts the start and the file's
    // name in front of it.
    QTest::addColumn<QString>("ending");
    using K = LoadErrorKind;
    using C = OpenFailure;
    QTest::newRow("missing") << int(K::CannotOpen) << int(C::Missing)
                             << "cannot be opened: there is no such file.";
    QTest::newRow("a folder") << int(K::CannotOpen) << int(C::Folder)
                              << "cannot be opened: it is a folder, not a file.";
    QTest::newRow("not a file") << int(K::CannotOpen) << int(C::NotAFile)
                                << "cannot be opened: it is not an ordinary file.";
    QTest::newRow("not allowed") << int(K::CannotOpen) << int(C::NotPermitted)
                                 << "cannot be opened: you are not allowed to read it.";
    QTest::newRow("other open failure")
        << int(K::CannotOpen) << int(C::Other) << "cannot be opened.";
    QTest::newRow("read failed") << int(K::CannotRead) << int(C::None) << "could not be read.";
    QTest::newRow("ends early") << int(K::EndsEarly) << int(C::None)
                                << "ends early: it holds 5 of its 10 words and sounds.";
    QTest::newRow("field too long") << int(K::FieldTooLong) << int(C::None)
                                    << "has a word or sound name longer than 4096 bytes.";
}

void FormTest::loadFailureTextsSayWhyInPlainWords()
{
    QFETCH(int, kind);
    QFETCH(int, cause);
    QFETCH(QString, ending);
    // Only a list that ends early says how many entries it held.
    const int entriesRead = 5;
    const LoadError failure{static_cast<LoadErrorKind>(kind), "/lists/week 3.tst",
                            static_cast<OpenFailure>(cause), entriesRead};
    QCOMPARE(loadFailureText(failure), "The word list \"/lists/week 3.tst\" " + ending);
    // A relative path is named in full, so that the teacher can find the file.
    const LoadError relative{static_cast<LoadErrorKind>(kind), "week 3.tst",
                             static_cast<OpenFailure>(cause), entriesRead};
    // The expected path is worked out from the current folder at run time, so the test does not
    // depend on where it is started.
    QCOMPARE(loadFailureText(relative),
             "The word list \"" + QDir::current().absoluteFilePath("week 3.tst") + "\" " + ending);
    // A name that looks like a place for a number is named as it is, whatever the reason.
    for (const char* name : {"/lists/week%1.tst", "/lists/Lists%2C week 3.tst",
                             "/lists/%L1 and %3.tst", "/lists/100%%.tst", "/lists/%n.tst"}) {
        // Chained QString::arg() calls would trip over such names, because a marker inside an
        // inserted name is open to the next call. With "/lists/week%1.tst", the count 5 could land
        // in the name and make it "week5.tst".
        const LoadError odd{static_cast<LoadErrorKind>(kind), name, static_cast<OpenFailure>(cause),
                            entriesRead};
        QCOMPARE(loadFailureText(odd),
                 "The word list \"" + QString::fromUtf8(name) + "\" " + ending);
    }
}

void FormTest::markersDrawFacesAndSpeakMeaning()
{
    HARNESS(h);
    h.typeAnswer(0, kTenWords[0]);
    h.finish();
    MarkerField* right = h.form->Text2(0);
    MarkerField* wrong = h.form->Text2(2);
    QCOMPARE(right->text(), QStringLiteral("J"));
    QCOMPARE(wrong->text(), QStringLiteral("K"));

    if (right->drawsFaces()) {
        // A face in the marker's blue, in the top left, and not the same face twice.
        const QImage smile = right->grab(QRect(0, 0, 30, 30)).toImage();
        const QImage straight = wrong->grab(QRect(0, 0, 30, 30)).toImage();
        auto bluePixels = [](const QImage& image) {
            int count = 0;
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    const QColor c = image.pixelColor(x, y);
                    count += c.blue() > 200 && c.red() < 80 && c.green() < 80;
                }
            }
            return count;
        };
        QVERIFY(bluePixels(smile) > 40);
        QVERIFY(bluePixels(straight) > 40);
        QVERIFY(smile != straight);
    }

    QAccessibleInterface* a11y = QAccessible::queryAccessibleInterface(right);
    QVERIFY(a11y);
    // Named with the verdict: a screen reader reads a label's name where Tab brings it.
    QCOMPARE(a11y->text(QAccessible::Name), QStringLiteral("Result 1, right"));
    QCOMPARE(a11y->text(QAccessible::Value), QStringLiteral("right"));
    QCOMPARE(QAccessible::queryAccessibleInterface(wrong)->text(QAccessible::Name),
             QStringLiteral("Result 3, wrong"));
    QCOMPARE(QAccessible::queryAccessibleInterface(wrong)->text(QAccessible::Value),
             QStringLiteral("wrong"));
    QCOMPARE(QAccessible::queryAccessibleInterface(h.form->Command1(0))->text(QAccessible::Name),
             QStringLiteral("Read word 1"));
    QCOMPARE(QAccessible::queryAccessibleInterface(h.form->Text1(0))->text(QAccessible::Name),
             QStringLiteral("Answer 1"));
}

void FormTest::hiddenFieldsGiveNoAnswerAway()
{
    HARNESS(h);
    // One right and one wrong answer are typed, so that a leak of either verdict would show up.
    h.typeAnswer(0, kTenWords[0]);
    h.typeAnswer(1, QStringLiteral("wrong"));
    // Before the finish a screen reader finds the hidden corrections, markers and score
    // line by name, but none of them says a word, right or wrong.
    for (QWidget* hidden :
         {static_cast<QWidget*>(h.form->Text3(0)), static_cast<QWidget*>(h.form->Text3(1)),
          static_cast<QWidget*>(h.form->Text2(0)), static_cast<QWidget*>(h.form->Text2(1)),
          static_cast<QWidget*>(h.form->Text4())}) {
        QAccessibleInterface* a11y = QAccessible::queryAccessibleInterface(hidden);
        QVERIFY(a11y);
        QVERIFY(a11y->state().invisible);
        QCOMPARE(a11y->text(QAccessible::Value), QString());
        QCOMPARE(a11y->text(QAccessible::Description), QString());
        // A screen reader can also read a field through its text interface, so an empty Value
        // alone is not enough. Controls without that interface return null.
        if (QAccessibleTextInterface* text = a11y->textInterface()) {
            QCOMPARE(text->characterCount(), 0);
        }
    }
    QCOMPARE(QAccessible::queryAccessibleInterface(h.form->Text3(0))->text(QAccessible::Name),
             QStringLiteral("Correct spelling 1"));
    // Once shown, each says what it shows.
    h.finish();
    // Row 1 is used because its answer was wrong. Row 0 was right, so its correction stays hidden
    // even after the finish.
    QCOMPARE(QAccessible::queryAccessibleInterface(h.form->Text3(1))->text(QAccessible::Value),
             kTenWords[1]);
    QCOMPARE(QAccessible::queryAccessibleInterface(h.form->Text2(1))->text(QAccessible::Value),
             QStringLiteral("wrong"));
    QVERIFY(QAccessible::queryAccessibleInterface(h.form->Text4())
                ->text(QAccessible::Value)
                .startsWith(QStringLiteral("Your Score is")));
}

void FormTest::answersAskForNoPrediction()
{
    HARNESS(h, kFixtures + "/ten.tst", false);
    const Qt::InputMethodHints hints = h.form->Text1(0)->inputMethodHints();
    // Without these hints an on-screen keyboard could suggest the spelling being tested or put in
    // a capital that the pupil did not type.
    QVERIFY(hints & Qt::ImhNoPredictiveText);
    QVERIFY(hints & Qt::ImhNoAutoUppercase);
}

void FormTest::aDarkDesktopLeavesTheSheetReadable_data()
{
    QTest::addColumn<bool>("dark");
    QTest::newRow("light desktop") << false;
    QTest::newRow("dark desktop") << true;
}

void FormTest::aDarkDesktopLeavesTheSheetReadable()
{
    QFETCH(bool, dark);
    // The desktop's palette is kept from before any change, for the comparison at the end.
    const QPalette desktop = QApplication::palette();
    // The palette has to be in place before the harness builds the form, so that the form starts
    // up on a dark desktop.
    const ScopedPalette palette(dark ? darkPalette() : desktop);
    HARNESS(h);
    h.finishTenWithRow3Wrong();
    h.form->Text1(5)->clear(); // an empty answer field, whose frame alone shows it
    // With the focus on the panel, no field or button is caught with a cursor or a focus frame
    // that would upset the colours measured.
    h.form->Picture1()->setFocus();
    const QImage shot = h.form->grab().toImage();
    // A control's place is given relative to its parent, but the picture covers the whole window
    // with its menu bar, so it is mapped to the form first. The result is used directly as pixel
    // positions, which fits a device pixel ratio of 1.
    auto at = [&h](QWidget* w) { return QRect(w->mapTo(h.form.get(), QPoint(0, 0)), w->size()); };

    // The panel is white, and so is what lies behind every face: no patch of another colour.
    QCOMPARE(shot.pixelColor(at(h.form->Picture1()).center() + QPoint(180, 0)), QColor(Qt::white));
    for (const int row : {1, 4}) {
        const QRect marker = at(h.form->Text2(row));
        QCOMPARE(shot.pixelColor(marker.bottomLeft() + QPoint(2, -2)), QColor(Qt::white));
    }
    // Every text reads at 4.5:1 or better against what is behind it.
    for (QWidget* text :
         {static_cast<QWidget*>(h.form->Text1(0)), static_cast<QWidget*>(h.form->Text3(3)),
          static_cast<QWidget*>(h.form->Text4()), static_cast<QWidget*>(h.form->Command1(0)),
          static_cast<QWidget*>(h.form->Command2())}) {
        // Four pixels come off each side so that the control's frame is not taken for its ink or
        // its paper.
        const QRect inside = at(text).adjusted(4, 4, -4, -4);
        // The darkest and lightest pixels stand for text and background. As contrast() ignores
        // their order, light text on a dark button is measured just as well.
        const auto [ink, paper] = extremes(shot, inside);
        QVERIFY2(
            contrast(ink, paper) >= 4.5,
            qPrintable(
                QStringLiteral("%1: %2 on %3").arg(text->objectName(), ink.name(), paper.name())));
    }
    // Marker 1 is 34 high and starts at y = 24, while marker 2 starts at y = 56. Taking 4 off the
    // bottom ends the region at y = 53, clear of the next face.
    const QRect face = at(h.form->Text2(0)).adjusted(0, 0, 0, -4);
    const auto [faceInk, facePaper] = extremes(shot, face);
    QVERIFY(contrast(faceInk, facePaper) >= 4.5);
    // The empty field's frame stands out from the field and the panel (3:1 for a border).
    const QRect empty = at(h.form->Text1(5));
    // The middle of the top edge is a pixel of the frame itself, well away from the corners.
    const QColor frame = shot.pixelColor(empty.left() + empty.width() / 2, empty.top());
    QVERIFY2(contrast(frame, shot.pixelColor(empty.center())) >= 3.0, qPrintable(frame.name()));
    // The menu bar follows the desktop.
    QCOMPARE(h.form->menuBar()->palette().color(QPalette::Window),
             QApplication::palette().color(QPalette::Window));
    if (!dark) {
        // On a light desktop the sheet keeps the desktop's own colours, as before.
        QCOMPARE(h.form->centralWidget()->palette().color(QPalette::Base),
                 desktop.color(QPalette::Base));
        QCOMPARE(h.form->centralWidget()->palette().color(QPalette::Button),
                 desktop.color(QPalette::Button));
    }
}

void FormTest::longWordsShowTheirStart()
{
    const QString word = QStringLiteral("antidisestablishmentarianism-and-then-some");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile list(dir.filePath(QStringLiteral("long.tst")));
    QVERIFY(list.open(QIODevice::WriteOnly));
    for (int i = 0; i < kRowCount; ++i) {
        // Each line holds a word, a comma and a sound name. No sound is asked for in this test, so
        // the file named need not exist.
        list.write(word.toUtf8() + ",none.wav\r\n");
    }
    // Closing writes out what is still buffered. It must come before the form reads the list.
    list.close();
    HARNESS(h, list.fileName());
    // The typed part is the 28 letters of the long word and "-a", 30 in all. It is not the whole
    // word, so the row is wrong and its correction shows.
    h.typeAnswer(0, word.left(30));
    h.finish();
    // What the program wrote reads from its first letter; the pupil's typing is untouched.
    QCOMPARE(h.form->Text3(0)->cursorPosition(), 0);
    QCOMPARE(h.form->Text1(1)->text(), QStringLiteral("?"));
    // The cursor stays after the 30th letter, where typing left it, so the finish must not send
    // this field back to its start.
    QCOMPARE(h.form->Text1(0)->cursorPosition(), 30);
    QCOMPARE(h.form->Text1(1)->cursorPosition(), 0);
    // Coming back into a field the program wrote, typing goes on at its end.
    h.form->Text1(1)->setFocus();
    // The cursor was at 0, so without the move on focus the result would be "x?".
    QTest::keyClicks(h.form->Text1(1), "x");
    QCOMPARE(h.form->Text1(1)->text(), QStringLiteral("?x"));
}

// Supplies main(), which creates the QApplication and runs the slots. The .moc file is included
// below because a Q_OBJECT class defined in a source file needs its generated code compiled along
// with it.
QTEST_MAIN(FormTest)
#include "form_test.moc"
