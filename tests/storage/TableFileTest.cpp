/*
 * Checks the table files of a vehicle, from their bytes to the table in the state and back.
 * LoadTable reads the file chosen by plate and mode into TableData, and SaveTable writes that
 * table to the file of CurrentMode. The two are linked by PartlyLoadedFile: a load that did not
 * take in the whole file leaves its name there, and the next save keeps the old content as a
 * backup first. DataChanged falls to 0 after a successful save and stays at 1 after a failed one.
 * The later tests call AppendRowRecords and ParseTableFile directly on strings, without a folder
 * or messages.
 */
#include "storage/Table.h"

#include "platform/Records.h"

#include "support/CommaLocale.h"
#include "support/StateFixture.h"

#include <sys/stat.h>

#include <array>
#include <cerrno>
#include <string>
#include <vector>

namespace tukan {
namespace {

using test::StateFixture;

// The heading that SaveTable writes for the fixture's vehicle: name, start date and start mileage.
// Files made by the tests begin with it too, so a load and a save can be compared byte for byte.
const std::string kHeader = "\"My Car\",\"1/15/95\",\"850.0\"\r\n";

// Every test starts with a vehicle chosen, because its plate gives the file name: ABC123 with mode
// Gasoline is ABC123.1DT.
struct TableFile : StateFixture {
    void SetUp() override { UseVehicle(); }
    // Joins the six stored columns of a row with bars, so that one comparison covers the row. A
    // blank row has five bars and nothing else.
    std::string Row(int r) const {
        std::string s;
        for (int c = 1; c <= 6; ++c) s += (c > 1 ? "|" : "") + state.TableData.Text(c, r);
        return s;
    }
};

// A mode outside the range must return before anything is reset. The table, the row count and the
// old mode are given values first, so that a partial reset would show.
TEST_F(TableFile, ModeOutsideOneToSevenChangesNothing) {
    state.TableData.SetText(2, 1, "keep");
    state.RowCount = 4;
    state.CurrentMode = 2;
    // 0 and 8 are the nearest values outside the range on either side.
    for (int mode : {0, 8, -1}) {
        LoadTable(state, mode);
        EXPECT_EQ(state.TableData.Text(2, 1), "keep");
        EXPECT_EQ(state.RowCount, 4);
        EXPECT_EQ(state.CurrentMode, 2);
    }
    EXPECT_TRUE(prompter.boxes.empty());
}

// A missing file is a table not yet begun: no message, but what the previous table left has to go,
// including the cells, the row count and the grid row, which returns from 9 to 1.
TEST_F(TableFile, MissingFileOpensEmptyAndSavingWritesOnlyTheHeader) {
    state.TableData.SetText(1, 1, "old");
    state.RowCount = 3;
    state.CurrentGridRow = 9;
    state.CurrentMode = Insurance;
    LoadTable(state, Insurance);
    EXPECT_EQ(Row(1), "|||||");
    EXPECT_EQ(state.RowCount, 0);
    EXPECT_EQ(state.CurrentGridRow, 1);

    state.DataChanged = 1;
    ASSERT_TRUE(SaveTable(state));
    // The table has no filled rows, so the file consists of the heading alone. The digit in its
    // extension follows the mode.
    EXPECT_EQ(folder.Read("ABC123.3DT"), kHeader);
    EXPECT_EQ(state.DataChanged, 0);
    EXPECT_TRUE(prompter.boxes.empty());
    EXPECT_EQ(prompter.busy, prompter.normal);
}

// Loading also sets CurrentMode, which later decides the file that a save writes to.
TEST_F(TableFile, HeaderOnlyFileOpensEmpty) {
    folder.Write("ABC123.1DT", kHeader);
    LoadTable(state, Gasoline);
    EXPECT_EQ(state.RowCount, 0);
    EXPECT_EQ(state.CurrentMode, Gasoline);
    EXPECT_EQ(Row(1), "|||||");
}

// A date that cannot be read costs the row its date and nothing more: the other five cells stay,
// the row is counted, and no message appears.
TEST_F(TableFile, LoadsFieldsAndNormalisesDatesByTheCenturyRule) {
    folder.Write("ABC123.1DT", kHeader +
                                   "\"01/05/1995\",210,530.5,10.2,1.159,\"Shell, Main St\"\r\n"
                                   "\"1-5-25\",\"530.5\",\"800\",\"9\",\"1.2\",\"\"\r\n"
                                   "\"13/45/95\",1,2,3,4,\"bad date\"\r\n"
                                   "\"abc\",,,,,\"no date\"\r\n"
                                   "\"2/29/2024\",\"x\",,,,\r\n");
    LoadTable(state, Gasoline);
    EXPECT_TRUE(prompter.boxes.empty());
    EXPECT_EQ(state.RowCount, 5);
    // Leading zeros go, and dashes become slashes. The year 1995 keeps four digits because it lies
    // in the past century, while 2025 and 2024 shrink to 25 and 24.
    EXPECT_EQ(Row(1), "1/5/1995|210|530.5|10.2|1.159|Shell, Main St");
    EXPECT_EQ(Row(2), "1/5/25|530.5|800|9|1.2|");
    EXPECT_EQ(Row(3), "|1|2|3|4|bad date");
    EXPECT_EQ(Row(4), "|||||no date");
    EXPECT_EQ(Row(5), "2/29/24|x||||");
    // A bare 210 is held as a number and a quoted "530.5" as text. The kind must survive the load,
    // because the save decides by it whether to write quotes.
    EXPECT_EQ(state.TableData.At(2, 1).kind, Cell::Kind::Number);
    EXPECT_EQ(state.TableData.At(2, 2).kind, Cell::Kind::Text);
}

TEST_F(TableFile, DatesOfTheCurrentCenturyGetTwoDigitYearsOnlyWhenTheyReadBack) {
    // In 2026 a two-digit year reads as 1946..2045, so 2050 keeps four digits.
    folder.Write("ABC123.2DT", kHeader + "\"3/4/2045\",,,,,\r\n\"3/4/2050\",,,,,\r\n\"3/4/46\",,,,,\r\n");
    LoadTable(state, Maintenance);
    // 2045 can be shortened because 45 reads back as 2045. A shortened 2050 would come back as
    // 1950. The bare 46 means 1946, which is written out in full because it is not of the current
    // century.
    EXPECT_EQ(state.TableData.Text(1, 1), "3/4/45");
    EXPECT_EQ(state.TableData.Text(1, 2), "3/4/2050");
    EXPECT_EQ(state.TableData.Text(1, 3), "3/4/1946");
}

// The save must use the spelling found on disk. A second file ABC123.1DT beside abc123.1dt would
// leave two files for one table.
TEST_F(TableFile, FileNameIsMatchedWithoutRegardToCaseAndRewrittenUnderItsSpelling) {
    folder.Write("abc123.1dt", kHeader + "\"1/2/20\",1,2,3,4,\"n\"\r\n");
    LoadTable(state, Gasoline);
    EXPECT_EQ(state.RowCount, 1);
    ASSERT_TRUE(SaveTable(state));
    EXPECT_EQ(folder.Listing(), "abc123.1dt;");
    EXPECT_EQ(folder.Read("abc123.1dt"), kHeader + "\"1/2/20\",1,2,3,4,\"n\"\r\n");
}

// The table holds 2000 rows, and the file has three more. A plain save would lose those three, so
// the load remembers the file's name and the save puts the whole old content aside before it
// replaces the file.
TEST_F(TableFile, ReadsAtMostTwoThousandRecordsSaysSoAndKeepsTheWholeFileAtTheSave) {
    std::string data = kHeader;
    for (int i = 1; i <= 2003; ++i) data += "\"1/1/20\"," + std::to_string(i) + ",,,,\r\n";
    folder.Write("ABC123.1DT", data);
    LoadTable(state, Gasoline);
    EXPECT_EQ(state.RowCount, 2000);
    EXPECT_EQ(state.TableData.Text(2, 2000), "2000");
    ExpectMessages({"ABC123.1DT holds more than 2000 rows: only the first 2000 are shown, and saving keeps the "
                    "whole file as a backup."});
    EXPECT_EQ(state.PartlyLoadedFile, "ABC123.1DT");

    prompter.Clear();
    state.CurrentMode = Gasoline;
    ASSERT_TRUE(SaveTable(state));
    ExpectMessages({"ABC123.1DT had not loaded whole, so its old content was kept as ABC123.1DT.bak."});
    EXPECT_EQ(folder.Read("ABC123.1DT.bak"), data);
    std::string saved = folder.Read("ABC123.1DT");
    // Rows 2001 to 2003 have four-digit numbers like the row in this line, 19 bytes each, so the
    // saved file must be exactly 57 bytes shorter than the original.
    EXPECT_EQ(saved.size(), data.size() - 3 * std::string("\"1/1/20\",2001,,,,\r\n").size());
    EXPECT_NE(saved.find("\"1/1/20\",2000,,,,\r\n"), std::string::npos);
    EXPECT_EQ(saved.find(",2001,"), std::string::npos);
    EXPECT_EQ(prompter.busy, prompter.normal);

    // The file now holds what the table shows: the next save just replaces it.
    prompter.Clear();
    ASSERT_TRUE(SaveTable(state));
    ExpectMessages({});
    EXPECT_EQ(Listing(), "ABC123.1DT;ABC123.1DT.bak;");
}

// One short record at the end makes the load drop all 500 good rows before it. The file is then
// the sole copy of them, which is why the save has to keep it.
TEST_F(TableFile, AFileThatDidNotLoadWholeIsKeptBesideItBeforeItIsReplaced) {
    std::string data = kHeader;
    for (int i = 1; i <= 500; ++i) data += "\"1/1/20\"," + std::to_string(i) + ",2,3,4,\"n\"\r\n";
    data += "\"1/3/20\",5,6\r\n"; // the last record is short
    folder.Write("ABC123.1DT", data);
    // This name counts as ABC123.1DT.bak although its case differs, so the name is taken. The save
    // must move on to .bak2 and leave the earlier backup alone.
    folder.Write("abc123.1dt.BAK", "an earlier backup");
    LoadTable(state, Gasoline);
    ASSERT_EQ(prompter.boxes.size(), 1u);
    EXPECT_EQ(state.RowCount, 0);

    prompter.Clear();
    state.CurrentMode = Gasoline;
    // The table was emptied by the failed load, so this typed row is the one row that the new file
    // gets.
    state.TableData.SetText(1, 1, "5/5/25");
    state.DataChanged = 1;
    ASSERT_TRUE(SaveTable(state));
    ExpectMessages({"ABC123.1DT had not loaded whole, so its old content was kept as ABC123.1DT.bak2."});
    EXPECT_EQ(folder.Read("ABC123.1DT.bak2"), data);
    EXPECT_EQ(folder.Read("abc123.1dt.BAK"), "an earlier backup");
    EXPECT_EQ(folder.Read("ABC123.1DT"), kHeader + "\"5/5/25\",,,,,\r\n");
    EXPECT_EQ(state.DataChanged, 0);
}

// To keep the old content, the save has to read it first. While that fails, the save must give up,
// since replacing the file would destroy content that nobody has seen.
TEST_F(TableFile, AFileThatCouldNotBeReadIsKeptBeforeItIsReplacedOrNotReplacedAtAll) {
    const std::string data = kHeader + "\"1/2/20\",1,2,3,4,\"n\"\r\n";
    folder.Write("ABC123.1DT", data);
    files.FailAt(FileSystem::Op::Read, 1, EIO);
    LoadTable(state, Gasoline);
    ASSERT_EQ(prompter.boxes.size(), 1u);
    EXPECT_EQ(prompter.boxes[0].text, "Error loading data: Device I/O error (Error # 57- 5- 1- 1)");

    // Still unreadable at the save: nothing is replaced.
    prompter.Clear();
    state.CurrentMode = Gasoline;
    state.TableData.SetText(1, 1, "5/5/25");
    state.DataChanged = 1;
    // Armed a second time, because a failure set up this way strikes once: the save further down
    // succeeds without anything being switched off.
    files.FailAt(FileSystem::Op::Read, 1, EIO);
    EXPECT_FALSE(SaveTable(state));
    ExpectMessages({"Error saving data to disk: Device I/O error (Error # 57- 6- 1- 0- 0)"});
    EXPECT_EQ(folder.Read("ABC123.1DT"), data);
    EXPECT_EQ(Listing(), "ABC123.1DT;");
    // The edits are still only in memory, so the state must go on saying that they are unsaved.
    EXPECT_EQ(state.DataChanged, 1);

    // Readable again: kept, then replaced.
    prompter.Clear();
    ASSERT_TRUE(SaveTable(state));
    EXPECT_EQ(Texts(), std::vector<std::string>{"ABC123.1DT had not loaded whole, so its old content was kept as "
                                                "ABC123.1DT.bak."});
    EXPECT_EQ(folder.Read("ABC123.1DT.bak"), data);
}

// The opposite of the tests above: after a complete load PartlyLoadedFile is empty, and a save
// makes neither a backup nor a message.
TEST_F(TableFile, AFileThatLoadedWholeIsReplacedWithoutABackup) {
    folder.Write("ABC123.1DT", kHeader + "\"1/2/20\",1,2,3,4,\"n\"\r\n");
    LoadTable(state, Gasoline);
    EXPECT_EQ(state.PartlyLoadedFile, "");
    ASSERT_TRUE(SaveTable(state));
    ExpectMessages({});
    EXPECT_EQ(Listing(), "ABC123.1DT;");
}

// Replacing a file by a rename needs write permission on the folder and not on the file, so a
// read-only file would be replaced unless the save looked at the file's own permission.
TEST_F(TableFile, AWriteProtectedFileIsNotReplacedAndTheEditsStayUnsaved) {
    const std::string data = kHeader + "\"1/2/20\",1,2,3,4,\"n\"\r\n";
    folder.Write("ABC123.1DT", data);
    ASSERT_EQ(::chmod((folder.Path() / "ABC123.1DT").c_str(), 0444), 0);
    files.ActAs(4242, 4343); // not the owner, as a user other than root would be judged
    LoadTable(state, Gasoline);
    state.TableData.SetText(6, 1, "edited");
    state.DataChanged = 1;
    EXPECT_FALSE(SaveTable(state));
    ExpectMessages({"Error saving data to disk: Permission denied (Error # 70- 5- 1- 0- 0)"});
    EXPECT_EQ(folder.Read("ABC123.1DT"), data);
    EXPECT_EQ(state.DataChanged, 1);
}

// With a decimal comma, 1877.2 written by the rules of the locale would become 1877,2 and split
// into two fields. Reading and writing must both stay with the point.
TEST_F(TableFile, DecimalsLoadAndSaveUnchangedUnderACommaDecimalLocale) {
    test::CommaLocale german;
    // Without the locale in force the test would pass and prove nothing.
    ASSERT_TRUE(german.Active());
    const std::string data = kHeader + "\"1/2/20\",1877.2,2210,11.05,1.209,\"n\"\r\n";
    folder.Write("ABC123.1DT", data);
    LoadTable(state, Gasoline);
    EXPECT_EQ(Row(1), "1/2/20|1877.2|2210|11.05|1.209|n");
    ASSERT_TRUE(SaveTable(state));
    EXPECT_EQ(folder.Read("ABC123.1DT"), data);
}

// The first row is complete, but it is not shown: a load gives the whole file or no rows. The file
// itself stays as it was.
TEST_F(TableFile, TruncatedLastRecordFailsTheWholeLoad) {
    const std::string data = kHeader + "\"1/2/20\",1,2,3,4,\"n\"\r\n\"1/3/20\",5,6\r\n";
    folder.Write("ABC123.1DT", data);
    LoadTable(state, Gasoline);
    ASSERT_EQ(prompter.boxes.size(), 1u);
    EXPECT_EQ(prompter.boxes[0].text, "Error loading data: Input past end of file (Error # 62- 6- 2- 1)");
    EXPECT_EQ(prompter.boxes[0].caption, "Tukan");
    EXPECT_EQ(prompter.boxes[0].buttons, Buttons::OK);
    EXPECT_EQ(state.RowCount, 0);
    EXPECT_EQ(Row(1), "|||||");
    EXPECT_EQ(folder.Read("ABC123.1DT"), data);
}

// A load has two outcomes here, the rows or one message with no rows. In both the file must keep
// its bytes, since a damaged file may still be repaired by hand.
TEST_F(TableFile, DamagedFilesGiveTheMessageOrLoadButNeverChangeTheFile) {
    struct Case {
        const char* what;
        std::string data;
        std::string message; // "" when it loads
        int rows;
    };
    // The binary case gives its length of 23, because the text would otherwise end at its zero
    // byte. The quote left open closes at the first quote of the next line; what remains there
    // makes five fields, one too few for a second row. Six fields spread over three lines still
    // make one row, as rows are counted by fields and not by lines.
    const std::vector<Case> cases = {
        {"binary bytes", kHeader + std::string("\"1/2/20\",\x01\xff,\0,3,4,\"\x80\"\r\n", 23), "", 1},
        {"quote that never closes", kHeader + "\"1/2/20\",1,2,3,4,\"never closed\r\n\"1/3/20\",1,2,3,4,5\r\n",
         "Error loading data: Input past end of file (Error # 62- 6- 2- 1)", 0},
        {"megabyte line", kHeader + "\"1/2/20\",1,2,3,4,\"" + std::string(3 << 20, 'x') + "\"\r\n", "", 1},
        {"no header", "", "Error loading data: Input past end of file (Error # 62- 5- 1- 1)", 0},
        {"six fields on three lines", kHeader + "\"1/2/20\",1\r\n2,3\r\n4,\"n\"\r\n", "", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The size check below counts the boxes of this case alone.
        prompter.boxes.clear();
        folder.Write("ABC123.1DT", c.data);
        LoadTable(state, Gasoline);
        if (c.message.empty()) {
            EXPECT_TRUE(prompter.boxes.empty());
        } else {
            ASSERT_EQ(prompter.boxes.size(), 1u);
            EXPECT_EQ(prompter.boxes[0].text, c.message);
        }
        EXPECT_EQ(state.RowCount, c.rows);
        EXPECT_EQ(folder.Read("ABC123.1DT"), c.data);
    }
}

// Rows 1, 3, 5, 9 and 2000 are filled, and the file gets five records without gaps. The test sets
// no row count, so the save has to find the filled rows itself, down to the last row of the table.
TEST_F(TableFile, SaveWritesEveryRowThatHoldsAnythingClosingUpTheBlankOnes) {
    state.CurrentMode = Maintenance;
    // Fills a row from column 1 on. An empty text leaves its cell with nothing to save.
    auto put = [&](int r, std::initializer_list<const char*> cells) {
        int c = 1;
        for (const char* t : cells) state.TableData.SetText(c++, r, t);
    };
    put(1, {"1/2/20", "1200", "Oil change", "Joe's", "25.50", "synthetic"});
    put(3, {"", "", "", "", "", "only a note"});
    put(5, {"2/2/20", "", "", "", "9", ""});
    put(9, {"3/3/20", "after three blanks", "", "", "", ""});
    put(2000, {"4/4/20", "the last row", "", "", "", ""});
    state.DataChanged = 1;
    ASSERT_TRUE(SaveTable(state));
    // A missing date is written as a pair of quotes, and another empty cell as nothing between its
    // commas. The text 25.50 keeps its last zero because it is not treated as a number.
    EXPECT_EQ(folder.Read("ABC123.2DT"), kHeader +
                                             "\"1/2/20\",\"1200\",\"Oil change\",\"Joe's\",\"25.50\",\"synthetic\"\r\n"
                                             "\"\",,,,,\"only a note\"\r\n"
                                             "\"2/2/20\",,,,\"9\",\r\n"
                                             "\"3/3/20\",\"after three blanks\",,,,\r\n"
                                             "\"4/4/20\",\"the last row\",,,,\r\n");
    EXPECT_EQ(state.DataChanged, 0);
}

// Column 3 is quoted in the file although it looks like a number. Load and save together must keep
// that difference, or an unedited table would change on disk.
TEST_F(TableFile, NumbersReadBareAreWrittenBareAndTextsQuoted) {
    const std::string data = kHeader + "\"1/2/20\",210,\"530.5\",10.2,1.159,\"n\"\r\n";
    folder.Write("ABC123.1DT", data);
    LoadTable(state, Gasoline);
    ASSERT_TRUE(SaveTable(state));
    EXPECT_EQ(folder.Read("ABC123.1DT"), data);
}

// One row and the record it must give, checked through both writers: WriteRowRecord for a single
// row and AppendRowRecords for a whole table.
struct RowRecordCase {
    const char* name;
    std::array<Cell, kStoredColumns> cells;
    std::string record; // "" for a row that is not written
};

TEST(AppendRowRecords, WritesEachRowAsTheOneRowWriterDoesAndSkipsBlankOnes) {
    const Cell none{};
    auto text = [](const char* t) { return Cell::Text(t); };
    auto bare = [](const char* t) { return Cell{Cell::Kind::Number, t}; };
    const std::string longQuoted = "a note of more than sixteen characters with \"quotes\" in it";
    // Blank means that no cell holds any text, so a row of empty texts is left out like a row of
    // empty cells. A lone value in the last column is enough to write the row, with its missing
    // date as a quoted empty text.
    const std::vector<RowRecordCase> cases = {
        {"texts and bare numbers",
         {text("1/2/20"), bare("210"), text("530.5"), bare("10.2"), bare("1.159"), text("n")},
         "\"1/2/20\",210,\"530.5\",10.2,1.159,\"n\"\r\n"},
        {"no date: quoted empty, empty cells nothing",
         {none, none, text("Oil change"), none, bare("25"), none},
         "\"\",,\"Oil change\",,25,\r\n"},
        {"a blank row is closed up", {none, none, none, none, none, none}, ""},
        {"an empty text is no cell", {text(""), text(""), none, none, none, text("")}, ""},
        {"only the last column", {none, none, none, none, none, text("x")}, "\"\",,,,,\"x\"\r\n"},
        {"double quotes become apostrophes, short and long",
         {text("\"1/2/20"), none, text("say \"hi\""), none, none, Cell::Text(longQuoted)},
         "\"'1/2/20\",,\"say 'hi'\",,,\"a note of more than sixteen characters with 'quotes' in it\"\r\n"},
    };
    TableStore table;
    // AppendRowRecords adds to what the string already holds. This start stands for a heading and
    // must still be there at the end.
    std::string expected = "head\r\n";
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        RecordWriter one;
        if (!cases[i].record.empty()) WriteRowRecord(one, cases[i].cells);
        EXPECT_EQ(one.Data(), cases[i].record);
        // The table counts columns and rows from 1, the arrays from 0: the first case goes into
        // row 1, and its cell 0 into column 1.
        for (int c = 1; c <= kStoredColumns; ++c) table.At(c, static_cast<int>(i) + 1) = cases[i].cells[c - 1];
        // The sorter's scratch column is never written.
        table.At(7, static_cast<int>(i) + 1) = Cell::Text("scratch");
        expected += cases[i].record;
    }
    std::string records = "head\r\n";
    AppendRowRecords(records, table, static_cast<int>(cases.size()));
    EXPECT_EQ(records, expected);
    // Rows past the last asked for are not written.
    std::string firstOnly;
    // With 1 as the last row, the filled rows after it are left out even though the table holds
    // them.
    AppendRowRecords(firstOnly, table, 1);
    EXPECT_EQ(firstOnly, cases[0].record);
}

// Fills the table to its last row, so that an end reached one row early or late would show. The
// rows have no date, so each record begins with a pair of quotes.
TEST_F(TableFile, FullTableSavesAllTwoThousandRows) {
    state.CurrentMode = Other;
    for (int r = 1; r <= kTableRows; ++r) state.TableData.SetText(3, r, std::to_string(r));
    ASSERT_TRUE(SaveTable(state));
    std::string saved = folder.Read("ABC123.6DT");
    std::string expected = kHeader;
    for (int r = 1; r <= kTableRows; ++r) expected += "\"\",,\"" + std::to_string(r) + "\",,,\r\n";
    EXPECT_EQ(saved, expected);
}

// After a failed save the user must be able to try again. The old file stays whole, the typed row
// stays in the table, DataChanged stays 1, and nothing new is left in the folder.
TEST_F(TableFile, FailedSaveKeepsTheOldFileAndTheUnsavedFlag) {
    const std::string old = kHeader + "\"1/2/20\",1,2,3,4,\"n\"\r\n";
    folder.Write("ABC123.1DT", old);
    state.CurrentMode = Gasoline;
    state.TableData.SetText(1, 1, "5/5/25");
    state.DataChanged = 1;
    struct Case {
        FileSystem::Op op;
        int errnoValue;
        std::string message;
    };
    const std::vector<Case> cases = {
        {FileSystem::Op::Write, ENOSPC, "Error saving data to disk: Disk full (Error # 61- 5- 1- 0- 0)"},
        {FileSystem::Op::Rename, EACCES, "Error saving data to disk: Permission denied (Error # 70- 5- 1- 0- 0)"},
        {FileSystem::Op::Open, EACCES, "Error saving data to disk: Permission denied (Error # 70- 5- 1- 0- 0)"},
    };
    for (const Case& c : cases) {
        prompter.boxes.clear();
        // Each pass arms another operation against the same unsaved table, which also shows that
        // one failure does not spoil the next attempt.
        files.FailAt(c.op, 1, c.errnoValue);
        EXPECT_FALSE(SaveTable(state));
        ASSERT_EQ(prompter.boxes.size(), 1u);
        EXPECT_EQ(prompter.boxes[0].text, c.message);
        EXPECT_EQ(prompter.boxes[0].caption, "Tukan");
        EXPECT_EQ(folder.Read("ABC123.1DT"), old);
        EXPECT_EQ(folder.Listing(), "ABC123.1DT;");
        EXPECT_EQ(state.DataChanged, 1);
        EXPECT_EQ(state.TableData.Text(1, 1), "5/5/25");
        // The two must be equal after a failure too, not just after a save that went well.
        EXPECT_EQ(prompter.busy, prompter.normal);
    }
}

// The plate becomes part of a file name, so letters and digits are all it may hold. A space or a
// point is refused as well, not just what would lead to another folder.
TEST_F(TableFile, PlateThatIsNotLettersAndDigitsNeverBecomesAPath) {
    std::filesystem::create_directories(folder.Path() / "sub");
    // A real file waits where the plate sub/x would lead. If the plate were used as it stands, the
    // load would find one row there instead of none.
    folder.Write("sub/x.1DT", kHeader + "\"1/2/20\",1,2,3,4,\"secret\"\r\n");
    for (const char* plate : {"../x", "sub/x", "A B", "A.B"}) {
        SCOPED_TRACE(plate);
        prompter.boxes.clear();
        UseVehicle(plate);
        state.TableData.SetText(6, 1, "typed");
        // The load treats such a plate like a missing file: it empties the table, including the
        // typed cell, and shows no box. The single box counted below comes from the save.
        LoadTable(state, Gasoline);
        EXPECT_EQ(state.RowCount, 0);
        EXPECT_EQ(state.TableData.Text(6, 1), "");

        state.TableData.SetText(6, 1, "typed");
        state.CurrentMode = Gasoline;
        state.DataChanged = 1;
        EXPECT_FALSE(SaveTable(state));
        ASSERT_EQ(prompter.boxes.size(), 1u);
        EXPECT_EQ(prompter.boxes[0].text, "Error saving data to disk: Bad file name or number (Error # 52- 2- 1- 0- 0)");
        EXPECT_EQ(state.DataChanged, 1);
    }
    EXPECT_EQ(folder.Listing(), "sub;");
    EXPECT_EQ(folder.Read("sub/x.1DT"), kHeader + "\"1/2/20\",1,2,3,4,\"secret\"\r\n");
}

} // namespace
} // namespace tukan

namespace tukan {
namespace {

// The same form with bars as Row gives, but for a row fresh from the parser, whose cells are
// counted from 0.
std::string Texts(const TableFileRow& row) {
    std::string s = row[0].text;
    for (std::size_t c = 1; c < row.size(); ++c) s += "|" + row[c].text;
    return s;
}

TEST(ParseTableFile, ReadsTheHeadingAndTheRowsWithoutAMessage) {
    const std::string bytes = "\"My Car\",\"1/15/95\",\"850.0\"\r\n"
                              "\"1/5/25\",210,\"530.5\",,1.159,\"Shell\"\r\n"
                              "\"no date\",\"x\",\"\",3,4,5\r\n";
    // The year is handed in, so the century rule gives the same result whenever the test runs.
    TableFileRead read = ParseTableFile(bytes, 2026);
    EXPECT_FALSE(read.Error);
    EXPECT_EQ(read.File.Name, "My Car");
    EXPECT_EQ(read.File.StartDate, "1/15/95");
    EXPECT_EQ(read.File.StartMileage, "850.0");
    ASSERT_EQ(read.File.Rows.size(), 2u);
    EXPECT_EQ(Texts(read.File.Rows[0]), "1/5/25|210|530.5||1.159|Shell");
    // Three kinds are told apart: bare digits are a number, quoted digits are text, and nothing
    // between two commas is an empty cell.
    EXPECT_EQ(read.File.Rows[0][1].kind, Cell::Kind::Number);
    EXPECT_EQ(read.File.Rows[0][2].kind, Cell::Kind::Text);
    EXPECT_EQ(read.File.Rows[0][3].kind, Cell::Kind::Empty);
    EXPECT_EQ(Texts(read.File.Rows[1]), "|x||3|4|5");
}

// Each row's date as read, beside its cell in the century form: the
// statistics take it from here.
TEST(ParseTableFile, GivesEachRowsDateAsRead) {
    const TableFileRead read = ParseTableFile("\"Car\",\"1/1/20\",\"0\"\r\n\"01/05/1995\",,,,,\r\n\"no date\",,,,,\r\n"
                                              "\"2/29/24\",,,,,\r\n\"3/4/2050\",,,,,\r\n",
                                              2026);
    ASSERT_EQ(read.File.Rows.size(), 4u);
    // The dates run beside the rows under the same index. A row without a readable date still has
    // an entry, an empty one, or the later dates would slip to the wrong rows.
    ASSERT_EQ(read.File.Dates.size(), 4u);
    using std::chrono::year;
    EXPECT_EQ(read.File.Dates[0], year{1995} / 1 / 5);
    EXPECT_EQ(read.File.Dates[1], std::nullopt);
    EXPECT_EQ(read.File.Dates[2], year{2024} / 2 / 29);
    EXPECT_EQ(read.File.Dates[3], year{2050} / 3 / 4);
    // The cell's text, read again in the same year, must give the date first read. This holds for
    // 2050, which keeps four digits, and for the blank cell, which gives no date.
    for (std::size_t r = 0; r < 4; ++r) EXPECT_EQ(ParseDate(read.File.Rows[r][0].text, 2026), read.File.Dates[r]) << r;
}

// A bare number keeps the plain form the program writes; any other form of
// it (a hand edit, another program's file) is read as its value's plain text.
TEST(ParseTableFile, ABareNumberIsHeldInItsPlainForm) {
    // The long number shows that the value passes through a double: above 2 to the power 53, about
    // 9.0e15, odd whole numbers cannot be held, so a final 67 becomes 68. A minus sign is dropped
    // from zero, and zeros at the end of a fraction go.
    struct Case {
        const char* bare;
        const char* held;
    } cases[] = {{"530.5", "530.5"},   {"-12", "-12"},     {"0", "0"},          {"0.25", "0.25"},
                 {"007.50", "7.5"},    {"+3", "3"},        {"-0", "0"},         {"0.0", "0"},
                 {"10.", "10"},        {" 12 ", "12"},      {"-0.00015", "-0.00015"},
                 {"12345678901234567", "12345678901234568"}, {"100.000", "100"}};
    for (const auto& c : cases) {
        const TableFileRead read =
            ParseTableFile(std::string("\"Car\",\"1/1/20\",\"0\"\r\n\"1/5/25\",") + c.bare + ",,,,\r\n", 2026);
        ASSERT_EQ(read.File.Rows.size(), 1u) << c.bare;
        EXPECT_EQ(read.File.Rows[0][1].text, c.held) << c.bare;
        EXPECT_EQ(read.File.Rows[0][1].kind, Cell::Kind::Number) << c.bare;
    }
}

// The parser itself discards nothing: the rows before the broken one stay in the result, with the
// place of the failure beside them. It is LoadTable that then shows no rows.
TEST(ParseTableFile, AFailureSaysWhereItCameAndKeepsWhatWasRead) {
    struct Case {
        const char* name;
        std::string bytes;
        bool inHeader;
        int row;
        std::size_t rows;
    };
    // Rows are counted from 1 after the heading. In the third case the second row has three fields
    // of six, so Row is 2 and one finished row is kept. A failure in the heading gives Row 1 with
    // no rows.
    const Case cases[] = {
        {"nothing at all", "", true, 1, 0},
        {"a short heading", "\"My Car\",\"1/15/95\"\r\n", true, 1, 0},
        {"a short second row", "\"a\",\"b\",\"c\"\r\n\"1/1/20\",1,2,3,4,\"n\"\r\n\"1/2/20\",1,2\r\n", false, 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TableFileRead read = ParseTableFile(c.bytes, 2026);
        // Stops here when there is no error, because the next line looks inside it.
        ASSERT_TRUE(read.Error);
        EXPECT_EQ(read.Error->Number(), err::InputPastEnd);
        EXPECT_EQ(read.InHeader, c.inHeader);
        EXPECT_EQ(read.Row, c.row);
        EXPECT_EQ(read.File.Rows.size(), c.rows);
    }
}

} // namespace
} // namespace tukan
