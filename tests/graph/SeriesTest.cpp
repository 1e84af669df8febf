/*
 * Feeds small tables to the series functions and checks the points and bars they return, without a
 * window or files. A row has to fall in the date range and in the years 1900 to 2100, and then
 * meet the needs of the single series: miles per gallon wants a start mileage and gallons, a price
 * wants a number, a cost takes what RowAmount gives. Results come back in date order, whatever the
 * order of the table. Many are written out as one string, so that a wrong count, order or amount
 * shows in a single comparison.
 */
#include "graph/Series.h"

#include "GraphFixture.h"
#include "platform/Dates.h"
#include "platform/Values.h"

#include <gtest/gtest.h>

namespace tukan::test {
namespace {

using std::chrono::year;

constexpr int kYear = 2026;

Date D(int y, unsigned m, unsigned d) { return year{y} / m / d; }
Fixed4 F(const char* text) { return Fixed4::FromText(text); }

// Writes each period as month/year, the six category amounts and their total. Yearly periods carry
// month 0, hence "0/2023" in the expected texts.
std::string Describe(const std::vector<PeriodCosts>& periods) {
    std::string s;
    for (const PeriodCosts& p : periods) {
        s += std::to_string(p.month) + "/" + std::to_string(p.year) + ":";
        for (int m = 1; m <= 6; ++m) s += " " + p.byMode[m].ToText();
        s += " = " + p.Total().ToText() + "; ";
    }
    return s;
}

TEST(SeriesTest, RowAmountsFollowTheStatisticsValueRules) {
    struct Case {
        int mode;
        // Gasoline costs cell 3 times cell 4, bills take cell 4, and tables 3 and 6 take cell 2. A
        // text without a leading number, such as "$85", is worth 0, and so is a row of mode 0.
        TableRow row;
        const char* amount;
    } cases[] = {
        {1, {"1/5/24", "1000", "1300", "10", "3.459", ""}, "34.59"},
        {1,
         {"1/5/24", "", "", "3.33333", "3.33333", ""},
         "11.1109"},                                        // each value held with four decimals, then the product
        {1, {"1/5/24", "", "", "12 gal", "2.5", ""}, "30"}, // leading number of a text
        {1, {"1/5/24", "", "", "1,200", "2", ""}, "2400"},  // a number with thousands commas
        {1, {"1/5/24", "", "", "1,200 gal", "2", ""}, "2"}, // not a number: its leading number
        {2, {"1/5/24", "100", "Oil", "Joe", "39.95", ""}, "39.95"},
        {3, {"1/5/24", "Premium", "$85", "", "", ""}, "0"},
        {6, {"1/5/24", "Wash", "-5.5", "", "", ""}, "-5.5"},
        {0, {"1/5/24", "Wash", "5", "", "", ""}, "0"},
    };
    for (const Case& c : cases) EXPECT_EQ(RowAmount(c.mode, c.row).ToText(), c.amount) << c.mode << " " << c.row[3];
}

TEST(SeriesTest, MonthlyAndYearlyCosts) {
    const ExpenseTables t = SampleTables();
    struct Case {
        // An end without a date is open, and the last day itself is included: a range up to
        // 12/31/2023 still finds the premium of that day. The third case keeps 2/2024 with zeros,
        // since dated rows exist there though they are worth nothing.
        DateRange range;
        bool monthly;
        std::string expected;
    } cases[] = {
        {{},
         true,
         "12/2023: 0 0 550.5 0 0 0 = 550.5; 1/2024: 78.34 39.95 600 0 0 0 = 718.29; "
         "2/2024: 0 400 0 0 0 0 = 400; "},
        {{}, false, "0/2023: 0 0 550.5 0 0 0 = 550.5; 0/2024: 78.34 439.95 600 0 0 0 = 1118.29; "},
        {{D(2024, 1, 10), D(2024, 2, 5)}, true, "1/2024: 43.75 39.95 0 0 0 0 = 83.7; 2/2024: 0 0 0 0 0 0 = 0; "},
        {{std::nullopt, D(2023, 12, 31)}, false, "0/2023: 0 0 550.5 0 0 0 = 550.5; "},
        {{D(2025, 1, 1), std::nullopt}, true, ""},
    };
    for (const Case& c : cases) {
        const auto periods = c.monthly ? MonthlyCosts(t, c.range, kYear) : YearlyCosts(t, c.range, kYear);
        EXPECT_EQ(Describe(periods), c.expected);
    }
}

TEST(SeriesTest, MonthsWithoutRowsInBetweenAreZero) {
    ExpenseTables t;
    t.byMode[5] = {{"11/30/23", "Car", "9000", "", "", ""}, {"2/1/24", "Mats", "50", "", "", ""}};
    // Periods run from the first month with a row to the last, and the two empty months between
    // them become periods of 0.
    EXPECT_EQ(Describe(MonthlyCosts(t, {}, kYear)),
              "11/2023: 0 0 0 0 9000 0 = 9000; 12/2023: 0 0 0 0 0 0 = 0; 1/2024: 0 0 0 0 0 0 = 0; "
              "2/2024: 0 0 0 0 50 0 = 50; ");
}

TEST(SeriesTest, MilesPerGallonSkipsEmptyTanksAndBadDates) {
    const MpgSeries s = MilesPerGallon(SampleTables(), {}, kYear);
    // Three of five rows remain: the one with 0 gallons and the one dated 13/45/24 go, while the
    // lost price does no harm to miles per gallon.
    ASSERT_EQ(s.points.size(), 3u);
    EXPECT_EQ(s.points[0].date, D(2024, 1, 5));
    EXPECT_DOUBLE_EQ(s.points[0].value, 30.0);
    EXPECT_DOUBLE_EQ(s.points[1].value, 20.0);
    EXPECT_EQ(s.points[2].date, D(2024, 2, 10));
    EXPECT_DOUBLE_EQ(s.points[2].value, 35.0);
    // Total miles over total gallons, (300 + 250 + 350) / (10 + 12.5 + 10) = 27.69; the mean of
    // the three values would be 28.33.
    EXPECT_NEAR(s.average, 900.0 / 32.5, 1e-12);
    EXPECT_EQ(s.best, 2);
    EXPECT_EQ(s.worst, 1);

    // The range holds just the 0-gallon row. With no points, best and worst are -1, so they must
    // be checked before being used as indexes.
    const MpgSeries none = MilesPerGallon(SampleTables(), {D(2024, 2, 1), D(2024, 2, 5)}, kYear);
    EXPECT_TRUE(none.points.empty());
    EXPECT_EQ(none.average, 0);
    EXPECT_EQ(none.best, -1);
    EXPECT_EQ(none.worst, -1);
}

// A fill-up without Start Mi. would count its miles from 0: the grid's own
// figures leave it out of the per-fill-up charts and their average.
TEST(SeriesTest, AFillUpWithoutStartMileageIsLeftOut) {
    ExpenseTables t;
    t.byMode[1] = {
        {"1/5/24", "1000", "1300", "10", "3", ""},
        {"1/20/24", "", "44135.7", "1", "3", "start mileage not typed"},
        {"2/3/24", " ", "1550", "10", "3", "blank start mileage"},
        {"2/10/24", "1300", "1500", "10", "3", ""},
    };
    // Empty and blank start cells are treated alike. Counted from 0, the second row would give
    // 44135.7 miles per gallon and swamp the average of 25.
    const MpgSeries s = MilesPerGallon(t, {}, kYear);
    ASSERT_EQ(s.points.size(), 2u);
    EXPECT_EQ(s.points[0].date, D(2024, 1, 5));
    EXPECT_DOUBLE_EQ(s.points[0].value, 30.0);
    EXPECT_EQ(s.points[1].date, D(2024, 2, 10));
    EXPECT_DOUBLE_EQ(s.points[1].value, 20.0);
    EXPECT_DOUBLE_EQ(s.average, 500.0 / 20);
    EXPECT_EQ(s.best, 0);

    const auto cpm = CostPerMile(t, {}, kYear);
    ASSERT_EQ(cpm.size(), 2u);
    EXPECT_DOUBLE_EQ(cpm[0].value, 30.0 / 300);
    EXPECT_DOUBLE_EQ(cpm[1].value, 30.0 / 200);
    // Its cost still counts.
    EXPECT_EQ(CumulativeCost(t, {}, kYear).back().total.ToText(), "93");
}

// A table sorted by MPG (or typed out of order) still plots left to right in time; fill-ups of one
// day keep their table order, and one without Start Mi. is left out of MPG and cost per mile.
TEST(SeriesTest, PerFillUpSeriesRunInDateOrder) {
    ExpenseTables t;
    t.byMode[1] = {
        {"3/1/24", "1500", "1700", "10", "3.1", ""},      // 20 mpg
        {"1/5/24", "1000", "1250", "10", "3.0", ""},      // 25 mpg
        {"12/20/23", "", "44135.7", "1", "2.9", ""},      // no start mileage
        {"2/1/24", "1250", "1500", "5", "3.2", "first"},  // 50 mpg
        {"2/1/24", "1700", "1730", "1", "3.3", "second"}, // 30 mpg, same day
        {"1/2/2023", "600", "1000", "10", "2.5", ""},     // 40 mpg, a year earlier
    };
    auto dates = [](const std::vector<DatedValue>& points) {
        std::string s;
        for (const DatedValue& p : points) s += FormatDate(p.date, "m/d/yyyy") + "=" + PlainDecimal(p.value) + " ";
        return s;
    };
    const MpgSeries mpg = MilesPerGallon(t, {}, kYear);
    // The two fill-ups of 2/1/24 must stay as in the table, 50 before 30, so the ordering by date
    // has to be stable.
    EXPECT_EQ(dates(mpg.points), "1/2/2023=40 1/5/2024=25 2/1/2024=50 2/1/2024=30 3/1/2024=20 ");
    // Indexes refer to the sorted points, not to table rows: 50 mpg is at index 3 in the table but
    // at 2 here.
    EXPECT_EQ(mpg.best, 2);
    EXPECT_EQ(mpg.worst, 4);
    EXPECT_DOUBLE_EQ(mpg.average, 1130.0 / 36); // the whole range, not a part of it
    EXPECT_EQ(dates(PricePerGallon(t, {}, kYear)),
              "1/2/2023=2.5 12/20/2023=2.9 1/5/2024=3 2/1/2024=3.2 2/1/2024=3.3 3/1/2024=3.1 ");
    EXPECT_EQ(dates(CostPerMile(t, {}, kYear)),
              "1/2/2023=0.0625 1/5/2024=0.12 2/1/2024=0.064 2/1/2024=0.11 3/1/2024=0.155 ");
}

TEST(SeriesTest, SpacedLabelsKeepTheFirstAndNeverCrowd) {
    struct Case {
        const char* name;
        std::vector<double> at;
        double gap;
        // Indexes of the labels kept. Starting from the first, a label is shown once it stands at
        // least gap from the last one shown: with a gap of 10, 0.5 is 1 from -0.5 and is skipped,
        // 12.5 is 13 away and stays, then 24.5 is 12 from 12.5 and stays.
        std::vector<std::size_t> shown;
    };
    const Case cases[] = {
        {"all fit", {0, 12, 24, 36}, 10, {0, 1, 2, 3}},
        {"every third year", {0, 12, 24, 36, 48, 60, 72}, 30, {0, 3, 6}},
        // A first year of one month (its label at -0.5, the next year's at 0.5) keeps its label.
        {"a first year of one month", {-0.5, 0.5, 12.5, 24.5}, 10, {0, 2, 3}},
        {"exactly the gap", {0, 5, 10}, 5, {0, 1, 2}},
        {"none", {}, 5, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SpacedLabels(c.at, c.gap), c.shown);
    }
}

TEST(SeriesTest, PriceAndCostPerMilePerFillUp) {
    const auto price = PricePerGallon(SampleTables(), {}, kYear);
    ASSERT_EQ(price.size(), 3u); // the text price is left out, the empty tank is not
    EXPECT_DOUBLE_EQ(price[0].value, 3.459);
    EXPECT_DOUBLE_EQ(price[1].value, 3.5);
    EXPECT_EQ(price[2].date, D(2024, 2, 3));
    EXPECT_DOUBLE_EQ(price[2].value, 3.6);

    const auto cpm = CostPerMile(SampleTables(), {}, kYear);
    ASSERT_EQ(cpm.size(), 3u); // the 0-mile fill-up is left out
    EXPECT_DOUBLE_EQ(cpm[0].value, 34.59 / 300);
    EXPECT_DOUBLE_EQ(cpm[1].value, 43.75 / 250);
    // The price "n/a" makes a cost of 0 over 350 miles, so this fill-up stays as a point at 0,
    // though the price series leaves it out.
    EXPECT_DOUBLE_EQ(cpm[2].value, 0.0);
}

TEST(SeriesTest, CumulativeCostRunsOverAllTablesInDateOrder) {
    const auto points = CumulativeCost(SampleTables(), {}, kYear);
    std::string s;
    for (const auto& p : points) s += FormatDate(p.date, "m/d/yyyy") + " " + p.total.ToText() + "; ";
    // Rows worth 0 still give a point: 2/1, 2/3 and 2/10 repeat 1268.79. The undated wash of 10 is
    // in no point, so the end is 1668.79.
    EXPECT_EQ(s, "12/31/2023 550.5; 1/1/2024 1150.5; 1/5/2024 1185.09; 1/15/2024 1225.04; 1/20/2024 1268.79; "
                 "2/1/2024 1268.79; 2/3/2024 1268.79; 2/10/2024 1268.79; 2/28/2024 1668.79; ");
    EXPECT_EQ(points.back().total, F("1668.79"));
}

TEST(SeriesTest, EmptyTablesGiveEmptySeries) {
    const ExpenseTables empty;
    EXPECT_TRUE(MonthlyCosts(empty, {}, kYear).empty());
    EXPECT_TRUE(YearlyCosts(empty, {}, kYear).empty());
    EXPECT_TRUE(MilesPerGallon(empty, {}, kYear).points.empty());
    EXPECT_TRUE(PricePerGallon(empty, {}, kYear).empty());
    EXPECT_TRUE(CostPerMile(empty, {}, kYear).empty());
    EXPECT_TRUE(CumulativeCost(empty, {}, kYear).empty());
    // With no dated rows there is no span, so callers have to test the optional before reading
    // from and to.
    EXPECT_FALSE(DataSpan(empty, kYear).has_value());
}

TEST(SeriesTest, DataSpanCoversEveryTable) {
    auto span = DataSpan(SampleTables(), kYear);
    ASSERT_TRUE(span.has_value());
    EXPECT_EQ(*span->from, D(2023, 12, 31));
    EXPECT_EQ(*span->to, D(2024, 2, 28));
}

} // namespace
} // namespace tukan::test

namespace tukan::test {
namespace {

TEST(ChartYears, RowsBefore1900OrAfter2100AreLeftOutOfEverySeries) {
    ExpenseTables t;
    t.byMode[1] = {{"12/31/1899", "0", "100", "10", "2", ""},
                          {"1/1/1900", "0", "300", "10", "2", ""},
                          {"12/31/2100", "0", "200", "10", "2", ""},
                          {"1/1/2101", "0", "400", "10", "2", ""},
                          {"1/1/0100", "0", "500", "10", "2", ""}};
    t.byMode[6] = {{"6/1/9999", "far", "7", "", "", ""}};
    const DateRange all{};
    // Both limits are inclusive: 1/1/1900 and 12/31/2100 stay, and the years 1899, 2101, 100 and
    // 9999 make the four rows outside.
    EXPECT_EQ(RowsOutsideChartYears(t, all, 2026), 4);
    EXPECT_EQ(Describe(YearlyCosts(t, all, 2026)).substr(0, 22), "0/1900: 20 0 0 0 0 0 =");
    EXPECT_EQ(YearlyCosts(t, all, 2026).size(), 201u);
    const MpgSeries mpg = MilesPerGallon(t, all, 2026);
    ASSERT_EQ(mpg.points.size(), 2u);
    // A typed start of 0 counts as a mileage, unlike an empty cell: 300 / 10 = 30.
    EXPECT_EQ(mpg.points[0].value, 30);
    EXPECT_EQ(mpg.points[1].value, 20);
    EXPECT_EQ(CumulativeCost(t, all, 2026).size(), 2u);
    EXPECT_EQ(DataSpan(t, 2026)->from, std::optional<Date>(std::chrono::year{1900} / 1 / 1));
    EXPECT_EQ(DataSpan(t, 2026)->to, std::optional<Date>(std::chrono::year{2100} / 12 / 31));
    // With a range from 2000 on, the rows of 1899 and 100 are out by the range itself and are not
    // counted; 2101 and 9999 are left.
    EXPECT_EQ(RowsOutsideChartYears(t, DateRange{std::chrono::year{2000} / 1 / 1, {}}, 2026), 2);
}

TEST(ChartYears, TheNoteSaysHowManyRowsAreLeftOut) {
    EXPECT_EQ(OutsideYearsNote(0), "");
    EXPECT_EQ(OutsideYearsNote(1), "1 row dated before 1900 or after 2100 is left out.");
    EXPECT_EQ(OutsideYearsNote(3), "3 rows dated before 1900 or after 2100 are left out.");
}

TEST(MonthlyBars, AreMonthsUpToTwentyYearsAndYearsBeyond) {
    struct Case {
        const char* first;
        const char* last;
        bool monthly;
        std::size_t bars;
    };
    // 1/2000 to 12/2019 makes 240 months and stays monthly; one month more makes 241 and turns
    // into 21 yearly bars, 2000 to 2020.
    for (const Case& c : {Case{"1/5/2000", "12/5/2019", true, 240}, Case{"1/5/2000", "1/5/2020", false, 21},
                          Case{"3/1/2024", "3/31/2024", true, 1}, Case{"1/1/1900", "12/31/2100", false, 201}}) {
        ExpenseTables t;
        t.byMode[6] = {{c.first, "a", "1", "", "", ""}, {c.last, "b", "2", "", "", ""}};
        const CostBars bars = MonthlyBars(t, DateRange{}, 2026);
        EXPECT_EQ(bars.monthly, c.monthly) << c.first << " - " << c.last;
        EXPECT_EQ(bars.periods.size(), c.bars) << c.first << " - " << c.last;
        EXPECT_EQ(bars.note, c.monthly ? "" : "By year: the dates span more than 20 years, too many months for one chart.")
            << c.first << " - " << c.last;
    }
}

} // namespace
} // namespace tukan::test

namespace tukan {
namespace {

TEST(SeriesInUnits, LitresPer100KmOfEachFillUpTheTotalsAndTheBestIsTheLowest) {
    ExpenseTables t;
    // 500 km on 40 L (8.0), 400 km on 20 L (5.0), 300 km on 30 L (10.0).
    t.byMode[1] = {{"1/5/25", "1000", "1500", "40", "1.5", ""},
                          {"2/5/25", "1500", "1900", "20", "1.5", ""},
                          {"3/5/25", "1900", "2200", "30", "1.5", ""}};
    VehicleUnits u;
    u.distance = Distance::Kilometres;
    u.volume = Volume::Litres;
    u.economy = Economy::LitresPer100Km;
    // The cells are taken as typed, in the vehicle's own units, with no conversion: 40 / 500 * 100
    // = 8.0.
    const MpgSeries s = MilesPerGallon(t, {}, 2026, u);
    ASSERT_EQ(s.points.size(), 3u);
    EXPECT_DOUBLE_EQ(s.points[0].value, 8.0);
    EXPECT_DOUBLE_EQ(s.points[1].value, 5.0);
    EXPECT_DOUBLE_EQ(s.points[2].value, 10.0);
    // 90 L on 1,200 km.
    EXPECT_DOUBLE_EQ(s.average, 7.5);
    EXPECT_EQ(s.best, 1);
    EXPECT_EQ(s.worst, 2);
    u.economy = Economy::KmPerLitre;
    // Here more is better, so best is the highest value: 400 / 20 = 20 against 12.5 and 10. The
    // indexes stay the same because the fill-ups rank alike in either unit.
    const MpgSeries k = MilesPerGallon(t, {}, 2026, u);
    EXPECT_DOUBLE_EQ(k.points[1].value, 20.0);
    EXPECT_EQ(k.best, 1);
    EXPECT_EQ(k.worst, 2);
}

} // namespace
} // namespace tukan
