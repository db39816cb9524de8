#pragma once

// Files no list or sound should ever be: each made on demand in a scratch folder.

#include "wave_files.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <sys/stat.h>

namespace orthavel::testing_support {

inline bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size();
}

// A file of `size` bytes that starts with `head` and is otherwise a hole of NULs.
inline bool writeSparse(const QString& path, const QByteArray& head, qint64 size)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(head) == head.size() && file.resize(size);
}

inline bool makeFifo(const QString& path)
{
    return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
}

// A canonical 44-byte WAVE header for 16-bit PCM, with the fields a test may spoil.
inline QByteArray waveHeader(quint16 channels, quint32 rate, quint16 blockAlign, quint32 dataBytes)
{
    const WaveBytes header = waveHeader(WaveFormat{channels, rate, blockAlign, 16}, dataBytes);
    return {reinterpret_cast<const char*>(header.data()), static_cast<qsizetype>(header.size())};
}

} // namespace orthavel::testing_support
