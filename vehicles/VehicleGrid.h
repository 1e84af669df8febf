#pragma once

#include <QAbstractTableModel>
#include "platform/qt/DataGrid.h"

namespace tukan {

struct AppState;
class VehicleSelection;

// Shows the vehicle list for the grid: field c of entry r in row r, column c.
class VehicleGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    VehicleGridModel(AppState& state, const VehicleSelection& selection, QObject* parent);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // Follows the selection's row count and texts.
    void Refresh();

private:
    AppState& s_;
    const VehicleSelection& selection_;
    int shownRows_ = 0;
    mutable bool reporting_ = false;
};

// The grid VehicleGrid: display only, widths in characters of its font.
class VehicleGrid : public DataGrid {
    Q_OBJECT
public:
    VehicleGrid(VehicleGridModel* model, QWidget* parent);

    // Rows counted from 1.
    void SetCurrentRow(int row);

signals:
    // A double-click on a row, which has become the current row.
    void RowDoubleClicked();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};

} // namespace tukan
