/*
 * Follows a vehicle's units from entry to disk, first through the logic functions alone and then
 * through the dialog. Dates and mileages are typed and shown in the vehicle's own style, but the
 * list file keeps one fixed form, month first and with a decimal point, while the units go to a
 * separate file named after the plate. The tests therefore compare both files after an entry or
 * edit, and the folder listing after a refusal. Dialog tests must prepare the state before they
 * call Open.
 */
#include "vehicles/NewVehicle.h"
#include "vehicles/NewVehicleLogic.h"

#include "support/StateFixture.h"
#include "support/WindowHelpers.h"
#include "units/UnitsFile.h"
#include "vehicles/VehicleFixtures.h"
#include "vehicles/VehicleList.h"
#include "support/EuroVehicle.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cerrno>

namespace tukan {
namespace {

using test::Find;
using test::Str;
using test::VehicleLine;

// These two constants are the same units as a value and as file text, so a change to one needs the
// same change to the other.
const VehicleUnits kEuro = tukan::test::KmEuroUnits();
const std::string kEuroFile = "\"km\",\"L\",\"L/100 km\",\"€\",\"after\",\"comma\",\"d/m/y\"\r\n";

using VehicleUnitsLogic = test::StateFixture;

TEST_F(VehicleUnitsLogic, NewVehicleTypedInItsStyleIsListedInTheFileFormAndKeepsItsUnits) {
    // The day comes first and the comma marks the decimals, so 15.4.2025 is listed as 4/15/2025
    // and 41.234,5 as 41,234.5. The plate is put in capitals for both the list line and the file
    // name.
    ASSERT_TRUE(EnterNewVehicle(state, {"Golf", "m123ab", "15.4.2025", "41.234,5", kEuro}));
    EXPECT_TRUE(prompter.boxes.empty());
    EXPECT_EQ(Read(kVehicleListFile), VehicleLine("Golf", "M123AB", "4/15/2025", "41,234.5"));
    EXPECT_EQ(Read("M123AB.UDT"), kEuroFile);
}

TEST_F(VehicleUnitsLogic, DefaultUnitsWriteNoUnitsFile) {
    ASSERT_TRUE(EnterNewVehicle(state, {"Civic", "ABC123", "4/15/25", "41,234.5", VehicleUnits{}}));
    // Only the list file may exist: a vehicle without a units file is one with the default units.
    EXPECT_EQ(Listing(), std::string(kVehicleListFile) + ";");
}

TEST_F(VehicleUnitsLogic, EntriesThatDoNotReadInTheVehiclesStyleAreRefused) {
    struct Case {
        const char* date;
        const char* miles;
        std::string message;
    };
    // A dot followed by one digit gets a message of its own in a comma vehicle. 4/15/25 fails
    // because read day first it has month 15, and 1.000.000,1 is just over the limit, which the
    // message writes in the vehicle's style.
    const Case cases[] = {
        {"15/4/25", "41.2", kUseCommaMessage},
        {"15/4/25", "41,2,5", "Start mileage is not in a valid format"},
        {"4/15/25", "41,2", "Date is not in a valid format: type it as day/month/year, for example 15/4/25."},
        {"15/4/25", "1.000.000,1", "Start mileage must be between 0 and 1.000.000 km"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.date + std::string("|") + c.miles);
        prompter.boxes.clear();
        EXPECT_FALSE(EnterNewVehicle(state, {"Golf", "M123AB", c.date, c.miles, kEuro}));
        ExpectMessages({c.message});
        // A refusal must leave neither a list file nor a units file behind.
        EXPECT_EQ(Listing(), "");
    }
    // Only the date order and decimal mark change, so the distance stays in kilometres in the
    // message below.
    VehicleUnits ymd = kEuro;
    ymd.dates = DateOrder::YearMonthDay;
    ymd.mark = DecimalMark::Point;
    prompter.boxes.clear();
    EXPECT_FALSE(EnterNewVehicle(state, {"Golf", "M123AB", "15/4/2025", "5", ymd}));
    ExpectMessages({"Date is not in a valid format: type it as year-month-day, for example 2025-04-15."});
    EXPECT_FALSE(EnterNewVehicle(state, {"Golf", "M123AB", "2025-04-15", "1000000.5", ymd}));
    // The prompter was not emptied before this second entry, so only the last message belongs to
    // it.
    EXPECT_EQ(Texts().back(), "Start mileage must be between 0 and 1,000,000 km");
}

TEST_F(VehicleUnitsLogic, AUnitsFileThatCannotBeWrittenAddsNoVehicle) {
    // Makes the first rename fail as on a full disk. The vehicle must then be absent from the
    // state and the folder empty, so that no vehicle is listed without its units.
    files.FailAt(FileSystem::Op::Rename, 1, ENOSPC);
    EXPECT_FALSE(EnterNewVehicle(state, {"Golf", "M123AB", "15/4/25", "5", kEuro}));
    ExpectMessages({"Error saving the units of vehicle M123AB: Disk full (Error # 61- 2)"});
    EXPECT_EQ(state.VehicleCount, 0);
    EXPECT_EQ(Listing(), "");
}

TEST_F(VehicleUnitsLogic, EditChangesTheUnitsOfTheCurrentVehicleAndShowsItsFiguresInThem) {
    Write(kVehicleListFile, VehicleLine("Golf", "M123AB", "4/15/2025", "41,234.5"));
    ASSERT_EQ(LoadVehicleList(state), ListLoad::Complete);
    // Makes the edited vehicle the current one, which is why the edit has to change CurrentUnits
    // as well.
    state.CurrentVehicle = state.VehicleList[1];
    const VehicleRecord& v = state.VehicleList[1];
    // One stored record is shown in two styles; only the presentation differs.
    EXPECT_EQ(ShownStartDate(v, VehicleUnits{}, 2026), "4/15/25");
    EXPECT_EQ(ShownStartMileage(v, VehicleUnits{}), "41,234.5");
    EXPECT_EQ(ShownStartDate(v, kEuro, 2026), "15/4/25");
    EXPECT_EQ(ShownStartMileage(v, kEuro), "41.234,5");

    // The plate is passed empty, yet the vehicle keeps M123AB in the list and in the name of its
    // units file.
    ASSERT_TRUE(EditVehicle(state, 1, {"Golf GTI", "", "15/4/2025", "41.234,5", kEuro}));
    EXPECT_EQ(state.CurrentUnits, kEuro);
    EXPECT_EQ(Read("M123AB.UDT"), kEuroFile);
    EXPECT_EQ(Read(kVehicleListFile), VehicleLine("Golf GTI", "M123AB", "4/15/2025", "41,234.5") + test::kBlankLine);
    EXPECT_TRUE(prompter.boxes.empty());
}

struct UnitsDialog : test::StateFixture {
    QWidget opener;
    std::unique_ptr<NewVehicle> dialog;

    // Row 0 starts a new vehicle from the units in the state; a higher row edits that list entry
    // in its own units.
    void Open(int editRow = 0) {
        opener.setGeometry(150, 120, 700, 500);
        opener.show();
        dialog = std::make_unique<NewVehicle>(state, &opener, editRow);
        dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    }
    QComboBox* Choice(const char* name) { return Find<QComboBox>(dialog.get(), name); }
    QLineEdit* Box(const char* name) { return Find<QLineEdit>(dialog.get(), name); }
    // Joins the six combo choices with bars and puts the currency last, because it is a text box
    // and not a combo.
    std::string Shown() {
        std::string t;
        for (const char* c : {"DistanceBox", "VolumeBox", "EconomyBox", "CurrencyPlaceBox", "DecimalMarkBox",
                              "DateOrderBox"})
            t += Str(Choice(c)->currentText()) + "|";
        return t + Str(Box("CurrencyBox")->text());
    }
    std::string Offered(const char* name) {
        std::string t;
        for (int i = 0; i < Choice(name)->count(); ++i) t += Str(Choice(name)->itemText(i)) + ";";
        return t;
    }
    std::string Example() { return Str(Find<QLabel>(dialog.get(), "UnitsExampleLabel")->text()); }
};

TEST_F(UnitsDialog, NewVehicleShowsTheGuessToConfirmAndTypesInIt) {
    state.NewVehicleUnits = kEuro;
    Open();
    EXPECT_EQ(Shown(), "Kilometres|Litres|L/100 km|after the amount|1.234,5|day/month/year|€");
    EXPECT_EQ(Offered("EconomyBox"), "L/100 km;km/L;");
    EXPECT_EQ(Example(), "A fill-up shows as: 15/4/2025,  41.234,5 km,  45,3 L at 1,659 €,  economy in L/100 km");
    EXPECT_EQ(Str(Find<QLabel>(dialog.get(), "UnitsGuessLabel")->text()),
              "Guessed from your system's settings: check them before you enter the vehicle. The starting date and "
              "mileage are typed in this style.");

    QTest::keyClicks(Box("VehicleNameBox"), "Golf");
    QTest::keyClicks(Box("LicenseBox"), "m123ab");
    QTest::keyClicks(Box("StartDateBox"), "15.4.2025");
    // The dot and comma pass the mileage filter, while the trailing x is dropped.
    QTest::keyClicks(Box("StartMileBox"), "41.234,5x");
    EXPECT_EQ(Str(Box("StartMileBox")->text()), "41.234,5");
    QTest::mouseClick(Find<QPushButton>(dialog.get(), "OKButton"), Qt::LeftButton);
    EXPECT_TRUE(prompter.boxes.empty());
    EXPECT_EQ(Read(kVehicleListFile), VehicleLine("Golf", "M123AB", "4/15/2025", "41,234.5"));
    EXPECT_EQ(Read("M123AB.UDT"), kEuroFile);
}

TEST_F(UnitsDialog, EconomiesFollowDistanceAndVolumeAndTheMarkFollowsTheChoice) {
    Open();
    EXPECT_EQ(Shown(), "Miles|US gallons|MPG (US)|before the amount|1,234.5|month/day/year|$");
    EXPECT_EQ(Example(), "A fill-up shows as: 4/15/2025,  41,234.5 Mi.,  45.3 Gal. at $1.659,  economy in MPG");
    QTest::keyClicks(Box("StartMileBox"), "1,5");
    EXPECT_EQ(Str(Box("StartMileBox")->text()), "1,5") << "the check, not the key, refuses a point vehicle's comma";

    // Litres with miles widen the offer to four economies. MPG (US) is now second, but it was
    // chosen before and is still offered, so it stays.
    Choice("VolumeBox")->setCurrentIndex(2); // Litres
    EXPECT_EQ(Offered("EconomyBox"), "MPG (imperial);MPG (US);km/L;L/100 km;");
    EXPECT_EQ(Str(Choice("EconomyBox")->currentText()), "MPG (US)") << "a choice still offered stays";
    Choice("DistanceBox")->setCurrentIndex(1); // Kilometres
    EXPECT_EQ(Offered("EconomyBox"), "L/100 km;km/L;");
    // MPG is not offered for kilometres, so the choice falls to the first economy in the new list.
    EXPECT_EQ(Str(Choice("EconomyBox")->currentText()), "L/100 km");

    Choice("DecimalMarkBox")->setCurrentIndex(1);
    Box("StartMileBox")->clear();
    QTest::keyClicks(Box("StartMileBox"), "1.234,5");
    EXPECT_EQ(Str(Box("StartMileBox")->text()), "1.234,5");
    // Text set by code is cut to three characters too. In the example it stands directly before
    // the amount, as the place box still says.
    Box("CurrencyBox")->setText("EURO");
    EXPECT_EQ(Str(Box("CurrencyBox")->text()), "EUR");
    EXPECT_EQ(Example(), "A fill-up shows as: 4/15/2025,  41.234,5 km,  45,3 L at EUR1,659,  economy in L/100 km");

    // The box accepts a digit, and only the check behind OK refuses it. The mileage still holds
    // 1.234,5 from above, so the currency is the only thing wrong.
    Box("CurrencyBox")->setText("1");
    QTest::keyClicks(Box("VehicleNameBox"), "Golf");
    QTest::keyClicks(Box("LicenseBox"), "G1");
    QTest::keyClicks(Box("StartDateBox"), "4/15/25");
    QTest::mouseClick(Find<QPushButton>(dialog.get(), "OKButton"), Qt::LeftButton);
    ExpectMessages({"The currency symbol may not hold a digit, a double quote or a control character."});
    EXPECT_EQ(Listing(), "");
}

TEST_F(UnitsDialog, EditShowsTheVehicleInItsUnitsAndChangesThem) {
    Write(kVehicleListFile, VehicleLine("Golf", "M123AB", "4/15/2025", "41,234.5"));
    // Must be in place before Open, which shows the stored date and mileage in these units.
    Write("M123AB.UDT", kEuroFile);
    ASSERT_EQ(LoadVehicleList(state), ListLoad::Complete);
    Open(1);
    EXPECT_EQ(Shown(), "Kilometres|Litres|L/100 km|after the amount|1.234,5|day/month/year|€");
    EXPECT_EQ(Str(Box("StartDateBox")->text()), "15/4/25");
    EXPECT_EQ(Str(Box("StartMileBox")->text()), "41.234,5");
    EXPECT_EQ(Str(Find<QLabel>(dialog.get(), "UnitsChangeNoteLabel")->text()),
              "Figures already typed are not converted: a new distance or volume reads them in the new unit.");

    // Moves to km/L and to a symbol before the amount; the other five fields of the units file
    // must come back unchanged.
    Choice("EconomyBox")->setCurrentIndex(1); // km/L
    Choice("CurrencyPlaceBox")->setCurrentIndex(0);
    QTest::mouseClick(Find<QPushButton>(dialog.get(), "OKButton"), Qt::LeftButton);
    EXPECT_TRUE(prompter.boxes.empty());
    EXPECT_EQ(Read("M123AB.UDT"), "\"km\",\"L\",\"km/L\",\"€\",\"before\",\"comma\",\"d/m/y\"\r\n");
    // The list line stays as it was, since units are not kept there; only the blank last entry is
    // written after it.
    EXPECT_EQ(Read(kVehicleListFile), VehicleLine("Golf", "M123AB", "4/15/2025", "41,234.5") + test::kBlankLine);
}

} // namespace
} // namespace tukan
