/*
 * Checks how the current vehicle and mode travel between an AppState and the small file named by
 * kLastStateFile. The load tests put exact bytes into the fixture's folder, call LoadLastState,
 * and compare the state and the messages shown. The save tests set the state, call SaveLastState
 * and compare the bytes on disk. A record has five fields in a fixed order: name, plate, start
 * date, start mileage and mode. The cases share one folder, state and prompter, so a loop has to
 * reset what the previous case left before it runs the next.
 */
#include "storage/LastState.h"

#include "platform/Dates.h"
#include "platform/Files.h"
#include "support/ScriptedPrompter.h"
#include "storage/AppState.h"
#include "support/StateFixture.h"
#include "support/ThrowingPrompter.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace tukan::test {
namespace {

using namespace std::string_literals;

// The four fields, so that a failure prints them as texts.
std::vector<std::string> Fields(const VehicleRecord& v) { return {v.Name, v.LicensePlate, v.StartDate, v.StartMileage}; }

// Expected when all five fields were read but the vehicle in them is not valid; the fields read
// then stay in the state. The message below belongs to a file that ends before the fifth field,
// which leaves the vehicle empty instead.
const std::string kBadVehicle = "Error loading `last saved' vehicle";
const std::string kPastEnd = "Error loading `last saved' data: Input past end of file (Error # 62- 2)";
// A vehicle that passes the checks, so that a case can spoil one field at a time and know which
// one caused the message.
const VehicleRecord kMyCar{"My Car", "ABC123", "1/15/95", "850.0"};

struct LastStateTest : StateFixture {
    // As at start-up: no vehicle, no mode.
    void Fresh() {
        // Messages pile up in the prompter, so those of an earlier case would otherwise be counted
        // against the next one.
        prompter.Clear();
        state.CurrentVehicle = {};
        state.CurrentMode = 0;
    }
};

// One load: the exact bytes on disk, then the vehicle, mode and messages that must come out of
// them. An empty message list means that no box may appear.
struct LoadCase {
    const char* behaviour;
    std::string file;
    VehicleRecord vehicle;
    int mode;
    std::vector<std::string> messages;
};

// Runs the cases in one folder. Every case starts from an empty state and rewrites the same file,
// so none depends on the one before it.
void RunLoadCases(LastStateTest& t, const std::vector<LoadCase>& cases) {
    for (const auto& c : cases) {
        SCOPED_TRACE(c.behaviour);
        t.Fresh();
        t.Write(kLastStateFile, c.file);

        LoadLastState(t.state);

        EXPECT_EQ(Fields(t.state.CurrentVehicle), Fields(c.vehicle));
        EXPECT_EQ(t.state.CurrentMode, c.mode);
        t.ExpectMessages(c.messages);
        // Loading must not touch the disk: the bytes are the same afterwards, and the listing,
        // which ends each name with a semicolon, shows no second file beside it.
        EXPECT_EQ(t.Read(kLastStateFile), c.file);
        EXPECT_EQ(t.Listing(), "Tukan1LS.DAT;");
    }
}

// A missing file is the normal first start and not an error, so there is no message. The empty
// listing also shows that the load does not create the file.
TEST_F(LastStateTest, MissingFileLeavesNoVehicleAndNoMode) {
    LoadLastState(state);

    EXPECT_EQ(Fields(state.CurrentVehicle), Fields(VehicleRecord{}));
    EXPECT_EQ(state.CurrentMode, 0);
    ExpectMessages({});
    EXPECT_EQ(Listing(), "");
}

// The vehicle is good in all of these cases, so a mode that cannot be used becomes 0 without a
// message and without harm to the vehicle.
TEST_F(LastStateTest, ModeIsTheIntegerPartOfTheFieldFromOneToSix) {
    // The bound is checked before the fraction is dropped: 3.7 becomes 3, but 6.5 becomes 0 and
    // not 6. A plain 7 is still a mode, and 8 is the first whole number above the range.
    const std::vector<LoadCase> cases = {
        {"mode 3", "\"My Car\",\"ABC123\",\"1/15/95\",\"850.0\",3\r\n", kMyCar, 3, {}},
        {"mode 1", "\"My Car\",\"ABC123\",\"1/15/95\",\"850.0\",1\r\n", kMyCar, 1, {}},
        {"mode 6", "\"My Car\",\"ABC123\",\"1/15/95\",\"850.0\",6\r\n", kMyCar, 6, {}},
        {"mode 0 means none", "\"My Car\",\"ABC123\",\"1/15/95\",\"850.0\",0\r\n", kMyCar, 0, {}},
        {"mode 7 is the second energy's table", "\"My Car\",\"ABC123\",\"1/15/95\",\"850.0\",7\r\n", kMyCar, 7, {}},
        {"mode 8 means none", "\"My Car\",\"ABC123\",\"1/15/95\",\"850.0\",8\r\n", kMyCar, 0, {}},
        {"mode -1 means none", "\"My Car\",\"ABC123\",\"1/15/95\",\"850.0\",-1\r\n", kMyCar, 0, {}},
        {"text means none", "\"My Car\",\"ABC123\",\"1/15/95\",\"850.0\",\"Gas\"\r\n", kMyCar, 0, {}},
        {"an empty mode means none", "\"My Car\",\"ABC123\",\"1/15/95\",\"850.0\",\r\n", kMyCar, 0, {}},
        {"3.7 gives 3", "\"My Car\",\"ABC123\",\"1/15/95\",\"850.0\",3.7\r\n", kMyCar, 3, {}},
        {"6.5 is above 6", "\"My Car\",\"ABC123\",\"1/15/95\",\"850.0\",6.5\r\n", kMyCar, 0, {}},
        {"a quoted mode is read", "\"My Car\",\"ABC123\",\"1/15/95\",\"850.0\",\"4\"\r\n", kMyCar, 4, {}},
        {"text after the number is dropped", "\"My Car\",\"ABC123\",\"1/15/95\",\"850.0\",2x\r\n", kMyCar, 2, {}},
    };
    RunLoadCases(*this, cases);
}

// Commas and line ends both separate fields, and quotes matter only where a text holds a comma
// itself. Reading stops after the fifth field, so a second record has no effect.
TEST_F(LastStateTest, FieldsAreReadBareOrQuotedAcrossLines) {
    const std::vector<LoadCase> cases = {
        {"bare fields", "My Car,ABC123,1/15/95,850.0,3\r\n", kMyCar, 3, {}},
        {"one field per line", "\"My Car\"\r\n\"ABC123\"\r\n\"1/15/95\"\r\n\"850.0\"\r\n3\r\n", kMyCar, 3, {}},
        {"no line end", "\"My Car\",\"ABC123\",\"1/15/95\",\"850.0\",3", kMyCar, 3, {}},
        {"a comma inside quotes", "\"My Car, red\",\"ABC123\",\"1/15/95\",\"850.0\",3\r\n",
         {"My Car, red", "ABC123", "1/15/95", "850.0"}, 3, {}},
        {"a further record is ignored",
         "\"My Car\",\"ABC123\",\"1/15/95\",\"850.0\",3\r\n\"Other\",\"ZZZ9\",\"1/1/99\",\"1.0\",5\r\n", kMyCar, 3,
         {}},
    };
    RunLoadCases(*this, cases);
}

// Name and plate are cut to 50 and 7 characters without a message. Each limit is tried with a text
// that is too long and with one that fits exactly.
TEST_F(LastStateTest, LongNameAndPlateAreCut) {
    const std::string name60(60, 'N');
    // Each of these characters takes two bytes, so 60 of them make 120 bytes. Cut to 50
    // characters, 100 bytes remain, which is why the case below expects substr(0, 100). A cut at
    // 50 bytes would keep just 25 of them.
    const std::string umlauts60 = [] {
        std::string s;
        for (int i = 0; i < 60; ++i) s += "\xc3\xa4"; // a-umlaut in UTF-8
        return s;
    }();
    const std::vector<LoadCase> cases = {
        {"a name of 60 characters is cut to 50", "\"" + name60 + "\",\"ABC123\",\"1/15/95\",\"850.0\",3\r\n",
         {std::string(50, 'N'), "ABC123", "1/15/95", "850.0"}, 3, {}},
        {"a name of 50 characters is kept", "\"" + std::string(50, 'N') + "\",\"ABC123\",\"1/15/95\",\"850.0\",3\r\n",
         {std::string(50, 'N'), "ABC123", "1/15/95", "850.0"}, 3, {}},
        {"a name is cut between characters, not bytes",
         "\"" + umlauts60 + "\",\"ABC123\",\"1/15/95\",\"850.0\",3\r\n",
         {umlauts60.substr(0, 100), "ABC123", "1/15/95", "850.0"}, 3, {}},
        {"a plate of 9 characters is cut to 7", "\"My Car\",\"ABCDEFGHI\",\"1/15/95\",\"850.0\",3\r\n",
         {"My Car", "ABCDEFG", "1/15/95", "850.0"}, 3, {}},
        {"a plate of 7 characters is kept", "\"My Car\",\"ABCDEFG\",\"1/15/95\",\"850.0\",3\r\n",
         {"My Car", "ABCDEFG", "1/15/95", "850.0"}, 3, {}},
    };
    RunLoadCases(*this, cases);
}

// A bad vehicle gives one message but is not thrown away: the fields stay as they were read. The
// mode shows how far the load came, since it is 3 when the date or mileage failed and 0 when the
// name or plate did.
TEST_F(LastStateTest, BadVehicleIsReportedOnceAndKeepsWhatWasRead) {
    // The mileage may run from 0 to 1000000, both included, so -5 and 1000000.5 are just the wrong
    // side of each end. A date has to exist in the calendar, which 2/30/95 does not.
    const std::vector<LoadCase> cases = {
        // The mode is taken before the date and mileage are checked.
        {"start date 0", "\"My Car\",\"ABC123\",\"0\",\"850.0\",3\r\n", {"My Car", "ABC123", "0", "850.0"}, 3,
         {kBadVehicle}},
        {"start date abc", "\"My Car\",\"ABC123\",\"abc\",\"850.0\",3\r\n", {"My Car", "ABC123", "abc", "850.0"}, 3,
         {kBadVehicle}},
        {"an empty start date", "\"My Car\",\"ABC123\",\"\",\"850.0\",3\r\n", {"My Car", "ABC123", "", "850.0"}, 3,
         {kBadVehicle}},
        {"start date 2/30/95", "\"My Car\",\"ABC123\",\"2/30/95\",\"850.0\",3\r\n",
         {"My Car", "ABC123", "2/30/95", "850.0"}, 3, {kBadVehicle}},
        {"start mileage -5", "\"My Car\",\"ABC123\",\"1/15/95\",\"-5\",3\r\n", {"My Car", "ABC123", "1/15/95", "-5"},
         3, {kBadVehicle}},
        {"start mileage 1000000.5", "\"My Car\",\"ABC123\",\"1/15/95\",\"1000000.5\",3\r\n",
         {"My Car", "ABC123", "1/15/95", "1000000.5"}, 3, {kBadVehicle}},
        // Name and plate come before the mode: it stays none.
        {"an empty name", "\"\",\"ABC123\",\"1/15/95\",\"850.0\",3\r\n", {"", "ABC123", "1/15/95", "850.0"}, 0,
         {kBadVehicle}},
        {"an empty plate", "\"My Car\",\"\",\"1/15/95\",\"850.0\",3\r\n", {"My Car", "", "1/15/95", "850.0"}, 0,
         {kBadVehicle}},
        // What removing the current vehicle saves: no vehicle, and nothing to report.
        {"no vehicle at all", "\"\",\"\",\"\",\"\",1\r\n", {}, 0, {}},
        // Within bounds: no message.
        {"start mileage 1000000", "\"My Car\",\"ABC123\",\"1/15/95\",\"1000000\",3\r\n",
         {"My Car", "ABC123", "1/15/95", "1000000"}, 3, {}},
        {"start mileage 0", "\"My Car\",\"ABC123\",\"1/15/95\",\"0\",3\r\n", {"My Car", "ABC123", "1/15/95", "0"}, 3,
         {}},
        // Reading stops at the thousands comma.
        {"start mileage 1,500,000.0 reads as 1", "\"My Car\",\"ABC123\",\"1/15/95\",\"1,500,000.0\",3\r\n",
         {"My Car", "ABC123", "1/15/95", "1,500,000.0"}, 3, {}},
        {"a start date with four-digit year", "\"My Car\",\"ABC123\",\"1/15/1995\",\"850.0\",3\r\n",
         {"My Car", "ABC123", "1/15/1995", "850.0"}, 3, {}},
    };
    RunLoadCases(*this, cases);
}

// Fewer than five fields count as no record at all. Even the four good fields of the first case
// are dropped, unlike a full record with a bad vehicle, which keeps its fields.
TEST_F(LastStateTest, UnreadableFileIsReportedAndEmptiesTheVehicle) {
    const std::vector<LoadCase> cases = {
        {"four fields", "\"My Car\",\"ABC123\",\"1/15/95\",\"850.0\"\r\n", {}, 0, {kPastEnd}},
        {"an empty file", "", {}, 0, {kPastEnd}},
        {"only a line end", "\r\n", {}, 0, {kPastEnd}},
    };
    RunLoadCases(*this, cases);

    // This step is written out because a LoadCase has no place for a failing file operation.
    SCOPED_TRACE("the open fails");
    Fresh();
    Write(kLastStateFile, "\"My Car\",\"ABC123\",\"1/15/95\",\"850.0\",3\r\n");
    // Armed once the file is in place, so that it is the load that meets the failure. The content
    // is good, so the empty vehicle can only come from the failed open.
    files.FailAt(FileSystem::Op::Open, 1, EACCES);
    LoadLastState(state);
    EXPECT_EQ(Fields(state.CurrentVehicle), Fields(VehicleRecord{}));
    EXPECT_EQ(state.CurrentMode, 0);
    ExpectMessages({"Error loading `last saved' data: Permission denied (Error # 70- 2)"});
}

// Whatever the bytes are, the load ends in one of three ways: a normal load, the bad vehicle
// message with the fields kept, or the past end message with an empty vehicle.
TEST_F(LastStateTest, DamagedFileGivesItsMessageOrANormalLoad) {
    const std::string megabytes(4u << 20, 'x');
    // The binary case needs the s suffix, because a plain literal would end at its zero byte. The
    // quote that closes late makes the plate end just before 1/15/95; the text from there to the
    // comma is no field, so four are found instead of five. In the last case 3 is no date, but
    // name and plate are filled, so mode 5 is still taken.
    const std::vector<LoadCase> cases = {
        {"binary bytes", "\xff\xfe\x00,\x01,\x02,\x03,\x04\r\n"s, {"\xff\xfe\x00"s, "\x01", "\x02", "\x03"}, 0,
         {kBadVehicle}},
        {"a quote that never closes", "\"My Car,ABC123,1/15/95,850.0,3\r\n", {}, 0, {kPastEnd}},
        {"a quote that closes late", "\"My Car\",\"ABC123,\"1/15/95\",\"850.0\",3\r\n", {}, 0, {kPastEnd}},
        {"a name of megabytes", "\"" + megabytes + "\",\"ABC123\",\"1/15/95\",\"850.0\",3\r\n",
         {std::string(50, 'x'), "ABC123", "1/15/95", "850.0"}, 3, {}},
        {"a line of megabytes after the record", "\"My Car\",\"ABC123\",\"1/15/95\",\"850.0\",3\r\n" + megabytes,
         kMyCar, 3, {}},
        {"two fields only", "\"My Car\",\"ABC123\"\r\n", {}, 0, {kPastEnd}},
        {"numbers where texts belong", "1,2,3,4,5\r\n", {"1", "2", "3", "4"}, 5, {kBadVehicle}},
    };
    RunLoadCases(*this, cases);
}


// A file that cannot even be looked up (a link to itself) is reported through
// a box that throws: the load must catch that too and empty the vehicle.
TEST_F(LastStateTest, AnyExceptionWhileLoadingIsReportedAndNotThrown) {
    // The link's target is its own name in the same folder, so following it can never reach a
    // file.
    std::filesystem::create_symlink(kLastStateFile, folder.Path() / kLastStateFile);
    ThrowingOncePrompter throwing;
    // A state of its own is needed, because the fixture's state is tied to the ordinary prompter.
    // It starts with a vehicle so that the emptying can be seen.
    AppState s(files, throwing, clock);
    s.CurrentVehicle = kMyCar;

    EXPECT_NO_THROW(LoadLastState(s));

    EXPECT_EQ(Fields(s.CurrentVehicle), Fields(VehicleRecord{}));
    // One box must be on record; checking the size first keeps the lines below from reading past
    // an empty list.
    ASSERT_EQ(throwing.boxes.size(), 1u);
    EXPECT_EQ(throwing.boxes[0].text, "Error loading `last saved' data: Illegal function call (Error # 5- 1)");
    EXPECT_EQ(throwing.boxes[0].caption, "Tukan");
    EXPECT_EQ(throwing.boxes[0].buttons, Buttons::OK);
}

// The name on disk is all capitals, which a case-sensitive file system treats as another file than
// Tukan1LS.DAT. The load has to find it all the same.
TEST_F(LastStateTest, FileNameIsMatchedWithoutRegardToCase) {
    Write("TUKAN1LS.DAT", "\"My Car\",\"ABC123\",\"1/15/95\",\"850.0\",3\r\n");

    LoadLastState(state);

    EXPECT_EQ(Fields(state.CurrentVehicle), Fields(kMyCar));
    EXPECT_EQ(state.CurrentMode, 3);
    ExpectMessages({});
}

// Texts are quoted even when empty, and the mode is bare. The quotes are what keeps "Van, blue"
// and "1,000,000.0" one field each when they are read again.
TEST_F(LastStateTest, SaveWritesOneRecordOfQuotedTextsAndABareMode) {
    struct Case {
        VehicleRecord vehicle;
        int mode;
        std::string bytes;
    };
    const std::vector<Case> cases = {
        {kMyCar, 3, "\"My Car\",\"ABC123\",\"1/15/95\",\"850.0\",3\r\n"},
        {{}, 0, "\"\",\"\",\"\",\"\",0\r\n"},
        {{"Van, blue", "VAN7", "12/31/2099", "1,000,000.0"}, 6, "\"Van, blue\",\"VAN7\",\"12/31/2099\",\"1,000,000.0\",6\r\n"},
        // A double quote cannot be written inside quotes.
        {{"The \"Bug\"", "BUG1", "1/1/70", "0.0"}, 1, "\"The 'Bug'\",\"BUG1\",\"1/1/70\",\"0.0\",1\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        prompter.Clear();
        // Longer than any record below, so a save that wrote over the start of the file without
        // shortening it would leave a tail and fail the byte comparison.
        Write(kLastStateFile, "old contents that are longer than the new record, surely\r\n");
        state.CurrentVehicle = c.vehicle;
        state.CurrentMode = c.mode;

        EXPECT_TRUE(SaveLastState(state));

        EXPECT_EQ(Read(kLastStateFile), c.bytes);
        EXPECT_EQ(Listing(), "Tukan1LS.DAT;");
        ExpectMessages({});
    }
}

// Name and mileage both hold a comma, the character that would split them into two fields if the
// quoting of the save and the reading of the load did not agree.
TEST_F(LastStateTest, SavedStateLoadsBack) {
    state.CurrentVehicle = {"Van, blue", "VAN7", "12/31/99", "12,345.6"};
    state.CurrentMode = 5;
    ASSERT_TRUE(SaveLastState(state));

    // Clears the state in between, so that the values checked below can only have come from the
    // file.
    Fresh();
    LoadLastState(state);

    EXPECT_EQ(Fields(state.CurrentVehicle), Fields((VehicleRecord{"Van, blue", "VAN7", "12/31/99", "12,345.6"})));
    EXPECT_EQ(state.CurrentMode, 5);
    ExpectMessages({});
}

// The first save makes the file under its standard name. After the rename the second must find the
// lower-case file and keep that spelling; a listing with one name shows that no twin was made.
TEST_F(LastStateTest, SaveCreatesTheFileOrRewritesItUnderItsOwnSpelling) {
    state.CurrentVehicle = kMyCar;
    state.CurrentMode = 2;

    ASSERT_TRUE(SaveLastState(state));
    EXPECT_EQ(Listing(), "Tukan1LS.DAT;");

    std::filesystem::rename(folder.Path() / "Tukan1LS.DAT", folder.Path() / "tukan1ls.dat");
    state.CurrentMode = 4;
    ASSERT_TRUE(SaveLastState(state));
    EXPECT_EQ(Listing(), "tukan1ls.dat;");
    EXPECT_EQ(Read("tukan1ls.dat"), "\"My Car\",\"ABC123\",\"1/15/95\",\"850.0\",4\r\n");
    ExpectMessages({});
}

// A save of unchanged content must leave the file alone. Equal bytes could not show this, so the
// inode number is compared: a file put in place by a rename would have a new one.
TEST_F(LastStateTest, ASaveOfTheSameStateLeavesTheFileAsItIs) {
    state.CurrentVehicle = kMyCar;
    state.CurrentMode = 2;
    ASSERT_TRUE(SaveLastState(state));
    const auto path = folder.Path() / "Tukan1LS.DAT";
    struct stat before {};
    ASSERT_EQ(::stat(path.c_str(), &before), 0);
    ASSERT_TRUE(SaveLastState(state));
    struct stat after {};
    ASSERT_EQ(::stat(path.c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino) << "rewritten with the same bytes";

    // The other half of the rule: once the mode differs, the save must write again and not take
    // the file as up to date.
    state.CurrentMode = 3;
    ASSERT_TRUE(SaveLastState(state));
    EXPECT_EQ(Read("Tukan1LS.DAT"), "\"My Car\",\"ABC123\",\"1/15/95\",\"850.0\",3\r\n");
    ExpectMessages({});
}

// Fails a save at four different operations. Whichever it is, the save returns false, shows one
// message and leaves the old record whole, with no half-written file beside it.
TEST_F(LastStateTest, FailedSaveIsReportedAndLeavesTheOldFileWhole) {
    struct Case {
        FileSystem::Op op;
        int errnoValue;
        std::string message;
    };
    const std::vector<Case> cases = {
        {FileSystem::Op::Rename, ENOSPC, "Error saving `last saved' data to disk: Disk full (Error # 61- 2)"},
        {FileSystem::Op::Write, ENOSPC, "Error saving `last saved' data to disk: Disk full (Error # 61- 2)"},
        {FileSystem::Op::Flush, EIO, "Error saving `last saved' data to disk: Device I/O error (Error # 57- 2)"},
        {FileSystem::Op::Open, EACCES, "Error saving `last saved' data to disk: Permission denied (Error # 70- 2)"},
    };
    const std::string old = "\"Old Car\",\"OLD1\",\"3/4/88\",\"12.0\",2\r\n";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        prompter.Clear();
        Write(kLastStateFile, old);
        state.CurrentVehicle = kMyCar;
        state.CurrentMode = 3;
        // Armed anew for each case, after the old file has been put back.
        files.FailAt(c.op, 1, c.errnoValue);

        EXPECT_FALSE(SaveLastState(state));

        ExpectMessages({c.message});
        EXPECT_EQ(Read(kLastStateFile), old);
        EXPECT_EQ(Listing(), "Tukan1LS.DAT;");
    }
}

} // namespace
} // namespace tukan::test
