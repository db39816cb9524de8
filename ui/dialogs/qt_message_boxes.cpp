/*
 * Shows notices and questions as message boxes that block the program's other windows until they
 * are answered. makeMessageBox() builds a notice and show() runs it, so a notice can also be had
 * without being run. ask() builds a question from the caller's list, keeping a map from the
 * buttons it adds to the choices behind them, and finds its answer by looking up the clicked
 * button there.
 */
#include "dialogs/qt_message_boxes.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

#include <map>

namespace orthavel {

// The caller owns the box although it also has a parent, so the pointer must let it go before the
// parent is destroyed, or both would delete it. A kind other than Warning gets the information
// icon.
std::unique_ptr<QMessageBox> makeMessageBox(QWidget* parent, MessageBoxes::Kind kind,
                                            const QString& text, const QString& detail)
{
    auto box = std::make_unique<QMessageBox>(
        kind == MessageBoxes::Kind::Warning ? QMessageBox::Warning : QMessageBox::Information,
        QStringLiteral("Orthavel"), text, QMessageBox::Ok, parent);
    // Informative text, not Qt's detailed text, which would add a second button.
    box->setInformativeText(detail);
    box->setWindowModality(Qt::ApplicationModal);
    return box;
}

void QtMessageBoxes::show(QWidget* parent, Kind kind, const QString& text, const QString& detail)
{
    // The temporary pointer lives to the end of this statement, so the box outlasts exec() and is
    // destroyed once it returns.
    makeMessageBox(parent, kind, text, detail)->exec();
}

MessageBoxes::Choice QtMessageBoxes::ask(QWidget* parent, const QString& text,
                                         const QString& detail, const std::vector<Choice>& choices)
{
    QMessageBox box(QMessageBox::Question, QStringLiteral("Orthavel"), text, QMessageBox::NoButton,
                    parent);
    box.setInformativeText(detail);
    box.setWindowModality(Qt::ApplicationModal);
    // Save, Discard and Cancel are Qt's own, in the desktop's order and words; the others
    // say what they do.
    std::map<QAbstractButton*, Choice> answers;
    // The button Esc stands for: Cancel or NotNow, the later in the list if both are given.
    QAbstractButton* cancel = nullptr;
    for (const Choice choice : choices) {
        QAbstractButton* button = nullptr;
        switch (choice) {
        case Choice::Save:
            button = box.addButton(QMessageBox::Save);
            break;
        case Choice::Discard:
            button = box.addButton(QMessageBox::Discard);
            break;
        case Choice::Cancel:
            button = box.addButton(QMessageBox::Cancel);
            cancel = button;
            break;
        case Choice::Replace:
            button = box.addButton(QCoreApplication::translate("QtMessageBoxes", "&Replace"),
                                   QMessageBox::DestructiveRole);
            break;
        case Choice::OtherNames:
            button =
                box.addButton(QCoreApplication::translate("QtMessageBoxes", "Use &Other Names"),
                              QMessageBox::AcceptRole);
            break;
        case Choice::RemoveSpaces:
            button =
                box.addButton(QCoreApplication::translate("QtMessageBoxes", "&Remove the Spaces"),
                              QMessageBox::AcceptRole);
            break;
        case Choice::KeepSpaces:
            button =
                box.addButton(QCoreApplication::translate("QtMessageBoxes", "&Keep the Spaces"),
                              QMessageBox::AcceptRole);
            break;
        case Choice::SaveCopy:
            button =
                box.addButton(QCoreApplication::translate("QtMessageBoxes", "Save as a &Copy..."),
                              QMessageBox::AcceptRole);
            break;
        case Choice::TakeTest:
            button = box.addButton(QCoreApplication::translate("QtMessageBoxes", "&Take the Test"),
                                   QMessageBox::AcceptRole);
            break;
        case Choice::NotNow:
            button = box.addButton(QCoreApplication::translate("QtMessageBoxes", "&Not Now"),
                                   QMessageBox::RejectRole);
            cancel = button;
            break;
        case Choice::Delete:
            button = box.addButton(QCoreApplication::translate("QtMessageBoxes", "&Delete"),
                                   QMessageBox::DestructiveRole);
            break;
        }
        answers[button] = choice;
        // The map has size 1 only after the first choice, so the caller's order picks the default:
        // Save for {Save, Discard, Cancel}.
        if (answers.size() == 1) {
            box.setDefaultButton(qobject_cast<QPushButton*>(button));
        }
    }
    if (cancel != nullptr) {
        box.setEscapeButton(cancel);
    }
    box.exec();
    // Esc on a box with NotNow gives NotNow, since that button is in the map. Cancel is the answer
    // for a button that is not, such as the OK Qt adds itself when choices is empty.
    const auto answered = answers.find(box.clickedButton());
    return answered == answers.end() ? Choice::Cancel : answered->second;
}

} // namespace orthavel
