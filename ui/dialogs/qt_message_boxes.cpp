#include "dialogs/qt_message_boxes.h"

#include <QMessageBox>

namespace orthavel {

void QtMessageBoxes::show(QWidget* parent, Kind kind, const QString& text, const QString& detail)
{
    QMessageBox box(kind == Kind::Warning ? QMessageBox::Warning : QMessageBox::Information,
                    QStringLiteral("Orthavel"), text, QMessageBox::Ok, parent);
    // Informative text, not Qt's detailed text, which would add a second button.
    box.setInformativeText(detail);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

} // namespace orthavel
