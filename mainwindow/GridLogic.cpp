/*
 * Works out what the grid shows and decides what its cells may hold. Typed characters meet
 * FilterKey first; the finished text goes through CheckCellText, either directly for a paste or by
 * way of ValidateCell, which adds the message box, and StoreCell then writes the accepted text
 * into TableData. The computed columns are never stored: CellRequest derives them from the row
 * texts whenever it is asked. The note functions only warn about odd dates and readings and do not
 * stop a cell from being stored.
 */
#include "mainwindow/GridLogic.h"
#include "platform/Characters.h"

#include "platform/Dates.h"
#include "platform/EntryFilter.h"
#include "platform/Failure.h"
#include "platform/Handler.h"
#include "platform/Tr.h"
#include "platform/Values.h"
#include "storage/AppState.h"
#include "storage/CellValues.h"
#include "storage/TableEnergy.h"

namespace tukan {

std::string ModeTitle(int mode, const std::string& vehicle) {
    // A mode without a title of its own shows the vehicle's name alone. The texts are only marked
    // for translation in the switch; Tr looks up the chosen one at the end.
    const char* title = "%1";
    switch (mode) {
    case Gasoline: title = TR_NOOP("MainWindow", "Gasoline For %1"); break;
    case Maintenance: title = TR_NOOP("MainWindow", "Maintenance For %1"); break;
    case Insurance: title = TR_NOOP("MainWindow", "Insurance Expenses For %1"); break;
    case DMV: title = TR_NOOP("MainWindow", "DMV Expenses For %1"); break;
    case Purchase: title = TR_NOOP("MainWindow", "Purchase Expenses For  %1"); break;
    case Other: title = TR_NOOP("MainWindow", "Other Expenses For %1"); break;
    default: break;
    }
    return Fill(Tr("MainWindow", title), {vehicle});
}

std::string ModeTitle(int mode, const std::string& vehicle, const VehicleUnits& units) {
    // A fuel mode other than Gasoline names its energy even when that is gasoline, because the
    // plain version has no title for it.
    if (!IsFuelMode(mode) || (mode == Gasoline && units.energy == Energy::Gasoline)) return ModeTitle(mode, vehicle);
    return Fill(Tr("MainWindow", "%2 For %1"), {vehicle, EnergyName(units.energy)});
}

std::string ModeSwitchErrorPrefix(int mode) {
    switch (mode) {
    case Gasoline: return Tr("MainWindow", "Error setting gasoline table: ");
    case Maintenance: return Tr("MainWindow", "Error setting Maintenance table: ");
    case Insurance: return Tr("MainWindow", "Error setting Insurance table: ");
    case DMV: return Tr("MainWindow", "Error setting DMV table: ");
    case Purchase: return Tr("MainWindow", "Error setting purchase table: ");
    case SecondFuel: return Tr("MainWindow", "Error setting second energy table: ");
    default: return Tr("MainWindow", "Error setting `Other Expenses' table: ");
    }
}

// Stored columns return their text untouched, and a column outside the grid returns an empty one.
// Miles needs nothing but row r, while the economy and the cost per mile are taken from the span
// of fill-ups ending at r. A figure that cannot be worked out leaves the cell empty rather than
// showing zero.
std::string CellRequest(const AppState& s, int r, int c) {
    using G = GasColumn;
    if (c >= 1 && c <= kStoredColumns) return s.TableData.Text(c, r);
    if (c > kGridColumns || c < 1) return "";
    const TableStore& t = s.TableData;
    auto at = [&t](int row) {
        return FillUpFigures(t.Text(G::StartMiles, row), t.Text(G::EndMiles, row), t.Text(G::Gallons, row),
                             t.Text(G::PricePerGallon, row), t.Text(G::Notes, row));
    };
    if (c == G::Miles) {
        const auto miles = at(r).ShownMiles();
        return miles ? PlainDecimal(*miles) : "";
    }
    const auto span = SpanEndingAt<double>(r, 1, at);
    if (!span) return "";
    const VehicleUnits units = ShownUnits(s);
    if (c == G::Mpg && !units.IsDefault()) {
        // span->Mpg() serves here only as the test whether the row has an economy at all; the
        // figure itself is worked out anew from the span's miles and gallons in the vehicle's
        // units.
        const auto economy = span->Mpg() ? EconomyOf(span->miles, span->gallons, units) : std::nullopt;
        return economy ? PlainDecimal(*economy) : "";
    }
    const std::optional<double> figure = c == G::Mpg ? span->Mpg() : span->CostPerMile();
    return figure ? PlainDecimal(*figure) : "";
}

KeyVerdict FilterKey(int mode, int column, int k, bool editorActive, const VehicleUnits& units) {
    // A double quote turns into an apostrophe before any other test. Text cells get the
    // apostrophe, while date and number cells drop it, as 39 lies within the ranges they refuse.
    if (k == 34) k = 39;
    if (!editorActive && k == 32) return {KeyVerdict::OpenEditor, k};
    switch (KindOf(mode, column)) {
    case ColumnKind::Date: {
        const bool dots = units.dates == DateOrder::DayMonthYear; // 15.4.25
        // Leaves the digits, '-' (45) and '/' (47), plus '.' (46) for day-first dates. Codes below
        // 32, such as Backspace (8), pass as well, so editing keys go on working.
        if ((k >= 32 && k <= 44) || (k == 46 && !dots) || k > 57) return {KeyVerdict::Drop, k};
        break;
    }
    case ColumnKind::Number: {
        // A comma goes through to the check, which takes it as the vehicle's
        // decimal mark or as a thousands comma, or refuses it with a message,
        // rather than the key vanishing.
        if ((k >= 32 && k <= 43) || k == 47 || k > 57) return {KeyVerdict::Drop, k};
        break;
    }
    default: break;
    }
    return {KeyVerdict::Pass, k};
}

namespace {
// A date kept although it lies before the vehicle's start date (a two-digit
// year read into the wrong century, most often) is pointed out.
std::string BeforeStartNote(const AppState& s, const std::string& date) {
    if (date.empty()) return "";
    const int year = s.CurrentYear();
    auto d = ParseDate(date, year);
    auto start = ParseDate(s.CurrentVehicle.StartDate, year);
    // A date or start date that cannot be read gives no note, and neither does the start date
    // itself, where the count of days is 0.
    if (!d || !start || DayCount(*start, *d) >= 0) return "";
    return Fill(Tr("MainWindow", "%1 is before %2's start date %3"), {date, s.CurrentVehicle.Name, s.CurrentVehicle.StartDate});
}

// An End Mi. below its Start Mi. is kept (the user may be half way through
// mending it) but never passes unseen: a typing slip such as "49l20" for 49,120.
std::string SlipNote(const AppState& s, const std::string& start, const std::string& end) {
    if (!IsFuelMode(s.CurrentMode) || BlankCell(start) || BlankCell(end)) return "";
    const auto a = NumberValue(start), b = NumberValue(end);
    // Equal readings are accepted without a note. An End Mi. of 4,920 after a Start Mi. of 49,130
    // gets one.
    if (!a || !b || *b >= *a) return "";
    const VehicleUnits u = ShownUnits(s);
    return Fill(Tr("MainWindow", "%1 %2 is below %3 %4"),
                {ShownHeading(s.CurrentMode, GasColumn::EndMiles, u), ShowNumber(end, "#,###,##0.0", u),
                 ShownHeading(s.CurrentMode, GasColumn::StartMiles, u), ShowNumber(start, "#,###,##0.0", u)});
}

// A price pasted from a receipt or a web page carries its currency ("$2.95",
// "2,95 €"): a money column takes the amount, any other text stays as it is.
std::string WithoutCurrency(const AppState& s, int column, const std::string& t) {
    const int mode = s.CurrentMode;
    // The Cost test relies on Insurance to Other being consecutive mode values.
    const bool money = ((IsFuelMode(mode) || mode == Maintenance) && column == 5) ||
                       (mode >= Insurance && mode <= Other && column == ExpenseColumn::Cost);
    const std::string& symbol = s.CurrentUnits.currency;
    if (!money || symbol.empty()) return t;
    std::string_view v = Trim(t);
    // One symbol is taken off, in front or else behind: "2,95 €" loses its sign, then the space
    // left before it, and becomes "2,95".
    if (v.substr(0, symbol.size()) == symbol) {
        v.remove_prefix(symbol.size());
    } else if (v.size() >= symbol.size() && v.substr(v.size() - symbol.size()) == symbol) {
        v.remove_suffix(symbol.size());
    } else {
        return t;
    }
    v = Trim(v);
    // A symbol with no amount goes on to the number check as it was typed; an empty result would
    // pass there and blank the cell.
    return v.empty() ? t : std::string(v);
}

// A pasted line break would start a new record in the file; the text is
// kept otherwise until it is stored (StoreCell).
void BlankControlCharacters(std::string& t) {
    for (char& ch : t) {
        if (IsControlChar(ch)) ch = ' ';
    }
}
} // namespace

// A branch reports a problem only by filling in v.refusal, from which the refused flag follows at
// the end. Empty text is accepted in any column, so a cell can always be emptied, and text columns
// accept whatever they get. The function reads the state but changes nothing, which lets a paste
// check many cells without a message for each.
CellVerdict CheckCellText(const AppState& s, int column, std::string t) {
    BlankControlCharacters(t);
    const std::string asTyped = t;
    CellVerdict v;
    switch (KindOf(s.CurrentMode, column)) {
    case ColumnKind::Date:
        if (t.empty()) break;
        if (auto d = ReadTypedDate(t, s.CurrentUnits.dates, s.CurrentYear())) {
            // The century rule keeps every date reading back as itself;
            // a two-digit short form would lose the century.
            t = CenturyForm(*d, s.CurrentYear());
            v.note = BeforeStartNote(s, t);
        } else {
            v.refusal = DateRefusal(t, s.CurrentUnits.dates, s.CurrentYear());
        }
        break;
    case ColumnKind::Number: {
        // An emptied cell is simply empty.
        if (t.empty()) break;
        t = WithoutCurrency(s, column, t);
        if (s.CurrentUnits.mark == DecimalMark::Comma) {
            // Stored with '.' decimals, as every file holds its numbers.
            if (auto stored = ReadTypedNumber(t, DecimalMark::Comma)) {
                t = *stored;
            } else {
                // A point in the refused text suggests that it was meant as the decimal mark, so
                // the message then tells the user to type a comma.
                v.refusal = t.find('.') != std::string::npos ? Tr("Units", kUseCommaMessage)
                                                             : Tr("MainWindow", "Error: Invalid number format");
            }
            break;
        }
        // With point decimals the text is only judged, not rewritten: apart from a currency sign
        // taken off, it is stored as typed.
        const NumberEntry e = ReadNumberEntry(t);
        if (e.problem == NumberEntry::Problem::DecimalComma) {
            v.refusal = Tr("Units", kDecimalCommaMessage);
        } else if (e.problem == NumberEntry::Problem::NotANumber) {
            v.refusal = Tr("MainWindow", "Error: Invalid number format");
        }
        break;
    }
    default: break;
    }
    v.refused = !v.refusal.empty();
    // A refused text stays as it was typed, for mending.
    v.text = v.refused ? asTyped : std::move(t);
    return v;
}

CellVerdict ValidateCell(AppState& s, int row, int column, std::string t) {
    Handler h(s.Prompt, Tr("MainWindow", "Error testing format of input: "));
    try {
        h.Step(2);
        CellVerdict v = CheckCellText(s, column, std::move(t));
        if (v.refused) {
            Tell(s.Prompt, v.refusal);
        } else if (v.note.empty() && (column == GasColumn::StartMiles || column == GasColumn::EndMiles) &&
                   row >= 1 && row <= kTableRows) {
            // With the cell as it is about to be stored.
            const TableStore& d = s.TableData;
            // TableData still holds the old text of this cell, so the new one is passed in
            // directly and only the other reading comes from the table. SlipNote itself returns
            // nothing outside the fuel tables, where these column numbers mean something else.
            v.note = column == GasColumn::StartMiles ? SlipNote(s, v.text, d.Text(GasColumn::EndMiles, row))
                                                     : SlipNote(s, d.Text(GasColumn::StartMiles, row), v.text);
        }
        return v;
    } catch (...) {
        h.ReportAskingToGoOn({row, column, s.RowCount}, Tr("MainWindow", ").  Press `Yes' to continue, or `No' to terminate Tukan."),
                             Icon::None);
    }
    return {};
}

std::string MileageSlipNote(const AppState& s, int row) {
    if (row < 1 || row > kTableRows) return "";
    return SlipNote(s, s.TableData.Text(GasColumn::StartMiles, row), s.TableData.Text(GasColumn::EndMiles, row));
}

std::string DateBeforeStartNote(const AppState& s, int row) {
    if (!IsAnyTableMode(s.CurrentMode) || row < 1 || row > kTableRows) return "";
    return BeforeStartNote(s, s.TableData.Text(1, row));
}


// If row 7 has just been given its date and row 6 ends at 49,130, row 7 starts at 49,130. Row 1
// has no fill-up before it and is left alone.
bool FillStartMiles(AppState& s, int row, bool wasEmpty) {
    using G = GasColumn;
    if (!IsFuelMode(s.CurrentMode) || !wasEmpty || row < 2 || row > kTableRows) return false;
    if (s.TableData.Text(G::Date, row).empty() || !s.TableData.Text(G::StartMiles, row).empty()) return false;
    // Any filled row further down means that this is not the table's new last row, so nothing is
    // filled in.
    for (int r = row + 1; r <= kTableRows; ++r) {
        if (!s.TableData.RowEmpty(r)) return false;
    }
    const std::string& previousEnd = s.TableData.Text(G::EndMiles, row - 1);
    if (previousEnd.empty()) return false;
    s.TableData.SetText(G::StartMiles, row, previousEnd);
    return true;
}

// DataChanged is not touched here; a caller such as the paste command sets it itself.
void StoreCell(AppState& s, int row, int column, std::string t) {
    Handler h(s.Prompt, Tr("MainWindow", "Error with internal data storage: "));
    try {
        // Pasted text gets round the key filter.
        t = FileSafeText(t);
        h.Step(2);
        s.TableData.SetText(column, row, std::move(t));
    } catch (...) {
        h.ReportAskingToGoOn({row, column}, Tr("MainWindow", "). Press `Yes' to continue, or `No' to terminate Tukan."), Icon::Warning);
    }
}

// The row must lie between 1 and kTableRows. With rows 1 to 4 filled, deleting row 2 moves 3 and 4
// up, then copies blank rows into 4, 5 and 6 and stops there.
void DeleteTableRow(AppState& s, int row) {
    int r = row;
    int blanks = 0;
    for (;;) {
        for (int c = 1; c <= kStoredColumns; ++c) {
            s.TableData.At(c, r) = r == kTableRows ? Cell{} : s.TableData.At(c, r + 1);
        }
        // Blank rows are counted in total, not in a run, so gaps between filled rows add up as
        // well. Stopping at the third leaves no double behind, since the row just copied from was
        // blank too.
        if (s.TableData.RowEmpty(r)) ++blanks;
        if (r < kTableRows && blanks < 3) {
            ++r;
        } else {
            break;
        }
    }
    s.RowCount -= 1;
    s.DataChanged = 1;
}

} // namespace tukan
