#pragma once

#include <QAbstractTableModel>
#include <QIcon>

#include <array>
#include <functional>
#include <optional>
#include <string>

namespace tukan {

struct AppState;
class TableHistory;

// The expense grid's view of TableData: every cell is asked for when drawn,
// edits go through the validation and the store.
class ExpenseModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit ExpenseModel(AppState& state, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // Columns are counted from 1, as everywhere in the program.
    void SetHeading(int column, const std::string& text);
    void SetFormat(int column, const std::string& pattern);
    void SetRowCount(int rows);
    // Ask for every cell again.
    void Refresh();

    // Where accepted edits are kept as undo steps; none: edits are simply made.
    void SetHistory(TableHistory* history) { history_ = history; }
    // Told what the status line should say after an edit (a date before the
    // vehicle's start).
    std::function<void(const std::string&)> OnNote;

    // The edit the last commit refused: its cell (from 1) and its text, which
    // the grid keeps editing.
    struct Refusal {
        int row;
        int column;
        std::string text;
    };
    std::optional<Refusal> TakeRefusal();
    // True while a commit is being checked (its message box may be up).
    bool Committing() const { return committing_; }

private:
    AppState& s_;
    int rows_;
    std::array<std::string, 10> headings_{};
    std::array<std::string, 10> formats_{};
    bool committing_ = false;
    TableHistory* history_ = nullptr;
    QIcon paperclip_;
    std::optional<Refusal> refusal_;
};

} // namespace tukan
