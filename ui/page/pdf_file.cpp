#include "page/pdf_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace orthavel {

namespace {

struct PdfFile {
    Q_DECLARE_TR_FUNCTIONS(PdfFile)
};

// Why a write failed, told from what is there now; Qt's own words when nothing here
// explains it (a full disk, say).
QString reasonFor(const QString& path, const QString& qtReason)
{
    const QFileInfo file(path);
    const QFileInfo folder(file.absolutePath());
    const QString folderName = QDir::toNativeSeparators(folder.absoluteFilePath());
    if (!folder.exists()) {
        return PdfFile::tr("There is no folder %1.").arg(folderName);
    }
    if (!folder.isDir()) {
        return PdfFile::tr("%1 is not a folder.").arg(folderName);
    }
    if (file.isDir()) {
        return PdfFile::tr("%1 is a folder.").arg(QDir::toNativeSeparators(path));
    }
    if (file.exists() && !file.isWritable()) {
        return PdfFile::tr("The file %1 may not be changed.").arg(QDir::toNativeSeparators(path));
    }
    if (!folder.isWritable()) {
        return PdfFile::tr("Files may not be made in the folder %1.").arg(folderName);
    }
    return qtReason;
}

} // namespace

std::optional<QString> writePdfFile(const QString& path, const QByteArray& pdf)
{
    QSaveFile file(path);
    // Never straight into the file itself, which a failure part-way would leave spoilt.
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly)) {
        return reasonFor(path, file.errorString());
    }
    if (file.write(pdf) != pdf.size()) {
        file.cancelWriting();
        // A write cut short says no more than that (errno is not set for it), and comes
        // from a disk that is full or a limit on the file's size.
        return PdfFile::tr("Only part of the page could be written: the disk may be full.");
    }
    if (!file.commit()) {
        return reasonFor(path, file.errorString());
    }
    return std::nullopt;
}

} // namespace orthavel
