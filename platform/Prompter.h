#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace tukan {

enum class Buttons { OK, YesNo, OKCancel, RetryCancel };
enum class Icon { None, Warning, Exclamation, Question, Information, Critical };
enum class Answer { OK, Cancel, Yes, No, Retry };

// Everything the logic asks of the user or of the window system. The program
// uses the Qt form; tests use ScriptedPrompter.
class Prompter {
public:
    virtual ~Prompter() = default;
    // A message box; returns the button pressed. A carriage return in the
    // text starts a new line.
    virtual Answer Message(const std::string& text, const std::string& caption, Buttons buttons,
                           Icon icon) = 0;
    virtual void BusyCursor() = 0;
    virtual void NormalCursor() = 0;
    // Let pending window events (repaints above all) run.
    virtual void LetEventsRun() = 0;
    // Ends the program at once, without saving anything.
    virtual void EndProgram() = 0;
};

// Records every box and answers from a queue; with the queue empty it answers
// OK, Yes, Cancel and Cancel for the four kinds of box.
class ScriptedPrompter : public Prompter {
public:
    struct Box {
        std::string text;
        std::string caption;
        Buttons buttons;
        Icon icon;
    };

    Answer Message(const std::string& text, const std::string& caption, Buttons buttons,
                   Icon icon) override;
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
    std::vector<Box> boxes;
    int busy = 0;
    int normal = 0;
    int eventsRun = 0;
    bool ended = false;
};

} // namespace tukan
