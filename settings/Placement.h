#pragma once

class QWidget;

namespace tukan {

// Puts a dialog horizontally centred over its opener, `topTwips` below the
// opener's top (a negative left edge becomes 0).
void PlaceOver(QWidget* dialog, const QWidget* opener, int topTwips);

} // namespace tukan
