/*
 * Shows the vehicle selection as a read-only Qt table. The model turns Qt's indexes from 0 into
 * the selection's rows and columns from 1 and fetches each text on demand. It hands out its own
 * copy of the row count, so after the selection changes Refresh must be called before the views
 * see it. The grid reports a double-click on a row as a signal.
 */
#include "vehicles/VehicleGrid.h"

#include "platform/Tr.h"
#include "platform/Failure.h"
#include "platform/Prompter.h"
#include "storage/AppState.h"
#include "vehicles/VehicleSelection.h"

#include <QFontMetricsF>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMouseEvent>

#include <algorithm>
#include <cmath>

namespace tukan {

VehicleGridModel::VehicleGridModel(AppState& state, const VehicleSelection& selection, QObject* parent)
    : QAbstractTableModel(parent), s_(state), selection_(selection), shownRows_(selection.Rows()) {}

int VehicleGridModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : shownRows_; }

int VehicleGridModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kSelectionColumns; }

QVariant VehicleGridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || role != Qt::DisplayRole) return {};
    const int row = index.row() + 1;
    const int column = index.column() + 1;
    // Qt calls this while painting, so a failure is reported here and the cell left blank; the
    // exception must not travel up through Qt.
    try {
        return QString::fromStdString(selection_.CellText(row, column));
    } catch (...) {
        Failure f = CurrentFailure();
        // One box at a time: the box itself makes the grid paint again.
        if (!reporting_) {
            reporting_ = true;
            Tell(s_.Prompt, ErrorMessage(Tr("Vehicles", "Internal error with vehicle list data: "), f, {row, column}));
            reporting_ = false;
        }
        return {};
    }
}

QVariant VehicleGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) return {};
    if (orientation == Qt::Horizontal) return QString::fromStdString(VehicleSelection::Heading(section + 1));
    return section + 1;
}

Qt::ItemFlags VehicleGridModel::flags(const QModelIndex& index) const {
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

// The count changes between the begin and end of the reset, as Qt requires, because views ask for
// rowCount again at the end. With the same count only the texts are announced as changed, which
// keeps the current row.
void VehicleGridModel::Refresh() {
    if (selection_.Rows() != shownRows_) {
        beginResetModel();
        shownRows_ = selection_.Rows();
        endResetModel();
    } else if (shownRows_ > 0) {
        emit dataChanged(index(0, 0), index(shownRows_ - 1, kSelectionColumns - 1), {Qt::DisplayRole});
    }
}

VehicleGrid::VehicleGrid(VehicleGridModel* model, QWidget* parent) : DataGrid(parent) {
    setObjectName("VehicleGrid");
    setModel(model);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTabKeyNavigation(false);
    verticalHeader()->hide();
    horizontalHeader()->setStretchLastSection(false);
}

// Rows outside the model are ignored. The current column is kept; with no current cell it is -1
// and becomes 0.
void VehicleGrid::SetCurrentRow(int row) {
    if (row < 1 || row > model()->rowCount()) return;
    int column = std::max(0, currentIndex().column());
    setCurrentIndex(model()->index(row - 1, column));
}

void VehicleGrid::mouseDoubleClickEvent(QMouseEvent* event) {
    QModelIndex i = indexAt(event->position().toPoint());
    if (!i.isValid()) {
        DataGrid::mouseDoubleClickEvent(event);
        return;
    }
    // The row becomes current before the signal goes out, so a listener can act on the current
    // row.
    setCurrentIndex(i);
    event->accept();
    emit RowDoubleClicked();
}

} // namespace tukan
