/*
 * Sets up a table view with fixed sections and single-cell selection, and offers its cells and
 * widths in the caller's terms. Rows and columns count from 1 outside and from 0 in Qt, so the
 * conversion happens in these methods. GridContextMenu works on any item view and keeps its menu
 * as a child of the view, found again by object name.
 */
#include "platform/qt/DataGrid.h"

#include <QFontMetricsF>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMenu>

#include <algorithm>
#include <cmath>

namespace tukan {

namespace {
// Room for the cell's margins, so that a column n characters wide shows n characters.
constexpr int kCellPadding = 10;
} // namespace

QMenu* GridContextMenu(QAbstractItemView* grid) {
    // Later calls end here, so the signal is connected only once and callers share one menu.
    if (auto* menu = grid->findChild<QMenu*>("GridContextMenu", Qt::FindDirectChildrenOnly)) return menu;
    auto* menu = new QMenu(grid);
    menu->setObjectName("GridContextMenu");
    grid->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(grid, &QWidget::customContextMenuRequested, menu, [grid, menu](const QPoint& at) {
        const QModelIndex cell = grid->indexAt(at);
        if (!cell.isValid()) return;
        // A cell already selected is left alone, since making it current could drop the rest of
        // the selection.
        if (!grid->selectionModel()->isSelected(cell)) grid->setCurrentIndex(cell);
        menu->popup(grid->viewport()->mapToGlobal(at));
    });
    return menu;
}

DataGrid::DataGrid(QWidget* parent) : QTableView(parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setWordWrap(false);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setHighlightSections(false);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
}

int DataGrid::CurrentRow() const {
    QModelIndex i = currentIndex();
    return i.isValid() ? i.row() + 1 : 0;
}

int DataGrid::CurrentColumn() const {
    QModelIndex i = currentIndex();
    return i.isValid() ? i.column() + 1 : 0;
}

void DataGrid::HighlightRow(bool on) {
    QModelIndex i = currentIndex();
    if (on) {
        // Must come before selectRow, which selects nothing in a single-selection view whose
        // behaviour is SelectItems.
        setSelectionBehavior(QAbstractItemView::SelectRows);
        if (i.isValid()) selectRow(i.row());
    } else {
        setSelectionBehavior(QAbstractItemView::SelectItems);
        if (i.isValid()) selectionModel()->select(i, QItemSelectionModel::ClearAndSelect);
    }
    viewport()->update();
}

void DataGrid::SetResizePermission(bool on) {
    resizeAllowed_ = on;
    horizontalHeader()->setSectionResizeMode(on ? QHeaderView::Interactive : QHeaderView::Fixed);
}

double DataGrid::CharWidth() const {
    // Digits are what the narrow columns hold, and in most fonts they are
    // wider than the average character.
    QFontMetricsF fm(font());
    double w = std::max(fm.averageCharWidth(), fm.horizontalAdvance(QLatin1Char('0')));
    return w > 0 ? w : 7.0;
}

void DataGrid::SetColumnWidthChars(int column, double chars) {
    // With characters 7 pixels wide, 8 characters give 56 + 10 = 66 pixels; ColumnWidthChars takes
    // the 10 off again and returns 8.
    setColumnWidth(column - 1, static_cast<int>(std::lround(chars * CharWidth())) + kCellPadding);
}

double DataGrid::ColumnWidthChars(int column) const {
    // A column narrower than the padding, such as a hidden one, counts as 0 characters rather than
    // a negative width.
    return std::max(0, columnWidth(column - 1) - kCellPadding) / CharWidth();
}

} // namespace tukan
