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

struct AppState;
class Prompter;

// "Tukan Graphs: " and the vehicle's name: a choice of charts of its costs
// over a date range, values shown under the pointer, saving as PNG.
class GraphWindow : public QMainWindow {
    Q_OBJECT
public:
    GraphWindow(const GraphVehicle& vehicle, ExpenseTables tables, Prompter& prompter, int currentYear,
                QWidget* parent = nullptr);

    void ShowChart(ChartKind kind);
    QChartView* View() const { return view_; }
    // Writes the chart as a PNG under a line naming the vehicle and the
    // dates shown (also kept as the picture's title) and the window's note
    // on what the chart leaves out or shows otherwise (kept as its
    // description); false (with a message) when that fails.
    bool SaveImage(const QString& path);
    // "My Car (ABC123), 1/5/2024 to 2/28/2024": the vehicle and the dates the charts cover.
    QString ImageCaption() const;
    // F1 opens the manual at its graphs section.
    void InstallHelp(AppState& state);
    // Takes its size and place inside a screen's free area.
    void PlaceOnScreen(const QRect& available);
    void OnSaveImage();
    // Reads the From and To boxes; false (with a message) when one is not a date.
    bool ReadRange();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // The y axis title of a chart of money, and a chart's caption, in the vehicle's units.
    void BuildControls();
    // Width of the chart's plot area, near enough to space the axis labels.
    double PlotPixels() const;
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
    QLabel* noteLabel_ = nullptr;
    std::string note_; // the shown chart's
    // The view width the shown chart's axis labels were spaced for.
    int spacedFor_ = 0;
};

// Caption of each chart in the chart box, in ChartKind order.
QString ChartCaption(ChartKind kind);

} // namespace tukan
