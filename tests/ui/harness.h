#pragma once

// A real window with recorders in place of the platform, for the widget tests.

#include "list_editor/list_editor.h"
#include "recorders.h"
#include "test_window/main_window.h"
#include "test_window/marker_field.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace orthavel::testing_support {

inline const QString kFixtures = QStringLiteral(ORTHAVEL_FIXTURES);
inline const QString kSample = QStringLiteral(ORTHAVEL_SAMPLE_DIR);

// A page's header for ten.tst with nothing but the list's name.
inline PrintJob tenJob()
{
    PrintJob job;
    job.title = QStringLiteral("Orthavel - ten.tst");
    job.listName = QStringLiteral("ten.tst");
    return job;
}

// ten.tst's words, row by row.
inline const QStringList kTenWords = {"necessary", "because", "friend",   "beautiful", "believe",
                                      "different", "island",  "separate", "tomorrow",  "weird"};

// A window on a list, with recorders for every seam, shown and active. Declare it with
// Fusion's colours as a dark desktop theme sets them.
inline QPalette darkPalette()
{
    QPalette p;
    const QColor window(53, 53, 53);
    const QColor base(35, 35, 35);
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, Qt::white);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase, window);
    p.setColor(QPalette::Text, Qt::white);
    p.setColor(QPalette::Button, window);
    p.setColor(QPalette::ButtonText, Qt::white);
    p.setColor(QPalette::Highlight, QColor(42, 130, 218));
    p.setColor(QPalette::HighlightedText, Qt::black);
    return p;
}

// HARNESS(h), HARNESS(h, list, show) or HARNESS(h, list, show, sound), which fails the
// test at once when it is not ready. `sound`, when given, is the window's sound output
// (the real player, for tests of what is heard); else a recorder stands in.
struct Harness : Recorders {
    std::unique_ptr<Form1> form;

    explicit Harness(const QString& list = kFixtures + "/ten.tst", bool show = true,
                     std::unique_ptr<SoundOutput> sound = nullptr)
    {
        WindowSeams all = seams();
        if (sound) {
            all.sound = std::move(sound);
        }
        form = std::make_unique<Form1>(std::move(all));
        loaded = form->loadAtStart(list.toStdString());
        if (show && loaded) {
            form->show();
            active = QTest::qWaitForWindowActive(form.get());
        }
        ready = loaded && (!show || active);
    }
    bool loaded = false;
    bool active = false;
    bool ready = false;

    void typeAnswer(int row, const QString& text)
    {
        form->Text1(row)->setFocus();
        QTest::keyClicks(form->Text1(row), text);
    }
    void finish() { QTest::mouseClick(form->Command2(), Qt::LeftButton); }

    // A finished test on ten.tst, row 3 wrong, with the cursor left in answer 6.
    void finishTenWithRow3Wrong()
    {
        for (int i = 0; i < kRowCount; ++i) {
            typeAnswer(i, i == 3 ? QStringLiteral("beatiful") : kTenWords[i]);
        }
        finish();
        form->Text1(5)->setFocus();
    }
};

// The editor a File menu item opens, shown and active as the desktop makes a new window
// (the offscreen platform leaves that to the program); none when it did not open.
inline ListEditor* openEditor(Harness& h, QAction* item)
{
    item->trigger();
    ListEditor* editor = h.form->editor();
    if (editor == nullptr || !QTest::qWaitForWindowExposed(editor)) {
        return nullptr;
    }
    editor->activateWindow();
    return QTest::qWaitFor([editor] { return editor->isActiveWindow(); }) ? editor : nullptr;
}

#define HARNESS(name, ...)                                                                         \
    Harness name{__VA_ARGS__};                                                                     \
    QVERIFY2(name.ready, "the test window did not load its list or become active")

// What a test changes of the whole process, given back when the test ends, passed or
// failed (a failed check returns from the test function at once).
class ScopedWorkingFolder {
public:
    explicit ScopedWorkingFolder(const QString& folder) : m_previous(QDir::currentPath())
    {
        entered = QDir::setCurrent(folder);
    }
    ~ScopedWorkingFolder() { QDir::setCurrent(m_previous); }
    ScopedWorkingFolder(const ScopedWorkingFolder&) = delete;
    ScopedWorkingFolder& operator=(const ScopedWorkingFolder&) = delete;
    bool entered = false;

private:
    QString m_previous;
};

class ScopedPalette {
public:
    explicit ScopedPalette(const QPalette& palette) : m_previous(QApplication::palette())
    {
        QApplication::setPalette(palette);
    }
    ~ScopedPalette() { QApplication::setPalette(m_previous); }
    ScopedPalette(const ScopedPalette&) = delete;
    ScopedPalette& operator=(const ScopedPalette&) = delete;

private:
    QPalette m_previous;
};

class ScopedCursorFlashTime {
public:
    explicit ScopedCursorFlashTime(int milliseconds) : m_previous(QApplication::cursorFlashTime())
    {
        QApplication::setCursorFlashTime(milliseconds);
    }
    ~ScopedCursorFlashTime() { QApplication::setCursorFlashTime(m_previous); }
    ScopedCursorFlashTime(const ScopedCursorFlashTime&) = delete;
    ScopedCursorFlashTime& operator=(const ScopedCursorFlashTime&) = delete;

private:
    int m_previous;
};

inline QString focusName()
{
    QWidget* focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QStringLiteral("(none)");
}

// Everything the pupil can see, and where the focus is.
struct Seen {
    QStringList rows;
    QString score;
    bool scoreShown = false;
    QString focus;
    bool operator==(const Seen&) const = default;
};

inline Seen seen(const Form1& form)
{
    Seen s;
    for (int i = 0; i < kRowCount; ++i) {
        s.rows << QStringLiteral("%1|%2|%3|%4|%5|%6")
                      .arg(form.Command1(i)->text(), form.Text1(i)->text(), form.Text2(i)->text())
                      .arg(form.Text2(i)->isVisible())
                      .arg(form.Text3(i)->text())
                      .arg(form.Text3(i)->isVisible());
    }
    s.score = form.Text4()->text();
    s.scoreShown = form.Text4()->isVisible();
    s.focus = focusName();
    return s;
}

} // namespace orthavel::testing_support
