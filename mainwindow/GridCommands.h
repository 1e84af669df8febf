#pragma once

#include "tools/SortLogic.h"

#include <QObject>

class QMenu;
class QMenuBar;

namespace tukan {

struct AppState;
class ExpenseGrid;
class MainView;
class TableHistory;

// The main window's Edit menu and the grid's desktop habits: undo and redo
// of every change to the shown table, cut, copy and paste of cells and rows
// as tab-separated text, Delete clearing the selected cells, and a click on a
// column heading sorting the table by that column.
class GridCommands : public QObject {
    Q_OBJECT
public:
    GridCommands(AppState& state, MainView& view, ExpenseGrid* grid, TableHistory* history, QObject* parent);

    // Adds "&Edit" with its standard keys to the menu bar.
    QMenu* AddEditMenu(QMenuBar* bar);

    void Copy();
    void Cut();
    // Pastes `text` at the selection (the first column for whole rows).
    void Paste(const std::string& text);
    void PasteClipboard();
    void ClearSelection();
    void SortByHeading(int column);

private:
    bool TableShown() const;
    struct Rect {
        int top, left, bottom, right;
    };
    // The selected cells' bounds (from 1), or the current cell.
    bool Selected(Rect& r, bool& wholeRows) const;

    AppState& s_;
    MainView& view_;
    ExpenseGrid* grid_;
    TableHistory* history_;
    SortRequest lastHeadingSort_;
};

} // namespace tukan
