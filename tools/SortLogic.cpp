/*
 * Sorts the rows of the current table by one column and supplies the choices and captions that
 * describe such a sort. A SortRequest passes from the dialog or a heading click to SortTable,
 * which works out a key for every row, sorts a list of row numbers by those keys and only then
 * moves the cells. SortButton puts a reload of the stored table in front of that, so unsaved edits
 * have to be settled with ConfirmSortReload beforehand. DataChanged is set after a successful sort
 * and cleared after a failed one.
 */
#include "tools/SortLogic.h"

#include "platform/Tr.h"
#include "platform/ControlNames.h"
#include "platform/Dates.h"
#include "platform/Failure.h"
#include "platform/Handler.h"
#include "platform/Prompter.h"
#include "platform/Values.h"
#include "storage/AppState.h"
#include "storage/TableEnergy.h"
#include "storage/Columns.h"
#include "storage/MainView.h"
#include "storage/Table.h"
#include "storage/UnsavedEdits.h"
#include "storage/CellValues.h"

#include <algorithm>
#include <array>
#include <numeric>

namespace tukan {

namespace {

// The date is the first column of every table.
constexpr int kDateColumn = GasColumn::Date;

// Relies on DateSort, NumberSort and TextSort being consecutive, 1 to 3. A default request holds
// zeros and is refused. The column is not checked here; ComputeKeys throws for a number column it
// has no figure for.
bool UsableRequest(const SortRequest& q) {
    return q.kind >= DateSort && q.kind <= TextSort && (q.direction == Ascending || q.direction == Descending);
}

// Upper case of a UTF-8 text: ASCII letters and the Latin-1 small letters.
// The bytes keep the order of the characters' codes.
std::string UpperKey(const std::string& text) {
    std::string r(text);
    for (std::size_t i = 0; i < r.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(r[i]);
        // Only ASCII is shifted here; the bytes of longer UTF-8 characters are all above 127 and
        // cannot match.
        if (c >= 'a' && c <= 'z') {
            r[i] = static_cast<char>(c - 'a' + 'A');
        } else if (c == 0xC3 && i + 1 < r.size()) {
            unsigned char n = static_cast<unsigned char>(r[i + 1]);
            // In UTF-8 the small letters from U+00E0 to U+00FE are 0xC3 followed by 0xA0 to 0xBE,
            // and their capitals lie 0x20 lower: 0xC3 0xA9 (é) becomes 0xC3 0x89 (É). 0xB7 is the
            // division sign and stays.
            if (n >= 0xA0 && n <= 0xBE && n != 0xB7) r[i + 1] = static_cast<char>(n - 0x20);
            // Steps over the second byte, which belongs to the character just handled.
            ++i;
        }
    }
    return r;
}

// Keys of rows 1..RowCount, each worked out once. `row` tells a failure
// where it happened.
struct Keys {
    // The vectors are indexed by row - 1. Date and number sorts fill `valid` and `number`; a text
    // sort fills `text` alone, so Order must read the pair that matches the kind.
    std::vector<char> valid;
    std::vector<double> number;
    std::vector<std::string> text;
};

// `row` is the loop variable itself, held by the caller, so that it still names the row being read
// when an exception leaves this function. TableData is only read here.
Keys ComputeKeys(const AppState& s, const SortRequest& q, SortNotes& notes, int& row) {
    const int n = s.RowCount;
    const TableStore& t = s.TableData;
    Keys k;
    if (q.kind == TextSort) {
        k.text.reserve(static_cast<std::size_t>(n));
        for (row = 1; row <= n; ++row) k.text.push_back(UpperKey(t.Text(q.column, row)));
        return k;
    }
    // Rows start as invalid, so a cell that yields no value needs no further step to sort last.
    k.valid.assign(static_cast<std::size_t>(n), 0);
    k.number.assign(static_cast<std::size_t>(n), 0.0);
    const int year = s.CurrentYear();
    for (row = 1; row <= n; ++row) {
        const std::size_t i = static_cast<std::size_t>(row - 1);
        if (q.kind == DateSort) {
            const std::string& cell = t.Text(kDateColumn, row);
            if (auto d = ParseDate(cell, year)) {
                k.valid[i] = 1;
                // Days since January 1, 1970, so January 2, 1970 gives 1. Whole days of this size
                // are exact in a double.
                k.number[i] = static_cast<double>(std::chrono::sys_days(*d).time_since_epoch().count());
            } else if (!cell.empty()) {
                // An empty cell sorts last like an unreadable one but raises no note.
                notes.invalidDate = true;
            }
        } else if (q.column <= kStoredColumns) {
            const std::string& cell = t.Text(q.column, row);
            if (auto v = NumberValue(cell)) {
                k.valid[i] = 1;
                k.number[i] = *v;
            } else if (!cell.empty()) {
                notes.invalidNumber = true;
            }
        } else {
            // Miles, miles per gallon and cost per mile of a fill-up.
            auto at = [&t](int r) {
                return FillUpAmounts(t.Text(GasColumn::StartMiles, r), t.Text(GasColumn::EndMiles, r),
                                     t.Text(GasColumn::Gallons, r), t.Text(GasColumn::PricePerGallon, r),
                                     t.Text(GasColumn::Notes, r));
            };
            // The figures the grid shows before the sort.
            const auto span = q.column == GasColumn::Miles ? std::nullopt : SpanEndingAt<Fixed4>(row, 1, at);
            std::optional<Fixed4> key;
            if (q.column == GasColumn::Miles) {
                key = at(row).Miles();
            } else if (q.column == GasColumn::Mpg) {
                key = span ? span->Mpg() : std::nullopt;
            } else if (q.column == GasColumn::CostPerMile) {
                key = span ? span->CostPerMile() : std::nullopt;
            } else {
                throw Failure(err::SubscriptOutOfRange);
            }
            k.valid[i] = key ? 1 : 0;
            // The raw fixed-point number is enough for ordering, since all keys of one sort come
            // from the same column and share a scale. A figure that cannot be worked out sorts
            // last without a note.
            k.number[i] = key ? static_cast<double>(key->Raw()) : 0.0;
        }
    }
    return k;
}

// The rows 1..RowCount of TableData in the requested order. Every row's key
// is its own value, worked out once; rows without a usable date or number
// come last in both directions; equal keys keep their order. Texts compare
// upper-cased by character codes. An unusable request gives the rows as they
// are.
std::vector<int> Order(const AppState& s, const SortRequest& q, SortNotes& notes, int& row) {
    // A negative RowCount would turn into a huge size in the cast, so it is raised to 0 first.
    std::vector<int> rows(static_cast<std::size_t>(std::max(s.RowCount, 0)));
    std::iota(rows.begin(), rows.end(), 1);
    if (!UsableRequest(q) || rows.size() < 2) return rows;
    const Keys k = ComputeKeys(s, q, notes, row);
    const bool up = q.direction == Ascending;
    if (q.kind == TextSort) {
        std::stable_sort(rows.begin(), rows.end(), [&](int a, int b) {
            const std::string& x = k.text[static_cast<std::size_t>(a - 1)];
            const std::string& y = k.text[static_cast<std::size_t>(b - 1)];
            // Descending swaps the operands instead of negating the result. Equal texts must
            // compare false both ways, or the sort's ordering rule is broken and ties lose their
            // order.
            return up ? x < y : y < x;
        });
    } else {
        // With the costs 30, blank and 10 in rows 1 to 3, ascending gives the order 3, 1, 2 and
        // descending gives 1, 3, 2. Two rows without a value compare as equal and keep their
        // order.
        std::stable_sort(rows.begin(), rows.end(), [&](int a, int b) {
            const std::size_t i = static_cast<std::size_t>(a - 1), j = static_cast<std::size_t>(b - 1);
            // Rows without a usable value go last, whichever the direction.
            if (!k.valid[i] || !k.valid[j]) return k.valid[i] && !k.valid[j];
            return up ? k.number[i] < k.number[j] : k.number[j] < k.number[i];
        });
    }
    return rows;
}

// Puts the rows in the given order, all seven columns of each.
void Reorder(TableStore& t, const std::vector<int>& order) {
    // Takes all cells out before any is put back, because writing straight into the table would
    // overwrite rows still to be moved. For the order 3, 1, 2 the old row 3 lands in row 1. Each
    // row number has to occur exactly once, since a cell can be moved out only once.
    std::vector<std::array<Cell, kTableColumns>> moved(order.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        for (int c = 1; c <= kTableColumns; ++c)
            moved[i][static_cast<std::size_t>(c - 1)] = std::move(t.At(c, order[i]));
    }
    for (std::size_t i = 0; i < order.size(); ++i) {
        for (int c = 1; c <= kTableColumns; ++c) {
            t.At(c, static_cast<int>(i + 1)) = std::move(moved[i][static_cast<std::size_t>(c - 1)]);
        }
    }
}

} // namespace

std::vector<SortOption> SortOptions(int mode, const VehicleUnits& units) {
    // Kept from before LayoutMode, because the headings below are looked up by the mode as it was
    // passed in.
    const int shown = mode;
    mode = LayoutMode(mode);
    if (mode == Gasoline && !units.IsDefault()) {
        // Calls itself with default units to get the plain list, then renames the number columns.
        // Names, columns and kinds stay the same, so a request means the same sort in any units.
        std::vector<SortOption> options = SortOptions(Gasoline);
        for (SortOption& o : options) {
            if (o.kind == NumberSort) o.caption = ShownHeading(shown, o.column, units);
        }
        return options;
    }
    if (mode == Gasoline) {
        using C = GasColumn;
        return {{ControlName("G", 1), Tr("Tools", "Date"), C::Date, DateSort},
                {ControlName("G", 2), Tr("Tools", "Start Mileage"), C::StartMiles, NumberSort},
                {ControlName("G", 3), Tr("Tools", "End Mileage"), C::EndMiles, NumberSort},
                {ControlName("G", 4), Tr("Tools", "Gallons"), C::Gallons, NumberSort},
                {ControlName("G", 5), Tr("Tools", "Cost Per Gallon"), C::PricePerGallon, NumberSort},
                {ControlName("G", 6), Tr("Tools", "Notes"), C::Notes, TextSort},
                {ControlName("G", 7), Tr("Tools", "Miles"), C::Miles, NumberSort},
                {ControlName("G", 8), Tr("Tools", "Miles Per Gallon"), C::Mpg, NumberSort},
                {ControlName("G", 9), Tr("Tools", "Cost Per Mile"), C::CostPerMile, NumberSort}};
    }
    if (mode == Maintenance) {
        using C = MaintenanceColumn;
        return {{ControlName("MO", 0), Tr("Tools", "Date"), C::Date, DateSort},
                {ControlName("MO", 1), Tr("Tools", "Mileage"), C::Mileage, NumberSort},
                {ControlName("MO", 2), Tr("Tools", "Service Performed"), C::Service, TextSort},
                {ControlName("MO", 3), Tr("Tools", "Mechanic"), C::Mechanic, TextSort},
                {ControlName("MO", 4), Tr("Tools", "Cost"), C::Cost, NumberSort},
                {ControlName("MO", 5), Tr("Tools", "Notes"), C::Notes, TextSort}};
    }
    if (IsTableMode(mode)) {
        using C = ExpenseColumn;
        return {{ControlName("O", 1), Tr("Tools", "Date"), C::Date, DateSort},
                {ControlName("O", 2), Tr("Tools", "Description"), C::Description, TextSort},
                {ControlName("O", 3), Tr("Tools", "Cost"), C::Cost, NumberSort}};
    }
    return {};
}

std::string KeyFrameCaption(int mode) {
    switch (LayoutMode(mode)) {
    case Gasoline: return Tr("Tools", "Sort [Gasoline] Table By:");
    case Maintenance: return Tr("Tools", "Sort Maintenance Table By:");
    case Insurance: return Tr("Tools", "Sort Insurance Table By:");
    case DMV: return Tr("Tools", "Sort DMV Expenses Table By:");
    case Purchase: return Tr("Tools", "Sort Purchase Expenses Table By:");
    case Other: return Tr("Tools", "Sort `Other Expenses' Table By:");
    default: return "";
    }
}

SortRequest HeadingSortRequest(int mode, int column, const SortRequest& last) {
    for (const SortOption& o : SortOptions(mode)) {
        if (o.column != column) continue;
        // A second click on a column sorted ascending turns it to descending, and a third goes
        // back to ascending. A click on another column starts with ascending.
        const bool again = last.column == column && last.kind == o.kind && last.direction == Ascending;
        return {o.kind, column, again ? Descending : Ascending};
    }
    // A request without a kind fails UsableRequest, so SortTable leaves the table alone.
    return {};
}

std::string SortedStatus(int mode, const SortRequest& q, const VehicleUnits& units) {
    for (const SortOption& o : SortOptions(mode, units)) {
        if (o.column == q.column) {
            return Fill(q.direction == Descending ? Tr("Tools", "Sorted by %1, descending") : Tr("Tools", "Sorted by %1, ascending"),
                        {o.caption});
        }
    }
    return "";
}

bool SortTable(AppState& s, MainView& view, const SortRequest& q) {
    if (s.RowCount < 2 || !UsableRequest(q)) return false;
    Handler h(s.Prompt, Tr("Tools", "Error while preparing to sort table: "));
    int row = 0;
    // Tells the handler below whether cells may already have moved. Until then the rows are
    // untouched and need no reload.
    bool exchanging = false;
    try {
        SortNotes notes;
        h.Step(2);
        const std::vector<int> order = Order(s, q, notes, row);
        h.Step(3);
        exchanging = true;
        Reorder(s.TableData, order);
        h.Step(4);
        // The notes come after the move, when the rows they speak of are already at the end of the
        // table.
        if (notes.invalidDate) Tell(s.Prompt, Tr("Tools", "Note:  One or more of the dates is in an invalid format"));
        h.Step(5);
        if (notes.invalidNumber) Tell(s.Prompt, Tr("Tools", "Note:  One or more of the numbers is in an invalid format"));
        h.Step(6);
        view.RefreshGrid();
        // The new order exists only in memory until the table is saved.
        s.DataChanged = 1;
        return true;
    } catch (...) {
        if (!exchanging) {
            h.Report({row, s.CurrentMode, q.column}, Tr("Tools", ").  Table not sorted"));
            s.DataChanged = 0;
            return false;
        }
        Handler(s.Prompt, Tr("Tools", "Error during sorting: "), h.CurrentStep())
            .Report({row, s.CurrentMode, q.column}, Tr("Tools", ").  Will restore previous data."));
        s.DataChanged = 0;
        try {
            LoadTable(s, s.CurrentMode);
            s.DataChanged = 0;
            view.RefreshGrid();
        } catch (...) {
        }
        // True although the sort failed: the refresh was already tried here, so SortButton does
        // not repeat it.
        return true;
    }
}

void SortButton(AppState& s, MainView& view, const SortRequest& q) {
    Handler h(s.Prompt, Tr("Tools", "Error preparing for sorting: "));
    try {
        if (!IsAnyTableMode(s.CurrentMode)) return;
        h.Step(2);
        // Each sort starts from the stored order, not from the previous sort, so rows with equal
        // keys fall back to their stored order.
        LoadTable(s, s.CurrentMode);
        h.Step(3);
        const bool refreshed = SortTable(s, view, q);
        h.Step(4);
        // The grid must not go on showing rows the reload dropped.
        if (!refreshed) view.RefreshGrid();
    } catch (...) {
        h.Report({}, Tr("Tools", ").  Table not sorted."));
    }
}

bool ConfirmSortReload(AppState& s, MainView& view) {
    return GuardUnsavedEdits(
        s, view, Tr("Tools", "Data has changed and has not been saved (and will be lost if it isn't).  Save the changes first?"),
        Icon::Exclamation);
}

} // namespace tukan
