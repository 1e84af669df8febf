#pragma once

#include <QPointer>
#include <QStyledItemDelegate>
#include "mainwindow/ExpenseModel.h"
#include "platform/qt/DataGrid.h"

#include <QLineEdit>

namespace tukan {

struct AppState;
class ExpenseModel;

// Cell editor of the expense grid: a FilteredEdit with the grid's keyboard
// filter, DataChanged on every change of the text.
class ExpenseDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    ExpenseDelegate(AppState& state, QObject* parent);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QLineEdit* CurrentEditor() const { return current_; }
    // The text a cell shows in its rectangle: a number that does not fit is
    // "###" (a cut number would read as another), anything else as it is.
    QString ShownText(const QStyleOptionViewItem& option, const QModelIndex& index) const;
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    AppState& s_;
    mutable QPointer<QLineEdit> current_;
};

// The expense grid Table1.
class ExpenseGrid : public DataGrid {
    Q_OBJECT
public:
    ExpenseGrid(AppState& state, ExpenseModel* model, QWidget* parent);

    ExpenseModel* Model() const { return model_; }
    ExpenseDelegate* Delegate() const { return delegate_; }

    // Rows and columns counted from 1.
    void SetCurrentCell(int row, int column);
    // Scrolls so that the current cell shows with as many rows above it as fit.
    void ShowCurrentFromTop();

    bool EditorActive() const { return state() == QAbstractItemView::EditingState; }
    void OpenEditor();
    // Ends cell editing, handing the text in as leaving the cell would.
    void EndEditing();
    // Closes the cell editor without handing its text in (the table under
    // it has just been changed by undo or redo).
    void DropEditing();


    void SetBackground(unsigned colour);
    void Refresh();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    // Tab and Enter go from the last stored column to the next row's first,
    // never onto the computed columns.
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    // Enter in an editor moves on to the next cell, as Tab does.
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

private:
    void KeepEditing(const ExpenseModel::Refusal& refused);

    AppState& s_;
    ExpenseModel* model_;
    ExpenseDelegate* delegate_;
};

} // namespace tukan
