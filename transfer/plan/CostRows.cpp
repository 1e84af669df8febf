/*
 * Turns single source records into pending table rows of six text cells, with no link from one
 * record to the next. DirectRow starts from cells that already have the table's layout and
 * rewrites only the date and the figures whose units differ. CostRow builds its cells from the
 * record's fields, and the table it picks first decides which cell holds what. Both write figures
 * in the vehicle's units and pass on the record's warnings.
 */
#include "transfer/plan/CostRows.h"

#include "platform/Values.h"
#include "storage/CellValues.h"
#include "transfer/Convert.h"
#include "units/Energy.h"

#include <algorithm>

namespace tukan::transfer {

Pending DirectRow(const SourceRecord& r, Date date, int minutes, const PlanInput& in, ToVehicleUnits& units) {
    Pending p{r.line, r.mode, {}, date, minutes, r.warnings};
    // Copies only as many cells as both sides have: a short record leaves the rest empty, a long
    // one loses its surplus.
    std::copy_n(r.cells.begin(), std::min(r.cells.size(), p.row.size()), p.row.begin());
    if (p.mode == 0) p.mode = in.TableOf(r.category);
    p.row[0] = FormatDate(date, "m/d/yyyy");
    // These tables use only date, description and cost, so the last three cells are emptied, as
    // CostRow leaves them.
    if (p.mode > Maintenance && !IsFuelMode(p.mode)) p.row[3] = p.row[4] = p.row[5] = "";
    const Distance fromDistance = units.SourceDistance();
    const Volume fromVolume = units.SourceVolume();
    // An empty cell or one that is not a number keeps its text instead of turning into a zero.
    auto convert = [&p](std::size_t cell, auto&& to) {
        if (!p.row[cell].empty() && IsNumber(p.row[cell])) p.row[cell] = to(CellValue(p.row[cell]));
    };
    auto distance = [&](double v) { return Trimmed(units.Dist(v, fromDistance), 1); };
    if (IsFuelMode(r.mode) && fromDistance != units.Vehicle().distance) {
        // Cells 1 and 2 of a fuel row are the start and end odometer, and both must change
        // together. With one decimal, 1000 km becomes 621.4 miles.
        convert(1, distance);
        convert(2, distance);
    }
    // kWh and kg are never converted.
    const bool liquid = AmountOf(units.Vehicle().energy) == Amount::Volume;
    if (IsFuelMode(r.mode) && liquid && fromVolume != units.Vehicle().volume && IsNumber(p.row[3])) {
        // The fill-up costs what it cost: the price is fitted to the converted volume.
        const double volume = CellValue(p.row[3]);
        // Rounded before the price is fitted, as this rounded figure is what the row holds. 40
        // litres at 1.50 cost 60.00; as 10.567 US gallons they need a price of about 5.678.
        const std::string converted = Fixed(units.Vol(volume, fromVolume), 3);
        if (IsNumber(p.row[4])) {
            const double price = CellValue(p.row[4]);
            p.row[4] = FitPrice(CellValue(converted), volume * price, units.PricePerVolume(price, fromVolume)).text;
        }
        p.row[3] = converted;
    }
    if (r.mode == Maintenance && fromDistance != units.Vehicle().distance) convert(1, distance);
    return p;
}

std::optional<Pending> CostRow(const SourceRecord& r, Date date, int minutes, const PlanInput& in,
                               ToVehicleUnits& units) {
    // A category alone is not enough to record. A total of zero is, since only a missing one
    // counts here.
    if (!r.total && Cleaned(r.title).empty() && Cleaned(r.notes).empty()) return std::nullopt;
    Pending p{r.line, in.TableOf(r.category), {}, date, minutes, r.warnings};
    // A category that points outside the range from Maintenance to Other ends up in Other.
    if (p.mode < Maintenance || p.mode > Other) p.mode = Other;
    const std::string dateText = FormatDate(date, "m/d/yyyy");
    // A missing cost leaves the cell empty and adds a warning, while a given zero is written as
    // "0.00".
    const std::string cost = r.total ? Fixed(*r.total, 2) : "";
    if (!r.total) p.warnings.push_back(Tr("Import", "no cost"));
    if (p.mode == Maintenance) {
        // A unit stated by the record itself wins over the unit of the file.
        const Distance du = r.distanceUnit.value_or(units.SourceDistance());
        p.row = {dateText,         r.odometer ? Trimmed(units.Dist(*r.odometer, du), 1) : "",
                 Cleaned(r.title), Cleaned(r.place),
                 cost,             Cleaned(r.notes)};
    } else {
        std::string desc = Cleaned(r.title);
        std::string notes = Cleaned(r.notes);
        if (desc.empty()) desc = Cleaned(r.category);
        if (!notes.empty()) desc += " - " + notes;
        p.row = {dateText, desc, cost, "", "", ""};
    }
    return p;
}

} // namespace tukan::transfer
