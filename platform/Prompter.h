#pragma once

#include <string>
#include <vector>

namespace tukan {

// SaveDiscardCancel asks about unsaved edits: Save keeps them by writing them
// first, Discard drops them, Cancel goes back to them.
enum class Buttons { OK, YesNo, OKCancel, RetryCancel, SaveDiscardCancel };
enum class Icon { None, Warning, Exclamation, Question, Information, Critical };
enum class Answer { OK, Cancel, Yes, No, Retry, Save, Discard };

// Everything the logic asks of the user or of the window system. The program
// uses the Qt form; tests use ScriptedPrompter (tests/support).
class Prompter {
public:
    virtual ~Prompter() = default;
    // A message box; returns the button pressed. A carriage return in the
    // text starts a new line.
    virtual Answer Message(const std::string& text, const std::string& caption, Buttons buttons, Icon icon) = 0;
    // A question answered with buttons of its own words, the last of them
    // the one that changes nothing; the index of the one pressed (the last
    // when the box is closed otherwise).
    virtual int Choose(const std::string& text, const std::string& caption, const std::vector<std::string>& choices,
                       Icon icon) {
        (void)text, (void)caption, (void)icon;
        return static_cast<int>(choices.size()) - 1;
    }
    virtual void BusyCursor() = 0;
    virtual void NormalCursor() = 0;
    // Let pending window events (repaints above all) run.
    virtual void LetEventsRun() = 0;
    // Ends the program at once, without saving anything.
    virtual void EndProgram() = 0;
};

// A note the user acknowledges with OK, under the program's caption.
inline void Tell(Prompter& prompt, const std::string& text) { prompt.Message(text, "Tukan", Buttons::OK, Icon::None); }

} // namespace tukan
