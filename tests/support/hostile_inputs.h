#pragma once

// Files no list or sound should ever be: each made on demand in a scratch folder.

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
    QByteArray h;
    auto u32 = [&h](quint32 v) {
        for (int i = 0; i < 4; ++i) {
            h.append(static_cast<char>((v >> (8 * i)) & 0xFF));
        }
    };
    auto u16 = [&h](quint16 v) {
        h.append(static_cast<char>(v & 0xFF));
        h.append(static_cast<char>(v >> 8));
    };
    h.append("RIFF");
    u32(36 + dataBytes);
    h.append("WAVEfmt ");
    u32(16);
    u16(1);
    u16(channels);
    u32(rate);
    u32(rate * blockAlign);
    u16(blockAlign);
    u16(16);
    h.append("data");
    u32(dataBytes);
    return h;
}

} // namespace orthavel::testing_support
