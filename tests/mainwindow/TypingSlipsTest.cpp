/*
 * Checks two kinds of typing slip in the grid logic. An end mileage below its start is stored with
 * a note and no message box, while a date the calendar lacks is refused with a box that says why.
 * Both go through ValidateCell, which judges the typed text before it reaches the table.
 */
#include "mainwindow/GridLogic.h"

#include "support/StateFixture.h"
#include "support/EuroVehicle.h"

namespace tukan {
namespace {

struct TypingSlips : test::StateFixture {
    void SetUp() override {
        UseVehicle();
        state.CurrentMode = Gasoline;
    }
};

// "49l20" loses its letter to the key filter and leaves 4920 against a start
// of 49,130: kept, and named, whichever of the two cells was typed last.
TEST_F(TypingSlips, AnEndMileageBelowItsStartIsKeptAndNamed) {
    struct Case {
        const char *start, *end;
        int typedColumn;
        VehicleUnits units;
        const char* note;
    };
    // Equal mileages count as in order, and a blank on either side gives no note. The last case
    // shows that the note takes its column names and number format from the vehicle's units.
    const Case cases[] = {
        {"49130", "4920", GasColumn::EndMiles, {}, "End Mi. 4,920.0 is below Start Mi. 49,130.0"},
        {"49130", "4920", GasColumn::StartMiles, {}, "End Mi. 4,920.0 is below Start Mi. 49,130.0"},
        {"49130", "49130", GasColumn::EndMiles, {}, ""},
        {"49130", "49420.5", GasColumn::EndMiles, {}, ""},
        {"", "4920", GasColumn::EndMiles, {}, ""},
        {"49130", "", GasColumn::StartMiles, {}, ""},
        {"49130", "4920", GasColumn::EndMiles, test::KmEuroUnits(), "End km 4.920,0 is below Start km 49.130,0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.start) + " / " + c.end);
        state.CurrentUnits = c.units;
        // The cell typed last is checked against the other as it stands.
        const int other = c.typedColumn == GasColumn::EndMiles ? GasColumn::StartMiles : GasColumn::EndMiles;
        state.TableData.SetText(other, 4, other == GasColumn::StartMiles ? c.start : c.end);
        const std::string typed = c.typedColumn == GasColumn::EndMiles ? c.end : c.start;
        // The typed cell still holds the previous case's text here. In the third case it holds
        // 4920 while 49130 is being typed, so the verdict has to rest on the argument and not on
        // the table.
        const CellVerdict v = ValidateCell(state, 4, c.typedColumn, typed);
        EXPECT_FALSE(v.refused);
        EXPECT_EQ(v.text, typed);
        EXPECT_EQ(v.note, c.note);
        StoreCell(state, 4, c.typedColumn, v.text);
        // This note is read from the table, so it comes after StoreCell; it must match the one
        // given while typing.
        EXPECT_EQ(MileageSlipNote(state, 4), c.note);
    }
    EXPECT_TRUE(prompter.boxes.empty());
    // Other tables have no such pair.
    state.CurrentUnits = {};
    // Row 4 still holds 49130 and 4920 from the last case, so the empty note is due to the mode
    // and not to blank cells.
    state.CurrentMode = Maintenance;
    EXPECT_EQ(MileageSlipNote(state, 4), "");
}

// A day the month lacks is named, in every date order, instead of the form.
TEST_F(TypingSlips, ADayTheCalendarLacksIsNamed) {
    struct Case {
        DateOrder order;
        const char* typed;
        const char* message;
    };
    // "11/31/24" shows the choice: month first it is November 31, so the month's length is named;
    // day first, 31 is no month and the form is explained. A day of 32 gets the form too.
    // February's message adds the year, since its length depends on it.
    const Case cases[] = {
        {DateOrder::MonthDayYear, "11/31/24", "November has 30 days."},
        {DateOrder::MonthDayYear, "2/29/25", "February 2025 has 28 days."},
        {DateOrder::MonthDayYear, "2/30/2024", "February 2024 has 29 days."},
        {DateOrder::MonthDayYear, "4-31-2025", "April has 30 days."},
        {DateOrder::MonthDayYear, "4/32/25", "Type the date as month/day/year, for example 4/15/25."},
        {DateOrder::MonthDayYear, "13/1/25", "Type the date as month/day/year, for example 4/15/25."},
        {DateOrder::MonthDayYear, "31/11/24", "Type the date as month/day/year, for example 4/15/25."},
        {DateOrder::DayMonthYear, "31.11.24", "November has 30 days."},
        {DateOrder::DayMonthYear, "29/2/2025", "February 2025 has 28 days."},
        {DateOrder::DayMonthYear, "11/31/24", "Type the date as day/month/year, for example 15/4/25."},
        {DateOrder::YearMonthDay, "2025-06-31", "June has 30 days."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Boxes pile up over the loop, so they are cleared to leave just this case's message.
        prompter.boxes.clear();
        state.CurrentUnits.dates = c.order;
        const CellVerdict v = ValidateCell(state, 1, GasColumn::Date, c.typed);
        EXPECT_TRUE(v.refused);
        EXPECT_EQ(v.text, c.typed);
        ExpectMessages({c.message});
    }
    // A day the month has is taken.
    state.CurrentUnits.dates = DateOrder::MonthDayYear;
    // 2024 is a leap year, so February 29 exists.
    EXPECT_FALSE(ValidateCell(state, 1, GasColumn::Date, "2/29/24").refused);
    EXPECT_EQ(MissingDayMessage("2/29/24", DateOrder::MonthDayYear, 2026), "");
}

} // namespace
} // namespace tukan
