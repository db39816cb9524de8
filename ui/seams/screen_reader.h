#pragma once

namespace orthavel {

// Whether a screen reader is running on the desktop now: the window then lets a word be
// heard out before the screen reader speaks over it, and says the score at the finish.
class ScreenReader {
public:
    virtual ~ScreenReader() = default;
    virtual bool running() const = 0;
};

} // namespace orthavel
