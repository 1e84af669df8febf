/*
 * Checks the CSV text that the tables and reminders are exported as, and that the program's own
 * import reads it back. The first tests hand rows straight to ExportTable and compare the bytes,
 * row count and warnings. The RoundTrip tests write a vehicle's data files into the fixture's
 * folder, export them, import the result into a second, empty vehicle and compare the stored
 * tables. Two forms run through all of it: a plain one that is the same for every vehicle apart
 * from the units in its headings, and one in the vehicle's own number and date style. The
 * remaining tests cover the dialog's texts, the typed date range and the reminders' file.
 */
#include "transfer/Export.h"

#include "platform/Values.h"
#include "support/RecordingMainView.h"
#include "storage/CellValues.h"
#include "storage/Table.h"
#include "support/EuroVehicle.h"
#include "support/StateFixture.h"
#include "transfer/Import.h"

#include <clocale>

namespace tukan::transfer {
namespace {

// The first line of a vehicle's data file, which comes before the rows. The tests that write such
// files put it in front, because the rows are read only after it.
const std::string kHeader = "\"My Car\",\"1/15/95\",\"850.0\"\r\n";

TEST(Export, GasolineBytesWithTheDerivedColumns) {
    // The first row gives 530.5 - 210 = 320.5 miles, 320.5 / 10.2 = 31.42 MPG, a cost of 10.2 x
    // 1.159 = 11.82 and 11.82 / 320.5 = 0.037 a mile. The blank row is left out. The third has
    // equal readings, so Miles and $/Mi. stay empty while MPG is 0.00, and its price, which is no
    // number, counts as zero in the cost. The row with only a note keeps empty figures.
    std::vector<TableRow> rows = {
        {"1/5/24", "210", "530.5", "10.2", "1.159", "first, \"full\""},
        {"", "", "", "", "", ""},
        {"2/1/2024", "15,020", "15,020", "4", "abc", ""},
        {"3/1/24", "", "", "", "", "note only"},
    };
    ExportedTable t = ExportTable(rows, Gasoline, {}, 2026);
    EXPECT_EQ(t.bytes, "Date,Start Mi.,End Mi.,Gal.,$/Gal.,Notes,Miles,MPG,$/Mi.,Cost\r\n"
                       "2024-01-05,210.0,530.5,10.2,1.159,\"first, \"\"full\"\"\",320.5,31.42,0.037,11.82\r\n"
                       "2024-02-01,15020.0,15020.0,4.0,abc,,,0.00,,0.00\r\n"
                       "2024-03-01,,,,,note only,,,,\r\n");
    // Blank rows are not counted as exported, but the warning below still counts them: "abc"
    // stands in the third row given, though it is the second one written. The number thus matches
    // the row's place in the table.
    EXPECT_EQ(t.rows, 3);
    EXPECT_EQ(t.warnings, (std::vector<std::string>{"Row 3, $/Gal.: \"abc\" is not a number and is written as text"}));
}

// The export's economy and cost per mile are the grid's: none for a partial
// fill-up or one after a missed fill-up; the full one after the partial runs
// (150 + 250) / (5.2 + 8) = 30.30 MPG and (15.60 + 24) / 400 = 0.099.
TEST(Export, PartialAndMissedFillUpsHaveTheGridsFigures) {
    // The first row stands alone with 100 / 10 = 10.00 MPG. The partial and the missed one keep
    // their Miles and Cost, since those need nothing but their own row. The last would give 300 /
    // 10 = 30 if reckoned by itself, but its gallons do not cover the whole distance since the
    // last recorded fill-up, so the economy and the cost per mile stay empty.
    std::vector<TableRow> rows = {
        {"1/10/25", "900", "1000", "10", "3.00", ""},
        {"2/10/25", "1000", "1150", "5.2", "3.00", "[partial]"},
        {"3/10/25", "1150", "1400", "8", "3.00", ""},
        {"4/10/25", "1400", "1700", "10", "3.00", "[missed fill-up before]; Exxon"},
    };
    EXPECT_EQ(ExportTable(rows, Gasoline, {}, 2026).bytes,
              "Date,Start Mi.,End Mi.,Gal.,$/Gal.,Notes,Miles,MPG,$/Mi.,Cost\r\n"
              "2025-01-10,900.0,1000.0,10.0,3.000,,100.0,10.00,0.300,30.00\r\n"
              "2025-02-10,1000.0,1150.0,5.2,3.000,[partial],150.0,,,15.60\r\n"
              "2025-03-10,1150.0,1400.0,8.0,3.000,,250.0,30.30,0.099,24.00\r\n"
              "2025-04-10,1400.0,1700.0,10.0,3.000,[missed fill-up before]; Exxon,300.0,,,30.00\r\n");
}

TEST(Export, TheOtherTablesAndTheOptions) {
    // The grouping comma of "1,200.5" is dropped, and "12/31/99" is taken as 1999, not 2099, seen
    // from 2026. "$30" is written as it stands and does not become 30.00.
    std::vector<TableRow> maint = {{"12/31/99", "1,200.5", "Oil", "Joe", "$30", "x"}};
    EXPECT_EQ(ExportTable(maint, Maintenance, {}, 2026).bytes,
              "Date,Mileage,Service Performed,Mechanic,Cost,Notes\r\n1999-12-31,1200.5,Oil,Joe,$30,x\r\n");
    // Only the first three of the six cells are columns in this table. With a start date set, the
    // row without a date is left out as well, since it cannot be shown to fall in the range; hence
    // two rows in the warning, not one.
    std::vector<TableRow> other = {{"1/1/24", "Parking", "5", "", "", ""},
                                   {"6/1/24", "Toll", "2.5", "", "", ""},
                                   {"", "undated", "1", "", "", ""}};
    ExportOptions o;
    // The mark is three bytes in front of the heading line, which lets a spreadsheet recognize the
    // file as UTF-8.
    o.byteOrderMark = true;
    o.from = std::chrono::year{2024} / 2 / 1;
    ExportedTable t = ExportTable(other, Other, o, 2026);
    EXPECT_EQ(t.bytes, "\xEF\xBB\xBF"
                       "Date,Description,Cost\r\n2024-06-01,Toll,2.50\r\n");
    EXPECT_EQ(t.warnings, (std::vector<std::string>{"2 rows outside the date range left out"}));
    EXPECT_EQ(ExportFileName("4ABC123", DMV), "4ABC123 - DMV.csv");
}

TEST(Export, DerivedFiguresTooLargeForTheirColumnAreWrittenAsTheGridShowsThem) {
    // An End Mi. of 10^70 once wrote heap bytes into Miles and MPG.
    const std::string huge = "1" + std::string(70, '0');
    std::vector<TableRow> rows = {{"1/5/24", "0", huge, "1", "2", ""}};
    ExportedTable t = ExportTable(rows, Gasoline, {}, 2026);
    // Reckoned with PlainDecimal and not taken from huge, because a double near 10^70 need not
    // print as a one and seventy zeros. The typed End Mi. keeps its own digits and gets neither a
    // decimal nor a warning; only the two derived figures do not fit. The cost per mile, 2 /
    // 10^70, rounds to 0.000.
    const std::string shown = PlainDecimal(1e70);
    EXPECT_EQ(t.bytes, "Date,Start Mi.,End Mi.,Gal.,$/Gal.,Notes,Miles,MPG,$/Mi.,Cost\r\n"
                       "2024-01-05,0.0," + huge + ",1.0,2.000,," + shown + "," + shown + ",0.000,2.00\r\n");
    EXPECT_EQ(shown.size(), 71u);
    EXPECT_EQ(t.warnings, (std::vector<std::string>{
                              "Row 1, Miles: too large for the column's form and written as the grid shows it",
                              "Row 1, MPG: too large for the column's form and written as the grid shows it"}));
}

// Each number column in one form: the grid's decimals, more where a cell holds more.
TEST(Export, EachNumberColumnInOneForm) {
    // One cell with three decimals sets the form for its whole column: 10.567 turns the 12 below
    // it into 12.000. The price has three decimals in any case, so 3.1 becomes 3.100, and "51." is
    // read as 51. The second row gives 41500 - 51 = 41449 miles and 41449 / 12 = 3454.08 MPG.
    std::vector<TableRow> rows = {
        {"1/5/24", "41250", "41250.0", "10.567", "3.1", ""},
        {"1/20/24", "51.", "41500", "12", "3.159", ""},
    };
    ExportedTable t = ExportTable(rows, Gasoline, {}, 2026);
    EXPECT_EQ(t.bytes, "Date,Start Mi.,End Mi.,Gal.,$/Gal.,Notes,Miles,MPG,$/Mi.,Cost\r\n"
                       "2024-01-05,41250.0,41250.0,10.567,3.100,,,0.00,,32.76\r\n"
                       "2024-01-20,51.0,41500.0,12.000,3.159,,41449.0,3454.08,0.001,37.91\r\n");
    // An empty Mileage stays empty and is not written as 0.0, so that a reader can tell an unknown
    // reading from a zero.
    std::vector<TableRow> maint = {{"1/6/24", "1200", "Oil", "", "30", ""}, {"1/7/24", "", "Wipers", "", "9.5", ""}};
    EXPECT_EQ(ExportTable(maint, Maintenance, {}, 2026).bytes,
              "Date,Mileage,Service Performed,Mechanic,Cost,Notes\r\n2024-01-06,1200.0,Oil,,30.00,\r\n"
              "2024-01-07,,Wipers,,9.50,\r\n");
}

TEST(Export, TheSameBytesUnderACommaDecimalLocale) {
    std::vector<TableRow> rows = {{"1/5/24", "210", "530.5", "10.2", "1.159", ""}};
    const std::string plain = ExportTable(rows, Gasoline, {}, 2026).bytes;
    // With a null second argument setlocale only asks for the current locale. The string it
    // returns may be overwritten by the next call, so it is copied before the locale is changed.
    const char* old = std::setlocale(LC_ALL, nullptr);
    const std::string saved = old ? old : "C";
    // A failed call leaves the locale as it was, so there is nothing to restore before the test is
    // skipped.
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8")) GTEST_SKIP() << "no de_DE.UTF-8 locale";
    const std::string german = ExportTable(rows, Gasoline, {}, 2026).bytes;
    // Put back before the checks, since the locale belongs to the whole process and would
    // otherwise reach the tests that run after this one.
    std::setlocale(LC_ALL, saved.c_str());
    EXPECT_EQ(german, plain);
    // Besides being equal, the bytes must hold these figures with decimal points, so two outputs
    // that were wrong in the same way would not pass.
    EXPECT_NE(german.find("320.5,31.42,0.037,11.82"), std::string::npos);
}

// As the vehicle writes numbers: its decimal mark (with a comma, semicolons
// between the fields), dates in its order with four-digit years; no grouping,
// no currency; a text that is no number still as it stands.
TEST(Export, AsTheVehicleWritesNumbers) {
    VehicleUnits ukPoint; // miles and a decimal point, day/month/year
    ukPoint.currency = "\xC2\xA3";
    ukPoint.dates = tukan::DateOrder::DayMonthYear;
    // Kilometres, euros, a decimal comma and day/month/year come from the shared helper. Only the
    // currency and the date order are changed here, so this case shows a comma together with dates
    // that begin with the year.
    VehicleUnits swedish = test::KmEuroUnits();
    swedish.currency = "kr";
    swedish.dates = tukan::DateOrder::YearMonthDay;
    struct Case {
        const char* what;
        int mode;
        VehicleUnits units;
        std::vector<TableRow> rows;
        std::string bytes;
    };
    // The cells given are in the stored form, month first and with a decimal point, whatever the
    // vehicle's style: "2/13/25" comes out as 13/2/2025. A field is quoted only for the separator
    // in use, so "Shell; A7" needs quotes between semicolons and "Oil, 5W30" does not. The
    // "56.500" in a note is text and stays. In the first row 40 L over 500 km are 8,00 L/100 km,
    // and 66,36 / 500 is 0,133 a km.
    const std::vector<Case> cases = {
        {"fill-ups of a km, euro, comma vehicle", Gasoline, test::KmEuroUnits(),
         {{"1/5/25", "41234.5", "41734.5", "40", "1.659", "Shell; A7"}, {"2/13/25", "41734.5", "42234.5", "38", "abc", ""}},
         "Date;Start km;End km;L;\xE2\x82\xAC/L;Notes;km;L/100 km;\xE2\x82\xAC/km;Cost\r\n"
         "5/1/2025;41234,5;41734,5;40,0;1,659;\"Shell; A7\";500,0;8,00;0,133;66,36\r\n"
         "13/2/2025;41734,5;42234,5;38,0;abc;;500,0;7,60;0,000;0,00\r\n"},
        {"its services", Maintenance, test::KmEuroUnits(),
         {{"3/2/25", "41,500", "Oil, 5W30", "Bosch", "1234.5", "next at 56.500"}},
         "Date;Odometer;Service Performed;Mechanic;Cost;Notes\r\n2/3/2025;41500,0;Oil, 5W30;Bosch;1234,50;next at 56.500\r\n"},
        {"a decimal point keeps the commas between the fields", Other, ukPoint,
         {{"1/5/25", "Parking, city", "5", "", "", ""}},
         "Date,Description,Cost\r\n5/1/2025,\"Parking, city\",5.00\r\n"},
        {"year-month-day and a comma", Insurance, swedish, {{"12/31/99", "Liability", "480.5", "", "", ""}},
         "Date;Description;Cost\r\n1999-12-31;Liability;480,50\r\n"},
        {"the default vehicle: only its dates differ from the plain form", DMV, VehicleUnits{},
         {{"12/31/99", "Plates", "1,085", "", "", ""}}, "Date,Description,Cost\r\n12/31/1999,Plates,1085.00\r\n"},
    };
    ExportOptions styled;
    styled.vehicleStyle = true;
    for (const Case& c : cases) {
        const ExportedTable t = ExportTable(c.rows, c.mode, styled, 2026, c.units);
        EXPECT_EQ(t.bytes, c.bytes) << c.what;
        EXPECT_EQ(t.rows, static_cast<int>(c.rows.size())) << c.what;
    }
    // The warning names the column by its heading in this vehicle's units, so the owner finds the
    // same words in the file.
    const ExportedTable withText = ExportTable(cases[0].rows, Gasoline, styled, 2026, test::KmEuroUnits());
    EXPECT_EQ(withText.warnings, (std::vector<std::string>{"Row 2, \xE2\x82\xAC/L: \"abc\" is not a number and is written as text"}));
    // The plain form stays the default.
    EXPECT_EQ(ExportTable(cases[2].rows, Other, {}, 2026, ukPoint).bytes,
              "Date,Description,Cost\r\n2025-01-05,\"Parking, city\",5.00\r\n");
}

// The plain form reads alike whatever vehicle is asked about. In the other, the separator follows
// the decimal mark and not the date order: ukPoint writes the day first but keeps its commas,
// because its decimal mark is a point.
TEST(Export, TheDialogsTwoFormsShowAFigureAndADateAsEachWritesThem) {
    VehicleUnits ukPoint;
    ukPoint.dates = tukan::DateOrder::DayMonthYear;
    EXPECT_EQ(ExportFormChoice(false, test::KmEuroUnits()),
              "Plain numbers, as any program reads them back: 1234.5 and 2025-04-15, commas between the fields");
    EXPECT_EQ(ExportFormChoice(true, test::KmEuroUnits()),
              "As this vehicle writes numbers, for a spreadsheet: 1234,5 and 15/4/2025, semicolons between the fields");
    EXPECT_EQ(ExportFormChoice(true, ukPoint),
              "As this vehicle writes numbers, for a spreadsheet: 1234.5 and 15/4/2025, commas between the fields");
    EXPECT_EQ(ExportFormChoice(true, VehicleUnits{}),
              "As this vehicle writes numbers, for a spreadsheet: 1234.5 and 4/15/2025, commas between the fields");
}

TEST(Export, TheRangeIsTypedInTheVehiclesDateOrder) {
    using tukan::DateOrder;
    using namespace std::chrono;
    // refusedBox is 0 when both boxes are accepted, 1 when the start is refused and 2 when the end
    // is. An empty or blank box sets no limit. The same typed text can be good in one order and
    // bad in another: "3/13/24" fails with the day first, because there is no month 13.
    struct Case {
        const char *from, *to;
        DateOrder order;
        std::optional<Date> wantFrom, wantTo;
        int refusedBox;
        const char* refusal;
    };
    const std::vector<Case> cases = {
        {"", " ", DateOrder::MonthDayYear, std::nullopt, std::nullopt, 0, ""},
        {"3/1/24", "", DateOrder::MonthDayYear, year{2024} / 3 / 1, std::nullopt, 0, ""},
        {"1/3/24", "31.3.2024", DateOrder::DayMonthYear, year{2024} / 3 / 1, year{2024} / 3 / 31, 0, ""},
        {"2024-03-01", "", DateOrder::YearMonthDay, year{2024} / 3 / 1, std::nullopt, 0, ""},
        {"13/1/24", "", DateOrder::MonthDayYear, std::nullopt, std::nullopt, 1,
         "Type the date as month/day/year, for example 4/15/25."},
        {"1/3/24", "3/13/24", DateOrder::DayMonthYear, year{2024} / 3 / 1, std::nullopt, 2,
         "Type the date as day/month/year, for example 15/4/25."},
        {"", "30/2/24", DateOrder::DayMonthYear, std::nullopt, std::nullopt, 2, "February 2024 has 29 days."},
    };
    for (const Case& c : cases) {
        // Dots are accepted as well as slashes, and a date that starts with a four-digit year is
        // read too. "30/2/24" fits the order but not the calendar, so its refusal speaks of the
        // month's length and not of the order.
        const TypedRange r = ReadExportRange(c.from, c.to, c.order, 2026);
        EXPECT_EQ(r.from, c.wantFrom) << c.from << " " << c.to;
        // After a refusal the end is not looked at, so the test does not settle what it holds
        // then. The start is always compared: it keeps its value when only the end is refused.
        if (!c.refusedBox) EXPECT_EQ(r.to, c.wantTo) << c.from << " " << c.to;
        EXPECT_EQ(r.refusedBox, c.refusedBox) << c.from << " " << c.to;
        EXPECT_EQ(r.refusal, c.refusal) << c.from << " " << c.to;
    }
}

// Supplies the application state, the temporary folder with Read and Write, and the prompter that
// records message boxes. Each test gets a new one, so plates such as OLD1 can be used again.
struct RoundTrip : test::StateFixture {};

TEST_F(RoundTrip, EveryTableComesBackAsItWas) {
    // The digit in a file's extension is the table's number, the same one that ExportTables,
    // ExportFileName and TableRows take: OLD1.2DT is table 2, Maintenance. The rows mix quoted and
    // bare numbers, and grouped and plain ones, because both can occur in stored files.
    UseVehicle("OLD1");
    Write("OLD1.1DT", kHeader + "\"1/5/24\",210,530.5,10.2,1.159,\"first, full\"\r\n"
                                "\"2/1/24\",\"530.5\",\"15,020\",\"4\",\"3.50\",\"\"\r\n");
    Write("OLD1.2DT", kHeader + "\"1/6/24\",1200,\"Oil, filter\",\"Joe's\",30.5,\"\"\r\n");
    Write("OLD1.3DT", kHeader + "\"1/7/24\",\"Liability\",480,,,\r\n");
    Write("OLD1.4DT", kHeader + "\"1/8/24\",\"Plates\",85,,,\r\n");
    Write("OLD1.5DT", kHeader + "\"1/9/1999\",\"Down payment\",2000,,,\r\n");
    Write("OLD1.6DT", kHeader + "\"1/10/24\",\"Parking\",5,,,\r\n\"1/11/24\",\"Wash\",\"12.00\",,,\r\n");
    FileSystem out(folder.Path());
    ExportSummary sum = ExportTables(state, out, {1, 2, 3, 4, 5, 6}, {});
    ASSERT_FALSE(sum.failed) << sum.text;
    EXPECT_EQ(sum.files.size(), 6u);
    // The first 25 characters reach just into "2 rows". The summary goes on with the other five
    // files, which this check leaves alone.
    EXPECT_EQ(sum.text.substr(0, 25), "OLD1 - Gasoline.csv: 2 ro");

    UseVehicle("NEW1");
    test::RecordingMainView view{state};
    for (int m = 1; m <= 6; ++m) {
        const std::string name = ExportFileName("OLD1", m);
        // The own format has to be recognized from the file without any help from the test.
        // ReadExisting is called anew in each turn, so the plan always sees the tables as the
        // import before has left them.
        ImportSession s = StartImport(Read(name), name, state.CurrentYear());
        EXPECT_EQ(s.file.detected, Format::Own) << name;
        ImportPlan p = PlanImport(s, ReadExisting(state), state.CurrentYear());
        ImportOutcome o = WriteImport(state, view, s, p);
        ASSERT_TRUE(o.done);
    }
    for (int m = 1; m <= 6; ++m) {
        // TableRows reads the table of whichever plate is current, so changing the plate alone is
        // enough to fetch the same table from both vehicles.
        state.CurrentVehicle.LicensePlate = "OLD1";
        std::vector<TableRow> before = TableRows(state, m);
        state.CurrentVehicle.LicensePlate = "NEW1";
        std::vector<TableRow> after = TableRows(state, m);
        // Fatal, because the loops below index both lists by the length of the first.
        ASSERT_EQ(before.size(), after.size()) << m;
        for (std::size_t i = 0; i < before.size(); ++i) {
            for (int c = 0; c < 6; ++c) {
                // A number comes back in its column's one form ("210" as "210.0", "15,020" as
                // "15020.0"), with its value; every other cell as it was.
                const std::string& b = before[i][static_cast<std::size_t>(c)];
                const std::string& a = after[i][static_cast<std::size_t>(c)];
                // KindOf counts columns from one, while the cells are indexed from zero. An empty
                // number cell goes to the exact comparison instead, so an empty cell that came
                // back as 0.0 would fail.
                if (KindOf(m, c + 1) == ColumnKind::Number && !b.empty())
                    EXPECT_EQ(CellValue(a), CellValue(b)) << m << " row " << i << " column " << c + 1 << ": " << a;
                else
                    EXPECT_EQ(a, b) << m << " row " << i << " column " << c + 1;
            }
        }
    }
    EXPECT_TRUE(prompter.boxes.empty());
}

// A km, euro, comma, day/month/year vehicle's six tables, exported in either
// form and imported into a vehicle of the same units, come back as they
// were. The dates of the styled files all fit both orders (no day above 12):
// they are read in the vehicle's order, and the preview says so.
TEST_F(RoundTrip, EitherFormOfAKmEuroCommaVehicleComesBackAsItWas) {
    const std::string header = "\"Golf\",\"1/5/24\",\"850.0\"\r\n";
    // The same data goes through both forms. The second pass writes over the first one's CSV
    // files, and each pass imports into a plate of its own, since rows already present from the
    // first pass could be taken for duplicates.
    for (const bool styled : {false, true}) {
        SCOPED_TRACE(styled ? "as the vehicle writes numbers" : "plain");
        state.CurrentUnits = test::KmEuroUnits();
        UseVehicle("OLD1");
        Write("OLD1.1DT", header + "\"1/5/24\",850,1250.5,40.12,1.659,\"Aral; A7\"\r\n"
                                   "\"2/3/24\",\"1250.5\",\"1,710\",\"31\",\"1.7\",\"[partial]\"\r\n");
        Write("OLD1.2DT", header + "\"3/4/24\",1200,\"Oil, filter\",\"Bosch\",89.5,\"5.30 l\"\r\n");
        Write("OLD1.3DT", header + "\"1/7/24\",\"Liability\",480.25,,,\r\n");
        Write("OLD1.4DT", header + "\"1/8/24\",\"Plates\",85,,,\r\n");
        Write("OLD1.5DT", header + "\"1/9/1999\",\"Down payment\",2000,,,\r\n");
        Write("OLD1.6DT", header + "\"10/11/24\",\"Parking; garage\",5,,,\r\n");
        FileSystem out(folder.Path());
        ExportOptions o;
        o.vehicleStyle = styled;
        ExportSummary sum = ExportTables(state, out, {1, 2, 3, 4, 5, 6}, o);
        ASSERT_FALSE(sum.failed) << sum.text;
        // Cost and Odometer change their decimal mark, but the "5.30 l" in the notes is text and
        // keeps its point in both forms. The quotes around "Oil, filter" go away where semicolons
        // separate the fields.
        EXPECT_EQ(Read("OLD1 - Maintenance.csv"),
                  styled ? "Date;Odometer;Service Performed;Mechanic;Cost;Notes\r\n4/3/2024;1200,0;Oil, filter;Bosch;89,50;5.30 l\r\n"
                         : "Date,Odometer,Service Performed,Mechanic,Cost,Notes\r\n2024-03-04,1200.0,\"Oil, filter\",Bosch,89.50,5.30 l\r\n");

        UseVehicle(styled ? "NEW2" : "NEW1");
        test::RecordingMainView view{state};
        for (int m = 1; m <= 6; ++m) {
            const std::string name = ExportFileName("OLD1", m);
            ImportSession s = StartImport(Read(name), name, state.CurrentYear());
            // This form takes the whole session and not just its options, so it can also record
            // how the date order was decided. The plain form's dates start with the year and
            // settle the order by themselves; the styled ones fit two orders, and the vehicle
            // decides. That is why dateOrderOfVehicle must equal styled.
            AimAtVehicle(s, state.CurrentUnits);
            EXPECT_EQ(s.file.detected, Format::Own) << name;
            EXPECT_TRUE(s.dateOrderSettled) << name;
            EXPECT_EQ(s.dateOrderOfVehicle, styled) << name;
            ImportPlan p = PlanImport(s, ReadExisting(state), state.CurrentYear());
            // The file and the vehicle share their units, so any conversion announced here would
            // mean that figures had been changed on the way.
            EXPECT_TRUE(p.conversions.empty()) << name;
            ImportOutcome outcome = WriteImport(state, view, s, p);
            ASSERT_TRUE(outcome.done);
            // Gasoline was given two rows and the other five tables one each; the comparison adds
            // the extra one.
            EXPECT_EQ(outcome.added[m], 1 + (m == Gasoline)) << name;
        }
        for (int m = 1; m <= 6; ++m) {
            state.CurrentVehicle.LicensePlate = "OLD1";
            const std::vector<TableRow> before = TableRows(state, m);
            state.CurrentVehicle.LicensePlate = styled ? "NEW2" : "NEW1";
            const std::vector<TableRow> after = TableRows(state, m);
            ASSERT_EQ(before.size(), after.size()) << m;
            for (std::size_t i = 0; i < before.size(); ++i) {
                for (int c = 0; c < 6; ++c) {
                    const std::string& b = before[i][static_cast<std::size_t>(c)];
                    const std::string& a = after[i][static_cast<std::size_t>(c)];
                    // Dates are compared by the day they mean, because "1/5/24" comes back with a
                    // four-digit year as "1/5/2024".
                    if (c == 0)
                        EXPECT_EQ(ParseDate(a, 2026), ParseDate(b, 2026)) << m << " row " << i << ": " << a;
                    else if (KindOf(m, c + 1) == ColumnKind::Number && !b.empty())
                        EXPECT_EQ(CellValue(a), CellValue(b)) << m << " row " << i << " column " << c + 1 << ": " << a;
                    else
                        EXPECT_EQ(a, b) << m << " row " << i << " column " << c + 1;
                }
            }
        }
        EXPECT_TRUE(prompter.boxes.empty());
    }
    // Each figure's digits come back: "40.12" L at "1.659" a litre.
    EXPECT_EQ(Read("NEW2.1DT").substr(0, 80), Read("NEW1.1DT").substr(0, 80));

    // The same file read into a vehicle of another style: the date order is asked.
    ImportSession us = StartImport(Read("OLD1 - Insurance.csv"), "OLD1 - Insurance.csv", state.CurrentYear());
    // The loop ended with the styled pass, so this file holds 7/1/2024 for the 7th of January. The
    // vehicle aimed at puts the month first and writes a decimal point, so its own order is no
    // guide to a file in the other style, and the question stays open.
    AimAtVehicle(us, VehicleUnits{});
    EXPECT_FALSE(us.dateOrderSettled);
    EXPECT_FALSE(us.dateOrderOfVehicle);
    // ... and aimed at the km, comma vehicle again, read in its order.
    AimAtVehicle(us, test::KmEuroUnits());
    // The earlier aim leaves nothing behind: aiming the same session again decides the date order
    // afresh.
    EXPECT_TRUE(us.dateOrderSettled);
    EXPECT_EQ(us.options.dateOrder, tukan::DateOrder::DayMonthYear);
}

// A km vehicle's plain export read into a miles vehicle: its headings name its
// units, and its distances, litres and prices are converted, as the preview says.
TEST_F(RoundTrip, AnExportInOtherUnitsIsConverted) {
    const std::string bytes = "Date,Start km,End km,L,\xE2\x82\xAC/L,Notes,km,L/100 km,\xE2\x82\xAC/km,Cost\r\n"
                              "2025-01-05,1000.0,1500.0,40.0,1.659,Shell,500.0,8.00,0.133,66.36\r\n"
                              "2025-02-05,1500.0,2000.0,45.67,1.789,,500.0,9.13,0.163,81.70\r\n";
    ImportSession s = StartImport(bytes, "KM1 - Gasoline.csv", 2026);
    AimAtVehicle(s, VehicleUnits{});
    EXPECT_EQ(s.file.detected, Format::Own);
    // The options describe the file and not the vehicle: they still say kilometres and litres
    // after the session was aimed at a miles vehicle. The difference between the two is what
    // PlanImport converts.
    EXPECT_EQ(s.options.distance, Distance::Kilometres);
    EXPECT_EQ(s.options.volume, Volume::Litres);
    const ImportPlan p = PlanImport(s, ExistingTables{}, 2026);
    ASSERT_EQ(p.newRows[Gasoline].size(), 2u);
    // 1000 km are 621.4 miles; 40 L are 10.567 gallons at 6.28 a gallon (1.659 x 3.785411784).
    const TableRow& r = p.newRows[Gasoline][0];
    // The planned row has the table's six cells; the distance, economy and cost that the file also
    // holds are not among them. 1500 km are 932.06 miles, rounded to 932.1, and the next row
    // starts at that same 932.1, so the chain of readings stays closed after rounding.
    EXPECT_EQ(std::vector<std::string>(r.begin(), r.end()),
              (std::vector<std::string>{"1/5/2025", "621.4", "932.1", "10.567", "6.28", "Shell"}));
    // 45.67 L at 1.789 cost 81.70: 12.065 gallons at 6.7721 would cost 81.71, at 6.772 they cost 81.70.
    const TableRow& fitted = p.newRows[Gasoline][1];
    EXPECT_EQ(std::vector<std::string>(fitted.begin(), fitted.end()),
              (std::vector<std::string>{"2/5/2025", "932.1", "1242.7", "12.065", "6.772", ""}));
    EXPECT_EQ(p.conversions, (std::vector<std::string>{"Distances in kilometres are converted to miles, the vehicle's unit.",
                                                       "Volumes in litres are converted to US gallons, the vehicle's unit."}));
}

// A plug-in hybrid's fill-ups and charges come back each into its own table,
// in either form; a charge file read into a car without a battery is kept as
// costs, and the preview says what the car does not run on.
TEST_F(RoundTrip, EachEnergysTableComesBackIntoItsOwn) {
    // The second energy is what gives this vehicle its seventh table, stored as .7DT. Its export
    // is named after the energy, so the file is "PH1 - Electricity.csv".
    VehicleUnits hybrid = test::KmEuroUnits();
    hybrid.second = Energy::Electricity;
    hybrid.secondEconomy = Economy::KwhPer100Km;
    const std::string header = "\"Hybrid\",\"1/5/24\",\"850.0\"\r\n";
    for (const bool styled : {false, true}) {
        SCOPED_TRACE(styled ? "as the vehicle writes numbers" : "plain");
        state.CurrentUnits = hybrid;
        UseVehicle("PH1");
        Write("PH1.1DT", header + "\"1/5/24\",1000,1500,35,1.80,\"Shell\"\r\n");
        // The second charge has no odometer readings. They must come back as empty cells and not
        // as zeros, which would read as a real distance.
        Write("PH1.7DT", header + "\"1/8/24\",1500,1700,36.5,0.49,\"Ionity\"\r\n\"1/9/24\",,,11,0.30,\"home\"\r\n");
        FileSystem out(folder.Path());
        ExportOptions o;
        o.vehicleStyle = styled;
        ASSERT_FALSE(ExportTables(state, out, {Gasoline, SecondFuel}, o).failed);
        UseVehicle(styled ? "PH3" : "PH2");
        test::RecordingMainView view{state};
        for (const char* name : {"PH1 - Gasoline.csv", "PH1 - Electricity.csv"}) {
            ImportSession s = StartImport(Read(name), name, state.CurrentYear());
            AimAtVehicle(s, state.CurrentUnits);
            EXPECT_EQ(s.file.detected, Format::Own) << name;
            const ImportPlan p = PlanImport(s, ReadExisting(state), state.CurrentYear());
            EXPECT_TRUE(p.lackingEnergies.empty()) << name;
            ASSERT_TRUE(WriteImport(state, view, s, p).done);
        }
        const std::string plate = styled ? "PH3" : "PH2";
        const std::string rows1 = Read(plate + ".1DT"), rows7 = Read(plate + ".7DT");
        // The header line belongs to the vehicle and is cut off, so the comparison starts at the
        // first row. It is made on the stored bytes: 35 has become "35.0" and 1.80 "1.800", the
        // one form of each column, and the empty readings are written without quotes.
        EXPECT_EQ(rows1.substr(rows1.find('\n') + 1), "\"1/5/2024\",\"1000.0\",\"1500.0\",\"35.0\",\"1.800\",\"Shell\"\r\n");
        EXPECT_EQ(rows7.substr(rows7.find('\n') + 1), "\"1/8/2024\",\"1500.0\",\"1700.0\",\"36.5\",\"0.490\",\"Ionity\"\r\n"
                                                     "\"1/9/2024\",,,\"11.0\",\"0.300\",\"home\"\r\n");
        EXPECT_TRUE(prompter.boxes.empty());
    }

    // The same charges into a car that runs on petrol alone: costs, not litres.
    const std::string charges = Read("PH1 - Electricity.csv");
    ImportSession s = StartImport(charges, "PH1 - Electricity.csv", 2026);
    // Without a second energy there is no table for charges. The kWh must not slip into the
    // Gasoline table, where they would be counted as litres, so both rows go to Other.
    AimAtVehicle(s, test::KmEuroUnits());
    const ImportPlan p = PlanImport(s, ExistingTables{}, 2026);
    EXPECT_TRUE(p.newRows[Gasoline].empty());
    EXPECT_EQ(p.lackingEnergies, std::vector<Energy>{Energy::Electricity});
    ASSERT_EQ(p.newRows[Other].size(), 2u);
    // These 17 characters end right after the quantity, so the test does not depend on what the
    // description adds behind it.
    EXPECT_EQ(p.newRows[Other][0][1].substr(0, 17), "Electricity: 36.5");
    // 36.5 kWh at 0.49 cost 17.885, 17.89 as the tables round it.
    EXPECT_EQ(p.newRows[Other][0][2], "17.89");
}

TEST_F(RoundTrip, ATableThatCannotBeReadIsNotExportedEmpty) {
    UseVehicle("OLD1");
    // This row stops after three of its six fields, so reading it runs past the end of the file.
    // That is the error the summary reports.
    Write("OLD1.2DT", kHeader + "\"1/6/24\",1200,\"Oil\"\r\n");
    Write("OLD1.3DT", kHeader + "\"1/7/24\",\"Liability\",480,,,\r\n");
    FileSystem out(folder.Path());
    ExportSummary sum = ExportTables(state, out, {Maintenance, Insurance}, {});
    // One table that fails marks the whole export as failed but does not stop it: Insurance is
    // still written. No Maintenance file may be left behind, since an empty one would look like a
    // table without rows.
    EXPECT_TRUE(sum.failed);
    EXPECT_EQ(sum.text, "Error exporting OLD1 - Maintenance.csv: Input past end of file (Error # 62)\r\n"
                        "OLD1 - Insurance.csv: 1 row\r\n");
    EXPECT_FALSE(folder.Has("OLD1 - Maintenance.csv"));
    EXPECT_TRUE(prompter.boxes.empty());
    // Each change to the busy pointer has to be matched by a change back, also on the path where a
    // table fails.
    EXPECT_EQ(prompter.busy, prompter.normal);
}

TEST_F(RoundTrip, TheOpenTableIsExportedAsItStandsInMemory) {
    UseVehicle("OLD1");
    Write("OLD1.3DT", kHeader + "\"1/7/24\",\"Liability\",480,,,\r\n");
    // CurrentMode marks Insurance as the open table, so the export takes its rows from TableData
    // and not from the file, which still says Liability. SetText takes the column first and then
    // the row.
    state.CurrentMode = Insurance;
    state.TableData.SetText(1, 1, "2/2/24");
    state.TableData.SetText(2, 1, "Typed");
    state.TableData.SetText(3, 1, "9");
    FileSystem out(folder.Path());
    ExportTables(state, out, {Insurance}, {});
    EXPECT_EQ(Read("OLD1 - Insurance.csv"), "Date,Description,Cost\r\n2024-02-02,Typed,9.00\r\n");
    // Exporting must only read the grid: what was typed and not yet saved is still there
    // afterwards.
    EXPECT_EQ(state.TableData.Text(2, 1), "Typed");
}

TEST_F(RoundTrip, TheVehiclesRemindersGoToAFileOfTheirOwnWithTheWholeVehicle) {
    UseVehicle("OLD1");
    // The last End Mi., 20,120, is the reading the reminders are measured against: 20,120 - 20,000
    // gives "overdue by 120 miles".
    Write("OLD1.1DT", kHeader + "\"12/20/26\",\"19,800\",\"20,120\",\"9\",\"3\",\"\"\r\n");
    Write("OLD1.RMD", "\"Tukan Reminders\",1\r\n"
                      "\"Registration, yearly\",4,\"1/3/2027\",,12,0,\"fixed\",60,,,,\"1/3/2025\"\r\n"
                      "\"Oil change\",2,\"6/1/2027\",20000,6,5000,\"from done\",,250.5,\"12/1/2026\",15000.5,\r\n");
    FileSystem out(folder.Path());
    ExportOptions withReminders;
    withReminders.reminders = true;
    // Only Gasoline is asked for, yet the reminders for Maintenance and DMV are exported too,
    // because their file covers the whole vehicle. The overdue one comes first, although the
    // stored file lists it second. A repeat of 0 is written as an empty cell.
    ExportSummary sum = ExportTables(state, out, {Gasoline}, withReminders);
    ASSERT_FALSE(sum.failed) << sum.text;
    EXPECT_EQ(sum.files, (std::vector<std::string>{"OLD1 - Gasoline.csv", "OLD1 - Reminders.csv"}));
    EXPECT_EQ(sum.text, "OLD1 - Gasoline.csv: 1 row\r\nOLD1 - Reminders.csv: 2 reminders\r\n");
    EXPECT_EQ(Read("OLD1 - Reminders.csv"),
              "Reminder,Table,Due Date,Due Mileage,Repeat Months,Repeat Miles,Schedule,Due Soon Days,Due Soon Miles,"
              "Last Done,Last Done Mileage,Left\r\n"
              "Oil change,Maintenance,2027-06-01,20000,6,5000,from done,,250.5,2026-12-01,15000.5,overdue by 120 miles\r\n"
              "\"Registration, yearly\",DMV,2027-01-03,,12,,fixed,60,,,,in 12 days\r\n");

    // Without the option, or for a vehicle without reminders, there is no such file.
    std::filesystem::remove(folder.Path() / "OLD1 - Reminders.csv");
    ExportTables(state, out, {Gasoline}, {});
    EXPECT_FALSE(folder.Has("OLD1 - Reminders.csv"));
    UseVehicle("NEW1");
    // A vehicle without stored rows still gets its Gasoline file. Only the reminders' file is left
    // out when there is nothing to put in it.
    sum = ExportTables(state, out, {Gasoline}, withReminders);
    EXPECT_EQ(sum.files, std::vector<std::string>{"NEW1 - Gasoline.csv"});
    EXPECT_TRUE(prompter.boxes.empty());
}

// The name becomes part of the test's name, so it may hold only letters, digits and underscores
// and must differ from the other cases' names.
struct RemindersExportCase {
    const char* name;
    VehicleUnits units;
    const char* bytes;
};

// GoogleTest finds this by the argument's type and prints the case by name. Without it a failure
// would show the struct as raw bytes.
void PrintTo(const RemindersExportCase& c, std::ostream* os) { *os << c.name; }

std::vector<RemindersExportCase> RemindersExportCases() {
    // Filled by position, so the values must stay in the order in which VehicleUnits declares its
    // members.
    VehicleUnits km{
        Distance::Kilometres,          Volume::Litres, Economy::KmPerLitre, "\xE2\x82\xAC", true, DecimalMark::Comma,
        tukan::DateOrder::DayMonthYear};
    VehicleUnits milesEuro;
    milesEuro.currency = "\xE2\x82\xAC";
    // Two cases share this text, which shows that the currency has no influence on the reminders.
    // Due at 20000 and 21001 with the odometer at 20,001, one is over by 1 and says "mile", the
    // other has 1,000 miles left. The grouping comma there forces quotes; the km vehicle groups
    // with a point and needs none.
    const char* miles = "Reminder,Table,Due Date,Due Mileage,Repeat Months,Repeat Miles,Schedule,Due Soon Days,"
                        "Due Soon Miles,Last Done,Last Done Mileage,Left\r\n"
                        "Oil change,Maintenance,,20000,,5000,from done,,1000,,,overdue by 1 mile\r\n"
                        "Belt,Maintenance,,21001,,,from done,,,,,\"in 1,000 miles\"\r\n";
    return {
        {"Miles", VehicleUnits{}, miles},
        {"MilesInEuros", milesEuro, miles},
        // The figures keep the file's form; the headings and the text say km.
        {"Km", km,
         "Reminder,Table,Due Date,Due Odometer,Repeat Months,Repeat km,Schedule,Due Soon Days,Due Soon km,Last Done,"
         "Last Done Odometer,Left\r\n"
         "Oil change,Maintenance,,20000,,5000,from done,,1000,,,overdue by 1 km\r\n"
         "Belt,Maintenance,,21001,,,from done,,,,,in 1.000 km\r\n"},
    };
}

// Joins the state fixture with the parameter, so each case runs on a state of its own.
struct RemindersExport : test::StateFixture, ::testing::WithParamInterface<RemindersExportCase> {};

TEST_P(RemindersExport, TheHeadingsAndWhatIsLeftSpeakTheVehiclesDistance) {
    UseVehicle("OLD1");
    state.CurrentUnits = GetParam().units;
    Write("OLD1.1DT", kHeader + "\"12/20/26\",\"19,800\",\"20,001\",\"9\",\"3\",\"\"\r\n");
    // Belt is stored first but expected last, so the test also covers the sorting that puts the
    // overdue reminder on top.
    Write("OLD1.RMD", "\"Tukan Reminders\",1\r\n"
                      "\"Belt\",2,,21001,0,0,\"from done\",,,,,\r\n"
                      "\"Oil change\",2,,20000,0,5000,\"from done\",,1000,,,\r\n");
    const std::optional<ExportedTable> t = ExportReminders(state, ExportOptions{});
    // ExportReminders can return nothing, so this has to stop the test before the value is used.
    ASSERT_TRUE(t.has_value());
    EXPECT_EQ(t->bytes, GetParam().bytes);
    EXPECT_TRUE(prompter.boxes.empty());
}

// The reminders' file for the owner's spreadsheet: the vehicle's marks and date order.
TEST_F(RoundTrip, TheRemindersAsTheVehicleWritesNumbers) {
    UseVehicle("OLD1");
    state.CurrentUnits = test::KmEuroUnits();
    Write("OLD1.1DT", kHeader + "\"12/20/26\",\"19,800\",\"20,001\",\"9\",\"3\",\"\"\r\n");
    // Days 13 and 14 cannot be months, so a mistaken date order would show at once.
    Write("OLD1.RMD", "\"Tukan Reminders\",1\r\n"
                      "\"Oil change\",2,\"6/13/2027\",25000.5,6,5000,\"from done\",,250.5,\"12/14/2026\",20000.5,\r\n");
    ExportOptions styled;
    styled.vehicleStyle = true;
    const std::optional<ExportedTable> t = ExportReminders(state, styled);
    ASSERT_TRUE(t.has_value());
    // Figures in their own columns are not grouped, as in 5000, while the closing text is meant
    // for reading and says 5.000 km. The distance left is 25000.5 - 20001 = 4999.5 km, shown
    // rounded. A reminder with both a date and a distance states both.
    EXPECT_EQ(t->bytes, "Reminder;Table;Due Date;Due Odometer;Repeat Months;Repeat km;Schedule;Due Soon Days;Due Soon km;"
                        "Last Done;Last Done Odometer;Left\r\n"
                        "Oil change;Maintenance;13/6/2027;25000,5;6;5000;from done;;250,5;14/12/2026;20000,5;in 6 months / 5.000 km\r\n");
}

// The lambda names each test after its case, so a failing one can be picked out and run by a
// readable name instead of an index.
INSTANTIATE_TEST_SUITE_P(Cases, RemindersExport, ::testing::ValuesIn(RemindersExportCases()),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace tukan::transfer
