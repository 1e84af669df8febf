#pragma once

#include "reminders/RemindersBook.h"

#include <QDialog>

#include <functional>
#include <optional>

class QLabel;
class QPushButton;
class QTableWidget;

namespace tukan {
struct AppState;
}

namespace tukan::reminders {

// "Tukan Reminders": the current vehicle's reminders, most urgent first,
// with Add..., Edit..., Remove and Done....
class RemindersWindow : public QDialog {
    Q_OBJECT
public:
    RemindersWindow(AppState& state, QWidget* mainWindow);

    RemindersBook& Book() { return book_; }
    QTableWidget* Grid() const { return grid_; }
    // The reminder whose "Done..." closed the window.
    const std::optional<Reminder>& DoneRequest() const { return done_; }

    // How Add... and Edit... ask for a reminder (the dialog; tests hand in their own).
    std::function<std::optional<Reminder>(const Reminder& base)> AskReminder;

    void OnAdd();
    void OnEdit();
    void OnRemove();
    void OnDone();

private:
    void ShowRows();
    void FitColumns(const std::vector<RemindersBook::Row>& rows);
    // The reminder of the grid's current row, in the file's order.
    std::optional<std::size_t> Current() const;

    AppState& s_;
    RemindersBook book_;
    std::optional<Reminder> done_;
    QLabel* vehicle_ = nullptr;
    QLabel* mileage_ = nullptr;
    QLabel* note_ = nullptr;
    QTableWidget* grid_ = nullptr;
    QPushButton* edit_ = nullptr;
    QPushButton* remove_ = nullptr;
    QPushButton* doneButton_ = nullptr;
};

} // namespace tukan::reminders
