#include "platform/Placement.h"

namespace tukan {

TwipsPoint CentreOverOpener(const TwipsRect& opener, int width, int topOffset, bool clampAtZero) {
    int left = opener.Left + opener.Width / 2 - width / 2;
    if (clampAtZero && left < 0) left = 0;
    return {left, opener.Top + topOffset};
}

} // namespace tukan
