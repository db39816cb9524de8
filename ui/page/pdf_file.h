#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace orthavel {

// Writes `pdf` to the file at `path` through a temporary file beside it, renamed into
// place once it is whole: a file already there is replaced only by the whole new one, and
// stays exactly as it was on any failure. Nothing on success; else why, in plain words.
std::optional<QString> writePdfFile(const QString& path, const QByteArray& pdf);

} // namespace orthavel
