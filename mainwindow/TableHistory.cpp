/*
 * Turns edits of the table into undo steps by comparing the table before and after each one.
 * Change copies the table, runs the caller's edit and pushes the difference as a TableStep, which
 * undo and redo later apply backward or forward before calling AfterStep. The stack's clean mark
 * drives DataChanged, so Loaded and Saved have to be called when the table is loaded or saved.
 */
#include "mainwindow/TableHistory.h"

#include "storage/AppState.h"
#include "storage/TableChange.h"

#include <QUndoCommand>
#include <QUndoStack>

namespace tukan {

namespace {

class TableStep : public QUndoCommand {
public:
    TableStep(AppState& state, TableHistory& history, const QString& what, TableChange change)
        : QUndoCommand(what), s_(state), history_(history), change_(std::move(change)) {}

    void undo() override { Apply(false); }
    void redo() override {
        // The change is already made when the step is pushed.
        if (first_) {
            // QUndoStack::push calls redo at once, so this first call must not apply the change a
            // second time.
            first_ = false;
            return;
        }
        Apply(true);
    }

private:
    void Apply(bool forward) {
        ApplyChange(s_, change_, forward);
        if (history_.AfterStep) history_.AfterStep();
    }

    AppState& s_;
    TableHistory& history_;
    TableChange change_;
    bool first_ = true;
};

} // namespace

TableHistory::TableHistory(AppState& state, QObject* parent)
    : QObject(parent), s_(state), stack_(new QUndoStack(this)) {
    connect(stack_, &QUndoStack::cleanChanged, this, [this](bool clean) { s_.DataChanged = clean ? 0 : 1; });
}

void TableHistory::Change(const QString& what, const std::function<void()>& change) {
    const TableStore before = s_.TableData;
    const int rowsBefore = s_.RowCount;
    try {
        change();
    } catch (...) {
        // What the change did up to its failure can be undone as well.
        TableChange done = ChangeBetween(before, rowsBefore, s_.TableData, s_.RowCount);
        if (!done.Empty()) stack_->push(new TableStep(s_, *this, what, std::move(done)));
        throw;
    }
    TableChange done = ChangeBetween(before, rowsBefore, s_.TableData, s_.RowCount);
    if (done.Empty()) return;
    // The push can emit cleanChanged, whose handler sets DataChanged to 1. An edit that left the
    // flag at 0 would lose that without this copy.
    const int dataChanged = s_.DataChanged;
    stack_->push(new TableStep(s_, *this, what, std::move(done)));
    // A change whose own code decided the flag (a failed sort reloads) keeps it.
    s_.DataChanged = dataChanged;
}

void TableHistory::ReplaceRows(const QString& what, const TableStore& rows, int rowCount) {
    Change(what, [&] {
        s_.TableData = rows;
        s_.RowCount = rowCount;
        // Must be set inside the edit: Change puts back the value it finds right after the edit,
        // whatever the push did to it.
        s_.DataChanged = 1;
    });
}

void TableHistory::Loaded() {
    stack_->clear();
    stack_->setClean();
}

void TableHistory::Saved() { stack_->setClean(); }

} // namespace tukan
