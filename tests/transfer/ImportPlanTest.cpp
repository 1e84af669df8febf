/*
 * Checks that exported fuel and expense logs turn into exactly the expected table rows, reminders
 * and per-line outcomes. StartImport reads the text into a session holding the detected format and
 * a first guess at the options; a test may then change those options, and PlanImport combines the
 * session with the rows the vehicle already has. Rows and Fates render the resulting plan as text,
 * which is mostly compared whole, so a changed digit, order or wording shows up as a failure. A
 * session can be planned again after its options or the existing tables change, without a new
 * StartImport. A parameterised suite runs one sample per case into empty and filled vehicles, and
 * the single tests take the edge cases.
 */
#include "transfer/Import.h"

#include "platform/Dates.h"
#include "storage/AppState.h"

#include "Fixtures.h"
#include "PlanTexts.h"

#include <gtest/gtest.h>

namespace tukan::transfer {
namespace {

using namespace fixtures;

struct Case {
    // Also becomes the suffix of the test's name through the lambda at the end of the
    // instantiation. GoogleTest therefore needs it unique, non-empty and made of letters and
    // digits, without spaces or dots.
    const char* name;
    // Borrowed from the fixtures, not copied, so the string must outlive the case.
    const std::string* file;
    Format format;
    std::string reading; // encoding, separator, decimal mark, date order, units
    // One line per planned row: table name, colon, then the cells split by |. A Gasoline row is
    // date, start odometer, end odometer, volume, unit price and notes; equal start and end
    // odometers mean that the distance is unknown. Values are in miles and gallons even when the
    // source is metric, so 40 litres reads 10.567.
    std::string rows;
    // One line per reported source line, starting with its line number in the file, where the
    // header counts too. The order is that of the file while the rows run by date, so in FuellyWeb
    // the oldest fill-up is the first row but the last fate, number 6. A section that is not
    // imported gets a single line.
    std::string fates;
    bool firstRestarts = false; // the source itself starts a new chain at its first fill-up
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter, so it has to stay
// in the same namespace as Case. Without it a failure would show the raw bytes of the struct.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// Flattens the settings found for a file into one string, so that a single comparison covers them
// all and a failure shows which one differs. A semicolon file with decimal commas in Windows-1252
// gives: Windows-1252 ';' ',' day-first km L.
std::string Reading(const ImportSession& s) {
    std::string r = s.file.encoding + " '" + std::string(1, s.file.separator) + "' '" +
                    std::string(1, s.options.decimalMark) + "' ";
    r += s.options.dateOrder == DateOrder::DayMonthYear ? "day-first" : "month-first";
    r += s.options.distance == Distance::Kilometres ? " km" : " mi";
    // A volume unit that is neither litres nor imperial gallons reads as gal, so a unit added to
    // the enum needs its own branch here.
    r += s.options.volume == Volume::Litres ? " L" : s.options.volume == Volume::ImperialGallons ? " imp" : " gal";
    return r;
}

// Must match the planner's wording exactly. If the two drift apart, the check for its absence in
// the filled-vehicle test would still pass; the comparisons of whole fates are what catch the
// change.
const char* const kUnknown = "first fill-up: distance since the one before is not known";
// The mark the planner puts at the front of the notes cell. The filled-vehicle test searches for
// it to cut it out of the expected rows.
const std::string kFirst = "[first: distance unknown]";

// The fixture adds nothing of its own; it carries the Case so that the two tests below run once
// for each sample.
class EveryFormat : public ::testing::TestWithParam<Case> {};

// With no existing rows there is nothing to measure the first fill-up from, so it starts and ends
// at the same odometer and carries the kUnknown warning. Each sample must also settle its date
// order by itself, otherwise the rows would rest on a guess.
TEST_P(EveryFormat, BecomesTheExpectedRowsInAnEmptyVehicle) {
    const Case& c = GetParam();
    ImportSession s = StartImport(*c.file, c.name, 2026);
    EXPECT_EQ(s.file.detected, c.format);
    EXPECT_EQ(Reading(s), c.reading);
    EXPECT_TRUE(s.dateOrderSettled);
    ImportPlan p = PlanImport(s, ExistingTables{}, 2026);
    EXPECT_EQ(Rows(p), c.rows);
    EXPECT_EQ(Fates(p), c.fates);
}

// Derives its expectation from the rows for an empty vehicle instead of storing a second set. The
// first Gasoline row is rewritten to start at the end of a made-up table, while the other rows
// have to stay as they are. The second half feeds the plan's own output back in as existing data
// and expects nothing new.
TEST_P(EveryFormat, ContinuesAFilledVehicleAndAddsNothingTheSecondTime) {
    const Case& c = GetParam();
    ImportSession s = StartImport(*c.file, c.name, 2026);
    // The gasoline table ends 200 miles and a month before the file's first fill-up.
    std::string expected = c.rows;
    ExistingTables filled;
    // Samples with services or taxes alone have no Gasoline row; they skip this block and their
    // expected text stays unchanged.
    if (auto at = expected.find("Gasoline:"); at != std::string::npos) {
        // The 9 is the length of "Gasoline:". For "Gasoline:1/20/2024|12000|12000|11.200" the
        // offsets point at the date, at the start odometer after the first bar and at the end
        // odometer after the second.
        const auto dateAt = at + 9, startAt = expected.find('|', at) + 1, endAt = expected.find('|', startAt) + 1;
        // The length leaves out the bar, hence the minus one. The result is dereferenced
        // unchecked, so a case's first Gasoline date has to be one that ParseDate accepts.
        const Date first = *ParseDate(expected.substr(dateAt, startAt - 1 - dateAt), 2026);
        const double end = std::stod(expected.substr(endAt, expected.find('|', endAt) - endAt));
        // This text is pasted into the expected row and compared as text, so it must be spelled as
        // the planner spells an odometer: an end of 12000 gives 11800, and 12659.2 gives 12459.2.
        const std::string tableEnd = Trimmed(end - 200, 1);
        // Thirty days and 200 miles keep the join plausible, because a gap of over a year or an
        // impossible economy would start a new chain. The largest first fill-up, 41.370 gallons,
        // still gives about 4.8 miles per gallon. For FuellyWeb the row is dated 12/21/2023 and
        // ends at 11800.
        filled.rows[Gasoline] = {{FormatDate(Date{std::chrono::sys_days{first} - std::chrono::days{30}}, "m/d/yyyy"),
                                  "900", tableEnd, "10", "2", "old"}};
        // Where the source itself restarts at its first fill-up, the table's end must not be used
        // and the row keeps its unknown distance. The check further down still demands that
        // kUnknown is absent, so the planner has to give another reason for these.
        if (!c.firstRestarts) {
            // The same rows, the first fill-up now starting where the table ends.
            expected.replace(startAt, endAt - 1 - startAt, tableEnd);
            // Searched for only after the replacement above, which can change the length of the
            // start cell and shift what follows it.
            const auto flag = expected.find(kFirst, at);
            const auto after = flag + kFirst.size();
            // Removes the separator along with the mark, so no stray punctuation is left. "[first:
            // distance unknown]; Shell" becomes "Shell", "[first: distance unknown] [partial]; BP"
            // becomes "[partial]; BP", and a mark at the end of the line goes alone, leaving the
            // line break.
            expected.erase(flag, kFirst.size() + (expected.compare(after, 2, "; ") == 0   ? 2
                                                  : expected.compare(after, 1, " ") == 0 ? 1
                                                                                           : 0));
        }
    }
    // Gives the other tables an unrelated old row, so that they are not empty either; it must not
    // change what is planned. The loop relies on the modes from Maintenance to Other being
    // consecutive integers.
    for (int m = Maintenance; m <= Other; ++m) filled.rows[m] = {{"1/1/2000", "Old", "5", "", "", ""}};
    ImportPlan p = PlanImport(s, filled, 2026);
    EXPECT_EQ(Rows(p), expected);
    EXPECT_EQ(Fates(p).find(kUnknown), std::string::npos);

    // Everything it would add, already there: nothing twice.
    ExistingTables again = filled;
    // Modes count from 1, so index 0 of the arrays is never touched. Appending to a copy of filled
    // keeps the made-up end row in place, and the planned rows must be recognised in the very form
    // the planner wrote them.
    for (int m = 1; m <= kModes; ++m)
        again.rows[m].insert(again.rows[m].end(), p.newRows[m].begin(), p.newRows[m].end());
    // Reminders are recognised by their text, so the text is all that is handed back. In this
    // suite the Fuelio sample is the one whose fates list reminders.
    for (const auto& r : p.newReminders) again.reminderTexts.push_back(r.Text);
    ImportPlan second = PlanImport(s, again, 2026);
    EXPECT_EQ(second.TotalNew(), 0) << Rows(second);
}

// To add a format, add its fixture and a Case here. In a Gasoline block a row normally starts
// where the previous one ended, as in 12000, 12039, 12319, 12620; breaks in that chain carry a
// mark in the notes. String literals are split after \x9F where an e follows, because e is a hex
// digit and would be read as part of the escape.
INSTANTIATE_TEST_SUITE_P(
    Import, EveryFormat,
    ::testing::Values(
        Case{"FuellyWeb", &kFuellyWeb, Format::FuellyWeb, "UTF-8 ',' '.' month-first mi gal",
             "Gasoline:1/20/2024|12000|12000|11.200|3.1|[first: distance unknown]; Shell\n"
             "Gasoline:2/1/2024|12000|12039|4.500|3.199|[partial]; Shell; top up\n"
             "Gasoline:2/15/2024|12039|12319|10.000|3.299|[missed fill-up before]; Exxon\n"
             "Gasoline:3/1/2024|12319|12620|10.000|3.459|Shell; road 'trip'\n",
             "2 new\n3 skipped: another vehicle (Jeep)\n4 new, with a warning: missed fill-up before\n"
             "5 new, with a warning: partial fill-up\n6 new, with a warning: " +
                 std::string(kUnknown) + "\n"},
        Case{"FuellyMetric", &kFuellyMetric, Format::FuellyWeb, "UTF-8 with BOM ',' '.' month-first km L",
             "Gasoline:4/1/2024|62137.1|62137.1|10.567|6.6585|[first: distance unknown]; Aral\n"
             "Gasoline:4/10/2024|62137.1|62385.6|7.925|7.0371|[odometer derived from trip]; Esso\n"
             "Gasoline:5/2/2024|62385.6|62447.8|11.941|6.81|Aral\n",
             "2 new\n3 new, with a warning: odometer worked out from the trip distance\n"
             "4 new, with a warning: " +
                 std::string(kUnknown) + "\n"},
        Case{"FuellyApp", &kFuellyApp, Format::FuellyApp, "UTF-8 ',' '.' month-first mi gal",
             "Gasoline:6/1/2024|10000|10000|6.000|3.599|[first: distance unknown] [partial]; Shell, Oak Rd\n"
             "Gasoline:6/10/2024|10000|10250|12.000|3.499|Chevron, Main St\n"
             "Maintenance:6/5/2024|10100|Clutch|Joe's Garage|1249.00|new clutch\n",
             "2 new\n3 new\n4 new, with a warning: " + std::string(kUnknown) + "; partial fill-up\n"},
        Case{"FuellyServices", &kFuellyServices, Format::FuellyServices, "UTF-8 ',' '.' month-first mi gal",
             "Maintenance:2/1/2024|12100|Engine oil, oil filter||12.00|5W-30; diy\n"
             "DMV:3/1/2024|Mot|30.00\n"
             "Purchase:3/5/2024|Purchase - roof rack|1208.50\n"
             "Other:2/20/2024|Car wash|8.00\n",
             "2 new\n3 new\n4 new\n5 new\n"},
        Case{"ACar", &kACar, Format::ACar, "UTF-8 ',' '.' day-first mi gal",
             "Gasoline:6/13/2024|106421|106421|20.100|3.969|[first: distance unknown] [missed fill-up before]; Sunoco\n"
             "Maintenance:6/2/2024|106100|Engine Oil, Oil Filter|Quick Lube|89.50|full synthetic\n"
             "DMV:6/3/2024|Registration|120.00\n",
             "11 new, with a warning: " + std::string(kUnknown) +
                 "; missed fill-up before\n15 new\n16 new\n"
                 "20 skipped: trip records are not imported\n"},
        Case{"Fuelio", &kFuelio, Format::Fuelio, "UTF-8 ',' '.' month-first km L",
             "Gasoline:1/15/2024|12539.3|12539.3|10.567|6.0529|[first: distance unknown]\n"
             "Gasoline:2/10/2024|12539.3|12924.5|10.171|6.0567|Brno; after trip\n"
             "Maintenance:1/20/2024|12613.8|Annual service||250.00|brakes too\n"
             "Insurance:1/2/2024|Liability|480.00\n"
             "Other:2/10/2024|Fuel tank 2: 30.1 L|21.07\n",
             // A gasoline car has no table for the LPG tank: a cost, and said so.
             "6 new, with a warning: a fill-up of LPG, which this vehicle does not run on: kept as a cost\n"
             "7 new\n8 new, with a warning: " + std::string(kUnknown) +
                 "\n16 new\n17 new\n"
                 "18 new: a reminder: Next service, due 1/20/2025\n19 new: a reminder: Tyre change, due 10/1/2024\n"
                 "20 skipped: income is not an expense\n"},
        Case{"Drivvo", &kDrivvo, Format::Drivvo, "UTF-8 ',' '.' month-first km L",
             "Gasoline:2/20/2024|24854.8|24854.8|5.283|5.6743|[first: distance unknown] [partial]; BP; Trip\n"
             "Gasoline:3/10/2024|24854.8|25165.5|10.567|5.5229|Shell; full tank\n"
             "Maintenance:3/1/2024|24979.1|Oil change|Joe's Garage|45.50|synthetic\n"
             "Maintenance:3/1/2024|24979.1|Oil filter|Joe's Garage|12.00|\n"
             "Insurance:3/5/2024|Insurance|350.00\n"
             "Other:3/6/2024|Parking|8.00\n",
             "3 new\n4 new, with a warning: " + std::string(kUnknown) +
                 "; partial fill-up\n8 new\n9 new\n13 new\n"
                 "14 new\n"},
        Case{"DrivvoPortuguese", &kDrivvoPortuguese, Format::Drivvo, "UTF-8 with BOM ',' '.' month-first km L",
             "Gasoline:4/5/2024|9072|9072|10.567|21.9175|[first: distance unknown]; Shell\n"
             "Gasoline:4/20/2024|9072|9382.7|10.567|22.2961|[partial]; Ipiranga\n"
             "Maintenance:4/12/2024|9258.4|Troca de \xC3\xB3leo|Oficina|180.00|\n",
             "3 new, with a warning: partial fill-up\n4 new, with a warning: " + std::string(kUnknown) + "\n8 new\n"},
        // Its duration column "Dura\xC3\xA7\xC3\xA3o (min)" is no distance: the odometer's kilometres hold.
        Case{"DrivvoPortuguese30", &kDrivvoPortuguese30, Format::Drivvo, "UTF-8 with BOM ',' '.' month-first km L",
             "Gasoline:5/2/2024|9693.4|9693.4|10.567|22.2961|[first: distance unknown]; Ipiranga\n"
             "Gasoline:5/20/2024|9693.4|10004.1|10.567|22.6746|Shell; viagem\n",
             "3 new\n4 new, with a warning: " + std::string(kUnknown) + "\n"},
        Case{"LubeLoggerGas", &kLubeLoggerGas, Format::LubeLoggerGas, "UTF-8 ',' ',' day-first mi gal",
             "Gasoline:1/6/2024|1200|1200|41.370|1.720|[first: distance unknown]\n"
             "Gasoline:1/20/2024|1200|1650|38.200|1.720|premier plein; ville\n"
             "Gasoline:2/2/2024|1650|2100|20.000|1.720|[partial] [missed fill-up before]\n",
             "2 new, with a warning: " + std::string(kUnknown) +
                 "\n3 new\n"
                 "4 new, with a warning: partial fill-up; missed fill-up before\n"},
        Case{"LubeLoggerService", &kLubeLoggerService, Format::LubeLoggerService, "UTF-8 ',' '.' month-first mi gal",
             "Maintenance:1/6/2024|15000|Brake pads||1249.00|front and rear\n"
             "Maintenance:2/14/2024|15400|Wiper blades||49.95|\n",
             "2 new\n3 new\n"},
        Case{"LubeLoggerServiceTemplate", &kLubeLoggerServiceTemplate, Format::LubeLoggerService,
             "UTF-8 ',' '.' month-first mi gal", "Maintenance:1/16/2024|15000|Brake pads||210.00|front\n", "2 new\n"},
        Case{"LubeLoggerTax", &kLubeLoggerTax, Format::LubeLoggerTax, "UTF-8 ',' '.' month-first mi gal",
             "DMV:3/15/2024|Vehicle registration - two years|85.00\n", "2 new\n"},
        Case{"LubeLoggerTaxTemplate", &kLubeLoggerTaxTemplate, Format::LubeLoggerTax,
             "UTF-8 ',' '.' month-first mi gal", "DMV:3/15/2024|Road tax - annual|120.00\n", "2 new\n"},
        Case{"SimplyAuto", &kSimplyAuto, Format::SimplyAuto, "UTF-8 ',' '.' month-first mi gal",
             "Gasoline:1/3/2024|5000|5000|10.500|3.500|[first: distance unknown]; Costco, Costco Main\n"
             "Gasoline:1/20/2024|5000|5300|9.800|3.500|[partial]; Costco, Costco Main\n"
             "Maintenance:1/22/2024|5350|Tire Rotation, Oil Change|Jiffy|59.99|\n"
             "Other:1/23/2024|Car Wash|15.00\n",
             "2 new, with a warning: " + std::string(kUnknown) +
                 "\n3 new, with a warning: partial fill-up\n4 new\n"
                 "5 new\n6 skipped: an odometer reading without a cost\n"},
        Case{"Spritmonitor", &kSpritmonitor, Format::Spritmonitor, "Windows-1252 ';' ',' day-first km L",
             "Gasoline:2/15/2024|31814.2|31814.2|9.246|6.776|[first: distance unknown]; Esso\n"
             "Gasoline:3/1/2024|31814.2|32124.9|5.283|7.000|[partial]; Shell\n"
             "Gasoline:3/15/2024|32124.9|32503.9|10.157|6.810|Aral; Stra\xC3\x9F"
             "e\n",
             "2 new\n3 new, with a warning: partial fill-up\n4 new, with a warning: " + std::string(kUnknown) + "\n",
             true},
        // Type 0 is an invalid fueling; a jump far past the trip column is a missed fill-up; type 3 restarts.
        Case{"SpritmonitorGerman", &kSpritmonitorGerman, Format::Spritmonitor, "Windows-1252 ';' ',' day-first km L",
             "Gasoline:5/1/2024|12659.2|12659.2|10.039|6.586|[first: distance unknown]\n"
             "Gasoline:5/15/2024|12659.2|12969.9|9.246|6.624|Stra\xC3\x9F"
             "e\n"
             "Gasoline:6/1/2024|12969.9|14540.1|7.925|6.587|[missed fill-up before]\n"
             "Gasoline:6/10/2024|14912.9|14912.9|10.567|6.624|[first: distance unknown]; neu\n",
             "2 new, with a warning: the source starts a new distance chain here\n"
             "3 new, with a warning: missed fill-up before\n4 skipped: invalid fueling\n5 new\n"
             "6 new, with a warning: " +
                 std::string(kUnknown) + "\n"},
        Case{"RoadTrip", &kRoadTrip, Format::RoadTrip, "UTF-8 ',' '.' month-first mi gal",
             "Gasoline:2/3/2023|30000|30000|12.500|3.299|[first: distance unknown]; Costco\n"
             "Gasoline:2/17/2023|30000|30310|10.100|3.359|[partial]; Shell; two lines\n"
             "Gasoline:3/1/2023|30310|30600|11.000|3.199|Costco\n"
             "Maintenance:2/20/2023|30400|Oil change|Jiffy Lube|49.95|synthetic\n"
             "DMV:7/31/2023|Registration|85.00\n"
             "Purchase:12/1/2022|Purchase - used|18500.00\n"
             "Other:8/1/2023|Car wash|\n",
             "8 new, with a warning: " + std::string(kUnknown) +
                 "\n9 new, with a warning: partial fill-up\n11 new\n16 new\n17 new\n18 new, with a warning: no cost\n"
             "23 skipped: section \"ROAD TRIPS\" is not imported\n"
             "28 skipped: section \"VEHICLE\" is not imported\n37 new\n38 skipped: a valuation, not an expense\n",
             true},
        Case{"MyCars", &kMyCars, Format::MyCars, "UTF-8 ',' '.' month-first km L",
             "Gasoline:3/2/2024|29825.8|29825.8|9.378|6.81|[first: distance unknown]; Total\n"
             "Gasoline:3/20/2024|29825.8|30198.6|7.952|7.0371|Esso; autoroute\n",
             "10 new, with a warning: " + std::string(kUnknown) +
                 "\n11 new\n"
                 "14 skipped: entity \"car\" is not imported\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// The first fill-up, of 1/20, continues from 11800, the end of the table row dated before it, and
// not from 12319, the end of the last row. The 2/15 fill-up counts as present although its notes
// differ and the table writes a two-digit year. Being a duplicate does not remove it from the
// chain: the 3/1 row starts at its end, 12319.
TEST(ImportPlan, AFilledTableContinuesTheOdometerChainAndSkipsWhatItHolds) {
    ImportSession s = StartImport(kFuellyWeb, "fuelly.csv", 2026);
    ExistingTables ex;
    ex.rows[Gasoline] = {{"1/10/24", "11500", "11800", "10", "3.0", ""},
                         {"2/15/24", "12039", "12319", "10", "3.299", "typed by hand"}};
    ImportPlan p = PlanImport(s, ex, 2026);
    // The first fill-up starts where the table reaches it; the one already typed in is a duplicate.
    EXPECT_EQ(Rows(p), "Gasoline:1/20/2024|11800|12000|11.200|3.1|Shell\n"
                       "Gasoline:2/1/2024|12000|12039|4.500|3.199|[partial]; Shell; top up\n"
                       "Gasoline:3/1/2024|12319|12620|10.000|3.459|Shell; road 'trip'\n");
    EXPECT_EQ(Fates(p), "2 new\n3 skipped: another vehicle (Jeep)\n4 duplicate: already in Gasoline\n"
                        "5 new, with a warning: partial fill-up\n6 new\n");
}

// The table's only row ends at 90300, far above the file's 12000, and is dated after the whole
// file. Taking it as the start would give a negative distance, so start and end both become 12000.
TEST(ImportPlan, ATableEndingAboveTheFirstOdometerGivesAnUnknownDistance) {
    ImportSession s = StartImport(kFuellyWeb, "fuelly.csv", 2026);
    ExistingTables ex;
    ex.rows[Gasoline] = {{"1/10/25", "90000", "90300", "10", "3.0", ""}};
    ImportPlan p = PlanImport(s, ex, 2026);
    // Asserts instead of expecting, because the lines below index into the rows and would read out
    // of bounds if there were none.
    ASSERT_EQ(p.newRows[Gasoline].size(), 4u);
    EXPECT_EQ(p.newRows[Gasoline][0][1], "12000");
    EXPECT_EQ(p.newRows[Gasoline][0][2], "12000");
}

// Without a choice the Civic, listed first, is planned and the Jeep's line skipped, as the tests
// above show. The option is read when planning, so changing it after StartImport is enough. The
// Jeep's one fill-up then begins its own chain, untouched by the Civic's odometer.
TEST(ImportPlan, OtherSourceVehicleChosen) {
    ImportSession s = StartImport(kFuellyWeb, "fuelly.csv", 2026);
    EXPECT_EQ(s.vehicles, (std::vector<std::string>{"Civic", "Jeep"}));
    s.options.vehicle = "Jeep";
    ImportPlan p = PlanImport(s, ExistingTables{}, 2026);
    EXPECT_EQ(Rows(p), "Gasoline:2/20/2024|50300|50300|16.500|3.399|[first: distance unknown]; BP\n");
}

TEST(ImportPlan, BadRowsAreReportedByLineAndTheOthersKept) {
    const std::string file = "Date,Odometer,Gallons,Price,Notes\n"
                             "2024-01-05,1000,10,3.00,\n"
                             "2024-13-45,1300,10,3.00,bad date\n"
                             "2024-01-20,1300,ten,3.00,bad volume\n"
                             "2024-02-01,900,10,3.00,odometer went back\n"
                             "2024-02-10,1600,,3.00,no volume\n"
                             "2024-02-20,1900,10,3.10,\n"
                             ",2200,10,3.10,\n";
    ImportSession s = StartImport(file, "log.csv", 2026);
    EXPECT_EQ(s.file.detected, Format::Generic);
    ImportPlan p = PlanImport(s, ExistingTables{}, 2026);
    EXPECT_EQ(Rows(p), "Gasoline:1/5/2024|1000|1000|10.000|3|[first: distance unknown]\n"
                       "Gasoline:2/20/2024|1000|1900|10.000|3.1|\n");
    EXPECT_EQ(Fates(p), "2 new, with a warning: " + std::string(kUnknown) +
                            "\n"
                            "3 skipped: date \"2024-13-45\" is not a date\n"
                            "4 skipped: Volume \"ten\" is not a number\n"
                            "5 skipped: odometer 900 Mi. is below the previous fill-up's 1000\n"
                            "6 skipped: no volume\n7 new\n8 skipped: no date\n");
}

// The existing 1999 rows and the file's two services make 2001, one over the default limit of
// 2000. Neither service is taken, although one would still fit. The sample's other four rows stay,
// and TotalNew leaves the refused ones out.
TEST(ImportPlan, ATableThatWouldPassItsLimitIsRefusedWhole) {
    ImportSession s = StartImport(kDrivvo, "drivvo.csv", 2026);
    ExistingTables ex;
    ex.rows[Maintenance].assign(1999, TableRow{"1/1/20", "1", "x", "", "1", ""});
    ImportPlan p = PlanImport(s, ex, 2026);
    EXPECT_TRUE(p.refused[Maintenance]);
    EXPECT_FALSE(p.refused[Gasoline]);
    EXPECT_EQ(p.refusal[Maintenance], "the Maintenance table would have 2001 rows, more than 2000");
    EXPECT_EQ(p.TotalNew(), 4);
    EXPECT_NE(Fates(p).find("8 skipped: the Maintenance table would have 2001 rows, more than 2000\n"
                            "9 skipped: the Maintenance table would have 2001 rows, more than 2000\n"),
              std::string::npos);
}

// A table that passes its limit or cannot be read keeps none of its rows,
// only how many it would have taken; the other tables keep theirs in order.
TEST(ImportPlan, ARefusedTableKeepsNoRowsAndTheOthersKeepTheirs) {
    // The expected texts are kept in parts, one per table, so that each case below can be put
    // together from the tables that survive.
    const std::string gas = "Gasoline:2/20/2024|24854.8|24854.8|5.283|5.6743|[first: distance unknown] [partial]; BP; Trip\n"
                            "Gasoline:3/10/2024|24854.8|25165.5|10.567|5.5229|Shell; full tank\n";
    const std::string maintenance = "Maintenance:3/1/2024|24979.1|Oil change|Joe's Garage|45.50|synthetic\n"
                                    "Maintenance:3/1/2024|24979.1|Oil filter|Joe's Garage|12.00|\n";
    const std::string others = "Insurance:3/5/2024|Insurance|350.00\nOther:3/6/2024|Parking|8.00\n";
    const std::string gasFates = "3 new\n4 new, with a warning: " + std::string(kUnknown) + "; partial fill-up\n";
    // The text in brackets is what the case stores in ex.problem, and the planner must quote it
    // unchanged in each affected line's fate.
    const std::string unread = "the Maintenance table's file could not be read (Input past end of file)";
    // Local to this test and hides the Case of the parameterised suite.
    struct Case {
        const char* name;
        // Passed as the fourth argument of PlanImport. The limit itself is allowed: with empty
        // tables, two rows pass a limit of two and fail a limit of one.
        int rowLimit;
        bool maintenanceUnreadable;
        std::string tables, rows, fates;
    } cases[] = {
        {"two tables past a limit of one", 1, false,
         "Gasoline 2 refused, Maintenance 2 refused, Insurance 1, Other 1, ", others,
         "3 skipped: the Gasoline table would have 2 rows, more than 1\n"
         "4 skipped: the Gasoline table would have 2 rows, more than 1\n"
         "8 skipped: the Maintenance table would have 2 rows, more than 1\n"
         "9 skipped: the Maintenance table would have 2 rows, more than 1\n13 new\n14 new\n"},
        {"every table at a limit of two", 2, false, "Gasoline 2, Maintenance 2, Insurance 1, Other 1, ",
         gas + maintenance + others, gasFates + "8 new\n9 new\n13 new\n14 new\n"},
        {"an unreadable table", 2000, true, "Gasoline 2, Maintenance 2 refused, Insurance 1, Other 1, ", gas + others,
         gasFates + "8 skipped: " + unread + "\n9 skipped: " + unread + "\n13 new\n14 new\n"},
    };
    for (const auto& c : cases) {
        ImportSession s = StartImport(kDrivvo, "drivvo.csv", 2026);
        ExistingTables ex;
        if (c.maintenanceUnreadable) {
            // Refuses the table whatever the row limit is: here two rows face a limit of 2000 and
            // are still turned away.
            ex.unreadable[Maintenance] = true;
            ex.problem[Maintenance] = "Input past end of file";
        }
        ImportPlan p = PlanImport(s, ex, 2026, c.rowLimit);
        std::string tables;
        for (int m = 1; m <= kModes; ++m) {
            // offered counts the rows a table would have taken, refused or not; tables the file
            // has nothing for are left out of the summary.
            if (p.offered[m] == 0) continue;
            tables += TableName(m) + " " + std::to_string(p.offered[m]) + (p.refused[m] ? " refused" : "") + ", ";
            if (p.refused[m]) {
                // newRows and newLines must be emptied together, or line numbers would remain for
                // rows that no longer exist.
                EXPECT_TRUE(p.newRows[m].empty() && p.newLines[m].empty()) << c.name;
            }
        }
        EXPECT_EQ(tables, c.tables) << c.name;
        EXPECT_EQ(Rows(p), c.rows) << c.name;
        EXPECT_EQ(Fates(p), c.fates) << c.name;
    }
}

// A file with no record in it, read as any format, plans nothing and says nothing.
TEST(ImportPlan, AFileWithoutRecordsPlansNothingInEveryFormat) {
    // Nothing at all, bare line breaks of both kinds, and a line holding a separator between blank
    // cells: three ways of having no record.
    for (const std::string file : {"", "\n\r\n", " , \t\n"}) {
        ImportSession s = StartImport(file, "empty.csv", 2026);
        for (int f = 0; f < kFormatCount; ++f) {
            // The same session is switched from format to format, so this also checks that nothing
            // left by one format turns up under the next. The cast relies on the formats being
            // numbered from 0 without gaps.
            ApplyFormat(s, static_cast<Format>(f), 2026);
            const ImportPlan p = PlanImport(s, ExistingTables{}, 2026);
            // Joining the two texts lets one comparison require that both are empty.
            EXPECT_EQ(Rows(p) + Fates(p), "") << FormatName(static_cast<Format>(f));
            EXPECT_TRUE(p.notices.empty()) << FormatName(static_cast<Format>(f));
        }
    }
}

// Fill-ups with a trip and no odometer start where the table ends; imported
// again, the table ends further on, and they are there already all the same.
TEST(ImportPlan, TripOnlyFillUpsImportedAgainAddNothing) {
    const std::string file = "Date,Trip,Gallons,Price\n2024-01-05,300,10,3\n2024-01-20,280.5,9.5,3.1\n";
    struct Case {
        const char* name;
        std::vector<TableRow> table;
        std::string rows;
    } cases[] = {
        {"into an empty table", {},
         "Gasoline:1/5/2024|0|300|10.000|3|[odometer derived from trip]\n"
         "Gasoline:1/20/2024|300|580.5|9.500|3.1|[odometer derived from trip]\n"},
        {"after a fill-up", {{"12/20/2023", "900", "1200", "10", "3", ""}},
         "Gasoline:1/5/2024|1200|1500|10.000|3|[odometer derived from trip]\n"
         "Gasoline:1/20/2024|1500|1780.5|9.500|3.1|[odometer derived from trip]\n"},
    };
    for (const auto& c : cases) {
        ImportSession s = StartImport(file, "trips.csv", 2026);
        ExistingTables ex;
        ex.rows[Gasoline] = c.table;
        const ImportPlan first = PlanImport(s, ex, 2026);
        EXPECT_EQ(Rows(first), c.rows) << c.name;
        // The planned rows go in after the existing one, which keeps the table in date order for
        // the second plan.
        ex.rows[Gasoline].insert(ex.rows[Gasoline].end(), first.newRows[Gasoline].begin(),
                                 first.newRows[Gasoline].end());
        const ImportPlan again = PlanImport(s, ex, 2026);
        EXPECT_EQ(Rows(again), "") << c.name;
        EXPECT_EQ(Fates(again), "2 duplicate: already in Gasoline\n3 duplicate: already in Gasoline\n") << c.name;
    }
}

// Parking goes to Other by default. The entry in categoryTable, keyed by the category as the file
// spells it, overrides that, and the row must move and not appear in both tables.
TEST(ImportPlan, CategoriesGoWhereTheUserSays) {
    ImportSession s = StartImport(kDrivvo, "drivvo.csv", 2026);
    EXPECT_EQ(s.categories, (std::vector<std::string>{"Service", "Insurance", "Parking"}));
    s.options.categoryTable["Parking"] = DMV;
    ImportPlan p = PlanImport(s, ExistingTables{}, 2026);
    ASSERT_EQ(p.newRows[DMV].size(), 1u);
    EXPECT_EQ(p.newRows[DMV][0][1], "Parking");
    EXPECT_TRUE(p.newRows[Other].empty());
}

// The close pairs guard the matching rules. MOT is a DMV word but must not match inside Motor
// wash, and inspection alone means Maintenance while an emissions inspection belongs to DMV. Words
// are matched in several languages, with non-ASCII ones given as UTF-8 bytes.
TEST(ImportPlan, CategoryWords) {
    struct Case {
        const char* category;
        int mode;
    } cases[] = {
        {"Oil change", Maintenance},
        {"Tyres", Maintenance},
        {"Servi\xC3\xA7o", Maintenance},
        {"Liability insurance", Insurance},
        {"Seguro", Insurance},
        {"Kfz-Versicherung", Insurance},
        {"Road tax", DMV},
        {"MOT", DMV},
        {"T\xC3\x9C"
         "V",
         DMV},
        {"Vehicle registration", DMV},
        {"License plates", DMV},
        {"Loan payment", Purchase},
        {"Lease", Purchase},
        {"Parking", Other},
        {"Tolls", Other},
        {"Motor wash", Other},
        {"\xD0\xA1\xD1\x82\xD1\x80\xD0\xB0\xD1\x85\xD0\xBE\xD0\xB2\xD0\xBA\xD0\xB0", Insurance},
        {"Emissions inspection", DMV},
        {"Inspection", Maintenance},
    };
    for (const auto& c : cases) EXPECT_EQ(TableForCategory(c.category), c.mode) << c.category;
}

// With no volume column the lines are costs, sorted into tables by category. The notes join the
// description after a dash when there are any, so Parken stands alone. 05.01.2024 is read day
// first as 1/5/2024, and "480,00" with its decimal comma as 480.00. A line with nothing but a date
// is skipped.
TEST(ImportPlan, AGenericFileOfCostsGoesByItsCategories) {
    const std::string file = "Date;Category;Amount paid;Notes\n"
                             "05.01.2024;Versicherung;\"480,00\";Haftpflicht\n"
                             "06.01.2024;Parken;\"3,50\";\n"
                             "07.01.2024;;;\n";
    ImportSession s = StartImport(file, "kosten.csv", 2026);
    EXPECT_EQ(s.file.detected, Format::Generic);
    EXPECT_EQ(s.options.decimalMark, ',');
    ImportPlan p = PlanImport(s, ExistingTables{}, 2026);
    EXPECT_EQ(Rows(p), "Insurance:1/5/2024|Versicherung - Haftpflicht|480.00\nOther:1/6/2024|Parken|3.50\n");
    EXPECT_EQ(Fates(p), "2 new\n3 new\n4 skipped: no cost and no description\n");
}

// 01/02 and 03/04 are valid either way round, so the order stays open. 25/04 can only be day
// first, and that one line settles the whole file: the earlier 01/02/2024 becomes 2/1/2024, the
// first of February.
TEST(ImportPlan, DateOrderIsAskedOnlyWhenNoDateSettlesIt) {
    const std::string open = "Date,Odometer,Gallons,Price\n01/02/2024,100,5,3\n03/04/2024,200,5,3\n";
    ImportSession s = StartImport(open, "a.csv", 2026);
    EXPECT_FALSE(s.dateOrderSettled);
    const std::string settled = open + "25/04/2024,300,5,3\n";
    ImportSession t = StartImport(settled, "b.csv", 2026);
    EXPECT_TRUE(t.dateOrderSettled);
    EXPECT_EQ(t.options.dateOrder, DateOrder::DayMonthYear);
    ImportPlan p = PlanImport(t, ExistingTables{}, 2026);
    EXPECT_EQ(p.newRows[Gasoline][0][0], "2/1/2024");
    EXPECT_EQ(p.newRows[Gasoline][2][0], "4/25/2024");
}

// The total wins over the unit price. Ten litres are 2.642 gallons, and 12.50 / 2.642 gives 4.731,
// which multiplied back rounds to 12.50. Converting 1.234 per litre would have given 4.671 and a
// total of 12.34.
TEST(ImportPlan, ThePriceReproducesTheTotalOrSaysSo) {
    // 10 L at 1.234/L is 12.34; a total of 12.50 does not fit the unit price.
    const std::string file = "Date,Odometer,Litres,Price per unit,Total\n2024-01-05,1000,10,1.234,12.50\n";
    ImportSession s = StartImport(file, "a.csv", 2026);
    EXPECT_EQ(s.options.volume, Volume::Litres);
    ImportPlan p = PlanImport(s, ExistingTables{}, 2026);
    ASSERT_EQ(p.newRows[Gasoline].size(), 1u);
    EXPECT_EQ(p.newRows[Gasoline][0][3], "2.642");
    EXPECT_EQ(p.newRows[Gasoline][0][4], "4.731");
}

TEST(ImportPlan, AValueBeyondTheTablesRangeRefusesItsLine) {
    // 10^300 once put stack bytes into the $/Gal. cell; 10^17 overflowed the
    // price fitting; a price per litre that is in range can be out of range
    // per gallon.
    const std::string huge = "1" + std::string(300, '0');
    const std::string file = "Date,Odometer,Litres,Price per unit,Total\n"
                             "2024-01-05,1000,10,,30.00\n"
                             "2024-01-20,1300,10,," + huge + "\n"
                             "2024-02-01,1600,10,,100000000000000000\n"
                             "2024-02-10,1900,10,800000000000000,\n"
                             "2024-02-20,2200,10,,-900000000000001\n"
                             "2024-03-01,1050,10,,900000000000000\n";
    ImportSession s = StartImport(file, "big.csv", 2026);
    ImportPlan p = PlanImport(s, ExistingTables{}, 2026);
    const std::string beyond = "\" is beyond 900000000000000, the largest value a table holds\n";
    // The last line is kept with a warning because doubles of that size are too coarse for cents:
    // neighbouring values lie 0.0625 apart near the price and 0.125 apart near the total.
    EXPECT_EQ(Fates(p), "2 new, with a warning: " + std::string(kUnknown) + "\n" +
                            "3 skipped: Total cost \"" + huge + beyond +
                            "4 skipped: Total cost \"100000000000000000" + beyond +
                            "5 skipped: a value worked out from this line is beyond 900000000000000, the largest "
                            "value a table holds\n"
                            "6 skipped: Total cost \"-900000000000001" + beyond +
                            "7 new, with a warning: gallons x price does not give the total 900000000000000.00 to "
                            "the cent\n");
    EXPECT_EQ(Rows(p), "Gasoline:1/5/2024|1000|1000|2.642|11.355|[first: distance unknown]\n"
                       "Gasoline:3/1/2024|1000|1050|2.642|340651021953065.875000|\n");
}

// What is wrong with a value, said as such; a fill-up that cost nothing comes in with a word.
TEST(ImportPlan, ALineSaysWhatIsWrongWithItsValue) {
    const std::string file = "Date,Odometer,Gallons,Total\n"
                             "2024-01-05,1000,10,30.00\n"
                             "2024-01-10,-5,10,30.00\n"
                             "2024-01-20,1300,-3,30.00\n"
                             "2024-02-01,1600,10,999999999999999999999\n"
                             "2024-02-10,1900,10,0\n";
    ImportSession s = StartImport(file, "values.csv", 2026);
    ImportPlan p = PlanImport(s, ExistingTables{}, 2026);
    EXPECT_EQ(Fates(p), "2 new, with a warning: " + std::string(kUnknown) +
                            "\n"
                            "3 skipped: odometer -5 is negative\n"
                            "4 skipped: volume -3 is negative\n"
                            "5 skipped: Total cost \"999999999999999999999\" is beyond 900000000000000, the largest "
                            "value a table holds\n"
                            "6 new, with a warning: a fill-up that cost nothing\n");
    EXPECT_EQ(Rows(p), "Gasoline:1/5/2024|1000|1000|10.000|3.000|[first: distance unknown]\n"
                       "Gasoline:2/10/2024|1000|1900|10.000|0.000|\n");
}

// A fill-up a year or more after the table's last one, or one whose miles per
// gallon no car gives, starts a new chain instead of taking the distance.
TEST(ImportPlan, AChainBreaksAtAGapOrAnImpossibleEconomy) {
    struct Break {
        const char* name;
        TableRow tableEnd;
        std::string file;
        std::string rows;
        std::string fates;
    } cases[] = {
        {"years-old table end",
         {"6/1/2005", "2500", "2890", "10", "2", ""},
         "Date,Odometer,Gallons,Price\n2024-01-05,41250,10.4,3.00\n",
         "Gasoline:1/5/2024|41250|41250|10.400|3|[first: distance unknown]\n",
         "2 new, with a warning: a new distance chain: more than a year after the fill-up before (6/1/2005)\n"},
        {"far too many miles per gallon",
         {"12/1/2023", "2500", "2890", "10", "2", ""},
         "Date,Odometer,Gallons,Price\n2024-01-05,41250,10.4,3.00\n",
         "Gasoline:1/5/2024|41250|41250|10.400|3|[first: distance unknown]\n",
         "2 new, with a warning: a new distance chain: 38360 Mi. on 10.400 Gal. would be 3688.5 MPG\n"},
        {"within the file",
         {"12/1/2023", "2500", "2890", "10", "2", ""},
         "Date,Odometer,Gallons,Price\n2024-01-05,3190,10,3.00\n2024-01-20,3191,10,3.00\n"
         "2024-02-05,3490,10,3.00\n2025-03-01,3790,10,3.00\n",
         "Gasoline:1/5/2024|2890|3190|10.000|3|\n"
         "Gasoline:1/20/2024|3191|3191|10.000|3|[first: distance unknown]\n"
         "Gasoline:2/5/2024|3191|3490|10.000|3|\n"
         "Gasoline:3/1/2025|3790|3790|10.000|3|[first: distance unknown]\n",
         "2 new\n3 new, with a warning: a new distance chain: 1 Mi. on 10.000 Gal. would be 0.1 MPG\n4 new\n"
         "5 new, with a warning: a new distance chain: more than a year after the fill-up before (2/5/2024)\n"},
        {"a partial fill-up keeps its chain",
         {"12/1/2023", "2500", "2890", "10", "2", ""},
         "Date,Odometer,Gallons,Price,Partial\n2024-01-05,3190,0.5,3.00,1\n",
         "Gasoline:1/5/2024|2890|3190|0.500|3|[partial]\n",
         "2 new, with a warning: partial fill-up\n"},
    };
    for (const Break& c : cases) {
        ImportSession s = StartImport(c.file, "gap.csv", 2026);
        ExistingTables ex;
        ex.rows[Gasoline] = {c.tableEnd};
        ImportPlan p = PlanImport(s, ex, 2026);
        EXPECT_EQ(Rows(p), c.rows) << c.name;
        EXPECT_EQ(Fates(p), c.fates) << c.name;
    }
}

// Four cost lines with isTemplate set to 1, which become reminders instead of rows. The distances
// are kilometres chosen to come out even: 32186.88 is 20,000 miles and 8046.72 is 5,000. A 0 in
// RemindOdo, RepeatOdo or RepeatMonths means none. The third line has an unreadable date and the
// fourth repeats the first one's title with another date.
const std::string kFuelioReminders =
    "\"## Vehicle\"\n\"Name\",\"Description\",\"DistUnit\",\"FuelUnit\"\n\"Car\",\"\",\"0\",\"0\"\n"
    "\"## CostCategories\"\n\"CostTypeID\",\"Name\",\"priority\",\"color\"\n\"1\",\"Service\",\"0\",\"#f00\"\n"
    "\"2\",\"Registration\",\"0\",\"#0f0\"\n"
    "\"## Costs\"\n"
    "\"CostTitle\",\"Date\",\"Odo\",\"CostTypeID\",\"Notes\",\"Cost\",\"flag\",\"idR\",\"read\",\"RemindOdo\","
    "\"RemindDate\",\"isTemplate\",\"RepeatOdo\",\"RepeatMonths\",\"isIncome\",\"UniqueId\"\n"
    "\"Oil change\",\"2024-06-01\",\"0\",\"1\",\"\",\"0\",\"0\",\"0\",\"0\",\"32186.88\",\"2024-12-01\",\"1\","
    "\"8046.72\",\"6\",\"0\",\"7\"\n"
    "\"Road tax\",\"2024-06-01\",\"0\",\"2\",\"\",\"0\",\"0\",\"0\",\"0\",\"0\",\"2025-03-01\",\"1\",\"0\",\"12\","
    "\"0\",\"8\"\n"
    "\"Check\",\"2024-06-01\",\"0\",\"1\",\"\",\"0\",\"0\",\"0\",\"0\",\"0\",\"soon\",\"1\",\"0\",\"0\",\"0\",\"9\"\n"
    "\"Oil change\",\"2024-06-01\",\"0\",\"1\",\"\",\"0\",\"0\",\"0\",\"0\",\"0\",\"2025-01-01\",\"1\",\"0\",\"0\","
    "\"0\",\"10\"\n";

TEST(FuelioReminders, BecomeRemindersInMilesWithTheirRepeatsAndTables) {
    ImportSession s = StartImport(kFuelioReminders, "vehicle-1-sync.csv", 2026);
    ASSERT_EQ(s.file.detected, Format::Fuelio);
    ImportPlan p = PlanImport(s, ExistingTables{}, 2026);
    EXPECT_EQ(Fates(p), "10 new: a reminder: Oil change, due 12/1/2024 or at 20,000 miles, every 5,000 miles or 6 months\n"
                        "11 new: a reminder: Road tax, due 3/1/2025, every 12 months\n"
                        "12 skipped: reminder date \"soon\" is not a date\n"
                        "13 duplicate: the reminder `Oil change' is there already\n");
    ASSERT_EQ(p.newReminders.size(), 2u);
    const reminders::Reminder& oil = p.newReminders[0];
    EXPECT_EQ(oil.Text, "Oil change");
    EXPECT_EQ(oil.Mode, Maintenance);
    EXPECT_EQ(oil.DueDate, Date(std::chrono::year{2024} / 12 / 1));
    EXPECT_EQ(oil.DueMileage, 20000);
    EXPECT_EQ(oil.RepeatMiles, 5000);
    EXPECT_EQ(oil.RepeatMonths, 6);
    EXPECT_EQ(p.newReminders[1].Mode, DMV);
    EXPECT_EQ(p.newReminders[1].DueMileage, std::nullopt);
    EXPECT_EQ(p.TotalNew(), 2);

    // A reminder the vehicle has already, by its words, is not added again.
    ExistingTables existing;
    // Differs from the file's Road tax in case alone, so the comparison has to ignore case.
    existing.reminderTexts = {"road TAX"};
    ImportPlan again = PlanImport(s, existing, 2026);
    EXPECT_EQ(again.newReminders.size(), 1u);
    EXPECT_NE(Fates(again).find("11 duplicate: the reminder `Road tax' is there already\n"), std::string::npos);
}

// Aiming the same session at another vehicle changes only the options, so one session serves both
// halves. Kilometres into kilometres are rounded to a tenth, 32186.88 to 32186.9, while the
// message shows whole ones, 32,187. With equal units there is nothing to announce and conversions
// stays empty.
TEST(FuelioReminders, IntoAKmVehicleKeepTheirKmAndSaySo) {
    ImportSession s = StartImport(kFuelioReminders, "vehicle-1-sync.csv", 2026);
    VehicleUnits km;
    km.distance = Distance::Kilometres;
    km.volume = Volume::Litres;
    km.economy = Economy::LitresPer100Km;
    AimAtVehicle(s.options, km);
    ImportPlan p = PlanImport(s, ExistingTables{}, 2026);
    EXPECT_EQ(Fates(p), "10 new: a reminder: Oil change, due 12/1/2024 or at 32,187 km, every 8,047 km or 6 months\n"
                        "11 new: a reminder: Road tax, due 3/1/2025, every 12 months\n"
                        "12 skipped: reminder date \"soon\" is not a date\n"
                        "13 duplicate: the reminder `Oil change' is there already\n");
    ASSERT_EQ(p.newReminders.size(), 2u);
    EXPECT_EQ(p.newReminders[0].DueMileage, 32186.9);
    EXPECT_EQ(p.newReminders[0].RepeatMiles, 8046.7);
    EXPECT_TRUE(p.conversions.empty());

    // Into a miles vehicle they are converted, and the preview says so.
    AimAtVehicle(s.options, VehicleUnits{});
    // Planned from the distances in the file and not from the rounded kilometres of the first
    // plan, which is why the result is exactly 20000.
    p = PlanImport(s, ExistingTables{}, 2026);
    EXPECT_EQ(p.newReminders[0].DueMileage, 20000);
    EXPECT_EQ(p.conversions.size(), 1u);
}

} // namespace
} // namespace tukan::transfer
