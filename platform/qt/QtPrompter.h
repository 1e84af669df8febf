#pragma once

#include "platform/Prompter.h"

namespace tukan {

// Message boxes, cursors and event processing through Qt.
class QtPrompter : public Prompter {
public:
    Answer Message(const std::string& text, const std::string& caption, Buttons buttons, Icon icon) override;
    void BusyCursor() override;
    void NormalCursor() override;
    void LetEventsRun() override;
    void EndProgram() override;

private:
    int busyDepth_ = 0;
};

} // namespace tukan
