/*
 * Builds the dialog that asks which version of each conflicting row to keep, and checks it without
 * showing it: the text of both sides, the answers offered for each row, and the choices read back.
 * Both tests start from the same question, which the second one changes to a keyed file. The
 * dialog's parts are looked up by object name, so renaming one there breaks these tests.
 */
#include "platform/qt/QtRowChooser.h"

#include "support/WindowHelpers.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace tukan {
namespace {

using test::Str;

// The row before either side changed it. A2 is this side's version, with another price, and A3 the
// other program's, with another note.
const std::string A = "\"1/5/25\",210,530.5,10.2,1.159,\"A\"";
const std::string A2 = "\"1/5/25\",210,530.5,10.2,1.199,\"A\"";
const std::string A3 = "\"1/5/25\",210,530.5,10.2,1.159,\"A again\"";
const std::vector<std::string> kHeads{"Date", "Start Mi.", "End Mi.", "Gal.", "$/Gal.", "Notes"};

RowQuestion Question() {
    RowQuestion q;
    q.fileName = "ABC123.1DT";
    q.text = "ABC123.1DT was changed by another program after Tukan read it.";
    q.headings = kHeads;
    q.oursTitle = "Here (not saved yet)";
    q.theirsTitle = "Saved by the other program";
    // Each entry holds the original, ours and theirs, and an empty side has removed the row. So
    // the first row was changed by both, the second removed here, the third removed by the other
    // program.
    q.rows = {{A, A2, A3}, {A, std::nullopt, A3}, {A, A2, std::nullopt}};
    return q;
}

TEST(RowChoiceDialog, ShowsBothSidesOfEachRowAndKeepsWhatTheBoxesSay) {
    RowChoiceDialog dialog(Question());
    EXPECT_EQ(Str(dialog.windowTitle()), "Tukan - Rows Changed on Both Sides: ABC123.1DT");
    EXPECT_EQ(Str(dialog.findChild<QLabel*>("RowChoiceText")->text()), Question().text);
    auto* grid = dialog.findChild<QTableWidget*>("RowChoiceGrid");
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(grid->rowCount(), 3);
    EXPECT_EQ(Str(grid->horizontalHeaderItem(0)->text()), "Here (not saved yet)");
    EXPECT_EQ(Str(grid->horizontalHeaderItem(1)->text()), "Saved by the other program");
    EXPECT_EQ(Str(grid->item(0, 0)->text()),
              "Date: 1/5/25; Start Mi.: 210; End Mi.: 530.5; Gal.: 10.2; $/Gal.: 1.199; Notes: A");
    EXPECT_EQ(Str(grid->item(0, 1)->text()),
              "Date: 1/5/25; Start Mi.: 210; End Mi.: 530.5; Gal.: 10.2; $/Gal.: 1.159; Notes: A again");
    EXPECT_EQ(Str(grid->item(1, 0)->text()), "(removed)");
    EXPECT_EQ(Str(grid->item(2, 1)->text()), "(removed)");

    // Joins the selected answer and the whole list into one string, so one comparison covers both.
    // The box names count rows from 1, the grid from 0.
    auto items = [&](int row) {
        auto* box = dialog.findChild<QComboBox*>(QString("KeepRow%1").arg(row));
        std::string s = Str(box->currentText()) + " of";
        for (int i = 0; i < box->count(); ++i) s += " [" + Str(box->itemText(i)) + "]";
        return s;
    };
    EXPECT_EQ(items(1), "Keep Both of [Keep Both] [Keep This One] [Keep The Other]");
    EXPECT_EQ(items(2), "Keep The Other of [Remove It] [Keep The Other]");
    EXPECT_EQ(items(3), "Keep This One of [Keep This One] [Remove It]");
    // Nothing has been touched yet: a row still held by both sides starts as both, otherwise the
    // side that still has it is chosen.
    EXPECT_EQ(dialog.Choices(), (std::vector<Keep>{Keep::Both, Keep::Theirs, Keep::Ours}));

    dialog.findChild<QComboBox*>("KeepRow1")->setCurrentIndex(2);
    // In this row the first entry is Remove It. It comes back as Ours, because the removal is what
    // this side did.
    dialog.findChild<QComboBox*>("KeepRow2")->setCurrentIndex(0);
    EXPECT_EQ(dialog.Choices(), (std::vector<Keep>{Keep::Theirs, Keep::Ours, Keep::Ours}));
    EXPECT_TRUE(dialog.findChild<QPushButton*>("KeepTheseButton")->isDefault());
    EXPECT_NE(dialog.findChild<QPushButton*>("LaterButton"), nullptr);
}

TEST(RowChoiceDialog, AKeyedFileOffersNoBoth) {
    RowQuestion q = Question();
    q.keyed = true;
    q.headings.clear();
    q.rows = {{"\"My Car\",\"ABC123\"", "\"Our Car\",\"ABC123\"", "\"My Car\",\"ABC123\",\"x\""}};
    RowChoiceDialog dialog(q);
    auto* box = dialog.findChild<QComboBox*>("KeepRow1");
    ASSERT_EQ(box->count(), 2);
    // Without Keep Both the first entry is this side's row, and that is also the starting choice.
    EXPECT_EQ(Str(box->itemText(0)), "Keep This One");
    EXPECT_EQ(dialog.Choices(), (std::vector<Keep>{Keep::Ours}));
    // With no headings given, the cells are joined without names before them.
    EXPECT_EQ(Str(dialog.findChild<QTableWidget*>("RowChoiceGrid")->item(0, 0)->text()), "Our Car; ABC123");
}

} // namespace
} // namespace tukan
