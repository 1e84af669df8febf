#pragma once

class QMenu;
class QObject;

namespace tukan {

struct AppState;
class ExpenseGrid;
class MainView;
class TableHistory;

// "Partial Fill-Up" and "Missed Fill-Up Before" for the gasoline row under
// the cursor, in the Edit menu and in the grid's context menu (beside the
// Edit menu's cut, copy, paste and delete); each is a step of the undo
// history and is said on the status line.
void AddFillMarkEntries(AppState& state, MainView& view, ExpenseGrid* grid, TableHistory* history, QMenu* edit,
                        QObject* parent);

} // namespace tukan
