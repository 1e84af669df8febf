#include "output/PrintMenu.h"

#include "output/TablePrint.h"
#include "platform/qt/QtPrinter.h"

namespace tukan {

void MPrint(AppState& state, QWidget* window, bool tableShown, int gridRows) {
    QtPrinter printer(window);
    PrintTable(state, printer, tableShown, gridRows);
}

} // namespace tukan
