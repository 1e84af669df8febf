#include "mainwindow/ExpenseGrid.h"

#include "mainwindow/ExpenseModel.h"
#include "mainwindow/GridLogic.h"
#include "platform/Failure.h"
#include "platform/Handler.h"
#include "platform/qt/Colour.h"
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
    auto* editor = new QLineEdit(parent);
    editor->setObjectName("Table1Editor");
    editor->setFrame(false);
    editor->setProperty("gridColumn", index.column() + 1);
    AppState* s = &s_;
    connect(editor, &QLineEdit::textEdited, editor, [s] { s->DataChanged = 1; });
    current_ = editor;
    return editor;
}

bool ExpenseDelegate::eventFilter(QObject* object, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* editor = qobject_cast<QLineEdit*>(object);
        auto* key = static_cast<QKeyEvent*>(event);
        const QString typed = key->text();
        if (editor && typed.size() == 1 && typed[0].unicode() >= 32 && typed[0].unicode() != 127) {
            const int column = editor->property("gridColumn").toInt();
            const int k = typed[0].unicode();
            KeyVerdict v{KeyVerdict::Pass, k};
            try {
                v = FilterKey(s_.CurrentMode, column, k, true);
            } catch (...) {
                Handler(s_.Prompt, "Tukan keyboard filter error: ")
                    .Report({s_.CurrentMode, column, s_.CurrentGridRow, s_.RowCount, k});
            }
            if (v.action != KeyVerdict::Pass) return true;
            if (v.code != typed[0].unicode()) {
                editor->insert(QString(QChar(v.code)));
                s_.DataChanged = 1;
                return true;
            }
        }
    }
    return QStyledItemDelegate::eventFilter(object, event);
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
