/*
 * Draws a comparison of vehicles as a chart, either as groups of upright bars month by month or as
 * one horizontal bar per vehicle for the cost per distance. Show stores a copy of the comparison,
 * builds the note and the description for screen readers, and asks for a repaint. paintEvent later
 * works from what Show stored: it puts the note on top and hands the rest of the area to one of
 * two painters. Show and both painters pick their vehicles through Charted, so description, note
 * and bars cover the same ones.
 */
#include "compare/CompareChart.h"

#include "platform/Patterns.h"
#include "platform/Tr.h"
#include "platform/Values.h"
#include "platform/qt/Text.h"

#include <QPainter>
#include <QPaintEvent>

#include <algorithm>
#include <cmath>

namespace tukan::compare {

namespace {

// Told apart on a light and on a dark background alike.
const QColor kSeries[] = {QColor(0x4E, 0x79, 0xA7), QColor(0xF2, 0x8E, 0x2B), QColor(0xE1, 0x57, 0x59),
                          QColor(0x76, 0xB7, 0xB2), QColor(0x59, 0xA1, 0x4F), QColor(0xED, 0xC9, 0x48),
                          QColor(0xB0, 0x7A, 0xA1), QColor(0xFF, 0x9D, 0xA7)};

// The lines a chart draws: vehicles with a figure, in the table's order.
std::vector<std::size_t> Charted(const Comparison& c, int column) {
    // Holds indexes into c.lines, which serve for c.monthly as well. Lines without a key in the
    // column are passed over and do not use up the limit; PaintPerDistance relies on this when it
    // reads the keys unchecked.
    std::vector<std::size_t> out;
    for (std::size_t i = 0; i < c.lines.size() && out.size() < CompareChart::kChartVehicles; ++i)
        if (c.lines[i].keys[static_cast<std::size_t>(column)]) out.push_back(i);
    return out;
}

// Counts without Charted's limit, so Show can tell whether vehicles were left out.
std::size_t WithFigure(const Comparison& c, int column) {
    std::size_t n = 0;
    for (const Line& l : c.lines) n += l.keys[static_cast<std::size_t>(column)] ? 1 : 0;
    return n;
}

// A round step for an axis up to `top`: 1, 2 or 5 times a power of ten.
double AxisStep(double top) {
    // The logarithm below has no finite value for zero, as when every month is without cost.
    if (top <= 0) return 1;
    // Aims at about four steps. For a top of 900, rough is 225 and power 100; 100 and 200 are too
    // small, so the step is 500.
    const double rough = top / 4;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    for (double m : {1.0, 2.0, 5.0, 10.0})
        if (m * power >= rough) return m * power;
    return 10 * power;
}

QString AxisText(double value, const VehicleUnits& u) { return Q(ShowMarks(FormatPattern(PlainDecimal(value), "###,###,##0"), u.mark)); }

} // namespace

CompareChart::CompareChart(QWidget* parent) : QWidget(parent) {
    setObjectName("CompareChart");
    setMinimumHeight(180);
    setAccessibleName(Q(Tr("Compare", "Chart of the comparison")));
}

void CompareChart::Show(const Comparison& comparison, Kind kind) {
    // The copy lets a paint come long after this call, when the caller's object may be gone. From
    // here on the copy is the one read.
    comparison_ = comparison;
    kind_ = kind;
    const Comparison& c = comparison_;
    const int column = kind == Kind::CostPerMonth ? TotalCost : CostPerDistance;
    const std::vector<std::size_t> lines = Charted(c, column);
    // Both texts are built up by appending, so what an earlier call left must go first.
    description_.clear();
    note_.clear();
    if (kind == Kind::CostPerMonth) {
        description_ = Q(Tr("Compare", "Cost per month"));
        for (std::size_t i : lines) {
            description_ += "\n" + Q(Fill(Tr("Compare", "%1:"), {c.lines[i].texts[VehicleName]}));
            // Months without cost are read out too, though they get no bar. Amounts here are in
            // the vehicle's own units, while the axis is labelled in the common ones.
            for (std::size_t m = 0; m < c.monthLabels.size(); ++m)
                description_ += " " + Q(c.monthLabels[m]) + " " + Q(ShowMoney(FormatPattern(PlainDecimal(c.monthly[i][m]), "###,##0.00"), c.lines[i].units));
        }
    } else {
        description_ = Q(Fill(Tr("Compare", "Cost per %1"), {DistanceSingular(c.common.distance)}));
        for (std::size_t i : lines)
            description_ += "\n" + Q(Fill(Tr("Compare", "%1: %2"), {c.lines[i].texts[VehicleName], c.lines[i].texts[CostPerDistance]}));
    }
    const std::size_t all = WithFigure(c, column);
    if (all > lines.size())
        note_ = Q(Fill(Tr("Compare", "The first %1 of %2 vehicles in the table's order."),
                       {std::to_string(lines.size()), std::to_string(all)}));
    if (c.mixedCurrencies)
        note_ += (note_.isEmpty() ? QString() : QString("  ")) + Q(Tr("Compare", "Amounts in other currencies are not converted."));
    // Replaces the note instead of adding to it, as a remark on currencies means nothing without
    // bars. It must therefore come after the other two.
    if (lines.empty()) note_ = Q(Tr("Compare", "No vehicle has a figure to chart in the period."));
    // The note is only painted on the widget, so a screen reader gets it through the description.
    if (!note_.isEmpty()) description_ += "\n" + note_;
    setAccessibleDescription(description_);
    update();
}

void CompareChart::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor text = palette().color(QPalette::WindowText);
    p.setPen(text);
    const int line = fontMetrics().height();
    QRect area = rect().adjusted(8, 4, -8, -4);
    if (!note_.isEmpty()) {
        // The bottom is pulled up until one text line remains: with an area 200 high and a line of
        // 16, 184 are taken off. The chart then starts 2 pixels below that line.
        p.drawText(area.adjusted(0, 0, 0, -(area.height() - line)), Qt::AlignLeft | Qt::AlignVCenter, note_);
        area.setTop(area.top() + line + 2);
    }
    if (kind_ == Kind::CostPerMonth) PaintMonthly(p, area);
    else PaintPerDistance(p, area);
}

void CompareChart::PaintMonthly(QPainter& p, const QRect& whole) {
    const Comparison& c = comparison_;
    const std::vector<std::size_t> lines = Charted(c, TotalCost);
    // The bar and group widths below are divided by these two counts.
    if (lines.empty() || c.monthLabels.empty()) return;
    const QColor text = palette().color(QPalette::WindowText);
    const QFontMetrics fm = fontMetrics();
    const int line = fm.height();

    // The legend across the top.
    int x = whole.left();
    for (std::size_t k = 0; k < lines.size(); ++k) {
        const QString name = Q(c.lines[lines[k]].texts[VehicleName]);
        // The colour follows the position k among the charted lines, as it does for the bars
        // below, so legend and bars agree. Past the last colour they start again from the first.
        p.fillRect(QRect(x, whole.top() + line / 4, line / 2, line / 2), kSeries[k % std::size(kSeries)]);
        p.setPen(text);
        p.drawText(QPoint(x + line, whole.top() + fm.ascent()), name);
        x += line + fm.horizontalAdvance(name) + line;
    }

    double top = 0;
    for (std::size_t i : lines)
        for (double v : c.monthly[i]) top = std::max(top, v);
    const double step = AxisStep(top);
    // Rounds the axis up to a whole step: a top of 900 with step 500 gives 1000. With no costs at
    // all the rounding gives 0, and the step of 1 takes its place, so the divisions by axisTop
    // hold.
    const double axisTop = std::max(step, std::ceil(top / step) * step);
    const int labelWidth = fm.horizontalAdvance(AxisText(axisTop, c.common)) + 6;
    // Two text lines are taken off the height, one for the legend above and one for the month
    // labels below.
    const QRect plot(whole.left() + labelWidth, whole.top() + line + 4, whole.width() - labelWidth,
                     whole.height() - 2 * line - 8);
    if (plot.height() <= 10 || plot.width() <= 10) return;

    p.setPen(text);
    // The half step of slack keeps the topmost line, which adding up fractional steps could
    // otherwise push just past axisTop.
    for (double v = 0; v <= axisTop + step / 2; v += step) {
        const int y = plot.bottom() - static_cast<int>(v / axisTop * plot.height());
        p.drawText(QRect(whole.left(), y - line / 2, labelWidth - 4, line), Qt::AlignRight | Qt::AlignVCenter,
                   AxisText(v, c.common));
        p.setPen(QPen(text, 0, Qt::DotLine));
        p.drawLine(plot.left(), y, plot.right(), y);
        // Back to the solid pen for the next label, and after the loop for the month labels and
        // the base line.
        p.setPen(text);
    }
    const std::size_t months = c.monthLabels.size();
    // Each month gets an equal share of the width, and its bars fill the middle 80 percent. With
    // 600 pixels, 12 months and 4 vehicles, a group is 50 wide, a bar 10, and the margin on each
    // side 5.
    const double group = static_cast<double>(plot.width()) / static_cast<double>(months);
    const double bar = std::max(1.0, (group * 0.8) / static_cast<double>(lines.size()));
    // Month labels as many as fit, evenly.
    const int labelRoom = fm.horizontalAdvance("Mmm 0000") + 8;
    // A label needing 70 pixels over groups of 50 gives 2, so every second month is labelled.
    const std::size_t every = std::max<std::size_t>(1, static_cast<std::size_t>(std::ceil(labelRoom / group)));
    for (std::size_t m = 0; m < months; ++m) {
        const double left = plot.left() + group * static_cast<double>(m) + group * 0.1;
        for (std::size_t k = 0; k < lines.size(); ++k) {
            const double v = c.monthly[lines[k]][m];
            if (v <= 0) continue;
            const double h = v / axisTop * plot.height();
            p.fillRect(QRectF(left + bar * static_cast<double>(k), plot.bottom() - h, bar, h),
                       kSeries[k % std::size(kSeries)]);
        }
        if (m % every == 0)
            p.drawText(QRectF(plot.left() + group * static_cast<double>(m), plot.bottom() + 2, group * every, line),
                       Qt::AlignHCenter | Qt::AlignTop, Q(c.monthLabels[m]));
    }
    // Drawn last so that the base line lies over the feet of the bars.
    p.drawLine(plot.bottomLeft(), plot.bottomRight());
}

void CompareChart::PaintPerDistance(QPainter& p, const QRect& whole) {
    const Comparison& c = comparison_;
    const std::vector<std::size_t> lines = Charted(c, CostPerDistance);
    // The row height below is divided by the number of lines.
    if (lines.empty()) return;
    const QColor text = palette().color(QPalette::WindowText);
    const QFontMetrics fm = fontMetrics();
    int nameWidth = 0, valueWidth = 0;
    double top = 0;
    for (std::size_t i : lines) {
        nameWidth = std::max(nameWidth, fm.horizontalAdvance(Q(c.lines[i].texts[VehicleName])));
        valueWidth = std::max(valueWidth, fm.horizontalAdvance(Q(c.lines[i].texts[CostPerDistance])));
        top = std::max(top, *c.lines[i].keys[CostPerDistance]);
    }
    // The rows share the height, 60 each for three vehicles in 180, but none gets lower than its
    // text needs. When that makes them too tall together, the loop below stops at the first row
    // whose text would not fit.
    const int rowHeight = std::max(fm.height() + 4, whole.height() / static_cast<int>(lines.size()));
    const int barLeft = whole.left() + nameWidth + 8;
    // Room for the widest figure is kept free to the right of the longest bar. The minimum of 10
    // keeps the width positive in a narrow window.
    const int barRoom = std::max(10, whole.right() - barLeft - valueWidth - 8);
    for (std::size_t k = 0; k < lines.size(); ++k) {
        const Line& l = c.lines[lines[k]];
        const int y = whole.top() + static_cast<int>(k) * rowHeight;
        if (y + fm.height() > whole.bottom()) break;
        p.setPen(text);
        p.drawText(QRect(whole.left(), y, nameWidth, rowHeight), Qt::AlignRight | Qt::AlignVCenter, Q(l.texts[VehicleName]));
        const double v = *l.keys[CostPerDistance];
        // The largest figure takes the full room: 3 against a largest of 4 in 200 pixels gives
        // 150. When all figures are zero the division is skipped.
        const int w = top > 0 ? static_cast<int>(v / top * barRoom) : 0;
        const int h = std::max(4, rowHeight - 8);
        // At least one pixel wide, so that a vehicle with a tiny or zero figure still shows its
        // colour.
        p.fillRect(QRect(barLeft, y + (rowHeight - h) / 2, std::max(1, w), h), kSeries[k % std::size(kSeries)]);
        p.drawText(QRect(barLeft + w + 6, y, valueWidth + 4, rowHeight), Qt::AlignLeft | Qt::AlignVCenter,
                   Q(l.texts[CostPerDistance]));
    }
}

} // namespace tukan::compare
