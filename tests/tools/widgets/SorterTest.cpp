/*
 * Drives the table sorter as a user would, by clicks on its options and buttons, and checks what
 * comes back through the shared state and the recording view. A test that needs rows writes its
 * data file first, then calls Open with a mode, picks options with Choose and clicks Sort. The new
 * order is read from TableData, the refresh requests from view.calls and the messages from the
 * prompter.
 */
#include "tools/Sorter.h"

#include "platform/qt/Twips.h"
#include "support/WindowHelpers.h"
#include "tools/ToolsFixture.h"

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

namespace tukan::test {
namespace {

// The notes spell out the miles per gallon, so a list of notes shows the order at a glance: 1300 -
// 1000 = 300 miles on 10 gallons is "thirty". The third row covers no distance on no fuel and so
// has no such figure.
const std::string kGasFile = "\"My Car\",\"1/15/95\",\"850.0\"\r\n"
                             "\"1/5/26\",1000,1300,10,3.1,\"thirty\"\r\n"
                             "\"2/9/26\",1300,1700,12.5,2.9,\"thirty-two\"\r\n"
                             "\"3/1/26\",1700,1700,0,3,\"none\"\r\n"
                             "\"4/4/26\",1700,2050,10,3.1,\"thirty-five\"\r\n";

struct SorterTest : ToolsFixture {
    std::unique_ptr<Sorter> sorter;

    // The mode is set before the sorter is built, as the visible frame depends on it. A second
    // call replaces the earlier window. The return type must stay void, because ASSERT_TRUE leaves
    // the function with a bare return.
    void Open(int mode) {
        UseVehicle();
        state.CurrentMode = mode;
        sorter = std::make_unique<Sorter>(state, view, nullptr);
        sorter->show();
        QApplication::setActiveWindow(sorter.get());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(sorter.get()));
    }
    QRadioButton* Option(const char* name) { return Find<QRadioButton>(sorter.get(), name); }
    // Clicks near the left edge, because a radio button reacts only on its indicator and text,
    // which the centre of a wide button can miss.
    void Choose(const char* name) { QTest::mouseClick(Option(name), Qt::LeftButton, {}, QPoint(4, 4)); }
    void Sort() { QTest::mouseClick(Find<QPushButton>(sorter.get(), "DoItButton"), Qt::LeftButton); }
    std::string Notes() const {
        std::string s;
        for (int r = 1; r <= state.RowCount; ++r) s += state.TableData.Text(6, r) + ";";
        return s;
    }
    // Joins the names, so a second frame left visible would make the result differ from the one
    // expected name.
    std::string Visible() {
        std::string s;
        for (const char* name : {"GasFrame", "MaintFrame", "ThreeColFrame"}) {
            if (Find(sorter.get(), name)->isVisible()) s += name;
        }
        return s;
    }
    // The star marks the checked option. Hidden frames can be read as well, since findChildren
    // does not look at visibility.
    std::string Captions(const char* frame) {
        std::string s;
        for (QRadioButton* b : Find(sorter.get(), frame)->findChildren<QRadioButton*>()) {
            s += Str(b->objectName()) + "=" + Str(b->text()) + (b->isChecked() ? "*" : "") + ";";
        }
        return s;
    }
};

TEST_F(SorterTest, TheKeyFrameOfEachMode) {
    struct Case {
        int mode;
        std::string visible;
        std::string caption;
    };
    for (const Case& c : {Case{Gasoline, "GasFrame", "Sort Gasoline Table By:"},
                          Case{Maintenance, "MaintFrame", "Sort Maintenance Table By:"},
                          Case{Insurance, "ThreeColFrame", "Sort Insurance Table By:"},
                          Case{DMV, "ThreeColFrame", "Sort DMV Expenses Table By:"},
                          Case{Purchase, "ThreeColFrame", "Sort Purchase Expenses Table By:"},
                          Case{Other, "ThreeColFrame", "Sort `Other Expenses' Table By:"}}) {
        Open(c.mode);
        EXPECT_EQ(Str(sorter->windowTitle()), "Tukan Table Sorter");
        EXPECT_EQ(Visible(), c.visible) << c.mode;
        EXPECT_EQ(Str(Find<QGroupBox>(sorter.get(), c.visible.c_str())->title()), c.caption);
        EXPECT_TRUE(Option("ASort")->isChecked());
        EXPECT_FALSE(Option("DSort")->isChecked());
    }
    Open(Gasoline);
    EXPECT_EQ(Captions("GasFrame"), "G1=Date*;G2=Start Mileage;G3=End Mileage;G4=Gallons;G5=Cost Per Gallon;"
                                    "G6=Notes;G7=Miles;G8=Miles Per Gallon;G9=Cost Per Mile;");
    EXPECT_EQ(Captions("MaintFrame"), "MO0=Date*;MO1=Mileage;MO2=Service Performed;MO3=Mechanic;MO4=Cost;MO5=Notes;");
    EXPECT_EQ(Captions("ThreeColFrame"), "O1=Date*;O2=Description;O3=Cost;");
    EXPECT_EQ(Str(Find<QGroupBox>(sorter.get(), "SortTypeFrame")->title()), "Sort Type");
    EXPECT_EQ(Str(Option("DSort")->text()), "Descending Sort");
    EXPECT_EQ(Str(Option("ASort")->text()), "Ascending Sort");
    EXPECT_EQ(Str(Find<QPushButton>(sorter.get(), "CancelButton")->text()), "Close");
    EXPECT_EQ(Str(Find<QPushButton>(sorter.get(), "DoItButton")->text()), "Sort");
    EXPECT_TRUE(prompter.boxes.empty());
}

TEST_F(SorterTest, RequestOfTheChosenOptions) {
    Open(Maintenance);
    EXPECT_EQ(sorter->Request().kind, DateSort);
    EXPECT_EQ(sorter->Request().column, 1);
    EXPECT_EQ(sorter->Request().direction, Ascending);
    Choose("MO3");
    Choose("DSort");
    EXPECT_EQ(sorter->Request().kind, TextSort);
    // MO3 stands for column 4 because the suffixes in this frame count from 0; in the other two
    // frames they count from 1.
    EXPECT_EQ(sorter->Request().column, 4);
    EXPECT_EQ(sorter->Request().direction, Descending);
    // The hidden frames' options play no part.
    Option("G8")->setChecked(true);
    EXPECT_EQ(sorter->Request().column, 4);
}

TEST_F(SorterTest, SortsAgainAndAgainWhileOpen) {
    Write("ABC123.1DT", kGasFile);
    Open(Gasoline);
    Choose("G8");
    Choose("DSort");
    Sort();
    EXPECT_EQ(Notes(), "thirty-five;thirty-two;thirty;none;");
    EXPECT_EQ(state.DataChanged, 1);
    EXPECT_EQ(view.calls, Refreshes(1));
    EXPECT_TRUE(sorter->isVisible());
    Choose("G1");
    Choose("ASort");
    Sort();
    EXPECT_EQ(Notes(), "thirty;thirty-two;none;thirty-five;");
    Choose("G9");
    Sort();
    // Cost per mile is 31 / 350 = 0.089, 36.25 / 400 = 0.091 and 31 / 300 = 0.103, in ascending
    // order. The row without miles comes last here and also in the descending sort above, so a
    // missing figure does not count as zero.
    EXPECT_EQ(Notes(), "thirty-five;thirty-two;thirty;none;");
    EXPECT_EQ(view.calls, Refreshes(3));
    EXPECT_TRUE(prompter.boxes.empty());
    QTest::mouseClick(Find<QPushButton>(sorter.get(), "CancelButton"), Qt::LeftButton);
    EXPECT_FALSE(sorter->isVisible());
}

TEST_F(SorterTest, NotesAboutValuesThatAreNotNumbers) {
    Write("ABC123.5DT", "\"My Car\",\"1/15/95\",\"850.0\"\r\n"
                        "\"1/5/26\",\"Seat\",\"twelve\",,,\r\n"
                        "\"2/9/26\",\"Mirror\",12,,,\r\n"
                        "\"3/9/26\",\"Mats\",\"\",,,\r\n");
    Open(Purchase);
    Choose("O3");
    Sort();
    ExpectMessages({"Note:  One or more of the numbers is in an invalid format"});
    // The real number leads, the text that is no number follows and the empty cost ends the list.
    EXPECT_EQ(Rows(1, 3, 2), (std::vector<Row>{{"2/9/26", "Mirror"}, {"1/5/26", "Seat"}, {"3/9/26", "Mats"}}));
}

} // namespace
} // namespace tukan::test
