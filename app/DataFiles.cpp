/*
 * Sorts bare file names into the kinds of data file through one list of predicates and properties.
 * KindOfFile asks the entries of kKinds in order and returns the first match, or null for a name
 * none accepts. The pointer leads into a constant static array, so callers may keep it. Names are
 * compared by NameKey, and the files of one vehicle are recognised by the extension after an
 * accepted plate.
 */
#include "app/DataFiles.h"

#include "attachments/LinksFile.h"
#include "platform/Files.h"
#include "reminders/RemindersFile.h"
#include "settings/SettingsFiles.h"
#include "storage/Columns.h"
#include "storage/LastState.h"
#include "storage/Table.h"
#include "vehicles/VehicleList.h"

#include <array>

namespace tukan {

namespace {

bool Named(std::string_view a, std::string_view b) { return NameKey(a) == NameKey(b); }

// PLATE.EXT with a plate that may name files; the extension as written.
std::string_view PlateFileExtension(std::string_view name) {
    // The split is at the first dot: "ABC.1DT.bak" gives "1DT.bak", which matches no kind. A name
    // with no dot or a refused plate gives an empty view.
    const std::size_t dot = name.find('.');
    if (dot == std::string_view::npos || !IsSafePlate(name.substr(0, dot))) return {};
    return name.substr(dot + 1);
}

bool IsTable(std::string_view name) {
    const std::string_view ext = PlateFileExtension(name);
    // The length is tested first because ext may be empty. The first character is the table's mode
    // as one digit, from 1 to SecondFuel, and the other two must be DT.
    return ext.size() == 3 && ext[0] >= '1' && ext[0] <= '0' + SecondFuel && Named(ext.substr(1), "DT");
}
bool IsUnits(std::string_view name) { return Named(PlateFileExtension(name), "UDT"); }
bool IsReminders(std::string_view name) { return Named(PlateFileExtension(name), "RMD"); }
bool IsLinks(std::string_view name) { return Named(PlateFileExtension(name), "ATT"); }
bool IsVehicleList(std::string_view name) { return Named(name, kVehicleListFile); }
bool IsSetting(std::string_view name) {
    return Named(name, kDefaultSetupFile) || Named(name, kColumnWidthFile) || Named(name, kAdvancedSetupFile) ||
           Named(name, reminders::kSoonDefaultsFile);
}
bool IsUnkeptSetting(std::string_view name) { return Named(name, kLastStateFile) || Named(name, kSelectionWidthsFile); }

std::vector<std::string> TableHeadings(std::string_view name) {
    // Call only with a name IsTable accepted, since an empty extension has no first character. For
    // "1DT" the mode is '1' - '0' = 1.
    const int mode = PlateFileExtension(name)[0] - '0';
    std::vector<std::string> out;
    // Columns count from 1, so heading c ends up at index c - 1.
    for (int c = 1; c <= kStoredColumns; ++c) out.push_back(ShownHeading(LayoutMode(mode), c));
    return out;
}
std::vector<std::string> VehicleHeadings(std::string_view) {
    return {"Name", "License Plate", "Start Date", "Start Mileage"};
}
std::vector<std::string> NoHeadings(std::string_view) { return {}; }

// A table and the reminders and links files open with a heading record;
// the vehicle list is known by the plate, the links by the attached file's
// name; the units file's records each stand in their place.
const std::array<DataFileKind, 7> kKinds{{
    {"a table", IsTable, true, true, kTableShape, TableHeadings, CanonicalTableText},
    {"the vehicle list", IsVehicleList, true, true, RecordShape{0, 1, false}, VehicleHeadings},
    {"a vehicle's units", IsUnits, true, true, RecordShape{0, -1, true}, NoHeadings},
    {"a vehicle's reminders", IsReminders, true, true, RecordShape{1, -1, false}, NoHeadings},
    {"a vehicle's attachments list", IsLinks, true, true, RecordShape{1, 8, false}, NoHeadings},
    {"a settings file", IsSetting, false, true, RecordShape{}, NoHeadings},
    {"a settings file", IsUnkeptSetting, false, false, RecordShape{}, NoHeadings},
}};

} // namespace

const DataFileKind* KindOfFile(std::string_view fileName) {
    for (const DataFileKind& k : kKinds) {
        if (k.matches(fileName)) return &k;
    }
    return nullptr;
}

} // namespace tukan
