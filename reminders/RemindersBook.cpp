/*
 * Holds the current vehicle's reminders in memory together with the sorted, ready-worded rows a
 * window shows. Reload reads the file, mileage and defaults and rebuilds the rows. Add, Replace
 * and Remove each change a copy of the list and pass it to Write, which saves it and reloads, or
 * puts the old list back.
 */
#include "reminders/RemindersBook.h"

#include "platform/Patterns.h"
#include "platform/Prompter.h"
#include "platform/Tr.h"
#include "platform/Values.h"
#include "storage/AppState.h"
#include "storage/Columns.h"

namespace tukan::reminders {

std::string MileageText(std::optional<double> mileage, const VehicleUnits& units) {
    if (!mileage) return Tr("Reminders", "none yet");
    // Formatted with a point first, then changed to the vehicle's marks: 20250 becomes "20,250.0"
    // and, with a decimal comma, "20.250,0".
    return ShowMarks(FormatPattern(PlainDecimal(*mileage), "#,###,###,##0.0"), units.mark);
}

std::vector<std::string> RowHeadings(const VehicleUnits& units) {
    std::vector<std::string> headings;
    for (const char* h : {TR_NOOP("Reminders", "Reminder"), TR_NOOP("Reminders", "Due Date"), TR_NOOP("Reminders", "Due [Mileage]"),
                          TR_NOOP("Reminders", "Left"), TR_NOOP("Reminders", "Repeats"), TR_NOOP("Reminders", "Table")})
        headings.push_back(UnitLabel(Tr("Reminders", h), units));
    return headings;
}

RemindersBook::RemindersBook(AppState& state) : s_(state) { Reload(); }

// reminders_.List stays in the file's order and only rows_ is sorted; Row::Index leads back to the
// list. Mileage and defaults are read first because ByUrgency needs both.
void RemindersBook::Reload() {
    reminders_ = ReadReminders(s_);
    mileage_ = CurrentMileage(s_);
    defaults_ = ReadSoonDefaults(s_.Files);
    rows_.clear();
    const int year = s_.CurrentYear();
    const VehicleUnits& units = s_.CurrentUnits;
    for (const Ranked& r : ByUrgency(reminders_.List, s_.Today.Today(), mileage_, defaults_)) {
        const Reminder& m = reminders_.List[r.Index];
        rows_.push_back({r.Index, m.Text, m.DueDate ? DateText(*m.DueDate, year, units) : "",
                         m.DueMileage ? WholeFigure(*m.DueMileage, units) : "",
                         LeftText(m, r.Where, year, units), RepeatText(m, units), ShownTableName(m.Mode), r.Where.State});
    }
}

std::string RemindersBook::Note() const { return reminders_.Damaged ? DamageNote(reminders_) : ""; }

// The swap leaves the old list in `list`, so a second swap restores it when the write fails. After
// a success the rows are rebuilt, and indexes taken earlier may point to other reminders.
bool RemindersBook::Write(std::vector<Reminder> list) {
    std::swap(reminders_.List, list);
    if (!WriteReminders(s_, reminders_)) {
        std::swap(reminders_.List, list);
        return false;
    }
    Reload();
    return true;
}

bool RemindersBook::Add(Reminder r) {
    // Uses the mileage of the last Reload.
    ScheduleFirst(r, s_.Today.Today(), mileage_, Val(s_.CurrentVehicle.StartMileage));
    std::vector<Reminder> list = reminders_.List;
    list.push_back(std::move(r));
    return Write(std::move(list));
}

bool RemindersBook::Replace(std::size_t index, Reminder r) {
    ScheduleFirst(r, s_.Today.Today(), mileage_, Val(s_.CurrentVehicle.StartMileage));
    std::vector<Reminder> list = reminders_.List;
    // at() throws for an index outside the list, before anything has changed.
    list.at(index) = std::move(r);
    return Write(std::move(list));
}

bool RemindersBook::Remove(std::size_t index) {
    const Reminder& r = reminders_.List.at(index);
    if (s_.Prompt.Message(Fill(Tr("Reminders", "Remove the reminder `%1'?"), {r.Text}), Tr("Reminders", "Tukan Warning"),
                          Buttons::YesNo, Icon::Exclamation) != Answer::Yes) {
        // A "no" gives false just as a failed write does.
        return false;
    }
    std::vector<Reminder> list = reminders_.List;
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
    return Write(std::move(list));
}

} // namespace tukan::reminders
