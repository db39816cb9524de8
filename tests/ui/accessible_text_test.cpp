// What a screen reader is given for the single-line fields: characters, words, sentences
// and lines at, before and after every offset, for every kind of text a list may hold,
// each call answered (Qt 6.4's own interface never answers some); the interface on every
// line edit of the window and of the file dialog; and markers that send no caret notices.

#include "harness.h"
#include "test_window/accessible_line_edit.h"
#include "test_window/accessible_notices.h"
#include "test_window/marker_field.h"

#include <QAccessible>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>
#include <vector>

using namespace orthavel;
using namespace orthavel::testing_support;

namespace {

using Boundary = QAccessible::TextBoundaryType;

const char* boundaryName(Boundary boundary)
{
    switch (boundary) {
    case QAccessible::CharBoundary:
        return "char";
    case QAccessible::WordBoundary:
        return "word";
    case QAccessible::SentenceBoundary:
        return "sentence";
    case QAccessible::ParagraphBoundary:
        return "paragraph";
    case QAccessible::LineBoundary:
        return "line";
    case QAccessible::NoBoundary:
        return "none";
    }
    return "?";
}

// Ends the whole test at once, saying which call, when a call has not returned within
// two seconds: a hang then fails in seconds rather than at ctest's timeout.
class Watchdog {
public:
    Watchdog()
        : m_thread([this] {
              std::unique_lock lock(m_mutex);
              while (!m_stop) {
                  if (m_armed && std::chrono::steady_clock::now() > m_deadline) {
                      std::fprintf(stderr, "FAIL: no answer within 2 s: %s\n", m_call.c_str());
                      std::fflush(stderr);
                      std::_Exit(3);
                  }
                  m_wake.wait_for(lock, std::chrono::milliseconds(50));
              }
          })
    {
    }
    ~Watchdog()
    {
        {
            std::lock_guard lock(m_mutex);
            m_stop = true;
        }
        m_wake.notify_all();
        m_thread.join();
    }
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

    template <typename Call> auto bounded(const std::string& what, Call call)
    {
        {
            std::lock_guard lock(m_mutex);
            m_call = what;
            m_deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
            m_armed = true;
        }
        auto result = call();
        std::lock_guard lock(m_mutex);
        m_armed = false;
        return result;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_stop = false;
    bool m_armed = false;
    std::chrono::steady_clock::time_point m_deadline;
    std::string m_call;
    std::thread m_thread;
};

struct Item {
    int start = -2;
    int end = -2;
    QString text;
    bool operator==(const Item&) const = default;
};

QString show(const Item& item)
{
    return QStringLiteral("[%1, %2] \"%3\"").arg(item.start).arg(item.end).arg(item.text);
}

enum class Side { Before, At, After };

Item ask(Watchdog& watchdog, QAccessibleTextInterface* text, Side side, int offset,
         Boundary boundary)
{
    const char* sideName = side == Side::Before ? "before" : side == Side::At ? "at" : "after";
    const std::string what = std::string("text ") + sideName + " offset " + std::to_string(offset) +
                             " by " + boundaryName(boundary);
    return watchdog.bounded(what, [&] {
        Item item;
        if (side == Side::Before) {
            item.text = text->textBeforeOffset(offset, boundary, &item.start, &item.end);
        } else if (side == Side::At) {
            item.text = text->textAtOffset(offset, boundary, &item.start, &item.end);
        } else {
            item.text = text->textAfterOffset(offset, boundary, &item.start, &item.end);
        }
        return item;
    });
}

const Item kNothing{-1, -1, QString()};

// The child process of qtOwnInterfaceHangs: Qt's own interface for a plain QLineEdit
// holding argv[2], asked for the item at argv[4] by boundary argv[3]; prints what it got.
int askQtsOwnInterface(char** argv)
{
    int argc = 1;
    QApplication app(argc, argv);
    QLineEdit edit;
    edit.setText(QString::fromUtf8(argv[2]));
    QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(&edit)->textInterface();
    int start = 0;
    int end = 0;
    const QString found = text->textAtOffset(
        std::atoi(argv[4]), static_cast<Boundary>(std::atoi(argv[3])), &start, &end);
    std::printf("[%d, %d] %s\n", start, end, found.toUtf8().constData());
    return 0;
}

} // namespace

class AccessibleTextTest : public QObject {
    Q_OBJECT
private slots:
    void qtOwnInterfaceHangs_data();
    void qtOwnInterfaceHangs();
    void itemsAtEveryOffset_data();
    void itemsAtEveryOffset();
    void everyLineEditHasIt();
    void behavesAsQtsOwnOtherwise();
    void noticesComeFromWhereThePupilIs();

private:
    Watchdog m_watchdog;
};

// Characterisation of Debian's Qt 6.4.2, the reason for AccessibleLineEdit: its own
// interface, in a child process, spins for ever at the end of a word or a sentence (and
// at -1, the end, and -2, the cursor, which sits at the end after setText). A row that
// answers shows the child itself runs and prints. Once this fails, Qt has been mended.
void AccessibleTextTest::qtOwnInterfaceHangs_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("boundary");
    QTest::addColumn<int>("offset");
    QTest::addColumn<QString>("answer"); // empty: never answers

    QTest::newRow("inside a word answers")
        << "freind" << int(QAccessible::WordBoundary) << 3 << "[0, 6] freind";
    QTest::newRow("word at the end") << "freind" << int(QAccessible::WordBoundary) << 6 << "";
    QTest::newRow("word at -1") << "my freind" << int(QAccessible::WordBoundary) << -1 << "";
    QTest::newRow("word at the cursor") << "freind" << int(QAccessible::WordBoundary) << -2 << "";
    QTest::newRow("sentence at the end")
        << "my freind" << int(QAccessible::SentenceBoundary) << 9 << "";
    QTest::newRow("Hebrew word at the end")
        << QString::fromUtf8("שלום עולם") << int(QAccessible::WordBoundary) << 9 << "";
}

void AccessibleTextTest::qtOwnInterfaceHangs()
{
    QFETCH(QString, text);
    QFETCH(int, boundary);
    QFETCH(int, offset);
    QFETCH(QString, answer);
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(
        QCoreApplication::applicationFilePath(),
        {QStringLiteral("--ask-qt"), text, QString::number(boundary), QString::number(offset)});
    QVERIFY(child.waitForStarted());
    const bool answered = child.waitForFinished(answer.isEmpty() ? 3000 : 30000);
    if (!answered) {
        child.kill();
        child.waitForFinished();
    }
    QCOMPARE(answered, !answer.isEmpty());
    if (answered) {
        QCOMPARE(QString::fromUtf8(child.readAllStandardOutput()).trimmed(), answer);
    }
}

// Each row: a text, and its characters, words and sentences as a reader should find
// them from start to end (a word item is a word or what lies between two words).
void AccessibleTextTest::itemsAtEveryOffset_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("chars");
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<QStringList>("sentences");

    const QString acute = QString::fromUtf8("e\u0301");
    QTest::newRow("ASCII") << "freind" << QStringList{"f", "r", "e", "i", "n", "d"}
                           << QStringList{"freind"} << QStringList{"freind"};
    QTest::newRow("two words, space at the end")
        << "my freind " << QStringList{"m", "y", " ", "f", "r", "e", "i", "n", "d", " "}
        << QStringList{"my", " ", "freind", " "} << QStringList{"my freind "};
    QTest::newRow("combining mark")
        << "b" + acute + "lieve" << QStringList{"b", acute, "l", "i", "e", "v", "e"}
        << QStringList{"b" + acute + "lieve"} << QStringList{"b" + acute + "lieve"};
    const QString thumb = QString::fromUtf8("\U0001F44D\U0001F3FD");
    const QString family = QString::fromUtf8("\U0001F468\u200D\U0001F469\u200D\U0001F467");
    const QString flag = QString::fromUtf8("\U0001F3F3\uFE0F\u200D\U0001F308");
    QTest::newRow("emoji, skin tone and ZWJ sequences")
        << "ok" + thumb + family + " " + flag << QStringList{"o", "k", thumb, family, " ", flag}
        << QStringList{"ok", thumb + family + " " + flag}
        << QStringList{"ok" + thumb + family + " " + flag};
    QTest::newRow("right to left")
        << QString::fromUtf8("שלום עולם") << QString::fromUtf8("ש,ל,ו,ם, ,ע,ו,ל,ם").split(',')
        << QStringList{QString::fromUtf8("שלום"), " ", QString::fromUtf8("עולם")}
        << QStringList{QString::fromUtf8("שלום עולם")};
    QTest::newRow("two sentences")
        << "Go. Now." << QStringList{"G", "o", ".", " ", "N", "o", "w", "."}
        << QStringList{"Go", ". ", "Now", "."} << QStringList{"Go. ", "Now."};
}

void AccessibleTextTest::itemsAtEveryOffset()
{
    QFETCH(QString, text);
    QFETCH(QStringList, chars);
    QFETCH(QStringList, words);
    QFETCH(QStringList, sentences);
    QLineEdit edit;
    edit.setText(text);
    AccessibleLineEdit accessible(&edit);
    QAccessibleTextInterface* iface = accessible.textInterface();
    QVERIFY(iface);
    const int length = static_cast<int>(text.size());
    const QStringList whole{text};
    const std::vector<std::pair<Boundary, QStringList>> kinds = {
        {QAccessible::CharBoundary, chars},         {QAccessible::WordBoundary, words},
        {QAccessible::SentenceBoundary, sentences}, {QAccessible::ParagraphBoundary, whole},
        {QAccessible::LineBoundary, whole},         {QAccessible::NoBoundary, whole}};
    for (const auto& [boundary, expected] : kinds) {
        // Where each expected item starts and ends.
        std::vector<Item> items;
        int from = 0;
        for (const QString& piece : expected) {
            items.push_back({from, from + static_cast<int>(piece.size()), piece});
            from += static_cast<int>(piece.size());
        }
        QCOMPARE(from, length);
        const bool wholeText = boundary == QAccessible::ParagraphBoundary ||
                               boundary == QAccessible::LineBoundary ||
                               boundary == QAccessible::NoBoundary;
        for (int offset = 0; offset <= length + 1; ++offset) {
            const QString where =
                QStringLiteral("%1 at offset %2").arg(boundaryName(boundary)).arg(offset);
            const Item at = ask(m_watchdog, iface, Side::At, offset, boundary);
            const Item before = ask(m_watchdog, iface, Side::Before, offset, boundary);
            const Item after = ask(m_watchdog, iface, Side::After, offset, boundary);
            if (offset > length) {
                // Past the end there is nothing, whatever is asked.
                QVERIFY2(at == kNothing && before == kNothing && after == kNothing,
                         qPrintable(where));
                continue;
            }
            // The expected item holding the offset; at the end, the last one (for a
            // character, none: there is no character at the end).
            std::size_t k = 0;
            while (k + 1 < items.size() && items[k].end <= offset) {
                ++k;
            }
            const bool charAtEnd =
                offset == length && boundary == QAccessible::CharBoundary && !wholeText;
            const Item expectedAt = charAtEnd ? kNothing : items[k];
            QVERIFY2(at == expectedAt,
                     qPrintable(where + ": " + show(at) + ", not " + show(expectedAt)));
            if (!charAtEnd) {
                QVERIFY2(at.start <= offset && offset <= at.end && at.start < at.end,
                         qPrintable(where));
            }
            QCOMPARE(at.text, text.mid(at.start, at.end - at.start));
            // The neighbours: the item before the one at the offset ends where it
            // starts, the one after starts where it ends; none before the first or
            // after the last.
            const std::size_t held = charAtEnd ? items.size() : k;
            const Item expectedBefore = held == 0 ? kNothing : items[held - 1];
            const Item expectedAfter = held + 1 >= items.size() ? kNothing : items[held + 1];
            QVERIFY2(before == expectedBefore, qPrintable(where + " before: " + show(before) +
                                                          ", not " + show(expectedBefore)));
            QVERIFY2(after == expectedAfter,
                     qPrintable(where + " after: " + show(after) + ", not " + show(expectedAfter)));
        }
        // AT-SPI's -1 is the end and -2 the cursor.
        edit.setCursorPosition(0);
        QCOMPARE(ask(m_watchdog, iface, Side::At, -2, boundary), items.front());
        QCOMPARE(ask(m_watchdog, iface, Side::At, -1, boundary),
                 boundary == QAccessible::CharBoundary ? kNothing : items.back());
        QCOMPARE(ask(m_watchdog, iface, Side::At, -3, boundary), kNothing);
    }
    // The text has one attribute run, from its start to its end, at every offset: a reader
    // that reads a line run by run hears all of it.
    for (int offset = 0; offset <= length; ++offset) {
        int start = -2;
        int end = -2;
        QCOMPARE(iface->attributes(offset, &start, &end), QString());
        QVERIFY2(start == 0 && end == length,
                 qPrintable(
                     QStringLiteral("the run at %1 is [%2, %3]").arg(offset).arg(start).arg(end)));
    }
}

// Answers, correct spellings, the score line and the file dialog's name box get the
// interface; markers keep their own, other controls Qt's.
void AccessibleTextTest::everyLineEditHasIt()
{
    HARNESS(h);
    auto ours = [](QWidget* widget) {
        return dynamic_cast<AccessibleLineEdit*>(QAccessible::queryAccessibleInterface(widget)) !=
               nullptr;
    };
    h.finishTenWithRow3Wrong();
    for (int i = 0; i < kRowCount; ++i) {
        QVERIFY(ours(h.form->Text1(i)));
        QVERIFY(ours(h.form->Text3(i)));
        QVERIFY(!ours(h.form->Text2(i)));
        QCOMPARE(QAccessible::queryAccessibleInterface(h.form->Text2(i))->text(QAccessible::Value),
                 i == 3 ? QStringLiteral("wrong") : QStringLiteral("right"));
    }
    QVERIFY(ours(h.form->Text4()));
    QVERIFY(!ours(h.form->Command1(0)));
    QCOMPARE(QAccessible::queryAccessibleInterface(h.form->Command1(0))->role(),
             QAccessible::Button);

    // The word at the end of an answer, as a reader moving by word asks for it.
    QAccessibleTextInterface* answer =
        QAccessible::queryAccessibleInterface(h.form->Text1(3))->textInterface();
    QCOMPARE(ask(m_watchdog, answer, Side::At, -2, QAccessible::WordBoundary),
             (Item{0, 8, QStringLiteral("beatiful")}));

    QFileDialog dialog(h.form.get());
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    QVERIFY(name);
    QVERIFY(ours(name));
    name->setText(QStringLiteral("week 3.tst"));
    QAccessibleTextInterface* box = QAccessible::queryAccessibleInterface(name)->textInterface();
    QCOMPARE(ask(m_watchdog, box, Side::At, -1, QAccessible::WordBoundary),
             (Item{7, 10, QStringLiteral("tst")}));
    QCOMPARE(ask(m_watchdog, box, Side::At, 10, QAccessible::SentenceBoundary),
             (Item{0, 10, QStringLiteral("week 3.tst")}));
}

// Apart from its boundaries the interface is Qt's line edit's: role, name, value, states,
// caret, selection, editing, and nothing given away by a password field.
void AccessibleTextTest::behavesAsQtsOwnOtherwise()
{
    QWidget window;
    auto* edit = new QLineEdit(&window);
    edit->setAccessibleName(QStringLiteral("Answer 1"));
    edit->setText(QStringLiteral("my freind"));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    AccessibleLineEdit accessible(edit);
    QCOMPARE(accessible.role(), QAccessible::EditableText);
    QCOMPARE(accessible.text(QAccessible::Name), QStringLiteral("Answer 1"));
    QCOMPARE(accessible.text(QAccessible::Value), QStringLiteral("my freind"));
    QVERIFY(accessible.state().editable);
    QVERIFY(accessible.state().selectableText);
    QVERIFY(!accessible.state().readOnly);
    edit->setReadOnly(true);
    QVERIFY(accessible.state().readOnly);
    edit->setReadOnly(false);

    QAccessibleTextInterface* text = accessible.textInterface();
    QCOMPARE(text->characterCount(), 9);
    QCOMPARE(text->text(3, 9), QStringLiteral("freind"));
    text->setCursorPosition(4);
    QCOMPARE(edit->cursorPosition(), 4);
    QCOMPARE(text->cursorPosition(), 4);
    QCOMPARE(text->selectionCount(), 0);
    text->setSelection(0, 3, 9);
    QCOMPARE(edit->selectedText(), QStringLiteral("freind"));
    int start = 0;
    int end = 0;
    text->selection(0, &start, &end);
    QCOMPARE(std::make_pair(start, end), std::make_pair(3, 9));
    QCOMPARE(text->selectionCount(), 1);
    text->removeSelection(0);
    QVERIFY(!edit->hasSelectedText());

    // A character's box lies in the field, the second to the right of the first.
    const QRect first = text->characterRect(0);
    const QRect second = text->characterRect(1);
    QVERIFY(!first.isEmpty());
    QVERIFY(QRect(edit->mapToGlobal(QPoint()), edit->size()).contains(first));
    QVERIFY(second.left() >= first.right());
    QCOMPARE(text->offsetAtPoint(second.center()), 1);

    QAccessibleEditableTextInterface* editable = accessible.editableTextInterface();
    QVERIFY(editable);
    editable->replaceText(3, 9, QStringLiteral("friend"));
    QCOMPARE(edit->text(), QStringLiteral("my friend"));
    editable->deleteText(0, 3);
    QCOMPARE(edit->text(), QStringLiteral("friend"));
    editable->insertText(0, QStringLiteral("a "));
    QCOMPARE(edit->text(), QStringLiteral("a friend"));
    accessible.setText(QAccessible::Value, QStringLiteral("because"));
    QCOMPARE(edit->text(), QStringLiteral("because"));

    edit->setEchoMode(QLineEdit::Password);
    QCOMPARE(accessible.text(QAccessible::Value), QStringLiteral("*******"));
    QVERIFY(accessible.state().passwordEdit);
    QCOMPARE(text->text(0, 7), QString());
    QCOMPARE(ask(m_watchdog, text, Side::At, 2, QAccessible::WordBoundary), kNothing);
}

namespace {

std::vector<std::pair<QAccessible::Event, QObject*>> g_notices;

void recordNotice(QAccessibleEvent* event)
{
    g_notices.emplace_back(event->type(), event->object());
}

} // namespace

// What reaches the platform's accessibility. A marker's interface has no text, so a caret
// notice from it is one Qt's AT-SPI bridge warns about: markers send none. A field the
// program writes while the pupil is elsewhere (the finish writes "?", the corrections, the
// score line) sends no text notice either: Orca reads its notices late and took one from
// the score line, focused meanwhile, for the focus already being there, and said nothing.
// What the pupil types, where the focus is, is told as always. Notices are sent only while
// Qt's AT-SPI bridge runs, so this runs on an X display with an accessibility bus
// (on_display.sh, with_atspi_bus.sh).
void AccessibleTextTest::noticesComeFromWhereThePupilIs()
{
    // The bridge is made at the first question and started on the next turn of the loop.
    QTRY_VERIFY2(QAccessible::isActive(), "Qt's AT-SPI bridge is not running: this needs an X "
                                          "display and an accessibility bus");
    HARNESS(h);
    // Tab into an empty answer: its focus is told first. Qt selects the (empty) text as
    // the focus comes and told that as a caret and a selection notice ahead of the focus,
    // after which Orca took the focus as known and said nothing.
    h.form->Command1(0)->setFocus(Qt::OtherFocusReason);
    g_notices.clear();
    const QAccessible::UpdateHandler previous = setNoticeSink(recordNotice);
    QTest::keyClick(h.form->Command1(0), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), h.form->Text1(0));
    const auto tabbedIn = g_notices;
    const auto firstFromAnswer =
        std::find_if(tabbedIn.begin(), tabbedIn.end(),
                     [&](const auto& notice) { return notice.second == h.form->Text1(0); });
    QVERIFY(firstFromAnswer != tabbedIn.end());
    QCOMPARE(firstFromAnswer->first, QAccessible::Focus);
    g_notices.clear();
    for (int i = 0; i < kRowCount - 1; ++i) {
        h.typeAnswer(i, i == 3 ? QStringLiteral("beatiful") : kTenWords[i]);
    }
    const auto typed = g_notices;
    g_notices.clear();
    h.form->Command2()->setFocus();
    h.finish();
    // As under a screen reader, the score line then takes the focus, with the cursor at its
    // end; the focus notice tells where the cursor is.
    h.form->Text4()->setFocus(Qt::OtherFocusReason);
    const auto atFinish = g_notices;
    g_notices.clear();
    h.form->Text2(3)->setFocus();
    QTest::keyClicks(h.form->Text2(3), QStringLiteral("KJ"));
    QTest::keyClick(h.form->Text2(3), Qt::Key_Home);
    const auto inMarker = g_notices;
    setNoticeSink(previous);

    auto isText = [](QAccessible::Event type) {
        return type == QAccessible::TextCaretMoved || type == QAccessible::TextInserted ||
               type == QAccessible::TextRemoved || type == QAccessible::TextUpdated ||
               type == QAccessible::TextSelectionChanged;
    };
    auto count = [](const auto& notices, QObject* from, QAccessible::Event type) {
        return std::count_if(notices.begin(), notices.end(), [&](const auto& notice) {
            return notice.first == type && notice.second == from;
        });
    };
    // Typing is heard: each answer tells of its new text and its caret.
    for (int i = 0; i < kRowCount - 1; ++i) {
        QVERIFY(count(typed, h.form->Text1(i), QAccessible::TextCaretMoved) > 0);
        QVERIFY(count(typed, h.form->Text1(i), QAccessible::TextInserted) +
                    count(typed, h.form->Text1(i), QAccessible::TextUpdated) >
                0);
    }
    // The finish writes ten markers, a "?", a correction and the score line, and tells
    // none of it as text; what it shows is still told.
    QVERIFY(!atFinish.empty());
    for (const auto& [type, object] : atFinish) {
        QVERIFY2(!isText(type),
                 qPrintable(QStringLiteral("a text notice (%1) from %2 at the finish")
                                .arg(int(type))
                                .arg(object->objectName())));
    }
    QVERIFY(count(atFinish, h.form->Text4(), QAccessible::ObjectShow) > 0);
    // A verdict is told when it changes, not each time it is written: a right answer once,
    // the wrong one twice at most (its slips follow its verdict), the score in words once.
    // Qt told each three or four times, and the screen reader read them all before the score.
    for (int i = 0; i < kRowCount; ++i) {
        const auto told = count(atFinish, h.form->Text1(i), QAccessible::DescriptionChanged);
        QVERIFY2(
            i == 3 || i == kRowCount - 1 ? told >= 1 && told <= 2 : told == 1,
            qPrintable(QStringLiteral("answer %1's description told %2 times").arg(i).arg(told)));
    }
    QCOMPARE(count(atFinish, h.form->Text4(), QAccessible::DescriptionChanged), 1);
    QVERIFY(count(atFinish, h.form->Text4(), QAccessible::Focus) > 0);
    QCOMPARE(h.form->Text4()->cursorPosition(), h.form->Text4()->text().size());
    QCOMPARE(h.form->Text1(9)->text(), QStringLiteral("?"));
    // Typed in a marker: its text is told, its caret never.
    QVERIFY(count(inMarker, h.form->Text2(3), QAccessible::TextInserted) +
                count(inMarker, h.form->Text2(3), QAccessible::TextUpdated) >
            0);
    QCOMPARE(count(inMarker, h.form->Text2(3), QAccessible::TextCaretMoved), 0);
    QCOMPARE(h.form->Text2(3)->text(), QStringLiteral("KKJ"));
}

int main(int argc, char** argv)
{
    if (argc == 5 && std::string(argv[1]) == "--ask-qt") {
        return askQtsOwnInterface(argv);
    }
    QApplication app(argc, argv);
    AccessibleTextTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "accessible_text_test.moc"
