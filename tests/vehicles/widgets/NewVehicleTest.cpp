/*
 * Exercises the new-vehicle dialog as a user meets it: layout and tab order, the filters on each
 * box, the plate hint, the checks behind OK, and Cancel. The fixture opens the dialog before each
 * test body, and its helpers find widgets by object name and type key by key, so text passes the
 * same filters as real input. Results are read in three places: the messages recorded by the
 * prompter, the shared state, and the vehicle list file in the test folder. Tests that need listed
 * vehicles write and load that file after the dialog is already open, so the checks behind OK have
 * to see the state as it is when the button is pressed.
 */
#include <gtest/gtest.h>

#include "vehicles/NewVehicle.h"

#include "platform/qt/Twips.h"
#include "support/StateFixture.h"
#include "support/WindowHelpers.h"
#include "vehicles/VehicleFixtures.h"
#include "vehicles/VehicleList.h"

#include <QClipboard>
#include <QKeyEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>

namespace tukan {
namespace {

using test::Find;
using test::Str;
using test::VehicleLine;

struct NewVehicleTest : test::StateFixture {
    QWidget opener; // stands in for the selection window
    // Declared after the opener so that it is destroyed first.
    std::unique_ptr<NewVehicle> dialog;

    void SetUp() override {
        opener.setGeometry(150, 120, 700, 500);
        opener.show();
        Open();
    }
    // A failed wait ends only this function, not the test that called it, because the assertion
    // returns from where it stands.
    void Open() {
        dialog = std::make_unique<NewVehicle>(state, &opener);
        dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    }
    QLineEdit* Box(const char* name) { return Find<QLineEdit>(dialog.get(), name); }
    QPushButton* Button(const char* name) { return Find<QPushButton>(dialog.get(), name); }
    // Types as a user would; characters Qt Test has no key for arrive as a key with that text.
    void Type(const char* box, const QString& text) {
        QLineEdit* b = Box(box);
        b->setFocus();
        for (QChar ch : text) {
            if (ch.unicode() < 128) {
                QTest::keyClick(b, ch.toLatin1());
            } else {
                // sendEvent delivers at once and takes no ownership, so the event can live on the
                // stack.
                QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
                QApplication::sendEvent(b, &press);
            }
        }
    }
    // Clears all four boxes first, since typing adds to what a box already holds and a second call
    // would run two entries together. The texts are typed, not set, so a box may end up holding
    // less than was passed in.
    void Fill(const QString& name, const QString& plate, const QString& date, const QString& miles) {
        for (const char* b : {"VehicleNameBox", "LicenseBox", "StartDateBox", "StartMileBox"}) Box(b)->clear();
        Type("VehicleNameBox", name);
        Type("LicenseBox", plate);
        Type("StartDateBox", date);
        Type("StartMileBox", miles);
    }
    // Gives one string to compare before and after a refused entry.
    std::string Boxes() {
        return Str(Box("VehicleNameBox")->text()) + "|" + Str(Box("LicenseBox")->text()) + "|" +
               Str(Box("StartDateBox")->text()) + "|" + Str(Box("StartMileBox")->text());
    }
};

TEST_F(NewVehicleTest, ShowsItsBoxesLabelsAndButtonsOverTheOpener) {
    EXPECT_EQ(Str(dialog->windowTitle()), "Tukan:  New Vehicle");
    struct Row {
        const char* label;
        const char* caption;
        const char* box;
        // Zero means that the length is not compared for this row.
        int maxLength;
    };
    const std::vector<Row> rows = {
        {"VehicleNameLabel", "Vehicle Name:", "VehicleNameBox", 35},
        {"LicensePlateLabel", "Vehicle License Plate:", "LicenseBox", 0}, // kept by its validator
        {"StartingDateLabel", "Starting Date:", "StartDateBox", 50},
        {"StartingMileageLabel", "Starting Mileage:", "StartMileBox", 50},
    };
    // Starts below any position inside the dialog, so the first box passes and each later one must
    // stand lower than the one before.
    int lastY = -1;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.box);
        auto* label = Find<QLabel>(dialog.get(), r.label);
        QLineEdit* box = Box(r.box);
        EXPECT_EQ(Str(label->text()), r.caption);
        EXPECT_TRUE(label->isVisible() && box->isVisible());
        EXPECT_LT(label->x(), box->x()) << "label stands left of its box";
        EXPECT_GT(box->y(), lastY) << "one pair per line, in order";
        lastY = box->y();
        if (r.maxLength) {
            EXPECT_EQ(box->maxLength(), r.maxLength);
        }
        EXPECT_EQ(Str(box->text()), "");
    }
    EXPECT_EQ(Str(Button("OKButton")->text()), "Enter New Vehicle");
    EXPECT_EQ(Str(Button("CloseButton")->text()), "Cancel");
    // lastY still holds the position of the fourth box, so this places the buttons under all of
    // them.
    EXPECT_GT(Button("OKButton")->y(), lastY);
    EXPECT_LT(Button("OKButton")->x(), Button("CloseButton")->x());

    // Tab order: the four boxes, the energy and units chosen with them, then the two buttons.
    Box("VehicleNameBox")->setFocus();
    for (const char* next : {"LicenseBox", "StartDateBox", "StartMileBox", "EnergyBox", "DistanceBox", "VolumeBox", "EconomyBox",
                             "CurrencyBox", "CurrencyPlaceBox", "DecimalMarkBox", "DateOrderBox", "OKButton",
                             "CloseButton"}) {
        // The key goes to whichever widget has the focus now, so one box out of order also upsets
        // the steps after it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(Str(QApplication::focusWidget()->objectName()), next);
    }

    const QRect o = opener.frameGeometry();
    // Centres the dialog on the opener: the opener's left edge plus half its width, less half the
    // dialog's width. The sum is done in twips, and the comparison allows one pixel for rounding.
    // The top edge is expected 400 twips below the opener's; at 96 dpi, where a pixel is 15 twips,
    // that is about 27 pixels.
    const int left = PixelsToTwipsX(o.x(), dialog.get()) + PixelsToTwipsX(o.width(), dialog.get()) / 2 -
                     PixelsToTwipsX(dialog->width(), dialog.get()) / 2;
    EXPECT_NEAR(dialog->frameGeometry().x(), TwipsToPixelsX(left, dialog.get()), 1);
    EXPECT_NEAR(dialog->frameGeometry().y(), TwipsToPixelsY(PixelsToTwipsY(o.y(), dialog.get()) + 400, dialog.get()), 1);
}

TEST_F(NewVehicleTest, TypedKeysPassEachBoxFilter) {
    struct Case {
        const char* box;
        QString typed;
        std::string shown;
    };
    // Each filter drops or replaces single characters and lets the rest through. A plate loses the
    // dot, slash, at sign and underscore but keeps blanks and dashes, and stops at seven letters.
    // Names and dates turn a double quote into an apostrophe. A date keeps even the letter x,
    // which is left to the check behind OK, while the mileage box drops letters, blanks and the
    // minus sign.
    const std::vector<Case> cases = {
        {"LicenseBox", "ab -.c1/@_9", "ab -c19"},
        {"LicenseBox", "ABCDEFGHIJ", "ABCDEFG"},
        {"VehicleNameBox", "My \"Car\" #1", "My 'Car' #1"},
        {"VehicleNameBox", QString::fromUtf8("Caf\xc3\xa9!"), "Caf!"},
        {"StartDateBox", "1/15/95\"x", "1/15/95'x"},
        {"StartMileBox", "1,2a.5- e", "1,2.5"}, // the comma is kept for the check to refuse
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        Box(c.box)->clear();
        Type(c.box, c.typed);
        EXPECT_EQ(Str(Box(c.box)->text()), c.shown);
    }
    Box("VehicleNameBox")->clear();
    // Forty keys are sent and the last five must be ignored.
    Type("VehicleNameBox", QString(40, 'n'));
    EXPECT_EQ(Box("VehicleNameBox")->text().size(), 35);

    Box("LicenseBox")->clear();
    Type("LicenseBox", "abc");
    // Editing keys must still work in a filtered box: Backspace leaves "ab", Left puts the cursor
    // between the two, and Delete takes the "b".
    QTest::keyClick(Box("LicenseBox"), Qt::Key_Backspace);
    QTest::keyClick(Box("LicenseBox"), Qt::Key_Left);
    QTest::keyClick(Box("LicenseBox"), Qt::Key_Delete);
    EXPECT_EQ(Str(Box("LicenseBox")->text()), "a");

    // A full plate takes no more keys, wherever the cursor stands.
    Box("LicenseBox")->clear();
    Type("LicenseBox", "ABCDEFG");
    QTest::keyClick(Box("LicenseBox"), Qt::Key_Home);
    Type("LicenseBox", "X");
    EXPECT_EQ(Str(Box("LicenseBox")->text()), "ABCDEFG");
    QTest::keyClick(Box("LicenseBox"), Qt::Key_End);
    // Shift and Left select the last letter, so the X replaces the G and the plate still has
    // seven; without a selection the same key is refused.
    QTest::keyClick(Box("LicenseBox"), Qt::Key_Left, Qt::ShiftModifier);
    Type("LicenseBox", "X");
    EXPECT_EQ(Str(Box("LicenseBox")->text()), "ABCDEFX");
    EXPECT_TRUE(prompter.boxes.empty());
}

TEST_F(NewVehicleTest, PastedOrSetTextCannotGetRoundTheFilters) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    // Nine characters fit here because only the letters and digits count towards the limit, and
    // AB12CD9 has seven.
    clipboard->setText("AB-12 CD9");
    Box("LicenseBox")->setFocus();
    QTest::keyClick(Box("LicenseBox"), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Str(Box("LicenseBox")->text()), "AB-12 CD9");

    Box("LicenseBox")->clear();
    // The slash, dot and colon vanish, the letters a to g fill the plate, and the h is refused.
    // The blank before it costs nothing and stays at the end.
    clipboard->setText("a b-c/d.e f:g h");
    QTest::keyClick(Box("LicenseBox"), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Str(Box("LicenseBox")->text()), "a b-cde fg ");

    Box("LicenseBox")->clear();
    Box("LicenseBox")->insert("../../etc");
    EXPECT_EQ(Str(Box("LicenseBox")->text()), "etc");
    // The literal is split so that the hex escape ends before the B, which is itself a hex digit.
    // The accented letter is dropped, not turned into a plain one.
    Box("LicenseBox")->setText(QString::fromUtf8("\xc3\x84" "B 1"));
    EXPECT_EQ(Str(Box("LicenseBox")->text()), "B 1");

    clipboard->setText("He said \"hi\"");
    Box("VehicleNameBox")->setFocus();
    QTest::keyClick(Box("VehicleNameBox"), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Str(Box("VehicleNameBox")->text()), "He said 'hi'");
    Box("VehicleNameBox")->clear();
    // Carriage return, line feed and tab each become one blank, hence two blanks after "Big", and
    // the name stays on one line.
    clipboard->setText("Big\r\nRed\tCar");
    QTest::keyClick(Box("VehicleNameBox"), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Str(Box("VehicleNameBox")->text()), "Big  Red Car");
    Box("VehicleNameBox")->setText("\"quoted\"");
    EXPECT_EQ(Str(Box("VehicleNameBox")->text()), "'quoted'");

    // What reaches the list file is what the boxes hold.
    Type("StartDateBox", "1/15/1995");
    Type("StartMileBox", "850");
    QTest::mouseClick(Button("OKButton"), Qt::LeftButton);
    // The plate box still holds "B 1", which is listed without its blank, and the mileage gains
    // its decimal.
    EXPECT_EQ(folder.Read(kVehicleListFile), VehicleLine("'quoted'", "B1", "1/15/1995", "850.0"));
}

TEST_F(NewVehicleTest, APlateTypedWithBlanksAndDashesShowsHowItWillBeKept) {
    QLabel* kept = Find<QLabel>(dialog.get(), "PlateStoredLabel");
    EXPECT_EQ(Str(kept->accessibleName()), "License plate as it will be kept");
    struct Case {
        const char* typed;
        const char* shown; // "" when the box shows the plate as it will be kept
    } cases[] = {
        {"M-AB 1234", "Kept as MAB1234: a license plate is its letters and digits, in capitals."},
        {"mab12", "Kept as MAB12: a license plate is its letters and digits, in capitals."},
        {"MAB1234", ""},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        Box("LicenseBox")->clear();
        Type("LicenseBox", c.typed);
        // The box never rewrites what was typed; only the label shows the plate in the form that
        // will be kept.
        EXPECT_EQ(Str(Box("LicenseBox")->text()), c.typed) << "typed as it is";
        // The hint appears only when the two forms differ, so a plate already in capitals without
        // blanks, or an empty box, shows none.
        EXPECT_EQ(kept->isVisibleTo(dialog.get()), *c.shown != 0);
        if (*c.shown) EXPECT_EQ(Str(kept->text()), c.shown);
        // The line takes room of its own: nothing below it is squeezed.
        EXPECT_GE(dialog->height(), dialog->layout()->totalHeightForWidth(dialog->width()));
    }
    // Seven letters and digits fill the plate, whatever blanks and dashes stand between them.
    Box("LicenseBox")->clear();
    // The dash and blank are not counted: M, A, B, 1, 2, 3 and 4 make seven, so the 5 is refused.
    Type("LicenseBox", "M-AB 12345");
    EXPECT_EQ(Str(Box("LicenseBox")->text()), "M-AB 1234");

    Type("VehicleNameBox", "Golf");
    Type("StartDateBox", "1/15/1995");
    Type("StartMileBox", "850");
    QTest::mouseClick(Button("OKButton"), Qt::LeftButton);
    EXPECT_TRUE(prompter.boxes.empty());
    EXPECT_EQ(folder.Read(kVehicleListFile), VehicleLine("Golf", "MAB1234", "1/15/1995", "850.0"));
}

TEST_F(NewVehicleTest, EachRefusedEntryShowsItsMessageAndKeepsTheDialogOpen) {
    // One listed vehicle gives "abc12" something to clash with. After the load the count is 2,
    // because a blank last entry follows the vehicle.
    folder.Write(kVehicleListFile, VehicleLine("Old", "ABC12", "1/1/1991", "1.0"));
    ASSERT_EQ(LoadVehicleList(state), ListLoad::Complete);
    struct Case {
        QString name, plate, date, miles;
        std::string message;
    };
    // Each row spoils one entry and leaves the others good, so one message can be tied to one
    // cause. "abc12" is refused although the list holds "ABC12", so plates are compared in their
    // kept form. 1000000.1 lies just over the limit that the accepted entry after the loop meets
    // exactly.
    const std::vector<Case> cases = {
        {"", "XYZ1", "1/15/95", "850", "All information is necessary to enter a new vehicle"},
        {"Car", "", "1/15/95", "850", "All information is necessary to enter a new vehicle"},
        {"Car", "XYZ1", "", "850", "All information is necessary to enter a new vehicle"},
        {"Car", "XYZ1", "13/45/95", "850", "Date is not in a valid format. Type the date as month/day/year, for example 4/15/25."},
        {"Car", "XYZ1", "1/15/95", "", "Start mileage is not in a valid format"},
        {"Car", "XYZ1", "1/15/95", ".", "Start mileage is not in a valid format"},
        {"Car", "XYZ1", "1/15/95", "1000000.1", "Start mileage must be between 0 and 1,000,000 miles"},
        {"Car", "abc12", "1/15/95", "850",
         "Error: A vehicle with this license plate has already been entered into the list"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message + " for " + Str(c.plate) + "|" + Str(c.date) + "|" + Str(c.miles));
        // The prompter gathers messages across rows, so it is emptied before the count of one is
        // checked.
        prompter.boxes.clear();
        Fill(c.name, c.plate, c.date, c.miles);
        // Taken after typing and before the click, so the comparison shows whether the refusal
        // altered a box.
        const std::string before = Boxes();
        QTest::mouseClick(Button("OKButton"), Qt::LeftButton);
        ASSERT_EQ(prompter.boxes.size(), 1u);
        EXPECT_EQ(prompter.boxes[0].text, c.message);
        EXPECT_EQ(prompter.boxes[0].caption, "Tukan");
        EXPECT_EQ(prompter.boxes[0].buttons, Buttons::OK);
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(Boxes(), before);
        EXPECT_EQ(state.VehicleCount, 2);
        EXPECT_EQ(state.VehicleListChanged, 0);
    }
    EXPECT_EQ(folder.Read(kVehicleListFile), VehicleLine("Old", "ABC12", "1/1/1991", "1.0"));

    prompter.boxes.clear();
    // Exactly one million is still allowed, and abc13 differs from the listed plate in its last
    // digit only.
    Fill("Car", "abc13", "1/15/95", "1000000");
    QTest::mouseClick(Button("OKButton"), Qt::LeftButton);
    EXPECT_TRUE(prompter.boxes.empty());
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(state.VehicleListChanged, 1);
    EXPECT_EQ(state.VehicleCount, 3);
    // The blank entry keeps its place, so the new vehicle is written after it and the count goes
    // from 2 to 3.
    EXPECT_EQ(folder.Read(kVehicleListFile), VehicleLine("Old", "ABC12", "1/1/1991", "1.0") + test::kBlankLine +
                                                 VehicleLine("Car", "ABC13", "1/15/1995", "1,000,000.0"));
}

TEST_F(NewVehicleTest, EnterInABoxEntersTheVehicle) {
    Fill("Car", "Q1", "2/3/04", "12");
    // No button is clicked here: Return in the last text box must act as OK. The two-digit year 04
    // is listed as 2004.
    QTest::keyClick(Box("StartMileBox"), Qt::Key_Return);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(folder.Read(kVehicleListFile), VehicleLine("Car", "Q1", "2/3/2004", "12.0"));
}

TEST_F(NewVehicleTest, CancelAfterARefusedEntryChangesNothing) {
    folder.Write(kVehicleListFile, VehicleLine("Old", "ABC12", "1/1/1991", "1.0"));
    ASSERT_EQ(LoadVehicleList(state), ListLoad::Complete);
    // The mileage filter drops the minus sign, so the box is empty and the entry is refused for
    // its mileage.
    Fill("Car", "NEW1", "1/15/95", "-");
    QTest::mouseClick(Button("OKButton"), Qt::LeftButton);
    ASSERT_EQ(prompter.boxes.size(), 1u);
    QTest::mouseClick(Button("CloseButton"), Qt::LeftButton);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_EQ(state.VehicleCount, 2);
    // Entry 2 is the blank one that came with the load; a refused entry must not have been left in
    // it.
    EXPECT_EQ(state.VehicleList[2], VehicleRecord{});
    EXPECT_EQ(state.VehicleListChanged, 0);
    EXPECT_EQ(folder.Read(kVehicleListFile), VehicleLine("Old", "ABC12", "1/1/1991", "1.0"));
}

TEST_F(NewVehicleTest, FullListIsReportedAndTheDialogStaysOpen) {
    // With the blank last entry, 499 vehicles make 500 entries, which leaves no room for another.
    folder.Write(kVehicleListFile, test::NumberedVehicles(499));
    ASSERT_EQ(LoadVehicleList(state), ListLoad::Complete);
    Fill("Car", "NEW1", "1/15/95", "5");
    QTest::mouseClick(Button("OKButton"), Qt::LeftButton);
    ASSERT_EQ(prompter.boxes.size(), 1u);
    EXPECT_EQ(prompter.boxes[0].text, "Error entering new vehicle: Subscript out of range (Error # 9- 6- 0- 501)");
    EXPECT_TRUE(dialog->isVisible());
    // The failed entry must not have cost the file any of the vehicles it held.
    EXPECT_EQ(folder.Read(kVehicleListFile), test::NumberedVehicles(499));
}

} // namespace
} // namespace tukan
