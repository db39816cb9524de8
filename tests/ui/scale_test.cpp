// The window at the scale factor in QT_SCALE_FACTOR (ctest runs it at 1, 1.25, 1.5, 1.75
// and 2): every framed field shows all four edges, whole device pixels, with no gaps.
// Read off the grabbed window, whose pixels are the device pixels of the screen.

#include "harness.h"

#include <QImage>
#include <QPixmap>
#include <QTest>

#include <cmath>

using namespace orthavel;
using namespace orthavel::testing_support;

namespace {

bool isInk(QRgb pixel)
{
    return qGray(pixel) < 96;
}

// How many pixels of the longest run of frame along one row (or column) of `image` near
// `at`, looking across [from, to): the best of the rows within a pixel or two of it.
int bestLine(const QImage& image, bool horizontal, int at, int from, int to)
{
    int best = 0;
    for (int line = at - 2; line <= at + 2; ++line) {
        int count = 0;
        for (int k = from; k < to; ++k) {
            const int x = horizontal ? k : line;
            const int y = horizontal ? line : k;
            if (image.valid(x, y) && isInk(image.pixel(x, y))) {
                ++count;
            }
        }
        best = std::max(best, count);
    }
    return best;
}

} // namespace

class ScaleTest : public QObject {
    Q_OBJECT

private slots:
    void everyFieldHasFourWholeEdges();
};

void ScaleTest::everyFieldHasFourWholeEdges()
{
    HARNESS(h);
    h.finishTenWithRow3Wrong();     // the score line and a correction are shown too
    h.form->Picture1()->setFocus(); // no text cursor in the way
    const QPixmap shot = h.form->grab();
    const QImage image = shot.toImage();
    const qreal dpr = shot.devicePixelRatio();
    QCOMPARE(dpr, qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")).toDouble());

    std::vector<QLineEdit*> fields;
    for (int i = 0; i < kRowCount; ++i) {
        fields.push_back(h.form->Text1(i));
        if (h.form->Text3(i)->isVisible()) {
            fields.push_back(h.form->Text3(i));
        }
    }
    fields.push_back(h.form->Text4());
    QVERIFY(fields.size() > kRowCount + 1);

    for (QLineEdit* field : fields) {
        const QPointF origin = QPointF(field->mapTo(h.form.get(), QPoint(0, 0))) * dpr;
        const QSizeF size = QSizeF(field->size()) * dpr;
        const int left = static_cast<int>(std::ceil(origin.x()));
        const int top = static_cast<int>(std::ceil(origin.y()));
        const int right = static_cast<int>(std::floor(origin.x() + size.width())) - 1;
        const int bottom = static_cast<int>(std::floor(origin.y() + size.height())) - 1;
        // Along each edge, leaving out the corners: every pixel is frame.
        const int across = right - left - 5;
        const int down = bottom - top - 5;
        QCOMPARE(bestLine(image, true, top, left + 3, right - 2), across);    // top
        QCOMPARE(bestLine(image, true, bottom, left + 3, right - 2), across); // bottom
        QCOMPARE(bestLine(image, false, left, top + 3, bottom - 2), down);    // left
        QCOMPARE(bestLine(image, false, right, top + 3, bottom - 2), down);   // right
    }
}

QTEST_MAIN(ScaleTest)
#include "scale_test.moc"
