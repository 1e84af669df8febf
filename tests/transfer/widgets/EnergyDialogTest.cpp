/*
 * Checks what the import dialog does when a file holds fill-ups of an energy the vehicle does not
 * run on. The dialog asks as it opens, so each test queues its answer before creating it. Yes
 * changes the vehicle's units in the state and gives those fill-ups their own table, and No sends
 * them to Other as costs.
 */
#include "transfer/ImportDialog.h"

#include "support/RecordingMainView.h"
#include "support/StateFixture.h"
#include "support/WindowHelpers.h"
#include "transfer/EnergyFixtures.h"
#include "units/UnitsFile.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

namespace tukan::transfer {
namespace {

using test::Find;
using test::Str;

struct EnergyImportDialog : test::StateFixture {
    test::RecordingMainView view{state};
    void SetUp() override {
        UseVehicle();
        // A metric petrol car, set in the state and written to its units file so that both agree
        // before a dialog opens. The tests compare that file later to see whether the answer
        // changed it.
        state.CurrentUnits.distance = Distance::Kilometres;
        state.CurrentUnits.volume = Volume::Litres;
        state.CurrentUnits.economy = Economy::LitresPer100Km;
        state.CurrentUnits.currency = "€";
        // A fatal failure here makes GoogleTest skip the test body, so no test runs against a
        // vehicle without its units file.
        ASSERT_TRUE(WriteVehicleUnits(files, prompter, "ABC123", state.CurrentUnits));
    }
    static std::vector<std::string> Tabs(QTabWidget* t) {
        std::vector<std::string> v;
        for (int i = 0; i < t->count(); ++i) v.push_back(Str(t->tabText(i)));
        return v;
    }
};

TEST_F(EnergyImportDialog, AFileWithAnEnergyTheVehicleLacksOffersToSetItAndThenFillsBothTables) {
    prompter.Queue(Answer::Yes);
    ImportDialog d(state, view, fixtures::kCngAndPetrol, "fuelio.csv", nullptr);
    test::ShowActive(&d);
    ASSERT_EQ(prompter.boxes.size(), 1u);
    // The question names the energy found, the vehicle and the setting it would get, and comes
    // exactly once.
    EXPECT_EQ(prompter.boxes[0].text, "The file holds fill-ups of CNG, which My Car does not run on. Make it "
                                      "\"Bi-fuel: CNG + gasoline\", so that they have a table of their own?");
    EXPECT_EQ(prompter.boxes[0].buttons, Buttons::YesNo);
    // CNG in its natural km/kg, petrol keeps the L/100 km the car had.
    EXPECT_EQ(Read("ABC123.UDT"), "\"km\",\"L\",\"km/kg\",\"€\",\"before\",\"point\",\"m/d/y\"\r\n"
                                  "\"energy\",\"CNG\",\"gasoline\",\"L/100 km\"\r\n");
    // CNG becomes the first energy and petrol moves to second place, which is why the units file
    // gains a second line and the CNG tab comes first.
    EXPECT_EQ(state.CurrentUnits.energy, Energy::Cng);
    EXPECT_EQ(Tabs(Find<QTabWidget>(&d, "PreviewTabs")),
              (std::vector<std::string>{"CNG (3)", "Gasoline (2)", "Source lines (5)"}));

    std::string report;
    test::OnNextModal([&](QWidget* w) {
        report = Str(Find<QPlainTextEdit>(w, "ReportText")->toPlainText());
        QTest::mouseClick(Find<QPushButton>(w, "CloseButton"), Qt::LeftButton);
    });
    QTest::mouseClick(Find<QPushButton>(&d, "ImportButton"), Qt::LeftButton);
    // The report lists tables with nothing added as 0, though the preview gave them no tab.
    // Gasoline comes after Other, as the table of the second energy.
    EXPECT_NE(report.find("Rows added:\n  CNG: 3\n  Maintenance: 0\n"), std::string::npos) << report;
    EXPECT_NE(report.find("  Other: 0\n  Gasoline: 2\n"), std::string::npos) << report;
    EXPECT_EQ(Listing(), "ABC123.1DT;ABC123.7DT;ABC123.UDT;");
}

TEST_F(EnergyImportDialog, NoKeepsTheVehicleAndTheFillUpsAsCosts) {
    prompter.Queue(Answer::No);
    ImportDialog d(state, view, fixtures::kCngAndPetrol, "fuelio.csv", nullptr);
    test::ShowActive(&d);
    EXPECT_EQ(prompter.boxes.size(), 1u);
    // Still the single line that SetUp wrote: a refusal leaves the vehicle's file as it was.
    EXPECT_EQ(Read("ABC123.UDT"), "\"km\",\"L\",\"L/100 km\",\"€\",\"before\",\"point\",\"m/d/y\"\r\n");
    EXPECT_EQ(Tabs(Find<QTabWidget>(&d, "PreviewTabs")),
              (std::vector<std::string>{"Gasoline (2)", "Other (3)", "Source lines (5)"}));
    // The three CNG fill-ups now sit in Other, so the summary goes on saying why.
    EXPECT_NE(Str(Find<QLabel>(&d, "SummaryLabel")->text()).find("The file holds fill-ups of CNG"), std::string::npos);
}

// Drivvo's charges for a petrol car: the offer makes it a plug-in hybrid and
// the charges fill the electricity table instead of Other.
TEST_F(EnergyImportDialog, ChargesOfAnotherFormatOfferAPlugInHybrid) {
    prompter.Queue(Answer::Yes);
    ImportDialog d(state, view, fixtures::kDrivvoCharges, "drivvo.csv", nullptr);
    test::ShowActive(&d);
    ASSERT_EQ(prompter.boxes.size(), 1u);
    EXPECT_EQ(prompter.boxes[0].text, "The file holds fill-ups of electricity, which My Car does not run on. Make it "
                                      "\"Plug-in hybrid: gasoline + electricity\", so that they have a table of "
                                      "their own?");
    // Electricity takes the second place and petrol keeps the first, the reverse of the CNG case,
    // so the Gasoline tab stays in front.
    EXPECT_EQ(state.CurrentUnits.second, Energy::Electricity);
    EXPECT_EQ(Tabs(Find<QTabWidget>(&d, "PreviewTabs")),
              (std::vector<std::string>{"Gasoline (2)", "Electricity (3)", "Source lines (5)"}));
}

} // namespace
} // namespace tukan::transfer
