#pragma once

#include <QString>

namespace orthavel {

// The markers' texts for a right and a wrong answer: in the marker's symbol font the
// letters "J" and "K" are a smiling face and a face with a straight mouth.
inline QString rightFace()
{
    return QStringLiteral("J");
}

inline QString wrongFace()
{
    return QStringLiteral("K");
}

} // namespace orthavel
