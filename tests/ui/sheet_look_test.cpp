// The sheet keeps its own light look whatever the desktop: Qt's Fusion, GNOME's Adwaita and
// Adwaita-Dark, a high-contrast inverse style, dark and grey colours as qt6ct sets them, and (run
// by ctest on a private X server) GNOME's dark theme through the GTK platform theme. Read off the
// grabbed window in its device pixels: every text reads at 4.5:1 or better against what is behind
// it, every frame stands out at 3:1 from both sides, buttons and fields are light, and the faces
// sit on the white sheet with no patch behind them. The menu bar, the menus and the dialogs follow
// the desktop.

#include "harness.h"
#include "test_window/flat_line_edit.h"
#include "test_window/marker_field.h"

#include <QApplication>
#include <QFrame>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <vector>

using namespace orthavel;
using namespace orthavel::testing_support;

namespace {

// WCAG's relative luminance, 0 to 1, and contrast ratio, 1 to 21.
double luminance(const QColor& c)
{
    auto channel = [](double v) {
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

double contrast(const QColor& a, const QColor& b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Light enough for dark ink at 4.5:1 and more: white, Qt's light button grey, cyan.
bool isLight(const QColor& c)
{
    return luminance(c) > 0.5;
}

QString describe(const QColor& c)
{
    return c.name();
}

// A window grabbed, read in its own device pixels.
class Shot {
public:
    explicit Shot(QWidget* window)
        : m_window(window), m_pixmap(window->grab()), m_image(m_pixmap.toImage()),
          m_scale(m_pixmap.devicePixelRatio())
    {
    }

    // The device pixels wholly inside `widget`, less `inset` logical pixels each side.
    QRect inside(const QWidget* widget, qreal inset = 0) const
    {
        const QPointF origin = widget->mapTo(m_window, QPoint(0, 0));
        const QRectF logical =
            QRectF(origin, QSizeF(widget->size())).adjusted(inset, inset, -inset, -inset);
        const QRectF device(logical.topLeft() * m_scale, logical.size() * m_scale);
        const int left = static_cast<int>(std::ceil(device.left() - 1e-6));
        const int top = static_cast<int>(std::ceil(device.top() - 1e-6));
        const int right = static_cast<int>(std::floor(device.right() + 1e-6)); // one past
        const int bottom = static_cast<int>(std::floor(device.bottom() + 1e-6));
        return QRect(left, top, right - left, bottom - top);
    }

    QColor at(int x, int y) const { return m_image.pixelColor(x, y); }
    // Device pixels for `logical` ones.
    int device(qreal logical) const { return static_cast<int>(std::lround(logical * m_scale)); }
    // A plain frame's thickness: whole device pixels, the scale's whole part.
    int frame() const { return std::max(1, static_cast<int>(std::floor(m_scale + 1e-6))); }

    // What a text in `region` is written on: the pixel of median luminance, which lies in
    // the paper while the text covers less than half of it (a button's shaded face too).
    QColor paper(const QRect& region) const
    {
        std::vector<QColor> pixels;
        for (int y = region.top(); y <= region.bottom(); ++y) {
            for (int x = region.left(); x <= region.right(); ++x) {
                const QColor c = at(x, y);
                if (c.alpha() == 255) {
                    pixels.push_back(c);
                }
            }
        }
        if (pixels.empty()) {
            return {};
        }
        const auto middle = pixels.begin() + static_cast<std::ptrdiff_t>(pixels.size() / 2);
        std::nth_element(
            pixels.begin(), middle, pixels.end(),
            [](const QColor& a, const QColor& b) { return luminance(a) < luminance(b); });
        return *middle;
    }

    // The pixel of `region` that stands out most from `paper`: the text's ink.
    QColor ink(const QRect& region, const QColor& paper) const
    {
        QColor best = paper;
        for (int y = region.top(); y <= region.bottom(); ++y) {
            for (int x = region.left(); x <= region.right(); ++x) {
                const QColor c = at(x, y);
                if (contrast(c, paper) > contrast(best, paper)) {
                    best = c;
                }
            }
        }
        return best;
    }

private:
    QWidget* m_window;
    QPixmap m_pixmap;
    QImage m_image;
    qreal m_scale;
};

// What is wrong with the sheet as `form` shows it now, in words; empty when nothing is.
class SheetCheck {
public:
    explicit SheetCheck(Form1& form) : m_form(form), m_shot(&form) {}

    QStringList problems()
    {
        checkPanel();
        for (int i = 0; i < kRowCount; ++i) {
            checkButton(m_form.Command1(i));
            checkField(m_form.Text1(i));
            checkField(m_form.Text3(i));
        }
        checkButton(m_form.Command2());
        checkField(m_form.Text4());
        checkFaces();
        return m_problems;
    }

private:
    void expect(bool ok, const QString& problem)
    {
        if (!ok) {
            m_problems << problem;
        }
    }

    // The panel is white, and its frame stands out from it and from the strip of the
    // sheet beside it, which is as light as the panel.
    void checkPanel()
    {
        const QRect panel = m_shot.inside(m_form.Picture1());
        const QColor paper = m_shot.paper(m_shot.inside(m_form.Picture1(), 8));
        expect(paper == QColor(Qt::white), "the panel is " + describe(paper));
        const int y = panel.center().y();
        const QColor frame = m_shot.at(panel.right(), y);
        const QColor within = m_shot.at(panel.right() - m_shot.frame() - 1, y);
        const QColor strip = m_shot.at(panel.right() + 2, y);
        expect(isLight(strip), "the strip beside the panel is " + describe(strip));
        expect(contrast(frame, within) >= 3 && contrast(frame, strip) >= 3,
               QStringLiteral("the panel's frame %1 between %2 and %3")
                   .arg(describe(frame), describe(within), describe(strip)));
    }

    // A light button, its caption at 4.5:1 on it.
    void checkButton(QPushButton* button)
    {
        const QRect face = m_shot.inside(button, 3);
        const QColor paper = m_shot.paper(face);
        const QColor ink = m_shot.ink(face, paper);
        expect(isLight(paper), button->objectName() + " is " + describe(paper));
        expect(contrast(ink, paper) >= 4.5,
               QStringLiteral("%1: %2 on %3 (%4:1)")
                   .arg(button->objectName(), describe(ink), describe(paper))
                   .arg(contrast(ink, paper), 0, 'f', 2));
    }

    // A shown field: light, its frame at 3:1 against the field and what lies around it,
    // its text at 4.5:1. Letter marks are not the text: a marked field's text is read on
    // the other fields, whose ink is the same.
    void checkField(QLineEdit* field)
    {
        if (!field->isVisible()) {
            return;
        }
        const QString name = field->objectName();
        const QRect box = m_shot.inside(field);
        const int t = m_shot.frame();
        const int x = box.center().x();
        const int y = box.center().y();
        const QColor paper = m_shot.paper(m_shot.inside(field, 3));
        expect(isLight(paper), name + " is " + describe(paper));
        // The top edge and the left edge, each against a pixel inside and one outside.
        const std::array<std::array<QColor, 3>, 2> edges = {{
            {m_shot.at(x, box.top()), m_shot.at(x, box.top() + t + 1), m_shot.at(x, box.top() - 2)},
            {m_shot.at(box.left(), y), m_shot.at(box.left() + t + 1, y),
             m_shot.at(box.left() - 2, y)},
        }};
        for (const auto& [frame, within, around] : edges) {
            expect(contrast(frame, within) >= 3 && contrast(frame, around) >= 3,
                   QStringLiteral("%1's frame %2 between %3 and %4")
                       .arg(name, describe(frame), describe(within), describe(around)));
        }
        const auto* flat = qobject_cast<FlatLineEdit*>(field);
        if (field->text().isEmpty() || (flat != nullptr && flat->showsLetterMarks())) {
            return;
        }
        const QColor ink = m_shot.ink(m_shot.inside(field, 3), paper);
        expect(contrast(ink, paper) >= 4.5, QStringLiteral("%1: %2 on %3 (%4:1)")
                                                .arg(name, describe(ink), describe(paper))
                                                .arg(contrast(ink, paper), 0, 'f', 2));
    }

    // Where the markers show (all of each marker that no correction or the footer hides),
    // every pixel is white or the face's blue blended into white: no patch of another
    // colour behind a face. Each shown face is there, in the marker's blue.
    void checkFaces()
    {
        std::vector<QRect> above;
        for (int i = 0; i < kRowCount; ++i) {
            if (m_form.Text3(i)->isVisible()) {
                above.push_back(m_shot.inside(m_form.Text3(i)).adjusted(-2, -2, 2, 2));
            }
        }
        for (QWidget* footer :
             {static_cast<QWidget*>(m_form.Command2()), static_cast<QWidget*>(m_form.Text4())}) {
            if (footer->isVisible()) {
                above.push_back(m_shot.inside(footer).adjusted(-2, -2, 2, 2));
            }
        }
        auto hidden = [&above](int x, int y) {
            return std::any_of(above.begin(), above.end(),
                               [x, y](const QRect& r) { return r.contains(x, y); });
        };
        int patches = 0;
        QColor patch;
        for (int i = 0; i < kRowCount; ++i) {
            MarkerField* marker = m_form.Text2(i);
            if (!marker->isVisible()) {
                continue;
            }
            const QRect box = m_shot.inside(marker);
            for (int y = box.top(); y <= box.bottom(); ++y) {
                for (int x = box.left(); x <= box.right(); ++x) {
                    const QColor c = m_shot.at(x, y);
                    const bool onWhite = c.blue() >= 250 && std::abs(c.red() - c.green()) <= 3;
                    if (!hidden(x, y) && !onWhite) {
                        ++patches;
                        patch = c;
                    }
                }
            }
            // The face: the glyph at the marker's top left, in the first 30 pixels, in the
            // marker's blue (8.6:1 on white).
            int blue = 0;
            const QRect face =
                box.intersected(QRect(box.topLeft(), QSize(m_shot.device(30), m_shot.device(30))));
            for (int y = face.top(); y <= face.bottom(); ++y) {
                for (int x = face.left(); x <= face.right(); ++x) {
                    const QColor c = m_shot.at(x, y);
                    blue += c.blue() > 200 && c.red() < 80 && c.green() < 80;
                }
            }
            expect(blue > m_shot.device(40) * m_shot.device(1),
                   QStringLiteral("%1 shows no blue face (%2 blue pixels)")
                       .arg(marker->objectName())
                       .arg(blue));
        }
        expect(patches == 0, QStringLiteral("%1 pixels behind the faces are not the sheet's "
                                            "white (one is %2)")
                                 .arg(patches)
                                 .arg(describe(patch)));
    }

    Form1& m_form;
    Shot m_shot;
    QStringList m_problems;
};

bool looksDark(QWidget* widget)
{
    const Shot shot(widget);
    return !isLight(shot.paper(shot.inside(widget)));
}

// The windows the program opens over the sheet, and its menu bar, as dark or as light as
// the desktop: the menu bar, the File menu, an answer field's own menu and a message box.
QStringList desktopProblems(Form1& form, bool dark)
{
    QStringList problems;
    auto expect = [&](QWidget* widget, const QString& what) {
        if (looksDark(widget) != dark) {
            problems << what +
                            (dark ? " is light on a dark desktop" : " is dark on a light desktop");
        }
        if (widget->style() != QApplication::style()) {
            problems << what + " is not drawn by the desktop's style";
        }
    };
    expect(form.menuBar(), QStringLiteral("the menu bar"));
    form.File()->popup(form.mapToGlobal(QPoint(0, 0)));
    if (QTest::qWaitForWindowExposed(form.File())) {
        expect(form.File(), QStringLiteral("the File menu"));
    } else {
        problems << QStringLiteral("the File menu did not open");
    }
    form.File()->hide();
    const std::unique_ptr<QMenu> fieldMenu(form.Text1(0)->createStandardContextMenu());
    fieldMenu->popup(form.mapToGlobal(QPoint(0, 0)));
    if (QTest::qWaitForWindowExposed(fieldMenu.get())) {
        expect(fieldMenu.get(), QStringLiteral("an answer's menu"));
    } else {
        problems << QStringLiteral("an answer's menu did not open");
    }
    fieldMenu->hide();
    QMessageBox box(QMessageBox::Information, QStringLiteral("Orthavel"),
                    QStringLiteral("A message over the test."), QMessageBox::Ok, &form);
    box.show();
    if (QTest::qWaitForWindowExposed(&box)) {
        expect(&box, QStringLiteral("a message box"));
    } else {
        problems << QStringLiteral("a message box did not open");
    }
    return problems;
}

// The sheet at start-up (ten empty answers), then finished: rows right and wrong, row 3
// wrong with letter marks, row 6 left out (a "?" and an unmarked correction), and answer
// 8 rubbed out afterwards, an empty field among the finished ones. The window is active.
QStringList startAndFinish(Harness& h)
{
    h.form->Picture1()->setFocus(); // no text cursor in the way
    QStringList problems = SheetCheck(*h.form).problems();
    for (int i = 0; i < kRowCount; ++i) {
        if (i == 3) {
            h.typeAnswer(i, QStringLiteral("beatiful"));
        } else if (i != 6) {
            h.typeAnswer(i, kTenWords[i]);
        }
    }
    h.finish();
    h.form->Text1(8)->clear();
    h.form->Picture1()->setFocus();
    for (const QString& problem : SheetCheck(*h.form).problems()) {
        problems << "finished: " + problem;
    }
    return problems;
}

// A grey desktop, as qt6ct's "dusk" scheme colours it: black text on mid grey, light by
// its text and yet no paper for blue ink.
QPalette greyPalette()
{
    QPalette p = darkPalette();
    const QColor grey(0x7f, 0x7f, 0x7f);
    for (const QPalette::ColorRole role : {QPalette::Window, QPalette::Button, QPalette::Base,
                                           QPalette::AlternateBase, QPalette::Dark}) {
        p.setColor(role, grey);
    }
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        p.setColor(role, Qt::black);
    }
    p.setColor(QPalette::Light, Qt::white);
    p.setColor(QPalette::Midlight, QColor(0xcb, 0xc7, 0xc4));
    p.setColor(QPalette::Mid, QColor(0xb8, 0xb5, 0xb2));
    p.setColor(QPalette::Shadow, QColor(0x70, 0x70, 0x70));
    p.setColor(QPalette::HighlightedText, Qt::white);
    return p;
}

// The finished sheet with a message over it: the window is no longer the active one, and
// some styles grey an inactive window's texts (Adwaita's greyed the corrections to 2.4:1).
QStringList behindAMessage(Form1& form)
{
    QMessageBox box(QMessageBox::Information, QStringLiteral("Orthavel"),
                    QStringLiteral("A message over the test."), QMessageBox::Ok, &form);
    box.show();
    box.activateWindow();
    if (!QTest::qWaitFor([&box] { return box.isActiveWindow(); }) || form.isActiveWindow()) {
        return {QStringLiteral("the message did not take the place of the active window")};
    }
    QStringList problems;
    for (const QString& problem : SheetCheck(form).problems()) {
        problems << "behind a message: " + problem;
    }
    return problems;
}

// A desktop for one test: the application's style, and its palette: the style's own, or
// a colour scheme as qt6ct sets one ("dark", "grey"). The previous ones come back at the
// end.
class ScopedDesktop {
public:
    ScopedDesktop(const QString& style, const QString& scheme)
        : m_style(QApplication::style()->name()), m_palette(QApplication::palette())
    {
        QStyle* desktop = QStyleFactory::create(style);
        made = desktop != nullptr;
        if (made) {
            QApplication::setStyle(desktop);
            QApplication::setPalette(scheme == QLatin1String("dark") ? darkPalette()
                                     : scheme == QLatin1String("grey")
                                         ? greyPalette()
                                         : desktop->standardPalette());
        }
    }
    ~ScopedDesktop()
    {
        QApplication::setStyle(m_style);
        QApplication::setPalette(m_palette);
    }
    ScopedDesktop(const ScopedDesktop&) = delete;
    ScopedDesktop& operator=(const ScopedDesktop&) = delete;
    bool made = false;

private:
    QString m_style;
    QPalette m_palette;
};

// The problems for a failure's message, every one of them logged first: Qt Test cuts a
// long message short.
QString joined(const QStringList& problems)
{
    for (const QString& problem : problems) {
        qWarning().noquote() << problem;
    }
    return QStringLiteral("%1 problems, the first: %2").arg(problems.size()).arg(problems.value(0));
}

} // namespace

class SheetLookTest : public QObject {
    Q_OBJECT

private slots:
    void theSheetStaysLight_data();
    void theSheetStaysLight();
    void underTheDesktopItStartsOn();
    void aDesktopTurningDarkLeavesTheSheetAsItWas();
    void onQtsLightDesktopTheSheetKeepsItsColours();
};

void SheetLookTest::theSheetStaysLight_data()
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<QString>("scheme");
    // Whether the desktop's own menus and dialogs are dark (or grey): not light.
    QTest::addColumn<bool>("darkDesktop");
    QTest::newRow("Fusion") << "Fusion"
                            << "" << false;
    QTest::newRow("Fusion, dark colours") << "Fusion"
                                          << "dark" << true;
    QTest::newRow("Fusion, grey colours") << "Fusion"
                                          << "grey" << true;
    QTest::newRow("Adwaita") << "Adwaita"
                             << "" << false;
    QTest::newRow("Adwaita, dark colours") << "Adwaita"
                                           << "dark" << true;
    QTest::newRow("Adwaita-Dark") << "Adwaita-Dark"
                                  << "" << true;
    QTest::newRow("Adwaita-Dark, dark colours") << "Adwaita-Dark"
                                                << "dark" << true;
    QTest::newRow("HighContrastInverse") << "HighContrastInverse"
                                         << "" << true;
}

void SheetLookTest::theSheetStaysLight()
{
    QFETCH(QString, style);
    QFETCH(QString, scheme);
    QFETCH(bool, darkDesktop);
    const ScopedDesktop desktop(style, scheme);
    // The Adwaita styles come from adwaita-qt6, which scripts/setup.sh installs.
    QVERIFY2(desktop.made, qPrintable("Qt has no " + style + " style; is adwaita-qt6 installed?"));
    HARNESS(h);
    const QStringList problems = startAndFinish(h) + behindAMessage(*h.form);
    QVERIFY2(problems.isEmpty(), qPrintable(joined(problems)));
    const QStringList around = desktopProblems(*h.form, darkDesktop);
    QVERIFY2(around.isEmpty(), qPrintable(joined(around)));
}

// The desktop the test process was started on, as ctest starts it: Qt's default, a style
// named in QT_STYLE_OVERRIDE, or GNOME's dark theme through the GTK platform theme on a
// private X server. ORTHAVEL_TEST_DESKTOP says whether that desktop is "dark" and
// ORTHAVEL_TEST_STYLE which style it draws with, so that a platform theme or style that
// failed to load fails the test rather than leaving it nothing to prove.
void SheetLookTest::underTheDesktopItStartsOn()
{
    const QString look = qEnvironmentVariable("ORTHAVEL_TEST_DESKTOP", QStringLiteral("light"));
    const bool dark = look == QLatin1String("dark");
    const QString style = qEnvironmentVariable("ORTHAVEL_TEST_STYLE", QStringLiteral("fusion"));
    QVERIFY2(QApplication::style()->name() == style,
             qPrintable("the desktop's style is " + QApplication::style()->name() + ", not " +
                        style + "; is adwaita-qt6 installed?"));
    QVERIFY2(isLight(QApplication::palette().color(QPalette::Window)) != dark,
             qPrintable("the desktop did not come up " + look + ": its window colour is " +
                        describe(QApplication::palette().color(QPalette::Window)) +
                        "; is qt6-gtk-platformtheme installed?"));
    HARNESS(h);
    const QStringList problems = startAndFinish(h) + behindAMessage(*h.form);
    QVERIFY2(problems.isEmpty(), qPrintable(joined(problems)));
    const QStringList around = desktopProblems(*h.form, dark);
    QVERIFY2(around.isEmpty(), qPrintable(joined(around)));
}

// GNOME can turn dark while the test is open: the menu bar follows, the sheet does not
// change by a pixel.
void SheetLookTest::aDesktopTurningDarkLeavesTheSheetAsItWas()
{
    HARNESS(h);
    h.finishTenWithRow3Wrong();
    h.form->Picture1()->setFocus();
    const QImage before = h.form->centralWidget()->grab().toImage();
    const ScopedPalette dark(darkPalette());
    QTRY_VERIFY(looksDark(h.form->menuBar()));
    QVERIFY(h.form->centralWidget()->grab().toImage() == before);
}

// Under Qt's own light desktop the sheet has the colours it always had there: the
// desktop's, with white paper and black ink for the window colours.
void SheetLookTest::onQtsLightDesktopTheSheetKeepsItsColours()
{
    QCOMPARE(QApplication::style()->name(), QStringLiteral("fusion"));
    HARNESS(h);
    QPalette expected = QApplication::palette();
    expected.setColor(QPalette::Window, expected.color(QPalette::Base));
    expected.setColor(QPalette::WindowText, expected.color(QPalette::Text));
    const QPalette sheet = h.form->centralWidget()->palette();
    for (const QPalette::ColorGroup group :
         {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        for (int r = 0; r < QPalette::NColorRoles; ++r) {
            const auto role = static_cast<QPalette::ColorRole>(r);
            QVERIFY2(sheet.color(group, role).rgba() == expected.color(group, role).rgba(),
                     qPrintable(QStringLiteral("group %1, role %2: %3, not %4")
                                    .arg(group)
                                    .arg(r)
                                    .arg(sheet.color(group, role).name(QColor::HexArgb),
                                         expected.color(group, role).name(QColor::HexArgb))));
        }
    }
}

QTEST_MAIN(SheetLookTest)
#include "sheet_look_test.moc"
