#pragma once

namespace tukan {

// A window's place and size in twips.
struct TwipsRect {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
};

struct TwipsPoint {
    int Left = 0;
    int Top = 0;
    bool operator==(const TwipsPoint&) const = default;
};

// Where a dialog `width` twips wide opens over its opener: centred across
// the opener (halves rounded down, as the old arithmetic did), its top
// `topOffset` twips below the opener's top. With clampAtZero a left edge
// that would fall left of the screen is put at 0; the top is never clamped.
TwipsPoint CentreOverOpener(const TwipsRect& opener, int width, int topOffset, bool clampAtZero = true);

// A window's place and client size in pixels inside a screen's free area
// (`screen`): the wanted size, made smaller where the screen is smaller,
// centred, with room left for the window frame (`frameSide` on the left and
// right and below, `frameTop` above, for the title bar).
struct PixelRect {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    bool operator==(const PixelRect&) const = default;
};
PixelRect InsideScreen(const PixelRect& screen, int width, int height, int frameSide = 8, int frameTop = 32);

} // namespace tukan
