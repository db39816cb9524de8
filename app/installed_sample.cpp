/*
 * Tries two places in turn, an empty found sending the search on to the second.
 */
#include "installed_sample.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace orthavel {

std::string installedSampleList()
{
    const QString name = QString::fromLatin1(kInstalledSampleList);
    QString found;
    // applicationDirPath() needs the application object; without one, only the data folders are
    // searched.
    if (QCoreApplication::instance() != nullptr) {
        const QString beside = QDir(QCoreApplication::applicationDirPath())
                                   .filePath(QStringLiteral("../share/") + name);
        if (QFileInfo(beside).isFile()) {
            // Folds the "..", so /opt/bin/../share becomes /opt/share.
            found = QDir::cleanPath(beside);
        }
    }
    if (found.isEmpty()) {
        found = QStandardPaths::locate(QStandardPaths::GenericDataLocation, name);
    }
    return QFile::encodeName(found).toStdString();
}

} // namespace orthavel
