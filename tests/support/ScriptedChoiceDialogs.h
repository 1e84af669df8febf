#pragma once

#include "platform/ChoiceDialogs.h"
#include "platform/Failure.h"

#include <deque>
#include <vector>

namespace tukan::test {

// Answers the colour and font dialogs from queues (empty: cancelled) and
// records what each was preset with.
class ScriptedChoiceDialogs : public ChoiceDialogs {
public:
    struct FontAsked {
        FontChoice preset;
        FontKind kind;
    };

    std::optional<std::uint32_t> ChooseColour(std::uint32_t initial) override {
        colourPresets.push_back(initial);
        if (failWith) throw Failure(failWith);
        if (colours.empty()) return std::nullopt;
        auto c = colours.front();
        colours.pop_front();
        return c;
    }
    std::optional<FontChoice> ChooseFont(const FontChoice& initial, FontKind kind) override {
        fontsAsked.push_back({initial, kind});
        if (failWith) throw Failure(failWith);
        if (fonts.empty()) return std::nullopt;
        auto f = fonts.front();
        fonts.pop_front();
        return f;
    }

    // An error number every dialog fails with, as one that cannot be shown; 0 for none.
    int failWith = 0;
    std::deque<std::optional<std::uint32_t>> colours;
    std::deque<std::optional<FontChoice>> fonts;
    std::vector<std::uint32_t> colourPresets;
    std::vector<FontAsked> fontsAsked;
};

} // namespace tukan::test
