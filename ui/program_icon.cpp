#include "program_icon.h"

#include <QImage>
#include <QPixmap>

namespace orthavel {
namespace {
// Defines orthavel_icon, an XPM image as a C array; QImage reads it itself.
#include "resources/orthavel.xpm"
} // namespace

const QIcon& programIcon()
{
    static const QIcon icon(QPixmap::fromImage(QImage(orthavel_icon)));
    return icon;
}

} // namespace orthavel
