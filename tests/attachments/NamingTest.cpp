/*
 * Checks how names from outside become names in the attachments folder, and how sizes and tables
 * are worded. SafeOriginalName reduces a path to a usable file name, CopyName puts date and table
 * before it, and NumberedName sets a number before the extension. IsSafeName serves as a second
 * check on their results.
 */
#include "attachments/Naming.h"

#include <gtest/gtest.h>

namespace tukan::attachments {
namespace {

TEST(Naming, NamesFromOutsideNeverLeaveTheFolder) {
    struct Case {
        std::string outside;
        std::string safe;
    } cases[] = {
        {"receipt.pdf", "receipt.pdf"},
        {"/home/ann/Scans/receipt.pdf", "receipt.pdf"},
        {"C:\\Users\\ann\\receipt.pdf", "receipt.pdf"},
        {"..", "attachment"},
        {"../../etc/passwd", "passwd"},
        {".bashrc", "bashrc"},
        {"  ..hidden.jpg. ", "hidden.jpg"},
        {"a\"b\tc:d*e?.png", "a_b_c_d_e_.png"},
        {"Quittung Ölwechsel.pdf", "Quittung Ölwechsel.pdf"},
        {"", "attachment"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SafeOriginalName(c.outside), c.safe) << c.outside;
        // The result must also pass IsSafeName, so the two rules cannot drift apart.
        EXPECT_TRUE(IsSafeName(SafeOriginalName(c.outside))) << c.outside;
    }
    for (const char* bad : {"", ".", "..", "../x", "a/b", "a\\b", ".x", "a\"b", "a\nb"}) EXPECT_FALSE(IsSafeName(bad)) << bad;
    // kLongestName is itself still allowed; one byte more is refused.
    EXPECT_FALSE(IsSafeName(std::string(kLongestName + 1, 'a')));
    EXPECT_TRUE(IsSafeName(std::string(kLongestName, 'a')));
}

TEST(Naming, ACopyIsNamedByDateTableAndOriginalAndALongNameKeepsItsExtension) {
    EXPECT_EQ(CopyName("2025-01-05", "Maintenance", "/tmp/receipt.pdf"), "2025-01-05 Maintenance receipt.pdf");
    EXPECT_EQ(CopyName("", "Gasoline", "pump.jpg"), "undated Gasoline pump.jpg");
    const std::string longName = CopyName("2025-01-05", "Other", std::string(300, 'x') + ".jpeg");
    EXPECT_EQ(longName.size(), kLongestName);
    // The 300 letters give way, not the ending, so the file type stays recognisable.
    EXPECT_EQ(longName.substr(longName.size() - 5), ".jpeg");
    // A cut never splits a character.
    const std::string umlauts = CopyName("2025-01-05", "Other", std::string(200, 'a') + "ööööö");
    EXPECT_TRUE(IsSafeName(umlauts));
    // In UTF-8 ö is the two bytes C3 B6, so a name ending in C3 would hold half a character.
    EXPECT_NE(static_cast<unsigned char>(umlauts.back()), 0xC3);
    EXPECT_EQ(NumberedName("2025-01-05 Other receipt.pdf", 2), "2025-01-05 Other receipt (2).pdf");
    EXPECT_EQ(NumberedName("notes", 3), "notes (3)");
    // The added " (12)" counts towards the limit, so the name before it is shortened.
    EXPECT_EQ(NumberedName(std::string(kLongestName, 'a'), 12).size(), kLongestName);
}

TEST(Naming, SizesAreWrittenWithAPointWhateverTheLocale) {
    EXPECT_EQ(SizeText(1), "1 byte");
    EXPECT_EQ(SizeText(900), "900 bytes");
    EXPECT_EQ(SizeText(12 * 1024 + 100), "12 KB");
    // 300 KB is 300/1024 = 0.29 MB, hence 73.3.
    EXPECT_EQ(SizeText(73 * 1024 * 1024 + 300 * 1024), "73.3 MB");
    EXPECT_EQ(FolderName("ABC123"), "ABC123 Attachments");
    EXPECT_EQ(TableWord(2), "Maintenance");
    EXPECT_EQ(TableWord(7), "Second Energy");
}

} // namespace
} // namespace tukan::attachments
