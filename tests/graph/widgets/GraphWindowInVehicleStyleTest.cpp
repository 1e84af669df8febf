/*
 * Checks that a vehicle kept in kilometres, litres and day/month/year dates gets its chart names,
 * date boxes, axis format, image caption and error text in that style. SetUp opens the window over
 * three fill-ups whose stored dates are month/day/year, so the test also covers the conversion
 * between the two orders.
 */
#include "graph/GraphWindow.h"

#include "support/StateFixture.h"
#include "support/WindowHelpers.h"
#include "support/EuroVehicle.h"

#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDateTimeAxis>
#include <QLineEdit>
#include <QPushButton>

namespace tukan::test {
namespace {

// Filled by a function call at namespace scope, so KmEuroUnits must not depend on globals of other
// source files that are set up at run time.
const VehicleUnits kEuro = tukan::test::KmEuroUnits();

struct GraphWindowInVehicleStyle : StateFixture {
    std::unique_ptr<GraphWindow> window;
    void SetUp() override {
        ExpenseTables t;
        t.byMode[Gasoline] = {{"1/15/24", "1000", "1500", "40", "1.7", ""},
                              {"3/20/24", "1500", "2100", "45", "1.75", ""},
                              {"5/25/24", "2100", "2600", "38", "1.8", ""}};
        GraphVehicle v{{"Golf", "M123AB", "1/15/95", "850.0"}, 0xFFFFFF, kEuro};
        window = std::make_unique<GraphWindow>(v, std::move(t), prompter, 2026);
        ShowActive(window.get());
    }
    QLineEdit* Box(const char* name) { return Find<QLineEdit>(window.get(), name); }
};

// The chart list, the From and To boxes, the axis ticks and the image's
// caption of a day/month/year vehicle in km and litres.
TEST_F(GraphWindowInVehicleStyle, TheChartsAndTheirDatesSpeakTheVehiclesStyle) {
    auto* charts = Find<QComboBox>(window.get(), "ChartBox");
    std::vector<std::string> names;
    for (int i = 0; i < charts->count(); ++i) names.push_back(Str(charts->itemText(i)));
    EXPECT_EQ(names, (std::vector<std::string>{"Monthly costs by category", "Yearly totals by category",
                                               "L/100 km per fill-up", "Price per litre", "Cost per km per fill-up",
                                               "Cumulative cost of ownership"}));
    EXPECT_EQ(Str(Box("FromBox")->text()), "15/1/2024");
    EXPECT_EQ(Str(Box("ToBox")->text()), "25/5/2024");
    // "1/3/2024" typed for 1 March is 1 March.
    Box("FromBox")->setText("1/3/2024");
    // Return in the box applies the typed range, with no click on a button.
    QTest::keyClick(Box("FromBox"), Qt::Key_Return);
    window->ShowChart(ChartKind::PricePerGallon);
    EXPECT_TRUE(prompter.boxes.empty());
    // Read as month/day, the entry would be 3 January and would be rewritten as "3/1/2024". The
    // unchanged text shows that the day was read first.
    EXPECT_EQ(Str(Box("FromBox")->text()), "1/3/2024");
    EXPECT_EQ(Str(window->ImageCaption()), "Golf (M123AB), 1/3/2024 to 25/5/2024");
    // value(0) gives null for an empty list where at(0) would assert, so a chart without axes
    // fails at the check below and does not crash.
    auto* x = qobject_cast<QDateTimeAxis*>(window->View()->chart()->axes(Qt::Horizontal).value(0));
    EXPECT_EQ(Str(window->View()->chart()->title()), "Price per litre");
    ASSERT_NE(x, nullptr);
    EXPECT_EQ(Str(x->format()), "d/M/yyyy");
    // A month/day/year date with a day above 12 is no date here.
    Box("ToBox")->setText("5/25/2024");
    QTest::keyClick(Box("ToBox"), Qt::Key_Return);
    // Exactly one box also shows that the earlier, valid entry raised none.
    ASSERT_EQ(prompter.boxes.size(), 1u);
    EXPECT_EQ(prompter.boxes[0].text, "The date in \"To\" is not a valid date (day/month/year).");
}

} // namespace
} // namespace tukan::test
