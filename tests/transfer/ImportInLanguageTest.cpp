// The import speaks the interface's language in whole sentences: every
// reason, notice and line of the report is one text of the translation, and
// the export's files keep their one form whatever the language.
#include "transfer/Export.h"
#include "transfer/Import.h"

#include "Fixtures.h"
#include "storage/TableEnergy.h"
#include "support/MarkingTranslator.h"
#include "support/RecordingMainView.h"
#include "support/StateFixture.h"

#include <gtest/gtest.h>

namespace tukan::transfer {
namespace {

using namespace fixtures;

constexpr int kYear = 2026;
// The marks around each text of the marking language. Each is three bytes in UTF-8, which the
// fixed 3, 5 and 6 in Marked and Parts rely on.
const std::string kOpen = "\xE2\x80\xB9", kClose = "\xE2\x80\xBA";

// A text the marking language gave: it starts and ends with its marks.
bool Marked(const std::string& text) {
    // The length is tested first because size() - 3 would wrap round on a shorter text and make
    // compare throw. Six bytes are the two marks with nothing between them. Only the ends are
    // looked at, so a list of several texts has to go through Parts first.
    return text.size() >= 6 && text.compare(0, 3, kOpen) == 0 && text.compare(text.size() - 3, 3, kClose) == 0;
}

// Warnings of one line are listed with "; " between them, each a text of its own.
std::vector<std::string> Parts(const std::string& reason) {
    // Cuts only where a closing mark, "; " and an opening mark meet, so a semicolon inside a text
    // does not split it. An unmarked piece at either end stays joined to its neighbour, and that
    // part then fails Marked.
    std::vector<std::string> parts;
    for (std::size_t at = 0;;) {
        const std::size_t next = reason.find(kClose + "; " + kOpen, at);
        if (next == std::string::npos) {
            parts.push_back(reason.substr(at));
            return parts;
        }
        parts.push_back(reason.substr(at, next + 3 - at));
        // Skips the closing mark's 3 bytes and the 2 of "; ", to land on the next opening mark.
        // With one-letter texts a and b the closing mark is found at 4, the first part is bytes 0
        // to 6, and the next begins at 9.
        at = next + 5;
    }
}

// Lines a user mistyped or another program wrote oddly, each with a reason of its own.
const std::string kFaulty =
    "Date,Vehicle,Odometer,Gallons,Price per unit,Total cost,Category\n"
    "2024-01-05,Civic,1000,10,3.00,30.00,Fuel\n"
    "2024-01-20,Civic,1300,10,3.00,30.00,Fuel\n"
    "2024-01-20,Civic,1300,10,3.00,30.00,Fuel\n"
    "2024-02-01,Civic,1200,10,3.00,30.00,Fuel\n"
    "2024-02-10,Civic,abc,10,3.00,30.00,Fuel\n"
    "2024-02-11,Civic,-5,10,3.00,30.00,Fuel\n"
    "2024-02-12,Civic,2000000000000000,10,3.00,30.00,Fuel\n"
    "2024-13-45,Civic,1400,10,3.00,30.00,Fuel\n"
    ",Civic,1400,10,3.00,30.00,Fuel\n"
    "2024-02-20,Civic,1600,10,2.00,31.00,Fuel\n"
    "2024-02-25,Civic,1700,,,25.00,Fuel\n"
    "2024-02-26,Civic,,10,3.00,30.00,Fuel\n"
    "2024-03-01,Civic,1800,10,0,0,Fuel\n"
    "2024-03-02,Civic,9000,1,3.00,3.00,Fuel\n"
    "2024-03-05,Civic,9100,,,,Service\n"
    "2024-03-06,Civic,,,,45.00,Service\n";

TEST(ImportInLanguage, EveryReasonAndNoticeIsOneTextOfTheLanguage) {
    // Set before the first StartImport and in force to the end of the test, so texts made at any
    // step of the import are marked.
    const test::MarkedTexts marked;
    struct Case {
        const char* name;
        const std::string& file;
    };
    const Case cases[] = {
        {"faulty.csv", kFaulty},          {"fuelly.csv", kFuellyWeb},     {"metric.csv", kFuellyMetric},
        {"app.csv", kFuellyApp},          {"acar.csv", kACar},            {"fuelio.csv", kFuelio},
        {"drivvo.csv", kDrivvo},          {"pt.csv", kDrivvoPortuguese},  {"gas.csv", kLubeLoggerGas},
        {"simply.csv", kSimplyAuto},      {"sprit.csv", kSpritmonitor},   {"roadtrip.csv", kRoadTrip},
        {"mycars.csv", kMyCars},          {"sprit-de.csv", kSpritmonitorGerman},
        {"services.csv", kFuellyServices},
    };
    int reasons = 0;
    for (const Case& c : cases) {
        ImportSession s = StartImport(c.file, c.name, kYear);
        // Files that name vehicles are planned for the first one listed; the others keep the
        // option as StartImport set it.
        if (!s.vehicles.empty()) s.options.vehicle = s.vehicles.front();
        const ImportPlan p = PlanImport(s, {}, kYear);
        for (const LineFate& f : p.fates) {
            EXPECT_TRUE(Marked(FateWord(f.kind))) << c.name;
            // A line taken without remark has no reason, and an empty text could not carry marks.
            if (p.Reason(f).empty()) continue;
            ++reasons;
            for (const std::string& part : Parts(p.Reason(f)))
                EXPECT_TRUE(Marked(part)) << c.name << " line " << f.line << ": " << p.Reason(f);
        }
        for (const std::string& n : p.notices) EXPECT_TRUE(Marked(n)) << c.name << ": " << n;
        for (const std::string& n : p.conversions) EXPECT_TRUE(Marked(n)) << c.name << ": " << n;
        EXPECT_TRUE(Marked(FormatName(s.options.format))) << c.name;
    }
    // Guards against an empty success: with no fates or no reasons the loops above would check
    // next to nothing and still pass. A line counts once, however many warnings it has.
    EXPECT_GT(reasons, 40);
}

// The same lines in English: each text whole, its figures in their places.
TEST(ImportInLanguage, TheFaultyLinesReasonsSayWhatIsWrongWithTheirFigures) {
    ImportSession s = StartImport(kFaulty, "faulty.csv", kYear);
    const ImportPlan p = PlanImport(s, {}, kYear);
    std::string fates;
    // The reason follows the colon even when it is empty, so an accepted line without remark ends
    // in ": ".
    for (const LineFate& f : p.fates) fates += std::to_string(f.line) + " " + FateWord(f.kind) + ": " + p.Reason(f) + "\n";
    EXPECT_EQ(fates, "2 new, with a warning: first fill-up: distance since the one before is not known\n"
                     "3 new: \n"
                     "4 duplicate: the same fill-up as line 3 of the file\n"
                     "5 skipped: odometer 1200 Mi. is below the previous fill-up's 1300\n"
                     "6 skipped: Odometer \"abc\" is not a number\n"
                     "7 skipped: odometer -5 is negative\n"
                     "8 skipped: Odometer \"2000000000000000\" is beyond 900000000000000, the largest value a table "
                     "holds\n"
                     "9 skipped: date \"2024-13-45\" is not a date\n"
                     "10 skipped: no date\n"
                     "11 new: \n"
                     "12 skipped: a cost without a volume is not a fill-up\n"
                     "13 skipped: no odometer reading or trip distance\n"
                     "14 new, with a warning: a fill-up that cost nothing\n"
                     "15 new, with a warning: a new distance chain: 7200 Mi. on 1.000 Gal. would be 7200 MPG\n"
                     "16 skipped: no volume\n"
                     "17 skipped: a cost without a volume is not a fill-up\n");
}

struct ImportReport : test::StateFixture {
    // Built from the fixture's state, which exists by then because a base class is constructed
    // before the members.
    test::RecordingMainView view{state};
    void SetUp() override { UseVehicle(); }
};

TEST_F(ImportReport, TheReportIsMadeOfWholeTextsOfTheLanguage) {
    const test::MarkedTexts marked;
    // Uses the year of the state, which WriteImport also works on, and not kYear.
    ImportSession s = StartImport(kDrivvo, "drivvo.csv", state.CurrentYear());
    ImportPlan p = PlanImport(s, ReadExisting(state), state.CurrentYear());
    const ImportOutcome out = WriteImport(state, view, s, p);
    ASSERT_TRUE(out.done);
    const std::string o = kOpen, c = kClose;
    EXPECT_EQ(out.report, o + "Import of \"drivvo.csv\" (" + o + "Drivvo" + c + ") into My Car" + c + "\r\n\r\n" +
                              o + "Rows added:" + c + "\r\n" +
                              "  " + o + o + "Gasoline" + c + ": 2" + c + "\r\n" +
                              "  " + o + o + "Maintenance" + c + ": 2" + c + "\r\n" +
                              "  " + o + o + "Insurance" + c + ": 1" + c + "\r\n" +
                              "  " + o + o + "DMV" + c + ": 0" + c + "\r\n" +
                              "  " + o + o + "Purchase" + c + ": 0" + c + "\r\n" +
                              "  " + o + o + "Other" + c + ": 1" + c + "\r\n\r\n" +
                              o + "Lines not imported:" + c + "\r\n  " + o + "none" + c + "\r\n\r\n" +
                              o + "Imported with a warning:" + c + "\r\n" +
                              "  " + o + "Line 4: " + o + "first fill-up: distance since the one before is not known" + c +
                              "; " + o + "partial fill-up" + c + c + "\r\n\r\n" +
                              o + "Amounts are taken as they stand: currencies are not converted." + c + "\r\n");
}

// An export's file names, headings and reminder lines are the same bytes in
// every language, for a vehicle whose tables, units and reminders all have words.
TEST_F(ImportReport, AnExportWritesTheSameFilesInEveryLanguage) {
    UseVehicle("PH1");
    // Units other than miles and gallons, and a second energy, bring unit words into the headings
    // and add the electricity table to the export.
    VehicleUnits u;
    u.distance = Distance::Kilometres;
    u.volume = Volume::Litres;
    u.economy = Economy::LitresPer100Km;
    u.second = Energy::Electricity;
    u.secondEconomy = Economy::KwhPer100Km;
    state.CurrentUnits = u;
    const std::string header = "\"My Car\",\"1/15/95\",\"850.0\"\r\n";
    Write("PH1.1DT", header + "\"1/5/24\",1000,1500,35,1.80,\"Shell\"\r\n");
    Write("PH1.2DT", header + "\"1/6/24\",1200,\"Oil\",\"Joe's\",30.5,\"\"\r\n");
    Write("PH1.7DT", header + "\"1/8/24\",1500,1700,36,0.49,\"Ionity\"\r\n");
    // The two reminders use both schedule words, "from done" and "fixed", and leave different
    // fields blank. The comma inside the second name means it has to stay quoted to remain one
    // field.
    Write("PH1.RMD", "\"Tukan Reminders\",1\r\n"
                     "\"Oil change\",2,\"6/1/2027\",20000,6,5000,\"from done\",,250.5,\"12/1/2026\",15000.5,\r\n"
                     "\"Registration, yearly\",4,\"1/3/2027\",,12,0,\"fixed\",60,,,,\"1/3/2025\"\r\n");
    ExportOptions o;
    o.reminders = true;
    auto exported = [&](const char* where) {
        const std::filesystem::path dir = folder.Path() / where;
        // Each run gets a folder of its own, so the second cannot meet or overwrite the files of
        // the first.
        std::filesystem::create_directory(dir);
        FileSystem out(dir);
        ExportSummary sum = ExportTables(state, out, TablesOf(u), o);
        EXPECT_FALSE(sum.failed) << sum.text;
        std::vector<std::pair<std::string, std::string>> files;
        // Names are kept along with the contents, so the comparison covers both, and the order of
        // the files too.
        for (const std::string& name : sum.files) files.emplace_back(name, Read(std::string(where) + "/" + name));
        return std::pair{files, sum.text};
    };
    // Has to run before the marking language is set below, which stays in force until the test
    // ends.
    const auto [english, englishSummary] = exported("en");
    // Stops the test here on a wrong count, since entries 6 and 7 are read next. The eight are the
    // six tables, electricity and the reminders, though just three tables were written above.
    ASSERT_EQ(english.size(), 8u);
    EXPECT_EQ(english[6].first, "PH1 - Electricity.csv");
    // The + 1 keeps the line end in the comparison. Without any line end, npos + 1 is 0 and the
    // empty text fails the check.
    EXPECT_EQ(english[7].second.substr(0, english[7].second.find('\n') + 1),
              "Reminder,Table,Due Date,Due Odometer,Repeat Months,Repeat km,Schedule,Due Soon Days,Due Soon km,"
              "Last Done,Last Done Odometer,Left\r\n");
    const test::MarkedTexts marked;
    const auto [other, otherSummary] = exported("marked");
    EXPECT_EQ(other, english);
    // What the user reads about it is in the language.
    EXPECT_EQ(otherSummary.substr(0, otherSummary.find('\n') + 1), kOpen + "PH1 - Gasoline.csv: 1 row" + kClose + "\r\n");
    // Shows that the language did change between the runs; otherwise equal files would prove
    // nothing.
    EXPECT_NE(englishSummary, otherSummary);
}

} // namespace
} // namespace tukan::transfer
