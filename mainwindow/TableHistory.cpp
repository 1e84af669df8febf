#include "mainwindow/TableHistory.h"

#include "attachments/RowFollow.h"
#include "storage/AppState.h"
#include "storage/TableChange.h"

#include <QUndoCommand>
#include <QUndoStack>

#include <optional>

namespace tukan {

namespace {

// The files attached to the rows, as a step leaves them.
struct LinkState {
    std::vector<std::vector<std::string>> rows;
    std::vector<DetachedLinks> detached;

    bool operator==(const LinkState&) const = default;
};

std::optional<LinkState> LinksOf(const RowLinks& links) {
    if (!links.Any()) return std::nullopt;
    return LinkState{links.rows, links.detached};
}

void PutLinks(AppState& s, const std::optional<LinkState>& state) {
    s.Attachments.Clear();
    if (!state) return;
    s.Attachments.rows = state->rows;
    s.Attachments.detached = state->detached;
    s.Attachments.keys = attachments::RowKeys(s.TableData);
}

// Rows opened with links are followed from their first change on.
void TrackRows(AppState& s) { attachments::Track(s.Attachments, s.TableData); }

struct LinkChange {
    std::optional<LinkState> before, after;
};

class TableStep : public QUndoCommand {
public:
    TableStep(AppState& state, TableHistory& history, const QString& what, TableChange change,
              std::optional<LinkChange> links)
        : QUndoCommand(what), s_(state), history_(history), change_(std::move(change)), links_(std::move(links)) {}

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
        TrackRows(s_);
        ApplyChange(s_, change_, forward);
        // The links as the step found or left them; a step that moved none
        // lets them follow the rows back.
        if (links_) {
            PutLinks(s_, forward ? links_->after : links_->before);
        } else {
            attachments::Follow(s_.Attachments, s_.TableData);
        }
        if (history_.AfterStep) history_.AfterStep();
    }

    AppState& s_;
    TableHistory& history_;
    TableChange change_;
    std::optional<LinkChange> links_;
    bool first_ = true;
};

} // namespace

TableHistory::TableHistory(AppState& state, QObject* parent)
    : QObject(parent), s_(state), stack_(new QUndoStack(this)) {
    connect(stack_, &QUndoStack::cleanChanged, this, [this](bool clean) { s_.DataChanged = clean ? 0 : 1; });
}

void TableHistory::Change(const QString& what, const std::function<void()>& change) {
    TrackRows(s_);
    const TableStore before = s_.TableData;
    const int rowsBefore = s_.RowCount;
    const std::optional<LinkState> linksBefore = LinksOf(s_.Attachments);
    // The attached files go along with their rows, and a step that moved
    // or changed them brings them back exactly.
    auto linkChange = [&]() -> std::optional<LinkChange> {
        attachments::Follow(s_.Attachments, s_.TableData);
        std::optional<LinkState> after = LinksOf(s_.Attachments);
        if (after == linksBefore) return std::nullopt;
        return LinkChange{linksBefore, std::move(after)};
    };
    try {
        change();
    } catch (...) {
        // What the change did up to its failure can be undone as well.
        TableChange done = ChangeBetween(before, rowsBefore, s_.TableData, s_.RowCount);
        std::optional<LinkChange> links = linkChange();
        if (!done.Empty() || links) stack_->push(new TableStep(s_, *this, what, std::move(done), std::move(links)));
        throw;
    }
    TableChange done = ChangeBetween(before, rowsBefore, s_.TableData, s_.RowCount);
    std::optional<LinkChange> links = linkChange();
    if (done.Empty() && !links) return;
    const int dataChanged = s_.DataChanged;
    stack_->push(new TableStep(s_, *this, what, std::move(done), std::move(links)));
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
