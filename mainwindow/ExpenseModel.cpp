#include "mainwindow/ExpenseModel.h"

#include "attachments/Attachments.h"
#include "attachments/RowAttachments.h"

#include "platform/qt/Translation.h"

#include "mainwindow/FillMarkLogic.h"
#include "mainwindow/GridLogic.h"
#include "platform/Failure.h"
#include "platform/Handler.h"
#include "platform/Patterns.h"
#include "mainwindow/TableHistory.h"
#include "storage/AppState.h"
#include "storage/TableEnergy.h"

#include <QBrush>
#include <QColor>

namespace tukan {

namespace {
// The light orange of a cell that is kept but marked (a date before the start, a mileage slip).
const QColor kMarkedCell(0xFF, 0xD8, 0xA8);
} // namespace

ExpenseModel::ExpenseModel(AppState& state, QObject* parent)
    : QAbstractTableModel(parent), s_(state), rows_(state.MaxRows), paperclip_(attachments::PaperclipIcon()) {
    formats_[7] = ColumnFormat(Gasoline, 7);
    formats_[8] = ColumnFormat(Gasoline, 8);
    formats_[9] = ColumnFormat(Gasoline, 9);
}

// A table has no child rows, so a valid parent gets 0 here and in columnCount.
int ExpenseModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_; }
int ExpenseModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : 9; }

QVariant ExpenseModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    const int row = index.row() + 1;
    const int column = index.column() + 1;
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole: {
        std::string text;
        try {
            text = CellRequest(s_, row, column);
        } catch (...) {
            Handler(s_.Prompt, Tr("MainWindow", "Error filling table: "))
                .ReportAskingToGoOn({s_.CurrentMode, row, column},
                                    Tr("MainWindow", ").  Press `Yes' to continue, or `No' to terminate Tukan."), Icon::Warning);
            return QString();
        }
        if (role == Qt::DisplayRole && column == GasColumn::Mpg && text.empty() && IsFuelMode(s_.CurrentMode)) {
            // A marked fill-up says why it has no economy.
            return QString::fromStdString(FillMarkShown(s_, row));
        }
        const VehicleUnits units = ShownUnits(s_);
        if (units.IsDefault()) {
            if (role == Qt::DisplayRole && !formats_[column].empty()) text = FormatPattern(text, formats_[column]);
        } else if (KindOf(s_.CurrentMode, column) == ColumnKind::Date) {
            text = ShowDate(text, units.dates, s_.CurrentYear());
        } else if (!formats_[column].empty()) {
            // Shown through the pattern, edited as typed, in the vehicle's marks.
            text = role == Qt::DisplayRole ? ShowNumber(text, formats_[column], units) : EditText(text, units.mark);
        }
        return QString::fromStdString(text);
    }
    case Qt::ForegroundRole:
        if (column == GasColumn::Mpg && IsFuelMode(s_.CurrentMode) && !FillMarkShown(s_, row).empty())
            return QBrush(QColor(0x80, 0x80, 0x80));
        // A marked cell's light colour keeps dark text whatever the table's and the desktop's colours.
        if (data(index, Qt::BackgroundRole).isValid()) return QBrush(Qt::black);
        return {};
    case Qt::BackgroundRole:
    case Qt::ToolTipRole:
        if (role == Qt::ToolTipRole && IsFuelMode(s_.CurrentMode) &&
            (column == GasColumn::Mpg || column == GasColumn::CostPerMile)) {
            const std::string note = FillMarkNote(s_, row);
            return note.empty() ? QVariant() : QVariant(QString::fromStdString(note));
        }
        if (column == 1 || (IsFuelMode(s_.CurrentMode) &&
                            (column == GasColumn::StartMiles || column == GasColumn::EndMiles ||
                             column == GasColumn::Miles))) {
            // A date kept although it lies before the vehicle's start date is
            // marked, and so are both mileages of an End Mi. below its Start Mi.
            std::string note;
            try {
                note = column == 1 ? DateBeforeStartNote(s_, row) : MileageSlipNote(s_, row);
            } catch (...) {
            }
            if (note.empty()) return {};
            if (role == Qt::ToolTipRole) return QString::fromStdString(note);
            return QBrush(kMarkedCell);
        }
        return {};
    case Qt::AccessibleDescriptionRole:
        // A screen reader tells the row's attachments with its first cell.
        if (column == 1 && row <= kTableRows && !s_.Attachments.rows[static_cast<std::size_t>(row)].empty())
            return QString::fromStdString(attachments::AttachmentsNote(s_.Attachments.rows[static_cast<std::size_t>(row)]));
        return {};
    case Qt::TextAlignmentRole:
        if (!formats_[column].empty() && KindOf(s_.CurrentMode, column) != ColumnKind::Text) {
            return QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
        }
        return QVariant::fromValue(Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter));
    default: return {};
    }
}

bool ExpenseModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || role != Qt::EditRole || committing_) return false;
    const int row = index.row() + 1;
    const int column = index.column() + 1;
    if (column > 6) return false;
    // A message box shown by the validation takes the focus from the editor,
    // which would hand the same text in a second time.
    committing_ = true;
    const std::string typed = value.toString().toStdString();
    CellVerdict v = ValidateCell(s_, row, column, typed);
    committing_ = false;
    if (v.refused) {
        refusal_ = Refusal{row, column, typed};
        return false;
    }
    // An unchanged cell keeps its kind: a number read bare stays bare in the file.
    try {
        if (s_.TableData.Text(column, row) == v.text) return true;
    } catch (...) {
        // The store reports a cell outside the table.
    }
    auto store = [&] {
        bool wasEmpty = false;
        try {
            wasEmpty = s_.TableData.RowEmpty(row);
        } catch (...) {
        }
        StoreCell(s_, row, column, v.text);
        if (column == 1) FillStartMiles(s_, row, wasEmpty);
    };
    if (history_) {
        history_->Change(TrQ("MainWindow", "Typing"), store);
    } else {
        store();
    }
    emit dataChanged(this->index(index.row(), 0), this->index(index.row(), 8));
    if (OnNote && !v.note.empty()) OnNote(v.note);
    return true;
}

std::optional<ExpenseModel::Refusal> ExpenseModel::TakeRefusal() {
    std::optional<Refusal> r = std::move(refusal_);
    // Moving from an optional leaves it holding an emptied value, so without the reset the next
    // call would report a refusal again.
    refusal_.reset();
    return r;
}

Qt::ItemFlags ExpenseModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (index.column() < 6) f |= Qt::ItemIsEditable;
    return f;
}

QVariant ExpenseModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Vertical && section >= 0 && section < kTableRows) {
        // A row with attached files shows a paperclip, their names on hover.
        const auto& names = s_.Attachments.rows[static_cast<std::size_t>(section + 1)];
        if (!names.empty()) {
            switch (role) {
            case Qt::DecorationRole: return paperclip_;
            case Qt::ToolTipRole:
            case Qt::AccessibleTextRole: return QString::fromStdString(attachments::AttachmentsNote(names));
            default: break;
            }
        }
    }
    if (role != Qt::DisplayRole) return QAbstractTableModel::headerData(section, orientation, role);
    if (orientation == Qt::Horizontal) {
        if (section < 0 || section >= 9) return {};
        return QString::fromStdString(headings_[section + 1]);
    }
    return section + 1;
}

void ExpenseModel::SetHeading(int column, const std::string& text) {
    if (column < 1 || column > 9) throw Failure(err::SubscriptOutOfRange);
    headings_[column] = text;
    emit headerDataChanged(Qt::Horizontal, column - 1, column - 1);
}

// Sends no signal, unlike SetHeading; cells already drawn keep their look until they are asked for
// again, as after Refresh.
void ExpenseModel::SetFormat(int column, const std::string& pattern) {
    if (column < 1 || column > 9) throw Failure(err::SubscriptOutOfRange);
    formats_[column] = pattern;
}

void ExpenseModel::SetRowCount(int rows) {
    // A reset makes views drop their selection and current cell, so an unchanged count must not
    // cause one.
    if (rows == rows_) return;
    beginResetModel();
    rows_ = rows;
    endResetModel();
}

void ExpenseModel::Refresh() {
    if (rows_ <= 0) return;
    emit dataChanged(index(0, 0), index(rows_ - 1, 8));
    // The row headings show the rows' paperclips, which move with the rows.
    emit headerDataChanged(Qt::Vertical, 0, rows_ - 1);
}

} // namespace tukan
