#pragma once

// Where each control of the test window lies, in twips (1440 to the inch, 15 to a pixel
// at 96 dots per inch), as the form was drawn; Qt scales the pixels for high DPI.

#include "quiz_board.h"

#include <QRect>

#include <array>

namespace orthavel::layout {

constexpr int kTwipsPerPixel = 15;

constexpr int px(int twips)
{
    return (twips + kTwipsPerPixel / 2) / kTwipsPerPixel;
}

constexpr QRect twips(int left, int top, int width, int height)
{
    return {px(left), px(top), px(width), px(height)};
}

inline constexpr int kClientWidth = 8085;
inline constexpr int kClientHeight = 5895;
// The window's top left corner on the screen.
inline constexpr int kWindowLeft = 300;
inline constexpr int kWindowTop = 735;

// The rows: each control of row i is kRowPitch * i below row 0's.
inline constexpr int kRowTop = 360;
inline constexpr int kRowPitch = 480;

constexpr int rowTop(int row)
{
    return kRowTop + kRowPitch * row;
}

// The panel is 30 twips narrower than the client area: a strip of the window's
// background shows at its right edge.
inline constexpr QRect kPanel = twips(0, 0, 8055, 5895);

constexpr QRect readButton(int row)
{
    return twips(240, rowTop(row), 975, 375);
}
constexpr QRect answerField(int row)
{
    return twips(1440, rowTop(row), 2175, 405);
}
constexpr QRect correctionField(int row)
{
    return twips(4200, rowTop(row), 2295, 405);
}

// Each marker's own size: most are taller than the row pitch and reach under the
// correction field, which lies above them.
inline constexpr std::array<std::array<int, 2>, kRowCount> kMarkerSizes = {{{735, 510},
                                                                            {975, 990},
                                                                            {735, 750},
                                                                            {855, 630},
                                                                            {735, 870},
                                                                            {1095, 750},
                                                                            {855, 750},
                                                                            {735, 750},
                                                                            {1095, 750},
                                                                            {1095, 750}}};

constexpr QRect markerField(int row)
{
    const auto& size = kMarkerSizes[static_cast<std::size_t>(row)];
    return twips(3720, rowTop(row), size[0], size[1]);
}

inline constexpr QRect kDoneButton = twips(240, 5400, 1695, 375);
inline constexpr QRect kScoreLine = twips(2160, 5400, 4332, 372);

} // namespace orthavel::layout
