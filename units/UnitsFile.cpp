/*
 * Stores a vehicle's units in a small record file named after its plate and reads them back.
 * UnitsFileBytes and ParseUnitsFile are the two directions and must agree on the order of fields
 * and on the word tables they share; the functions that take a FileSystem add the plate check, the
 * file access and the handling of errors. Reading ends in usable units whatever happens: a
 * missing, damaged or unreadable file gives the default vehicle, with or without a message.
 */
#include "units/UnitsFile.h"

#include "units/Energy.h"

#include "platform/Failure.h"
#include "platform/Files.h"
#include "platform/Handler.h"
#include "platform/Records.h"
#include "platform/Tr.h"

#include <array>
#include <utility>

namespace tukan {

namespace {

// Each field's words, in the order of its enum.
constexpr std::array<const char*, 2> kDistanceWords{"mi", "km"};
// The place of a word is the number of its enum value, so enum and table must change together.
// Files hold the words and not the numbers, so a changed word makes files already written
// unreadable.
constexpr std::array<const char*, 3> kVolumeWords{"gal", "imp gal", "L"};
// These are the file's own words, apart from the names on screen ("MPG imp" here, "MPG (Imp.)" in
// headings), so display texts and translations can change without touching stored files.
constexpr std::array<const char*, 12> kEconomyWords{"MPG",        "MPG imp", "km/L",   "L/100 km", "mi/kWh",   "km/kWh",
                                                   "kWh/100 mi", "kWh/100 km", "mi/kg", "km/kg",  "kg/100 mi", "kg/100 km"};
// The record after the units that says what a vehicle runs on; a vehicle
// without one runs on gasoline.
constexpr const char* kEnergyRecord = "energy";
// No enum stands behind this one: the index is currencyAfter as 0 or 1.
constexpr std::array<const char*, 2> kPlacementWords{"before", "after"};
constexpr std::array<const char*, 2> kMarkWords{"point", "comma"};
constexpr std::array<const char*, 3> kDateWords{"m/d/y", "d/m/y", "y-m-d"};

// The index is not checked, so each enum value needs its word in the table.
template <class E, std::size_t N>
const char* WordOf(const std::array<const char*, N>& words, E value) {
    return words[static_cast<std::size_t>(value)];
}

// The match is exact, case and blanks included: "km" is found at index 1 and gives
// Distance::Kilometres, while "KM" gives nullopt.
template <class E, std::size_t N>
std::optional<E> ValueOf(const std::array<const char*, N>& words, const std::string& text) {
    for (std::size_t i = 0; i < N; ++i) {
        if (text == words[i]) return static_cast<E>(i);
    }
    return std::nullopt;
}

} // namespace

std::string UnitsFileName(std::string_view plate) { return std::string(plate) + ".UDT"; }

std::string UnitsFileBytes(const VehicleUnits& u) {
    RecordWriter out;
    out.Text(WordOf(kDistanceWords, u.distance))
        .Text(WordOf(kVolumeWords, u.volume))
        .Text(WordOf(kEconomyWords, u.economy))
        .Text(u.currency)
        .Text(kPlacementWords[u.currencyAfter ? 1 : 0])
        .Text(WordOf(kMarkWords, u.mark))
        .Text(WordOf(kDateWords, u.dates))
        .EndRecord();
    // A vehicle on gasoline alone gets no second record, which the reader takes to mean the same.
    if (u.energy != Energy::Gasoline || u.second) {
        out.Text(kEnergyRecord).Text(EnergyFileWord(u.energy));
        if (u.second) {
            out.Text(EnergyFileWord(*u.second)).Text(WordOf(kEconomyWords, u.secondEconomy));
        } else {
            // Two empty texts keep the energy record at four fields, as the reader takes four in
            // either case.
            out.Text("").Text("");
        }
        out.EndRecord();
    }
    return out.Data();
}

// All or nothing: one unknown word, a refused currency or a Failure while reading makes the whole
// file count as damaged, so no half-read units get out.
std::optional<VehicleUnits> ParseUnitsFile(std::string_view bytes) {
    try {
        RecordReader in{std::string(bytes)};
        auto distance = ValueOf<Distance>(kDistanceWords, in.NextText());
        auto volume = ValueOf<Volume>(kVolumeWords, in.NextText());
        auto economy = ValueOf<Economy>(kEconomyWords, in.NextText());
        std::string currency = in.NextText();
        auto after = ValueOf<int>(kPlacementWords, in.NextText());
        auto mark = ValueOf<DecimalMark>(kMarkWords, in.NextText());
        auto dates = ValueOf<DateOrder>(kDateWords, in.NextText());
        if (!distance || !volume || !economy || !after || !mark || !dates || !CheckCurrency(currency).empty())
            return std::nullopt;
        // Fills the first seven members of VehicleUnits by position, so their order in the struct
        // must stay as it is. The rest keep their defaults, gasoline and no second energy.
        VehicleUnits u{*distance, *volume, *economy, std::move(currency), *after == 1, *mark, *dates};
        if (!in.AtEnd() && in.NextText() == kEnergyRecord) {
            auto first = EnergyOfFileWord(in.NextText());
            const std::string secondWord = in.NextText();
            const std::string secondEconomy = in.NextText();
            if (!first) return std::nullopt;
            u.energy = *first;
            // One of the two texts being filled is enough to expect a second energy, so an energy
            // without its economy, or the reverse, is damage and not a vehicle with one energy.
            if (!secondWord.empty() || !secondEconomy.empty()) {
                u.second = EnergyOfFileWord(secondWord);
                auto e = ValueOf<Economy>(kEconomyWords, secondEconomy);
                if (!u.second || !e || !EconomyFits(*u.second, *e)) return std::nullopt;
                u.secondEconomy = *e;
            }
            if (!IsEnergyChoice(EnergiesOf(u))) return std::nullopt;
        }
        // Stands outside the energy record's block so that a file without that record has its
        // economy checked against gasoline too.
        if (!EconomyFits(u.energy, u.economy)) return std::nullopt;
        return u;
    } catch (const Failure&) {
        return std::nullopt;
    }
}

// A missing file is normal and gives the default without a word; a damaged one gives it after a
// warning, and an exception after the handler's report.
VehicleUnits ReadVehicleUnits(const FileSystem& files, Prompter& prompter, std::string_view plate) {
    // Comes before the plate is made into a file name, so an unsafe plate never reaches the file
    // system.
    if (!IsSafePlate(plate)) return {};
    const std::string name = UnitsFileName(plate);
    Handler h(prompter, Fill(Tr("Units", "Error loading the units of vehicle %1: "), {plate}));
    try {
        if (!files.Exists(name)) return {};
        h.Step(2);
        if (auto units = ParseUnitsFile(files.Read(name))) return *units;
        prompter.Message(Fill(Tr("Units", "The units file %1 is damaged: the vehicle is shown in miles, US gallons and "
                                          "dollars until its units are chosen again with Edit... in the vehicle list."),
                              {name}),
                         Tr("Units", "Tukan Warning"), Buttons::OK, Icon::Exclamation);
    } catch (...) {
        h.Report();
    }
    return {};
}

// Gives the same units as ReadVehicleUnits but without a prompter, so the caller can't tell a
// damaged file from a missing one.
VehicleUnits QuietVehicleUnits(const FileSystem& files, std::string_view plate) {
    if (!IsSafePlate(plate)) return {};
    try {
        const std::string name = UnitsFileName(plate);
        if (!files.Exists(name)) return {};
        return ParseUnitsFile(files.Read(name)).value_or(VehicleUnits{});
    } catch (...) {
        return {};
    }
}

bool WriteVehicleUnits(FileSystem& files, Prompter& prompter, std::string_view plate, const VehicleUnits& units) {
    Handler h(prompter, Fill(Tr("Units", "Error saving the units of vehicle %1: "), {plate}));
    try {
        // Thrown inside the try, so a bad plate is reported like a failed write and gives false,
        // whereas the reading functions fall back to the default.
        if (!IsSafePlate(plate)) throw Failure(err::BadFileName);
        const std::string name = UnitsFileName(plate);
        // Default units need no file, but one that exists must be overwritten, or the old units
        // would come back at the next reading.
        if (units.IsDefault() && !files.Exists(name)) return true;
        h.Step(2);
        files.Write(name, UnitsFileBytes(units));
        return true;
    } catch (...) {
        h.Report();
        return false;
    }
}

} // namespace tukan
