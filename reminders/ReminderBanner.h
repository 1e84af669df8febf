#pragma once

#include <QFrame>

#include <functional>
#include <string>

class QLabel;
class QPushButton;

namespace tukan {
struct AppState;
}

namespace tukan::reminders {

// The main window's one line over the table when a reminder of the current
// vehicle is due soon or overdue: "Oil change overdue by 120 miles — Show".
class ReminderBanner : public QFrame {
    Q_OBJECT
public:
    ReminderBanner(AppState& state, QWidget* parent);

    // Shows the current vehicle's line, or hides. A line closed with its
    // close button stays away until another vehicle is chosen.
    void Refresh();

    // "Show".
    std::function<void()> OnShow;

private:
    AppState& s_;
    QLabel* label_ = nullptr;
    QPushButton* show_ = nullptr;
    std::string closedFor_;
};

} // namespace tukan::reminders
