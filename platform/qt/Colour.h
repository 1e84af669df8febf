#pragma once

#include <QColor>

#include <cstdint>

namespace tukan {

// A colour as the settings keep it, 0x00BBGGRR (red in the low byte).
inline QColor ColourFromSetting(std::uint32_t value) {
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

// A text colour readable on `background`: `wanted` (the desktop's own) when it
// stands out from the background enough, else black or white, whichever does.
inline QColor ReadableOn(const QColor& background, const QColor& wanted) {
    const int apart = wanted.lightness() - background.lightness();
    if (apart >= 96 || apart <= -96) return wanted;
    return background.lightness() < 128 ? QColor(Qt::white) : QColor(Qt::black);
}

} // namespace tukan
