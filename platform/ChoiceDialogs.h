#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace tukan {

// A font as the settings keep it: a family name and a size in points.
struct FontChoice {
    std::string Name;
    double Size = 0;

    bool operator==(const FontChoice&) const = default;
};

// Which fonts a font dialog offers.
enum class FontKind { Screen, Printer };

// The common colour and font dialogs. Cancelling (or a dialog that cannot be
// shown) gives nothing, which every caller takes as "do nothing". The program
// uses QtChoiceDialogs; tests answer from a script.
class ChoiceDialogs {
public:
    virtual ~ChoiceDialogs() = default;
    // A colour 0x00BBGGRR (red in the low byte), preset with `initial`.
    virtual std::optional<std::uint32_t> ChooseColour(std::uint32_t initial) = 0;
    virtual std::optional<FontChoice> ChooseFont(const FontChoice& initial, FontKind kind) = 0;
};

} // namespace tukan
