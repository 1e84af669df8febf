/*
 * Turns the exchange file into a vehicle, loads that vehicle's expense tables, and words the
 * captions, axis titles and messages that surround a chart. ReadExchangeFile gives the plate, and
 * ReadExpenseTables builds each table's file name from a plate. The caption functions draw
 * nothing: they choose a text from the chart kind and the vehicle's units, going through
 * ChartTable to find whose units count. The functions share no state, so what they return depends
 * on their arguments and the folder's files.
 */
#include "graph/GraphData.h"

#include "platform/Tr.h"
#include "platform/Failure.h"
#include "platform/Files.h"
#include "platform/Records.h"
#include "platform/Values.h"
#include "storage/Columns.h"
#include "storage/ExchangeFile.h"
#include "storage/Table.h"
#include "storage/TableEnergy.h"

namespace tukan {

// The fields have no names in the file, so the order of these reads is the format: plate, name,
// start date, start mileage, colour. The units are not read here and keep their defaults for the
// caller to fill.
GraphVehicle ReadExchangeFile(const FileSystem& files) {
    RecordReader in(files.Read(kExchangeFileName));
    GraphVehicle g;
    g.vehicle.LicensePlate = in.NextText();
    g.vehicle.Name = in.NextText();
    g.vehicle.StartDate = in.NextText();
    g.vehicle.StartMileage = in.NextText();
    const Field colour = in.Next();
    // An empty plate passes, but any other must be fit for a file name because the data files are
    // named from it.
    if (!g.vehicle.LicensePlate.empty() && !IsSafePlate(g.vehicle.LicensePlate)) throw Failure(err::BadFileName);
    // A colour that is no number or lies outside the 24-bit range is ignored and the white default
    // stays. For example 16777216 is one too high, while 255 gives 0x0000FF, which is red in this
    // byte order.
    if (auto v = NumberValue(colour.text); v && *v >= 0 && *v <= 0xFFFFFF) {
        g.colour = static_cast<std::uint32_t>(*v);
    }
    return g;
}

// A missing file gets its own wording with advice on how to start the graphs; other failures show
// their text and number.
std::string ExchangeFileProblem(const Failure& f) {
    if (f.Number() == err::FileNotFound) {
        return Tr("Graphs", "The file \"TUKAN1XF.DAT\" is not in the working directory, so there is no vehicle to show.  "
                            "Start Tukan's graphs from Tukan's \"Graphs...\" menu entry.");
    }
    return Fill(Tr("Graphs", "The file \"TUKAN1XF.DAT\" cannot be read, so there is no vehicle to show: %1 (Error #%2)"),
                {f.Text(), SignedNumber(f.Number())});
}

// A fault in one table is noted in problems and the loop goes on, so the remaining tables still
// reach the charts.
ExpenseTables ReadExpenseTables(const FileSystem& files, const std::string& plate, int currentYear,
                                std::vector<std::string>& problems, const VehicleUnits& units) {
    // Indexed by table mode, so the order must follow the mode numbers; the first entry puts the
    // gasoline text at index 1. A new mode from TablesOf needs an entry here. TR_NOOP only marks
    // the texts for translation, and Tr looks them up when a message is built.
    static const char* kTable[] = {"",
                                   TR_NOOP("Graphs", "The gasoline table (%1) cannot be read and is left out: %2 (Error #%3)"),
                                   TR_NOOP("Graphs", "The maintenance table (%1) cannot be read and is left out: %2 (Error #%3)"),
                                   TR_NOOP("Graphs", "The insurance table (%1) cannot be read and is left out: %2 (Error #%3)"),
                                   TR_NOOP("Graphs", "The DMV table (%1) cannot be read and is left out: %2 (Error #%3)"),
                                   TR_NOOP("Graphs", "The purchase table (%1) cannot be read and is left out: %2 (Error #%3)"),
                                   TR_NOOP("Graphs", "The other expenses table (%1) cannot be read and is left out: %2 (Error #%3)"),
                                   TR_NOOP("Graphs", "The second energy's table (%1) cannot be read and is left out: %2 (Error #%3)")};
    ExpenseTables t;
    // Checked before a file name is built from the plate. This return adds nothing to problems.
    if (!IsSafePlate(plate)) return t;
    for (int mode : TablesOf(units)) {
        const std::string name = DataFileName(plate, mode);
        const TableFileRead read = ReadVehicleTable(files, plate, mode, currentYear);
        const std::optional<Failure>& fault = read.Error;
        if (!fault) {
            for (const TableFileRow& cells : read.File.Rows) {
                TableRow row;
                // The count comes from TableRow, so a parsed row must hold at least that many
                // cells.
                for (std::size_t c = 0; c < row.size(); ++c) row[c] = cells[c].text;
                t.byMode[mode].push_back(std::move(row));
            }
        } else {
            problems.push_back(Fill(Tr("Graphs", kTable[mode]), {name, fault->Text(), SignedNumber(fault->Number())}));
        }
    }
    return t;
}

// The second energy's charts stand beside the first's, so a place in this list is not the enum's
// value: SecondEconomy is at index 3 here but has the value 6. Callers must carry the kind itself.
std::vector<ChartKind> ChartsOf(const VehicleUnits& u) {
    using K = ChartKind;
    if (!u.second) return {K::MonthlyCosts, K::YearlyCosts, K::MilesPerGallon, K::PricePerGallon, K::CostPerMile,
                           K::CumulativeCost};
    return {K::MonthlyCosts, K::YearlyCosts,   K::MilesPerGallon, K::SecondEconomy,
            K::PricePerGallon, K::SecondPrice, K::CostPerMile,    K::CumulativeCost};
}

// Charts that are not about one energy also get the gasoline table, which lets ValueAxisTitle ask
// for any kind.
int ChartTable(ChartKind kind) {
    return kind == ChartKind::SecondEconomy || kind == ChartKind::SecondPrice ? SecondFuel : Gasoline;
}

// The wording for default units. Both energies share a text here; UnitsCaption puts the energy's
// name in front to tell them apart.
std::string ChartCaptionText(ChartKind kind) {
    switch (kind) {
    case ChartKind::MonthlyCosts: return Tr("Graphs", "Monthly costs by category");
    case ChartKind::YearlyCosts: return Tr("Graphs", "Yearly totals by category");
    case ChartKind::MilesPerGallon:
    case ChartKind::SecondEconomy: return Tr("Graphs", "Miles per gallon per fill-up");
    case ChartKind::PricePerGallon:
    case ChartKind::SecondPrice: return Tr("Graphs", "Price per gallon");
    case ChartKind::CostPerMile: return Tr("Graphs", "Cost per mile per fill-up");
    case ChartKind::CumulativeCost: return Tr("Graphs", "Cumulative cost of ownership");
    }
    // The switch has no default, so a compiler can warn about a kind left out of it.
    return {};
}

namespace {

// The kinds whose captions depend on one table's units. A new chart of a single energy belongs
// here, or UnitsCaption gives it the fixed text.
bool OfOneEnergy(ChartKind kind) {
    return kind == ChartKind::MilesPerGallon || kind == ChartKind::SecondEconomy || kind == ChartKind::PricePerGallon ||
           kind == ChartKind::SecondPrice || kind == ChartKind::CostPerMile;
}

// The caption in the units of the chart's one table.
std::string OneTableCaption(ChartKind kind, const VehicleUnits& u) {
    if (u.IsDefault()) return ChartCaptionText(kind);
    const bool charges = u.energy == Energy::Electricity;
    switch (kind) {
    case ChartKind::MilesPerGallon:
    case ChartKind::SecondEconomy:
        return Fill(charges ? Tr("Graphs", "%1 per charge") : Tr("Graphs", "%1 per fill-up"),
                    {Tr("Units", EconomyName(u.economy).c_str())});
    case ChartKind::PricePerGallon:
    case ChartKind::SecondPrice:
        // What the energy is measured in decides first, and the volume unit matters only for
        // Amount::Volume. An energy sold by the kilogram returns "Price per kg" whatever u.volume
        // holds. The break leaves just this inner switch.
        switch (AmountOf(u.energy)) {
        case Amount::KilowattHours: return Tr("Graphs", "Price per kWh");
        case Amount::Kilograms: return Tr("Graphs", "Price per kg");
        case Amount::Volume: break;
        }
        switch (u.volume) {
        case Volume::UsGallons: return Tr("Graphs", "Price per gallon");
        case Volume::ImperialGallons: return Tr("Graphs", "Price per imp. gallon");
        default: return Tr("Graphs", "Price per litre");
        }
    case ChartKind::CostPerMile:
        if (charges)
            return u.distance == Distance::Miles ? Tr("Graphs", "Cost per mile per charge")
                                                 : Tr("Graphs", "Cost per km per charge");
        return u.distance == Distance::Miles ? Tr("Graphs", "Cost per mile per fill-up")
                                             : Tr("Graphs", "Cost per km per fill-up");
    default: return ChartCaptionText(kind);
    }
}

} // namespace

// Narrows the units to those of the chart's table before wording the caption. For SecondPrice with
// a second energy measured in kWh, the result is that energy's name, a colon and "Price per kWh".
std::string UnitsCaption(ChartKind kind, const VehicleUnits& u) {
    if (!OfOneEnergy(kind)) return ChartCaptionText(kind);
    const int table = ChartTable(kind);
    const std::string caption = OneTableCaption(kind, TableUnits(u, table));
    // A vehicle with two energies names the one a chart shows.
    if (!u.second) return caption;
    return Fill(Tr("Graphs", "%1: %2"), {EnergyName(EnergyOfTable(u, table)), caption});
}

std::string ValueAxisTitle(ChartKind kind, const VehicleUnits& units) {
    const VehicleUnits u = TableUnits(units, ChartTable(kind));
    // Asked of the whole vehicle, not of the one table's units, so the dollar and gallon wording
    // needs the vehicle as a whole to be in default units.
    const bool plain = units.IsDefault();
    switch (kind) {
    case ChartKind::MilesPerGallon:
    case ChartKind::SecondEconomy:
        return plain ? Tr("Graphs", "Miles per gallon") : Tr("Units", EconomyName(u.economy).c_str());
    case ChartKind::PricePerGallon:
    case ChartKind::SecondPrice:
        return plain ? Tr("Graphs", "Dollars per gallon")
                     : CurrencyOf(u) + "/" + Tr("Units", AmountShort(u.energy, u.volume).c_str());
    case ChartKind::CostPerMile:
        return plain ? Tr("Graphs", "Dollars per mile") : CurrencyOf(u) + "/" + Tr("Units", DistanceShort(u.distance).c_str());
    // The cost charts come here, and their currency is that of the gasoline table's units.
    default: return plain ? Tr("Graphs", "Dollars") : Fill(Tr("Graphs", "Cost (%1)"), {CurrencyOf(u)});
    }
}

// An end the user left open is taken from the data, each end on its own. With only the last date
// set to 3/1/2020 and data from 1/5/2018, the month-first caption ends in ", 1/5/2018 to
// 3/1/2020".
std::string ImageCaption(const VehicleRecord& v, const DateRange& range, const ExpenseTables& tables,
                         int currentYear, const VehicleUnits& units) {
    std::string caption = v.Name;
    if (!v.LicensePlate.empty()) caption += " (" + v.LicensePlate + ")";
    std::optional<Date> from = range.from, to = range.to;
    if (auto span = DataSpan(tables, currentYear)) {
        if (!from) from = span->from;
        if (!to) to = span->to;
    }
    // With an open end and no data to fill it, the caption stays at name and plate.
    if (from && to)
        caption = Fill(Tr("Graphs", "%1, %2 to %3"), {caption, FormatDateIn(*from, "m/d/yyyy", units.dates, currentYear),
                                                         FormatDateIn(*to, "m/d/yyyy", units.dates, currentYear)});
    return caption;
}

} // namespace tukan
