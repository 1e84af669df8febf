#include "mainwindow/ExpenseGrid.h"

#include "mainwindow/ExpenseModel.h"
#include "mainwindow/GridLogic.h"
#include "platform/Failure.h"
#include "platform/Handler.h"
#include "platform/qt/Colour.h"
#include "platform/qt/FilteredEdit.h"
#include "storage/AppState.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>

#include <QTimer>

#include <algorithm>
#include <cmath>

namespace tukan {

ExpenseDelegate::ExpenseDelegate(AppState& state, QObject* parent) : QStyledItemDelegate(parent), s_(state) {}

QWidget* ExpenseDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const {
    auto* editor = new FilteredEdit(parent);
    editor->setObjectName("Table1Editor");
    editor->setFrame(false);
    const int column = index.column() + 1;
    editor->setProperty("gridColumn", column);
    AppState* s = &s_;
    editor->SetRules({[s, column](int k) {
                          const KeyVerdict v = FilterKey(s->CurrentMode, column, k, true);
                          return v.action == KeyVerdict::Pass ? v.code : 0;
                      },
                      nullptr, 0});
    // A failing filter is reported and lets the key through.
    editor->OnFilterFailure = [s, column](int k) {
        Handler(s->Prompt, "Tukan keyboard filter error: ")
            .Report({s->CurrentMode, column, s->CurrentGridRow, s->RowCount, k});
        return true;
    };
    // Typed replacements count as edits too.
    connect(editor, &QLineEdit::textEdited, editor, [s] { s->DataChanged = 1; });
    current_ = editor;
    return editor;
}

ExpenseGrid::ExpenseGrid(AppState& state, ExpenseModel* model, QWidget* parent)
    : DataGrid(parent), s_(state), model_(model), delegate_(new ExpenseDelegate(state, this)) {
    setObjectName("Table1");
    setModel(model);
    setItemDelegate(delegate_);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed);
}

void ExpenseGrid::SetCurrentCell(int row, int column) {
    QModelIndex i = model_->index(row - 1, column - 1);
    if (!i.isValid()) return;
    setCurrentIndex(i);
    scrollTo(i);
}

void ExpenseGrid::ShowCurrentFromTop() {
    scrollToTop();
    scrollTo(currentIndex());
    // A grid not yet shown does not know its height: again once it does.
    QTimer::singleShot(0, this, [this] {
        scrollToTop();
        scrollTo(currentIndex());
    });
}

void ExpenseGrid::OpenEditor() {
    QModelIndex i = currentIndex();
    if (i.isValid()) edit(i);
}

void ExpenseGrid::EndEditing() {
    if (!EditorActive()) return;
    if (QLineEdit* editor = delegate_->CurrentEditor()) {
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

void ExpenseGrid::SetBackground(unsigned colour) {
    QPalette p = palette();
    const QColor c = ColourFromSetting(colour);
    p.setColor(QPalette::Base, c);
    p.setColor(QPalette::AlternateBase, c);
    setPalette(p);
}

void ExpenseGrid::Refresh() {
    model_->Refresh();
    viewport()->update();
}

void ExpenseGrid::keyPressEvent(QKeyEvent* event) {
    // Space on a cell that is not being edited opens the editor and types nothing.
    if (!EditorActive() && event->text() == " " && currentIndex().isValid() &&
        (model_->flags(currentIndex()) & Qt::ItemIsEditable) &&
        FilterKey(s_.CurrentMode, CurrentColumn(), ' ', false).action == KeyVerdict::OpenEditor) {
        OpenEditor();
        return;
    }
    DataGrid::keyPressEvent(event);
}

} // namespace tukan
