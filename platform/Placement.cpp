/*
 * Places windows by integer arithmetic: a dialog over its opener in twips, or a window with its
 * frame inside a screen area in pixels.
 */
#include "platform/Placement.h"

#include <algorithm>

namespace tukan {

TwipsPoint CentreOverOpener(const TwipsRect& opener, int width, int topOffset, bool clampAtZero) {
    int left = opener.Left + opener.Width / 2 - width / 2;
    if (clampAtZero && left < 0) left = 0;
    return {left, opener.Top + topOffset};
}

PixelRect InsideScreen(const PixelRect& screen, int width, int height, int frameSide, int frameTop) {
    // The floor of 1 keeps the size limit positive when the frame takes up the whole screen.
    const int roomWide = std::max(1, screen.Width - 2 * frameSide);
    const int roomHigh = std::max(1, screen.Height - frameTop - frameSide);
    PixelRect r;
    r.Width = std::min(width, roomWide);
    r.Height = std::min(height, roomHigh);
    r.Left = screen.Left + frameSide + (roomWide - r.Width) / 2;
    r.Top = screen.Top + frameTop + (roomHigh - r.Height) / 2;
    return r;
}

} // namespace tukan
