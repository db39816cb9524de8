#include "dialogs/qt_message_boxes.h"

#include <QMessageBox>

namespace orthavel {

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
    makeMessageBox(parent, kind, text, detail)->exec();
}

} // namespace orthavel
