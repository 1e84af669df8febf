#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QUndoStack;

namespace tukan {

struct AppState;
class TableStore;

// The undo history of the shown table since it was loaded: every change
// (typing, paste, deleted rows, filler rows, a sort, a restored version) is
// one step of a QUndoStack. The table is unchanged (DataChanged 0) exactly
// when the stack stands where the table was loaded or last saved.
class TableHistory : public QObject {
    Q_OBJECT
public:
    TableHistory(AppState& state, QObject* parent);

    QUndoStack* Stack() const { return stack_; }

    // Runs `change` over TableData and RowCount and keeps what it did as one
    // step; a change that alters nothing leaves no step.
    void Change(const QString& what, const std::function<void()>& change);
    // Replaces the table's rows as one step (an earlier version restored).
    void ReplaceRows(const QString& what, const TableStore& rows, int rowCount);

    // The table was loaded afresh: no history. Saved: this is the clean state.
    void Loaded();
    void Saved();

    // Called after undo or redo has changed the table.
    std::function<void()> AfterStep;

private:
    AppState& s_;
    QUndoStack* stack_;
};

} // namespace tukan
