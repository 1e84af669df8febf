#pragma once

#include "support/ScriptedPrompter.h"

#include <stdexcept>

namespace tukan::test {

// Its first box throws instead of showing, as a failing window system might;
// later boxes are recorded as usual.
class ThrowingOncePrompter : public ScriptedPrompter {
public:
    Answer Message(const std::string& text, const std::string& caption, Buttons buttons, Icon icon) override {
        if (!thrown_) {
            thrown_ = true;
            throw std::runtime_error("window system failure");
        }
        return ScriptedPrompter::Message(text, caption, buttons, icon);
    }

private:
    bool thrown_ = false;
};

} // namespace tukan::test
