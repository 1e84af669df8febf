/*
 * Table tests for two placement calculations, one in twips relative to an opening window and one
 * in pixels within a screen's free area. Both are plain functions of their arguments, so no window
 * is needed.
 */
#include "platform/Placement.h"

#include <gtest/gtest.h>

namespace tukan {
namespace {

TEST(CentreOverOpener, CentresAcrossTheOpenerBelowItsTop) {
    struct Case {
        const char* name;
        TwipsRect opener;
        int width;
        int topOffset;
        bool clamp;
        TwipsPoint at;
    };
    // Left is the opener's left plus half the difference in width: 1000 + (9000 - 5000) / 2 =
    // 3000. For the wide window, 300 + (2000 - 8400) / 2 = -2900, which clamping raises to 0. Top
    // is never clamped.
    const Case cases[] = {
        {"centred", {1000, 2000, 9000, 6000}, 5000, 400, true, {3000, 2400}},
        {"halves rounded down", {1000, 2000, 9001, 6000}, 4999, 0, true, {3001, 2000}},
        {"no offset keeps the opener's top", {0, 735, 9000, 6000}, 3000, 0, true, {3000, 735}},
        {"wider than the opener, clamped", {300, 100, 2000, 3000}, 8400, 800, true, {0, 900}},
        {"wider than the opener, not clamped", {300, 100, 2000, 3000}, 8400, 800, false, {-2900, 900}},
        {"exactly at 0", {0, 0, 4000, 3000}, 4000, 400, true, {0, 400}},
        {"an opener off the top stays off", {500, -600, 4000, 3000}, 2000, 400, true, {1500, -200}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TwipsPoint at = CentreOverOpener(c.opener, c.width, c.topOffset, c.clamp);
        EXPECT_EQ(at.Left, c.at.Left);
        EXPECT_EQ(at.Top, c.at.Top);
    }
}

TEST(InsideScreen, AWindowFitsTheScreensFreeAreaFrameIncluded) {
    struct Case {
        const char* name;
        PixelRect screen;
        int width, height;
        PixelRect at;
    };
    // The frame takes 8 pixels at the left, right and bottom and 32 at the top. Hence the top of
    // (1080 - 40 - 640) / 2 + 32 = 232, and the small screen's 800 - 16 = 784 by 600 - 40 = 560.
    const Case cases[] = {
        {"room to spare: centred", {0, 0, 1920, 1080}, 1000, 640, {460, 232, 1000, 640}},
        {"a small screen: made smaller", {0, 0, 800, 600}, 1000, 640, {8, 32, 784, 560}},
        {"a second screen to the right, a panel on top", {1920, 40, 1280, 984}, 1000, 640, {2060, 224, 1000, 640}},
        {"exactly the room", {0, 0, 1016, 680}, 1000, 640, {8, 32, 1000, 640}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(InsideScreen(c.screen, c.width, c.height), c.at);
    }
}

} // namespace
} // namespace tukan
