#pragma once

#include "platform/Prompter.h"

#include <functional>

class QWidget;

namespace tukan {

// Message boxes, cursors and event processing through Qt.
class QtPrompter : public Prompter {
public:
    Answer Message(const std::string& text, const std::string& caption, Buttons buttons, Icon icon) override;
    int Choose(const std::string& text, const std::string& caption, const std::vector<std::string>& choices,
               Icon icon) override;
    void BusyCursor() override;
    void NormalCursor() override;
    void LetEventsRun() override;
    void EndProgram() override;

    // The window every box belongs to when no dialog is in front: the boxes
    // are centred over it and carry its icon.
    void SetMainWindow(QWidget* main) { main_ = main; }
    // The dialog in front, the active window, or the main window.
    QWidget* BoxParent() const;

    // What the program lets go of when it ends at once (the data folder's
    // lock), since nothing is unwound after EndProgram.
    std::function<void()> BeforeEnd;

private:
    int busyDepth_ = 0;
    QWidget* main_ = nullptr;
};

} // namespace tukan
