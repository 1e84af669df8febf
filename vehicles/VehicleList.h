#pragma once

#include "platform/Tr.h"

#include "platform/RowMerge.h"

#include <array>
#include <optional>
#include <string>

namespace tukan {

struct AppState;
struct VehicleRecord;
class FileSystem;

inline constexpr const char* kVehicleListFile = "TUKAN1VS.DAT";
inline constexpr const char* kSelectionWidthsFile = "TUKAN1CC.DAT";

// What to do about a vehicle list longer than the list can hold.
inline constexpr const char* kTooManyVehiclesText = TR_NOOP(
    "Vehicles", "TUKAN1VS.DAT holds more than 500 vehicles, the most one list can hold, so only the first 500 are shown and the "
    "list cannot be changed. To keep the others, move them to a second data folder: copy TUKAN1VS.DAT and their "
    "data files there, delete the extra vehicles' lines from each copy of TUKAN1VS.DAT with a text editor, and start "
    "Tukan in that folder.");

// How a load of the vehicle list ended.
enum class ListLoad {
    Missing,   // no list file: VehicleList emptied, VehicleCount left as it was
    Complete,  // every record read; VehicleCount counts the blank last entry
    Cancelled, // a failure the user cancelled: only what was read is in the list
};

// Reads "TUKAN1VS.DAT" into VehicleList and sets VehicleCount. Records with
// an empty field are skipped; start dates follow the century rule. A failure
// asks Retry or Cancel. After a cancelled load VehicleCount is the number of
// vehicles read (no blank last entry), and the list must not be written back:
// the file holds records the list does not.
ListLoad LoadVehicleList(AppState& state);

// True when "TUKAN1VS.DAT" holds at least one complete vehicle; no message.
bool AnyVehicleListed(const FileSystem& files);

// The bytes of "TUKAN1VS.DAT" for entries 1 to VehicleCount. `counter` follows
// the entry being written.
std::string VehicleListText(const AppState& state, int& counter);

// How the vehicle list's records merge: known by their plates.
inline constexpr RecordShape kVehicleListShape{0, 1, false};

// The list's bytes as a write gives them again: complete records only,
// start dates in the century form of `currentYear`.
std::string CanonicalListText(std::string_view bytes, int currentYear);

// Rewrites "TUKAN1VS.DAT" whole from entries 1 to VehicleCount; throws Failure.
// When another program changed the file since this one read it, both sides'
// changes are kept (a vehicle changed on both keeps this side's; the
// replaced file stays in the history), the list is read again and a line says so.
// `counter` is the entry being written, VehicleCount + 1 once all are handed
// to the file.
void WriteVehicleList(AppState& state, int& counter);

// Whether another program has changed or removed the vehicle of `plate` in
// the list since this one read it (a removal here then asks first); false
// when the list is as read or only other vehicles changed there. A list that
// cannot be compared counts as changed. Throws Failure.
bool VehicleChangedElsewhere(const AppState& state, std::string_view plate);

// Takes entry `row` out of the list: the entries below move up one, until
// three blank entries have moved or `gridRows` is reached. VehicleCount
// goes down by one, not below 0.
void ShiftOutVehicle(AppState& state, int row, int gridRows);

// Widths of the selection grid's columns 1..4 in characters (index 0 unused).
using SelectionWidths = std::array<double, 5>;
inline constexpr SelectionWidths kInitialSelectionWidths{0, 24, 10, 10, 10};

// Reads "TUKAN1CC.DAT" with its bounds (column 1: 6 to 36, else 24; columns 2
// to 4: 3 to 15, else 10). Nothing when the file is missing or unreadable.
std::optional<SelectionWidths> ReadSelectionWidths(const FileSystem& files);

// Rewrites "TUKAN1CC.DAT"; false when that fails (no message).
bool WriteSelectionWidths(FileSystem& files, const SelectionWidths& widths);

// The four texts of the current-vehicle panel.
struct VehiclePanel {
    std::string Name;
    std::string Plate;
    std::string StartDate;
    std::string StartMiles;
    bool operator==(const VehiclePanel&) const = default;
};

// What the panel shows of a vehicle on opening: plate and name as they are,
// the mileage only when it is a number, the date by the century rule (empty
// when it is not a date).
VehiclePanel PanelFor(const VehicleRecord& vehicle, int currentYear);

// "Tukan: " and the name, or "Tukan" for no name.
std::string MainCaptionFor(const std::string& name);

} // namespace tukan
