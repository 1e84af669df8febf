#pragma once

#include "graph/GraphData.h"

#include <QMainWindow>

class QChart;
class QChartView;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tukan {

class Prompter;

enum class ChartKind { MonthlyCosts, YearlyCosts, MilesPerGallon, PricePerGallon, CostPerMile, CumulativeCost };
inline constexpr int kChartKinds = 6;

// "Tukan Graphs: " and the vehicle's name: a choice of charts of its costs
// over a date range, values shown under the pointer, saving as PNG.
class GraphWindow : public QMainWindow {
    Q_OBJECT
public:
    GraphWindow(const GraphVehicle& vehicle, ExpenseTables tables, Prompter& prompter, int currentYear,
                QWidget* parent = nullptr);

    void ShowChart(ChartKind kind);
    ChartKind CurrentChart() const { return current_; }
    QChartView* View() const { return view_; }
    // Writes the chart as a PNG; false (with a message) when that fails.
    bool SaveImage(const QString& path);
    void OnSaveImage();
    // Reads the From and To boxes; false (with a message) when one is not a date.
    bool ReadRange();

private:
    void BuildControls();
    QChart* BuildChart(ChartKind kind);
    void ShowValue(const QString& text);

    GraphVehicle vehicle_;
    ExpenseTables tables_;
    Prompter& prompt_;
    int currentYear_;
    DateRange range_;
    ChartKind current_ = ChartKind::MonthlyCosts;
    QComboBox* chartBox_ = nullptr;
    QLineEdit* fromBox_ = nullptr;
    QLineEdit* toBox_ = nullptr;
    QPushButton* showButton_ = nullptr;
    QPushButton* saveImageButton_ = nullptr;
    QChartView* view_ = nullptr;
    QLabel* valueLabel_ = nullptr;
};

// Caption of each chart in the chart box, in ChartKind order.
QString ChartCaption(ChartKind kind);

} // namespace tukan
