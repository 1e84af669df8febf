/*
 * Checks the reader and the writer of comma-separated records, each alone and then one against the
 * other. The reader hands out one field at a time and does not mark where a record ends, so its
 * caller has to know how many fields to ask for. Past the last field Next throws a Failure
 * numbered 62, which the helpers here use as the end signal. The writer puts in commas and line
 * ends itself. Damaged and random data must still lead the reader to its end.
 */
#include "platform/Records.h"

#include "platform/Failure.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace tukan {
namespace {

using namespace std::string_literals;

// A field as "text" when quoted, as <text> when bare, so both show in a failure.
std::string Show(const Field& f) { return f.quoted ? '"' + f.text + '"' : '<' + f.text + '>'; }

// Reads every field until the reader says it is past the end.
std::vector<std::string> ReadAll(RecordReader& reader) {
    std::vector<std::string> fields;
    for (;;) {
        try {
            fields.push_back(Show(reader.Next()));
        } catch (const Failure& f) {
            // Running out is the one failure the reader may report, so any other number shows as
            // an error here, yet the loop still ends.
            EXPECT_EQ(f.Number(), 62);
            EXPECT_EQ(f.Text(), "Input past end of file");
            return fields;
        }
    }
}

// AtEnd and Next must agree, and asking must change nothing: tests call this twice in a row, or
// after ReadAll has already met the end.
void ExpectPastEnd(RecordReader& reader) {
    EXPECT_TRUE(reader.AtEnd());
    try {
        reader.Next();
        ADD_FAILURE() << "a field past the end";
    } catch (const Failure& f) {
        EXPECT_EQ(f.Number(), 62);
        EXPECT_EQ(f.Text(), "Input past end of file");
    }
}

// The expected fields are in the form Show gives, so a case fails also when the text is right but
// quoted and bare are mixed up.
struct ReadCase {
    const char* what;
    std::string data;
    std::vector<std::string> fields;
};

TEST(RecordReader, HandsOutFieldsInTurn) {
    // A line break ends a field just as a comma does, and blank lines give none. A comma always
    // promises another field, though: "a", before a line end gives "a" and an empty field. Blanks
    // are trimmed from bare fields and kept inside quotes. After a closing quote, the rest up to
    // the comma or line end is dropped. The byte \x1a ends the data.
    const std::vector<ReadCase> cases = {
        {"header record", "\"Civic\",\"1/5/95\",\"12,345.0\"\r\n", {"\"Civic\"", "\"1/5/95\"", "\"12,345.0\""}},
        {"quoted, bare and empty fields", "\"1/5/95\",12.5,,\"x\",-3,\r\n",
         {"\"1/5/95\"", "<12.5>", "<>", "\"x\"", "<-3>", "<>"}},
        {"trailing comma before CR LF", "\"a\",\r\n\"b\"\r\n", {"\"a\"", "<>", "\"b\""}},
        {"trailing comma at the very end", "\"a\",", {"\"a\"", "<>"}},
        {"leading comma", ",5\r\n", {"<>", "<5>"}},
        {"only commas", ",,\r\n", {"<>", "<>", "<>"}},
        {"a record over several lines", "\"1/5/95\"\r\n100\r\n\"oil\"\r\n", {"\"1/5/95\"", "<100>", "\"oil\""}},
        {"several records on one line", "\"a\",\"b\",\"c\",\"d\"", {"\"a\"", "\"b\"", "\"c\"", "\"d\""}},
        {"bare fields trimmed", "  12.5  ,\t abc def \t\r\n", {"<12.5>", "<abc def>"}},
        {"quoted fields keep their blanks", "\" a \",\"  \"\r\n", {"\" a \"", "\"  \""}},
        {"blanks around a quoted field", "  \"a\"  ,  \"b\"  \r\n", {"\"a\"", "\"b\""}},
        {"blank lines between records", "\"a\"\r\n\r\n\r\n  \r\n\t\r\n\"b\"\r\n", {"\"a\"", "\"b\""}},
        {"blank lines before the first record", "\r\n\r\n\"a\"\r\n", {"\"a\""}},
        {"LF line ends", "\"a\",1\n\"b\",2\n", {"\"a\"", "<1>", "\"b\"", "<2>"}},
        {"CR line ends", "\"a\",1\r\"b\",2\r", {"\"a\"", "<1>", "\"b\"", "<2>"}},
        {"no final line end", "\"a\",5", {"\"a\"", "<5>"}},
        {"empty quoted fields", "\"\",\"\"\r\n", {"\"\"", "\"\""}},
        {"comma and line break inside quotes", "\"a,b\r\nc\",\"d\"\r\n", {"\"a,b\r\nc\"", "\"d\""}},
        {"text after the closing quote is dropped", "\"abc\"xyz,\"d\"\r\n", {"\"abc\"", "\"d\""}},
        {"text after the closing quote up to the line end", "\"abc\" junk\r\n\"d\"\r\n", {"\"abc\"", "\"d\""}},
        {"quote inside a bare field", "ab\"c,d\r\n", {"<ab\"c>", "<d>"}},
        {"quote that never closes takes the rest", "\"abc,def\r\nghi,\"", {"\"abc,def\r\nghi,\""}},
        {"quote that never closes after other fields", "1,\"open\r\n2,3", {"<1>", "\"open\r\n2,3\""}},
        {"end-of-file mark after the last record", "\"a\"\r\n\x1a", {"\"a\""}},
        {"end-of-file mark after a trailing comma", "\"My Car\",\"1/15/95\",\"850.0\"\r\n\"1/1/24\",1,2,3,4,\x1a",
         {"\"My Car\"", "\"1/15/95\"", "\"850.0\"", "\"1/1/24\"", "<1>", "<2>", "<3>", "<4>", "<>"}},
        {"end-of-file mark right after a bare field", "1,2\x1a", {"<1>", "<2>"}},
        {"end-of-file mark right after a quoted field", "\"a\",\"b\"\x1a", {"\"a\"", "\"b\""}},
        {"nothing", "", {}},
        {"only blanks and line breaks", "  \r\n\r\n \t \n", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RecordReader reader(c.data);
        EXPECT_EQ(ReadAll(reader), c.fields);
        ExpectPastEnd(reader);
    }
}

TEST(RecordReader, NextTextGivesTheFieldsText) {
    RecordReader reader("\"Civic\", 850 ,\r\n");
    EXPECT_EQ(reader.NextText(), "Civic");
    // The comma after 850 promises a third field, which is read as empty before the end is
    // reported.
    EXPECT_EQ(reader.NextText(), "850");
    EXPECT_EQ(reader.NextText(), "");
    ExpectPastEnd(reader);
}

TEST(RecordReader, AtEndOnlyWhenNothingButBlanksAndLineBreaksRemain) {
    RecordReader reader("\"h1\",\"h2\",\"h3\"\r\n\"1/5/95\",1,2,3,4,\"x\"\r\n\r\n  \r\n");
    EXPECT_FALSE(reader.AtEnd());
    for (int i = 0; i < 3; ++i) reader.Next();
    EXPECT_FALSE(reader.AtEnd());
    // Three header fields and five of the next six are read by the end of this loop, so "x" is
    // still to come and AtEnd must stay false throughout.
    for (int i = 0; i < 5; ++i) {
        reader.Next();
        EXPECT_FALSE(reader.AtEnd()) << "after field " << i + 4;
    }
    EXPECT_EQ(reader.NextText(), "x");
    ExpectPastEnd(reader);
    ExpectPastEnd(reader); // and it stays so
}

TEST(RecordReader, ARecordShortOfFieldsRunsPastTheEnd) {
    // The last record has five of its six fields.
    RecordReader reader("\"1/5/95\",1,2,3,4,5\r\n\"1/6/95\",1,2,3,4\r\n");
    for (int i = 0; i < 6; ++i) reader.Next();
    // The second record has no sixth field. A caller that asks for it gets the failure instead of
    // an invented empty field.
    for (int i = 0; i < 5; ++i) reader.Next();
    ExpectPastEnd(reader);
}

// ---- Damaged input ------------------------------------------------------------

TEST(RecordReader, KeepsBinaryBytesInsideFields) {
    // The s suffix makes the literal a string with its full length; as a plain C string it would
    // end at the first zero byte.
    RecordReader reader("\"a\0b\",\xff\xfe,\0,\"\xff\"\r\n\0\r\n"s);
    EXPECT_EQ(Show(reader.Next()), "\"a\0b\""s);
    EXPECT_EQ(Show(reader.Next()), "<\xff\xfe>");
    EXPECT_EQ(Show(reader.Next()), "<\0>"s);
    EXPECT_EQ(Show(reader.Next()), "\"\xff\"");
    // A zero byte is not a blank, so a line holding nothing else is a field and not an empty line.
    EXPECT_EQ(Show(reader.Next()), "<\0>"s);
    ExpectPastEnd(reader);
}

TEST(RecordReader, ReadsALineOfSeveralMegabytes) {
    const std::string big(5u << 20, 'x');
    // Three fields of 5 << 20 = 5242880 bytes each: quoted, bare, and quoted without an end.
    RecordReader reader("\"" + big + "\"," + big + ",\"" + big + "\r\n");
    // Compared as a whole: a five-megabyte difference is not worth printing.
    EXPECT_TRUE(reader.NextText() == big);
    EXPECT_TRUE(reader.NextText() == big);
    EXPECT_TRUE(reader.NextText() == big + "\r\n"); // unclosed: the rest of the data
    ExpectPastEnd(reader);
}

TEST(RecordReader, ReadsALineOfAMillionFields) {
    std::string data;
    for (int i = 0; i < 1000000; ++i) data += "7,";
    data += "\r\n";
    RecordReader reader(data);
    int n = 0;
    // AtEnd turns true after the millionth "7", although the comma behind it still promises an
    // empty field that Next would hand out. Counting by AtEnd therefore gives 1000000 and not one
    // more.
    while (!reader.AtEnd()) {
        ASSERT_EQ(reader.NextText(), "7") << "field " << n;
        ++n;
    }
    EXPECT_EQ(n, 1000000);
}

TEST(RecordReader, KeepsGoingOnArbitraryBytesUntilTheEnd) {
    // Whatever the bytes, every field is taken from the data and the reader
    // reaches its end: no crash, no endless loop, no other exception.
    const std::string alphabet = "\",\r\n \tab1.\x1a"s + '\0' + "\xff";
    // A fixed seed gives the same bytes at each run, so a round number in a failure message can be
    // reproduced.
    std::mt19937 random(12345);
    for (int round = 0; round < 3000; ++round) {
        std::string data(random() % 64, ' ');
        for (char& c : data) c = alphabet[random() % alphabet.size()];
        RecordReader reader(data);
        std::size_t fields = 0;
        for (;;) {
            // Asked before Next, as the two are compared below in one direction only: a failure
            // needs atEnd to be true, but a field may still come when it is true, namely the empty
            // one after a last comma.
            bool atEnd = reader.AtEnd();
            try {
                Field f = reader.Next();
                EXPECT_LE(f.text.size(), data.size());
                ++fields;
            } catch (const Failure& f) {
                EXPECT_TRUE(atEnd) << "past the end with data left, round " << round;
                EXPECT_EQ(f.Number(), 62);
                break;
            }
            // Data of n bytes holds at most n + 1 fields, reached when all are commas: ",," gives
            // three. More would mean that the reader no longer moves forward.
            ASSERT_LE(fields, data.size() + 1) << "no end in sight, round " << round;
        }
    }
}

// ---- RecordWriter -------------------------------------------------------------

TEST(RecordWriter, WritesQuotedTextsBareNumbersAndEmptyFieldsWithCrLf) {
    RecordWriter w;
    w.Text("Civic").Text("1/5/95").Text("12,345.0").EndRecord();
    // The comma goes before each field but the first, so an empty field at the end shows as a
    // trailing comma, which the reader turns back into an empty field.
    w.Text("1/5/95").Bare("12.5").Empty().Number(42).Number(-7).Empty().EndRecord();
    // An empty text is written as two quotes and an empty field as nothing, so the reader can tell
    // them apart.
    w.Text("").Empty().Number(0).EndRecord();
    // Ending a record without fields writes a bare line end, which the reader skips as a blank
    // line.
    w.EndRecord();
    EXPECT_EQ(w.Data(),
              "\"Civic\",\"1/5/95\",\"12,345.0\"\r\n"
              "\"1/5/95\",12.5,,42,-7,\r\n"
              "\"\",,0\r\n"
              "\r\n");
}

// The reader closes a quoted field at the next double quote and drops what follows up to the
// comma, so a quote written as it is would cut the text short. The price is that the original
// character does not come back.
TEST(RecordWriter, WritesADoubleQuoteInsideATextAsAnApostrophe) {
    RecordWriter w;
    w.Text("say \"hi\"").Text("\"").EndRecord();
    EXPECT_EQ(w.Data(), "\"say 'hi'\",\"'\"\r\n");
}

TEST(RecordWriter, TakeHandsOverTheRecordsAndStartsAfresh) {
    RecordWriter w;
    // No EndRecord here: Take must work in the middle of a record and forget that fields were
    // already written.
    w.Text("a \"b\"").Bare("1.5").Empty();
    EXPECT_EQ(w.Take(), "\"a 'b'\",1.5,");
    EXPECT_EQ(w.Data(), "");
    // The next field is the first of a record again: no comma before it.
    w.Text("c").EndRecord();
    EXPECT_EQ(w.Take(), "\"c\"\r\n");
}

TEST(RecordWriter, WhatItWritesReadsBackFieldForField) {
    // Chosen for what could split or alter a field: commas, a line break, outer blanks, empty
    // texts, a double quote and bytes outside ASCII.
    const std::vector<std::vector<std::string>> rows = {
        {"Family car", "1/15/95", "850.0"},
        {"1/5/95", "12,345", " padded ", "a,b", "two\r\nlines", ""},
        {"", "", "", "", "", ""},
        {"quote \" inside", "\xff\xfe"},
    };
    RecordWriter w;
    for (const auto& row : rows) {
        for (const auto& cell : row) w.Text(cell);
        w.EndRecord();
    }
    RecordReader reader(w.Data());
    for (const auto& row : rows) {
        for (const auto& cell : row) {
            std::string expected = cell;
            // The one change the round trip makes: double quotes come back as apostrophes.
            for (char& c : expected) c = c == '"' ? '\'' : c;
            Field f = reader.Next();
            // Holds for the empty cells too, as Text writes those in quotes.
            EXPECT_TRUE(f.quoted);
            EXPECT_EQ(f.text, expected);
        }
    }
    ExpectPastEnd(reader);
}

TEST(RecordWriter, ThousandsOfRecordsReadBackInOrder) {
    RecordWriter w;
    w.Text("Truck").Text("3/1/2001").Text("1,000.0").EndRecord();
    for (int r = 1; r <= 5000; ++r) {
        // Values follow from r, so that a lost or shifted field shows at once: r = 1 gives
        // "2/2/95", 10, 260 and 1.5, and each third record has an empty field in place of the
        // note.
        w.Text(std::to_string(r % 12 + 1) + "/" + std::to_string(r % 28 + 1) + "/95");
        w.Number(r * 10).Number(r * 10 + 250).Bare(std::to_string(r) + ".5");
        if (r % 3 == 0) w.Empty(); else w.Text("note " + std::to_string(r));
        w.Empty().EndRecord();
    }
    RecordReader reader(w.Data());
    EXPECT_EQ(reader.NextText(), "Truck");
    EXPECT_EQ(reader.NextText(), "3/1/2001");
    EXPECT_EQ(reader.NextText(), "1,000.0");
    int r = 0;
    // AtEnd is asked only between records. Each record ends with an empty field, and before the
    // very last of these AtEnd would already be true.
    while (!reader.AtEnd()) {
        ++r;
        ASSERT_EQ(reader.NextText(), std::to_string(r % 12 + 1) + "/" + std::to_string(r % 28 + 1) + "/95");
        ASSERT_EQ(reader.NextText(), std::to_string(r * 10));
        ASSERT_EQ(reader.NextText(), std::to_string(r * 10 + 250));
        ASSERT_EQ(reader.NextText(), std::to_string(r) + ".5");
        ASSERT_EQ(reader.NextText(), r % 3 == 0 ? "" : "note " + std::to_string(r));
        ASSERT_EQ(reader.NextText(), "");
    }
    // The loop stops wherever the reader says it is at the end, so the count is what shows that no
    // record was missed.
    EXPECT_EQ(r, 5000);
}

} // namespace
} // namespace tukan
