/*
 * Checks how the graphs get their input: ReadExchangeFile yields the vehicle and table colour, and
 * ReadExpenseTables then uses the licence plate to load up to six table files. Faults take two
 * routes. An unusable exchange file throws a Failure, which ExchangeFileProblem turns into text,
 * while an unreadable table is dropped with a line in problems and the others still load. The
 * chart texts for different units are checked here too.
 */
#include "graph/GraphData.h"

#include "platform/Failure.h"
#include "support/StateFixture.h"

namespace tukan::test {
namespace {

struct GraphDataTest : StateFixture {};

TEST_F(GraphDataTest, ReadsTheExchangeFile) {
    // The plate comes first in the file but second in VehicleRecord. 12648447 is 0xC0FFFF, and the
    // lower-case file name must be found as well as the upper-case one used further down.
    Write("tukan1xf.dat", "\"ABC123\",\"Pat's Car\",\"1/15/95\",\"850.0\",12648447\r\n");
    const GraphVehicle g = ReadExchangeFile(files);
    EXPECT_EQ(g.vehicle, (VehicleRecord{"Pat's Car", "ABC123", "1/15/95", "850.0"}));
    EXPECT_EQ(g.colour, 0xC0FFFFu);
}

// Each chart's caption and value-axis title, for the default vehicle and
// for one in kilometres, litres and euros.
TEST(ChartTexts, SpeakTheVehiclesUnits) {
    VehicleUnits km;
    km.distance = Distance::Kilometres;
    km.volume = Volume::Litres;
    km.economy = Economy::LitresPer100Km;
    km.currency = "€";
    struct Case {
        ChartKind kind;
        const char* caption;
        const char* axis;
        const char* kmCaption;
        const char* kmAxis;
    } cases[] = {
        {ChartKind::MonthlyCosts, "Monthly costs by category", "Dollars", "Monthly costs by category", "Cost (€)"},
        {ChartKind::YearlyCosts, "Yearly totals by category", "Dollars", "Yearly totals by category", "Cost (€)"},
        {ChartKind::MilesPerGallon, "Miles per gallon per fill-up", "Miles per gallon", "L/100 km per fill-up",
         "L/100 km"},
        {ChartKind::PricePerGallon, "Price per gallon", "Dollars per gallon", "Price per litre", "€/L"},
        {ChartKind::CostPerMile, "Cost per mile per fill-up", "Dollars per mile", "Cost per km per fill-up", "€/km"},
        {ChartKind::CumulativeCost, "Cumulative cost of ownership", "Dollars", "Cumulative cost of ownership",
         "Cost (€)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        EXPECT_EQ(UnitsCaption(c.kind, VehicleUnits{}), c.caption);
        EXPECT_EQ(ValueAxisTitle(c.kind, VehicleUnits{}), c.axis);
        EXPECT_EQ(UnitsCaption(c.kind, km), c.kmCaption);
        EXPECT_EQ(ValueAxisTitle(c.kind, km), c.kmAxis);
    }
}

TEST_F(GraphDataTest, ExchangeFileFaults) {
    struct Case {
        const char* bytes; // nullptr: no file
        int error;
        std::string message;
    } cases[] = {
        {nullptr, err::FileNotFound,
         "The file \"TUKAN1XF.DAT\" is not in the working directory, so there is no vehicle to show.  Start "
         "Tukan's graphs from Tukan's \"Graphs...\" menu entry."},
        {"\"ABC123\",\"My Car\"\r\n", err::InputPastEnd,
         "The file \"TUKAN1XF.DAT\" cannot be read, so there is no vehicle to show: Input past end of file "
         "(Error # 62)"},
        {"\"../etc\",\"My Car\",\"1/15/95\",\"850.0\",0\r\n", err::BadFileName,
         "The file \"TUKAN1XF.DAT\" cannot be read, so there is no vehicle to show: Bad file name or number (Error # "
         "52)"},
    };
    for (const Case& c : cases) {
        // A fresh folder for each case keeps the file of the previous one from being found, which
        // matters if the missing-file case is moved down the list.
        TempFolder f;
        if (c.bytes) f.Write("TUKAN1XF.DAT", c.bytes);
        FileSystem fs(f.Path());
        try {
            ReadExchangeFile(fs);
            ADD_FAILURE() << "no failure for " << (c.bytes ? c.bytes : "no file");
        } catch (const Failure& e) {
            EXPECT_EQ(e.Number(), c.error);
            // Of the three cases, the missing file has wording without an error number; the other
            // two end with the text and number of the Failure.
            EXPECT_EQ(ExchangeFileProblem(e), c.message);
        }
    }
}

TEST_F(GraphDataTest, ANoVehicleFileAndAnOddColourStillRead) {
    Write("TUKAN1XF.DAT", "\"\",\"\",\"\",\"\",\"blue\"\r\n");
    const GraphVehicle g = ReadExchangeFile(files);
    EXPECT_EQ(g.vehicle, VehicleRecord{});
    // A colour that is not a number reads as white, 0xFFFFFF, and does not throw.
    EXPECT_EQ(g.colour, 0xFFFFFFu);
    std::vector<std::string> problems;
    // A blank plate names no files, so the tables stay empty without a problem being reported.
    const ExpenseTables t = ReadExpenseTables(files, g.vehicle.LicensePlate, 2026, problems);
    for (int m = 1; m <= 6; ++m) EXPECT_TRUE(t.byMode[m].empty());
    EXPECT_TRUE(problems.empty());
}

TEST_F(GraphDataTest, ReadsTheSixTablesWithoutAMessageAndWritesNothing) {
    // The first date is rewritten as 1/5/24, while month 31 does not exist: that row stays, with
    // an empty date cell.
    Write("ABC123.1DT", "\"My Car\",\"1/15/95\",\"850.0\"\r\n\"01/05/2024\",1000,1300,10,3.459,\"\"\r\n"
                        "\"31/31/24\",1,2,3,4,\"bad date\"\r\n");
    Write("abc123.3dt", "\"My Car\",\"1/15/95\",\"850.0\"\r\n\"1/1/24\",\"Premium\",\"600\",,,\r\n");
    Write("ABC123.6DT", "\"My Car\",\"1/15/95\",\"850.0\"\r\n\"1/1/24\",\"Wash\"\r\n"); // a short last record
    const std::string before = Listing();
    std::vector<std::string> problems;
    const ExpenseTables t = ReadExpenseTables(files, "ABC123", 2026, problems);
    ASSERT_EQ(t.byMode[1].size(), 2u);
    EXPECT_EQ(t.byMode[1][0], (TableRow{"1/5/24", "1000", "1300", "10", "3.459", ""}));
    EXPECT_EQ(t.byMode[1][1][0], "");
    ASSERT_EQ(t.byMode[3].size(), 1u);
    EXPECT_EQ(t.byMode[3][0][2], "600");
    EXPECT_TRUE(t.byMode[2].empty());
    EXPECT_TRUE(t.byMode[6].empty());
    // The last record has two of its six cells, so the whole table is dropped. Tables 2, 4 and 5
    // have no file at all, which does not count as a problem.
    EXPECT_EQ(problems, std::vector<std::string>{"The other expenses table (ABC123.6DT) cannot be read and is left "
                                                 "out: Input past end of file (Error # 62)"});
    EXPECT_EQ(Listing(), before);
    EXPECT_TRUE(prompter.boxes.empty());

    problems.clear();
    // A plate that leads out of the folder gives empty tables quietly here, unlike in
    // ReadExchangeFile, which throws BadFileName.
    for (int m = 1; m <= 6; ++m) EXPECT_TRUE(ReadExpenseTables(files, "../ABC123", 2026, problems).byMode[m].empty());
    EXPECT_TRUE(problems.empty());
}

} // namespace
} // namespace tukan::test
