/*
 * Tests how reminders become text and are read back, how that text is kept in a file for each
 * vehicle, and how a vehicle's current mileage is found from its other tables. The first tests
 * work on strings alone; the rest use a fixture with a folder of files, failures made to order and
 * recorded messages. Reading keeps the reminders before a fault and marks the list as damaged. The
 * next write goes by that mark to back up the old file, so the object that was read has to be the
 * one that is written.
 */
#include "reminders/RemindersFile.h"

#include "storage/Table.h"
#include "support/StateFixture.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace tukan::reminders {
namespace {

using namespace std::chrono;
using test::StateFixture;

constexpr Date D(int y, unsigned m, unsigned d) { return Date{year{y}, month{m}, day{d}}; }

// The heading record, whose second cell is the format's version. A file without reminders is this
// line alone, and one with a 2 here is refused.
const std::string kHead = "\"Tukan Reminders\",1\r\n";

// Between them the three set every column of the file, and each leaves some unset, so both forms
// of a cell are written. The first leaves Mode alone, which is written as its default of 2.
std::vector<Reminder> ThreeReminders() {
    Reminder oil;
    oil.Text = "Oil change";
    oil.DueDate = D(2027, 6, 22);
    oil.DueMileage = 25000;
    oil.RepeatMonths = 6;
    oil.RepeatMiles = 5000;
    oil.LastDoneDate = D(2026, 12, 22);
    oil.LastDoneMileage = 20000.5;

    Reminder registration;
    registration.Text = "Registration";
    registration.Mode = 4;
    registration.DueDate = D(2027, 1, 31);
    registration.RepeatMonths = 12;
    registration.Repeat = Schedule::Fixed;
    registration.SoonDays = 60;
    // Zero is a value of its own and is written as 0; left unset, the cell would be empty.
    registration.SoonMiles = 0;
    registration.Anchor = D(2024, 1, 31);

    Reminder tyres;
    tyres.Text = "Tyres, winter";
    tyres.Mode = 6;
    tyres.DueMileage = 40000;
    tyres.SoonMiles = 1500.5;
    return {oil, registration, tyres};
}

// Each record has twelve cells, and an unset one is empty between its commas. The comma in "Tyres,
// winter" is inside the quotes and separates nothing.
const std::string kThreeReminders =
    kHead + "\"Oil change\",2,\"6/22/2027\",25000,6,5000,\"from done\",,,\"12/22/2026\",20000.5,\r\n" +
    "\"Registration\",4,\"1/31/2027\",,12,0,\"fixed\",60,0,,,\"1/31/2024\"\r\n" +
    "\"Tyres, winter\",6,,40000,0,0,\"from done\",,1500.5,,,\r\n";

TEST(RemindersFile, WritesOneRecordPerReminderAndReadsItBack) {
    // Compared with a fixed text as well as read back, so a change of format made alike in writing
    // and reading still fails here.
    EXPECT_EQ(RemindersText(ThreeReminders()), kThreeReminders);
    RemindersRead read = ParseReminders(kThreeReminders, 2026);
    EXPECT_FALSE(read.Error.has_value());
    EXPECT_EQ(read.List, ThreeReminders());
    EXPECT_EQ(RemindersText({}), kHead);
}

TEST(RemindersFile, ATextWithQuotesOrLineBreaksIsWrittenOnOneLineWithoutQuotes) {
    Reminder r;
    // A raw quote would end the cell and a raw line break the record. Each quote becomes an
    // apostrophe, and the return and the line feed a blank each, hence two blanks before
    // "pressure".
    r.Text = "Check \"tyre\"\r\npressure";
    EXPECT_EQ(RemindersText({r}), kHead + "\"Check 'tyre'  pressure\",2,,,0,0,\"from done\",,,,,\r\n");
}

// A reminder's text is written as every data file holds a typed text: a tab
// or a DEL that came in some other way than typing is a blank.
TEST(RemindersFile, ATextIsWrittenAsEveryDataFileHoldsText) {
    Reminder r;
    r.Text = "Oil\tchange\x7f";
    EXPECT_EQ(RemindersText({r}), kHead + "\"Oil change \",2,,,0,0,\"from done\",,,,,\r\n");
}

struct FaultCase {
    const char* name;
    std::string bytes;
    // How many whole reminders are still handed back from before the fault.
    std::size_t read;
    // Counts reminders from 1, with 0 for a fault in the heading. DamageNote counts the heading as
    // a record too, so its number is one higher.
    int record;
};

// The case's name in test listings instead of its bytes.
void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }

class RemindersFaultTest : public ::testing::TestWithParam<FaultCase> {};

TEST_P(RemindersFaultTest, ReadsTheRemindersBeforeTheFault) {
    const FaultCase& c = GetParam();
    RemindersRead read = ParseReminders(c.bytes, 2026);
    ASSERT_TRUE(read.Error.has_value());
    EXPECT_EQ(read.List.size(), c.read);
    EXPECT_EQ(read.Record, c.record);
}

// One whole record. Before a bad one it has to be kept, giving 1 read and the fault at 2; after a
// bad heading it must not be read.
const std::string kOil = "\"Oil change\",2,\"6/22/2027\",25000,6,5000,\"from done\",,,,,\r\n";

// Some of these look well formed: 2/30/2027 has the shape of a date but is no day, 1201 is a whole
// number but too many months, and modes 1 and 5 are refused where 2, 4 and 6 are taken. The short
// last record ends after five of its twelve cells.
INSTANTIATE_TEST_SUITE_P(
    Cases, RemindersFaultTest,
    ::testing::Values(FaultCase{"Empty", "", 0, 0}, FaultCase{"OtherHeading", "\"ABC\",1\r\n" + kOil, 0, 0},
                      FaultCase{"LaterVersion", "\"Tukan Reminders\",2\r\n" + kOil, 0, 0},
                      FaultCase{"PurchaseTable", kHead + kOil + "\"X\",5,,,0,0,\"from done\",,,,,\r\n", 1, 2},
                      FaultCase{"GasolineTable", kHead + "\"X\",1,,,0,0,\"from done\",,,,,\r\n", 0, 1},
                      FaultCase{"NoText", kHead + "\"\",2,,,0,0,\"from done\",,,,,\r\n", 0, 1},
                      FaultCase{"BadDate", kHead + kOil + "\"X\",2,\"2/30/2027\",,0,0,\"from done\",,,,,\r\n", 1, 2},
                      FaultCase{"NegativeMileage", kHead + "\"X\",2,,-5,0,0,\"from done\",,,,,\r\n", 0, 1},
                      FaultCase{"MileageNotANumber", kHead + "\"X\",2,,\"12k\",0,0,\"from done\",,,,,\r\n", 0, 1},
                      FaultCase{"PartMonths", kHead + "\"X\",2,,,1.5,0,\"from done\",,,,,\r\n", 0, 1},
                      FaultCase{"TooManyMonths", kHead + "\"X\",2,,,1201,0,\"from done\",,,,,\r\n", 0, 1},
                      FaultCase{"UnknownSchedule", kHead + "\"X\",2,,,0,0,\"weekly\",,,,,\r\n", 0, 1},
                      FaultCase{"ShortLastRecord", kHead + kOil + "\"X\",2,,,0\r\n", 1, 2}),
    [](const auto& info) { return std::string(info.param.name); });

struct VehicleFile : StateFixture {
    VehicleReminders Three() {
        VehicleReminders v;
        v.Plate = "ABC123";
        v.List = ThreeReminders();
        return v;
    }
};

TEST_F(VehicleFile, RoundTripThroughTheVehiclesFile) {
    VehicleReminders v = Three();
    ASSERT_TRUE(WriteReminders(state, v));
    EXPECT_EQ(Read("ABC123.RMD"), kThreeReminders);
    // The listing gives each name with a semicolon after it, so this also shows that the write
    // left no other file behind.
    EXPECT_EQ(Listing(), "ABC123.RMD;");
    VehicleReminders back = ReadReminders(files, "ABC123", 2026);
    EXPECT_EQ(back.List, ThreeReminders());
    EXPECT_FALSE(back.Damaged);
    EXPECT_EQ(Texts(), std::vector<std::string>{});
}

TEST_F(VehicleFile, NoFileMeansNoRemindersAndAnUnsafePlateNamesNoFile) {
    EXPECT_TRUE(ReadReminders(files, "ABC123", 2026).List.empty());
    // The name that the plate "." would lead to. The file is there and whole, so the empty list
    // below comes from refusing the plate, which does not count as damage.
    Write("..RMD", kThreeReminders);
    VehicleReminders odd = ReadReminders(files, ".", 2026);
    EXPECT_TRUE(odd.List.empty());
    EXPECT_FALSE(odd.Damaged);
    odd.List = ThreeReminders();
    EXPECT_FALSE(WriteReminders(state, odd));
    EXPECT_EQ(Texts(), std::vector<std::string>{"Error saving reminders to disk: Bad file name or number (Error # 52- 1)"});
}

TEST_F(VehicleFile, ADamagedFileIsReportedAndKeptAsABackupBeforeItIsReplaced) {
    const std::string damaged = kHead + kOil + "\"Tyres\",2,,\"lots\",0,0,\"from done\",,,,,\r\n";
    // Stored in small letters and read by a plate in capitals: the name is matched whatever its
    // case, and the later write goes to this same file instead of adding a second one.
    Write("abc123.rmd", damaged);
    VehicleReminders v = ReadReminders(files, "ABC123", 2026);
    ASSERT_TRUE(v.Damaged);
    ASSERT_EQ(v.List.size(), 1u);
    EXPECT_EQ(v.List[0].Text, "Oil change");
    // The heading is record 1 and the oil change record 2, so the mileage "lots" is in record 3.
    EXPECT_EQ(DamageNote(v), "ABC123.RMD could not be read whole (Type mismatch in record 3): the reminders before "
                             "the fault are shown, and a change keeps the old file as a backup.");

    // The list holds only the oil change, so after the write the tyres record lives on in the
    // backup alone.
    v.List[0].DueMileage = 26000;
    ASSERT_TRUE(WriteReminders(state, v));
    ExpectMessages({"ABC123.RMD had not loaded whole, so its old content was kept as ABC123.RMD.bak."});
    EXPECT_EQ(Read("ABC123.RMD.bak"), damaged);
    EXPECT_EQ(Read("abc123.rmd"), kHead + "\"Oil change\",2,\"6/22/2027\",26000,6,5000,\"from done\",,,,,\r\n");
    // The write clears the mark on the object passed to it, which is why the next one makes no
    // backup.
    EXPECT_FALSE(v.Damaged);

    // Whole again: the next write keeps no second backup.
    ASSERT_TRUE(WriteReminders(state, v));
    EXPECT_EQ(Listing(), "ABC123.RMD.bak;abc123.rmd;");
}

TEST_F(VehicleFile, AFailedWriteLeavesTheOldFileAndSaysWhy) {
    Write("ABC123.RMD", kHead + kOil);
    VehicleReminders v = Three();
    // Makes the first write operation fail as on a full disk.
    files.FailAt(FileSystem::Op::Write, 1, ENOSPC);
    EXPECT_FALSE(WriteReminders(state, v));
    ExpectMessages({"Error saving reminders to disk: Disk full (Error # 61- 3)"});
    EXPECT_EQ(Read("ABC123.RMD"), kHead + kOil);
    // No partly written file may stay beside the old one.
    EXPECT_EQ(Listing(), "ABC123.RMD;");
}

TEST_F(VehicleFile, AnUnreadableFileIsDamagedAndKeptOnTheNextWrite) {
    Write("ABC123.RMD", kHead + kOil);
    // The bytes on disk are good and only the reading fails. The list comes back empty, so without
    // the damage mark the next write would replace a whole file with a bare heading and keep no
    // copy.
    files.FailAt(FileSystem::Op::Read, 1, EIO);
    VehicleReminders v = ReadReminders(files, "ABC123", 2026);
    EXPECT_TRUE(v.Damaged);
    EXPECT_TRUE(v.List.empty());
    // Reading failed before a record could be reached, so the note names none.
    EXPECT_EQ(DamageNote(v), "ABC123.RMD could not be read whole (Device I/O error): the reminders before the fault "
                             "are shown, and a change keeps the old file as a backup.");
    ASSERT_TRUE(WriteReminders(state, v));
    EXPECT_EQ(Read("ABC123.RMD.bak"), kHead + kOil);
    EXPECT_EQ(Read("ABC123.RMD"), kHead);
}

TEST_F(VehicleFile, RemovingTheVehiclesRemindersDeletesOnlyItsFile) {
    Write("ABC123.RMD", kHead + kOil);
    // Another table of the same vehicle, and below it another vehicle's reminders: neither may go.
    Write("ABC123.2DT", "\"My Car\",\"1/15/95\",\"850.0\"\r\n");
    Write("XYZ9.RMD", kHead + kOil);
    EXPECT_TRUE(RemoveReminders(state, "ABC123"));
    EXPECT_EQ(Listing(), "ABC123.2DT;XYZ9.RMD;");
    // Removing reminders that are already gone counts as success and gives no message.
    EXPECT_TRUE(RemoveReminders(state, "ABC123"));
    EXPECT_EQ(Texts(), std::vector<std::string>{});
}

TEST_F(VehicleFile, AFailedRemovalSaysWhy) {
    Write("ABC123.RMD", kHead + kOil);
    // A removal counts as a write operation here, so this makes it fail.
    files.FailAt(FileSystem::Op::Write, 1, EACCES);
    EXPECT_FALSE(RemoveReminders(state, "ABC123"));
    ExpectMessages({"Error removing the vehicle's reminders: Permission denied (Error # 70- 1)"});
    EXPECT_EQ(Listing(), "ABC123.RMD;");
}

TEST_F(VehicleFile, CurrentMileageIsTheHighestEndMileageOrMaintenanceMileage) {
    // With no tables there is no mileage at all, which is not the same as 0.
    EXPECT_EQ(CurrentMileage(files, "ABC123", 2026), std::nullopt);
    const std::string head = "\"My Car\",\"1/15/95\",\"850.0\"\r\n";
    // The highest end mileage, 20,100.5, wins whatever the order of the rows. The second row has
    // no end yet, and the third shows that unquoted numbers are read too.
    Write("ABC123.1DT", head + "\"12/1/26\",\"19,500\",\"20,100.5\",\"10\",\"3.1\",\"\"\r\n" +
                            "\"12/8/26\",\"20,100.5\",\"\",\"9\",\"3.1\",\"\"\r\n" +
                            "\"11/1/26\",19000,19400,9,3.1,\r\n");
    EXPECT_EQ(CurrentMileage(files, "ABC123", 2026), 20100.5);
    // The 20,250 is above the first table's 20,100.5 and takes over, while the row with "abc" is
    // passed over.
    Write("ABC123.2DT", head + "\"12/10/26\",\"20,250\",\"Oil change\",\"Joe\",\"45\",\"\"\r\n" +
                            "\"12/12/26\",\"abc\",\"Wipers\",\"\",\"12\",\"\"\r\n");
    EXPECT_EQ(CurrentMileage(files, "ABC123", 2026), 20250);
    // A damaged table still gives the rows before its fault.
    Write("ABC123.2DT", head + "\"12/10/26\",\"21,000\",\"Oil change\",\"Joe\",\"45\",\"\"\r\n\"12/11/26\",\"x\"");
    EXPECT_EQ(CurrentMileage(files, "ABC123", 2026), 21000);
    // A plate that would lead out of the folder gives no mileage.
    EXPECT_EQ(CurrentMileage(files, "../ABC123", 2026), std::nullopt);
}

// The current mileage reads a cell as the grid and the statistics do: a
// maintenance row's "20900 est." is at 20,900, a blank reading is none.
TEST_F(VehicleFile, CurrentMileageReadsEachCellByTheTablesOwnRule) {
    const std::string head = "\"My Car\",\"1/15/95\",\"850.0\"\r\n";
    Write("ABC123.1DT", head + "\"12/1/26\",\"19,500\",\"20,100.5\",\"10\",\"3.1\",\"\"\r\n");
    struct Case {
        const char* mileage;
        // The first table's end of 20,100.5 is the floor: a blank or "abc" falls back to it.
        double current;
    } cases[] = {{"20900 est.", 20900}, {"21,000", 21000}, {"21000 ", 21000}, {"", 20100.5},
                 {"abc", 20100.5}};
    for (const Case& c : cases) {
        Write("ABC123.2DT", head + "\"12/10/26\",\"" + c.mileage + "\",\"Oil change\",\"Joe\",\"45\",\"\"\r\n");
        EXPECT_EQ(CurrentMileage(files, "ABC123", 2026), c.current) << c.mileage;
        // Asks again through the open table, which has to be loaded anew for each case, so that
        // both ways of finding the mileage are held to the same answer.
        UseVehicle();
        state.CurrentMode = Maintenance;
        LoadTable(state, Maintenance);
        EXPECT_EQ(CurrentMileage(state), c.current) << c.mileage << ", the open table";
    }
}

TEST_F(VehicleFile, APlugInHybridsCurrentMileageIsTheHighestReadingOfAnyOfItsTables) {
    const std::string head = "\"My Car\",\"1/15/95\",\"850.0\"\r\n";
    Write("ABC123.1DT", head + "\"12/1/26\",\"19,500\",\"20,100.5\",\"10\",\"3.1\",\"\"\r\n");
    // The charges end later; one at home has no reading at all.
    Write("ABC123.7DT", head + "\"12/9/26\",\"20,100.5\",\"20,480\",\"30\",\"0.4\",\"\"\r\n" +
                            "\"12/10/26\",,,\"11\",\"0.3\",\"home\"\r\n");
    // Until the vehicle is known to run on electricity as well, its charges are left out, although
    // their 20,480 is higher.
    EXPECT_EQ(CurrentMileage(files, "ABC123", 2026), 20100.5) << "a gasoline car has no seventh table";
    // The second record names gasoline and electricity, and from then on the charges count.
    Write("ABC123.UDT", "\"mi\",\"gal\",\"MPG\",\"$\",\"before\",\"point\",\"m/d/y\"\r\n"
                        "\"energy\",\"gasoline\",\"electricity\",\"mi/kWh\"\r\n");
    EXPECT_EQ(CurrentMileage(files, "ABC123", 2026), 20480);
}

TEST_F(VehicleFile, TheOpenTableCountsAsSavedNotWithItsUnsavedEdits) {
    UseVehicle();
    Write("ABC123.1DT", "\"My Car\",\"1/15/95\",\"850.0\"\r\n\"12/1/26\",\"19,500\",\"20,100\",\"10\",\"3.1\",\"\"\r\n");
    state.CurrentMode = Gasoline;
    LoadTable(state, Gasoline);
    EXPECT_EQ(CurrentMileage(state), 20100);
    // Changes the cell in memory only, so the mileage has to stay at 20,100 and not jump to
    // 99,999.
    state.TableData.SetText(GasColumn::EndMiles, 2, "99999");
    state.DataChanged = 1;
    EXPECT_EQ(CurrentMileage(state), 20100);
}

TEST_F(VehicleFile, TheSetupsDueSoonWindowHasDefaultsAndItsOwnFile) {
    // No file has been written yet, so these are the built-in 30 days and 500 miles.
    EXPECT_EQ(ReadSoonDefaults(files), (SoonDefaults{30, 500}));
    WriteSoonDefaults(files, SoonDefaults{45, 750.5});
    EXPECT_EQ(Read("TUKAN1RM.DAT"), "45,750.5\r\n");
    EXPECT_EQ(ReadSoonDefaults(files), (SoonDefaults{45, 750.5}));
    // Empty, cut short, negative, not a number and too many days. One bad cell drops the whole
    // record: the 45 standing alone is not kept beside a default of 500.
    for (const char* bad : {"", "45\r\n", "-1,500\r\n", "30,\"many\"\r\n", "3661,500\r\n"}) {
        Write("TUKAN1RM.DAT", bad);
        EXPECT_EQ(ReadSoonDefaults(files), (SoonDefaults{30, 500})) << bad;
    }
}

} // namespace
} // namespace tukan::reminders
