/*
 * Stands in for the user at message boxes: it records the box, runs the hook, then takes the next
 * queued answer, or a default chosen by the buttons.
 */
#include "platform/Prompter.h"

namespace tukan {

Answer ScriptedPrompter::Message(const std::string& text, const std::string& caption, Buttons buttons,
                                 Icon icon) {
    boxes.push_back({text, caption, buttons, icon});
    if (onMessage) onMessage(boxes.back());
    if (!answers.empty()) {
        Answer a = answers.front();
        answers.pop_front();
        return a;
    }
    switch (buttons) {
    case Buttons::OK: return Answer::OK;
    case Buttons::YesNo: return Answer::Yes;
    default: return Answer::Cancel;
    }
}

} // namespace tukan
