#pragma once

#include "word_list.h"

#include <QString>

namespace orthavel {

// The start-up message for a list that would not load: the file by its full path, so
// that the teacher can find it, and why in plain words.
QString loadFailureText(const LoadError& failure);

} // namespace orthavel
