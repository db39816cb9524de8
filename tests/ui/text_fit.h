#pragma once

// Whether every text a window shows fits its control: what a translation may break in a
// window of fixed geometry. Any window (an open menu too), any control kind the program
// uses, so that a new window's texts are checked by passing the window.

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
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

// The choice a combo box shows against the room its style leaves for it beside the arrow.
inline void checkComboBox(const QComboBox* combo, QList<CutText>& cut)
{
    if (combo->currentText().isEmpty()) {
        return;
    }
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = combo->isEditable();
    option.frame = combo->hasFrame();
    option.currentText = combo->currentText();
    const QRect room = combo->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                      QStyle::SC_ComboBoxEditField, combo);
    int needed = combo->fontMetrics().horizontalAdvance(combo->currentText());
    if (!combo->itemIcon(combo->currentIndex()).isNull()) {
        needed += combo->iconSize().width() + 4;
    }
    if (needed > room.width()) {
        cut.append({describe(combo), combo->currentText(), needed, room.width()});
    }
}

// An open menu: each item's caption within the part of its item the menu shows, and the
// menu whole on its screen (a menu grows to its widest caption, and is cut at the screen's
// edge when that is too wide).
inline void checkMenu(const QMenu* menu, QList<CutText>& cut)
{
    const QFontMetrics metrics(menu->font());
    for (QAction* action : menu->actions()) {
        if (action->isSeparator() || !action->isVisible()) {
            continue;
        }
        const QRect shown = menu->actionGeometry(action).intersected(menu->rect());
        const int needed = metrics.horizontalAdvance(shownCaption(action->text()));
        if (shown.isEmpty() || needed > shown.width()) {
            cut.append({describe(menu), action->text(), needed, shown.width()});
        }
    }
    const QScreen* screen = menu->screen();
    if (screen != nullptr && !screen->availableGeometry().contains(menu->frameGeometry())) {
        cut.append({describe(menu), menu->title(), menu->frameGeometry().right() + 1,
                    screen->availableGeometry().right() + 1});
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
        } else if (const auto* menu = qobject_cast<const QMenu*>(widget)) {
            checkMenu(menu, cut);
        } else if (const auto* combo = qobject_cast<const QComboBox*>(widget)) {
            checkComboBox(combo, cut);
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
