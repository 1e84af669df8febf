#include "mainwindow/ExpenseGrid.h"

#include "platform/Tr.h"

#include "mainwindow/ExpenseModel.h"
#include "mainwindow/GridLogic.h"
#include "platform/Failure.h"
#include "platform/Handler.h"
#include "platform/Values.h"
#include "platform/qt/Colour.h"
#include "platform/qt/FilteredEdit.h"
#include "storage/AppState.h"

#include <QGuiApplication>
#include <QApplication>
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
                          const KeyVerdict v = FilterKey(s->CurrentMode, column, k, true, s->CurrentUnits);
                          return v.action == KeyVerdict::Pass ? v.code : 0;
                      },
                      nullptr, 0});
    // A failing filter is reported and lets the key through.
    editor->OnFilterFailure = [s, column](int k) {
        Handler(s->Prompt, Tr("MainWindow", "Tukan keyboard filter error: "))
            .Report({s->CurrentMode, column, s->CurrentGridRow, s->RowCount, k});
        return true;
    };
    // Undo and redo in a cell with nothing of its own to take back reach the
    // table's history.
    editor->installEventFilter(const_cast<ExpenseDelegate*>(this));
    // Typed replacements count as edits too.
    connect(editor, &QLineEdit::textEdited, editor, [s] { s->DataChanged = 1; });
    current_ = editor;
    return editor;
}

// Qt sends ShortcutOverride before it tries shortcuts, and a line edit that accepts it keeps the
// key for itself. Swallowing the event here while leaving it ignored lets the Undo and Redo
// actions of the window run instead.
bool ExpenseDelegate::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride) {
        auto* editor = qobject_cast<QLineEdit*>(watched);
        auto* key = static_cast<QKeyEvent*>(event);
        if (editor && ((key->matches(QKeySequence::Undo) && !editor->isUndoAvailable()) ||
                       (key->matches(QKeySequence::Redo) && !editor->isRedoAvailable()) ||
                       key->keyCombination() == QKeyCombination(Qt::CTRL | Qt::SHIFT, Qt::Key_Z))) {
            // Ctrl+Shift+Z is tested by itself because a platform may not count it as Redo. With
            // something to redo in the editor it stays there; with nothing it goes to the table's
            // history.
            if (!(key->keyCombination() == QKeyCombination(Qt::CTRL | Qt::SHIFT, Qt::Key_Z) &&
                  editor->isRedoAvailable())) {
                event->ignore();
                return true;
            }
        }
    }
    return QStyledItemDelegate::eventFilter(watched, event);
}

// The model right-aligns the columns it treats as numbers, so other alignments return at once. The
// rest must still read as a number after the currency text is taken out; a right-aligned text that
// does not is shown whole.
QString ExpenseDelegate::ShownText(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    QStyleOptionViewItem o = option;
    // The base version is named outright: the override below calls ShownText, and a plain call
    // would recurse without end.
    QStyledItemDelegate::initStyleOption(&o, index);
    if (!(o.displayAlignment & Qt::AlignRight)) return o.text;
    std::string plain = o.text.toStdString();
    const std::string& currency = s_.CurrentUnits.currency;
    // An empty currency must skip the loop, since find would keep matching at 0 and erase nothing.
    if (!currency.empty()) {
        for (auto at = plain.find(currency); at != std::string::npos; at = plain.find(currency)) plain.erase(at, currency.size());
    }
    if (!ReadTypedNumber(plain, s_.CurrentUnits.mark)) return o.text;
    const QStyle* style = o.widget ? o.widget->style() : QApplication::style();
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, o.widget) + 1;
    // The margin is taken off both sides: with a cell 60 pixels wide and a margin of 3, a text up
    // to 54 pixels is shown and one of 55 becomes the marks.
    if (o.fontMetrics.horizontalAdvance(o.text) <= o.rect.width() - 2 * margin) return o.text;
    return QStringLiteral("###");
}

void ExpenseDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    option->text = ShownText(*option, index);
}

// The view does not take ownership of a delegate set on it, so the delegate is made a child of the
// grid.
ExpenseGrid::ExpenseGrid(AppState& state, ExpenseModel* model, QWidget* parent)
    : DataGrid(parent), s_(state), model_(model), delegate_(new ExpenseDelegate(state, this)) {
    setObjectName("Table1");
    setModel(model);
    setItemDelegate(delegate_);
    // Cells and rows are selected as in a spreadsheet, to copy, cut, paste or clear.
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed);
}

void ExpenseGrid::SetCurrentCell(int row, int column) {
    QModelIndex i = model_->index(row - 1, column - 1);
    // A row or column outside the model gives an invalid index, and the current cell then stays
    // where it is.
    if (!i.isValid()) return;
    setCurrentIndex(i);
    scrollTo(i);
}

void ExpenseGrid::ShowCurrentFromTop() {
    // scrollTo moves no further than it must, so starting from the top leaves a cell further down
    // at the lower edge, with the rows before it in view.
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

void ExpenseGrid::DropEditing() {
    if (!EditorActive()) return;
    // Calls the base class directly, passing by the override that would look for a refusal and
    // could open the cell again.
    if (QLineEdit* editor = delegate_->CurrentEditor()) DataGrid::closeEditor(editor, QAbstractItemDelegate::NoHint);
}

void ExpenseGrid::EndEditing() {
    if (!EditorActive()) return;
    if (QLineEdit* editor = delegate_->CurrentEditor()) {
        // The commit must come before the close: setData leaves its refusal in the model, and
        // closeEditor picks it up. After a refused text the grid is therefore editing again when
        // this method returns.
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

void ExpenseGrid::SetBackground(unsigned colour) {
    QPalette p = palette();
    const QColor c = ColourFromSetting(colour);
    p.setColor(QPalette::Base, c);
    p.setColor(QPalette::AlternateBase, c);
    // The table's own colour with the desktop's text where it reads, as on a dark desktop it may not.
    p.setColor(QPalette::Text, ReadableOn(c, QGuiApplication::palette().color(QPalette::Text)));
    setPalette(p);
}

void ExpenseGrid::Refresh() {
    model_->Refresh();
    viewport()->update();
}

// Changes only MoveNext and MovePrevious; the other actions, and a grid without a current cell,
// keep the base behaviour. At the table's first and last stored cells the cursor stays put.
QModelIndex ExpenseGrid::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
    const QModelIndex current = currentIndex();
    if ((action != MoveNext && action != MovePrevious) || !current.isValid()) {
        return DataGrid::moveCursor(action, modifiers);
    }
    // Columns 1..last hold what the file stores; the computed ones follow.
    int last = 0;
    for (int c = 1; c <= kGridColumns; ++c) {
        const ColumnKind k = KindOf(s_.CurrentMode, c);
        if (k == ColumnKind::Date || k == ColumnKind::Number || k == ColumnKind::Text) last = c;
    }
    if (last == 0) return DataGrid::moveCursor(action, modifiers);
    const int row = current.row();
    const int column = current.column() + 1;
    if (action == MoveNext) {
        // column counts from 1, so used as an index it already means the next cell: from column 2,
        // index(row, 2) is column 3.
        if (column < last) return model_->index(row, column);
        return row + 1 < model_->rowCount() ? model_->index(row + 1, 0) : current;
    }
    // From a computed column, going back lands on the last stored column of the same row.
    if (column > last) return model_->index(row, last - 1);
    if (column > 1) return model_->index(row, column - 2);
    return row > 0 ? model_->index(row - 1, last - 1) : current;
}

void ExpenseGrid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
    // The focus the validation's message box took closes nothing: the
    // commit under way decides.
    if (model_->Committing()) return;
    // Taking the refusal also clears it, so one refused commit opens the cell again once. It is
    // taken before the base closes the editor, and the hint is dropped so that the cursor does not
    // move on.
    if (std::optional<ExpenseModel::Refusal> refused = model_->TakeRefusal()) {
        DataGrid::closeEditor(editor, QAbstractItemDelegate::NoHint);
        const QModelIndex at = model_->index(refused->row - 1, refused->column - 1);
        if (currentIndex() == at) {
            KeepEditing(*refused);
        } else {
            // A click elsewhere: once the view has done moving.
            QTimer::singleShot(0, this, [this, r = *refused] { KeepEditing(r); });
        }
        return;
    }
    // The standard delegate sends SubmitModelCache for Enter. As EditNextItem it makes the view
    // ask moveCursor for the next cell, so Enter follows the same path as Tab.
    if (hint == QAbstractItemDelegate::SubmitModelCache) hint = QAbstractItemDelegate::EditNextItem;
    DataGrid::closeEditor(editor, hint);
}

void ExpenseGrid::KeepEditing(const ExpenseModel::Refusal& refused) {
    // The cell stays current and open with the text as typed, however the
    // user left it (Tab, Enter, a click elsewhere).
    const QModelIndex i = model_->index(refused.row - 1, refused.column - 1);
    if (!i.isValid()) return;
    setCurrentIndex(i);
    scrollTo(i);
    // edit goes through createEditor, which renews CurrentEditor; the pointer must be fetched
    // after this call. The new editor starts with the stored value, so the refused text is put
    // back over it.
    edit(i);
    if (QLineEdit* editor = delegate_->CurrentEditor()) {
        editor->setText(QString::fromStdString(refused.text));
        editor->setFocus();
    }
}

// Handles two keys while no editor is open and leaves the rest to DataGrid. Enter uses moveCursor,
// so it skips the computed columns too, and it selects the next cell without opening it.
void ExpenseGrid::keyPressEvent(QKeyEvent* event) {
    // Enter on a cell not being edited moves on as Tab does.
    if (!EditorActive() && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        event->modifiers() == Qt::NoModifier && currentIndex().isValid()) {
        const QModelIndex next = moveCursor(MoveNext, event->modifiers());
        if (next.isValid()) setCurrentIndex(next);
        return;
    }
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
