#pragma once

#include "reminders/RemindersBook.h"
#include "reminders/ReminderEntry.h"

#include <QDialog>

#include <optional>

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace tukan {
struct AppState;
}

namespace tukan::reminders {

// "Tukan Reminder": what is due, when, how often, and its due-soon window.
class ReminderDialog : public QDialog {
    Q_OBJECT
public:
    ReminderDialog(AppState& state, const Reminder& base, const SoonDefaults& defaults, QWidget* parent);

    // The boxes as they stand, and set.
    ReminderEntry Entry() const;
    void SetEntry(const ReminderEntry& entry);
    // The reminder saved, once the dialog has been accepted.
    const std::optional<Reminder>& Result() const { return result_; }

    // "Save": a box that does not hold what it should is refused with a
    // message that shows the right form, its text kept and the focus on it.
    void OnSave();

private:
    QLineEdit* Box(EntryField field) const;

    AppState& s_;
    Reminder base_;
    SoonDefaults defaults_;
    std::optional<Reminder> result_;
    QLineEdit* text_ = nullptr;
    QComboBox* table_ = nullptr;
    QLineEdit* dueDate_ = nullptr;
    QLineEdit* dueMileage_ = nullptr;
    QLineEdit* repeatMonths_ = nullptr;
    QLineEdit* repeatMiles_ = nullptr;
    QCheckBox* fixed_ = nullptr;
    QLineEdit* soonDays_ = nullptr;
    QLineEdit* soonMiles_ = nullptr;
};

} // namespace tukan::reminders
