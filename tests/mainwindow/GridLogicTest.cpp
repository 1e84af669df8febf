/*
 * Checks the rules behind the expense grid without a window, on the table in the state. For
 * display, CellRequest gives a cell's raw or computed text and FormatPattern shapes it by the
 * column's format. For input, FilterKey judges each key, ValidateCell the finished text, StoreCell
 * puts it in the table, and FillStartMiles may then complete a new fill-up. Rows and columns count
 * from 1; the cell functions take the row first, the table takes the column first.
 */
#include "mainwindow/GridLogic.h"

#include "platform/Patterns.h"
#include "support/StateFixture.h"

namespace tukan {
namespace {

using test::StateFixture;

struct GridLogic : StateFixture {
    void PutRow(int r, std::vector<std::string> cells) {
        // Columns beyond the given cells are blanked, so a short list also clears what the row
        // held before.
        for (int c = 1; c <= 6; ++c) state.TableData.SetText(c, r, c <= static_cast<int>(cells.size()) ? cells[c - 1] : "");
    }
    // Formats by the Gasoline columns whatever the mode, so it suits that table only.
    std::string Shown(int r, int c) { return FormatPattern(CellRequest(state, r, c), ColumnFormat(Gasoline, c)); }
    std::string RowText(int r) {
        std::string s;
        for (int c = 1; c <= 6; ++c) s += (c > 1 ? "|" : "") + state.TableData.Text(c, r);
        return s;
    }
};

TEST_F(GridLogic, DerivedGasolineColumns) {
    struct Case {
        const char* what;
        std::vector<std::string> row; // date, start, end, gal, $/gal
        std::string miles, mpg, perMile;
    };
    // The first case by hand: 530.5 - 210 = 320.5 miles, 320.5 / 10.2 = 31.42 miles a gallon, and
    // 10.2 * 1.159 / 320.5 = .0369 dollars a mile. A quotient whose divisor is zero or missing
    // stays empty, and so does the cost per mile when the miles are negative. Zero miles show as
    // empty, while a zero in the other two shows as .0 or .000.
    const std::vector<Case> cases = {
        {"example fill-up", {"1/5/25", "210", "530.5", "10.2", "1.159"}, "320.5", "31.4", ".037"},
        {"equal mileages", {"", "500", "500", "10", "1.2"}, "", ".0", ""},
        {"end below start", {"", "600", "500", "10", "1.2"}, "-100.0", "-10.0", ""},
        {"zero gallons", {"", "100", "400", "0", "1.2"}, "300.0", "", ".000"},
        {"empty gallons", {"", "100", "400", "", "1.2"}, "300.0", "", ".000"},
        {"letters in gallons", {"", "100", "400", "abc", "1.2"}, "300.0", "", ".000"},
        {"gallons but no mileage", {"", "", "", "10", "1.2"}, "", ".0", ""},
        {"thousands commas as typed", {"", "12,345", "12,645", "10", "2"}, "300.0", "30.0", ".067"},
        {"empty row", {}, "", "", ""},
    };
    int r = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PutRow(r, c.row);
        EXPECT_EQ(Shown(r, 7), c.miles);
        EXPECT_EQ(Shown(r, 8), c.mpg);
        EXPECT_EQ(Shown(r, 9), c.perMile);
        ++r;
    }
    // Unrounded values reach the display formats.
    EXPECT_EQ(CellRequest(state, 1, 7), "320.5");
    // Rounding is left to the display format; a value rounded here would lose digits before it
    // gets there.
    EXPECT_EQ(CellRequest(state, 1, 8), "31.421568627450984");
    EXPECT_EQ(CellRequest(state, 1, 2), "210");
    EXPECT_EQ(Shown(1, 2), "210.0");
    // Column 10 lies past the last one and gives an empty text, not an error.
    EXPECT_EQ(CellRequest(state, 1, 10), "");
}

TEST_F(GridLogic, KeyboardFilterByColumnKind) {
    // The code is the character the editor is to insert, which can differ from the key: a double
    // quote comes out as an apostrophe, since double quotes enclose the texts in the data files.
    struct Case {
        int mode, column, key;
        bool editing;
        KeyVerdict::Action action;
        int code;
    };
    const auto P = KeyVerdict::Pass, D = KeyVerdict::Drop, O = KeyVerdict::OpenEditor;
    // The same column number changes its kind with the mode: column 3 is a mileage in mode 1, the
    // service text in mode 2 and a cost in mode 3. Keys 8 and 13, backspace and enter, have to
    // pass in restricted columns too, or the editor could not be corrected or finished.
    const std::vector<Case> cases = {
        // date column
        {1, 1, 'a', true, D, 'a'}, {1, 1, ' ', true, D, ' '}, {1, 1, '.', true, D, '.'}, {1, 1, ',', true, D, ','},
        {1, 1, '/', true, P, '/'}, {1, 1, '-', true, P, '-'}, {1, 1, '7', true, P, '7'}, {1, 1, 8, true, P, 8},
        {3, 1, '"', true, D, '\''},
        // number columns
        {1, 2, '/', true, D, '/'}, {1, 5, ',', true, P, ','}, {2, 5, ' ', true, D, ' '}, {3, 3, 'x', true, D, 'x'},
        {1, 3, ':', true, D, ':'}, {1, 4, '-', true, P, '-'}, {2, 2, '.', true, P, '.'}, {6, 3, '0', true, P, '0'},
        {1, 4, 13, true, P, 13},
        // text columns
        {1, 6, 'x', true, P, 'x'}, {2, 3, '/', true, P, '/'}, {2, 4, ':', true, P, ':'}, {3, 2, ' ', true, P, ' '},
        {1, 6, '"', true, P, '\''}, {1, 6, 0xE9, true, P, 0xE9},
        // a space on a cell not being edited opens it, in any column
        {1, 6, ' ', false, O, ' '}, {1, 1, ' ', false, O, ' '}, {1, 2, ' ', false, O, ' '},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " column " << c.column << " key " << c.key);
        KeyVerdict v = FilterKey(c.mode, c.column, c.key, c.editing);
        EXPECT_EQ(v.action, c.action);
        // A dropped key inserts nothing, so its code is not compared; the codes in those cases are
        // only there to fill the field.
        if (v.action == KeyVerdict::Pass) {
            EXPECT_EQ(v.code, c.code);
        }
    }
}

TEST_F(GridLogic, ValidationRewritesADateOrRefusesWithItsMessageKeepingTheText) {
    struct Case {
        int mode, column;
        std::string typed, stored, message;
    };
    const std::string date = "Type the date as month/day/year, for example 4/15/25.";
    const std::string comma = "Use a point for decimals: 44.1";
    // A comma counts as a thousands mark when three digits follow it, as in 12,345.6; 44,1 and
    // 41,2000 are taken for decimals typed with a comma and refused. For dates, 2/3/95 is written
    // out as 1995 and 1/5/1925 keeps its four digits, while 01/05/2025 is shortened to 1/5/25.
    // Column 2 of mode 3 is a description, so 12.3.4 is fine there and refused in the cost column.
    const std::vector<Case> cases = {
        {1, 1, "2/30/95", "2/30/95", "February 1995 has 28 days."},
        {1, 1, "abc", "abc", date},
        {1, 1, "41525", "41525", date},
        {1, 1, "2/3/95", "2/3/1995", ""},
        {1, 1, "1-5-25", "1/5/25", ""},
        {1, 1, "1/5/1925", "1/5/1925", ""},
        {1, 1, "01/05/2025", "1/5/25", ""},
        {1, 1, "", "", ""},
        {3, 3, "12.3.4", "12.3.4", "Error: Invalid number format"},
        {3, 3, "-", "-", "Error: Invalid number format"},
        {1, 4, "44,1", "44,1", comma},
        {1, 4, "12,5", "12,5", comma},
        {1, 5, "1,2,3", "1,2,3", comma},
        {5, 3, "612,00", "612,00", comma},
        {2, 2, "41,2000", "41,2000", comma},
        {1, 2, "1,234.5", "1,234.5", ""},
        {1, 3, "12,345.6", "12,345.6", ""},
        {2, 5, "", "", ""},
        {1, 6, "anything \" at all", "anything \" at all", ""},
        {3, 2, "12.3.4", "12.3.4", ""},
        {3, 2, "44,1", "44,1", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        prompter.boxes.clear();
        state.CurrentMode = c.mode;
        const CellVerdict v = ValidateCell(state, 1, c.column, c.typed);
        EXPECT_EQ(v.text, c.stored);
        // Refusal and message go together: a refused text comes back as typed, with one message,
        // and an accepted one shows no box.
        EXPECT_EQ(v.refused, !c.message.empty());
        if (c.message.empty()) {
            EXPECT_TRUE(prompter.boxes.empty());
        } else {
            ExpectMessages({c.message});
        }
    }
}

TEST_F(GridLogic, ADateBeforeTheVehiclesStartIsKeptAndNoted) {
    state.CurrentVehicle = {"Blue Civic", "BC1", "6/1/24", "41,200.0"};
    state.CurrentMode = Gasoline;
    struct Case {
        std::string typed, stored, note;
    };
    // The day before the start date gets a note, the start date itself none. 5/16/52 is read as
    // 1952, and the note quotes the date in its stored form.
    const std::vector<Case> cases = {
        {"5/16/52", "5/16/1952", "5/16/1952 is before Blue Civic's start date 6/1/24"},
        {"5/31/24", "5/31/24", "5/31/24 is before Blue Civic's start date 6/1/24"},
        {"6/1/24", "6/1/24", ""},
        {"7/4/25", "7/4/25", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const CellVerdict v = ValidateCell(state, 3, 1, c.typed);
        EXPECT_FALSE(v.refused);
        EXPECT_EQ(v.text, c.stored);
        EXPECT_EQ(v.note, c.note);
        // DateBeforeStartNote works from the table, so the date has to be stored first. It must
        // then give the same note as the validation did.
        StoreCell(state, 3, 1, v.text);
        EXPECT_EQ(DateBeforeStartNote(state, 3), c.note);
    }
    EXPECT_TRUE(prompter.boxes.empty());
}

TEST_F(GridLogic, ANewLastFillUpStartsAtThePreviousEndMileage) {
    state.CurrentMode = Gasoline;
    auto fresh = [&] {
        state.TableData.Clear();
        state.TableData.SetText(1, 1, "1/5/25");
        state.TableData.SetText(3, 1, "41,525.0");
    };
    struct Case {
        const char* what;
        int row;
        std::function<void()> before; // what else the table holds
        // Whether the row was empty before the date was typed. The caller has to pass this in,
        // because by the time FillStartMiles runs the row already holds the date.
        bool wasEmpty;
        std::string startMiles;
    };
    // The mileage is carried over only into a row that was empty, is the last with data, and comes
    // right after a row with an End Mi. In the last case row 2 is empty, so the mileage of row 1
    // is not carried across the gap to row 3.
    const std::vector<Case> cases = {
        {"new last row", 2, [] {}, true, "41,525.0"},
        {"Start Mi. already typed", 2, [&] { state.TableData.SetText(2, 2, "41,600"); }, false, "41,600"},
        {"row held a note before", 2, [&] { state.TableData.SetText(6, 2, "x"); }, false, ""},
        {"a row below holds data", 2, [&] { state.TableData.SetText(1, 3, "2/1/25"); }, true, ""},
        {"previous row has no End Mi.", 3, [] {}, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fresh();
        c.before();
        state.TableData.SetText(1, c.row, "1/19/25");
        // The result says whether a mileage was filled in, not whether one is there: in the case
        // with 41,600 already typed the cell has a value, yet false is expected.
        EXPECT_EQ(FillStartMiles(state, c.row, c.wasEmpty), !c.startMiles.empty() && c.wasEmpty);
        EXPECT_EQ(state.TableData.Text(2, c.row), c.startMiles);
    }
    // Only fill-ups have a Start Mi.
    fresh();
    state.CurrentMode = Maintenance;
    state.TableData.SetText(1, 2, "1/19/25");
    EXPECT_FALSE(FillStartMiles(state, 2, true));
    EXPECT_EQ(state.TableData.Text(2, 2), "");
}

TEST_F(GridLogic, EveryDateTheValidationAcceptsReadsBackAsTheSameDate) {
    state.CurrentMode = Gasoline;
    // Guards the shortening of years: two digits may be stored only where ParseDate, with 2026 as
    // its reference year, returns the same century. So 2025 can become 25, but 1925 has to stay in
    // full.
    for (int y = 1900; y <= 2099; ++y) {
        std::string typed = "7/4/" + std::to_string(y);
        std::string stored = ValidateCell(state, 1, 1, typed).text;
        auto back = ParseDate(stored, 2026);
        ASSERT_TRUE(back.has_value()) << stored;
        EXPECT_EQ(static_cast<int>(back->year()), y) << stored;
    }
}

TEST_F(GridLogic, StoreKeepsTheTextAndTurnsDoubleQuotesIntoApostrophes) {
    StoreCell(state, 12, 6, "said \"hi\"");
    EXPECT_EQ(state.TableData.Text(6, 12), "said 'hi'");
    EXPECT_EQ(state.TableData.At(6, 12).kind, Cell::Kind::Text);
}

TEST_F(GridLogic, FailingStoreOffersToTerminate) {
    prompter.Queue(Answer::No);
    // The table ends at row 2000, so this store fails. The message carries the row and column,
    // 2001 and 1, and the queued No ends the program.
    StoreCell(state, 2001, 1, "x");
    ASSERT_EQ(prompter.boxes.size(), 1u);
    EXPECT_EQ(prompter.boxes[0].text,
              "Error with internal data storage: Subscript out of range (Error # 9- 2- 2001- 1). Press `Yes' to "
              "continue, or `No' to terminate Tukan.");
    EXPECT_EQ(prompter.boxes[0].caption, "Tukan Error");
    EXPECT_EQ(prompter.boxes[0].buttons, Buttons::YesNo);
    EXPECT_EQ(prompter.boxes[0].icon, Icon::Warning);
    EXPECT_TRUE(prompter.ended);
}

TEST_F(GridLogic, DeleteRowShiftsUpUntilThreeBlankRowsHaveMoved) {
    struct Case {
        const char* what;
        std::vector<std::string> before; // column 2 of rows 1.., "" for a blank row
        int deleted;
        std::vector<std::string> after;
    };
    // The count of blank rows runs on across data. Deleting row 1 of A, B, blank, C, blank, blank,
    // D moves up B, a blank, C and two more blanks; the third blank ends the shift, so D stays in
    // row 7.
    const std::vector<Case> cases = {
        {"middle row", {"A", "B", "C", "D"}, 2, {"A", "C", "D", "", ""}},
        {"last data row", {"A", "B", "C"}, 3, {"A", "B", "", ""}},
        {"blanks never reset", {"A", "B", "", "C", "", "", "D"}, 1, {"B", "", "C", "", "", "", "D", ""}},
        {"row below the data", {"A", "B"}, 5, {"A", "B", "", "", "", "", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        state.TableData.Clear();
        for (std::size_t i = 0; i < c.before.size(); ++i) {
            // The date and the note are filled as well, so the comparison below shows that whole
            // rows move, not column 2 alone.
            if (!c.before[i].empty()) PutRow(static_cast<int>(i) + 1, {"1/1/20", c.before[i], "", "", "", "n"});
        }
        state.RowCount = 7;
        state.DataChanged = 0;
        DeleteTableRow(state, c.deleted);
        for (std::size_t i = 0; i < c.after.size(); ++i) {
            std::string want = c.after[i].empty() ? "|||||" : "1/1/20|" + c.after[i] + "||||n";
            EXPECT_EQ(RowText(static_cast<int>(i) + 1), want) << "row " << i + 1;
        }
        // One less than the 7 set above in every case, even when the deleted row lay below the
        // data.
        EXPECT_EQ(state.RowCount, 6);
        EXPECT_EQ(state.DataChanged, 1);
    }
}

TEST_F(GridLogic, DeleteRowAtTheEndOfTheStore) {
    PutRow(1999, {"", "x"});
    PutRow(2000, {"", "y"});
    // Row 2000 moves up into 1999 and is itself left blank, with no row after it to read from.
    // Deleting row 2000 then only blanks it.
    DeleteTableRow(state, 1999);
    EXPECT_EQ(RowText(1999), "|y||||");
    EXPECT_EQ(RowText(2000), "|||||");
    DeleteTableRow(state, 2000);
    EXPECT_EQ(RowText(1999), "|y||||");
    // Each deletion takes one off the count with no lower limit. The two rows were put straight
    // into the table and never counted, so it ends below zero.
    EXPECT_EQ(state.RowCount, -2);
}

TEST_F(GridLogic, ColumnsPerMode) {
    std::string gas, maint, other;
    // Runs to column 9 in every mode, past the six or three columns the other tables have. There
    // the headings are empty, but the formats of the computed columns are still returned.
    for (int c = 1; c <= 9; ++c) {
        gas += Heading(1, c) + "/" + ColumnFormat(1, c) + ";";
        maint += Heading(2, c) + "/" + ColumnFormat(2, c) + ";";
        other += Heading(4, c) + "/" + ColumnFormat(4, c) + ";";
    }
    EXPECT_EQ(gas, "Date/;Start Mi./###,##0.0;End Mi./###,##0.0;Gal./###,##0.0;$/Gal./##0.000;Notes/;"
                   "Miles/###,###.0;MPG/###,###.0;$/Mi./###,###.000;");
    EXPECT_EQ(maint, "Date/;Mileage/###,##0.0;Service Performed/;Mechanic/;Cost/$###,##0.00;Notes/;"
                     "/###,###.0;/###,###.0;/###,###.000;");
    EXPECT_EQ(other, "Date/;Description/;Cost/$###,##0.00;/;/;/;/###,###.0;/###,###.0;/###,###.000;");
    EXPECT_EQ(ColumnCount(1), 9);
    EXPECT_EQ(ColumnCount(2), 6);
    EXPECT_EQ(ColumnCount(5), 3);
    // The title holds two spaces before the vehicle's name.
    EXPECT_EQ(ModeTitle(5, "My Car"), "Purchase Expenses For  My Car");
}

} // namespace
} // namespace tukan
