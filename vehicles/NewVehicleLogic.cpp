#include "vehicles/NewVehicleLogic.h"
#include "platform/Characters.h"

#include "platform/Tr.h"
#include "platform/Dates.h"
#include "platform/EntryFilter.h"
#include "platform/Failure.h"
#include "platform/Handler.h"
#include "platform/Patterns.h"
#include "platform/Prompter.h"
#include "platform/Values.h"
#include "storage/AppState.h"
#include "storage/LastState.h"
#include "storage/OutsideChange.h"
#include "units/UnitsFile.h"
#include "vehicles/VehicleList.h"

#include <algorithm>
#include <optional>

namespace tukan {

namespace {

constexpr int kQuote = 34;
constexpr int kApostrophe = 39;


// The letters and digits of a typed plate, with its blanks and dashes when asked.
std::string PlateChars(std::string_view text, bool separators) {
    std::string r;
    for (char c : text) {
        if (IsLetterOrDigit(c) || (separators && (c == ' ' || c == '-'))) r += c;
    }
    return r;
}

} // namespace

// The key filters return the code to use, and 0 drops the key. Here a double quote becomes an
// apostrophe and codes above 127 are dropped.
int FilterNameKey(int code) {
    if (code == kQuote) return kApostrophe;
    return code > 127 ? 0 : code;
}

int FilterPlateKey(int code) {
    // Blanks and dashes, as plates are written, are typed; the plate keeps
    // only the letters and digits (StoredPlate), and the dialog shows it.
    if (code == ' ' || code == '-') return code;
    bool discard =
        (code >= 32 && code <= 47) || (code >= 58 && code <= 64) || (code >= 91 && code <= 96) || code >= 123;
    return discard ? 0 : code;
}

bool PlateCharCounts(int code) { return code < 128 && IsLetterOrDigit(static_cast<char>(code)); }

std::string StoredPlate(std::string_view typed) {
    return AsciiUpper(PlateChars(typed, false));
}

int FilterDateKey(int code) { return code == kQuote ? kApostrophe : code; }

int FilterMileKey(int code) {
    // A comma reaches the check, which tells a thousands comma from a decimal one.
    if (code == '.' || code == ',') return code;
    // Digits and the control codes below 32 pass; a minus sign (45) or a letter does not.
    bool discard = (code >= 32 && code <= 47) || code > 57;
    return discard ? 0 : code;
}

int FilterCommaMileKey(int code) {
    if (code == ',' || code == '.') return code;
    return FilterMileKey(code);
}

std::string SanitizePlate(std::string_view text) { return PlateChars(text, true); }

// A pasted line break or tab would also end up in the window title.
std::string SanitizeName(std::string_view text) { return FileSafeText(text); }

std::string CheckNewVehicle(const NewVehicleEntry& e, int currentYear) {
    if (e.Name.empty() || e.Plate.empty() || e.StartDate.empty()) {
        return Tr("Vehicles", "All information is necessary to enter a new vehicle");
    }
    if (!IsDate(e.StartDate, currentYear)) return Fill(Tr("Vehicles", "Date is not in a valid format. %1"), {Tr("Units", kDateFormMessage)});
    if (e.Units.mark != DecimalMark::Comma &&
        ReadNumberEntry(e.StartMileage).problem == NumberEntry::Problem::DecimalComma) {
        return Tr("Units", kDecimalCommaMessage);
    }
    std::optional<double> miles = e.StartMileage.empty() ? std::nullopt : NumberValue(e.StartMileage);
    if (!miles) return Tr("Vehicles", "Start mileage is not in a valid format");
    if (*miles < 0 || *miles > 1000000) {
        if (e.Units.IsDefault()) return Tr("Vehicles", "Start mileage must be between 0 and 1,000,000 miles");
        const std::string most = ShowNumber("1000000", "#,###,##0", e.Units);
        return e.Units.distance == Distance::Miles
                   ? Fill(Tr("Vehicles", "Start mileage must be between 0 and %1 miles"), {most})
                   : Fill(Tr("Vehicles", "Start mileage must be between 0 and %1 km"), {most});
    }
    return "";
}

std::string ToFileForm(NewVehicleEntry& e, int currentYear) {
    const VehicleUnits& u = e.Units;
    if (u.dates != DateOrder::MonthDayYear && !e.StartDate.empty()) {
        auto d = ReadTypedDate(e.StartDate, u.dates, currentYear);
        if (!d) return Fill(Tr("Vehicles", "Date is not in a valid format: type it as %1."), {DateFormHint(u.dates)});
        e.StartDate = FormatDate(*d, "m/d/yyyy");
    }
    if (u.mark == DecimalMark::Comma && !e.StartMileage.empty()) {
        auto stored = ReadTypedNumber(e.StartMileage, u.mark);
        if (!stored) {
            if (e.StartMileage.find('.') != std::string::npos) return Tr("Units", kUseCommaMessage);
            return Tr("Vehicles", "Start mileage is not in a valid format");
        }
        e.StartMileage = *stored;
    }
    return "";
}

std::string ShownStartDate(const VehicleRecord& r, const VehicleUnits& u, int currentYear) {
    return ShowDate(r.StartDate, u.dates, currentYear);
}

std::string ShownStartMileage(const VehicleRecord& r, const VehicleUnits& u) {
    return EditText(r.StartMileage, u.mark);
}

bool PlateInList(AppState& s, std::string_view plate) {
    Handler h(s.Prompt, Tr("Vehicles", "Error testing for license plate copy: "));
    try {
        const std::string want = AsciiUpper(plate);
        h.Step(2);
        for (int i = 1; i <= s.VehicleCount; ++i) {
            if (i > kMaxVehicles) throw Failure(err::SubscriptOutOfRange);
            if (AsciiUpper(s.VehicleList[static_cast<std::size_t>(i)].LicensePlate) == want) return true;
        }
        return false;
    } catch (...) {
        h.Report();
        return true;
    }
}

VehicleRecord RecordFor(const NewVehicleEntry& e, int currentYear) {
    VehicleRecord r;
    r.Name = e.Name;
    r.LicensePlate = AsciiUpper(e.Plate);
    if (auto d = ParseDate(e.StartDate, currentYear)) r.StartDate = FormatDate(*d, "m/d/yyyy");
    // + 0.0 turns a typed "-0" into 0.
    double miles = NumberValue(e.StartMileage).value_or(0) + 0.0;
    r.StartMileage = FormatPattern(PlainDecimal(miles), "#,###,##0.0");
    return r;
}

bool EnterNewVehicle(AppState& s, const NewVehicleEntry& typed) {
    // One save for the user: a broken history is told once for all its files.
    FileSystem::SaveGroup oneSave(s.Files);
    const int year = s.CurrentYear();
    NewVehicleEntry e = typed;
    e.Plate = StoredPlate(e.Plate);
    if (std::string problem = ToFileForm(e, year); !problem.empty()) {
        Tell(s.Prompt, problem);
        return false;
    }
    if (std::string problem = CheckNewVehicle(e, year); !problem.empty()) {
        Tell(s.Prompt, problem);
        return false;
    }
    if (RefusedReadOnly(s)) return false;
    // Another program's changes of the list meanwhile are merged when it is written.
    if (PlateInList(s, e.Plate)) {
        Tell(s.Prompt, Tr("Vehicles", "Error: A vehicle with this license plate has already been entered into the list"));
        return false;
    }

    Handler h(s.Prompt, Tr("Vehicles", "Error entering new vehicle: "), 6);
    int counter = 0;
    int count = s.VehicleCount + 1;
    try {
        // A full list has no entry left for the new vehicle.
        if (count > kMaxVehicles || count < 1) throw Failure(err::SubscriptOutOfRange);
        const int before = s.VehicleCount;
        VehicleRecord& entry = s.VehicleList[static_cast<std::size_t>(count)];
        VehicleRecord old = entry;
        const VehicleRecord added = RecordFor(e, year);
        // The units come first: a vehicle in the list is never read in units it does not have.
        if (!WriteVehicleUnits(s.Files, s.Prompt, added.LicensePlate, e.Units)) return false;
        entry = added;
        s.VehicleCount = count;
        h.Step(7);
        try {
            WriteVehicleList(s, counter);
        } catch (...) {
            // The list stays as the file has it, so a later write cannot
            // store a vehicle the user was told had not been entered.
            entry = old;
            s.VehicleCount = before;
            throw;
        }
        h.Step(8);
        s.VehicleListChanged = 1;
        return true;
    } catch (...) {
        h.Report({counter, count});
        return false;
    }
}

// Reads the list again and makes its last vehicle with a plate the current one. If entry 13 has an
// empty plate, entry 12 is tried next; false means the list was not read whole or has no such
// vehicle.
bool SelectAddedVehicle(AppState& s) {
    if (LoadVehicleList(s) != ListLoad::Complete) return false;
    // The smaller of the two numbers keeps the index inside the array.
    for (int i = std::min(s.VehicleCount, kMaxVehicles); i >= 1; --i) {
        const VehicleRecord& v = s.VehicleList[static_cast<std::size_t>(i)];
        if (v.LicensePlate.empty()) continue;
        s.CurrentVehicle = v;
        SaveLastState(s);
        return true;
    }
    return false;
}

bool EditVehicle(AppState& s, int row, const NewVehicleEntry& e) {
    // One save for the user: a broken history is told once for all its files.
    FileSystem::SaveGroup oneSave(s.Files);
    if (row < 1 || row > s.VehicleCount || row > kMaxVehicles) return false;
    VehicleRecord& entry = s.VehicleList[static_cast<std::size_t>(row)];
    NewVehicleEntry checked = e;
    checked.Plate = entry.LicensePlate;
    const int year = s.CurrentYear();
    if (std::string problem = ToFileForm(checked, year); !problem.empty()) {
        Tell(s.Prompt, problem);
        return false;
    }
    if (std::string problem = CheckNewVehicle(checked, year); !problem.empty()) {
        Tell(s.Prompt, problem);
        return false;
    }

    Handler h(s.Prompt, Tr("Vehicles", "Error changing vehicle: "), 6);
    int counter = 0;
    const VehicleRecord old = entry;
    const VehicleUnits oldCurrentUnits = s.CurrentUnits;
    try {
        VehicleRecord changed = RecordFor(checked, year);
        changed.LicensePlate = old.LicensePlate;
        // The units file as it was, to put back if the list cannot be written.
        const std::string unitsName = IsSafePlate(old.LicensePlate) ? UnitsFileName(old.LicensePlate) : "";
        std::optional<std::string> oldUnitsBytes;
        if (!unitsName.empty() && s.Files.Exists(unitsName)) oldUnitsBytes = s.Files.Read(unitsName);
        if (!WriteVehicleUnits(s.Files, s.Prompt, old.LicensePlate, checked.Units)) return false;
        if (s.CurrentVehicle.LicensePlate == old.LicensePlate) s.CurrentUnits = checked.Units;
        entry = changed;
        h.Step(7);
        try {
            WriteVehicleList(s, counter);
        } catch (...) {
            // The change failed as a whole: its units go back with the entry.
            entry = old;
            s.CurrentUnits = oldCurrentUnits;
            try {
                if (oldUnitsBytes) {
                    if (s.Files.Read(unitsName) != *oldUnitsBytes) s.Files.Write(unitsName, *oldUnitsBytes);
                } else if (!unitsName.empty() && s.Files.Exists(unitsName)) {
                    s.Files.Remove(unitsName);
                }
            } catch (...) {
                // The list's failure is the one reported.
            }
            throw;
        }
        h.Step(8);
        s.VehicleListChanged = 1;
        return true;
    } catch (...) {
        h.Report({counter, row});
        return false;
    }
}

} // namespace tukan
