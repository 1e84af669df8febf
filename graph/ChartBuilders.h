#pragma once

#include "graph/GraphData.h"

#include <QString>

#include <functional>
#include <memory>
#include <string>

class QChart;
class QObject;

namespace tukan {

// What a chart is drawn from, and where it says the value under the pointer.
struct ChartSource {
    const ExpenseTables& tables;
    const DateRange& range;
    int currentYear;
    const VehicleUnits& units;
    // Width of the chart's plot area, near enough to space the axis labels.
    double plotPixels;
    // Owns the pointer connections; showValue("") clears the value.
    QObject* owner;
    std::function<void(const QString&)> showValue;
};

// A chart, "No data" when there is none, and the note it brings beside it
// (a span too long for monthly bars shown by year).
struct BuiltChart {
    std::unique_ptr<QChart> chart;
    std::string note;
    // What the chart shows, in words, for a screen reader: its span and figures.
    std::string description;
};

// One builder per chart. Each may throw when the tables cannot be read.
BuiltChart MonthlyCostsChart(const ChartSource& source);
BuiltChart YearlyCostsChart(const ChartSource& source);
BuiltChart EconomyChart(const ChartSource& source);
BuiltChart PricePerVolumeChart(const ChartSource& source);
BuiltChart CostPerDistanceChart(const ChartSource& source);
BuiltChart CumulativeCostChart(const ChartSource& source);
// The builder of a kind.
BuiltChart BuildChart(ChartKind kind, const ChartSource& source);

} // namespace tukan
