/*
 * Keeps a fill-up's marks as text inside the row's notes cell, so marking a row is an ordinary
 * change to the table's stored text. One group of functions reads, permits and writes a mark; the
 * other words it for the status line, the economy cell and its tooltip. Rows count from 1, and
 * those that read the table first check the mode and the row range.
 */
#include "mainwindow/FillMarkLogic.h"

#include "platform/Tr.h"
#include "storage/AppState.h"
#include "storage/CellValues.h"

namespace tukan {

namespace {

std::string_view MarkText(FillMark mark) { return mark == FillMark::Partial ? kPartialMark : kMissedMark; }

FillUp<double> RowFillUp(const AppState& s, int r) {
    const TableStore& t = s.TableData;
    return FillUpFigures(t.Text(GasColumn::StartMiles, r), t.Text(GasColumn::EndMiles, r),
                         t.Text(GasColumn::Gallons, r), t.Text(GasColumn::PricePerGallon, r),
                         t.Text(GasColumn::Notes, r));
}

// The fuel mode is part of the test because the gasoline column numbers are used on the row
// afterwards.
bool InTable(const AppState& s, int row) { return IsFuelMode(s.CurrentMode) && row >= 1 && row <= kTableRows; }

} // namespace

bool HasFillMark(const AppState& s, int row, FillMark mark) {
    if (!InTable(s, row)) return false;
    const FillMarks m = FillMarksOf(s.TableData.Text(GasColumn::Notes, row));
    return mark == FillMark::Partial ? m.partial : m.missed;
}

bool CanMarkFillUp(const AppState& s, int row) {
    if (!InTable(s, row)) return false;
    // One filled stored cell of any kind is enough, so a row holding nothing but its notes can
    // still have its mark taken off.
    for (int c = 1; c <= kStoredColumns; ++c) {
        if (!BlankCell(s.TableData.Text(c, row))) return true;
    }
    return false;
}

bool SetFillMark(AppState& s, int row, FillMark mark, bool on) {
    if (!CanMarkFillUp(s, row)) return false;
    const std::string& notes = s.TableData.Text(GasColumn::Notes, row);
    const std::string marked = WithFillMark(notes, MarkText(mark), on);
    // Setting a mark that is already there changes no text, so the table is not flagged as changed
    // and the caller shows no status.
    if (marked == notes) return false;
    s.TableData.SetText(GasColumn::Notes, row, marked);
    s.DataChanged = 1;
    return true;
}

std::string FillMarkStatus(int row, FillMark mark, bool on) {
    const std::string r = std::to_string(row);
    if (mark == FillMark::Partial)
        return Fill(on ? Tr("MainWindow", "Row %1 is marked as a partial fill-up.")
                       : Tr("MainWindow", "Row %1 is no longer marked as a partial fill-up."),
                    {r});
    return Fill(on ? Tr("MainWindow", "Row %1 is marked: a fill-up before it was missed.")
                   : Tr("MainWindow", "Row %1 is no longer marked as following a missed fill-up."),
                {r});
}

std::string FillMarkShown(const AppState& s, int row) {
    if (!InTable(s, row)) return "";
    const FillMarks m = FillMarksOf(s.TableData.Text(GasColumn::Notes, row));
    // A row carrying both marks is shown as partial; FillMarkNote tests in the same order, so cell
    // and tooltip agree.
    if (m.partial) return Tr("MainWindow", "partial");
    if (m.missed) return Tr("MainWindow", "missed before");
    return "";
}

std::string FillMarkNote(const AppState& s, int row) {
    if (!InTable(s, row)) return "";
    const FillMarks m = FillMarksOf(s.TableData.Text(GasColumn::Notes, row));
    if (m.partial)
        return Tr("MainWindow", "A partial fill-up: no economy of its own; its fuel counts toward the next full "
                                "fill-up.");
    if (m.missed)
        return Tr("MainWindow", "A fill-up before this one was not logged: this fill-up shows no economy.");
    auto at = [&s](int r) { return RowFillUp(s, r); };
    // A note is due only when the row directly above is partial; testing row > 1 first keeps row 0
    // from being read.
    if (row > 1 && at(row - 1).marks.partial) {
        const auto span = SpanEndingAt<double>(row, 1, at);
        if (!span)
            return Tr("MainWindow", "No economy: a fill-up was not logged before the partial fill-ups ahead of "
                                    "this one.");
        // The span's last row is this full fill-up and the rows before it are partial: first 5 and
        // last 7 give 2, for rows 5 and 6.
        return TrN("MainWindow", "Economy since the last full fill-up, with the fuel of %n partial fill-up.",
                   "Economy since the last full fill-up, with the fuel of %n partial fill-ups.",
                   span->last - span->first);
    }
    // An ordinary fill-up has no note, and ExpenseModel then gives the cell no tooltip.
    return "";
}

} // namespace tukan
