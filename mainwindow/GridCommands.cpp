/*
 * Turns menu entries, shortcuts and heading clicks into changes of the shown table. A command
 * first asks TableShown, and the cell commands then take their rectangle from Selected. Those that
 * alter cells end any open cell editing, make the change inside history_->Change so that it can be
 * undone, and redraw or report afterwards. The cell work itself is done by CopyCells, PasteCells,
 * ClearCells and SortTable; DataChanged is set here for a paste or a clearing that did something.
 */
#include "mainwindow/GridCommands.h"

#include "platform/qt/Translation.h"

#include "mainwindow/ExpenseGrid.h"
#include "mainwindow/GridClipboard.h"
#include "mainwindow/TableHistory.h"
#include "platform/Handler.h"
#include "platform/Prompter.h"
#include "storage/AppState.h"
#include "storage/MainView.h"
#include "storage/TableEnergy.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMenu>
#include <QMenuBar>
#include <QUndoStack>

#include <algorithm>

namespace tukan {

GridCommands::GridCommands(AppState& state, MainView& view, ExpenseGrid* grid, TableHistory* history,
                           QObject* parent)
    : QObject(parent), s_(state), view_(view), grid_(grid), history_(history) {
    grid_->horizontalHeader()->setSectionsClickable(true);
    // Header sections count from 0, the table's columns from 1.
    connect(grid_->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int section) { SortByHeading(section + 1); });
}

QMenu* GridCommands::AddEditMenu(QMenuBar* bar) {
    QMenu* edit = bar->addMenu(TrQ("MainWindow", "&Edit"));
    edit->setObjectName("MEdit");
    QAction* undo = history_->Stack()->createUndoAction(edit, TrQ("MainWindow", "&Undo"));
    undo->setObjectName("MUndo");
    undo->setShortcut(QKeySequence::Undo);
    QAction* redo = history_->Stack()->createRedoAction(edit, TrQ("MainWindow", "&Redo"));
    redo->setObjectName("MRedo");
    // Ctrl+Shift+Z everywhere, and Ctrl+Y as well where the desktop has it.
    QList<QKeySequence> redoKeys = QKeySequence::keyBindings(QKeySequence::Redo);
    const QKeySequence ctrlShiftZ(Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
    // Removed first so that it cannot stand in the list twice, then put in front, because Qt takes
    // the first shortcut of a list as the primary one.
    redoKeys.removeAll(ctrlShiftZ);
    redoKeys.prepend(ctrlShiftZ);
    redo->setShortcuts(redoKeys);
    edit->addAction(undo);
    edit->addAction(redo);
    edit->addSeparator();

    struct Entry {
        const char* name;
        const char* caption;
        QKeySequence::StandardKey key;
        void (GridCommands::*handler)();
    };
    const Entry entries[] = {
        {"MCut", TR_NOOP("MainWindow", "Cu&t"), QKeySequence::Cut, &GridCommands::Cut},
        {"MCopy", TR_NOOP("MainWindow", "&Copy"), QKeySequence::Copy, &GridCommands::Copy},
        {"MPaste", TR_NOOP("MainWindow", "&Paste"), QKeySequence::Paste, &GridCommands::PasteClipboard},
        {"MClear", TR_NOOP("MainWindow", "&Delete"), QKeySequence::Delete, &GridCommands::ClearSelection},
    };
    for (const Entry& e : entries) {
        QAction* a = edit->addAction(TrQ("MainWindow", e.caption));
        a->setObjectName(e.name);
        a->setShortcut(e.key);
        // The keys act on the grid's cells; an open cell editor keeps its own.
        a->setShortcutContext(Qt::WindowShortcut);
        connect(a, &QAction::triggered, this, e.handler);
    }
    return edit;
}

// An empty licence plate means that no vehicle is chosen, so there is no table to work on even if
// the grid is visible.
bool GridCommands::TableShown() const {
    return !grid_->isHidden() && IsAnyTableMode(s_.CurrentMode) && !s_.CurrentVehicle.LicensePlate.empty();
}

// Cells picked apart give the rectangle around them all: row 2, column 3 with row 5, column 1
// gives rows 2 to 5, columns 1 to 3. False only when nothing is selected and there is no current
// cell either.
bool GridCommands::Selected(Rect& r, bool& wholeRows) const {
    const QModelIndexList cells = grid_->selectionModel()->selectedIndexes();
    wholeRows = false;
    if (cells.isEmpty()) {
        const QModelIndex i = grid_->currentIndex();
        if (!i.isValid()) return false;
        r = {i.row() + 1, i.column() + 1, i.row() + 1, i.column() + 1};
        return true;
    }
    r = {INT32_MAX, INT32_MAX, 0, 0};
    for (const QModelIndex& i : cells) {
        r.top = std::min(r.top, i.row() + 1);
        r.bottom = std::max(r.bottom, i.row() + 1);
        r.left = std::min(r.left, i.column() + 1);
        r.right = std::max(r.right, i.column() + 1);
    }
    const int rows = r.bottom - r.top + 1;
    // selectedRows lists only rows selected across their full width, so its size equals the span
    // only when no row in between is missing. Rows 2 and 4 alone span three rows but count two,
    // and are treated as single cells.
    wholeRows = rows > 0 && grid_->selectionModel()->selectedRows().size() == rows;
    if (wholeRows) {
        r.left = 1;
        r.right = LastStoredColumn(s_.CurrentMode);
        // In a fuel table a copy of whole rows takes the computed figures along. Clearing the same
        // rectangle is not affected, as ClearCells skips columns that are not stored.
        if (IsFuelMode(s_.CurrentMode)) r.right = kGridColumns;
    }
    return true;
}

void GridCommands::Copy() {
    if (!TableShown()) return;
    Rect r;
    bool rows = false;
    if (!Selected(r, rows)) return;
    Handler h(s_.Prompt, Tr("MainWindow", "Error copying cells: "));
    try {
        QGuiApplication::clipboard()->setText(QString::fromStdString(CopyCells(s_, r.top, r.left, r.bottom, r.right)));
    } catch (...) {
        h.Report();
    }
}

void GridCommands::Cut() {
    if (!TableShown()) return;
    // Copy has to come first, since ClearSelection empties the very cells it reads.
    Copy();
    ClearSelection();
}

void GridCommands::ClearSelection() {
    if (!TableShown()) return;
    Rect r;
    bool rows = false;
    if (!Selected(r, rows)) return;
    Handler h(s_.Prompt, Tr("MainWindow", "Error clearing cells: "));
    try {
        // Editing ends before the step begins, so the cells are not changed underneath an open
        // editor.
        view_.EndCellEditing();
        history_->Change(TrQ("MainWindow", "Delete"), [&] {
            if (ClearCells(s_, r.top, r.left, r.bottom, r.right)) s_.DataChanged = 1;
        });
        view_.RefreshGrid();
    } catch (...) {
        h.Report();
    }
}

void GridCommands::PasteClipboard() { Paste(QGuiApplication::clipboard()->text().toStdString()); }

void GridCommands::Paste(const std::string& text) {
    if (!TableShown() || text.empty()) return;
    Rect r;
    bool rows = false;
    if (!Selected(r, rows)) return;
    Handler h(s_.Prompt, Tr("MainWindow", "Error pasting cells: "));
    try {
        view_.EndCellEditing();
        PasteOutcome outcome;
        history_->Change(TrQ("MainWindow", "Paste"), [&] {
            // Only the top left corner of the selection counts: a larger text runs on past the
            // selected cells, down to the last row the grid's model has.
            outcome = PasteCells(s_, r.top, rows ? 1 : r.left, text, grid_->model()->rowCount());
            if (outcome.pasted > 0) s_.DataChanged = 1;
        });
        // Redrawn before the message box opens, so the accepted cells already show while the
        // refusals are being read. Of the notes only the first reaches the status line.
        view_.RefreshGrid();
        if (!outcome.refused.empty()) Tell(s_.Prompt, PasteRefusalMessage(outcome.refused));
        if (!outcome.notes.empty()) view_.ShowStatus(outcome.notes.front());
    } catch (...) {
        h.Report();
    }
}

void GridCommands::SortByHeading(int column) {
    if (!TableShown()) return;
    Handler h(s_.Prompt, Tr("MainWindow", "Error while preparing to sort table: "));
    try {
        view_.EndCellEditing();
        const SortRequest q = HeadingSortRequest(s_.CurrentMode, column, lastHeadingSort_);
        if (q.kind == NoSortKind) return;
        bool sorted = false;
        history_->Change(TrQ("MainWindow", "Sort"), [&] { sorted = SortTable(s_, view_, q); });
        if (!sorted) return;
        // Kept only after a sort that took place, because the next heading click hands it to
        // HeadingSortRequest as the previous sort.
        lastHeadingSort_ = q;
        view_.ShowStatus(SortedStatus(s_.CurrentMode, q, ShownUnits(s_)));
    } catch (...) {
        h.Report();
    }
}

} // namespace tukan
