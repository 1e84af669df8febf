/*
 * Takes the expense model through headings, formats, edits, a refresh and changes of row count
 * with a model checker attached, and expects no complaints.
 */
#include "mainwindow/ExpenseModel.h"

#include "support/ModelCheck.h"
#include "support/StateFixture.h"

namespace tukan {
namespace {

using Complaints = std::vector<std::string>;

TEST(ExpenseModelCheck, TheModelTesterFindsNothingWrong) {
    test::TempFolder folder;
    FileSystem files{folder.Path()};
    ScriptedPrompter prompter;
    FixedClock clock{std::chrono::year{2026} / 12 / 22};
    AppState state{files, prompter, clock};
    state.CurrentMode = Gasoline;
    state.TableData.SetText(1, 1, "1/5/25");
    state.TableData.SetText(2, 1, "210");
    state.TableData.SetText(3, 1, "530.5");
    state.TableData.SetText(4, 1, "10.2");

    ExpenseModel model(state);
    // Attached before the changes, so that it can watch them.
    test::ModelCheck check(&model);
    for (int c = 1; c <= kGridColumns; ++c) {
        model.SetHeading(c, Heading(Gasoline, c));
        model.SetFormat(c, ColumnFormat(Gasoline, c));
    }
    model.SetRowCount(12);
    // Indexes count from 0: this is row 2, column 6, which can be edited, while column 8 below is
    // computed and refuses.
    EXPECT_TRUE(model.setData(model.index(1, 5), "Shell", Qt::EditRole));
    EXPECT_FALSE(model.setData(model.index(1, 7), "12", Qt::EditRole));
    model.Refresh();
    // Growing and then shrinking exercises insertion and removal; row 2 lies within the final six,
    // so its text must survive.
    model.SetRowCount(2000);
    model.SetRowCount(6);
    EXPECT_EQ(test::ModelCheck::Complaints(), Complaints{});
    EXPECT_EQ(model.index(1, 5).data().toString().toStdString(), "Shell");
    EXPECT_TRUE(prompter.boxes.empty());
}

} // namespace
} // namespace tukan
