/*
 * Checks how LoadAdvancedSetup reads the row limit and the table and printer fonts from the
 * settings file into the state. The tests preset known values, put a file in place or leave it
 * out, load, and compare a snapshot of the settings. Two outcomes are kept apart: a value that is
 * out of bounds is skipped by itself in silence, while text in the rows field, a file that ends
 * too early or a failed open gives one message and leaves all the settings as they were.
 */
#include "SettingsFixture.h"

#include "settings/SettingsFiles.h"

#include <cerrno>
#include <functional>

namespace tukan::test {
namespace {

// A snapshot of the settings that a load may change. The defaulted comparison wants sizes to be
// exactly equal, which works because values such as 9.75 and 0.25 have exact binary forms.
struct Fonts {
    int rows;
    std::string tableName;
    double tableSize;
    std::string printerName;
    double printerSize;

    bool operator==(const Fonts&) const = default;
};

// GoogleTest prints both snapshots through this operator when a comparison fails; without it the
// values would show as raw bytes.
std::ostream& operator<<(std::ostream& os, const Fonts& f) {
    return os << "{" << f.rows << ", '" << f.tableName << "', " << f.tableSize << ", '" << f.printerName << "', "
              << f.printerSize << "}";
}

struct AdvancedSetupTest : SettingsTest {
    // Start-up values, with a printer font already known so that keeping and
    // replacing it can be told apart.
    const Fonts before{2000, "MS Sans Serif", 10, "Old Printer Font", 11};

    // Needed before each load in a loop: a skipped field keeps what is already there, which would
    // otherwise be the value of the previous case.
    void Preset() {
        state.MaxRows = before.rows;
        state.TableFontName = before.tableName;
        state.TableFontSize = before.tableSize;
        state.PrinterFontName = before.printerName;
        state.PrinterFontSize = before.printerSize;
    }
    Fonts Now() const {
        return {state.MaxRows, state.TableFontName, state.TableFontSize, state.PrinterFontName, state.PrinterFontSize};
    }
};

TEST_F(AdvancedSetupTest, AppliesEachFieldOnlyWithinItsBounds) {
    // Each value differs from its counterpart in the preset, so a field that was taken can be told
    // from one that was skipped.
    const Fonts allTaken{1500, "Arial", 12, "Courier New", 9.75};
    struct Case {
        const char* behaviour;
        std::string file;
        std::function<void(Fonts&)> differs; // from everything being taken
    };
    // A count outside the limits is skipped, not moved to the nearest limit: 5 leaves the preset
    // 2000 rather than giving 6. One skipped field does not hold back the others, so table size 40
    // keeps the old 10 while the rest of the line is applied. The names follow different rules: an
    // empty table font name is ignored, but an empty printer font name replaces the old one.
    const std::vector<Case> cases = {
        {"every field within bounds is taken", "1500,\"Arial\",\"12\",\"Courier New\",\"9.75\"\r\n", [](Fonts&) {}},
        {"fields are taken across lines", "1500\r\n\"Arial\"\r\n\"12\"\r\n\"Courier New\"\r\n\"9.75\"\r\n",
         [](Fonts&) {}},
        {"a quoted row count is read", "\"1500\",\"Arial\",\"12\",\"Courier New\",\"9.75\"\r\n", [](Fonts&) {}},
        // Rows: 6 to 2000.
        {"5 rows leave the grid at 2000", "5,\"Arial\",\"12\",\"Courier New\",\"9.75\"\r\n",
         [](Fonts& f) { f.rows = 2000; }},
        {"2001 rows leave the grid at 2000", "2001,\"Arial\",\"12\",\"Courier New\",\"9.75\"\r\n",
         [](Fonts& f) { f.rows = 2000; }},
        {"6 rows are taken", "6,\"Arial\",\"12\",\"Courier New\",\"9.75\"\r\n", [](Fonts& f) { f.rows = 6; }},
        {"1999 rows are taken", "1999,\"Arial\",\"12\",\"Courier New\",\"9.75\"\r\n",
         [](Fonts& f) { f.rows = 1999; }},
        {"an empty row count leaves the rows", ",\"Arial\",\"12\",\"Courier New\",\"9.75\"\r\n",
         [](Fonts& f) { f.rows = 2000; }},
        {"a row count beyond any integer leaves the rows",
         "99999999999999999999,\"Arial\",\"12\",\"Courier New\",\"9.75\"\r\n", [](Fonts& f) { f.rows = 2000; }},
        // Table font name: applied if not empty.
        {"an empty table font name keeps the grid's font", "1500,\"\",\"12\",\"Courier New\",\"9.75\"\r\n",
         [](Fonts& f) { f.tableName = "MS Sans Serif"; }},
        // Table font size: more than 0, less than 40.
        {"table font size 40 is ignored", "1500,\"Arial\",\"40\",\"Courier New\",\"9.75\"\r\n",
         [](Fonts& f) { f.tableSize = 10; }},
        {"table font size 39.5 is applied", "1500,\"Arial\",\"39.5\",\"Courier New\",\"9.75\"\r\n",
         [](Fonts& f) { f.tableSize = 39.5; }},
        {"table font size 0 is ignored", "1500,\"Arial\",\"0\",\"Courier New\",\"9.75\"\r\n",
         [](Fonts& f) { f.tableSize = 10; }},
        {"table font size -1 is ignored", "1500,\"Arial\",\"-1\",\"Courier New\",\"9.75\"\r\n",
         [](Fonts& f) { f.tableSize = 10; }},
        {"table font size of letters is ignored", "1500,\"Arial\",\"big\",\"Courier New\",\"9.75\"\r\n",
         [](Fonts& f) { f.tableSize = 10; }},
        {"table font size 0.25 is applied", "1500,\"Arial\",\"0.25\",\"Courier New\",\"9.75\"\r\n",
         [](Fonts& f) { f.tableSize = 0.25; }},
        // Printer font: the name as read, even empty; the size within bounds.
        {"an empty printer font name is kept", "1500,\"Arial\",\"12\",\"\",\"9.75\"\r\n",
         [](Fonts& f) { f.printerName = ""; }},
        {"printer font size 40 is ignored", "1500,\"Arial\",\"12\",\"Courier New\",\"40\"\r\n",
         [](Fonts& f) { f.printerSize = 11; }},
        {"printer font size 39.5 is kept", "1500,\"Arial\",\"12\",\"Courier New\",\"39.5\"\r\n",
         [](Fonts& f) { f.printerSize = 39.5; }},
        {"printer font size 0 is ignored", "1500,\"Arial\",\"12\",\"Courier New\",\"0\"\r\n",
         [](Fonts& f) { f.printerSize = 11; }},
        {"an empty printer font size is ignored", "1500,\"Arial\",\"12\",\"Courier New\",\"\"\r\n",
         [](Fonts& f) { f.printerSize = 11; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.behaviour);
        prompter.Clear();
        Preset();
        Write(kAdvancedSetupFile, c.file);

        LoadAdvancedSetup(state);

        // Starts from every field being applied, then lets the case change the one it is about.
        Fonts want = allTaken;
        c.differs(want);
        EXPECT_EQ(Now(), want);
        ExpectMessages({});
        EXPECT_EQ(Read(kAdvancedSetupFile), c.file);
        EXPECT_EQ(Listing(), "TUKAN1SA.DAT;");
    }
}

TEST_F(AdvancedSetupTest, MissingFileChangesNothing) {
    Preset();

    LoadAdvancedSetup(state);

    // Having no file is not an error: there is no message, and the load does not create one.
    EXPECT_EQ(Now(), before);
    ExpectMessages({});
    EXPECT_EQ(Listing(), "");
}

TEST_F(AdvancedSetupTest, UnreadableFileIsReportedAndNothingIsApplied) {
    struct Case {
        const char* behaviour;
        std::string file;
        int failOpenErrno;
        std::string message;
    };
    // The short files begin with a valid count of 1500, yet even that is not applied. The loader
    // must therefore have read all five fields before it sets the first one, and setting them as
    // they are read would break these cases.
    const std::vector<Case> cases = {
        {"text in the rows field", "abc,\"Arial\",\"12\",\"Courier New\",\"9.75\"\r\n", 0,
         "Error loading advanced setup data: Type mismatch (Error # 13- 3)"},
        {"quoted text in the rows field", "\"many\",\"Arial\",\"12\",\"Courier New\",\"9.75\"\r\n", 0,
         "Error loading advanced setup data: Type mismatch (Error # 13- 3)"},
        {"two fields only", "1500,\"Arial\"\r\n", 0,
         "Error loading advanced setup data: Input past end of file (Error # 62- 2)"},
        {"four fields", "1500,\"Arial\",\"12\",\"Courier New\"\r\n", 0,
         "Error loading advanced setup data: Input past end of file (Error # 62- 2)"},
        {"an empty file", "", 0, "Error loading advanced setup data: Input past end of file (Error # 62- 2)"},
        {"the open fails", "1500,\"Arial\",\"12\",\"Courier New\",\"9.75\"\r\n", EACCES,
         "Error loading advanced setup data: Permission denied (Error # 70- 2)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.behaviour);
        prompter.Clear();
        Preset();
        Write(kAdvancedSetupFile, c.file);
        // Zero means that no failure is injected; those cases get their error from the text of the
        // file.
        if (c.failOpenErrno) files.FailAt(FileSystem::Op::Open, 1, c.failOpenErrno);

        LoadAdvancedSetup(state);

        EXPECT_EQ(Now(), before);
        ExpectMessages({c.message});
        EXPECT_EQ(Read(kAdvancedSetupFile), c.file);
    }
}

TEST_F(AdvancedSetupTest, DamagedFileGivesItsMessageOrANormalLoad) {
    using namespace std::string_literals;
    // 4u << 20 is 4,194,304 characters. A printer font name of this length is taken whole.
    const std::string megabytes(4u << 20, 'P');
    struct Case {
        const char* behaviour;
        std::string file;
        Fonts after;
        std::vector<std::string> messages;
    };
    // The s suffix keeps the leading NUL in the binary text, where a plain literal would end at
    // once and give an empty file. The open quote swallows the rest of the text as one field, so
    // the load runs out after two. In the shifted file 12 lands in the table font name, Arial is
    // no usable size and leaves 10, the empty printer name is taken, and the empty size leaves 11.
    const std::vector<Case> cases = {
        {"binary bytes", "\x00\x01,\xff,\xfe,\x80,\x90\r\n"s, before,
         {"Error loading advanced setup data: Type mismatch (Error # 13- 3)"}},
        {"a quote that never closes", "1500,\"Arial,12,Courier New,9.75\r\n", before,
         {"Error loading advanced setup data: Input past end of file (Error # 62- 2)"}},
        {"a printer font name of megabytes", "1500,\"Arial\",\"12\",\"" + megabytes + "\",\"9.75\"\r\n",
         {1500, "Arial", 12, megabytes, 9.75}, {}},
        {"a row count of megabytes", std::string(4u << 20, '9') + ",\"Arial\",\"12\",\"Courier New\",\"9.75\"\r\n",
         before, {"Error loading advanced setup data: Type mismatch (Error # 13- 3)"}},
        {"fields shifted by one", "1500,12,\"Arial\",,\r\n", {1500, "12", 10, "", 11}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.behaviour);
        prompter.Clear();
        Preset();
        Write(kAdvancedSetupFile, c.file);

        LoadAdvancedSetup(state);

        EXPECT_EQ(Now(), c.after);
        ExpectMessages(c.messages);
        EXPECT_EQ(Read(kAdvancedSetupFile), c.file);
        EXPECT_EQ(Listing(), "TUKAN1SA.DAT;");
    }
}

} // namespace
} // namespace tukan::test
