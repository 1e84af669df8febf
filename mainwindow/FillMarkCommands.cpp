/*
 * Puts two checkable actions into the Edit menu and the same two objects into the grid's context
 * menu, so both menus share one check state. Triggering one flips the mark of the current row
 * inside an undo step, then redraws the grid and sets the status line. Opening either menu first
 * brings the actions in line with the row under the cursor. The handlers keep references to the
 * state and the view and a pointer to the history, so these must live as long as the connections
 * do.
 */
#include "mainwindow/FillMarkCommands.h"

#include "platform/qt/Translation.h"

#include "mainwindow/ExpenseGrid.h"
#include "mainwindow/FillMarkLogic.h"
#include "mainwindow/TableHistory.h"
#include "platform/Handler.h"
#include "platform/qt/DataGrid.h"
#include "storage/AppState.h"
#include "storage/MainView.h"

#include <QAction>
#include <QMenu>

namespace tukan {

void AddFillMarkEntries(AppState& s, MainView& view, ExpenseGrid* grid, TableHistory* history, QMenu* edit,
                        QObject* parent) {
    struct Entry {
        const char* name;
        const char* caption;
        FillMark mark;
    };
    const Entry entries[] = {
        {"MPartialFill", TR_NOOP("MainWindow", "P&artial Fill-Up"), FillMark::Partial},
        {"MMissedFill", TR_NOOP("MainWindow", "&Missed Fill-Up Before"), FillMark::Missed},
    };
    edit->addSeparator();
    QList<QAction*> marks;
    for (const Entry& e : entries) {
        QAction* a = edit->addAction(TrQ("MainWindow", e.caption));
        a->setObjectName(e.name);
        a->setCheckable(true);
        const FillMark mark = e.mark;
        QObject::connect(a, &QAction::triggered, parent, [&s, &view, history, a, mark] {
            Handler h(s.Prompt, Tr("MainWindow", "Error marking the fill-up: "));
            try {
                // The mark lives in the row's notes cell, which may be the one being edited, so
                // editing ends before the mark is read.
                view.EndCellEditing();
                const int row = view.CurrentGridRow();
                if (!CanMarkFillUp(s, row)) {
                    // Qt has already flipped the check when triggered arrives; this puts back what
                    // the row really holds.
                    a->setChecked(HasFillMark(s, row, mark));
                    view.ShowStatus(Tr("MainWindow", "Put the cursor on a fill-up to mark it."));
                    return;
                }
                // The row's own mark decides, not the check the entry showed.
                const bool on = !HasFillMark(s, row, mark);
                a->setChecked(on);
                bool changed = false;
                // The step is named by the caption without its mnemonic: "P&artial Fill-Up"
                // becomes "Partial Fill-Up".
                history->Change(a->text().remove('&'), [&] { changed = SetFillMark(s, row, mark, on); });
                view.RefreshGrid();
                if (changed) view.ShowStatus(FillMarkStatus(row, mark, on));
            } catch (...) {
                h.Report();
            }
        });
        marks.push_back(a);
    }
    // Each shows the mark of the row under the cursor when its menu opens.
    auto follow = [&s, &view, marks] {
        const int row = view.CurrentGridRow();
        for (int i = 0; i < marks.size(); ++i) {
            // Paired by position with the entries table above: changing its order or length means
            // changing this line too.
            const FillMark mark = i == 0 ? FillMark::Partial : FillMark::Missed;
            marks[i]->setVisible(IsFuelMode(s.CurrentMode));
            marks[i]->setEnabled(CanMarkFillUp(s, row));
            marks[i]->setChecked(HasFillMark(s, row, mark));
        }
    };
    QObject::connect(edit, &QMenu::aboutToShow, parent, follow);

    // The edit entries come first, the marks after them and after what others put there.
    QMenu* context = GridContextMenu(grid);
    // Inserting each entry before the same old front action keeps the order cut, copy, paste,
    // clear. With an empty menu it is null, and Qt then appends.
    QAction* first = context->actions().isEmpty() ? nullptr : context->actions().front();
    for (const char* name : {"MCut", "MCopy", "MPaste", "MClear"}) {
        if (QAction* a = edit->findChild<QAction*>(name)) context->insertAction(first, a);
    }
    if (first) context->insertSeparator(first);
    context->addSeparator();
    context->addActions(marks);
    QObject::connect(context, &QMenu::aboutToShow, parent, follow);
}

} // namespace tukan
