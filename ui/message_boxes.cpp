/*
 * Shows one message and returns only when it is dismissed, since exec() runs its own event loop
 * until then.
 */
#include "message_boxes.h"

#include <QMessageBox>

namespace orthavel {

void QtMessageBoxes::show(QWidget* parent, Kind kind, const QString& text)
{
    QMessageBox box(kind == Kind::Warning ? QMessageBox::Warning : QMessageBox::Information,
                    QStringLiteral("Orthavel"), text, QMessageBox::Ok, parent);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

} // namespace orthavel
