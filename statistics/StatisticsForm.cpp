#include "statistics/StatisticsForm.h"

#include "platform/Failure.h"
#include "platform/Handler.h"
#include "platform/Prompter.h"
#include "statistics/StatsEngine.h"
#include "storage/AppState.h"
#include "storage/MainView.h"
#include "storage/UnsavedEdits.h"

namespace tukan {

StatisticsForm::StatisticsForm(AppState& state, Hooks hooks) : s_(state), hooks_(std::move(hooks)) {}

void StatisticsForm::Redraw() const {
    if (hooks_.Redraw) hooks_.Redraw();
}

void StatisticsForm::SetProgress(int percent) {
    progress_ = percent;
    if (hooks_.ShowProgress) hooks_.ShowProgress(percent);
}

void StatisticsForm::Start() {
    Handler h(s_.Prompt, "Error starting statistics form: ");
    h.Run(2, [&] { sheet_.VNLabel = s_.CurrentVehicle.Name; });
    h.Run(4, [&] { FillDefaultRange(s_, sheet_); });
    Redraw();
}

void StatisticsForm::Calculate() {
    Handler h(s_.Prompt, "Error recalculating statistics: ");
    int k = 0;
    if (ValidateRange(s_, sheet_) == 1) {
        // Only TMo or TMi may have changed.
        Redraw();
        return;
    }
    Redraw();
    h.Run(2, {k}, [&] { SetProgress(10); });
    bool busy = false;
    h.Run(3, {k}, [&] {
        s_.Prompt.BusyCursor();
        busy = true;
        calculating_ = true;
        if (hooks_.ShowCalculating) hooks_.ShowCalculating(true);
        s_.Prompt.LetEventsRun();
    });
    h.Run(4, {k}, [&] {
        SetProgress(20);
        ComputeGasolineStatistics(s_, sheet_);
        SetProgress(30);
        ComputeMaintenanceStatistics(s_, sheet_);
        SetProgress(40);
    });
    for (k = 3; k <= 6; ++k) {
        h.Run(5, {k}, [&] {
            ComputeCategoryStatistics(s_, sheet_, k);
            SetProgress(5 * k + 35);
        });
    }
    h.Run(6, {k}, [&] {
        TabulateSummary(s_, sheet_, 0);
        SetProgress(75);
        ComputeAnnualHistory(s_, sheet_, 0);
        SetProgress(90);
        FormatGasolineCells(s_, sheet_);
        SetProgress(100);
    });
    h.Run(7, {k}, [&] {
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
    Handler h(s.Prompt, "Error with statistics form: ");
    // A failure before the question is answered opens nothing: going on
    // would reload the table over edits nobody agreed to drop.
    try {
        if (!GuardUnsavedEdits(s, main, kUnsavedEditsQuestion, Icon::Exclamation)) return;
    } catch (...) {
        h.Report();
        return;
    }

    bool busy = false;
    h.Run(2, [&] {
        s.Prompt.BusyCursor();
        busy = true;
        s.Prompt.LetEventsRun();
    });
    h.Run(3, [&] { main.StoreColumnWidths(); });
    const int mode = s.CurrentMode;
    // Unless the window says otherwise, TableData may no longer be the main window's.
    bool loaded = true;
    h.Run(5, [&] {
        s.Prompt.LetEventsRun();
        // The hourglass belongs to the main window's preparations, not over
        // the statistics window the user now works in.
        if (busy) s.Prompt.NormalCursor();
        busy = false;
        loaded = runWindow();
    });
    if (loaded) {
        h.Run(6, [&] {
            s.CurrentMode = mode;
            main.RefreshMainWindow(0);
        });
    }
    if (busy) s.Prompt.NormalCursor();
}

} // namespace tukan
