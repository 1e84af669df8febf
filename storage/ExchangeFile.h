#pragma once

namespace tukan {

// The file that hands the current vehicle to the graphing program.
inline constexpr const char* kExchangeFileName = "TUKAN1XF.DAT";

} // namespace tukan
