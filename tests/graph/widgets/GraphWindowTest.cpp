/*
 * Drives GraphWindow as a user would and checks the charts, the notes under them, the saved
 * picture, the window's placement and its help key. Every test calls Open with its own tables
 * before it touches window. Chart content is read from the Qt Charts objects under View(), and
 * hovering is imitated by emitting their signals. Message boxes are read from prompter.boxes, so
 * an empty list there means that nothing was reported. Tests on SampleTables depend on its exact
 * rows.
 */
#include "graph/GraphWindow.h"

#include "graph/GraphFixture.h"
#include "support/StateFixture.h"
#include "platform/Programs.h"
#include "support/WindowHelpers.h"

#include <QBarSet>
#include <QAbstractBarSeries>
#include <QCategoryAxis>
#include <QChart>
#include <QDateTimeAxis>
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
    // Null until Open runs. As a member of the derived fixture, the window is destroyed before the
    // members of StateFixture.
    std::unique_ptr<GraphWindow> window;

    // The colour is read with red in the lowest byte: 0xC0FFFF is red 0xFF, green 0xFF, blue 0xC0,
    // a light yellow.
    void Open(ExpenseTables tables, std::uint32_t colour = 0xC0FFFF) {
        GraphVehicle v{{"My Car", "ABC123", "1/15/95", "850.0"}, colour};
        window = std::make_unique<GraphWindow>(v, std::move(tables), prompter, 2026);
        ShowActive(window.get());
    }
    // Pixels of the chart view that differ from the chart's background.
    int DrawnPixels() {
        // The conversion fixes alpha at 0xFF, as in the value of rgb() below, so whole pixels can
        // be compared. With steps of two both ways, one pixel in four is counted.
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
    // Relies on the ChartKind values running from 0 without gaps and on the list having the same
    // order, as it does for a vehicle with one energy.
    for (int k = 0; k < kChartKinds; ++k) {
        window->ShowChart(static_cast<ChartKind>(k));
        QChart* chart = window->View()->chart();
        EXPECT_EQ(chart->title(), ChartCaption(static_cast<ChartKind>(k)));
        EXPECT_EQ(box->currentIndex(), k);
        EXPECT_EQ(chart->backgroundBrush().color(), QColor(0xFF, 0xFF, 0xC0));
        EXPECT_FALSE(chart->series().isEmpty());
        drawn.push_back(DrawnPixels());
        // The limit counts sampled pixels, so it stands for roughly 8,000 pixels on screen. It
        // catches a chart that has series but paints almost nothing.
        EXPECT_GT(drawn.back(), 2000) << Str(ChartCaption(static_cast<ChartKind>(k)));
    }
    EXPECT_TRUE(prompter.boxes.empty());
}

TEST_F(GraphWindowTest, ValuesUnderThePointer) {
    Open(SampleTables());
    auto* label = Find<QLabel>(window.get(), "ValueLabel");
    EXPECT_EQ(Str(label->accessibleName()), "Value under the pointer");

    auto* bars = qobject_cast<QAbstractBarSeries*>(window->View()->chart()->series().at(0));
    ASSERT_NE(bars, nullptr);
    // The second argument is the month's index. The insurance bill of 12/31/23 makes December
    // index 0, so 1 is January: 34.59 + 43.75 = 78.34 for gasoline, and 718.29 with the 39.95 oil
    // change and the 600 premium.
    emit bars->barSets().at(0)->hovered(true, 1);
    EXPECT_EQ(Str(label->text()), "1/2024 Gasoline: $78.34   (all categories: $718.29)");
    emit bars->barSets().at(0)->hovered(false, 1);
    // When the pointer leaves the bar, the label goes back to a single space, not to an empty
    // text.
    EXPECT_EQ(Str(label->text()), " ");

    window->ShowChart(ChartKind::MilesPerGallon);
    auto* line = qobject_cast<QXYSeries*>(window->View()->chart()->series().at(0));
    ASSERT_NE(line, nullptr);
    // The points are 300 / 10, 250 / 12.5 and 350 / 10, or 30.0, 20.0 and 35.0 MPG. The 0-gallon
    // and badly dated rows give none.
    ASSERT_EQ(line->count(), 3);
    emit line->hovered(line->at(2), true);
    EXPECT_EQ(Str(label->text()), "2/10/2024: 35.0 MPG");
    QStringList names;
    for (QAbstractSeries* s : window->View()->chart()->series()) names << s->name();
    // The average is total miles over total gallons, 900 / 32.5 = 27.7, and not the mean of the
    // three figures, which would be 28.3.
    EXPECT_EQ(Str(names.join("|")), "Miles per gallon per fill-up|Fill-ups|Average 27.7|Best 35.0|Worst 20.0");

    window->ShowChart(ChartKind::CostPerMile);
    line = qobject_cast<QXYSeries*>(window->View()->chart()->series().at(0));
    // 10 gallons at 3.459 over 300 miles: 34.59 / 300 = 0.115.
    emit line->hovered(line->at(0), true);
    EXPECT_EQ(Str(label->text()), "1/5/2024: $0.115");

    window->ShowChart(ChartKind::CumulativeCost);
    line = qobject_cast<QXYSeries*>(window->View()->chart()->series().at(0));
    // The last point holds every cost that has a usable date and number: 78.34 + 439.95 + 1,150.50
    // = 1,668.79.
    emit line->hovered(line->at(line->count() - 1), true);
    EXPECT_EQ(Str(label->text()), "2/28/2024: $1,668.79");
}

TEST_F(GraphWindowTest, NoDataSaysSo) {
    Open(ExpenseTables{});
    // With no dated rows there is no first date to fill in, so the box stays empty.
    EXPECT_EQ(Str(Find<QLineEdit>(window.get(), "FromBox")->text()), "");
    for (int k = 0; k < kChartKinds; ++k) {
        window->ShowChart(static_cast<ChartKind>(k));
        EXPECT_EQ(Str(window->View()->chart()->title()), "No data");
        EXPECT_TRUE(window->View()->chart()->series().isEmpty());
    }
}

TEST_F(GraphWindowTest, DateRangeFromTheBoxes) {
    Open(SampleTables());
    // The entry is accepted with dashes and a short year, then rewritten as 3/1/2024. No dated row
    // is that late, so the chart is empty but no error is raised.
    Find<QLineEdit>(window.get(), "FromBox")->setText("3-1-24");
    QTest::mouseClick(Find<QPushButton>(window.get(), "ShowButton"), Qt::LeftButton);
    EXPECT_EQ(Str(Find<QLineEdit>(window.get(), "FromBox")->text()), "3/1/2024");
    EXPECT_EQ(Str(window->View()->chart()->title()), "No data");

    // February has no day 30, so this is reported and not rolled over into March.
    Find<QLineEdit>(window.get(), "FromBox")->setText("2/30/24");
    QTest::mouseClick(Find<QPushButton>(window.get(), "ShowButton"), Qt::LeftButton);
    ASSERT_EQ(prompter.boxes.size(), 1u);
    EXPECT_EQ(prompter.boxes[0].text, "The date in \"From\" is not a valid date (month/day/year).");
    EXPECT_EQ(prompter.boxes[0].caption, "Tukan Graphs");

    // Clearing the box removes the lower limit, so the rows are back in range.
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
    ASSERT_FALSE(back.isNull());
    // The chart under a line naming the vehicle and the dates the charts cover.
    const QSize chart = window->View()->grab().size();
    EXPECT_EQ(back.width(), chart.width());
    // The picture has the width of the view and is taller by the caption band, which lies on top.
    const int band = back.height() - chart.height();
    EXPECT_GT(band, 10);
    // The caption is also stored as PNG text under "Title", so it can be checked without reading
    // pixels.
    EXPECT_EQ(Str(back.text("Title")), "My Car (ABC123), 12/31/2023 to 2/28/2024");
    // A pixel near the corner gives the band's own background. Ink is whatever is more than 100
    // grey levels darker, counted in the left third of the band.
    const QRgb paper = back.pixel(1, 1);
    int ink = 0;
    for (int y = 0; y < band; ++y)
        for (int x = 0; x < back.width() / 3; ++x) ink += qGray(back.pixel(x, y)) < qGray(paper) - 100;
    EXPECT_GT(ink, 50);
    // A range typed into the boxes is the range named.
    Find<QLineEdit>(window.get(), "FromBox")->setText("1/10/24");
    // ReadRange takes over the typed date without a click on the button, and the caption then
    // names the new start.
    ASSERT_TRUE(window->ReadRange());
    EXPECT_EQ(Str(window->ImageCaption()), "My Car (ABC123), 1/10/2024 to 2/28/2024");

    // The folder does not exist, so the save returns false and reports it in one box. The count
    // also shows that the successful save raised none.
    EXPECT_FALSE(window->SaveImage(QString::fromStdString((folder.Path() / "no/such/folder.png").string())));
    ASSERT_EQ(prompter.boxes.size(), 1u);
    EXPECT_EQ(prompter.boxes[0].caption, "Tukan Graphs");
}

// Dates from the year 100 to 9999 once took 15 s and 3 GB to draw 118,788 monthly bars.
TEST_F(GraphWindowTest, DatesAcrossTheCenturiesGiveYearlyBarsAndSayWhatIsLeftOut) {
    ExpenseTables t;
    // The first and last rows lie outside 1900 to 2100 and are left out, which leaves 1950 to
    // 2026.
    t.byMode[Other] = {{"1/1/0100", "a", "1", "", "", ""},  {"1/1/1950", "b", "2", "", "", ""},
                       {"6/1/2026", "c", "3", "", "", ""},  {"12/31/9999", "d", "4", "", "", ""}};
    Open(t);
    const auto* series = qobject_cast<QAbstractBarSeries*>(window->View()->chart()->series().value(0));
    ASSERT_NE(series, nullptr);
    // Years without costs keep their place as well: two rows give 77 bars.
    EXPECT_EQ(series->barSets().value(0)->count(), 2026 - 1950 + 1);
    QLabel* note = Find<QLabel>(window.get(), "ChartNoteLabel");
    EXPECT_TRUE(note->isVisible());
    EXPECT_EQ(Str(note->text()), "By year: the dates span more than 20 years, too many months for one chart.  "
                                 "2 rows dated before 1900 or after 2100 are left out.");
    // The running total is not grouped by month or year, so only the sentence about the rows left
    // out remains.
    window->ShowChart(ChartKind::CumulativeCost);
    EXPECT_EQ(Str(note->text()), "2 rows dated before 1900 or after 2100 are left out.");
}

// Forty years of costs: the monthly chart is drawn by year, titled so, and
// its saved picture says why under its caption, as the window does.
TEST_F(GraphWindowTest, MonthlyCostsDrawnByYearAreTitledSoAndTheImageCarriesTheNote) {
    ExpenseTables t;
    // Forty years is over the 20-year limit for monthly bars, and both dates are within 1900 to
    // 2100, so the note has just its first sentence.
    t.byMode[Other] = {{"1/1/1985", "a", "10", "", "", ""}, {"6/1/2025", "b", "20", "", "", ""}};
    Open(t);
    window->ShowChart(ChartKind::MonthlyCosts);
    EXPECT_EQ(Str(window->View()->chart()->title()), "Yearly totals by category");
    const std::string note = "By year: the dates span more than 20 years, too many months for one chart.";
    EXPECT_EQ(Str(Find<QLabel>(window.get(), "ChartNoteLabel")->text()), note);
    const QString path = QString::fromStdString((folder.Path() / "costs.png").string());
    ASSERT_TRUE(window->SaveImage(path));
    QImage withNote(path, "PNG");
    EXPECT_EQ(Str(withNote.text("Title")), "My Car (ABC123), 1/1/1985 to 6/1/2025");
    // The note travels in the PNG under "Description", apart from the caption under "Title".
    EXPECT_EQ(Str(withNote.text("Description")), note);

    // A chart without a note has the caption's band alone, and no description.
    window->ShowChart(ChartKind::CumulativeCost);
    ASSERT_TRUE(window->SaveImage(path));
    QImage plain(path, "PNG");
    // text() gives an empty string for a key the picture does not have.
    EXPECT_EQ(Str(plain.text("Description")), "");
    const int chartHeight = window->View()->grab().height();
    EXPECT_GT(withNote.height() - chartHeight, plain.height() - chartHeight);
}

TEST_F(GraphWindowTest, HugeNumbersShowNoDataInsteadOfFailing) {
    ExpenseTables t;
    // 1e300 is a readable number but too large for the chart's sums, so the title names the
    // overflow and the window still opens.
    t.byMode[3] = {{"1/1/24", "x", "1e300", "", "", ""}};
    Open(t);
    EXPECT_EQ(Str(window->View()->chart()->title()), "No data (Overflow)");
}


// A table sorted by MPG: every per-fill-up chart still runs left to right in time, and the dashed
// average spans the whole range.
TEST_F(GraphWindowTest, ChartsOfATableSortedByMpgRunInDateOrder) {
    ExpenseTables t;
    // The rows are deliberately out of date order. Four have both mileages; the fifth has a price
    // and gallons but no distance.
    t.byMode[1] = {
        {"3/1/24", "1500", "1700", "10", "3.1", ""}, {"1/5/24", "1000", "1250", "10", "3.0", ""},
        {"2/1/24", "1250", "1500", "5", "3.2", ""},  {"1/2/23", "600", "1000", "10", "2.5", ""},
        {"6/1/23", "", "900", "10", "2.7", "no start mileage"},
    };
    Open(t);
    for (ChartKind kind : {ChartKind::MilesPerGallon, ChartKind::PricePerGallon, ChartKind::CostPerMile}) {
        SCOPED_TRACE(Str(ChartCaption(kind)));
        window->ShowChart(kind);
        auto* line = qobject_cast<QXYSeries*>(window->View()->chart()->series().at(0));
        ASSERT_NE(line, nullptr);
        // The row without a start mileage can be priced but has no economy or cost per mile, hence
        // 5 points against 4.
        ASSERT_EQ(line->count(), kind == ChartKind::PricePerGallon ? 5 : 4);
        for (int i = 1; i < line->count(); ++i) EXPECT_LT(line->at(i - 1).x(), line->at(i).x()) << i;
        // The marks at both ends stand inside the axis, not on its edges.
        auto* x = qobject_cast<QDateTimeAxis*>(window->View()->chart()->axes(Qt::Horizontal).at(0));
        ASSERT_NE(x, nullptr);
        // 86,400,000 ms is one day, so the axis must begin more than a day before the first point
        // and end more than a day after the last.
        EXPECT_LT(x->min().toMSecsSinceEpoch(), line->at(0).x() - 86400000.0);
        EXPECT_GT(x->max().toMSecsSinceEpoch(), line->at(line->count() - 1).x() + 86400000.0);
        if (kind == ChartKind::MilesPerGallon) {
            // Index 2 is the average, after the line itself and its fill-up marks. It is a flat
            // line of two points, so its ends must match the first and last dates.
            auto* avg = qobject_cast<QXYSeries*>(window->View()->chart()->series().at(2));
            ASSERT_EQ(avg->count(), 2);
            EXPECT_EQ(avg->at(0).x(), line->at(0).x());
            EXPECT_EQ(avg->at(1).x(), line->at(line->count() - 1).x());
        }
    }
}

// Thirty-nine years of monthly costs: the year labels are thinned so that they never crowd (nor
// shrink to an ellipsis), and a first year of one month is labelled.
TEST_F(GraphWindowTest, YearLabelsAreThinnedAndTheFirstYearKeepsItsLabel) {
    ExpenseTables t;
    // A single December bill makes 1987 a year of one month, the narrow first group whose label
    // could easily be lost.
    t.byMode[3].push_back({"12/1/1987", "Premium", "100", "", "", ""});
    for (int y = 1988; y <= 2026; ++y) t.byMode[3].push_back({"6/1/" + std::to_string(y), "Premium", "100", "", "", ""});
    Open(t);
    // The span is over 20 years, so the monthly chart is drawn by year too and both kinds must
    // thin their labels.
    for (ChartKind kind : {ChartKind::MonthlyCosts, ChartKind::YearlyCosts}) {
        SCOPED_TRACE(Str(ChartCaption(kind)));
        window->ShowChart(kind);
        auto* x = qobject_cast<QCategoryAxis*>(window->View()->chart()->axes(Qt::Horizontal).at(0));
        ASSERT_NE(x, nullptr);
        const QStringList labels = x->categoriesLabels();
        ASSERT_GE(labels.size(), 3);
        EXPECT_EQ(Str(labels.front()), "1987");
        const QFontMetricsF metrics(x->labelsFont());
        const double plot = window->View()->chart()->plotArea().width();
        // Pixels per axis unit. A plot 800 pixels wide over 40 units gives 20, so labels whose
        // categories end 2 units apart have 40 pixels between them.
        const double perUnit = plot / (x->max() - x->min());
        for (int i = 1; i < labels.size(); ++i) {
            const double gap = (x->endValue(labels[i]) - x->endValue(labels[i - 1])) * perUnit;
            // The distance between neighbouring labels must exceed the width of the text in the
            // axis font, or they would touch.
            EXPECT_GT(gap, metrics.horizontalAdvance(labels[i])) << Str(labels[i]);
        }
    }
}

TEST_F(GraphWindowTest, TheWindowOpensInsideTheScreen) {
    Open(SampleTables());
    window->PlaceOnScreen(QRect(0, 0, 800, 600));
    // The usable area is the screen less 8 pixels at the left, right and bottom and 32 at the top:
    // 800 - 16 = 784 and 600 - 40 = 560.
    EXPECT_EQ(window->geometry(), QRect(8, 32, 784, 560));
    window->PlaceOnScreen(QRect(0, 0, 1920, 1080));
    // There is room for the full 1000 x 640, centred in that area: 8 + (1904 - 1000) / 2 = 460 and
    // 32 + (1040 - 640) / 2 = 232. The smaller size from the call before does not stick.
    EXPECT_EQ(window->geometry(), QRect(460, 232, 1000, 640));
}

TEST_F(GraphWindowTest, F1OpensTheManualAtTheGraphs) {
    TempFolder programFolder;
    programFolder.Write("tukanhelp", "");
    programFolder.Write("TUKAN1.HLP", "<html></html>");
    RecordingStarter starter;
    // The starter and the program folder are put into state before InstallHelp receives it.
    state.Programs = &starter;
    state.ProgramDirectory = programFolder.Path();
    Open(SampleTables());
    window->InstallHelp(state);
    // The key goes to the chart view and not to the window, so help must also work while the chart
    // has the focus.
    QTest::keyClick(window->View(), Qt::Key_F1);
    EXPECT_TRUE(prompter.boxes.empty());
    ASSERT_EQ(starter.calls.size(), 1u);
    EXPECT_EQ(starter.calls[0].program, programFolder.Path() / "tukanhelp");
    // The manual's path comes first, then the topic "graphs", which opens it at the right place.
    EXPECT_EQ(starter.calls[0].arguments,
              (std::vector<std::string>{(programFolder.Path() / "TUKAN1.HLP").string(), "graphs"}));
}

} // namespace
} // namespace tukan::test
