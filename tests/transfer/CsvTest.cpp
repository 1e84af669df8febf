#include "transfer/Csv.h"

#include <gtest/gtest.h>

namespace tukan::transfer {
namespace {

std::string Show(const std::vector<CsvRow>& rows) {
    std::string s;
    for (const auto& r : rows) {
        s += std::to_string(r.line) + ":";
        for (std::size_t i = 0; i < r.fields.size(); ++i) s += (i ? "|" : "") + r.fields[i];
        s += "\n";
    }
    return s;
}

TEST(CsvDecode, ByteOrderMarksAndFallbacks) {
    struct Case {
        std::string bytes, text, encoding;
    } cases[] = {
        {"a,b", "a,b", "UTF-8"},
        {"\xEF\xBB\xBF"
         "Date,Odo",
         "Date,Odo", "UTF-8 with BOM"},
        {std::string("\xFF\xFE"
                     "D\0a\0,\0\xE9\0",
                     10),
         "Da,\xC3\xA9", "UTF-16LE"},
        {std::string("\xFE\xFF"
                     "\0D\0,\x20\xAC",
                     8),
         "D,\xE2\x82\xAC", "UTF-16BE"},
        {"Stra\xDF"
         "e;5\x80",
         "Stra\xC3\x9F"
         "e;5\xE2\x82\xAC",
         "Windows-1252"},
        {"M\xC3\xBCller", "M\xC3\xBCller", "UTF-8"},
        // An overlong form is not UTF-8.
        {"\xC0\xAF", "\xC3\x80\xC2\xAF", "Windows-1252"},
        // A UTF-8 mark before bytes that are not UTF-8.
        {"\xEF\xBB\xBF"
         "Stra\xDF"
         "e",
         "Stra\xC3\x9F"
         "e",
         "Windows-1252"},
    };
    for (const auto& c : cases) {
        DecodedText d = DecodeText(c.bytes);
        EXPECT_EQ(d.text, c.text) << c.encoding;
        EXPECT_EQ(d.encoding, c.encoding);
        // Handed over rather than copied, the bytes read the same.
        DecodedText owned = DecodeText(std::string(c.bytes));
        EXPECT_EQ(owned.text, c.text) << c.encoding;
        EXPECT_EQ(owned.encoding, c.encoding);
    }
}

TEST(CsvDecode, Utf16SurrogatePairs) {
    // U+1F697 (a car) as a surrogate pair.
    const std::string le("\xFF\xFE\x3D\xD8\x97\xDE", 6);
    EXPECT_EQ(DecodeText(le).text, "\xF0\x9F\x9A\x97");
}

TEST(CsvSeparator, SniffedFromTheFirstLineThatHasOne) {
    EXPECT_EQ(SniffSeparator("a,b,c\n1;2;3;4;5"), ',');
    EXPECT_EQ(SniffSeparator("Date;Odometer;Trip;Quantity\n"), ';');
    EXPECT_EQ(SniffSeparator("a\tb\tc\n"), '\t');
    // A section marker holds none; a comma inside quotes does not count.
    EXPECT_EQ(SniffSeparator("\"## Vehicle\"\n\"a,b\";\"c\"\n"), ';');
    EXPECT_EQ(SniffSeparator("##Refuelling\r\n\"Odometer (km)\",\"Date\"\r\n"), ',');
    EXPECT_EQ(SniffSeparator("nothing"), ',');
}

TEST(CsvRead, LineEndsAndQuoting) {
    struct Case {
        std::string in, rows;
    } cases[] = {
        {"a,b\r\nc,d\r\n", "1:a|b\n2:c|d\n"},
        {"a,b\nc,d", "1:a|b\n2:c|d\n"},
        {"a,b\rc,d\r", "1:a|b\n2:c|d\n"},
        {"\"x\"\"y\",2\n", "1:x\"y|2\n"},
        {"\"two\nlines\",3\nnext\n", "1:two\nlines|3\n3:next\n"},
        {"\"two\r\nlines\",3\r\nnext\r\n", "1:two\r\nlines|3\n3:next\n"},
        // Text after a closing quote stays, as in Drivvo's headers.
        {"\"Filled tank completely\" 2,\"Third fuel\"\n", "1:Filled tank completely 2|Third fuel\n"},
        // Ragged rows keep what they have; blank lines are rows without fields.
        {"a,b,c\n1\n\n2,3\n", "1:a|b|c\n2:1\n3:\n4:2|3\n"},
        // Bare fields lose their blanks, quoted ones keep them.
        {" a , \" b \" ,c\n", "1:a| b |c\n"},
        {"a,,\n", "1:a||\n"},
        {"5\" tyre,x\n", "1:5\" tyre|x\n"},
    };
    for (const auto& c : cases) EXPECT_EQ(Show(ReadCsv(c.in, ',')), c.rows) << c.in;
}

TEST(CsvRead, AQuoteThatNeverClosesCostsOnlyItsLine) {
    EXPECT_EQ(Show(ReadCsv("a,\"b\n1,2\n3,4\n", ',')), "1:a|\"b\n2:1|2\n3:3|4\n");
    EXPECT_EQ(Show(ReadCsv("\"", ',')), "1:\"\n");
}

TEST(CsvRead, SemicolonsAndTabs) {
    EXPECT_EQ(Show(ReadCsv("\"01.02.2024\";\"52,5\";x\n", ';')), "1:01.02.2024|52,5|x\n");
    EXPECT_EQ(Show(ReadCsv("a\tb c\t\n", '\t')), "1:a|b c|\n");
}

// The records of a long file are found once and their fields read when asked
// for: any record, in any order, reads as in a reading from the start, with
// its line and whether it is blank.
TEST(CsvRows, EachRecordReadsOnItsOwnInAnyOrder) {
    struct Case {
        const char* name;
        std::string in;
        char separator;
        std::string rows; // from the last record back to the first; '*' marks a blank one
    } cases[] = {
        {"line breaks inside quotes move the lines on", "\"two\nlines\",3\r\n\"a\r\nb\"\r\nnext\n", ',',
         "5:next\n3:a\r\nb\n1:two\nlines|3\n"},
        {"a quote that never closes", "a,\"b\n1,2\n3,4\n", ',', "3:3|4\n2:1|2\n1:a|\"b\n"},
        {"blank lines and blank fields", "a,b\n\n \t,\" \"\n\"\"\nc", ',', "5:c\n4:*\n3:| *\n2:*\n1:a|b\n"},
        {"CR line ends, doubled quotes and text after a quote", "\"x\"\"y\";\"q\" 2 ;z\r;;\r", ';',
         "2:||*\n1:x\"y|q 2|z\n"},
        {"a field that is only a quote", "\"", ',', "1:\"\n"},
        {"nothing", "", ',', ""},
    };
    for (const auto& c : cases) {
        const CsvRows rows(c.in, c.separator);
        std::string s;
        for (std::size_t i = rows.size(); i-- > 0;) {
            const CsvRow row = rows[i];
            EXPECT_EQ(row.line, rows.Line(i)) << c.name;
            s += std::to_string(row.line) + ":";
            for (std::size_t f = 0; f < row.fields.size(); ++f) s += (f ? "|" : "") + row.fields[f];
            s += std::string(rows.Blank(i) ? "*" : "") + "\n";
        }
        EXPECT_EQ(s, c.rows) << c.name;
        EXPECT_EQ(rows.empty(), c.rows.empty()) << c.name;
    }
}

TEST(CsvWrite, QuotesOnlyWhereNeeded) {
    std::string out;
    AppendCsvRecord(out, {"2024-01-05", "12.5", "a,b", "say \"hi\"", "", " pad", "two\nlines", "tab\t"});
    EXPECT_EQ(out, "2024-01-05,12.5,\"a,b\",\"say \"\"hi\"\"\",,\" pad\",\"two\nlines\",\"tab\t\"\r\n");
    EXPECT_EQ(Show(ReadCsv(out, ',')), "1:2024-01-05|12.5|a,b|say \"hi\"|| pad|two\nlines|tab\t\n");
}

} // namespace
} // namespace tukan::transfer
