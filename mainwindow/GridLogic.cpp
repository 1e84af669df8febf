#include "mainwindow/GridLogic.h"

#include "platform/Dates.h"
#include "platform/Failure.h"
#include "platform/Values.h"
#include "storage/AppState.h"

namespace tukan {

std::string ModeTitle(int mode) {
    switch (mode) {
    case Gasoline: return "Gasoline For ";
    case Maintenance: return "Maintenance For ";
    case Insurance: return "Insurance Expenses For ";
    case DMV: return "DMV Expenses For ";
    case Purchase: return "Purchase Expenses For  ";
    case Other: return "Other Expenses For ";
    default: return "";
    }
}

int ColumnCount(int mode) {
    if (mode == Gasoline) return 9;
    if (mode == Maintenance) return 6;
    if (IsTableMode(mode)) return 3;
    return 0;
}

std::string Heading(int mode, int column) {
    static const char* gas[] = {"Date", "Start Mi.", "End Mi.", "Gal.", "$/Gal.", "Notes", "Miles", "MPG", "$/Mi."};
    static const char* maint[] = {"Date", "Mileage", "Service Performed", "Mechanic", "Cost", "Notes", "", "", ""};
    static const char* other[] = {"Date", "Description", "Cost", "", "", "", "", "", ""};
    if (column < 1 || column > 9) return "";
    if (mode == Gasoline) return gas[column - 1];
    if (mode == Maintenance) return maint[column - 1];
    if (IsTableMode(mode)) return other[column - 1];
    return "";
}

std::string ColumnFormat(int mode, int column) {
    // Columns 7 to 9 keep their formats whatever the mode; they only show in mode 1.
    switch (column) {
    case 7:
    case 8: return "###,###.0";
    case 9: return "###,###.000";
    default: break;
    }
    if (mode == Gasoline) {
        switch (column) {
        case 2:
        case 3:
        case 4: return "###,##0.0";
        case 5: return "##0.000";
        default: return "";
        }
    }
    if (mode == Maintenance) {
        if (column == 2) return "###,##0.0";
        if (column == 5) return "$###,##0.00";
        return "";
    }
    if (IsTableMode(mode) && column == 3) return "$###,##0.00";
    return "";
}

ColumnKind KindOf(int mode, int column) {
    if (!IsTableMode(mode) || column < 1 || column > ColumnCount(mode)) return ColumnKind::Hidden;
    if (column == 1) return ColumnKind::Date;
    if (mode == Gasoline) {
        if (column <= 5) return ColumnKind::Number;
        if (column == 6) return ColumnKind::Text;
        return ColumnKind::Computed;
    }
    if (mode == Maintenance) return (column == 2 || column == 5) ? ColumnKind::Number : ColumnKind::Text;
    return column == 3 ? ColumnKind::Number : ColumnKind::Text;
}

std::string ModeSwitchErrorPrefix(int mode) {
    switch (mode) {
    case Gasoline: return "Error setting gasoline table: ";
    case Maintenance: return "Error setting Maintenance table: ";
    case Insurance: return "Error setting Insurance table: ";
    case DMV: return "Error setting DMV table: ";
    case Purchase: return "Error setting purchase table: ";
    default: return "Error setting `Other Expenses' table: ";
    }
}

double CellValue(const std::string& text) {
    if (auto v = NumberValue(text)) return *v;
    return Val(text);
}

std::string CellRequest(const AppState& s, int r, int c) {
    if (c >= 1 && c < 7) return s.TableData.Text(c, r);
    if (c > 9 || c < 1) return "";
    const double miles = CellValue(s.TableData.Text(3, r)) - CellValue(s.TableData.Text(2, r));
    const double gallons = CellValue(s.TableData.Text(4, r));
    switch (c) {
    case 7: return miles != 0 ? PlainDecimal(miles) : "";
    case 8: return gallons > 0 ? PlainDecimal(miles / gallons) : "";
    default: {
        const double cost = gallons * CellValue(s.TableData.Text(5, r));
        return miles > 0 ? PlainDecimal(cost / miles) : "";
    }
    }
}

KeyVerdict FilterKey(int mode, int column, int k, bool editorActive) {
    if (k == 34) k = 39;
    if (!editorActive && k == 32) return {KeyVerdict::OpenEditor, k};
    switch (KindOf(mode, column)) {
    case ColumnKind::Date:
        if ((k >= 32 && k <= 44) || k == 46 || k > 57) return {KeyVerdict::Drop, k};
        break;
    case ColumnKind::Number:
        if ((k >= 32 && k <= 44) || k == 47 || k > 57) return {KeyVerdict::Drop, k};
        break;
    default: break;
    }
    return {KeyVerdict::Pass, k};
}

std::string ValidateCell(AppState& s, int row, int column, std::string t) {
    int step = 1;
    try {
        switch (KindOf(s.CurrentMode, column)) {
        case ColumnKind::Date:
            if (t.empty()) break;
            step = 2;
            if (auto d = ParseDate(t, s.CurrentYear())) {
                // The century rule keeps every date reading back as itself;
                // a two-digit short form would lose the century.
                t = CenturyForm(*d, s.CurrentYear());
            } else {
                s.Prompt.Message("Error: Invalid date format", "Tukan", Buttons::OK, Icon::None);
                t.clear();
            }
            break;
        case ColumnKind::Number:
            step = 3;
            // An emptied cell is simply empty.
            if (!t.empty() && !IsNumber(t)) {
                s.Prompt.Message("Error: Invalid number format", "Tukan", Buttons::OK, Icon::None);
                t.clear();
            }
            break;
        default: break;
        }
    } catch (...) {
        Failure f = CurrentFailure();
        Answer a = s.Prompt.Message(
            ErrorMessage("Error testing format of input: ", f, {step, row, column, s.RowCount},
                         ").  Press `Yes' to continue, or `No' to terminate Tukan."),
            "Tukan Error", Buttons::YesNo, Icon::None);
        t.clear();
        if (a == Answer::No) s.Prompt.EndProgram();
    }
    return t;
}

void StoreCell(AppState& s, int row, int column, std::string t) {
    int step = 1;
    try {
        // Pasted text gets round the key filter; the files cannot hold a double quote.
        for (char& ch : t) {
            if (ch == '"') ch = '\'';
        }
        step = 2;
        s.TableData.SetText(column, row, std::move(t));
    } catch (...) {
        Failure f = CurrentFailure();
        Answer a = s.Prompt.Message(ErrorMessage("Error with internal data storage: ", f, {step, row, column},
                                                 "). Press `Yes' to continue, or `No' to terminate Tukan."),
                                    "Tukan Error", Buttons::YesNo, Icon::Warning);
        if (a == Answer::No) s.Prompt.EndProgram();
    }
}

void DeleteTableRow(AppState& s, int row) {
    int r = row;
    int blanks = 0;
    for (;;) {
        for (int c = 1; c <= 6; ++c) {
            s.TableData.At(c, r) = r == kTableRows ? Cell{} : s.TableData.At(c, r + 1);
        }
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

bool ConfirmDropEdits(AppState& s) {
    if (s.DataChanged != 1) return true;
    Answer a = s.Prompt.Message("Data has changed and has not been saved.  Continue anyway?", "Tukan Caution",
                                Buttons::YesNo, Icon::Warning);
    if (a != Answer::Yes) return false;
    s.DataChanged = 0;
    return true;
}

bool ConfirmExit(AppState& s) {
    if (s.DataChanged != 1) return true;
    Answer a = s.Prompt.Message("Data has changed but has not been saved.\rExit anyway?", "Tukan Warning",
                                Buttons::YesNo, Icon::Warning);
    return a == Answer::Yes;
}

} // namespace tukan
