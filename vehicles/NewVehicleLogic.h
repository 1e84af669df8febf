#pragma once

#include "units/Units.h"

#include <string>
#include <string_view>

namespace tukan {

struct AppState;
struct VehicleRecord;

// Longest entries of the new-vehicle boxes.
inline constexpr int kNameLength = 35;
inline constexpr int kPlateLength = 7;
inline constexpr int kDateLength = 50;
inline constexpr int kMileLength = 50;

// Key filters of the four boxes for one typed character: the code to type,
// or 0 when the key is discarded. Codes below 32 are control keys.
int FilterNameKey(int code);
int FilterPlateKey(int code);
int FilterDateKey(int code);
int FilterMileKey(int code);
// The mileage box of a vehicle with a decimal comma: its marks are "," and ".".
int FilterCommaMileKey(int code);

// What the boxes may hold however the text got there (pasted or dropped):
// a plate letters, digits, blanks and dashes ("M-AB 1234"), a name no double
// quote (the list file cannot quote one; an apostrophe stands in) and no
// control character (a blank stands in).
std::string SanitizePlate(std::string_view text);
std::string SanitizeName(std::string_view text);

// The plate as it is kept and names the vehicle's files: the letters and
// digits of what was typed, in capitals ("M-AB 1234" is "MAB1234").
std::string StoredPlate(std::string_view typed);
// The characters of a typed plate that count toward its 7: letters and digits.
bool PlateCharCounts(int code);

// The texts of the four boxes, typed in the style of the units chosen beside them.
struct NewVehicleEntry {
    std::string Name;
    std::string Plate;
    std::string StartDate;
    std::string StartMileage;
    VehicleUnits Units;
};

// The entry with its date and mileage in the form of the list file
// (month/day/year, '.' decimals), or the message of the first of the two
// that does not read in the vehicle's style. Default units keep the texts.
std::string ToFileForm(NewVehicleEntry& entry, int currentYear);
// The date and mileage of a list entry as the edit dialog shows them.
std::string ShownStartDate(const VehicleRecord& record, const VehicleUnits& units, int currentYear);
std::string ShownStartMileage(const VehicleRecord& record, const VehicleUnits& units);

// The first check the entry fails, as its message; empty when it passes all
// but the duplicate test.
std::string CheckNewVehicle(const NewVehicleEntry& entry, int currentYear);

// True when an entry 1..VehicleCount has the plate, regardless of case. A
// failure while looking is reported and counts as a copy.
bool PlateInList(AppState& state, std::string_view plate);

// The record stored for an entry that passed the checks: plate in upper
// case, date "m/d/yyyy", mileage "#,###,##0.0".
VehicleRecord RecordFor(const NewVehicleEntry& entry, int currentYear);

// "Enter New Vehicle": the plate taken as StoredPlate, the checks in order
// (the first failing one shows its message), then the vehicle's units file written (none for default units),
// the record appended at VehicleCount + 1, the list file rewritten and
// VehicleListChanged set. True when the vehicle was added and
// the dialog may close. A failure (a full list among them) is reported and
// leaves the list as the file has it.
bool EnterNewVehicle(AppState& state, const NewVehicleEntry& entry);

// After the new-vehicle dialog added a vehicle from the start panel: the
// list is read again and the vehicle added last becomes the current one (the
// last-saved file follows). True when there was one to take.
bool SelectAddedVehicle(AppState& state);

// "Save Changes" of the edit dialog: the checks of a new vehicle, then entry
// `row` takes the name, start date, start mileage and units (its units file
// rewritten, and CurrentUnits when it is the current vehicle), and the list
// file is rewritten whole (atomically) with VehicleListChanged set. The plate stays:
// it names the vehicle's data files. True when the entry changed; a failure
// is reported and leaves the list as the file has it.
bool EditVehicle(AppState& state, int row, const NewVehicleEntry& entry);

} // namespace tukan
