#pragma once

#include "platform/Prompter.h"

#include <deque>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace tukan {

// Records every box and answers from a queue; with the queue empty it answers
// OK, Yes and Cancel, and Discard to the unsaved-edits question: the answer
// that goes on.
class ScriptedPrompter : public Prompter {
public:
    // One box as shown; compare a whole box with ==.
    struct Box {
        Box(std::string text, std::string caption, Buttons buttons = Buttons::OK, Icon icon = Icon::None,
            std::vector<std::string> choices = {})
            : text(std::move(text)), caption(std::move(caption)), buttons(buttons), icon(icon),
              choices(std::move(choices)) {}

        std::string text;
        std::string caption;
        Buttons buttons = Buttons::OK;
        Icon icon = Icon::None;
        std::vector<std::string> choices; // of a Choose box

        bool operator==(const Box&) const = default;
    };

    Answer Message(const std::string& text, const std::string& caption, Buttons buttons, Icon icon) override {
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
        case Buttons::SaveDiscardCancel: return Answer::Discard;
        default: return Answer::Cancel;
        }
    }
    // Answers from `chosen`, else the last choice.
    int Choose(const std::string& text, const std::string& caption, const std::vector<std::string>& choices,
               Icon icon) override {
        boxes.push_back({text, caption, Buttons::OK, icon, choices});
        if (onMessage) onMessage(boxes.back());
        if (!chosen.empty()) {
            int c = chosen.front();
            chosen.pop_front();
            return c;
        }
        return static_cast<int>(choices.size()) - 1;
    }
    void BusyCursor() override { ++busy; }
    void NormalCursor() override { ++normal; }
    void LetEventsRun() override { ++eventsRun; }
    void EndProgram() override { ended = true; }

    void Queue(Answer a) { answers.push_back(a); }
    void Clear() { boxes.clear(); }

    // Called with each box before it is answered, for tests that look at the
    // window while a question is up.
    std::function<void(const Box&)> onMessage;
    std::deque<Answer> answers;
    std::deque<int> chosen;
    std::vector<Box> boxes;
    int busy = 0;
    int normal = 0;
    int eventsRun = 0;
    bool ended = false;
};

inline const char* Name(Buttons b) {
    switch (b) {
    case Buttons::OK: return "OK";
    case Buttons::YesNo: return "YesNo";
    case Buttons::OKCancel: return "OKCancel";
    case Buttons::RetryCancel: return "RetryCancel";
    case Buttons::SaveDiscardCancel: return "SaveDiscardCancel";
    }
    return "?";
}

inline const char* Name(Icon i) {
    switch (i) {
    case Icon::None: return "None";
    case Icon::Warning: return "Warning";
    case Icon::Exclamation: return "Exclamation";
    case Icon::Question: return "Question";
    case Icon::Information: return "Information";
    case Icon::Critical: return "Critical";
    }
    return "?";
}

inline const char* Name(Answer a) {
    switch (a) {
    case Answer::OK: return "OK";
    case Answer::Cancel: return "Cancel";
    case Answer::Yes: return "Yes";
    case Answer::No: return "No";
    case Answer::Retry: return "Retry";
    case Answer::Save: return "Save";
    case Answer::Discard: return "Discard";
    }
    return "?";
}

// Readable boxes, buttons and icons in failed expectations.
inline void PrintTo(Buttons b, std::ostream* os) { *os << Name(b); }
inline void PrintTo(Icon i, std::ostream* os) { *os << Name(i); }
inline void PrintTo(Answer a, std::ostream* os) { *os << Name(a); }
inline void PrintTo(const ScriptedPrompter::Box& b, std::ostream* os) {
    *os << "{\"" << b.text << "\", \"" << b.caption << "\", " << Name(b.buttons) << ", " << Name(b.icon) << "}";
}

} // namespace tukan
