#pragma once

#include "reminders/RemindersFile.h"

#include <optional>
#include <set>
#include <string>
#include <variant>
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

// The texts of the reminder dialog's boxes.
struct ReminderEntry {
    std::string Text;
    int Mode = 2;
    std::string DueDate;
    std::string DueMileage;
    std::string RepeatMonths;
    std::string RepeatMiles;
    bool Fixed = false;
    std::string SoonDays;
    std::string SoonMiles;
    bool operator==(const ReminderEntry&) const = default;
};

// The boxes' words for the vehicle's distance: "miles", "km".
std::string DistanceBoxWord(const VehicleUnits& units);

// How the due date box wants its date: "m/d/yyyy", "d/m/yyyy", "yyyy-mm-dd".
std::string DueDateForm(const VehicleUnits& units);

// The boxes a reminder fills in ("" for nothing), in the vehicle's date
// order and marks: a date as 6/22/2027, 22/6/2027 or 2027-06-22.
ReminderEntry EntryOf(const Reminder& reminder, const VehicleUnits& units, int currentYear);

// Which box a refusal is about.
enum class EntryField { Text, DueDate, DueMileage, RepeatMonths, RepeatMiles, SoonDays, SoonMiles };
struct EntryRefusal {
    EntryField Field;
    std::string Message;
};

// The reminder the boxes describe, read in the vehicle's date order and marks,
// over `base` (which keeps what the boxes
// do not show: when it was last done, its schedule's first date), or the
// refusal that says what the box should hold (in the vehicle's distance). A
// changed due date restarts a fixed schedule there.
std::variant<Reminder, EntryRefusal> ParseEntry(const ReminderEntry& entry, const Reminder& base, int currentYear,
                                                const SoonDefaults& defaults, const VehicleUnits& units);

// The setup's two boxes of the due-soon window (empty: the factory 30 days
// and 500 miles), or the message that shows the right form.
std::variant<SoonDefaults, std::string> ParseSoonDefaults(const std::string& days, const std::string& miles);
// Writes the setup's window; false after "Error saving reminder defaults to disk: ...".
bool SaveSoonDefaults(AppState& state, const SoonDefaults& defaults);

// The main window's line for the current vehicle: its most urgent reminder
// that is due soon or overdue ("Oil change overdue by 120 miles", "Tyres due
// in 12 days", " (and 2 more)"), or a word on a damaged file; nothing when
// nothing is due.
std::optional<std::string> BannerText(const AppState& state);

// The vehicle list's column: "Oil change: overdue by 120 miles" for the
// vehicle's most urgent reminder, in that vehicle's units; "" when it has none.
std::string NextReminderText(const FileSystem& files, std::string_view plate, const Date& today,
                             const SoonDefaults& defaults);

// The names of the folder's files in lower case, to look up many vehicles'
// reminder files with one reading of the folder.
std::set<std::string> LowerCaseNames(const FileSystem& files);
bool HasRemindersFile(const std::set<std::string>& lowerCaseNames, std::string_view plate);

} // namespace tukan::reminders
