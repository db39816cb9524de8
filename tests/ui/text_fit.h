#pragma once

// Whether every text a window shows fits its control: what a translation may break in a
// window of fixed geometry. Any window, any control kind the program uses, so that a new
// window's texts are checked by passing the window.

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QToolButton>
#include <QWidget>

namespace orthavel::testing_support {

struct CutText {
    QString control; // the control's object name and class
    QString text;
    int needed = 0; // pixels
    int room = 0;
};

// A caption as it is drawn: "&Open" shows "Open", "&&" shows "&".
inline QString shownCaption(const QString& caption)
{
    QString shown;
    for (qsizetype k = 0; k < caption.size(); ++k) {
        if (caption[k] == QLatin1Char('&') && k + 1 < caption.size()) {
            ++k;
        }
        shown += caption[k];
    }
    return shown;
}

inline QString describe(const QWidget* widget)
{
    return QStringLiteral("%1 (%2)").arg(widget->objectName(),
                                         QString::fromLatin1(widget->metaObject()->className()));
}

// The room a push button's style leaves for its caption, less the margin the style asks
// for round it (what it adds to a caption for the button's size hint), against the
// caption's width: a caption that touches the frame reads as cut off.
inline void checkPushButton(const QPushButton* button, QList<CutText>& cut)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    if (button->isDefault()) {
        option.features |= QStyleOptionButton::DefaultButton;
    }
    if (button->autoDefault()) {
        option.features |= QStyleOptionButton::AutoDefaultButton;
    }
    const QRect contents =
        button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    const int margin = button->style()->pixelMetric(QStyle::PM_ButtonMargin, &option, button);
    const QRect room = contents.adjusted(margin / 2, 0, -(margin - margin / 2), 0);
    int iconWidth = 0;
    if (!button->icon().isNull()) {
        iconWidth = button->iconSize().width() + 4;
    }
    const QFontMetrics metrics(button->font());
    const int needed = metrics.horizontalAdvance(shownCaption(button->text())) + iconWidth;
    if (needed > room.width() || metrics.height() > room.height()) {
        cut.append({describe(button), button->text(), needed, room.width()});
    }
}

// A line edit's text against the room inside its frame and margins (Qt keeps 2 pixels
// of its own at each side).
inline void checkLineEdit(const QLineEdit* edit, QList<CutText>& cut)
{
    if (edit->text().isEmpty() || edit->echoMode() != QLineEdit::Normal) {
        return;
    }
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.lineWidth = edit->hasFrame()
                           ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit)
                           : 0;
    const QRect contents = edit->style()
                               ->subElementRect(QStyle::SE_LineEditContents, &option, edit)
                               .marginsRemoved(edit->textMargins());
    const int room = contents.width() - 2 * 2;
    const int needed = QFontMetrics(edit->font()).horizontalAdvance(edit->text());
    if (needed > room) {
        cut.append({describe(edit), edit->text(), needed, room});
    }
}

inline void checkLabel(const QLabel* label, QList<CutText>& cut)
{
    if (label->text().isEmpty()) {
        return;
    }
    if (label->wordWrap()) {
        const int needed = label->heightForWidth(label->width());
        if (needed > label->height()) {
            cut.append({describe(label), label->text(), needed, label->height()});
        }
        return;
    }
    const int needed = label->sizeHint().width();
    if (needed > label->width()) {
        cut.append({describe(label), label->text(), needed, label->width()});
    }
}

// Every title on the bar, none pushed into the overflow menu.
inline void checkMenuBar(const QMenuBar* bar, QList<CutText>& cut)
{
    for (QAction* action : bar->actions()) {
        const QRect place = bar->actionGeometry(action);
        if (!action->isVisible()) {
            continue;
        }
        if (place.isEmpty() || !bar->rect().contains(place)) {
            cut.append({describe(bar), action->text(), place.right(), bar->width()});
        }
    }
}

// The texts cut off in `root` and every control in it that is shown.
inline QList<CutText> cutOffTexts(QWidget* root)
{
    QList<CutText> cut;
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    widgets.prepend(root);
    for (const QWidget* widget : widgets) {
        if (!widget->isVisibleTo(root) && widget != root) {
            continue;
        }
        if (const auto* push = qobject_cast<const QPushButton*>(widget)) {
            checkPushButton(push, cut);
        } else if (qobject_cast<const QCheckBox*>(widget) != nullptr ||
                   qobject_cast<const QRadioButton*>(widget) != nullptr ||
                   qobject_cast<const QToolButton*>(widget) != nullptr) {
            const auto* button = static_cast<const QAbstractButton*>(widget);
            if (!button->text().isEmpty() && button->sizeHint().width() > button->width()) {
                cut.append({describe(button), button->text(), button->sizeHint().width(),
                            button->width()});
            }
        } else if (const auto* edit = qobject_cast<const QLineEdit*>(widget)) {
            checkLineEdit(edit, cut);
        } else if (const auto* label = qobject_cast<const QLabel*>(widget)) {
            checkLabel(label, cut);
        } else if (const auto* bar = qobject_cast<const QMenuBar*>(widget)) {
            checkMenuBar(bar, cut);
        } else if (const auto* group = qobject_cast<const QGroupBox*>(widget)) {
            if (group->minimumSizeHint().width() > group->width()) {
                cut.append({describe(group), group->title(), group->minimumSizeHint().width(),
                            group->width()});
            }
        }
    }
    return cut;
}

inline QString listed(const QList<CutText>& cut)
{
    QStringList lines;
    for (const CutText& c : cut) {
        lines << QStringLiteral("%1: \"%2\" needs %3 px, has %4")
                     .arg(c.control, c.text)
                     .arg(c.needed)
                     .arg(c.room);
    }
    return lines.join(QLatin1Char('\n'));
}

} // namespace orthavel::testing_support
