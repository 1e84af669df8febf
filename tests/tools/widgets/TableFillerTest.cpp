/*
 * Types into the table filler's boxes and clicks its buttons, then checks the label, the messages
 * and the rows it leaves in the table. SetUp shows a filler over a main window in Insurance mode,
 * whose table takes date, description and cost. Test Data only checks the entries and shows the
 * monthly share, while Enter also writes one row a month below the existing ones. A failed check
 * sets state.FillerError, which stays set until the window closes.
 */
#include "tools/TableFiller.h"

#include "platform/qt/Twips.h"
#include "support/WindowHelpers.h"
#include "tools/ToolsFixture.h"

#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tukan::test {
namespace {

struct TableFillerTest : ToolsFixture {
    // Declared before the filler so that it is destroyed after it, as members go in reverse order.
    // A Qt parent deletes its children, so the other order would delete a filler parented to this
    // window twice.
    std::unique_ptr<QWidget> mainWindow;
    std::unique_ptr<TableFiller> filler;

    void SetUp() override {
        clock.Set(std::chrono::year{1995} / 6 / 1);
        UseOldVehicle();
        state.CurrentMode = Insurance;
        mainWindow = std::make_unique<QWidget>();
        mainWindow->setGeometry(200, 150, 900, 600);
        mainWindow->show();
        filler = std::make_unique<TableFiller>(state, view, mainWindow.get());
        filler->show();
        QApplication::setActiveWindow(filler.get());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(filler.get()));
    }
    QLineEdit* Box(const char* name) { return Find<QLineEdit>(filler.get(), name); }
    // Sends single key presses, so the boxes' filters and length limits act as they do for a user.
    // The text is added to what the box already holds.
    void Type(const char* name, const QString& text) { QTest::keyClicks(Box(name), text); }
    void Click(const char* name) { QTest::mouseClick(Find<QPushButton>(filler.get(), name), Qt::LeftButton); }
    std::string Label() { return Str(Find<QLabel>(filler.get(), "ExpenseLabel")->text()); }
    // Empties the four boxes first, so a second call replaces the entries; an empty argument
    // leaves its box empty.
    void Fill(const QString& description, const QString& cost, const QString& date, const QString& months) {
        for (const char* name : {"DescriptionBox", "CostBox", "DateBox", "MonthsBox"}) Box(name)->clear();
        Type("DescriptionBox", description);
        Type("CostBox", cost);
        Type("DateBox", date);
        Type("MonthsBox", months);
    }
};

TEST_F(TableFillerTest, ControlsInTheirOrder) {
    EXPECT_EQ(Str(filler->windowTitle()), "Tukan Table Filler");
    EXPECT_EQ(filler->objectName(), "TableFiller");
    std::string labels;
    for (const char* name : {"DescriptionLabel", "CostLabel", "DateLabel", "MonthsLabel", "MonthlyExpenseLabel"}) {
        labels += Str(Find<QLabel>(filler.get(), name)->text()) + ";";
    }
    EXPECT_EQ(labels, "Expense Description:;Total Cost:;Starting Date:;Number of Months:;Monthly Expense:;");
    EXPECT_EQ(Label(), "");
    EXPECT_EQ(Str(Find<QLabel>(filler.get(), "ExpenseLabel")->accessibleName()), "Monthly Expense");
    std::string buttons;
    for (const char* name : {"CloseButton", "TestButton", "EnterButton"}) {
        buttons += Str(Find<QPushButton>(filler.get(), name)->text()) + ";";
    }
    EXPECT_EQ(buttons, "Close;Test Data;Enter Data Into Table;");
    // Tab order: the four boxes, then the buttons left to right.
    std::string order;
    Box("DescriptionBox")->setFocus();
    // The focused control is noted before Tab is pressed, so the first name is the box focused
    // above and seven rounds cover the four boxes and three buttons.
    for (int i = 0; i < 7; ++i) {
        order += Str(QApplication::focusWidget()->objectName()) + ";";
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    EXPECT_EQ(order, "DescriptionBox;CostBox;DateBox;MonthsBox;CloseButton;TestButton;EnterButton;");
}

TEST_F(TableFillerTest, PlacedCentredBelowTheTopOfTheMainWindow) {
    const QRect o = mainWindow->frameGeometry();
    // x() counts the window frame while width() does not, so the comparisons allow two pixels for
    // that and for rounding. At 96 dots an inch, 800 twips are about 53 pixels.
    const int centre = filler->x() + filler->width() / 2;
    EXPECT_LE(std::abs(centre - (o.x() + o.width() / 2)), 2);
    EXPECT_LE(std::abs(filler->y() - (o.y() + TwipsToPixelsY(800, filler.get()))), 2);
}

TEST_F(TableFillerTest, LongestEntriesOfTheBoxes) {
    Type("DescriptionBox", QString(60, 'x'));
    Type("CostBox", "123456789012");
    Type("MonthsBox", "1234");
    EXPECT_EQ(Box("DescriptionBox")->text().size(), 50);
    EXPECT_EQ(Str(Box("CostBox")->text()), "1234567890");
    EXPECT_EQ(Str(Box("MonthsBox")->text()), "123");
}

// The description swaps characters (a tilde for a backquote, a double quote for a single one),
// while the cost and the months drop what they refuse. Dropped keys do not use up the length:
// "1.2x34" passes 1, 2 and 3, and only then does the limit of three stop the 4. The date box takes
// even the tilde.
TEST_F(TableFillerTest, KeyFiltersOfTheBoxes) {
    Type("DescriptionBox", "a~b\"c");
    Type("CostBox", "1a2,3.4-5$");
    Type("MonthsBox", "1.2x34");
    Type("DateBox", "1/2/95~");
    EXPECT_EQ(Str(Box("DescriptionBox")->text()), "a`b'c");
    EXPECT_EQ(Str(Box("CostBox")->text()), "12,3.45"); // the comma is kept for the check
    EXPECT_EQ(Str(Box("MonthsBox")->text()), "123");
    EXPECT_EQ(Str(Box("DateBox")->text()), "1/2/95~");
    // Backspace arrives as a key press too, so a filter that refused everything but digits and
    // marks would make corrections impossible.
    QTest::keyClick(Box("CostBox"), Qt::Key_Backspace);
    EXPECT_EQ(Str(Box("CostBox")->text()), "12,3.4");
}

// Ctrl+V as the keyboard sends it: the key with the control character 22.
void PressCtrlV(QWidget* box) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, QString(QChar(22)));
    // sendEvent delivers at once and does not take ownership, which is why the event can live on
    // the stack.
    QApplication::sendEvent(box, &press);
}

TEST_F(TableFillerTest, PastedTextIsCleanedToo) {
    QApplication::clipboard()->setText("$1,000.50");
    Box("CostBox")->setFocus();
    PressCtrlV(Box("CostBox"));
    EXPECT_EQ(Str(Box("CostBox")->text()), "1,000.50");
    QApplication::clipboard()->setText("12 months");
    Box("MonthsBox")->setFocus();
    PressCtrlV(Box("MonthsBox"));
    EXPECT_EQ(Str(Box("MonthsBox")->text()), "12");
    QApplication::clipboard()->setText("He said \"hi\" ~ twice, and at length: " + QString(40, 'x'));
    Box("DescriptionBox")->setFocus();
    PressCtrlV(Box("DescriptionBox"));
    // The limit of 50 holds for pasted text as well: the sentence with its final blank takes 37
    // characters, which leaves room for 13 of the 40 x's.
    EXPECT_EQ(Str(Box("DescriptionBox")->text()), "He said 'hi' ` twice, and at length: xxxxxxxxxxxxx");
}

TEST_F(TableFillerTest, TestDataShowsTheMonthlyExpense) {
    Fill("Car insurance", "1000", "11/15/94", "12");
    Click("TestButton");
    EXPECT_EQ(Label(), "$83.33");
    EXPECT_TRUE(prompter.boxes.empty());
    // The share 1000 / 12 is worked out for the label only; no row is written.
    EXPECT_TRUE(state.TableData.RowEmpty(1));
    // A failing check leaves the label as it was.
    Box("MonthsBox")->clear();
    Click("TestButton");
    EXPECT_EQ(Label(), "$83.33");
    EXPECT_EQ(Texts(), (std::vector<std::string>{"\"Number of Months\" has not been entered"}));
    EXPECT_EQ(state.FillerError, 1);
}

TEST_F(TableFillerTest, EnterWritesTwelveRowsAndStaysOpen) {
    Fill("Car insurance", "1000", "11/15/94", "12");
    Click("EnterButton");
    EXPECT_EQ(Label(), "$83.33");
    EXPECT_TRUE(prompter.boxes.empty());
    EXPECT_EQ(Rows(1, 3, 3), (std::vector<Row>{{"11/15/94", "Car insurance", "83.33"},
                                               {"12/15/94", "Car insurance", "83.33"},
                                               {"1/15/95", "Car insurance", "83.33"}}));
    // Twelve months from 11/15/94 end at 10/15/95, and row 13 is still empty. The last row holds
    // the same rounded share as the first three, so it does not take up the 4 cents between 12 x
    // 83.33 = 999.96 and 1000.
    EXPECT_EQ(Rows(12, 13, 3), (std::vector<Row>{{"10/15/95", "Car insurance", "83.33"}, {"", "", ""}}));
    EXPECT_EQ(state.RowCount, 12);
    EXPECT_EQ(state.DataChanged, 1);
    EXPECT_EQ(view.calls, Refreshes(1));
    EXPECT_TRUE(filler->isVisible());

    // The entries stay for the next batch, which lands below the first.
    Box("MonthsBox")->clear();
    Type("MonthsBox", "2");
    Click("EnterButton");
    EXPECT_EQ(Label(), "$500.00");
    // The table text drops the trailing zeros but keeps the point, so 1000 / 2 reads "500." here
    // and "$500.00" on the label.
    EXPECT_EQ(Rows(13, 14, 3),
              (std::vector<Row>{{"11/15/94", "Car insurance", "500."}, {"12/15/94", "Car insurance", "500."}}));
    EXPECT_EQ(state.RowCount, 14);
}

TEST_F(TableFillerTest, RefusedEntriesWriteNothing) {
    // Only the months are given. The missing cost and date are both reported in one go, followed
    // by the closing message; the missing description brings no message.
    Fill("", "", "", "12");
    Click("EnterButton");
    EXPECT_EQ(Texts(),
              (std::vector<std::string>{"\"Total Cost\" has not been entered", "\"Starting Date\" has not been entered",
                                        "Data not entered into table"}));
    EXPECT_EQ(Label(), "");
    EXPECT_TRUE(state.TableData.RowEmpty(1));
    EXPECT_EQ(state.DataChanged, 0);
    EXPECT_TRUE(filler->isVisible());
}

TEST_F(TableFillerTest, CloseClearsTheFillerError) {
    Click("TestButton");
    EXPECT_EQ(state.FillerError, 1);
    Click("CloseButton");
    EXPECT_FALSE(filler->isVisible());
    EXPECT_EQ(state.FillerError, 0);
}

TEST_F(TableFillerTest, ClosingTheWindowClearsTheFillerErrorToo) {
    Click("TestButton");
    EXPECT_EQ(state.FillerError, 1);
    // Escape closes the window without a click on Close, so the error has to be cleared on this
    // way out too.
    QTest::keyClick(filler.get(), Qt::Key_Escape);
    EXPECT_FALSE(filler->isVisible());
    EXPECT_EQ(state.FillerError, 0);
}

// Built on ToolsFixture itself, because OpenTableFiller makes its own window. The callback is
// registered before the call, which returns only once the window is closed, so the callback has to
// end with Close. It leaves a "1" in each box, and the second round would show it if entries
// outlived the window.
TEST_F(ToolsFixture, EveryOpeningStartsEmpty) {
    UseOldVehicle();
    state.CurrentMode = DMV;
    std::string texts;
    for (int i = 0; i < 2; ++i) {
        OnNextModal([&](QWidget* w) {
            for (const char* name : {"DescriptionBox", "CostBox", "DateBox", "MonthsBox"}) {
                texts += Str(Find<QLineEdit>(w, name)->text()) + ";";
                QTest::keyClicks(Find<QLineEdit>(w, name), "1");
            }
            texts += Str(Find<QLabel>(w, "ExpenseLabel")->text()) + "|";
            QTest::mouseClick(Find<QPushButton>(w, "TestButton"), Qt::LeftButton);
            QTest::mouseClick(Find<QPushButton>(w, "CloseButton"), Qt::LeftButton);
        });
        OpenTableFiller(state, view, nullptr);
    }
    EXPECT_EQ(texts, ";;;;|;;;;|");
    EXPECT_EQ(state.FillerError, 0);
}

} // namespace
} // namespace tukan::test
