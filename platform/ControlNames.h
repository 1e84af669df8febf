#pragma once

#include <string>
#include <string_view>

namespace tukan {

// The objectName of element `index` of a control array: the array's name
// followed by the index, ControlName("OS", 3) == "OS3", ("GS", 0) == "GS0".
inline std::string ControlName(std::string_view array, int index) {
    return std::string(array) + std::to_string(index);
}

} // namespace tukan
