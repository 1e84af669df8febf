#pragma once

#include <QColor>

#include <cstdint>

namespace tukan {

// A colour as the settings keep it, 0x00BBGGRR (red in the low byte).
inline QColor ColourFromSetting(std::uint32_t value) {
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

} // namespace tukan
