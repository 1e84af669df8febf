/*
 * Turns the exchange file into the vehicle to draw, that vehicle's data files into plain rows of
 * text for the series functions, and chart kinds and units into captions. The plate read first
 * decides which data files are read afterwards. An unusable exchange file ends in an exception,
 * while a faulty table only adds a line to the problems and leaves the other tables to be drawn.
 */
#include "graph/GraphData.h"

#include "platform/Failure.h"
#include "platform/Files.h"
#include "platform/Records.h"
#include "platform/Values.h"
#include "storage/ExchangeFile.h"
#include "storage/Table.h"

namespace tukan {

// The fields are taken by position, so the order of these reads is the file's format: plate, name,
// start date, start mileage, colour. The units keep their defaults here.
GraphVehicle ReadExchangeFile(const FileSystem& files) {
    RecordReader in(files.Read(kExchangeFileName));
    GraphVehicle g;
    g.vehicle.LicensePlate = in.NextText();
    g.vehicle.Name = in.NextText();
    g.vehicle.StartDate = in.NextText();
    g.vehicle.StartMileage = in.NextText();
    const Field colour = in.Next();
    // Checked after the five reads, so a file that is too short is reported as short even when its
    // plate is bad as well. An empty plate passes.
    if (!g.vehicle.LicensePlate.empty() && !IsSafePlate(g.vehicle.LicensePlate)) throw Failure(err::BadFileName);
    // A colour that is no number or lies outside 0 to 16777215 keeps the default white. A fraction
    // is cut off: 255.7 becomes 255.
    if (auto v = NumberValue(colour.text); v && *v >= 0 && *v <= 0xFFFFFF) {
        g.colour = static_cast<std::uint32_t>(*v);
    }
    return g;
}

// A missing file gets a message of its own that tells the user how to start the graphs; other
// failures show their text and number.
std::string ExchangeFileProblem(const Failure& f) {
    if (f.Number() == err::FileNotFound) {
        return "The file \"TUKAN1XF.DAT\" is not in the working directory, so there is no vehicle to show.  "
               "Start Tukan's graphs from Tukan's \"Graphs...\" menu entry.";
    }
    return "The file \"TUKAN1XF.DAT\" cannot be read, so there is no vehicle to show: " + f.Text() + " (Error #" +
           SignedNumber(f.Number()) + ")";
}

// Tables are stored under their mode, 1 to 6.
ExpenseTables ReadExpenseTables(const FileSystem& files, const std::string& plate, int currentYear,
                                std::vector<std::string>& problems) {
    static const char* kTable[] = {"", "gasoline", "maintenance", "insurance", "DMV", "purchase", "other expenses"};
    ExpenseTables t;
    // Tested before a file name is built from the plate.
    if (!IsSafePlate(plate)) return t;
    for (int mode = 1; mode <= 6; ++mode) {
        const std::string name = DataFileName(plate, mode);
        const TableFileRead read = ReadVehicleTable(files, plate, mode, currentYear);
        const std::optional<Failure>& fault = read.Error;
        if (!fault) {
            for (const TableFileRow& cells : read.File.Rows) {
                TableRow row;
                // Only the text of a cell is carried over; whether it was stored as a number or as
                // text is dropped here.
                for (std::size_t c = 0; c < row.size(); ++c) row[c] = cells[c].text;
                t.byMode[mode].push_back(std::move(row));
            }
        } else {
            problems.push_back("The " + std::string(kTable[mode]) + " table (" + name +
                               ") cannot be read and is left out: " + fault->Text() + " (Error #" +
                               SignedNumber(fault->Number()) + ")");
        }
    }
    return t;
}

std::string ChartCaptionText(ChartKind kind) {
    switch (kind) {
    case ChartKind::MonthlyCosts: return "Monthly costs by category";
    case ChartKind::YearlyCosts: return "Yearly totals by category";
    case ChartKind::MilesPerGallon: return "Miles per gallon per fill-up";
    case ChartKind::PricePerGallon: return "Price per gallon";
    case ChartKind::CostPerMile: return "Cost per mile per fill-up";
    case ChartKind::CumulativeCost: return "Cumulative cost of ownership";
    }
    // Reached only by a value outside the enumeration, since the switch returns for its six kinds.
    return {};
}

std::string UnitsCaption(ChartKind kind, const VehicleUnits& u) {
    if (u.IsDefault()) return ChartCaptionText(kind);
    switch (kind) {
    case ChartKind::MilesPerGallon: return EconomyName(u.economy) + " per fill-up";
    case ChartKind::PricePerGallon: {
        std::string volume = VolumeSingular(u.volume);
        // Changes the letters A to Z alone, so the bytes of any other character stay as they are.
        for (char& c : volume) {
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        }
        return "Price per " + volume;
    }
    case ChartKind::CostPerMile: return "Cost per " + DistanceInText(u.distance, true) + " per fill-up";
    default: return ChartCaptionText(kind);
    }
}

std::string ValueAxisTitle(ChartKind kind, const VehicleUnits& u) {
    const bool plain = u.IsDefault();
    switch (kind) {
    case ChartKind::MilesPerGallon: return plain ? "Miles per gallon" : EconomyName(u.economy);
    case ChartKind::PricePerGallon: return plain ? "Dollars per gallon" : CurrencyOf(u) + "/" + VolumeShort(u.volume);
    case ChartKind::CostPerMile: return plain ? "Dollars per mile" : CurrencyOf(u) + "/" + DistanceShort(u.distance);
    // The monthly, yearly and cumulative charts all show amounts of money and share this title.
    default: return plain ? "Dollars" : "Cost (" + CurrencyOf(u) + ")";
    }
}

// An end the user left open is filled from the span of the data. With From at 1/1/2024, To open
// and data up to 3/5/2025, the caption ends in ", 1/1/2024 to 3/5/2025".
std::string ImageCaption(const VehicleRecord& v, const DateRange& range, const ExpenseTables& tables,
                         int currentYear) {
    std::string caption = v.Name;
    if (!v.LicensePlate.empty()) caption += " (" + v.LicensePlate + ")";
    std::optional<Date> from = range.from, to = range.to;
    if (auto span = DataSpan(tables, currentYear)) {
        if (!from) from = span->from;
        if (!to) to = span->to;
    }
    // Without data an open end stays open, and the dates are then left out altogether.
    if (from && to) caption += ", " + FormatDate(*from, "m/d/yyyy") + " to " + FormatDate(*to, "m/d/yyyy");
    return caption;
}

} // namespace tukan
