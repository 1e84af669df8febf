#include "statistics/StatisticsForm.h"

#include "platform/Failure.h"
#include "platform/Prompter.h"
#include "statistics/StatsEngine.h"
#include "storage/AppState.h"
#include "storage/MainView.h"
#include "storage/UnsavedEdits.h"

namespace tukan {

namespace {

// Runs one step of a handler that reports a failure and goes on.
template <class Fn>
void Attempt(AppState& s, const std::string& prefix, std::initializer_list<long long> extras, Fn&& fn) {
    try {
        fn();
    } catch (...) {
        s.Prompt.Message(ErrorMessage(prefix, CurrentFailure(), extras), "Tukan", Buttons::OK, Icon::None);
    }
}

} // namespace

StatisticsForm::StatisticsForm(AppState& state, Hooks hooks) : s_(state), hooks_(std::move(hooks)) {}

void StatisticsForm::Redraw() const {
    if (hooks_.Redraw) hooks_.Redraw();
}

void StatisticsForm::SetProgress(int percent) {
    progress_ = percent;
    if (hooks_.ShowProgress) hooks_.ShowProgress(percent);
}

void StatisticsForm::Start() {
    const std::string prefix = "Error starting statistics form: ";
    Attempt(s_, prefix, {2}, [&] { sheet_.VNLabel = s_.CurrentVehicle.Name; });
    Attempt(s_, prefix, {4}, [&] { FillDefaultRange(s_, sheet_); });
    Redraw();
}

void StatisticsForm::Calculate() {
    const std::string prefix = "Error recalculating statistics: ";
    int k = 0;
    if (ValidateRange(s_, sheet_) == 1) {
        // Only TMo or TMi may have changed.
        Redraw();
        return;
    }
    Redraw();
    Attempt(s_, prefix, {2, k}, [&] { SetProgress(10); });
    bool busy = false;
    Attempt(s_, prefix, {3, k}, [&] {
        s_.Prompt.BusyCursor();
        busy = true;
        calculating_ = true;
        if (hooks_.ShowCalculating) hooks_.ShowCalculating(true);
        s_.Prompt.LetEventsRun();
    });
    Attempt(s_, prefix, {4, k}, [&] {
        SetProgress(20);
        ComputeGasolineStatistics(s_, sheet_);
        SetProgress(30);
        ComputeMaintenanceStatistics(s_, sheet_);
        SetProgress(40);
    });
    for (k = 3; k <= 6; ++k) {
        Attempt(s_, prefix, {5, k}, [&] {
            ComputeCategoryStatistics(s_, sheet_, k);
            SetProgress(5 * k + 35);
        });
    }
    Attempt(s_, prefix, {6, k}, [&] {
        TabulateSummary(s_, sheet_, 0);
        SetProgress(75);
        ComputeAnnualHistory(s_, sheet_, 0);
        SetProgress(90);
        FormatGasolineCells(s_, sheet_);
        SetProgress(100);
    });
    Attempt(s_, prefix, {7, k}, [&] {
        calculating_ = false;
        if (hooks_.ShowCalculating) hooks_.ShowCalculating(false);
        if (busy) s_.Prompt.NormalCursor();
        busy = false;
        caption_ = "Recalculate";
        Redraw();
    });
    if (busy) s_.Prompt.NormalCursor();
}

void StatisticsForm::SwitchView(int view) {
    try {
        if (view < 1 || view > 3) throw Failure(err::SubscriptOutOfRange);
        view_ = view;
        Redraw();
    } catch (...) {
        s_.Prompt.Message(ErrorMessage("Error switching statistics tables: ", CurrentFailure(), {1}), "Tukan",
                          Buttons::OK, Icon::None);
    }
}

void StatisticsForm::SetSummaryRow(int row, bool included) {
    int step = 1;
    int i = 0;
    s_.Prompt.BusyCursor();
    try {
        s_.Prompt.LetEventsRun();
        if (row < 0 || row >= kCategoryRows) throw Failure(err::SubscriptOutOfRange);
        step = 2;
        for (i = 36; i < kSummaryCells; ++i) sheet_.OS[static_cast<std::size_t>(i)].clear();
        step = 3;
        sheet_.OSIncluded[static_cast<std::size_t>(row)] = included;
        i = 0;
        Redraw();
        step = 4;
        s_.Prompt.LetEventsRun();
        TabulateSummary(s_, sheet_, 1);
        Redraw();
    } catch (...) {
        s_.Prompt.Message(ErrorMessage("Error with summary line eliminator: ", CurrentFailure(), {step, i}), "Tukan",
                          Buttons::OK, Icon::None);
    }
    s_.Prompt.NormalCursor();
}

void StatisticsForm::SetHistoryRow(int row, bool included) {
    int step = 1;
    int i = 0;
    s_.Prompt.BusyCursor();
    try {
        s_.Prompt.LetEventsRun();
        if (row < 0 || row >= kCategoryRows) throw Failure(err::SubscriptOutOfRange);
        step = 2;
        for (i = 42; i < kHistoryCells; ++i) sheet_.AH[static_cast<std::size_t>(i)].clear();
        step = 3;
        sheet_.AHIncluded[static_cast<std::size_t>(row)] = included;
        i = 0;
        Redraw();
        step = 4;
        s_.Prompt.LetEventsRun();
        ComputeAnnualHistory(s_, sheet_, 1);
        Redraw();
    } catch (...) {
        s_.Prompt.Message(ErrorMessage("Error setting line eliminator: ", CurrentFailure(), {step, i}), "Tukan",
                          Buttons::OK, Icon::None);
    }
    s_.Prompt.NormalCursor();
}

bool RangeKeyDiscarded(RangeBox box, int code) {
    if (code < 32) return false;
    if (code > 57) return true;
    if (box == RangeBox::Date) return code <= 44;
    return code != 46 && code <= 47;
}

void OpenStatistics(AppState& s, MainView& main, const std::function<bool()>& runWindow) {
    const std::string prefix = "Error with statistics form: ";
    // A failure before the question is answered opens nothing: going on
    // would reload the table over edits nobody agreed to drop.
    try {
        if (!GuardUnsavedEdits(s, main, kUnsavedEditsQuestion, Icon::Exclamation)) return;
    } catch (...) {
        s.Prompt.Message(ErrorMessage(prefix, CurrentFailure(), {1}), "Tukan", Buttons::OK, Icon::None);
        return;
    }

    bool busy = false;
    Attempt(s, prefix, {2}, [&] {
        s.Prompt.BusyCursor();
        busy = true;
        s.Prompt.LetEventsRun();
    });
    Attempt(s, prefix, {3}, [&] { main.StoreColumnWidths(); });
    const int mode = s.CurrentMode;
    // Unless the window says otherwise, TableData may no longer be the main window's.
    bool loaded = true;
    Attempt(s, prefix, {5}, [&] {
        s.Prompt.LetEventsRun();
        // The hourglass belongs to the main window's preparations, not over
        // the statistics window the user now works in.
        if (busy) s.Prompt.NormalCursor();
        busy = false;
        loaded = runWindow();
    });
    if (loaded) {
        Attempt(s, prefix, {6}, [&] {
            s.CurrentMode = mode;
            main.RefreshMainWindow(0);
        });
    }
    if (busy) s.Prompt.NormalCursor();
}

} // namespace tukan
