/*
 * Runs small fuel-log exports through the whole import and compares the vehicle's table files,
 * byte for byte in many cases, with the expected text. Each test seeds files or open-table state,
 * imports, then checks the outcome's counts and report, the message boxes and the calls made on
 * the main view. StartImport reads the export into a session, PlanImport sets it against the
 * existing tables, and WriteImport carries the plan out, so the three must run in that order. The
 * fixture's state is shared by all three steps and by the recording view.
 */
#include "transfer/Import.h"

#include "Fixtures.h"
#include "support/RecordingMainView.h"
#include "storage/Table.h"
#include "support/StateFixture.h"

#include <cerrno>

namespace tukan::transfer {
namespace {

using namespace fixtures;

// First line of the table files seeded and expected here. It carries its own line end, so records
// can be appended to it directly.
const std::string kHeader = "\"My Car\",\"1/15/95\",\"850.0\"\r\n";

struct ImportWrite : test::StateFixture {
    test::RecordingMainView view{state};
    void SetUp() override { UseVehicle(); }

    // Runs the three steps in one go. Tests that must look at the plan or arm a disk failure
    // before anything is written call the steps themselves.
    ImportOutcome Import(const std::string& file, const std::string& name) {
        ImportSession s = StartImport(file, name, state.CurrentYear());
        ImportPlan p = PlanImport(s, ReadExisting(state), state.CurrentYear());
        return WriteImport(state, view, s, p);
    }
};

TEST_F(ImportWrite, FuellyIntoAnEmptyVehicleAndAgain) {
    ImportOutcome first = Import(kFuellyWeb, "fuelly.csv");
    ASSERT_TRUE(first.done);
    EXPECT_EQ(first.added[Gasoline], 4);
    // The second and third fields are the start and end odometer, and each row starts where the
    // previous one ended: 12000 to 12039, then 12039 to 12319, then 12319 to 12620. The first
    // fill-up has no predecessor, so both of its readings are 12000 and the note says the distance
    // is unknown.
    const std::string gas =
        kHeader + "\"1/20/2024\",\"12000\",\"12000\",\"11.200\",\"3.1\",\"[first: distance unknown]; Shell\"\r\n"
                  "\"2/1/2024\",\"12000\",\"12039\",\"4.500\",\"3.199\",\"[partial]; Shell; top up\"\r\n"
                  "\"2/15/2024\",\"12039\",\"12319\",\"10.000\",\"3.299\",\"[missed fill-up before]; Exxon\"\r\n"
                  "\"3/1/2024\",\"12319\",\"12620\",\"10.000\",\"3.459\",\"Shell; road 'trip'\"\r\n";
    EXPECT_EQ(Read("ABC123.1DT"), gas);
    // Only the table that got rows is written.
    EXPECT_EQ(Listing(), "ABC123.1DT;");
    EXPECT_TRUE(prompter.boxes.empty());

    // The plan is made against the rows just written, so the same export now adds nothing, the
    // file keeps its bytes, and the report names the source line of a duplicate.
    ImportOutcome again = Import(kFuellyWeb, "fuelly.csv");
    EXPECT_EQ(again.added[Gasoline], 0);
    EXPECT_EQ(Read("ABC123.1DT"), gas);
    EXPECT_NE(again.report.find("  Line 2: duplicate, already in Gasoline\r\n"), std::string::npos);
}

TEST_F(ImportWrite, DrivvoIntoAFilledVehicleAppendsAfterTheLastRows) {
    // This row ends at 24500, the reading at which the first imported fill-up starts. The chain
    // then goes on to 24854.8 and 25165.5.
    Write("ABC123.1DT", kHeader + "\"1/5/24\",24000,24500,12,3.1,\"by hand\"\r\n");
    Write("ABC123.3DT", kHeader + "\"1/2/24\",\"Liability\",480,,,\r\n");
    ImportOutcome out = Import(kDrivvo, "drivvo.csv");
    EXPECT_EQ(out.added[Gasoline], 2);
    EXPECT_EQ(out.added[Maintenance], 2);
    EXPECT_EQ(out.added[Insurance], 1);
    EXPECT_EQ(out.added[Other], 1);
    // Existing rows stay as they were (bare numbers bare), the new ones follow.
    EXPECT_EQ(Read("ABC123.1DT"),
              kHeader + "\"1/5/24\",24000,24500,12,3.1,\"by hand\"\r\n"
                        "\"2/20/2024\",\"24500\",\"24854.8\",\"5.283\",\"5.6743\",\"[partial]; BP; Trip\"\r\n"
                        "\"3/10/2024\",\"24854.8\",\"25165.5\",\"10.567\",\"5.5229\",\"Shell; full tank\"\r\n");
    EXPECT_EQ(Read("ABC123.2DT"),
              kHeader + "\"3/1/2024\",\"24979.1\",\"Oil change\",\"Joe's Garage\",\"45.50\",\"synthetic\"\r\n"
                        "\"3/1/2024\",\"24979.1\",\"Oil filter\",\"Joe's Garage\",\"12.00\",\r\n");
    EXPECT_EQ(Read("ABC123.3DT"),
              kHeader + "\"1/2/24\",\"Liability\",480,,,\r\n\"3/5/2024\",\"Insurance\",\"350.00\",,,\r\n");
    EXPECT_EQ(Read("ABC123.6DT"), kHeader + "\"3/6/2024\",\"Parking\",\"8.00\",,,\r\n");
    // The whole report is compared, so tables that got no rows must still be listed with 0, and a
    // row imported with a warning is counted among the added ones as well as named by its line.
    EXPECT_EQ(out.report,
              "Import of \"drivvo.csv\" (Drivvo) into My Car\r\n\r\n"
              "Rows added:\r\n  Gasoline: 2\r\n  Maintenance: 2\r\n  Insurance: 1\r\n  DMV: 0\r\n  Purchase: 0\r\n"
              "  Other: 1\r\n\r\nLines not imported:\r\n  none\r\n\r\n"
              "Imported with a warning:\r\n  Line 4: partial fill-up\r\n\r\n"
              "Amounts are taken as they stand: currencies are not converted.\r\n");
    Import(kDrivvo, "drivvo.csv");
    EXPECT_EQ(Read("ABC123.6DT"), kHeader + "\"3/6/2024\",\"Parking\",\"8.00\",,,\r\n");
}

// Records typed by hand long ago: the import adds its rows after them and
// never rewrites them (a two-digit year stays, an invalid date stays, a
// four-digit year is not shortened, a missing last line end is only added).
TEST_F(ImportWrite, ExistingRecordsStayByteForByte) {
    const struct {
        const char* name;
        std::string records;
        std::string joint; // what comes between the old records and the new
    } cases[] = {
        {"two-digit year and an invalid date",
         "\"1/5/95\",11500,11700,10,3,\"by hand\"\r\n\"13/45/95\",11700,11800,4,3.1,\"bad date\"\r\n"
         "\"1/7/1996\",11800,11990,9,3.2,\"\"\r\n",
         ""},
        {"no line end after the last record", "\"1/5/95\",11500,11700,10,3,\"no end\"", "\r\n"},
    };
    for (const auto& c : cases) {
        Write("ABC123.1DT", kHeader + c.records);
        Import(kFuellyWeb, "fuelly.csv");
        const std::string file = Read("ABC123.1DT");
        // The joint is empty when the old text already ends its last line. Otherwise it is the one
        // line end that keeps the first new record from running on into the old one.
        const std::string old = kHeader + c.records + c.joint;
        EXPECT_EQ(file.substr(0, old.size()), old) << c.name;
        // Thirteen characters cover the quoted date, the comma and the next opening quote, which
        // proves that the first new record begins right after the old text.
        EXPECT_EQ(file.substr(old.size(), 13), "\"1/20/2024\",\"") << c.name;
    }
}

// The import would add rows to the very table that is open with unsaved edits. Cancel must stop it
// before any file is created and leave the edits marked as unsaved; Discard drops the mark and
// lets the import finish.
TEST_F(ImportWrite, UnsavedEditsOfTheOpenTableAreAskedAboutFirst) {
    state.CurrentMode = Gasoline;
    state.TableData.SetText(1, 1, "1/1/24");
    state.DataChanged = 1;
    // The answer has to be queued before the import, because the question is put while WriteImport
    // runs.
    prompter.Queue(Answer::Cancel);
    ImportOutcome out = Import(kFuellyWeb, "fuelly.csv");
    EXPECT_FALSE(out.done);
    EXPECT_FALSE(folder.Has("ABC123.1DT"));
    ASSERT_EQ(prompter.boxes.size(), 1u);
    EXPECT_EQ(prompter.boxes[0].text, "Data has changed and has not been saved.  Save the changes first?");
    EXPECT_EQ(prompter.boxes[0].caption, "Tukan Caution");
    EXPECT_EQ(prompter.boxes[0].buttons, Buttons::SaveDiscardCancel);
    EXPECT_EQ(view.calls, (std::vector<std::string>{"EndCellEditing", "RefreshGrid"}));
    EXPECT_EQ(state.DataChanged, 1);

    // The recorder keeps adding to its list, so it is emptied to check the second run's calls
    // alone.
    view.calls.clear();
    prompter.Queue(Answer::Discard);
    out = Import(kFuellyWeb, "fuelly.csv");
    EXPECT_TRUE(out.done);
    EXPECT_EQ(state.DataChanged, 0);
    EXPECT_EQ(view.calls, (std::vector<std::string>{"EndCellEditing", "RefreshMainWindow 0"}));
}

// The open table is Purchase while this export adds rows to Gasoline only, so there is no question
// and no refresh, and the unsaved mark and current mode survive.
TEST_F(ImportWrite, EditsOfATableTheImportLeavesAloneAreNotAskedAbout) {
    state.CurrentMode = Purchase;
    state.DataChanged = 1;
    ImportOutcome out = Import(kFuellyWeb, "fuelly.csv");
    EXPECT_TRUE(out.done);
    EXPECT_TRUE(prompter.boxes.empty());
    EXPECT_TRUE(view.calls.empty());
    EXPECT_EQ(state.DataChanged, 1);
    EXPECT_EQ(state.CurrentMode, Purchase);
}

TEST_F(ImportWrite, AFailedSaveLeavesThatFileWholeAndIsReported) {
    Write("ABC123.2DT", kHeader + "\"1/5/24\",100,\"Oil\",\"\",30,\"\"\r\n");
    ImportSession s = StartImport(kDrivvo, "drivvo.csv", state.CurrentYear());
    ImportPlan p = PlanImport(s, ReadExisting(state), state.CurrentYear());
    // The second table written (Maintenance) fails at its rename.
    files.FailAt(FileSystem::Op::Rename, 2, ENOSPC);
    // One failed table does not end the run: Insurance, written after Maintenance, still gets its
    // row. The failure shows up in three places: the failed flag, a single message box, and the
    // report, which gives a count of 0 and names the source lines that were lost.
    ImportOutcome out = WriteImport(state, view, s, p);
    EXPECT_EQ(Read("ABC123.2DT"), kHeader + "\"1/5/24\",100,\"Oil\",\"\",30,\"\"\r\n");
    EXPECT_TRUE(out.failed[Maintenance]);
    EXPECT_EQ(out.added[Gasoline], 2);
    EXPECT_EQ(out.added[Insurance], 1);
    ASSERT_EQ(prompter.boxes.size(), 1u);
    // rfind with position 0 can match only at the start, so this checks the prefix and leaves the
    // system's error text open.
    EXPECT_EQ(prompter.boxes[0].text.rfind("Error saving data to disk: ", 0), 0u);
    EXPECT_NE(out.report.find("  Maintenance: 0 (not written: the table could not be read or saved)\r\n"),
              std::string::npos);
    EXPECT_NE(out.report.find("  Line 8: not written, the Maintenance table could not be saved\r\n"),
              std::string::npos);
}

TEST_F(ImportWrite, AnUnreadableTableIsNeverOverwritten) {
    // The last record is short: LoadTable refuses the file.
    const std::string broken = kHeader + "\"1/5/24\",100,\"Oil\"\r\n";
    Write("ABC123.2DT", broken);
    ImportSession s = StartImport(kDrivvo, "drivvo.csv", state.CurrentYear());
    ImportPlan p = PlanImport(s, ReadExisting(state), state.CurrentYear());
    // The refusal is already made in the plan, with its reason and without a message box.
    // WriteImport must then pass the table over, or the unreadable records would be lost.
    EXPECT_TRUE(p.refused[Maintenance]);
    EXPECT_EQ(p.refusal[Maintenance], "the Maintenance table's file could not be read (Input past end of file)");
    EXPECT_TRUE(prompter.boxes.empty());
    WriteImport(state, view, s, p);
    EXPECT_EQ(Read("ABC123.2DT"), broken);
}

// The limit is checked on the total: 2000 existing rows plus one imported make 2001, so the table
// is refused as a whole and its file stays as it was. Gasoline is counted separately and still
// gets its 2 rows.
TEST_F(ImportWrite, ATableAtItsLimitIsRefusedAndTheOthersWritten) {
    std::string full = kHeader;
    for (int i = 0; i < 2000; ++i) full += "\"1/1/20\",\"Fee\",1,,,\r\n";
    Write("ABC123.6DT", full);
    ImportOutcome out = Import(kDrivvo, "drivvo.csv");
    EXPECT_EQ(Read("ABC123.6DT"), full);
    EXPECT_EQ(out.added[Other], 0);
    EXPECT_EQ(out.added[Gasoline], 2);
    EXPECT_NE(out.report.find("  Other: 0 (refused: the Other table would have 2001 rows, more than 2000)\r\n"),
              std::string::npos);
    EXPECT_NE(out.report.find("  Line 14: the Other table would have 2001 rows, more than 2000\r\n"),
              std::string::npos);
}

TEST_F(ImportWrite, ImportedRowsLoadAsTheProgramShowsThem) {
    Import(kSpritmonitor, "sprit.csv");
    state.CurrentMode = Gasoline;
    LoadTable(state, Gasoline);
    EXPECT_EQ(state.RowCount, 3);
    // Text takes the column first and then the row. The loaded date is shown with a two-digit
    // year.
    EXPECT_EQ(state.TableData.Text(1, 1), "2/15/24");
    EXPECT_EQ(state.TableData.Text(3, 3), "32503.9");
    // The literal is split because a hex escape takes in every hex digit that follows, so an "e"
    // directly after \x9F would become part of the escape.
    EXPECT_EQ(state.TableData.Text(6, 3), "Aral; Stra\xC3\x9F"
                                          "e");
}

// Reminders go to a file of their own, are counted on a separate report line after the tables, and
// are not reported as skipped expenses. A second import recognises them as present and leaves that
// file unchanged.
TEST_F(ImportWrite, FuelioRemindersBecomeTheVehiclesRemindersOnce) {
    ImportOutcome first = Import(kFuelio, "vehicle-1-sync.csv");
    ASSERT_TRUE(first.done);
    EXPECT_EQ(first.remindersAdded, 2);
    const std::string reminders = "\"Tukan Reminders\",1\r\n"
                                  "\"Next service\",2,\"1/20/2025\",,0,0,\"from done\",,,,,\r\n"
                                  "\"Tyre change\",2,\"10/1/2024\",,0,0,\"from done\",,,,,\r\n";
    EXPECT_EQ(Read("ABC123.RMD"), reminders);
    EXPECT_NE(first.report.find("  Other: 1\r\n  Reminders: 2\r\n"), std::string::npos) << first.report;
    EXPECT_EQ(first.report.find("a reminder, not an expense"), std::string::npos);

    ImportOutcome again = Import(kFuelio, "vehicle-1-sync.csv");
    EXPECT_EQ(again.remindersAdded, 0);
    EXPECT_EQ(Read("ABC123.RMD"), reminders);
    EXPECT_NE(again.report.find("  Line 18: duplicate, the reminder `Next service' is there already\r\n"),
              std::string::npos)
        << again.report;
}

} // namespace
} // namespace tukan::transfer
