#include "attachments/Attachments.h"

#include "attachments/LinksFile.h"
#include "attachments/RowFollow.h"
#include "support/StateFixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace tukan::attachments {
namespace {

// A maintenance table of 20 services, a receipt on each, saved once.
struct SavingLinks : test::StateFixture {
    void SetUp() override {
        UseVehicle();
        state.CurrentMode = Maintenance;
        for (int r = 1; r <= 20; ++r) {
            state.TableData.SetText(1, r, "1/" + std::to_string(r) + "/26");
            state.TableData.SetText(2, r, std::to_string(1000 + r));
            state.TableData.SetText(3, r, "Service " + std::to_string(r));
            state.TableData.SetText(4, r, "Garage");
            state.TableData.SetText(5, r, std::to_string(r) + ".50");
            ASSERT_TRUE(AddLink(state.Attachments, state.TableData, r, "receipt " + std::to_string(r) + ".pdf"));
        }
        ASSERT_TRUE(SaveTableLinks(state));
    }
    // The links as the next start finds them: the links file read onto the table as saved.
    RowLinks Reopened() {
        AppState fresh{files, prompter, clock};
        fresh.CurrentVehicle = state.CurrentVehicle;
        fresh.CurrentMode = state.CurrentMode;
        fresh.TableData = state.TableData;
        LoadTableLinks(fresh);
        return fresh.Attachments;
    }
    void Change(const std::function<void(TableStore&)>& change) {
        change(state.TableData);
        Follow(state.Attachments, state.TableData);
    }
};

void SetRow(TableStore& t, int row, const std::vector<std::string>& cells) {
    for (std::size_t c = 0; c < cells.size(); ++c) t.SetText(static_cast<int>(c + 1), row, cells[c]);
}

void SwapRows(TableStore& t, int a, int b) {
    for (int c = 1; c <= kTableColumns; ++c) std::swap(t.At(c, a), t.At(c, b));
}

// Save Data writes the links file only when the file, read onto the table
// as it is saved, would not give the rows their files, or names many rows
// away from where they stand; every step opens again with the files on
// their rows.
TEST_F(SavingLinks, TheLinksFileIsWrittenOnlyWhenItWouldNotReadBackAsTheRowsFiles) {
    struct Step {
        const char* what;
        std::function<void(SavingLinks&)> run;
        bool written;
    } steps[] = {
        {"the cost of a service with a receipt edited",
         [](SavingLinks& t) { t.Change([](TableStore& d) { d.SetText(5, 3, "99.00"); }); }, false},
        {"its service edited too", [](SavingLinks& t) { t.Change([](TableStore& d) { d.SetText(3, 3, "Brakes"); }); },
         false},
        {"two rows swapped", [](SavingLinks& t) { t.Change([](TableStore& d) { SwapRows(d, 1, 2); }); }, false},
        {"a row typed over wholly, its receipt kept",
         [](SavingLinks& t) {
             t.Change([](TableStore& d) { SetRow(d, 5, {"7/7/26", "7777", "Wash", "Self", "5.00"}); });
         },
         true},
        {"the rows sorted, newest first",
         [](SavingLinks& t) {
             t.Change([](TableStore& d) {
                 for (int r = 1; r <= 10; ++r) SwapRows(d, r, 21 - r);
             });
         },
         true},
        {"a receipt taken off", [](SavingLinks& t) { ASSERT_TRUE(RemoveLink(t.state.Attachments, 4, "receipt 17.pdf")); },
         true},
        {"a row cut, its receipt waiting: the file that names the row still says so",
         [](SavingLinks& t) {
             t.Change([](TableStore& d) {
                 for (int c = 1; c <= kStoredColumns; ++c) d.At(c, 6) = Cell{};
             });
         },
         false},
        {"the row pasted back lower down", [](SavingLinks& t) {
             t.Change([](TableStore& d) { SetRow(d, 25, {"1/15/26", "1015", "Service 15", "Garage", "15.50"}); });
         },
         false},
        {"cut again", [](SavingLinks& t) {
             t.Change([](TableStore& d) {
                 for (int c = 1; c <= kStoredColumns; ++c) d.At(c, 25) = Cell{};
             });
         },
         false},
        {"nothing changed", [](SavingLinks&) {}, false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        const std::string before = Read("ABC123.ATT");
        step.run(*this);
        ASSERT_TRUE(SaveTableLinks(state));
        EXPECT_EQ(Read("ABC123.ATT") != before, step.written);
        const RowLinks reopened = Reopened();
        EXPECT_EQ(reopened.rows, state.Attachments.rows);
        EXPECT_EQ(reopened.detached, state.Attachments.detached);
    }
    // Where the receipts stand at the end, row by row.
    EXPECT_EQ(state.Attachments.rows[1], std::vector<std::string>{"receipt 20.pdf"});
    EXPECT_EQ(state.Attachments.rows[16], std::vector<std::string>{"receipt 5.pdf"});
    EXPECT_EQ(state.Attachments.rows[18], std::vector<std::string>{"receipt 3.pdf"});
    EXPECT_TRUE(state.Attachments.rows[4].empty());
    EXPECT_TRUE(state.Attachments.rows[6].empty());
    ASSERT_EQ(state.Attachments.detached.size(), 1u);
    EXPECT_EQ(state.Attachments.detached[0].names, std::vector<std::string>{"receipt 15.pdf"});
}

// Another program's links file, or one of the first form, is read again and
// written whole with this table's rows.
TEST_F(SavingLinks, AFileChangedOutsideIsReadAgainBeforeItIsKeptOrWritten) {
    const std::string saved = Read("ABC123.ATT");
    Write("ABC123.ATT", "\"Tukan Attachments\",1\r\n"
                        "1,1,\"1/2/26\",\"100\",\"200\",\"10\",\"3.1\",\"\",\"pump.jpg\"\r\n");
    ASSERT_TRUE(SaveTableLinks(state));
    EXPECT_EQ(Read("ABC123.ATT"), "\"Tukan Attachments\",2\r\n"
                                  "1,1,\"1/2/26\",\"100\",\"200\",\"10\",\"3.1\",\"\",\"pump.jpg\",0\r\n" +
                                      saved.substr(saved.find("\r\n") + 2));
    // Taken away meanwhile: written again.
    files.Remove("ABC123.ATT");
    ASSERT_TRUE(SaveTableLinks(state));
    EXPECT_EQ(Read("ABC123.ATT"), saved);
    // Emptied meanwhile: a file that does not read, kept before it is replaced.
    Write("ABC123.ATT", "");
    ASSERT_TRUE(SaveTableLinks(state));
    EXPECT_EQ(Read("ABC123.ATT"), saved);
    EXPECT_TRUE(files.Exists("ABC123.ATT.bak"));
    EXPECT_EQ(Read("ABC123.ATT.bak"), "");
    ExpectMessages({"ABC123.ATT had not loaded whole, so its old content was kept as ABC123.ATT.bak."});
}

} // namespace
} // namespace tukan::attachments
