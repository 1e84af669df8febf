/*
 * Checks what the window does with a maintenance row that lies beyond the last fill-up.
 * Calculating leaves the row out and shows a note with a button, and pressing that button brings
 * the row into the figures and hides both again.
 */
#include <gtest/gtest.h>

#include "platform/ControlNames.h"
#include "statistics/StatisticsWindow.h"
#include "statistics/StatsFixture.h"
#include "support/WindowHelpers.h"

#include <QLabel>
#include <QPushButton>

namespace tukan {
namespace {

using test::Find;
using test::Str;

// An oil change at 1500 after the last fill-up ends at 1023.
struct LeftOutWindowTest : test::StatsFixture {
    LeftOutWindowTest() {
        Table(Gasoline, {{"3/1/25", "500", "800", "10", "3"}, {"6/1/25", "800", "1023", "8", "3"}});
        Table(Maintenance, {{"7/1/25", "1500", "Oil", "", "45.00"}});
    }
};

TEST_F(LeftOutWindowTest, TheWindowNamesTheRowsAndTheButtonTakesThemIn) {
    StatisticsWindow window(state, nullptr);
    test::ShowActive(&window);
    auto* note = Find<QLabel>(&window, "LeftOutLabel");
    auto* include = Find<QPushButton>(&window, "IncludeButton");
    // The row is already outside the range, but the note waits for a calculation.
    EXPECT_FALSE(note->isVisible());
    EXPECT_FALSE(include->isVisible());
    QTest::mouseClick(Find<QPushButton>(&window, "ReCalcButton"), Qt::LeftButton);
    EXPECT_TRUE(note->isVisible());
    EXPECT_EQ(Str(note->text()), "1 maintenance row after the last fill-up is outside the range.");
    EXPECT_EQ(Str(note->accessibleName()), "Rows outside the range");
    EXPECT_EQ(Str(Find<QLabel>(&window, ControlName("OS", 7).c_str())->text()), "0.00");
    QTest::mouseClick(include, Qt::LeftButton);
    EXPECT_FALSE(note->isVisible());
    EXPECT_FALSE(include->isVisible());
    // The total goes from 0.00 to 45.00 without a second press of ReCalcButton, so the include
    // button recalculates by itself.
    EXPECT_EQ(Str(Find<QLabel>(&window, ControlName("OS", 7).c_str())->text()), "45.00");
    EXPECT_EQ(prompter.boxes.size(), 0u);
}

} // namespace
} // namespace tukan
