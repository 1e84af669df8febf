// Faults real files of other logbooks showed, each with a small file that
// has it: every good row is kept, every amount as paid.
#include "transfer/Import.h"

#include "PlanTexts.h"

#include <gtest/gtest.h>

namespace tukan::transfer {
namespace {

// The same year goes to StartImport and PlanImport, so nothing expected below depends on the day
// the tests run.
constexpr int kYear = 2026;

// Runs both steps of an import with the options just as StartImport left them. With no tables
// given the plan is made against empty ones, so a duplicate can then only be found within the file
// itself.
ImportPlan Plan(const std::string& file, const std::string& name, const ExistingTables& existing = {}) {
    return PlanImport(StartImport(file, name, kYear), existing, kYear);
}

// The table after an import of the plan's rows.
ExistingTables After(const ImportPlan& p) {
    ExistingTables t;
    // Tables are numbered from 1 to kModes, so slot 0 stays empty. Starting at 0 or stopping
    // before kModes would lose rows, and the second import would then take them for new.
    for (int m = 1; m <= kModes; ++m) t.rows[m] = p.newRows[m];
    return t;
}

// Fuelio in miles and US gallons, newest first; line 8 reads 118902 for 110902.
const std::string kFuelioBadReading =
    "\"## Vehicle\"\n"
    "\"Name\",\"Description\",\"DistUnit\",\"FuelUnit\",\"ConsumptionUnit\"\n"
    "\"Truck\",\"\",\"1\",\"1\",\"1\"\n"
    "\"## Log\"\n"
    "\"Data\",\"Odo (mi)\",\"Fuel (us gallons)\",\"Full\",\"Price (optional)\",\"mpg (optional)\",\"Missed\","
    "\"TankNumber\",\"VolumePrice\"\n"
    "\"2024-03-20\",\"112530\",\"11.0\",\"1\",\"30.25\",\"0\",\"0\",\"1\",\"2.75\"\n"   // 6
    "\"2024-03-10\",\"112205\",\"11.2\",\"1\",\"30.80\",\"0\",\"0\",\"1\",\"2.75\"\n"   // 7
    "\"2024-03-01\",\"118902\",\"11.36\",\"1\",\"31.24\",\"0\",\"0\",\"1\",\"2.75\"\n"  // 8
    "\"2024-02-20\",\"110609\",\"10.9\",\"1\",\"29.98\",\"0\",\"0\",\"1\",\"2.75\"\n"   // 9
    "\"2024-02-10\",\"110290\",\"10.5\",\"1\",\"28.88\",\"0\",\"0\",\"1\",\"2.75\"\n";  // 10

// Stays above the files built from it: constants of one source file are initialised from top to
// bottom, so a use further up would read a string not yet made. Its 17 columns are matched by
// position in FuellyLine.
const std::string kFuellyHeader =
    "car_name,model,mpg,odometer,miles,gallons,price,city_percentage,fuelup_date,date_added,tags,notes,"
    "missed_fuelup,partial_fuelup,latitude,longitude,brand\n";

// Gives one line of 17 fields in the order of kFuellyHeader. Miles, missed_fuelup and
// partial_fuelup are fixed at 0, so a distance can only come from the odometer readings, and a
// warning of a missed fill-up in the tests comes from the plan, not from the file.
std::string FuellyLine(const char* odometer, const char* gallons, const char* price, const char* date,
                       const char* added) {
    // The first piece has to be a std::string, since two character pointers cannot be joined with
    // +.
    return std::string("\"Civic\",\"Civic EX\",\"0\",\"") + odometer + "\",\"0\",\"" + gallons + "\",\"" + price +
           "\",\"50\",\"" + date + "\",\"" + added + "\",\"\",\"\",\"0\",\"0\",\"\",\"\",\"Shell\"\n";
}

// Fuelly, newest first; line 4 reads 53853 for 52853.
const std::string kFuellyMistyped = kFuellyHeader +
                                    FuellyLine("53480.0", "10.100", "3.199", "2024-04-10", "2024-04-10 18:00:00") +
                                    FuellyLine("53150.0", "9.800", "3.199", "2024-04-01", "2024-04-01 18:00:00") +
                                    FuellyLine("53853.0", "10.400", "3.099", "2024-03-20", "2024-03-20 18:00:00") +
                                    FuellyLine("52500.0", "10.000", "3.099", "2024-03-10", "2024-03-10 18:00:00");

// The wrong reading is higher than the one before it, so it shows only against what follows. In
// Fuelio's file 118902 comes after 110609, but 112205 and 112530 come next; kept, it would make
// both of these look too low. Set aside, the next row runs from 110609 to 112205, and its 1596
// miles on 11.2 gallons bring the warning of a missed fill-up.
TEST(ImportFaults, AReadingOutOfLineWithBothNeighboursIsSetAsideAndTheChainGoesOn) {
    struct Case {
        const char* what;
        // Refers to a constant of this file, which outlives the table of cases.
        const std::string& file;
        const char* name;
        std::string fates, rows;
    };
    // Fates are listed by line of the file, here newest first, while the rows come out by date,
    // oldest first. A row reads table, date, start and end odometer, volume, unit price and notes,
    // so each start must equal the end of the row above it.
    const Case cases[] = {
        {"Fuelio", kFuelioBadReading, "fuelio.csv",
         "6 new\n7 new, with a warning: missed fill-up before\n"
         "8 skipped: odometer 118902 Mi. is out of line with the fill-ups before and after it (110609 and 112205), "
         "so it is set aside\n"
         "9 new\n10 new, with a warning: first fill-up: distance since the one before is not known\n",
         "Gasoline:2/10/2024|110290|110290|10.500|2.75|[first: distance unknown]\n"
         "Gasoline:2/20/2024|110290|110609|10.900|2.75|\n"
         "Gasoline:3/10/2024|110609|112205|11.200|2.75|[missed fill-up before]\n"
         "Gasoline:3/20/2024|112205|112530|11.000|2.75|\n"},
        {"Fuelly", kFuellyMistyped, "fuelly.csv",
         "2 new\n3 new, with a warning: missed fill-up before\n"
         "4 skipped: odometer 53853 Mi. is out of line with the fill-ups before and after it (52500 and 53150), "
         "so it is set aside\n"
         "5 new, with a warning: first fill-up: distance since the one before is not known\n",
         "Gasoline:3/10/2024|52500|52500|10.000|3.099|[first: distance unknown]; Shell\n"
         "Gasoline:4/1/2024|52500|53150|9.800|3.199|[missed fill-up before]; Shell\n"
         "Gasoline:4/10/2024|53150|53480|10.100|3.199|Shell\n"},
    };
    for (const Case& c : cases) {
        const ImportPlan p = Plan(c.file, c.name);
        EXPECT_EQ(Fates(p), c.fates) << c.what;
        EXPECT_EQ(Rows(p), c.rows) << c.what;
    }
}

// Marks the limits of the rule. A first reading has nothing before it, so two rising readings
// below it, 12300 and 12600 under 19000, are enough to set it aside, and 12300 then opens the
// chain. With 1000, 1900, 1300, 2200 both 1000-1900-2200 and 1000-1300-2200 rise, so the readings
// do not tell which is wrong: 1900 stays and 1300 is skipped for being below it.
TEST(ImportFaults, OnlyAReadingBothItsNeighboursContradictIsSetAside) {
    const std::string head = "Date,Odometer,Gallons,Price\n";
    struct Case {
        const char* what;
        // The file is held by value because each case joins its own text to the shared header
        // line.
        std::string file, fates;
    } const cases[] = {
        {"the file's first reading, too high for the two after it",
         head + "2024-01-05,19000,10,3\n2024-01-20,12300,10,3\n2024-02-05,12600,10,3\n",
         "2 skipped: odometer 19000 Mi. is out of line with the fill-ups after it (12300 and 12600), so it is set "
         "aside\n3 new, with a warning: first fill-up: distance since the one before is not known; missed fill-up "
         "before\n4 new\n"},
        {"one reading below it and one above: which is wrong is not known, so the chain keeps the first",
         head + "2024-01-05,1000,10,3\n2024-01-20,1900,10,3\n2024-02-05,1300,10,3\n2024-02-20,2200,10,3\n",
         "2 new, with a warning: first fill-up: distance since the one before is not known\n3 new\n"
         "4 skipped: odometer 1300 Mi. is below the previous fill-up's 1900\n5 new\n"},
    };
    for (const Case& c : cases) EXPECT_EQ(Fates(Plan(c.file, "log.csv")), c.fates) << c.what;
}

// Fuelly, newest first; the fill-up of 3/20 was entered twice, seconds apart.
const std::string kFuellyRepeated = kFuellyHeader +
                                    FuellyLine("12900.0", "10.200", "3.199", "2024-04-01", "2024-04-01 18:00:00") +
                                    FuellyLine("12610.0", "9.900", "3.099", "2024-03-20", "2024-03-20 18:00:41") +
                                    FuellyLine("12610.0", "9.900", "3.099", "2024-03-20", "2024-03-20 18:00:07") +
                                    FuellyLine("12300.0", "10.000", "3.099", "2024-03-10", "2024-03-10 18:00:00");

TEST(ImportFaults, ALineRepeatedInTheFileIsADuplicateAsIsEveryLineTheSecondTime) {
    const ImportPlan first = Plan(kFuellyRepeated, "fuelly.csv");
    EXPECT_EQ(Fates(first), "2 new\n3 new\n4 duplicate: the same fill-up as line 3 of the file\n"
                            "5 new, with a warning: first fill-up: distance since the one before is not known\n");
    // The 9.9 gallons count once, and the row of 4/1 starts at 12610 as if the line had been
    // entered a single time.
    EXPECT_EQ(Rows(first), "Gasoline:3/10/2024|12300|12300|10.000|3.099|[first: distance unknown]; Shell\n"
                           "Gasoline:3/20/2024|12300|12610|9.900|3.099|Shell\n"
                           "Gasoline:4/1/2024|12610|12900|10.200|3.199|Shell\n");
    // The first plan's rows now stand as the table, as they would after a real import.
    const ImportPlan second = Plan(kFuellyRepeated, "fuelly.csv", After(first));
    EXPECT_EQ(Fates(second), "2 duplicate: already in Gasoline\n3 duplicate: already in Gasoline\n"
                             "4 duplicate: the same fill-up as line 3 of the file\n5 duplicate: already in Gasoline\n");
    EXPECT_EQ(Rows(second), "");
}

// A cut of a Fuelio export: the Log section alone, without its section line;
// each cost is the total paid, which volume x unit price misses by cents.
const std::string kFuelioLogAlone =
    "\"Data\",\"Odo (km)\",\"Fuel (litres)\",\"Full\",\"Price (optional)\",\"l/100km (optional)\","
    "\"latitude (optional)\",\"longitude (optional)\",\"City (optional)\",\"Notes (optional)\",\"Missed\","
    "\"TankNumber\",\"FuelType\",\"VolumePrice\",\"StationID (optional)\",\"ExcludeDistance\",\"UniqueId\","
    "\"TankCalc\"\n"
    "\"2024-02-10 11:00\",\"20800\",\"38.47\",\"1\",\"61.59\",\"6.2\",\"0\",\"0\",\"Brno\",\"\",\"0\",\"1\","
    "\"110\",\"1.601\",\"0\",\"0\",\"2\",\"0\"\n"
    "\"2024-01-15 09:30\",\"20180\",\"40.13\",\"1\",\"64.13\",\"0\",\"0\",\"0\",\"\",\"\",\"0\",\"1\",\"110\","
    "\"1.598\",\"0\",\"0\",\"1\",\"0\"\n";

// Units are converted before the rows are made: 20180 km / 1.609344 is 12539.3 miles, 40.13 litres
// / 3.785412 is 10.601 gallons, and 1.598 a litre x 3.785412 is 6.0491 a gallon. Then 10.601 x
// 6.0491 is 64.1265, which rounds to the 64.13 paid. Fewer decimals in the price could shift the
// total by a cent.
TEST(ImportFaults, AFuelioLogWithoutSectionLinesIsReadAsFuelioWithTheTotalsPaid) {
    // The session is kept here, not made by Plan, so that the detected format can be checked too.
    const ImportSession s = StartImport(kFuelioLogAlone, "log.csv", kYear);
    EXPECT_EQ(s.file.detected, Format::Fuelio);
    const ImportPlan p = PlanImport(s, {}, kYear);
    EXPECT_EQ(Fates(p), "2 new\n3 new, with a warning: first fill-up: distance since the one before is not known\n");
    // 10.601 gal x 6.0491 gives 64.13, 10.163 gal x 6.0604 gives 61.59: the totals paid.
    EXPECT_EQ(Rows(p), "Gasoline:1/15/2024|12539.3|12539.3|10.601|6.0491|[first: distance unknown]\n"
                       "Gasoline:2/10/2024|12539.3|12924.5|10.163|6.0604|Brno\n");

    // Read as a plain CSV file, the same totals.
    ImportSession generic = StartImport(kFuelioLogAlone, "log.csv", kYear);
    // Overrides the format found by StartImport and must come before PlanImport, which works from
    // the session. The figures stay the same as above; only the city, Brno, is missing from the
    // notes.
    ApplyFormat(generic, Format::Generic, kYear);
    const ImportPlan q = PlanImport(generic, {}, kYear);
    EXPECT_EQ(Rows(q), "Gasoline:1/15/2024|12539.3|12539.3|10.601|6.0491|[first: distance unknown]\n"
                       "Gasoline:2/10/2024|12539.3|12924.5|10.163|6.0604|\n");
}

// Fuelio's costs under Italian category names.
const std::string kFuelioItalian =
    "\"## Vehicle\"\n"
    "\"Name\",\"Description\",\"DistUnit\",\"FuelUnit\",\"ConsumptionUnit\"\n"
    "\"Panda\",\"\",\"0\",\"0\",\"0\"\n"
    "\"## CostCategories\"\n"
    "\"CostTypeID\",\"Name\",\"priority\",\"color\"\n"
    "\"1\",\"Assicurazione\",\"0\",\"0\"\n"
    "\"2\",\"Servizio\",\"0\",\"0\"\n"
    "\"3\",\"Bollo auto\",\"0\",\"0\"\n"
    "\"4\",\"Parcheggio\",\"0\",\"0\"\n"
    "\"## Costs\"\n"
    "\"CostTitle\",\"Date\",\"Odo\",\"CostTypeID\",\"Notes\",\"Cost\",\"flag\",\"idR\",\"read\",\"RemindOdo\","
    "\"RemindDate\",\"isTemplate\",\"RepeatOdo\",\"RepeatMonths\",\"isIncome\",\"UniqueId\"\n"
    "\"RCA\",\"2024-01-10\",\"0\",\"1\",\"\",\"412.00\",\"0\",\"0\",\"0\",\"0\",\"\",\"0\",\"0\",\"0\",\"0\",\"1\"\n"
    "\"Tagliando\",\"2024-02-10\",\"15000\",\"2\",\"\",\"180.00\",\"0\",\"0\",\"0\",\"0\",\"\",\"0\",\"0\",\"0\",\"0\","
    "\"2\"\n"
    "\"Bollo\",\"2024-03-10\",\"0\",\"3\",\"\",\"98.00\",\"0\",\"0\",\"0\",\"0\",\"\",\"0\",\"0\",\"0\",\"0\",\"3\"\n"
    "\"Centro\",\"2024-03-12\",\"0\",\"4\",\"\",\"4.50\",\"0\",\"0\",\"0\",\"0\",\"\",\"0\",\"0\",\"0\",\"0\",\"4\"\n";

TEST(ImportFaults, CategoriesInTheLanguagesOfTheHeaderWordsGoToTheirTables) {
    const ImportPlan p = Plan(kFuelioItalian, "fuelio.csv");
    EXPECT_EQ(Fates(p), "12 new\n13 new\n14 new\n15 new\n");
    // Rows are grouped by table, so Maintenance comes before Insurance although its line is later.
    // The vehicle's DistUnit of 0 means kilometres: 15000 km becomes 9320.6 miles.
    EXPECT_EQ(Rows(p), "Maintenance:2/10/2024|9320.6|Tagliando||180.00|\nInsurance:1/10/2024|RCA|412.00\n"
                       "DMV:3/10/2024|Bollo|98.00\nOther:3/12/2024|Centro|4.50\n");
    // Asks TableForCategory directly, which also covers words the file above lacks. The bytes C3
    // A6 are one letter in UTF-8; a hex escape runs on as long as hex digits follow, and the r
    // after it ends it.
    struct Case {
        const char* category;
        int mode;
    } const cases[] = {
        {"Assicurazione", Insurance}, {"Servizio", Maintenance},  {"Tagliando", Maintenance}, {"Bollo auto", DMV},
        {"Revisione", DMV},           {"Acquisto", Purchase},    {"Parcheggio", Other},     {"Forsikring", Insurance},
        {"V\xC3\xA6rksted", Maintenance}, {"Ubezpieczenie", Insurance}, {"Serwis", Maintenance}, {"Bought", Purchase},
    };
    for (const Case& c : cases) EXPECT_EQ(TableForCategory(c.category), c.mode) << c.category;
}

// Fuelly's services export with the purchase of the car.
const std::string kFuellyBought =
    "car_name,model,odometer,price,service_date,date_added,tags,service_type,sub_service_types,notes\n"
    "\"Civic\",\"Civic EX\",\"12100\",\"42.00\",\"2024-02-01\",\"2024-02-01 10:00:00\",\"\",\"service\","
    "\"engine_oil\",\"\"\n"
    "\"Civic\",\"Civic EX\",\"11950\",\"18500.00\",\"2024-01-05\",\"2024-01-05 10:00:00\",\"\",\"bought\",\"\","
    "\"from the dealer\"\n";

TEST(ImportFaults, TheCarBoughtInAFuellyServicesExportGoesToThePurchaseTable) {
    const ImportPlan p = Plan(kFuellyBought, "services.csv");
    EXPECT_EQ(Fates(p), "2 new\n3 new\n");
    // The type "bought" and the note are joined into one description. A purchase row has no
    // odometer field, so the reading of 11950 does not appear in it.
    EXPECT_EQ(Rows(p), "Maintenance:2/1/2024|12100|Engine oil||42.00|\nPurchase:1/5/2024|Bought - from the dealer|18500.00\n");
}

TEST(ImportFaults, AFileWithoutAHeaderLineSaysSo) {
    const ImportPlan p = Plan("2024-01-05,1000,10,3.00\n2024-02-01,1300,10,3.10\n", "log.csv");
    // One text serves both lines, as the fault lies in the file and not in either line.
    const std::string why = "the first line is not a header: one field per line naming each column (Date, Odometer, "
                            "Gallons, Price ...) must come first";
    EXPECT_EQ(Fates(p), "1 skipped: " + why + "\n2 skipped: " + why + "\n");
    EXPECT_EQ(Rows(p), "");
}

} // namespace
} // namespace tukan::transfer
