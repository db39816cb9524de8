/*
 * Paints a marker's text as a face and gives assistive technology the meaning of that text. The
 * text is the shared state: paintEvent() and meaning() each compare it afresh with kRight and
 * kWrong, so setting the text changes both the picture and the spoken word. The accessible
 * interface keeps no copy and asks meaning() at each query.
 */
#include "test_window/marker_field.h"

#include "test_window/accessible_notices.h"
#include "test_window/faces.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontDatabase>
#include <QPainter>

namespace orthavel {

namespace {

const QString kRight = rightFace();
const QString kWrong = wrongFace();

bool haveWingdings()
{
    // Looked up once and kept for the whole run, so a font installed later changes nothing.
    static const bool installed = QFontDatabase::hasFamily(QStringLiteral("Wingdings"));
    return installed;
}

class MarkerAccessible : public QAccessibleWidget {
public:
    explicit MarkerAccessible(MarkerField* marker)
        : QAccessibleWidget(marker, QAccessible::StaticText)
    {
    }
    // Only Value and Description are replaced; other kinds, such as Name, keep the base class's
    // answer.
    QString text(QAccessible::Text kind) const override
    {
        const auto* marker = static_cast<const MarkerField*>(widget());
        if (kind == QAccessible::Value || kind == QAccessible::Description) {
            return marker->meaning();
        }
        return QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface* markerAccessibleFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String(MarkerField::staticMetaObject.className()) &&
        object->isWidgetType()) {
        return new MarkerAccessible(static_cast<MarkerField*>(object));
    }
    // Null tells Qt that this factory does not handle the class, so it goes on looking.
    return nullptr;
}

} // namespace

MarkerField::MarkerField(QWidget* parent) : QLineEdit(parent), m_drawFaces(!haveWingdings())
{
    // Its interface has no text for a caret to move in: Qt's AT-SPI bridge warned at each
    // caret notice, ten times at the finish.
    markCaretless(this);
    setFrame(false);
    setTextMargins(0, 0, 0, 0);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void MarkerField::installAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(markerAccessibleFactory);
        return true;
    }();
    (void)installed;
}

QString MarkerField::meaning() const
{
    if (text() == kRight) {
        return tr("right");
    }
    if (text() == kWrong) {
        return tr("wrong");
    }
    return text();
}

void MarkerField::paintEvent(QPaintEvent* event)
{
    const bool right = text() == kRight;
    // An empty marker also takes this path and is painted as a plain line edit.
    if (!m_drawFaces || (!right && text() != kWrong)) {
        QLineEdit::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Base));
    painter.setRenderHint(QPainter::Antialiasing);

    // About the size of an 18-point glyph at the field's top left, as Wingdings draws it.
    const qreal em = QFontInfo(font()).pixelSize();
    // With an em of 24 pixels the circle starts at (1.92, 2.88) and is 20.16 across.
    const QRectF face(em * 0.08, em * 0.12, em * 0.84, em * 0.84);
    const QColor ink = palette().color(QPalette::Text);
    // The 1.5 floor keeps the outline visible in small fonts; it applies below an em of 18.75
    // pixels.
    painter.setPen(QPen(ink, qMax<qreal>(1.5, em * 0.08)));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(face);

    // Without a pen the eyes keep their exact radius, with no outline added.
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink);
    const qreal eye = em * 0.075;
    const qreal eyeY = face.top() + face.height() * 0.36;
    painter.drawEllipse(QPointF(face.left() + face.width() * 0.34, eyeY), eye, eye);
    painter.drawEllipse(QPointF(face.left() + face.width() * 0.66, eyeY), eye, eye);

    painter.setPen(QPen(ink, qMax<qreal>(1.5, em * 0.07), Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    const qreal mouthLeft = face.left() + face.width() * 0.28;
    const qreal mouthRight = face.left() + face.width() * 0.72;
    if (right) {
        const QRectF smile(mouthLeft, face.top() + face.height() * 0.38, mouthRight - mouthLeft,
                           face.height() * 0.36);
        // Angles are in sixteenths of a degree, counter-clockwise from three o'clock: from 200 to
        // 340 degrees, through the bottom at 270.
        painter.drawArc(smile, 200 * 16, 140 * 16);
    } else {
        const qreal mouthY = face.top() + face.height() * 0.68;
        painter.drawLine(QPointF(mouthLeft, mouthY), QPointF(mouthRight, mouthY));
    }
}

} // namespace orthavel
