#pragma once

#include <QFrame>
#include <QLabel>

#include <functional>

class QPushButton;

namespace tukan {

// A panel that looks like a button and acts like one: a click, Enter or
// Space, or the accessibility press action runs OnPress.
class PressablePanel : public QLabel {
    Q_OBJECT
public:
    explicit PressablePanel(QWidget* parent);
    std::function<void()> OnPress;
    void Press();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

// What the main window shows when there is no vehicle yet: a button that adds
// the first one, a line on bringing history in from another logbook, and a
// link to the manual's first steps.
class StartPanel : public QFrame {
    Q_OBJECT
public:
    explicit StartPanel(QWidget* parent);

    std::function<void()> OnAddVehicle;
    std::function<void()> OnFirstSteps;

    QPushButton* AddButton() const { return addButton_; }

private:
    QPushButton* addButton_ = nullptr;
};

} // namespace tukan
