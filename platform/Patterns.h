#pragma once

#include <string>
#include <string_view>

namespace tukan {

// Shows a numeric text through a picture pattern: "#" an optional digit, "0" a
// required digit, "," thousands grouping, "." the decimal point (always shown
// when the pattern has one), other characters such as "$" literally. The value
// is rounded half away from zero to the pattern's decimals; a negative value
// gets a leading minus. A text that is not a number comes back unchanged.
//   FormatPattern("0.5", "###,###.0")       == ".5"
//   FormatPattern("250", "######.##")       == "250."
//   FormatPattern("1000000", "#,###,##0.0") == "1,000,000.0"
std::string FormatPattern(std::string_view text, std::string_view pattern);

} // namespace tukan
