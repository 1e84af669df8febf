#pragma once

#include "compare/Comparison.h"

#include <QWidget>

namespace tukan::compare {

// The comparison drawn: each vehicle's cost per month side by side, month by
// month, or each vehicle's cost per distance as a bar. At most kChartVehicles
// vehicles, the first in the table's order; the chart says so when it leaves some out.
class CompareChart : public QWidget {
    Q_OBJECT
public:
    enum class Kind { CostPerMonth, CostPerDistance };
    static constexpr int kChartVehicles = 8;

    explicit CompareChart(QWidget* parent = nullptr);

    void Show(const Comparison& comparison, Kind kind);
    // What the chart shows, for a screen reader and a test: a line per bar group.
    const QString& Description() const { return description_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void PaintMonthly(class QPainter& p, const QRect& area);
    void PaintPerDistance(class QPainter& p, const QRect& area);

    Comparison comparison_;
    Kind kind_ = Kind::CostPerMonth;
    QString description_;
    QString note_;
};

} // namespace tukan::compare
