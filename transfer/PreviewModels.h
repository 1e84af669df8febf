#pragma once

#include "transfer/Import.h"

#include <QAbstractTableModel>

namespace tukan::transfer {

// The rows a plan would add to one table, for a view: the source line, then
// the table's stored columns. Nothing is copied: the model reads the plan,
// which must outlive it. A refused table shows no rows.
class PlanRowsModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // Headings in the units of the vehicle the rows go to, its cells in
    // that vehicle's date order and marks with every digit they will hold.
    PlanRowsModel(const ImportPlan& plan, int mode, QObject* parent = nullptr, VehicleUnits units = {},
                  int currentYear = 0);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    const ImportPlan& plan_;
    int mode_;
    int columns_;
    VehicleUnits units_;
    int year_;
};

// Every source line's fate: line, what it becomes, the table, why.
class LineFatesModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { Line, Becomes, Table, Why, kColumns };
    explicit LineFatesModel(const ImportPlan& plan, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    const ImportPlan& plan_;
};

// Rows a view measures to size its columns: enough to see the usual widths,
// never the whole of a long file.
inline constexpr int kColumnSample = 200;

} // namespace tukan::transfer
