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
    if (!folder.exists()) {
        return saveFailureText(SaveFailure::NoFolder, path);
    }
    if (!folder.isDir()) {
        return saveFailureText(SaveFailure::FolderIsNotAFolder, path);
    }
    if (file.isDir()) {
        return saveFailureText(SaveFailure::FileIsAFolder, path);
    }
    if (file.exists() && !file.isWritable()) {
        return saveFailureText(SaveFailure::FileNotPermitted, path);
    }
    if (!folder.isWritable()) {
        return saveFailureText(SaveFailure::FolderNotPermitted, path);
    }
    return qtReason;
}

} // namespace

QString saveFailureText(SaveFailure failure, const QString& path)
{
    const QString fileName = QDir::toNativeSeparators(path);
    const QString folderName =
        QDir::toNativeSeparators(QFileInfo(QFileInfo(path).absolutePath()).absoluteFilePath());
    switch (failure) {
    case SaveFailure::NoFolder:
        return PdfFile::tr("There is no folder %1.").arg(folderName);
    case SaveFailure::FolderIsNotAFolder:
        return PdfFile::tr("%1 is not a folder.").arg(folderName);
    case SaveFailure::FileIsAFolder:
        return PdfFile::tr("%1 is a folder.").arg(fileName);
    case SaveFailure::FileNotPermitted:
        return PdfFile::tr("The file %1 may not be changed.").arg(fileName);
    case SaveFailure::FolderNotPermitted:
        return PdfFile::tr("Files may not be made in the folder %1.").arg(folderName);
    case SaveFailure::WrittenInPart:
        break;
    }
    // A write cut short says no more than that (errno is not set for it).
    return PdfFile::tr("Only part of the page could be written: the disk may be full.");
}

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
        return saveFailureText(SaveFailure::WrittenInPart, path);
    }
    if (!file.commit()) {
        return reasonFor(path, file.errorString());
    }
    return std::nullopt;
}

} // namespace orthavel
