#pragma once

#include <QTableView>

class QMenu;

namespace tukan {

// The one context menu of a grid ("GridContextMenu"), made at the first
// call: every part of the program adds its entries to it, and a right click
// on a cell makes that cell current (unless it is in the selection) and
// shows the menu.
QMenu* GridContextMenu(QAbstractItemView* grid);

// What both grids of the program share: rows and columns counted from 1,
// the whole-row highlight of a delete question, column resizing only while
// permitted, and widths in characters of the grid's font.
class DataGrid : public QTableView {
    Q_OBJECT
public:
    explicit DataGrid(QWidget* parent);

    // Row 0 means no current row.
    int CurrentRow() const;
    int CurrentColumn() const;

    void HighlightRow(bool on);
    void SetResizePermission(bool on);
    bool ResizePermission() const { return resizeAllowed_; }

    double CharWidth() const;
    void SetColumnWidthChars(int column, double chars);
    double ColumnWidthChars(int column) const;

    // Typing on a cell that cannot be edited must not jump to another row
    // whose text starts the same way: the typing would be lost there.
    void keyboardSearch(const QString&) override {}

private:
    bool resizeAllowed_ = false;
};

} // namespace tukan
