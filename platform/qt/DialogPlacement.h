#pragma once

class QWidget;

namespace tukan {

// Puts `dialog` where the program's dialogs open: horizontally centred over
// `opener`, its top `topOffsetTwips` below the opener's top (0 keeps the
// opener's own top), the left edge put at 0 when it would fall off the
// screen and clampAtZero is set. The dialog first takes the size it will
// show with, so that it centres on its final width; call it once the
// controls are built, before the dialog is shown. No opener: nothing moves.
// The arithmetic is CentreOverOpener (platform/Placement.h).
// With clampAtZero it then keeps the dialog on the screen (KeepOnScreen).
void PlaceOverOpener(QWidget* dialog, const QWidget* opener, int topOffsetTwips, bool clampAtZero = true);

// Makes `window` no larger than its screen's free area, frame and title bar
// included (never below its smallest size), and moves it so that it lies
// whole on that area: a large window on a scaled desktop (1920 x 1080 at
// 200 % leaves 960 x 540) opens whole, a small one where it was put.
void KeepOnScreen(QWidget* window);

} // namespace tukan
