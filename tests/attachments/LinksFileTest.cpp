/*
 * Checks the text form of attachment links in both directions. LinksText turns links into a
 * heading and one record per link; ParseLinks turns bytes back into links, an error flag and the
 * number of the record where reading stopped. The first test compares exact bytes and reads them
 * back, and the second feeds a table of broken inputs and compares how many links were kept.
 */
#include "attachments/LinksFile.h"

#include "attachments/Naming.h"

#include <gtest/gtest.h>

namespace tukan::attachments {
namespace {

// Records under this heading have ten fields, the last a bare row number. It is the only heading
// LinksText is expected to write.
const std::string kHead = "\"Tukan Attachments\",2\r\n";
// Records under this heading have nine fields and end at the file name.
const std::string kFirstHead = "\"Tukan Attachments\",1\r\n";

// Gives the same six cells each time, so two links differ only in name, occurrence and row. The
// default row 0 stands for no known row.
Link OilChange(std::string name, int occurrence = 1, int row = 0) {
    Link l;
    l.mode = 2;
    l.occurrence = occurrence;
    // The comma in 48,210 is there on purpose: the cell comes back whole only if it is written in
    // quotes and the reader does not split inside them.
    l.cells = {"3/4/26", "48,210", "Oil change", "Quick Lube", "39.95", ""};
    l.name = std::move(name);
    l.row = row;
    return l;
}

TEST(LinksFile, WritesOneRecordOfTenFieldsPerLinkAndReadsItBack) {
    // Occurrence 0 marks a link whose row is no longer in the table; such a link has row 0 as
    // well.
    Link gone = OilChange("2026-03-04 Maintenance pump.jpg", 0);
    const std::vector<Link> links = {OilChange("2026-03-04 Maintenance receipt.pdf", 1, 17), gone};
    const std::string text = LinksText(links);
    // Ten fields: mode, occurrence, six cells, name, row. The three numbers are bare, and
    // everything else is quoted even when empty.
    EXPECT_EQ(text, kHead +
                        "2,1,\"3/4/26\",\"48,210\",\"Oil change\",\"Quick Lube\",\"39.95\",\"\","
                        "\"2026-03-04 Maintenance receipt.pdf\",17\r\n"
                        "2,0,\"3/4/26\",\"48,210\",\"Oil change\",\"Quick Lube\",\"39.95\",\"\","
                        "\"2026-03-04 Maintenance pump.jpg\",0\r\n");
    LinksRead read = ParseLinks(text);
    EXPECT_FALSE(read.error);
    EXPECT_EQ(read.links, links);
    EXPECT_EQ(LinksText({}), kHead);
    EXPECT_EQ(LinksFileName("ABC123"), "ABC123.ATT");

    // The first form, without rows, still reads; a row gone names no row.
    read = ParseLinks(kFirstHead +
                      "2,1,\"3/4/26\",\"48,210\",\"Oil change\",\"Quick Lube\",\"39.95\",\"\","
                      "\"2026-03-04 Maintenance receipt.pdf\"\r\n"
                      "2,0,\"3/4/26\",\"48,210\",\"Oil change\",\"Quick Lube\",\"39.95\",\"\","
                      "\"2026-03-04 Maintenance pump.jpg\"\r\n");
    EXPECT_FALSE(read.error);
    EXPECT_EQ(read.links, (std::vector<Link>{OilChange("2026-03-04 Maintenance receipt.pdf"), gone}));
    // The record claims row 9 with occurrence 0. The link itself is kept, but the 9 is dropped to
    // 0 rather than refused.
    read = ParseLinks(kHead + "2,0,\"x\",\"\",\"\",\"\",\"\",\"\",\"a.pdf\",9\r\n");
    ASSERT_EQ(read.links.size(), 1u);
    EXPECT_EQ(read.links[0].row, 0);
}

// What a damaged or hostile file gives: the links before the fault, and which record it is.
TEST(LinksFile, RefusesWhatCannotBeALinkAndKeepsTheLinksBeforeIt) {
    // A record that reads without fault. Put before a bad one it shows what is kept; put after a
    // bad heading it shows that nothing further is read.
    const std::string good = "2,1,\"3/4/26\",\"\",\"Oil\",\"\",\"\",\"\",\"a.pdf\",1\r\n";
    struct Case {
        const char* what;
        std::string bytes;
        std::size_t kept;
        // Records count from 1 below the heading, and a fault in the heading itself is record 0.
        // One good record followed by a path upwards therefore gives kept 1, record 2.
        int record;
    } cases[] = {
        {"no heading", "\"Other\",1\r\n" + good, 0, 0},
        {"another version", "\"Tukan Attachments\",3\r\n" + good, 0, 0},
        {"the first form's record in the second", kHead + "2,1,\"x\",\"\",\"\",\"\",\"\",\"\",\"a.pdf\"\r\n" + good, 1, 2},
        {"a row past the table", kHead + good + "2,1,\"x\",\"\",\"\",\"\",\"\",\"\",\"a.pdf\",2001\r\n", 1, 2},
        {"a quoted row", kHead + good + "2,1,\"x\",\"\",\"\",\"\",\"\",\"\",\"a.pdf\",\"1\"\r\n", 1, 2},
        {"a path upwards", kHead + good + "2,1,\"3/4/26\",\"\",\"Oil\",\"\",\"\",\"\",\"../../.bashrc\",1\r\n", 1, 2},
        {"a path into a folder", kHead + good + "2,1,\"x\",\"\",\"\",\"\",\"\",\"\",\"sub/a.pdf\",1\r\n", 1, 2},
        {"an absolute path", kHead + "2,1,\"x\",\"\",\"\",\"\",\"\",\"\",\"/etc/passwd\",1\r\n", 0, 1},
        {"a hidden name", kHead + "2,1,\"x\",\"\",\"\",\"\",\"\",\"\",\".hidden\",1\r\n", 0, 1},
        {"no name", kHead + "2,1,\"x\",\"\",\"\",\"\",\"\",\"\",\"\",1\r\n", 0, 1},
        {"no table", kHead + "9,1,\"x\",\"\",\"\",\"\",\"\",\"\",\"a.pdf\",1\r\n", 0, 1},
        {"a quoted mode", kHead + "\"2\",1,\"x\",\"\",\"\",\"\",\"\",\"\",\"a.pdf\",1\r\n", 0, 1},
        {"half an occurrence", kHead + "2,1.5,\"x\",\"\",\"\",\"\",\"\",\"\",\"a.pdf\",1\r\n", 0, 1},
        {"an occurrence past the table", kHead + "2,2001,\"x\",\"\",\"\",\"\",\"\",\"\",\"a.pdf\",1\r\n", 0, 1},
        {"an empty row", kHead + "2,1,\"\",\"\",\"\",\"\",\"\",\"\",\"a.pdf\",1\r\n", 0, 1},
        {"a record cut short", kHead + good + "2,1,\"x\"\r\n", 1, 2},
        {"a control character in a cell", kHead + good + "2,1,\"x\x1fy\",\"\",\"\",\"\",\"\",\"\",\"a.pdf\",1\r\n", 1, 2},
        {"a quote in a bare cell", kHead + good + "2,1,x\"y,\"\",\"\",\"\",\"\",\"\",\"a.pdf\",1\r\n", 1, 2},
    };
    for (const Case& c : cases) {
        LinksRead read = ParseLinks(c.bytes);
        EXPECT_TRUE(read.error) << c.what;
        EXPECT_EQ(read.links.size(), c.kept) << c.what;
        EXPECT_EQ(read.record, c.record) << c.what;
    }
    // A heading with no records is a whole file, not one cut short.
    EXPECT_FALSE(ParseLinks(kHead).error);
    // The second energy's table takes files as the six do.
    EXPECT_FALSE(ParseLinks(kHead + "7,1,\"x\",\"\",\"\",\"\",\"\",\"\",\"a.pdf\",1\r\n").error);
}

} // namespace
} // namespace tukan::attachments
