/*
 * Feeds two read-only preview tables straight from an import plan: the rows it would add to one
 * table, and the fate of every source line. The view asks for counts, cells and headings, and each
 * answer is worked out from the plan at that moment. Both models send no change signals, so the
 * plan has to stay as it is while a view shows them.
 */
#include "transfer/PreviewModels.h"

#include "platform/qt/Translation.h"
#include "storage/Columns.h"
#include "platform/qt/Text.h"

#include <algorithm>

namespace tukan::transfer {

// The mode indexes the plan's per-table arrays unchecked, so it must be a table the plan has.
PlanRowsModel::PlanRowsModel(const ImportPlan& plan, int mode, QObject* parent, VehicleUnits units, int currentYear)
    : QAbstractTableModel(parent), plan_(plan), mode_(mode), columns_(std::min(ColumnCount(mode), kStoredColumns)),
      units_(std::move(units)), year_(currentYear) {}

int PlanRowsModel::rowCount(const QModelIndex& parent) const {
    // The table is flat: a valid parent is a cell, and cells have no children.
    if (parent.isValid() || plan_.refused[mode_]) return 0;
    return static_cast<int>(plan_.newRows[mode_].size());
}

int PlanRowsModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : columns_ + 1; }

QVariant PlanRowsModel::data(const QModelIndex& index, int role) const {
    // Asking rowCount() here also keeps a refused table's rows out of reach.
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= rowCount()) return {};
    const auto r = static_cast<std::size_t>(index.row());
    if (index.column() == 0) return plan_.newLines[mode_][r];
    // The line number takes view column 0, so view column 1 reads stored cell 0; the formatting
    // and heading calls take the view's own number.
    return Q(StoredCellShown(mode_, index.column(), plan_.newRows[mode_][r][static_cast<std::size_t>(index.column() - 1)],
                             units_, year_));
}

QVariant PlanRowsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal) return {};
    return section == 0 ? TrQ("Transfer", "Line") : Q(ShownHeading(mode_, section, units_));
}

LineFatesModel::LineFatesModel(const ImportPlan& plan, QObject* parent) : QAbstractTableModel(parent), plan_(plan) {}

int LineFatesModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(plan_.fates.size());
}

int LineFatesModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kColumns; }

QVariant LineFatesModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= rowCount()) return {};
    const LineFate& f = plan_.fates[static_cast<std::size_t>(index.row())];
    switch (index.column()) {
    case Line: return f.line;
    case Becomes: return Q(FateWord(f.kind));
    case Table: return Q(TableName(f.mode));
    case Why: return Q(plan_.Reason(f));
    default: return {};
    }
}

QVariant LineFatesModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal) return {};
    // These stand in the order of the Column enum, since the section number indexes them; they are
    // translated at each request.
    static const char* const names[kColumns] = {TR_NOOP("Transfer", "Line"), TR_NOOP("Transfer", "Becomes"),
                                                TR_NOOP("Transfer", "Table"), TR_NOOP("Transfer", "Why")};
    return section >= 0 && section < kColumns ? TrQ("Transfer", names[section]) : QVariant();
}

} // namespace tukan::transfer
