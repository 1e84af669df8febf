/*
 * Checks how LoadColumnWidths fills the table of widths for modes 1 to 6 and columns 1 to 9. The
 * helpers build matching file texts and expected tables, a test alters one or more places, and the
 * loaded state is compared as a whole. A number out of bounds costs only its own cell, which
 * becomes 10. Text that is not a number, too few fields or a failed open puts the whole table back
 * to the factory widths, with a message.
 */
#include "SettingsFixture.h"

#include "settings/SettingsFiles.h"

#include <cerrno>

namespace tukan::test {
namespace {

using WidthTexts = std::vector<std::vector<std::string>>; // [mode 1..6 - 1][column 1..9 - 1]

// Mode m, column c holds 10 * m + c: every cell is a different width in bounds.
WidthTexts DistinctTexts() {
    // The values run from 11 to 69 without a repeat, so a width stored under the wrong mode or
    // column shows up in the comparison.
    WidthTexts t(6, std::vector<std::string>(9));
    for (int m = 1; m <= 6; ++m) {
        for (int c = 1; c <= 9; ++c) t[m - 1][c - 1] = std::to_string(10 * m + c);
    }
    return t;
}

ColumnWidthTable DistinctWidths() {
    // This table is indexed by mode and column from 1, while the texts above count from 0.
    ColumnWidthTable w{};
    for (int m = 1; m <= 6; ++m) {
        for (int c = 1; c <= 9; ++c) w[m][c] = 10 * m + c;
    }
    return w;
}

// Fields are written exactly as given, without added quotes, so a case can bring its own quotes or
// blanks. A smaller lines value cuts the file short: 5 leaves 45 of the 54 widths.
std::string FileOf(const WidthTexts& t, std::size_t lines = 6) {
    std::string s;
    for (std::size_t m = 0; m < lines; ++m) {
        for (std::size_t c = 0; c < t[m].size(); ++c) s += (c ? "," : "") + t[m][c];
        s += "\r\n";
    }
    return s;
}

struct ColumnWidthsTest : SettingsTest {
    void SetUp() override {
        // Not the factory table, so that a load which leaves it alone shows.
        for (auto& mode : state.ColumnWidths) mode.fill(42);
    }
};

TEST_F(ColumnWidthsTest, EachWidthIsBoundedAndRounded) {
    struct Case {
        const char* text;
        int mode, column;
        int width;
    };
    // The bounds 1 and 150 apply before rounding: 0.6 and 150.4 become 10, although they would
    // round to 1 and 150. Within bounds the nearest whole number is taken, 7.4 giving 7 and 149.5
    // giving 150. A width that is too large is not cut to the limit, so 151 also becomes 10.
    const std::vector<Case> cases = {
        {"0", 1, 1, 10},     {"151", 2, 3, 10},  {"1", 3, 4, 1},       {"150", 4, 5, 150},
        {"7.6", 5, 6, 8},    {"7.4", 6, 9, 7},   {"-3", 1, 9, 10},     {"0.6", 2, 1, 10},
        {"150.4", 3, 2, 10}, {"", 4, 7, 10},     {"\"12\"", 5, 8, 12}, {" 12 ", 6, 1, 12},
        {"1.5", 1, 2, 2},    {"149.5", 2, 2, 150},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("width text '") + c.text + "'");
        prompter.Clear();
        WidthTexts t = DistinctTexts();
        t[c.mode - 1][c.column - 1] = c.text;
        const std::string file = FileOf(t);
        Write(kColumnWidthFile, file);

        LoadColumnWidths(state);

        ColumnWidthTable want = DistinctWidths();
        want[c.mode][c.column] = c.width;
        EXPECT_EQ(state.ColumnWidths, want);
        ExpectMessages({});
        EXPECT_EQ(Read(kColumnWidthFile), file);
    }
}

TEST_F(ColumnWidthsTest, FieldsAreTakenInTurnWhateverTheLines) {
    std::string oneLine;
    std::string onePerLine;
    for (const auto& mode : DistinctTexts()) {
        for (const auto& w : mode) {
            oneLine += (oneLine.empty() ? "" : ",") + w;
            onePerLine += w + "\r\n";
        }
    }
    // Line ends count as separators just like commas. The last file has two fields more than the
    // table needs, and these are left unread without a message.
    for (const std::string& file : {oneLine + "\r\n", onePerLine, FileOf(DistinctTexts()) + "99,98\r\n"}) {
        SCOPED_TRACE(file);
        Write(kColumnWidthFile, file);

        LoadColumnWidths(state);

        EXPECT_EQ(state.ColumnWidths, DistinctWidths());
        ExpectMessages({});
    }
}

TEST_F(ColumnWidthsTest, MissingFileGivesTheFactoryWidthsSilently) {
    LoadColumnWidths(state);

    // Unlike the advanced setup, a missing file does not keep the present values: the 42s from
    // SetUp must give way to the factory table.
    EXPECT_EQ(state.ColumnWidths, FactoryWidths());
    ExpectMessages({});
    EXPECT_EQ(Listing(), "");
}

TEST_F(ColumnWidthsTest, UnreadableFileIsReportedAndAllModesGetTheFactoryWidths) {
    WidthTexts letters = DistinctTexts();
    // Mode 4, column 5. Many good widths come before it, and they must not survive in the table
    // once this one fails.
    letters[3][4] = "abc";
    WidthTexts trailing = DistinctTexts();
    trailing[0][0] = "12abc";
    struct Case {
        const char* behaviour;
        std::string file;
        int failOpenErrno;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"only five lines", FileOf(DistinctTexts(), 5), 0,
         "Error loading column widths: Input past end of file (Error # 62- 3).  Will use default settings instead."},
        {"an empty file", "", 0,
         "Error loading column widths: Input past end of file (Error # 62- 3).  Will use default settings instead."},
        {"a width of letters", FileOf(letters), 0,
         "Error loading column widths: Type mismatch (Error # 13- 3).  Will use default settings instead."},
        {"a width with letters after it", FileOf(trailing), 0,
         "Error loading column widths: Type mismatch (Error # 13- 3).  Will use default settings instead."},
        {"the open fails", FileOf(DistinctTexts()), EACCES,
         "Error loading column widths: Permission denied (Error # 70- 2).  Will use default settings instead."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.behaviour);
        prompter.Clear();
        for (auto& mode : state.ColumnWidths) mode.fill(42);
        Write(kColumnWidthFile, c.file);
        if (c.failOpenErrno) files.FailAt(FileSystem::Op::Open, 1, c.failOpenErrno);

        LoadColumnWidths(state);

        EXPECT_EQ(state.ColumnWidths, FactoryWidths());
        ExpectMessages({c.message});
        EXPECT_EQ(Read(kColumnWidthFile), c.file);
    }
}

TEST_F(ColumnWidthsTest, DamagedFileGivesItsMessageOrANormalLoad) {
    using namespace std::string_literals;
    auto with = [](int mode, int column, std::string text) {
        WidthTexts t = DistinctTexts();
        t[mode - 1][column - 1] = std::move(text);
        return FileOf(t);
    };
    const std::string mismatch =
        "Error loading column widths: Type mismatch (Error # 13- 3).  Will use default settings instead.";
    const std::string pastEnd =
        "Error loading column widths: Input past end of file (Error # 62- 3).  Will use default settings instead.";
    std::string shortLine = FileOf(DistinctTexts());
    shortLine.erase(shortLine.find(",19"), 3); // line 1 carries eight widths
    ColumnWidthTable blanksKept = DistinctWidths();
    blanksKept[2][5] = 7;
    struct Case {
        const char* behaviour;
        std::string file;
        ColumnWidthTable after;
        std::vector<std::string> messages;
    };
    // The s suffix matters for the NUL byte: without it the text would be empty, which gives width
    // 10 and no message. The open quote turns the whole file into one text, and that fails as a
    // number before the missing fields are noticed. Blanks before a width are skipped however many
    // there are, so 7 is still read.
    const std::vector<Case> cases = {
        {"binary bytes", with(2, 2, "\xff\xfe"s), FactoryWidths(), {mismatch}},
        {"a NUL byte", with(4, 1, "\x00"s), FactoryWidths(), {mismatch}},
        {"a quote that never closes", with(1, 1, "\"7"), FactoryWidths(), {mismatch}},
        {"a width of megabytes of digits", with(3, 3, std::string(4u << 20, '9')), FactoryWidths(), {mismatch}},
        {"megabytes of blanks before a width", with(2, 5, std::string(4u << 20, ' ') + "7"), blanksKept, {}},
        {"a line one width short", shortLine, FactoryWidths(), {pastEnd}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.behaviour);
        prompter.Clear();
        for (auto& mode : state.ColumnWidths) mode.fill(42);
        Write(kColumnWidthFile, c.file);

        LoadColumnWidths(state);

        EXPECT_EQ(state.ColumnWidths, c.after);
        ExpectMessages(c.messages);
        EXPECT_EQ(Read(kColumnWidthFile), c.file);
        EXPECT_EQ(Listing(), "TUKAN1CW.DAT;");
    }
}

} // namespace
} // namespace tukan::test
