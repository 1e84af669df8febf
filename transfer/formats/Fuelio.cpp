// Fuelio's backup: "## " sections (vehicle, log, cost categories, costs ...).
#include "platform/Tr.h"
#include "transfer/formats/Formats.h"
#include "transfer/formats/Reading.h"

#include "units/Energy.h"

#include <array>
#include <map>

namespace tukan::transfer::formats {

namespace {

// Reads a Fuelio backup, a CSV file cut into sections by "## " lines, into fill-ups, costs and
// reminders. Sections finds the blocks, and takes a file that is only a log table as one block
// titled "log". Settle fixes the units from the vehicle row or, for a lone log, from its headers.
// Read gathers the category names and tank data first, since log and cost rows depend on them, and
// then hands the blocks to Log and Costs.
bool Title(const CsvRow& r) { return StartsWith(Trim(r.At(0)), "## "); }

// The header of the Log section, which a cut of an export has alone.
bool LogHeader(const CsvRow& row) {
    // The odometer is matched by its start, as the unit follows in brackets: "Odo (km)" and "Odo
    // (mi)" both pass. All five names must be there, so a table that merely has a Data and a Full
    // column is not taken for Fuelio's.
    const Header h(row.fields);
    return h.Exact({"data"}) >= 0 && h.Prefix({"odo ("}) >= 0 && h.Exact({"full"}) >= 0 &&
           h.Prefix({"price (optional)"}) >= 0 && h.Exact({"volumeprice"}) >= 0;
}

bool Detect(const CsvRows& rows, std::size_t first) {
    for (std::size_t i = first; i < rows.size() && i < first + 3; ++i) {
        if (Trim(rows[i].At(0)) == "## Vehicle") return true;
    }
    return LogHeader(rows[first]);
}

// The sections of the file; a Log without its section line is the one section.
std::vector<Block> Sections(const CsvRows& rows) {
    std::vector<Block> blocks = SplitBlocks(rows, Title);
    const std::size_t first = FirstRow(rows);
    // The header is row first and the data starts right below it, so a header in row 0 gives a
    // block with header 0, begin 1 and end rows.size(). The title must be "log", as Settle and
    // Read look for it.
    if (blocks.empty() && first < rows.size() && LogHeader(rows[first]))
        blocks.push_back({"log", first, first + 1, rows.size()});
    return blocks;
}

void Settle(const SourceFile& file, const ColumnMap&, ReadSettings& s) {
    const auto& rows = file.rows;
    const std::vector<Block> blocks = Sections(rows);
    // Without the Vehicle section, the Log's headers name the units: "Odo (mi)", "Fuel (us gallons)".
    if (!blocks.empty() && blocks.front().title == "log") {
        const Header h(rows[blocks.front().header].fields);
        UnitsFromColumns(h, {h.Prefix({"odo ("})}, {h.Prefix({"fuel ("})}, s);
    }
    for (const auto& b : blocks) {
        if (b.title == "vehicle" && b.begin < b.end) {
            Header vh(rows[b.header].fields);
            std::string du(Trim(Get(rows[b.begin], vh.Exact({"distunit"}))));
            std::string fu(Trim(Get(rows[b.begin], vh.Exact({"fuelunit"}))));
            // Only code 1 means miles, and only 1 or 2 a gallon; a blank or other code falls to
            // kilometres and litres.
            s.distance = du == "1" ? Distance::Miles : Distance::Kilometres;
            s.volume = fu == "1" ? Volume::UsGallons : fu == "2" ? Volume::ImperialGallons : Volume::Litres;
            s.unitsStated = true;
        }
    }
}

// Fuelio's fuel codes by the hundred: 100 petrol (110 ...), 200 diesel, 400
// LPG, 500 CNG, 600 electricity (601, 602); others are no energy of ours.
std::optional<Energy> EnergyOfCode(const std::string& code) {
    const auto n = ParseNumber(Trim(code), '.');
    if (!n) return std::nullopt;
    // The division drops the grade: 110 / 100 is 1, petrol, and 602 / 100 is 6, electricity. Codes
    // from 0 to 99 give 0 and end in the default.
    switch (static_cast<int>(*n) / 100) {
    case 1: return Energy::Gasoline;
    case 2: return Energy::Diesel;
    case 4: return Energy::Lpg;
    case 5: return Energy::Cng;
    case 6: return Energy::Electricity;
    default: return std::nullopt;
    }
}

// What the vehicle row says of its two tanks.
struct Tanks {
    std::array<std::optional<Energy>, 3> energy{}; // by tank number
    std::optional<Volume> secondVolume;
};

// A file without a vehicle section, such as a lone log, gives an empty Tanks; Log then knows only
// the fuel type the row itself states.
Tanks TanksOf(const CsvRows& rows) {
    Tanks t;
    for (const auto& b : SplitBlocks(rows, Title)) {
        if (b.title != "vehicle" || b.begin >= b.end || b.header >= rows.size()) continue;
        Header vh(rows[b.header].fields);
        t.energy[1] = EnergyOfCode(Get(rows[b.begin], vh.Exact({"tank1type"})));
        t.energy[2] = EnergyOfCode(Get(rows[b.begin], vh.Exact({"tank2type"})));
        const std::string unit(Trim(Get(rows[b.begin], vh.Exact({"fuelunittank2"}))));
        if (unit == "0") t.secondVolume = Volume::Litres;
        if (unit == "1") t.secondVolume = Volume::UsGallons;
        if (unit == "2") t.secondVolume = Volume::ImperialGallons;
    }
    return t;
}

void Log(Reader& rd, const Block& b, const Header& h, const Tanks& tanks) {
    const int date = h.Exact({"data", "date"}), odo = h.Prefix({"odo"});
    // A tank in kg or kWh heads its column with the unit alone.
    int vol = h.Prefix({"fuel ("});
    if (vol < 0) vol = h.Exact({"kg", "kwh"});
    const int fuelType = h.Exact({"fueltype"});
    // The start "price" finds "Price (optional)", the total paid, and cannot hit "VolumePrice",
    // which starts with another word.
    const int full = h.Exact({"full"}), total = h.Prefix({"price"}), notes = h.Prefix({"notes"});
    const int missed = h.Exact({"missed"}), tank = h.Exact({"tanknumber"}), price = h.Exact({"volumeprice"});
    const int city = h.Prefix({"city"});
    for (std::size_t i = b.begin; i < b.end; ++i) {
        const CsvRow& row = rd.rows()[i];
        if (row.Blank()) continue;
        SourceRecord r = rd.Record(row);
        r.dateText = Get(row, date);
        rd.Number(r, Get(row, odo), r.odometer, "Odo");
        rd.Number(r, Get(row, vol), r.volume, "Fuel");
        rd.Number(r, Get(row, total), r.total, "Price");
        rd.Number(r, Get(row, price), r.unitPrice, "VolumePrice");
        // Only a written 0 makes a partial fill; a blank cell counts as full.
        r.partial = Trim(Get(row, full)) == "0";
        r.missed = IsYes(Get(row, missed));
        r.notes = Get(row, notes);
        r.station = Get(row, city);
        const bool second = Trim(Get(row, tank)) == "2";
        r.energy = EnergyOfCode(Get(row, fuelType));
        // The row's own fuel code wins; the vehicle's tank type fills in where that is blank or
        // unknown. A row for tank 2 without a code takes energy[2], so a Tank2Type of 400 makes it
        // LPG.
        if (!r.energy) r.energy = tanks.energy[second ? 2 : 1];
        if (second) {
            r.tank = 2;
            // The second tank's litres or gallons apply only to a fuel measured by volume or to
            // one not known; an amount in kWh must not be relabelled as litres.
            if (tanks.secondVolume && (!r.energy || AmountOf(*r.energy) == Amount::Volume)) r.volumeUnit = tanks.secondVolume;
            AsSecondTank(r, rd.s.volume == Volume::Litres ? "L" : "gal");
        }
        rd.Take(std::move(r));
    }
}

// What a row of the Costs section is. A reminder is a template, or a cost of
// nothing with a date to be reminded on; income is money in.
enum class CostRow { Expense, Reminder, Income };

CostRow KindOf(const CsvRow& row, const Header& h) {
    // The order of the tests decides: income wins over the template flag, and both win over the
    // amount. A cost of 0 with a remind date is a reminder, a cost of 25 with one is an expense. A
    // cost that is not a number does not count as nothing, so its row stays an expense.
    if (Trim(Get(row, h.Exact({"isincome"}))) == "1") return CostRow::Income;
    if (Trim(Get(row, h.Exact({"istemplate"}))) == "1") return CostRow::Reminder;
    const std::string cost(Trim(Get(row, h.Exact({"cost"}))));
    const auto value = ParseNumber(cost, '.');
    const bool nothing = cost.empty() || (value && *value == 0);
    if (nothing && !Trim(Get(row, h.Exact({"reminddate"}))).empty()) return CostRow::Reminder;
    return CostRow::Expense;
}

// A reminder row: what, when (RemindDate, RemindOdo) and how often (RepeatOdo, RepeatMonths); 0 means none.
void Reminder(Reader& rd, const CsvRow& row, const Header& h, const std::map<std::string, std::string>& categories) {
    SourceReminder r;
    r.line = row.line;
    // Read trimmed the ids when it stored them, so this one is trimmed too, or " 7" would miss
    // "7".
    auto c = categories.find(std::string(Trim(Get(row, h.Exact({"costtypeid"})))));
    r.category = c != categories.end() ? c->second : "Other";
    r.title = Trim(Get(row, h.Exact({"costtitle"})));
    if (r.title.empty()) r.title = r.category;
    r.dateText = Trim(Get(row, h.Exact({"reminddate"})));
    // Blank, unreadable, zero and negative cells all come back as no value, so a RemindOdo of 0
    // leaves the odometer unset.
    auto positive = [&](const char* name) -> std::optional<double> {
        auto v = ParseNumber(Trim(Get(row, h.Exact({name}))), '.');
        if (v && *v > 0) return v;
        return std::nullopt;
    };
    r.odometer = positive("remindodo");
    r.repeatDistance = positive("repeatodo");
    if (auto months = positive("repeatmonths")) r.repeatMonths = static_cast<int>(*months);
    rd.out.reminders.push_back(std::move(r));
}

// The rows of the Costs section: which are expenses and which table they go to.
void Costs(Reader& rd, const Block& b, const Header& h, const std::map<std::string, std::string>& categories) {
    const int title = h.Exact({"costtitle"}), date = h.Exact({"date"}), odo = h.Exact({"odo"});
    const int type = h.Exact({"costtypeid"}), notes = h.Exact({"notes"}), cost = h.Exact({"cost"});
    for (std::size_t i = b.begin; i < b.end; ++i) {
        const CsvRow& row = rd.rows()[i];
        if (row.Blank()) continue;
        switch (KindOf(row, h)) {
        case CostRow::Income: rd.Skip(row, Tr("Import", "income is not an expense")); continue;
        case CostRow::Reminder: Reminder(rd, row, h, categories); continue;
        case CostRow::Expense: break;
        }
        SourceRecord r = rd.Record(row);
        r.kind = SourceRecord::Kind::Cost;
        r.dateText = Get(row, date);
        rd.Number(r, Get(row, odo), r.odometer, "Odo");
        ZeroIsNoReading(r);
        rd.Number(r, Get(row, cost), r.total, "Cost");
        auto c = categories.find(std::string(Trim(Get(row, type))));
        r.category = c != categories.end() ? c->second : "Other";
        r.title = Get(row, title).empty() ? r.category : Get(row, title);
        r.notes = Get(row, notes);
        rd.Take(std::move(r));
    }
}

void Read(Reader& rd) {
    std::map<std::string, std::string> categories;
    const auto blocks = Sections(rd.rows());
    // This pass fills the map before any cost is read, so a Costs section may stand above
    // CostCategories. An id listed twice keeps its last name.
    for (const auto& b : blocks) {
        if (b.title != "costcategories" || b.header >= rd.rows().size()) continue;
        Header h(rd.rows()[b.header].fields);
        const int id = h.Exact({"costtypeid"}), name = h.Exact({"name"});
        for (std::size_t i = b.begin; i < b.end; ++i)
            categories[std::string(Trim(Get(rd.rows()[i], id)))] = Get(rd.rows()[i], name);
    }
    const Tanks tanks = TanksOf(rd.rows());
    for (const auto& b : blocks) {
        // A section line at the very end of the file may have no header row under it, and
        // rows()[b.header] would then be out of range.
        if (b.header >= rd.rows().size()) continue;
        Header h(rd.rows()[b.header].fields);
        if (b.title == "log")
            Log(rd, b, h, tanks);
        else if (b.title == "costs")
            Costs(rd, b, h, categories);
    }
}

} // namespace

const FormatReader& FuelioFormat() {
    static const FormatReader f{Format::Fuelio, TR_NOOP("ImportFormats", "Fuelio"), Detect, Settle, Read};
    return f;
}

} // namespace tukan::transfer::formats
