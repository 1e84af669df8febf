#pragma once

#include <QString>

#include <string>

namespace tukan {

// The program keeps its texts as UTF-8 std::string; widgets take QString.
inline QString Q(const std::string& s) { return QString::fromStdString(s); }

} // namespace tukan
