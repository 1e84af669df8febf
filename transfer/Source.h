#pragma once

#include "transfer/Convert.h"
#include "transfer/Csv.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tukan::transfer {

// Every format of another logbook's file, in the order a file is tried
// against them and the preview offers them; each one's reader is the file
// formats/<name>.cpp. The generic reader comes last: it takes any file.
#define TUKAN_IMPORT_FORMATS(X)                                                                                        \
    X(FuellyWeb)                                                                                                       \
    X(FuellyApp)                                                                                                       \
    X(ACar)                                                                                                            \
    X(Fuelio)                                                                                                          \
    X(Drivvo)                                                                                                          \
    X(LubeLoggerGas)                                                                                                   \
    X(LubeLoggerService)                                                                                               \
    X(LubeLoggerTax)                                                                                                   \
    X(SimplyAuto)                                                                                                      \
    X(Spritmonitor)                                                                                                    \
    X(SpritmonitorCosts)                                                                                               \
    X(FuellyServices)                                                                                                  \
    X(RoadTrip)                                                                                                        \
    X(MyCars)                                                                                                          \
    X(Own)                                                                                                             \
    X(Generic)

enum class Format {
#define TUKAN_FORMAT_ENUM(name) name,
    TUKAN_IMPORT_FORMATS(TUKAN_FORMAT_ENUM)
#undef TUKAN_FORMAT_ENUM
};
inline constexpr int kFormatCount = static_cast<int>(Format::Generic) + 1;
std::string FormatName(Format f);

// Columns of a generic file the user maps.
enum class Role {
    Date,
    Time,
    Vehicle,
    Odometer,
    Trip,
    Volume,
    UnitPrice,
    Total,
    Partial,
    Full,
    Missed,
    Station,
    Notes,
    Category
};
inline constexpr int kRoleCount = 14;
std::string RoleName(Role r);
using ColumnMap = std::array<int, kRoleCount>; // -1 for none

// One fill-up or expense of the source, before it is fitted to a table.
struct SourceRecord {
    enum class Kind { Fuel, Cost, Direct };
    Kind kind = Kind::Fuel;
    int line = 0;
    std::string vehicle;
    std::string dateText;
    std::string timeText;
    std::optional<double> odometer; // source distance units
    std::optional<double> trip;
    std::optional<double> volume;    // source volume units
    std::optional<double> unitPrice; // per source volume unit
    std::optional<double> total;
    std::optional<Distance> distanceUnit; // when the row says so itself
    std::optional<Volume> volumeUnit;
    bool partial = false;
    bool missed = false;
    // The source restarts its economy chain here (a reset, a first fueling).
    bool restart = false;
    int tank = 1;
    // What the fill-up's fuel is when the source says so; none: the tank's
    // table (tank 1 the fuel table).
    std::optional<Energy> energy;
    // A second tank's fill-up kept as a cost: its odometer, should it be a
    // fill-up of the vehicle's own energy after all.
    std::optional<double> tankOdometer;
    std::string station;
    std::string notes;
    // Cost records: the category that picks the table, the title written as
    // the service or description, and the shop.
    std::string category;
    std::string title;
    std::string place;
    // The table the source's own type names (0: by the category's words).
    int table = 0;
    // Direct rows (our own export) and the table they belong to.
    int mode = 0;
    // Only direct rows have them: a long file's records stay small.
    std::vector<std::string> cells;
    // A value that could not be read: the row is skipped with this reason.
    std::string error;
    // Kept, with these words in the report.
    std::vector<std::string> warnings;
};

// What the file itself says about how to read it.
struct ReadSettings {
    char decimalMark = '.';
    std::optional<DateOrder> dateOrder; // settled by the file, or not
    Distance distance = Distance::Miles;
    Volume volume = Volume::UsGallons;
    bool unitsStated = false; // the file names its units
};

// A file read and recognised; the user's choices change `format`,
// `settings` and `columns` before the records are taken.
struct SourceFile {
    std::string encoding;
    char separator = ',';
    CsvRows rows;
    Format detected = Format::Generic;
    std::string fileName;
    // The header a generic file's columns are mapped from (first non-blank row).
    std::vector<std::string> header;
    ColumnMap guessedColumns{};
    ReadSettings settings;
};

SourceFile ReadSource(std::string bytes, std::string fileName = "");
Format DetectFormat(const CsvRows& rows);
// Columns guessed from a header's names.
ColumnMap GuessColumns(const std::vector<std::string>& header);
// The reading a format implies (units, decimal mark, date order), with the
// decimal mark and date order worked out from the data where it says nothing.
ReadSettings SettingsFor(const SourceFile& file, Format format, const ColumnMap& columns);

// A source row that reminds of a service rather than recording one.
struct SourceReminder {
    int line = 0;
    std::string vehicle;
    std::string title;
    std::string category;
    std::string dateText;             // remind on this day
    std::optional<double> odometer;   // remind at this reading, source distance units
    std::optional<double> repeatDistance;
    int repeatMonths = 0;
};

struct Extracted {
    std::vector<SourceRecord> records;
    std::vector<SourceReminder> reminders;
    // Source lines that are not records, with the reason (sections skipped,
    // reminders, income ...).
    std::vector<std::pair<int, std::string>> skipped;
    // Said once about the file.
    std::vector<std::string> notices;
};
Extracted ExtractRecords(const SourceFile& file, Format format, const ReadSettings& settings, const ColumnMap& columns);
// The same, handing each record to `take` as it is read instead of keeping
// them all: the rest (reminders, skipped lines, notices) comes back.
Extracted ExtractRecords(const SourceFile& file, Format format, const ReadSettings& settings, const ColumnMap& columns,
                         const std::function<void(SourceRecord&&)>& take);

// The date-order decision, counted one date text of the records at a time.
class DateOrderTally {
public:
    void Add(std::string_view dateText);
    std::optional<DateOrder> Decision() const;

private:
    int dayFirst_ = 0, monthFirst_ = 0, open_ = 0;
};

} // namespace tukan::transfer
