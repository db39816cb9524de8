#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace orthavel {

// Why a page could not be saved, as far as the file system tells.
enum class SaveFailure {
    NoFolder,           // the folder to save in is not there
    FolderIsNotAFolder, // the "folder" is a file
    FileIsAFolder,      // the name chosen is a folder's
    FileNotPermitted,   // the file is there and may not be changed
    FolderNotPermitted, // no file may be made in the folder
    WrittenInPart,      // the disk filled up, or the file reached its size limit
};

// The plain words for `failure` when saving to `path` (which names the folder or the file,
// as the failure needs).
QString saveFailureText(SaveFailure failure, const QString& path);

// Writes `pdf` to the file at `path` through a temporary file beside it, renamed into
// place once it is whole: a file already there is replaced only by the whole new one, and
// stays exactly as it was on any failure. Nothing on success; else why, in plain words.
std::optional<QString> writePdfFile(const QString& path, const QByteArray& pdf);

} // namespace orthavel
