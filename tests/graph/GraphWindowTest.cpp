/*
 * Opens a real GraphWindow over small expense tables and checks what a user would see: box texts,
 * chart titles, the value label and the saved picture. Every test calls Open first, because window
 * is null until then. Hovering is imitated by emitting the Qt Charts signals, and message boxes
 * are read back from prompter.boxes. Most expected figures are worked out from the rows of
 * SampleTables, so a changed row there changes them here.
 */
#include "graph/GraphWindow.h"

#include "GraphFixture.h"
#include "support/StateFixture.h"
#include "support/WindowHelpers.h"

#include <QBarSet>
#include <QAbstractBarSeries>
#include <QChart>
#include <QLabel>
#include <QXYSeries>
#include <QChartView>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>

namespace tukan::test {
namespace {

struct GraphWindowTest : StateFixture {
    std::unique_ptr<GraphWindow> window;

    // The lowest byte of colour is red and the third is blue, so the default 0xC0FFFF is the
    // QColor(0xFF, 0xFF, 0xC0) that the drawing test expects.
    void Open(ExpenseTables tables, std::uint32_t colour = 0xC0FFFF) {
        GraphVehicle v{{"My Car", "ABC123", "1/15/95", "850.0"}, colour};
        window = std::make_unique<GraphWindow>(v, std::move(tables), prompter, 2026);
        ShowActive(window.get());
    }
    // Pixels of the chart view that differ from the chart's background.
    int DrawnPixels() {
        // RGB32 pixels read back as opaque, so they compare directly with the rgb() of the
        // background. The loop samples every second pixel of every second row, so the count is
        // about a quarter of the pixels that differ.
        const QImage image = window->View()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QRgb background = window->View()->chart()->backgroundBrush().color().rgb();
        int n = 0;
        for (int y = 0; y < image.height(); y += 2)
            for (int x = 0; x < image.width(); x += 2)
                if (image.pixel(x, y) != background) ++n;
        return n;
    }
};

TEST_F(GraphWindowTest, EveryChartDrawsOnTheTableColour) {
    Open(SampleTables());
    EXPECT_EQ(Str(window->windowTitle()), "Tukan Graphs: My Car");
    EXPECT_EQ(Str(Find<QLineEdit>(window.get(), "FromBox")->text()), "12/31/2023");
    EXPECT_EQ(Str(Find<QLineEdit>(window.get(), "ToBox")->text()), "2/28/2024");
    auto* box = Find<QComboBox>(window.get(), "ChartBox");
    ASSERT_EQ(box->count(), kChartKinds);
    std::vector<int> drawn;
    // The loop number serves as both ChartKind and list index, so the list must keep the order of
    // the enum.
    for (int k = 0; k < kChartKinds; ++k) {
        window->ShowChart(static_cast<ChartKind>(k));
        QChart* chart = window->View()->chart();
        EXPECT_EQ(chart->title(), ChartCaption(static_cast<ChartKind>(k)));
        EXPECT_EQ(box->currentIndex(), k);
        EXPECT_EQ(chart->backgroundBrush().color(), QColor(0xFF, 0xFF, 0xC0));
        EXPECT_FALSE(chart->series().isEmpty());
        drawn.push_back(DrawnPixels());
        EXPECT_GT(drawn.back(), 2000) << Str(ChartCaption(static_cast<ChartKind>(k)));
    }
    // The rows with a bad date or a text price are passed over without a message box.
    EXPECT_TRUE(prompter.boxes.empty());
}

TEST_F(GraphWindowTest, ValuesUnderThePointer) {
    Open(SampleTables());
    auto* label = Find<QLabel>(window.get(), "ValueLabel");
    EXPECT_EQ(Str(label->accessibleName()), "Value under the pointer");

    auto* bars = qobject_cast<QAbstractBarSeries*>(window->View()->chart()->series().at(0));
    ASSERT_NE(bars, nullptr);
    // Month 0 is 12/2023, from the insurance bill of 12/31/23, so index 1 is January 2024.
    // Gasoline is 10 x 3.459 + 12.5 x 3.5 = 78.34; with 39.95 and 600 it makes 718.29.
    emit bars->barSets().at(0)->hovered(true, 1);
    EXPECT_EQ(Str(label->text()), "1/2024 Gasoline: $78.34   (all categories: $718.29)");
    emit bars->barSets().at(0)->hovered(false, 1);
    EXPECT_EQ(Str(label->text()), " ");

    window->ShowChart(ChartKind::MilesPerGallon);
    auto* line = qobject_cast<QXYSeries*>(window->View()->chart()->series().at(0));
    ASSERT_NE(line, nullptr);
    // The 0-gallon row and the badly dated one give no point. The row with the lost price does,
    // since economy needs only miles and gallons: 350 / 10 = 35.0.
    ASSERT_EQ(line->count(), 3);
    emit line->hovered(line->at(2), true);
    EXPECT_EQ(Str(label->text()), "2/10/2024: 35.0 MPG");
    QStringList names;
    for (QAbstractSeries* s : window->View()->chart()->series()) names << s->name();
    EXPECT_EQ(Str(names.join("|")), "Miles per gallon per fill-up|Fill-ups|Average 27.7|Best 35.0|Worst 20.0");

    window->ShowChart(ChartKind::CostPerMile);
    line = qobject_cast<QXYSeries*>(window->View()->chart()->series().at(0));
    emit line->hovered(line->at(0), true);
    EXPECT_EQ(Str(label->text()), "1/5/2024: $0.115");

    window->ShowChart(ChartKind::CumulativeCost);
    line = qobject_cast<QXYSeries*>(window->View()->chart()->series().at(0));
    // The last point is 78.34 for fuel, 439.95 for maintenance and 1,150.50 for insurance. The
    // "$85" text and the undated wash are not in it.
    emit line->hovered(line->at(line->count() - 1), true);
    EXPECT_EQ(Str(label->text()), "2/28/2024: $1,668.79");
}

TEST_F(GraphWindowTest, NoDataSaysSo) {
    Open(ExpenseTables{});
    EXPECT_EQ(Str(Find<QLineEdit>(window.get(), "FromBox")->text()), "");
    for (int k = 0; k < kChartKinds; ++k) {
        window->ShowChart(static_cast<ChartKind>(k));
        EXPECT_EQ(Str(window->View()->chart()->title()), "No data");
        EXPECT_TRUE(window->View()->chart()->series().isEmpty());
    }
}

TEST_F(GraphWindowTest, DateRangeFromTheBoxes) {
    Open(SampleTables());
    // Dashes and a two-digit year are accepted, and the box is rewritten in the full form. The
    // date lies after the last dated row, so nothing is left to draw.
    Find<QLineEdit>(window.get(), "FromBox")->setText("3-1-24");
    QTest::mouseClick(Find<QPushButton>(window.get(), "ShowButton"), Qt::LeftButton);
    EXPECT_EQ(Str(Find<QLineEdit>(window.get(), "FromBox")->text()), "3/1/2024");
    EXPECT_EQ(Str(window->View()->chart()->title()), "No data");

    Find<QLineEdit>(window.get(), "FromBox")->setText("2/30/24");
    QTest::mouseClick(Find<QPushButton>(window.get(), "ShowButton"), Qt::LeftButton);
    ASSERT_EQ(prompter.boxes.size(), 1u);
    EXPECT_EQ(prompter.boxes[0].text, "The date in \"From\" is not a valid date (month/day/year).");
    EXPECT_EQ(prompter.boxes[0].caption, "Tukan Graphs");

    // An empty From box is no error: it leaves the start open, and the monthly chart comes back.
    Find<QLineEdit>(window.get(), "FromBox")->clear();
    QTest::mouseClick(Find<QPushButton>(window.get(), "ShowButton"), Qt::LeftButton);
    EXPECT_EQ(window->View()->chart()->title(), ChartCaption(ChartKind::MonthlyCosts));
}

TEST_F(GraphWindowTest, SavesThePictureAsPng) {
    Open(SampleTables());
    window->ShowChart(ChartKind::MilesPerGallon);
    const QString path = QString::fromStdString((folder.Path() / "mpg.png").string());
    EXPECT_TRUE(window->SaveImage(path));
    QImage back(path, "PNG");
    EXPECT_FALSE(back.isNull());
    EXPECT_EQ(back.size(), window->View()->grab().size());

    EXPECT_FALSE(window->SaveImage(QString::fromStdString((folder.Path() / "no/such/folder.png").string())));
    ASSERT_EQ(prompter.boxes.size(), 1u);
    EXPECT_EQ(prompter.boxes[0].caption, "Tukan Graphs");
}

TEST_F(GraphWindowTest, HugeNumbersShowNoDataInsteadOfFailing) {
    ExpenseTables t;
    t.byMode[3] = {{"1/1/24", "x", "1e300", "", "", ""}};
    Open(t);
    EXPECT_EQ(Str(window->View()->chart()->title()), "No data (Overflow)");
}

} // namespace
} // namespace tukan::test
