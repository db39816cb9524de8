#pragma once

#include <QIcon>

namespace orthavel {

// The program's icon (the exercise book of ui/resources/orthavel.xpm), built straight from
// the pixel data compiled into the program: no file, image reader or image plugin is
// involved, which would cost the start-up a plugin scan.
const QIcon& programIcon();

} // namespace orthavel
