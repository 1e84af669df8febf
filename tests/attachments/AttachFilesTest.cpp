#include "attachments/Attachments.h"

#include "attachments/Naming.h"
#include "attachments/RowFollow.h"
#include "storage/Table.h"
#include "support/StateFixture.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace tukan::attachments {
namespace {

namespace fs = std::filesystem;

struct Attaching : test::StateFixture {
    test::TempFolder outside;

    void SetUp() override {
        UseVehicle();
        state.CurrentMode = Maintenance;
        state.TableData.SetText(1, 1, "3/4/26");
        state.TableData.SetText(3, 1, "Oil change");
        state.TableData.SetText(1, 2, "5/1/26");
        state.TableData.SetText(3, 2, "Tyres");
        outside.Write("receipt.pdf", "%PDF-1.4 receipt");
        outside.Write("pump.jpg", "JPEG bytes");
    }
    fs::path Outside(const std::string& name) const { return outside.Path() / name; }
    std::string CopyBytes(const std::string& name) const {
        return test::TempFolder::Bytes(folder.Path() / "ABC123 Attachments" / name);
    }
};

TEST_F(Attaching, CopiesIntoTheVehiclesFolderByDateTableAndNameAndLeavesTheOriginAlone) {
    Attached a = AttachFiles(state, 1, {Outside("receipt.pdf"), Outside("pump.jpg")});
    EXPECT_EQ(a.names, (std::vector<std::string>{"2026-03-04 Maintenance receipt.pdf", "2026-03-04 Maintenance pump.jpg"}));
    EXPECT_EQ(CopyBytes("2026-03-04 Maintenance receipt.pdf"), "%PDF-1.4 receipt");
    EXPECT_EQ(CopyBytes("2026-03-04 Maintenance pump.jpg"), "JPEG bytes");
    EXPECT_EQ(outside.Read("receipt.pdf"), "%PDF-1.4 receipt");
    EXPECT_EQ(outside.Listing(), "pump.jpg;receipt.pdf;");
    EXPECT_EQ(state.Attachments.rows[1], a.names);
    EXPECT_EQ(AttachedStatus(a), "Attached: 2026-03-04 Maintenance receipt.pdf, 2026-03-04 Maintenance pump.jpg");

    // The same file again: not copied twice.
    Attached again = AttachFiles(state, 1, {Outside("receipt.pdf")});
    EXPECT_TRUE(again.names.empty());
    EXPECT_EQ(again.skipped, 1);
    EXPECT_EQ(AttachedStatus(again), "Nothing attached");
    // Other bytes under the same name get a number; the same bytes on another row share the copy.
    outside.Write("receipt.pdf", "%PDF-1.4 another receipt");
    EXPECT_EQ(AttachFiles(state, 1, {Outside("receipt.pdf")}).names,
              std::vector<std::string>{"2026-03-04 Maintenance receipt (2).pdf"});
    state.TableData.SetText(1, 2, "3/4/26");
    EXPECT_EQ(AttachFiles(state, 2, {Outside("pump.jpg")}).names,
              std::vector<std::string>{"2026-03-04 Maintenance pump.jpg"});
    EXPECT_EQ(CountFiles(files, "ABC123"), 3);
    EXPECT_TRUE(prompter.boxes.empty());
}

TEST_F(Attaching, RefusesAnEmptyRowAFolderAndAsksBeforeAHugeFile) {
    EXPECT_TRUE(AttachFiles(state, 3, {Outside("receipt.pdf")}).names.empty());
    EXPECT_TRUE(AttachFiles(state, 1, {outside.Path()}).names.empty());
    fs::resize_file(Outside("pump.jpg"), kLargeFile + 1);
    prompter.answers.push_back(Answer::No);
    EXPECT_TRUE(AttachFiles(state, 1, {Outside("pump.jpg")}).names.empty());
    EXPECT_EQ(Texts(), (std::vector<std::string>{
                           "Type the row first: receipts are attached to a row that holds an entry.",
                           outside.Path().filename().string() + " is not a file: only files can be attached.",
                           "pump.jpg is 50.0 MB. Copy it into the data folder all the same?"}));
    EXPECT_EQ(prompter.boxes[2].buttons, Buttons::YesNo);
    EXPECT_FALSE(fs::exists(folder.Path() / "ABC123 Attachments" / "2026-03-04 Maintenance pump.jpg"));
    EXPECT_EQ(CountFiles(files, "ABC123"), 0);
}

TEST_F(Attaching, ALinkNeverReachesOutsideTheFolderNorThroughASymbolicLink) {
    EXPECT_FALSE(FilePath(files, "ABC123", "../TUKAN1VS.DAT"));
    EXPECT_FALSE(FilePath(files, "../x", "a.pdf"));
    EXPECT_EQ(*FilePath(files, "ABC123", "a.pdf"), folder.Path() / "ABC123 Attachments" / "a.pdf");
    fs::create_directories(folder.Path() / "ABC123 Attachments");
    fs::create_symlink("/etc/passwd", folder.Path() / "ABC123 Attachments" / "a.pdf");
    EXPECT_EQ(Look(*FilePath(files, "ABC123", "a.pdf")).kind, FileLook::Kind::Other);
    EXPECT_EQ(Look(*FilePath(files, "ABC123", "b.pdf")).kind, FileLook::Kind::Missing);
    EXPECT_EQ(CountFiles(files, "ABC123"), 0);
    EXPECT_FALSE(SaveCopyAs(state, "a.pdf", outside.Path() / "copy.pdf"));
    EXPECT_FALSE(fs::exists(outside.Path() / "copy.pdf"));
}

TEST_F(Attaching, SaveDataWritesTheTablesLinksBesideTheOtherTablesLinks) {
    const std::string gas = "1,1,\"1/2/26\",\"100\",\"200\",\"10\",\"3.1\",\"\",\"pump.jpg\"\r\n";
    Write("ABC123.ATT", "\"Tukan Attachments\",1\r\n" + gas);
    LoadTableLinks(state);
    EXPECT_FALSE(state.Attachments.Any());
    AttachFiles(state, 1, {Outside("receipt.pdf")});
    ASSERT_TRUE(SaveTableLinks(state));
    const std::string oil = "2,1,\"3/4/26\",\"\",\"Oil change\",\"\",\"\",\"\",\"2026-03-04 Maintenance receipt.pdf\",";
    const std::string saved = "\"Tukan Attachments\",2\r\n1,1,\"1/2/26\",\"100\",\"200\",\"10\",\"3.1\",\"\",\"pump.jpg\",0\r\n" +
                              oil + "1\r\n";
    EXPECT_EQ(Read("ABC123.ATT"), saved);
    // Read back onto the rows, wherever the row now stands.
    state.TableData.Clear();
    state.TableData.SetText(1, 3, "3/4/26");
    state.TableData.SetText(3, 3, "Oil change");
    LoadTableLinks(state);
    EXPECT_EQ(state.Attachments.rows[3], std::vector<std::string>{"2026-03-04 Maintenance receipt.pdf"});

    // Saved again, the file stays: it names the row still. Changed by another
    // program meanwhile, it gets this table's links back, with the row where it stands.
    ASSERT_TRUE(SaveTableLinks(state));
    EXPECT_EQ(Read("ABC123.ATT"), saved);
    Write("ABC123.ATT", "\"Tukan Attachments\",1\r\n" + gas);
    ASSERT_TRUE(SaveTableLinks(state));
    EXPECT_EQ(Read("ABC123.ATT"), "\"Tukan Attachments\",2\r\n1,1,\"1/2/26\",\"100\",\"200\",\"10\",\"3.1\",\"\",\"pump.jpg\",0\r\n" +
                                      oil + "3\r\n");

    // A vehicle without links gets no file; a damaged one is kept before it is replaced.
    state.CurrentVehicle.LicensePlate = "XYZ9";
    state.Attachments.Clear();
    ASSERT_TRUE(SaveTableLinks(state));
    EXPECT_FALSE(files.Exists("XYZ9.ATT"));
    Write("XYZ9.ATT", "\"Tukan Attachments\",1\r\n2,1,\"x\"");
    state.CurrentVehicle.LicensePlate = "XYZ9";
    ASSERT_TRUE(SaveTableLinks(state));
    EXPECT_EQ(Read("XYZ9.ATT.bak"), "\"Tukan Attachments\",1\r\n2,1,\"x\"");
    EXPECT_EQ(Read("XYZ9.ATT"), "\"Tukan Attachments\",2\r\n");
    ExpectMessages({"XYZ9.ATT had not loaded whole, so its old content was kept as XYZ9.ATT.bak."});
}

} // namespace
} // namespace tukan::attachments
