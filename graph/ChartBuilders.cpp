/*
 * Turns a vehicle's tables into ready Qt charts, each returned with a spoken-style description
 * and, for some kinds, a note. BuildChart picks a builder by kind: the cost-per-period kinds go
 * through CostBarsChart, all others fill a Line and go through LineChart. Both start from
 * NewChart, stop at NoData when there is nothing to draw, then add series, axes and title. Values
 * under the pointer go to the caller's showValue, through handlers that hold copies because they
 * run after the builder has returned.
 */
#include "graph/ChartBuilders.h"

#include "platform/Patterns.h"
#include "platform/Values.h"
#include "platform/qt/Text.h"
#include "platform/qt/Translation.h"
#include "storage/Columns.h"
#include "storage/TableEnergy.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QDateTimeAxis>
#include <QFontMetricsF>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLocale>
#include <QScatterSeries>
#include <QStackedBarSeries>
#include <QTimeZone>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace tukan {

namespace {

// Indexed by table mode, which starts at 1, so entry 0 only fills the place. A mode above 7 needs
// its own entry here before it can be drawn.
const QColor kCategoryColour[] = {{},
                                  QColor(214, 96, 20),
                                  QColor(40, 110, 180),
                                  QColor(60, 150, 70),
                                  QColor(150, 60, 160),
                                  QColor(200, 170, 20),
                                  QColor(110, 110, 110),
                                  QColor(0, 165, 175)};

// A table's bar: its category, a fuel table of a vehicle with another energy
// than gasoline by its energy ("Electricity", "CNG").
QString BarName(const VehicleUnits& u, int mode) {
    // With a second energy even a gasoline table goes by its energy, so that the two fuel bars can
    // be told apart.
    if (IsFuelMode(mode) && (u.second || u.energy != Energy::Gasoline)) return Q(TableNameOf(u, mode));
    return Q(ShownTableName(mode));
}

// A date as a place on the time axis: noon UTC of that day. UTC both here and in DateOfMsecs keeps
// the computer's time zone from moving a point to the day before or after; 1/2/1970 becomes
// 129,600,000.
qreal Msecs(const Date& d) {
    const QDate day(static_cast<int>(d.year()), static_cast<int>(unsigned(d.month())),
                    static_cast<int>(unsigned(d.day())));
    return static_cast<qreal>(QDateTime(day, QTime(12, 0), QTimeZone::utc()).toMSecsSinceEpoch());
}

// The way back from Msecs. Any moment of a UTC day gives that day, so a place between two points,
// as the pointer finds on a line, still reads as a date.
Date DateOfMsecs(qreal ms) {
    const QDate d = QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(std::llround(ms)), QTimeZone::utc()).date();
    return std::chrono::year{d.year()} / d.month() / d.day();
}

// Month 0 stands for a whole year: month 3 of 2026 reads "3/2026", month 0 reads "2026".
QString PeriodText(const PeriodCosts& p) {
    return p.month ? QString::number(p.month) + "/" + QString::number(p.year) : QString::number(p.year);
}

// A value axis from 0 (or the lowest value when below 0) to a little above the highest.
QValueAxis* ValueAxis(double low, double high, const QString& title, const char* format) {
    auto* axis = new QValueAxis;
    // The 8 percent keeps the highest value off the top edge, and the 1.0 keeps the range from
    // being empty when no value is above 0. Values from 12 to 250 give 0 to 270 here.
    axis->setRange(std::min(0.0, low), high > 0 ? high * 1.08 : 1.0);
    axis->setTitleText(title);
    axis->setLabelFormat(format);
    // Rounds the range that is already set, so it has to come after setRange.
    axis->applyNiceNumbers();
    return axis;
}

// A date axis a little wider than the points, so that the marks at both ends
// show whole, with as many dates (up to 7) as fit side by side.
QDateTimeAxis* TimeAxis(qreal first, qreal last, double plotPixels, DateOrder order) {
    auto* axis = new QDateTimeAxis;
    // The ticks in the vehicle's date order.
    axis->setFormat(order == DateOrder::DayMonthYear   ? "d/M/yyyy"
                    : order == DateOrder::YearMonthDay ? "yyyy-MM-dd"
                                                       : "M/d/yyyy");
    axis->setTitleText(TrQ("Graphs", "Date"));
    const qreal day = 86400000.0;
    // At least three days on each side, so a single point still gets a range of six days instead
    // of none. 100 days would give 2 and get 3; 365 days get 7.3.
    const qreal margin = std::max(3 * day, (last - first) * 0.02);
    first -= margin;
    last += margin;
    axis->setRange(QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(first), QTimeZone::utc()),
                   QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(last), QTimeZone::utc()));
    // A date with two-digit month and day stands for the widest label; the 24 pixels are the space
    // between neighbours.
    const double label = QFontMetricsF(axis->labelsFont()).horizontalAdvance("12/31/2026") + 24;
    // One tick more than the labels that fit, since ticks stand at both ends: 500 pixels with 90
    // for a label give 5 + 1 = 6. At least two are needed to show a span.
    axis->setTickCount(std::clamp(static_cast<int>(plotPixels / label) + 1, 2, 7));
    return axis;
}

// A bar chart's axis from `low` to `high` with labels at the given places,
// as many as fit without running into each other (the first always).
QCategoryAxis* SpacedAxis(const std::vector<std::pair<double, QString>>& marks, double low, double high,
                          double plotPixels) {
    auto* axis = new QCategoryAxis;
    // Puts each label at its value; otherwise it would stand in the middle of the stretch that
    // ends there.
    axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    axis->setRange(low, high);
    axis->setStartValue(low);
    const QFontMetricsF metrics(axis->labelsFont());
    double widest = 0;
    std::vector<double> at;
    for (const auto& [place, label] : marks) {
        widest = std::max(widest, metrics.horizontalAdvance(label));
        at.push_back(place);
    }
    // The label width turned from pixels into axis units. A widest label of 30 pixels on an axis
    // 48 long and 460 pixels wide needs (30 + 16) * 48 / 460 = 4.8 units between places. The lower
    // bound of 1 avoids a division by zero while the plot has no width.
    const double gap = (widest + 16) * (high - low) / std::max(plotPixels, 1.0);
    // SpacedLabels gives the indexes of the marks to keep. The marks must come in rising order,
    // because the axis ignores a category that does not end beyond the last one.
    for (std::size_t i : SpacedLabels(at, gap)) axis->append(marks[i].second, marks[i].first);
    return axis;
}

// A chart with what every chart has: no animation, the legend below, axis
// figures in the vehicle's marks.
std::unique_ptr<QChart> NewChart(const ChartSource& s) {
    auto chart = std::make_unique<QChart>();
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->legend()->setAlignment(Qt::AlignBottom);
    if (s.units.mark == DecimalMark::Comma) {
        // Used only for its marks, so that 1234.5 shows as 1.234,5. The axes follow the chart's
        // locale only once number localization is switched on below.
        QLocale marks(QLocale::German, QLocale::Germany);
        marks.setNumberOptions(QLocale::DefaultNumberOptions);
        chart->setLocale(marks);
        chart->setLocalizeNumbers(true);
    }
    return chart;
}

// Called before any series or axis is added, so only the title shows. A note already in `built`
// stays and still reaches the caller.
BuiltChart NoData(BuiltChart built) {
    built.chart->setTitle(TrQ("Graphs", "No data"));
    built.chart->legend()->hide();
    return built;
}

// Costs per period in a bar for each table: stacked by month, side by side by year.
BuiltChart CostBarsChart(const ChartSource& s, ChartKind kind, const CostBars& bars) {
    // `bars.monthly`, not `kind`, decides the layout and the wording: MonthlyCosts with yearly
    // bars is described and titled as yearly costs.
    BuiltChart built{NewChart(s), bars.note};
    QChart* chart = built.chart.get();
    const bool monthly = bars.monthly;
    const std::vector<PeriodCosts>& periods = bars.periods;
    if (periods.empty()) return NoData(std::move(built));
    QAbstractBarSeries* series = monthly ? static_cast<QAbstractBarSeries*>(new QStackedBarSeries)
                                         : static_cast<QAbstractBarSeries*>(new QBarSeries);
    QStringList labels;
    double high = 0;
    PeriodCosts sums;
    for (const PeriodCosts& p : periods) {
        labels << PeriodText(p);
        // The axis must reach the tallest bar. Stacked months reach their total, so 40 and 60 need
        // 100; yearly bars stand side by side and need only 60, which is found below while the
        // sets are filled.
        high = std::max(high, monthly ? p.Total().ToDouble() : 0.0);
        for (int m : TablesOf(s.units)) sums.byMode[m] += p.byMode[m];
    }
    std::string each;
    for (int m : TablesOf(s.units)) {
        if (!each.empty()) each += ", ";
        each += BarName(s.units, m).toStdString() + " " + ShowNumber(sums.byMode[m].ToText(), "$###,##0.00", s.units);
    }
    built.description =
        Fill(Tr("Graphs", "%1 from %2 to %3: %4; all categories %5."),
             {UnitsCaption(monthly ? kind : ChartKind::YearlyCosts, s.units), PeriodText(periods.front()).toStdString(),
              PeriodText(periods.back()).toStdString(), each, ShowNumber(sums.Total().ToText(), "$###,##0.00", s.units)});
    for (int m : TablesOf(s.units)) {
        auto* set = new QBarSet(BarName(s.units, m));
        set->setColor(kCategoryColour[m]);
        set->setBorderColor(kCategoryColour[m].darker(130));
        // A period without costs in this table gets its 0 too: the bar's index in the set must
        // stay the index in `periods`, which the hover handler relies on.
        for (const PeriodCosts& p : periods) {
            *set << p.byMode[m].ToDouble();
            if (!monthly) high = std::max(high, p.byMode[m].ToDouble());
        }
        const VehicleUnits units = s.units;
        const auto show = s.showValue;
        // The periods are captured by value because the handler outlives this call. `set` may be a
        // bare pointer since it is the sender, and s.owner as the context ends the connection when
        // the owner goes. Leaving a bar sends an empty text, which clears the last one.
        QObject::connect(set, &QBarSet::hovered, s.owner, [show, units, set, periods, m](bool on, int i) {
            if (!on || i < 0 || i >= static_cast<int>(periods.size())) return show({});
            show(TrQ("Graphs", "%1 %2: %3   (all categories: %4)")
                     .arg(PeriodText(periods[i]), set->label(),
                          Q(ShowNumber(periods[i].byMode[m].ToText(), "$###,##0.00", units)),
                          Q(ShowNumber(periods[i].Total().ToText(), "$###,##0.00", units))));
        });
        series->append(set);
    }
    chart->addSeries(series);
    QAbstractAxis* x = nullptr;
    // Bar i is centred on i and takes the room from i - 0.5 to i + 0.5, so 30 periods span -0.5 to
    // 29.5.
    const double end = static_cast<double>(periods.size()) - 0.5;
    if (monthly && periods.size() > 24) {
        // Too many months to name each one: each year's label stands where its months begin.
        std::vector<std::pair<double, QString>> years;
        for (std::size_t i = 0; i < periods.size(); ++i) {
            // Half a place to the left is the edge of the year's first bar. Periods from 11/2023
            // on put 2023 at -0.5 and, two months later, 2024 at 1.5.
            if (i == 0 || periods[i - 1].year != periods[i].year)
                years.push_back({static_cast<double>(i) - 0.5, QString::number(periods[i].year)});
        }
        x = SpacedAxis(years, -0.5, end, s.plotPixels);
        x->setTitleText(TrQ("Graphs", "Month"));
    } else if (!monthly && periods.size() > 12) {
        std::vector<std::pair<double, QString>> years;
        // Here each period is a year of its own, so its label belongs under the middle of its
        // group, without the half step.
        for (std::size_t i = 0; i < periods.size(); ++i) years.push_back({static_cast<double>(i), labels[int(i)]});
        x = SpacedAxis(years, -0.5, end, s.plotPixels);
        x->setTitleText(TrQ("Graphs", "Year"));
    } else {
        auto* names = new QBarCategoryAxis;
        names->append(labels);
        names->setTitleText(monthly ? TrQ("Graphs", "Month") : TrQ("Graphs", "Year"));
        // Only months get here with more than 12 names, 13 to 24 of them; upright they would not
        // fit side by side.
        if (labels.size() > 12) names->setLabelsAngle(-90);
        x = names;
    }
    // The chart takes ownership of the axis. Attaching works only when both series and axis are
    // already in the chart, so addSeries and addAxis come first.
    chart->addAxis(x, Qt::AlignBottom);
    series->attachAxis(x);
    QValueAxis* y = ValueAxis(0, high, Q(ValueAxisTitle(kind, s.units)), "%.0f");
    chart->addAxis(y, Qt::AlignLeft);
    series->attachAxis(y);
    // Monthly costs too many months long are drawn by year, and titled so.
    chart->setTitle(Q(UnitsCaption(monthly ? kind : ChartKind::YearlyCosts, s.units)));
    return built;
}

// One mark of a line chart: x as Msecs gives it, y in the unit shown.
struct Point {
    qreal x;
    double y;
};

// One chart over time: its points, how their values read, and its marks.
struct Line {
    std::vector<Point> points;
    // Used for the pointer text and the description; the axis labels follow `axisFormat`, a printf
    // format, instead.
    const char* pattern = "###,##0.0";
    const char* prefix = ""; // "$": the vehicle's currency
    const char* axisFormat = "%.1f";
    // Follows the figure directly, so it brings its own leading space.
    std::string unit;
    QColor colour{214, 96, 20};
    QString marksName = TrQ("Graphs", "Fill-ups");
    int markSize = 7;
};

// What a builder adds to a line: series after its points and marks, and the
// values they reach; `describe` says a point's value under the pointer.
using LineExtras = std::function<void(std::vector<QAbstractSeries*>& all, double& low, double& high,
                                      const std::function<void(const QPointF&, bool)>& describe)>;

// A line with its points marked, over a date axis.
BuiltChart LineChart(const ChartSource& s, ChartKind kind, const Line& l, const LineExtras& extras = {}) {
    BuiltChart built{NewChart(s), {}};
    QChart* chart = built.chart.get();
    const QString caption = Q(UnitsCaption(kind, s.units));
    const std::vector<Point>& points = l.points;
    // Everything below, the extras included, may take the first and last point for granted.
    if (points.empty()) return NoData(std::move(built));

    auto* line = new QLineSeries;
    line->setName(caption);
    line->setColor(l.colour);
    auto* marks = new QScatterSeries;
    marks->setName(TrQ("Graphs", "Fill-ups"));
    marks->setMarkerSize(7);
    marks->setColor(line->color());
    marks->setBorderColor(line->color().darker(140));
    double low = points.front().y, high = low;
    for (const Point& p : points) {
        line->append(p.x, p.y);
        marks->append(p.x, p.y);
        low = std::min(low, p.y);
        high = std::max(high, p.y);
    }
    const QString valueUnit = Q(l.unit);
    // "$" in the pattern stands for the vehicle's currency, before or after.
    const std::string pat = std::string(l.prefix) + l.pattern;
    const VehicleUnits units = s.units;
    const int year = s.currentYear;
    const auto show = s.showValue;
    // Shared by the line, its marks and the extras. On the line between two fill-ups, p is the
    // pointer's place, so the date and value shown lie between theirs. It captures copies only, as
    // the connections outlast this call.
    auto describe = [show, units, year, valueUnit, pat](const QPointF& p, bool on) {
        if (!on) return show({});
        show(Q(FormatDateIn(DateOfMsecs(p.x()), "m/d/yyyy", units.dates, year)) + ": " +
             Q(ShowNumber(PlainDecimal(p.y()), pat, units)) + valueUnit);
    };
    QObject::connect(line, &QXYSeries::hovered, s.owner, describe);
    QObject::connect(marks, &QXYSeries::hovered, s.owner, describe);
    std::vector<QAbstractSeries*> all{line};
    marks->setName(l.marksName);
    marks->setMarkerSize(l.markSize);
    all.push_back(marks);
    // Runs before the series are added and the axes made, so that what it appends gets both axes
    // and what it widens counts for the value axis.
    if (extras) extras(all, low, high, describe);
    for (QAbstractSeries* series : all) chart->addSeries(series);
    // A series has legend markers only once it is in the chart. The points share the line's entry,
    // so theirs is hidden.
    for (QLegendMarker* m : chart->legend()->markers(marks)) m->setVisible(false);
    // Taken afresh because the extras may have moved `low` and `high`, and the description speaks
    // of the points alone.
    double lowest = points.front().y, highest = lowest;
    for (const Point& p : points) {
        lowest = std::min(lowest, p.y);
        highest = std::max(highest, p.y);
    }
    auto figure = [&](double v) { return ShowNumber(PlainDecimal(v), pat, units) + l.unit; };
    // A count worked out inside the call's arguments hides the text from lupdate.
    const int count = static_cast<int>(points.size());
    built.description = Fill(TrN("Graphs", "%1: %n point from %2 to %3, lowest %4, highest %5.",
                                 "%1: %n points from %2 to %3, lowest %4, highest %5.", count),
                             {caption.toStdString(), FormatDateIn(DateOfMsecs(points.front().x), "m/d/yyyy", units.dates, year),
                              FormatDateIn(DateOfMsecs(points.back().x), "m/d/yyyy", units.dates, year), figure(lowest),
                              figure(highest)});
    // Takes the first and last point as the ends in time, so the points must come in date order.
    QDateTimeAxis* x = TimeAxis(points.front().x, points.back().x, s.plotPixels, s.units.dates);
    chart->addAxis(x, Qt::AlignBottom);
    QValueAxis* y = ValueAxis(low, high, Q(ValueAxisTitle(kind, s.units)), l.axisFormat);
    chart->addAxis(y, Qt::AlignLeft);
    for (QAbstractSeries* series : all) {
        series->attachAxis(x);
        series->attachAxis(y);
    }
    chart->setTitle(caption);
    return built;
}

Line PointsOf(const std::vector<DatedValue>& values) {
    Line l;
    for (const DatedValue& v : values) l.points.push_back({Msecs(v.date), v.value});
    return l;
}

// Money per unit of fuel or distance, fill-up by fill-up.
BuiltChart PerUnitChart(const ChartSource& s, ChartKind kind, const std::vector<DatedValue>& values,
                        const char* axisFormat) {
    // Shown to a tenth of a cent under the pointer, while the axis may use fewer decimals.
    Line l = PointsOf(values);
    l.pattern = "##0.000";
    l.prefix = "$";
    l.axisFormat = axisFormat;
    return LineChart(s, kind, l);
}

} // namespace

BuiltChart MonthlyCostsChart(const ChartSource& s) {
    // A span too long for monthly bars is shown by year.
    return CostBarsChart(s, ChartKind::MonthlyCosts, MonthlyBars(s.tables, s.range, s.currentYear));
}

BuiltChart YearlyCostsChart(const ChartSource& s) {
    CostBars bars;
    bars.periods = YearlyCosts(s.tables, s.range, s.currentYear);
    // Must be set, since it picks side-by-side bars, year labels and the yearly title.
    bars.monthly = false;
    return CostBarsChart(s, ChartKind::YearlyCosts, bars);
}

namespace {

// Charges are named as such beside their points.
void MarksOfTable(Line& l, const ChartSource& s, int mode) {
    if (EnergyOfTable(s.units, mode) == Energy::Electricity) l.marksName = TrQ("Graphs", "Charges");
}

// The chart of either fuel table: ChartTable turns the kind into the table whose fill-ups are
// read, and the units follow that table.
BuiltChart EconomyChart(const ChartSource& s, ChartKind kind) {
    const int mode = ChartTable(kind);
    const MpgSeries mpg = MilesPerGallon(s.tables, s.range, s.currentYear, s.units, mode);
    Line l = PointsOf(mpg.points);
    MarksOfTable(l, s, mode);
    l.unit = " " + Tr("Units", EconomyName(TableUnits(s.units, mode).economy).c_str());
    // Built from mpg.points one for one and in the same order, so mpg.best and mpg.worst index
    // both lists. LineChart calls the extras only when there are points, which keeps these indexes
    // and front() valid.
    const std::vector<Point> points = l.points;
    const char* pattern = l.pattern;
    const VehicleUnits units = s.units;
    // The average as a dashed line, the best and the worst fill-ups marked.
    auto extras = [mpg, points, pattern, units](std::vector<QAbstractSeries*>& all, double& low, double& high,
                                                const std::function<void(const QPointF&, bool)>& describe) {
        auto* avg = new QLineSeries;
        avg->setName(Q(Fill(Tr("Graphs", "Average %1"), {ShowNumber(PlainDecimal(mpg.average), pattern, units)})));
        QPen pen(QColor(40, 40, 40));
        pen.setStyle(Qt::DashLine);
        pen.setWidth(2);
        avg->setPen(pen);
        // Two points at the same height, at the first and last date, are enough for a level line.
        avg->append(points.front().x, mpg.average);
        avg->append(points.back().x, mpg.average);
        auto* best = new QScatterSeries;
        best->setName(Q(Fill(Tr("Graphs", "Best %1"), {ShowNumber(PlainDecimal(mpg.points[mpg.best].value), pattern, units)})));
        best->setMarkerShape(QScatterSeries::MarkerShapeRectangle);
        best->setMarkerSize(13);
        best->setColor(QColor(40, 160, 60));
        best->append(points[mpg.best].x, points[mpg.best].y);
        auto* worst = new QScatterSeries;
        worst->setName(Q(Fill(Tr("Graphs", "Worst %1"), {ShowNumber(PlainDecimal(mpg.points[mpg.worst].value), pattern, units)})));
        worst->setMarkerShape(QScatterSeries::MarkerShapeRectangle);
        worst->setMarkerSize(13);
        worst->setColor(QColor(200, 30, 30));
        worst->append(points[mpg.worst].x, points[mpg.worst].y);
        // The series itself is the context, so the connection ends with it. connect keeps its own
        // copy of `describe`, which is only a reference here.
        for (QXYSeries* series : {static_cast<QXYSeries*>(best), static_cast<QXYSeries*>(worst)})
            QObject::connect(series, &QXYSeries::hovered, series, describe);
        all.insert(all.end(), {avg, best, worst});
        // Best and worst are points of the line and already counted; only the average can widen
        // the range.
        low = std::min(low, mpg.average);
        high = std::max(high, mpg.average);
    };
    BuiltChart built = LineChart(s, kind, l, extras);
    // Set after LineChart and so also on an empty chart, where charges without a reading may be
    // the reason that there are no points.
    built.note = ChargesWithoutReadingNote(ChargesWithoutReading(s.tables, s.range, s.currentYear, s.units, mode));
    return built;
}

BuiltChart PriceChart(const ChartSource& s, ChartKind kind) {
    return PerUnitChart(s, kind, PricePerGallon(s.tables, s.range, s.currentYear, ChartTable(kind)), "%.2f");
}

} // namespace

BuiltChart EconomyChart(const ChartSource& s) { return EconomyChart(s, ChartKind::MilesPerGallon); }

BuiltChart PricePerVolumeChart(const ChartSource& s) { return PriceChart(s, ChartKind::PricePerGallon); }

BuiltChart CostPerDistanceChart(const ChartSource& s) {
    // Costs per distance are small: with two decimals an axis label of 0.125 would lose its last
    // figure.
    return PerUnitChart(s, ChartKind::CostPerMile, CostPerMile(s.tables, s.range, s.currentYear), "%.3f");
}

BuiltChart CumulativeCostChart(const ChartSource& s) {
    Line l;
    // The totals run on from date to date, so each point holds all costs of the range up to it.
    for (const CumulativePoint& p : CumulativeCost(s.tables, s.range, s.currentYear))
        l.points.push_back({Msecs(p.date), p.total.ToDouble()});
    l.pattern = "###,##0.00";
    l.prefix = "$";
    l.axisFormat = "%.0f";
    l.colour = QColor(40, 110, 180);
    l.marksName = TrQ("Graphs", "Dates with costs");
    l.markSize = 5;
    return LineChart(s, ChartKind::CumulativeCost, l);
}

BuiltChart BuildChart(ChartKind kind, const ChartSource& s) {
    switch (kind) {
    case ChartKind::MonthlyCosts: return MonthlyCostsChart(s);
    case ChartKind::YearlyCosts: return YearlyCostsChart(s);
    case ChartKind::MilesPerGallon: return EconomyChart(s);
    case ChartKind::PricePerGallon: return PricePerVolumeChart(s);
    case ChartKind::CostPerMile: return CostPerDistanceChart(s);
    case ChartKind::CumulativeCost: return CumulativeCostChart(s);
    // The kind is passed on so that the table, caption and axis title are those of the second
    // fuel, with the same drawing code.
    case ChartKind::SecondEconomy: return EconomyChart(s, kind);
    case ChartKind::SecondPrice: return PriceChart(s, kind);
    }
    // Reached only by a value that is none of the kinds above; without a default case the compiler
    // can point out a kind that was not handled.
    return CumulativeCostChart(s);
}

} // namespace tukan
