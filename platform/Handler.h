#pragma once

#include "platform/Failure.h"
#include "platform/Prompter.h"

#include <initializer_list>
#include <string>
#include <utility>

namespace tukan {

// The one form of a handler that reports its failures: it holds the message
// prefix and the step it has reached, and in a catch block shows the failure
// being handled in the shared form, the step first:
//
//   Handler h(s.Prompt, "Error deleting row: ");
//   try {
//       h.Step(2);
//       ...
//   } catch (...) {
//       h.Report(); // "Error deleting row: Disk full (Error # 61- 2)", OK box "Tukan"
//   }
//
// Steps that go on after a failure use Run, which reports and returns false.
class Handler {
public:
    Handler(Prompter& prompter, std::string prefix, int step = 1)
        : prompt_(prompter), prefix_(std::move(prefix)), step_(step) {}

    void Step(int step) { step_ = step; }
    int CurrentStep() const { return step_; }
    const std::string& Prefix() const { return prefix_; }

    // Inside a catch block: prefix + the current failure + step + extras + tail.
    std::string Message(std::initializer_list<long long> extras = {}, const std::string& tail = ")") const;
    std::string Message(const Failure& f, std::initializer_list<long long> extras = {},
                        const std::string& tail = ")") const;

    // Inside a catch block: Message() in an OK box captioned "Tukan" without icon.
    void Report(std::initializer_list<long long> extras = {}, const std::string& tail = ")") const;
    void Report(const Failure& f, std::initializer_list<long long> extras = {}, const std::string& tail = ")") const;

    // Inside a catch block: Message() with `tail` in a Yes/No box captioned
    // "Tukan Error"; No ends the program.
    void ReportAskingToGoOn(std::initializer_list<long long> extras, const std::string& tail, Icon icon) const;

    // Runs fn as step `step`. A failure is reported (with `extras` after the
    // step) and the handler goes on; true when fn finished.
    template <class Fn>
    bool Run(int step, std::initializer_list<long long> extras, Fn&& fn) {
        step_ = step;
        try {
            fn();
            return true;
        } catch (...) {
            Report(extras);
            return false;
        }
    }
    template <class Fn>
    bool Run(int step, Fn&& fn) {
        return Run(step, {}, std::forward<Fn>(fn));
    }

private:
    Prompter& prompt_;
    std::string prefix_;
    int step_;
};

// The busy cursor for as long as it lives, or until End(); the normal cursor
// comes back however the scope is left, before a catch block's message.
class ScopedBusyCursor {
public:
    explicit ScopedBusyCursor(Prompter& prompter) : prompt_(&prompter) { prompter.BusyCursor(); }
    ~ScopedBusyCursor() { End(); }
    ScopedBusyCursor(const ScopedBusyCursor&) = delete;
    ScopedBusyCursor& operator=(const ScopedBusyCursor&) = delete;

    void End() {
        if (prompt_) {
            Prompter* p = prompt_;
            prompt_ = nullptr;
            p->NormalCursor();
        }
    }

private:
    Prompter* prompt_;
};

} // namespace tukan
