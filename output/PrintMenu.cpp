/*
 * Prints the window's table after ending any cell edit, so that text still being typed reaches the
 * table before it is read.
 */
#include "output/PrintMenu.h"

#include "output/TablePrint.h"
#include "platform/qt/QtPrinter.h"
#include "storage/AppState.h"
#include "storage/MainView.h"

namespace tukan {

void PrintMenu(AppState& state, MainView& view, QWidget* window, bool tableShown, int gridRows) {
    view.EndCellEditing();
    QtPrinter printer(window, &state.PrintOutputFile);
    PrintTable(state, printer, tableShown, gridRows);
}

} // namespace tukan
