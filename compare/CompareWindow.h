#pragma once

#include "compare/Comparison.h"

#include <QAbstractTableModel>
#include <QDialog>

#include <functional>
#include <set>
#include <string>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QSpinBox;
class QTableView;

namespace tukan {
struct AppState;
}

namespace tukan::compare {

class CompareChart;

// The lines of a comparison for the grid: a row per vehicle, then the totals.
class CompareModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit CompareModel(QObject* parent = nullptr) : QAbstractTableModel(parent) {}

    void Show(const Comparison* comparison, const std::set<std::string>* ticked);
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

    // A vehicle's tick changed (its plate).
    std::function<void(const std::string& plate, bool ticked)> OnTick;

private:
    const Line* LineAt(int row) const;

    const Comparison* c_ = nullptr;
    const std::set<std::string>* ticked_ = nullptr;
};

// "Tukan: Compare Vehicles": every listed vehicle (or those ticked) over a
// year, the last 12 months or a date range, sortable by any column, with
// the totals, a chart, Print... and Export....
class CompareWindow : public QDialog {
    Q_OBJECT
public:
    // `fleet` is read once by the caller; the window only recomputes.
    CompareWindow(AppState& state, std::vector<FleetVehicle> fleet, QWidget* opener);

    const Comparison& Shown() const { return comparison_; }
    QTableView* Grid() const { return grid_; }

    // How Print... and Export... reach outside (tests hand in their own).
    std::function<void(const Comparison&)> Print;
    std::function<std::string(const std::string& suggested)> AskExportPath;

    void OnPeriodChanged();
    void OnSort(int column);
    void OnPrint();
    void OnExport();

private:
    void BuildControls();
    // Computes the comparison for the period and the vehicles chosen, in the chosen order.
    void Recalculate();
    std::optional<Period> ChosenPeriod();
    void ShowNotes();

    AppState& s_;
    std::vector<FleetVehicle> fleet_;
    std::set<std::string> ticked_;
    Comparison comparison_;
    int sortColumn_ = -1;
    bool descending_ = false;
    CompareModel* model_ = nullptr;
    QComboBox* periodBox_ = nullptr;
    QSpinBox* yearBox_ = nullptr;
    QLineEdit* fromBox_ = nullptr;
    QLineEdit* toBox_ = nullptr;
    QCheckBox* tickedOnly_ = nullptr;
    QTableView* grid_ = nullptr;
    QLabel* notes_ = nullptr;
    QLabel* status_ = nullptr;
    QComboBox* chartBox_ = nullptr;
    CompareChart* chart_ = nullptr;
};

} // namespace tukan::compare
