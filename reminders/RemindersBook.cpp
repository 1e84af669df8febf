#include "reminders/RemindersBook.h"
#include "reminders/ReminderEntry.h"
#include "reminders/SoonWindow.h"
#include "reminders/BannerLine.h"
#include "reminders/VehicleColumn.h"
#include "platform/Characters.h"

#include "platform/Tr.h"
#include "platform/Files.h"
#include "platform/Handler.h"
#include "platform/Patterns.h"
#include "platform/Values.h"
#include "storage/AppState.h"
#include "units/UnitsFile.h"

#include <algorithm>
#include <cmath>

namespace tukan::reminders {

namespace {


// A number as typed, through the one rule for typed numbers ("44,1" is
// never 441); reminders count nothing below zero.
std::optional<double> TypedNumber(const std::string& t) {
    const std::optional<double> v = ReadNumberEntry(t).value;
    if (!v || !std::isfinite(*v) || *v < 0) return std::nullopt;
    return v;
}

std::string Whole(double v) { return FormatPattern(PlainDecimal(v), "#,###,###,##0"); }

VehicleReminders ReadCurrent(const AppState& s) {
    return ReadReminders(s.Files, s.CurrentVehicle.LicensePlate, s.CurrentYear());
}

} // namespace


std::string MileageText(std::optional<double> mileage, const VehicleUnits& units) {
    if (!mileage) return Tr("Reminders", "none yet");
    return ShowMarks(FormatPattern(PlainDecimal(*mileage), "#,###,###,##0.0"), units.mark);
}

std::vector<std::string> RowHeadings(const VehicleUnits& units) {
    std::vector<std::string> headings;
    for (const char* h : {TR_NOOP("Reminders", "Reminder"), TR_NOOP("Reminders", "Due Date"), TR_NOOP("Reminders", "Due [Mileage]"),
                          TR_NOOP("Reminders", "Left"), TR_NOOP("Reminders", "Repeats"), TR_NOOP("Reminders", "Table")})
        headings.push_back(UnitLabel(Tr("Reminders", h), units));
    return headings;
}

std::string DistanceBoxWord(const VehicleUnits& units) { return DistanceInText(units.distance, false); }

RemindersBook::RemindersBook(AppState& state) : s_(state) { Reload(); }

void RemindersBook::Reload() {
    reminders_ = ReadCurrent(s_);
    mileage_ = CurrentMileage(s_);
    defaults_ = ReadSoonDefaults(s_.Files);
    rows_.clear();
    const int year = s_.CurrentYear();
    const VehicleUnits& units = s_.CurrentUnits;
    for (const Ranked& r : ByUrgency(reminders_.List, s_.Today.Today(), mileage_, defaults_)) {
        const Reminder& m = reminders_.List[r.Index];
        rows_.push_back({r.Index, m.Text, m.DueDate ? DateText(*m.DueDate, year, units) : "",
                         m.DueMileage ? ShowMarks(Whole(*m.DueMileage), units.mark) : "",
                         LeftText(m, r.Where, year, units), RepeatText(m, units), ShownTableName(m.Mode), r.Where.State});
    }
}

std::string RemindersBook::Note() const { return reminders_.Damaged ? DamageNote(reminders_) : ""; }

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
    ScheduleFirst(r, s_.Today.Today(), mileage_, Val(s_.CurrentVehicle.StartMileage));
    std::vector<Reminder> list = reminders_.List;
    list.push_back(std::move(r));
    return Write(std::move(list));
}

bool RemindersBook::Replace(std::size_t index, Reminder r) {
    ScheduleFirst(r, s_.Today.Today(), mileage_, Val(s_.CurrentVehicle.StartMileage));
    std::vector<Reminder> list = reminders_.List;
    list.at(index) = std::move(r);
    return Write(std::move(list));
}

bool RemindersBook::Remove(std::size_t index) {
    const Reminder& r = reminders_.List.at(index);
    if (s_.Prompt.Message("Remove the reminder `" + r.Text + "'?", Tr("Reminders", "Tukan Warning"), Buttons::YesNo,
                          Icon::Exclamation) != Answer::Yes) {
        return false;
    }
    std::vector<Reminder> list = reminders_.List;
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
    return Write(std::move(list));
}

std::string DueDateForm(const VehicleUnits& units) {
    switch (units.dates) {
    case DateOrder::MonthDayYear: return "m/d/yyyy";
    case DateOrder::DayMonthYear: return "d/m/yyyy";
    default: return "yyyy-mm-dd";
    }
}

ReminderEntry EntryOf(const Reminder& r, const VehicleUnits& units, int currentYear) {
    auto number = [&](double v) { return EditText(PlainDecimal(v), units.mark); };
    ReminderEntry e;
    e.Text = r.Text;
    e.Mode = r.Mode;
    if (r.DueDate) e.DueDate = FormatDateIn(*r.DueDate, "m/d/yyyy", units.dates, currentYear);
    if (r.DueMileage) e.DueMileage = number(*r.DueMileage);
    if (r.RepeatMonths > 0) e.RepeatMonths = std::to_string(r.RepeatMonths);
    if (r.RepeatMiles > 0) e.RepeatMiles = number(r.RepeatMiles);
    e.Fixed = r.Repeat == Schedule::Fixed;
    if (r.SoonDays) e.SoonDays = std::to_string(*r.SoonDays);
    if (r.SoonMiles) e.SoonMiles = number(*r.SoonMiles);
    return e;
}

std::variant<Reminder, EntryRefusal> ParseEntry(const ReminderEntry& e, const Reminder& base, int year,
                                                const SoonDefaults& defaults, const VehicleUnits& units) {
    const std::string distance = Tr("Units", DistanceBoxWord(units).c_str());
    Reminder r = base;
    r.Text = Trim(e.Text);
    if (r.Text.empty()) return EntryRefusal{EntryField::Text, Tr("Reminders", "Type what is due, as: Oil change")};
    r.Mode = IsReminderMode(e.Mode) ? e.Mode : Maintenance;

    const std::string due(Trim(e.DueDate));
    r.DueDate.reset();
    if (!due.empty()) {
        r.DueDate = ReadTypedDate(due, units.dates, year);
        if (!r.DueDate || static_cast<int>(r.DueDate->year()) > 9999) {
            const Date example{std::chrono::year{2027}, std::chrono::month{6}, std::chrono::day{22}};
            return EntryRefusal{EntryField::DueDate,
                                Fill(Tr("Reminders", "Type the due date as %1, as %2, or leave it empty."),
                                     {Tr("Units", DateOrderChoice(units.dates).c_str()),
                                      FormatDateIn(example, "m/d/yyyy", units.dates, year)})};
        }
    }
    auto miles = [&units](const std::string& text, EntryField field, const std::string& message,
                          std::optional<double>& out) -> std::optional<EntryRefusal> {
        const std::string t(Trim(text));
        out.reset();
        if (t.empty()) return std::nullopt;
        // A decimal comma vehicle's "5.000" is five thousand, its "44,1" 44.1.
        const std::optional<std::string> stored =
            units.mark == DecimalMark::Point ? std::optional<std::string>(t) : ReadTypedNumber(t, units.mark);
        if (stored) out = TypedNumber(*stored);
        if (!out || *out > 100000000) return EntryRefusal{field, message};
        return std::nullopt;
    };
    if (auto refused =
            miles(e.DueMileage, EntryField::DueMileage,
                  Fill(Tr("Reminders", "Type the due mileage as a number of %1, as 25000, or leave it empty."), {distance}), r.DueMileage)) {
        return *refused;
    }
    std::optional<double> months;
    if (auto refused = miles(e.RepeatMonths, EntryField::RepeatMonths,
                             Tr("Reminders", "Type how many months apart as a whole number from 0 to 1200, as 6, or leave it empty."),
                             months)) {
        return *refused;
    }
    if (months && (*months != std::floor(*months) || *months > 1200)) {
        return EntryRefusal{EntryField::RepeatMonths,
                            Tr("Reminders", "Type how many months apart as a whole number from 0 to 1200, as 6, or leave it empty.")};
    }
    r.RepeatMonths = months ? static_cast<int>(*months) : 0;
    std::optional<double> repeatMiles;
    if (auto refused =
            miles(e.RepeatMiles, EntryField::RepeatMiles,
                  Fill(Tr("Reminders", "Type how many %1 apart as a number, as 5000, or leave it empty."), {distance}), repeatMiles)) {
        return *refused;
    }
    r.RepeatMiles = repeatMiles.value_or(0);
    r.Repeat = e.Fixed ? Schedule::Fixed : Schedule::FromDone;

    std::optional<double> days;
    const std::string daysMessage = Fill(Tr("Reminders", "Type the days of the due-soon window as a whole number from 0 to 3660, "
                                                         "as 30, or leave it empty for the setup's %1."),
                                         {std::to_string(defaults.Days)});
    if (auto refused = miles(e.SoonDays, EntryField::SoonDays, daysMessage, days)) return *refused;
    if (days && (*days != std::floor(*days) || *days > 3660)) return EntryRefusal{EntryField::SoonDays, daysMessage};
    r.SoonDays.reset();
    if (days) r.SoonDays = static_cast<int>(*days);
    if (auto refused = miles(e.SoonMiles, EntryField::SoonMiles,
                             Fill(Tr("Reminders", "Type the %1 of the due-soon window as a number, as 500, or leave it "
                                                  "empty for the setup's %2."),
                                  {distance, ShowMarks(Whole(defaults.Miles), units.mark)}),
                             r.SoonMiles)) {
        return *refused;
    }

    if (!r.DueDate && !r.DueMileage && r.RepeatMonths == 0 && r.RepeatMiles == 0) {
        return EntryRefusal{EntryField::DueDate,
                            Tr("Reminders", "Give a due date, a due mileage or how often it repeats, so that the reminder "
                                            "knows when it is due.")};
    }
    // A new due date is where a fixed schedule counts from.
    if (r.DueDate != base.DueDate || r.Repeat != base.Repeat || r.RepeatMonths != base.RepeatMonths) r.Anchor.reset();
    return r;
}

std::variant<SoonDefaults, std::string> ParseSoonDefaults(const std::string& daysText, const std::string& milesText) {
    SoonDefaults d;
    const std::string days(Trim(daysText)), miles(Trim(milesText));
    if (!days.empty()) {
        auto v = TypedNumber(days);
        if (!v || *v != std::floor(*v) || *v > 3660) {
            return Tr("Reminders", "Type the days of the due-soon window as a whole number from 0 to 3660, as 30.");
        }
        d.Days = static_cast<int>(*v);
    }
    if (!miles.empty()) {
        auto v = TypedNumber(miles);
        if (!v || *v > 100000000) return Tr("Reminders", "Type the miles of the due-soon window as a number, as 500.");
        d.Miles = *v;
    }
    return d;
}

bool SaveSoonDefaults(AppState& s, const SoonDefaults& d) {
    Handler h(s.Prompt, Tr("Reminders", "Error saving reminder defaults to disk: "));
    try {
        WriteSoonDefaults(s.Files, d);
        return true;
    } catch (...) {
        h.Report();
        return false;
    }
}

std::optional<std::string> BannerText(const AppState& s) {
    const std::string& plate = s.CurrentVehicle.LicensePlate;
    if (!IsSafePlate(plate)) return std::nullopt;
    VehicleReminders v = ReadCurrent(s);
    if (v.Damaged) return Fill(Tr("Reminders", "%1 could not be read whole"), {RemindersFileName(plate)});
    if (v.List.empty()) return std::nullopt;
    const std::optional<double> mileage = CurrentMileage(s);
    std::vector<Ranked> ranked = ByUrgency(v.List, s.Today.Today(), mileage, ReadSoonDefaults(s.Files));
    const auto due = [](const Ranked& r) { return r.Where.State == Urgency::Overdue || r.Where.State == Urgency::Soon; };
    const long count = std::count_if(ranked.begin(), ranked.end(), due);
    if (count == 0) return std::nullopt;
    const Reminder& first = v.List[ranked.front().Index];
    const std::string left = LeftText(first, ranked.front().Where, s.CurrentYear(), s.CurrentUnits, true);
    const int more = int(count - 1);
    if (more > 0) return Fill(TrN("Reminders", "%1 %2 (and %n more)", "%1 %2 (and %n more)", more), {first.Text, left});
    return Fill(Tr("Reminders", "%1 %2"), {first.Text, left});
}

std::string NextReminderText(const FileSystem& files, std::string_view plate, const Date& today,
                             const SoonDefaults& defaults) {
    const int year = static_cast<int>(today.year());
    VehicleReminders v = ReadReminders(files, plate, year);
    if (v.List.empty()) return v.Damaged ? Tr("Reminders", "(reminders damaged)") : "";
    const std::optional<double> mileage = CurrentMileage(files, plate, year);
    const Ranked first = ByUrgency(v.List, today, mileage, defaults).front();
    const Reminder& r = v.List[first.Index];
    return Fill(Tr("Reminders", "%1: %2"), {r.Text, LeftText(r, first.Where, year, QuietVehicleUnits(files, plate))});
}

std::set<std::string> LowerCaseNames(const FileSystem& files) {
    std::set<std::string> names;
    for (const std::string& name : files.FileNames()) names.insert(NameKey(name));
    return names;
}

bool HasRemindersFile(const std::set<std::string>& names, std::string_view plate) {
    return IsSafePlate(plate) && names.count(NameKey(RemindersFileName(plate))) > 0;
}

} // namespace tukan::reminders
