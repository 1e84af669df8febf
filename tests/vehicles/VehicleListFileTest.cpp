/*
 * Checks how the vehicle list file is loaded into the shared state and written back, how a vehicle
 * is taken out of the list, and how selection widths and panel texts are worked out. The loading
 * tests write a file into the fixture's folder, load it, and compare the result, VehicleCount, the
 * entries and the recorded message boxes. Entries count from 1, and after a complete load the
 * count includes a blank entry behind the last vehicle unless all 500 places are taken. File
 * errors are set up with FailAt before the call that is to meet them.
 */
#include "vehicles/VehicleList.h"

#include "platform/Failure.h"
#include "support/StateFixture.h"
#include "vehicles/VehicleFixtures.h"

#include <cerrno>

namespace tukan {
namespace {

using test::kBlankLine;
using test::NumberedVehicles;
using test::VehicleLine;

struct VehicleListFile : test::StateFixture {
    const VehicleRecord& Entry(int i) const { return state.VehicleList[static_cast<std::size_t>(i)]; }
    // Writes the state out and returns the file's bytes. The counter is needed only for the call,
    // and a Failure thrown by the write would fail the calling test.
    std::string Rewritten() {
        int counter = 0;
        WriteVehicleList(state, counter);
        return folder.Read(kVehicleListFile);
    }
    void ExpectOneBox(const std::string& text, Buttons buttons, Icon icon, const std::string& caption) {
        // Guards the index into boxes below. It leaves only this helper, so the calling test
        // carries on with its other checks.
        ASSERT_EQ(prompter.boxes.size(), 1u);
        EXPECT_EQ(prompter.boxes[0].text, text);
        EXPECT_EQ(prompter.boxes[0].buttons, buttons);
        EXPECT_EQ(prompter.boxes[0].icon, icon);
        EXPECT_EQ(prompter.boxes[0].caption, caption);
    }
};

TEST_F(VehicleListFile, AllRecordsCompleteGiveOneBlankEntryAfterTheLast) {
    folder.Write(kVehicleListFile, VehicleLine("My Car", "ABC123", "1/15/1995", "850.0") +
                                       VehicleLine("Van, red", "XY9", "3/2/2020", "12,345.6"));
    EXPECT_EQ(LoadVehicleList(state), ListLoad::Complete);
    EXPECT_TRUE(prompter.boxes.empty());
    EXPECT_EQ(state.VehicleCount, 3);
    EXPECT_EQ(Entry(1), (VehicleRecord{"My Car", "ABC123", "1/15/1995", "850.0"}));
    // A comma inside quotes belongs to its field. The year 2020 is shortened on loading by the
    // century rule, while 1995 above keeps four digits.
    EXPECT_EQ(Entry(2), (VehicleRecord{"Van, red", "XY9", "3/2/20", "12,345.6"}));
    EXPECT_EQ(Entry(3), VehicleRecord{});
}

TEST_F(VehicleListFile, RecordsWithAnEmptyFieldAreSkippedAndTakeNoEntry) {
    // Two of the five records are complete, so the count is 3 with the blank entry. A skipped
    // record still uses up its four fields, which keeps the following ones in step.
    folder.Write(kVehicleListFile, VehicleLine("A", "P1", "1/1/1991", "1.0") + kBlankLine +
                                       VehicleLine("No plate", "", "1/1/1991", "1.0") +
                                       VehicleLine("No miles", "P3", "1/1/1991", "") +
                                       VehicleLine("B", "P2", "2/2/2002", "2.0"));
    EXPECT_EQ(LoadVehicleList(state), ListLoad::Complete);
    EXPECT_EQ(state.VehicleCount, 3);
    EXPECT_EQ(Entry(1).LicensePlate, "P1");
    EXPECT_EQ(Entry(2).LicensePlate, "P2");
    EXPECT_EQ(Entry(3), VehicleRecord{});
    EXPECT_TRUE(prompter.boxes.empty());
}

TEST_F(VehicleListFile, FourFieldsAreReadWhateverTheLineBreaksAndQuotes) {
    // Commas and line breaks both end a field, quotes are optional, and the last record needs no
    // line break. The mileage stays "850" as read: loading does not add a decimal.
    folder.Write(kVehicleListFile, "\"A\",\"P1\"\r\n\"1/1/1991\"\r\n850\r\n\"B\",P2,\"2/2/1992\",\"9.5\"");
    EXPECT_EQ(LoadVehicleList(state), ListLoad::Complete);
    EXPECT_EQ(state.VehicleCount, 3);
    EXPECT_EQ(Entry(1), (VehicleRecord{"A", "P1", "1/1/1991", "850"}));
    EXPECT_EQ(Entry(2), (VehicleRecord{"B", "P2", "2/2/1992", "9.5"}));
}

TEST_F(VehicleListFile, MissingFileEmptiesTheListAndLeavesTheCount) {
    state.VehicleList[1] = {"Old", "OLD1", "1/1/1991", "1.0"};
    state.VehicleCount = 7;
    EXPECT_EQ(LoadVehicleList(state), ListLoad::Missing);
    // The entries are blanked but the count is not touched, so after Missing the count says
    // nothing about the list.
    EXPECT_EQ(state.VehicleCount, 7);
    EXPECT_EQ(Entry(1), VehicleRecord{});
    EXPECT_TRUE(prompter.boxes.empty());
}

TEST_F(VehicleListFile, MissingFieldAtTheEndIsReportedWithRetryAndCancel) {
    // The second record stops after three fields. It must not be stored in part, so entry 2 stays
    // blank.
    folder.Write(kVehicleListFile, VehicleLine("A", "P1", "1/1/1991", "1.0") + "\"B\",\"P2\",\"2/2/1992\"\r\n");
    EXPECT_EQ(LoadVehicleList(state), ListLoad::Cancelled);
    ExpectOneBox("Error loading vehicle list: Input past end of file (Error # 62- 3- 2)", Buttons::RetryCancel,
                 Icon::Exclamation, "Tukan Error");
    // Only what was read; no blank entry, so nothing suggests the list is whole.
    EXPECT_EQ(state.VehicleCount, 1);
    EXPECT_EQ(Entry(1).LicensePlate, "P1");
    EXPECT_EQ(Entry(2), VehicleRecord{});
}

TEST_F(VehicleListFile, RetryRunsTheFailedStepAgain) {
    folder.Write(kVehicleListFile, VehicleLine("A", "P1", "1/1/1991", "1.0"));
    // Only the first read fails, so the attempt after Retry succeeds. One box and a count of 2
    // show that the step ran again without storing the vehicle twice.
    files.FailAt(FileSystem::Op::Read, 1, EIO);
    prompter.Queue(Answer::Retry);
    EXPECT_EQ(LoadVehicleList(state), ListLoad::Complete);
    ExpectOneBox("Error loading vehicle list: Device I/O error (Error # 57- 2- 1)", Buttons::RetryCancel,
                 Icon::Exclamation, "Tukan Error");
    EXPECT_EQ(state.VehicleCount, 2);
    EXPECT_EQ(Entry(1).LicensePlate, "P1");
}

TEST_F(VehicleListFile, CancelledReadLeavesAnEmptyList) {
    folder.Write(kVehicleListFile, VehicleLine("A", "P1", "1/1/1991", "1.0"));
    state.VehicleCount = 4;
    files.FailAt(FileSystem::Op::Open, 1, EACCES);
    EXPECT_EQ(LoadVehicleList(state), ListLoad::Cancelled);
    ExpectOneBox("Error loading vehicle list: Permission denied (Error # 70- 2- 1)", Buttons::RetryCancel,
                 Icon::Exclamation, "Tukan Error");
    // Unlike a missing file, a file that cannot be opened resets the count.
    EXPECT_EQ(state.VehicleCount, 0);
}

TEST_F(VehicleListFile, MoreCompleteRecordsThanTheListHoldsSayWhatToDoInsteadOfOfferingRetry) {
    // The record after the 500th finds no entry. The first 500 stay loaded, and Retry is not
    // offered because it would meet the same record again.
    folder.Write(kVehicleListFile, NumberedVehicles(501));
    EXPECT_EQ(LoadVehicleList(state), ListLoad::Cancelled);
    ExpectOneBox("Error loading vehicle list: Subscript out of range (Error # 9- 4- 501)\r\r" +
                     std::string(kTooManyVehiclesText),
                 Buttons::OK, Icon::Exclamation, "Tukan Error");
    EXPECT_EQ(state.VehicleCount, 500);
    EXPECT_EQ(Entry(500).LicensePlate, "P500");
}

TEST_F(VehicleListFile, FiveHundredRecordsFillTheListWithNoBlankEntry) {
    // The blank record is skipped before it needs an entry, so it does not count as a 501st. With
    // no blank entry in the list, the rewrite ends at the last vehicle.
    folder.Write(kVehicleListFile, NumberedVehicles(500) + kBlankLine);
    EXPECT_EQ(LoadVehicleList(state), ListLoad::Complete);
    EXPECT_TRUE(prompter.boxes.empty());
    EXPECT_EQ(state.VehicleCount, 500);
    EXPECT_EQ(Entry(500).LicensePlate, "P500");
    EXPECT_EQ(Rewritten(), NumberedVehicles(500));
}

TEST_F(VehicleListFile, StartDatesFollowTheCenturyRuleAndARewriteStoresWhatIsShown) {
    struct Case {
        int year;
        std::string stored;
        std::string shown;
    };
    // A year in the current century is cut to two digits if they read back as the same year;
    // otherwise it keeps or gets four. So 1995 is "95" in 1999 but "1995" in 2026. Text that is no
    // date passes through unchanged.
    const std::vector<Case> cases = {
        {1999, "1/15/1995", "1/15/95"},
        {2026, "1/15/1995", "1/15/1995"},
        {2026, "1/15/95", "1/15/1995"},
        {2026, "02/03/2004", "2/3/04"},
        {2026, "3/4/2050", "3/4/2050"}, // "50" would read back as 1950
        {2026, "someday", "someday"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored + " in " + std::to_string(c.year));
        clock.Set(std::chrono::year{c.year} / 6 / 1);
        folder.Write(kVehicleListFile, VehicleLine("Car", "P1", c.stored, "1.0"));
        ASSERT_EQ(LoadVehicleList(state), ListLoad::Complete);
        EXPECT_EQ(Entry(1).StartDate, c.shown);
        // The rewrite stores the loaded text as it stands, so "1/15/95" in the file becomes
        // "1/15/1995" when rewritten in 2026.
        EXPECT_EQ(Rewritten(), VehicleLine("Car", "P1", c.shown, "1.0") + kBlankLine);
    }
}

TEST_F(VehicleListFile, RewriteIsByteExactFromEntryOneToTheCount) {
    const std::string line = VehicleLine("My Car", "ABC123", "1/15/1995", "850.0");
    // Checks the helper itself: quoted fields of 8, 8, 11 and 7 characters and three commas make
    // 37, and the line break adds two.
    EXPECT_EQ(line.size(), 37u + 2u);
    folder.Write(kVehicleListFile, line + kBlankLine + VehicleLine("B", "P2", "2/2/1999", "2.0"));
    ASSERT_EQ(LoadVehicleList(state), ListLoad::Complete);
    // The blank record in the middle was dropped on loading; the one at the end comes from the
    // blank entry included in the count.
    EXPECT_EQ(Rewritten(), line + VehicleLine("B", "P2", "2/2/1999", "2.0") + kBlankLine);

    // The count alone limits the rewrite: both vehicles are still in the list, yet nothing is
    // written.
    state.VehicleCount = 0;
    EXPECT_EQ(Rewritten(), "");
}

TEST_F(VehicleListFile, FileNameIsMatchedWithoutRegardToCase) {
    folder.Write("tukan1vs.dat", VehicleLine("A", "P1", "1/1/1991", "1.0"));
    ASSERT_EQ(LoadVehicleList(state), ListLoad::Complete);
    EXPECT_EQ(state.VehicleCount, 2);
    Rewritten();
    // The rewrite goes to the name already on disk. A second file in capitals would leave two
    // lists side by side on a case-sensitive file system.
    EXPECT_EQ(folder.Listing(), "tukan1vs.dat;");
    EXPECT_EQ(folder.Read("tukan1vs.dat"), VehicleLine("A", "P1", "1/1/1991", "1.0") + kBlankLine);
}

TEST_F(VehicleListFile, FailedRewriteKeepsTheOldFile) {
    const std::string old = VehicleLine("A", "P1", "1/1/1991", "1.0");
    folder.Write(kVehicleListFile, old);
    // Differs from the record on disk, so an overwritten file could not pass for the old one.
    state.VehicleList[1] = {"B", "P2", "2/2/2002", "2.0"};
    state.VehicleCount = 1;
    // The new content replaces the old file by a rename as a later step, so a failure there leaves
    // the old list whole.
    files.FailAt(FileSystem::Op::Rename, 1, ENOSPC);
    int counter = 0;
    try {
        WriteVehicleList(state, counter);
        ADD_FAILURE() << "no failure";
    } catch (const Failure& f) {
        EXPECT_EQ(f.Number(), err::DiskFull);
    }
    // Passed by reference, so its value outlives the exception; with one entry to write it stands
    // at 2.
    EXPECT_EQ(counter, 2);
    EXPECT_EQ(folder.Read(kVehicleListFile), old);
    // No partly finished file may be left beside the list.
    EXPECT_EQ(folder.Listing(), "TUKAN1VS.DAT;");
}

TEST_F(VehicleListFile, RemovalShiftsUpAndStopsAfterThreeBlanks) {
    // Lists the plates of entries 1 to upTo, with "-" for a blank one. It captures by reference
    // and so shows the list as it is at each call.
    auto plates = [&](int upTo) {
        std::string s;
        for (int i = 1; i <= upTo; ++i) s += (Entry(i).LicensePlate.empty() ? "-" : Entry(i).LicensePlate) + ";";
        return s;
    };
    // A, B, C, the blank last entry; D stands behind three blanks and must stay put.
    state.VehicleList[1] = {"a", "A", "1/1/01", "1"};
    state.VehicleList[2] = {"b", "B", "1/1/01", "1"};
    state.VehicleList[3] = {"c", "C", "1/1/01", "1"};
    state.VehicleList[8] = {"d", "D", "1/1/01", "1"};
    state.VehicleCount = 4;
    // Removes entry 2 and looks no further than entry 10. C moves up to 2, then the run of blanks
    // ends the shifting; without that stop D would move from 8 to 7.
    ShiftOutVehicle(state, 2, 10);
    EXPECT_EQ(plates(9), "A;C;-;-;-;-;-;D;-;");
    EXPECT_EQ(state.VehicleCount, 3);

    // Entry 3 is already blank, so only the count changes.
    ShiftOutVehicle(state, 3, 3);
    EXPECT_EQ(plates(3), "A;C;-;");
    EXPECT_EQ(state.VehicleCount, 2);

    // The count must not drop below zero.
    state.VehicleCount = 0;
    ShiftOutVehicle(state, 1, 3);
    EXPECT_EQ(state.VehicleCount, 0);
}

TEST_F(VehicleListFile, RemovalFromAFullListBlanksTheLastEntry) {
    folder.Write(kVehicleListFile, NumberedVehicles(500));
    ASSERT_EQ(LoadVehicleList(state), ListLoad::Complete);
    // P500 moves up to 499. Nothing lies behind entry 500 to shift into it, so it has to be
    // blanked or P500 would be in the list twice.
    ShiftOutVehicle(state, 499, 500);
    EXPECT_EQ(Entry(499).LicensePlate, "P500");
    EXPECT_EQ(Entry(500), VehicleRecord{});
    EXPECT_EQ(state.VehicleCount, 499);
}

TEST_F(VehicleListFile, SelectionWidthsAreTakenWithinTheirBounds) {
    struct Case {
        std::string file;
        SelectionWidths widths;
    };
    // The first width may be 6 to 36 and the others 3 to 15, limits included. A value outside, or
    // one that is no number, is replaced by 24 or 10 and not moved to the nearest limit: 40
    // becomes 24, not 36. Element 0 is not read from the file.
    const std::vector<Case> cases = {
        {"40\r\n2\r\n10\r\nabc\r\n", {0, 24, 10, 10, 10}},
        {"6\r\n3\r\n15\r\n12.5\r\n", {0, 6, 3, 15, 12.5}},
        {"36\r\n15.5\r\n2.9\r\n\"7\"\r\n", {0, 36, 10, 10, 7}},
        {"5.9,-3,16,1e1\r\n", {0, 24, 10, 10, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        folder.Write(kSelectionWidthsFile, c.file);
        auto w = ReadSelectionWidths(files);
        ASSERT_TRUE(w.has_value());
        EXPECT_EQ(*w, c.widths);
    }
    // Three of the four widths are not enough: the result is empty, as for a missing file, and no
    // partial set is returned.
    folder.Write(kSelectionWidthsFile, "30\r\n12\r\n12\r\n");
    EXPECT_FALSE(ReadSelectionWidths(files).has_value());
    std::filesystem::remove(folder.Path() / kSelectionWidthsFile);
    EXPECT_FALSE(ReadSelectionWidths(files).has_value());
    EXPECT_TRUE(prompter.boxes.empty());
}

TEST_F(VehicleListFile, SelectionWidthsAreWrittenOnePerLine) {
    // Element 0 is left out, so the file holds four lines for five elements.
    EXPECT_TRUE(WriteSelectionWidths(files, {0, 24, 10, 12.5, 9.8}));
    EXPECT_EQ(folder.Read(kSelectionWidthsFile), "24\r\n10\r\n12.5\r\n9.8\r\n");
    files.FailAt(FileSystem::Op::Write, 1, ENOSPC);
    // A failed write is reported by the return value alone, and the widths written before stay in
    // the file.
    EXPECT_FALSE(WriteSelectionWidths(files, {0, 30, 10, 10, 10}));
    EXPECT_EQ(folder.Read(kSelectionWidthsFile), "24\r\n10\r\n12.5\r\n9.8\r\n");
}

TEST_F(VehicleListFile, PanelShowsOnlyANumericMileageAndAValidDate) {
    struct Case {
        VehicleRecord vehicle;
        VehiclePanel panel;
    };
    // Dates are shown by the century rule for the year passed in, here 2026. A bad date or mileage
    // leaves just its own field empty, while name and plate are shown as stored.
    const std::vector<Case> cases = {
        {{"My Car", "ABC123", "1/15/95", "850.0"}, {"My Car", "ABC123", "1/15/1995", "850.0"}},
        {{"Van", "V1", "2/3/2004", "1,234.5"}, {"Van", "V1", "2/3/04", "1,234.5"}},
        {{"Odd", "AB-1", "not a date", "12 miles"}, {"Odd", "AB-1", "", ""}},
        {{}, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PanelFor(c.vehicle, 2026), c.panel) << c.vehicle.Name;
    }
    EXPECT_EQ(MainCaptionFor("My Car"), "Tukan: My Car");
    // Without a name the colon goes too.
    EXPECT_EQ(MainCaptionFor(""), "Tukan");
}

} // namespace
} // namespace tukan
