#pragma once

#include "reminders/RemindersFile.h"

#include <optional>
#include <string>
#include <vector>

namespace tukan {
struct AppState;
}

namespace tukan::reminders {

// "20,250.0" ("20.250,0" with a decimal comma), or "none yet".
std::string MileageText(std::optional<double> mileage, const VehicleUnits& units);
// The headings of the reminders' columns in the vehicle's units: "Reminder",
// "Due Date", "Due Mileage", "Left", "Repeats", "Table".
std::vector<std::string> RowHeadings(const VehicleUnits& units);

// What the "Reminders" window does, without its widgets: the current
// vehicle's reminders, most urgent first, and the changes to them, each
// written to the vehicle's file at once.
class RemindersBook {
public:
    struct Row {
        std::size_t Index; // in the file's order
        std::string Text;
        std::string DueDate;
        std::string DueMileage;
        std::string Left;
        std::string Repeats;
        std::string Table;
        Urgency State;
    };

    explicit RemindersBook(AppState& state);

    // Reads the file, the current mileage and the setup's window again.
    void Reload();

    const std::vector<Row>& Rows() const { return rows_; }
    const Reminder& At(std::size_t index) const { return reminders_.List.at(index); }
    std::optional<double> Mileage() const { return mileage_; }
    const SoonDefaults& Defaults() const { return defaults_; }
    // The damage note of a file that did not read whole; "" otherwise.
    std::string Note() const;

    // Each schedules what the reminder repeats by (ScheduleFirst) and writes
    // the file; false (after the message) when the write failed, the list
    // then as it was.
    bool Add(Reminder reminder);
    bool Replace(std::size_t index, Reminder reminder);
    // Asks "Remove the reminder `Oil change'?" first.
    bool Remove(std::size_t index);

private:
    bool Write(std::vector<Reminder> list);

    AppState& s_;
    VehicleReminders reminders_;
    std::optional<double> mileage_;
    SoonDefaults defaults_;
    std::vector<Row> rows_;
};

} // namespace tukan::reminders
