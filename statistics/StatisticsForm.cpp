#include "statistics/StatisticsForm.h"

#include "platform/Tr.h"
#include "platform/Failure.h"
#include "platform/Handler.h"
#include "platform/Prompter.h"
#include "statistics/StatsEngine.h"
#include "storage/AppState.h"
#include "storage/MainView.h"
#include "storage/UnsavedEdits.h"

#include <optional>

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
    Handler h(s_.Prompt, Tr("Statistics", "Error starting statistics form: "));
    h.Run(2, [&] { sheet_.VNLabel = s_.CurrentVehicle.Name; });
    h.Run(4, [&] { FillDefaultRange(s_, sheet_); });
    defaultRange_ = sheet_;
    Redraw();
}

void StatisticsForm::IncludeLeftOut() {
    if (leftOut_.note.empty()) return;
    sheet_.SDBox = leftOut_.SDBox;
    sheet_.EDBox = leftOut_.EDBox;
    sheet_.SMBox = leftOut_.SMBox;
    sheet_.EMBox = leftOut_.EMBox;
    Calculate();
}

void StatisticsForm::Calculate() {
    const bool defaultRange = SameRange(s_, sheet_, defaultRange_);
    leftOut_ = {};
    if (ValidateRange(s_, sheet_) == 1) {
        // Only TMo or TMi may have changed.
        Redraw();
        return;
    }
    Redraw();
    Handler h(s_.Prompt, Tr("Statistics", "Error recalculating statistics: "));
    // Each step reports its failure with the category counter and the calculation goes on.
    int k = 0;
    h.Run(2, {k}, [&] { SetProgress(10); });
    std::optional<ScopedBusyCursor> busy;
    h.Run(3, {k}, [&] {
        busy.emplace(s_.Prompt);
        calculating_ = true;
        if (hooks_.ShowCalculating) hooks_.ShowCalculating(true);
        s_.Prompt.LetEventsRun();
    });
    // Each table is read once, into the statistics' own rows.
    StatisticsTables tables;
    h.Run(4, {k}, [&] {
        SetProgress(20);
        tables = ReadStatisticsTables(s_);
        if (defaultRange) leftOut_ = FindRowsLeftOut(s_, tables, sheet_);
        ComputeGasolineStatistics(s_, tables, sheet_);
        ComputeSecondFuelStatistics(s_, tables, sheet_);
        SetProgress(30);
        ComputeMaintenanceStatistics(s_, tables, sheet_);
        SetProgress(40);
    });
    for (k = 3; k <= 6; ++k) {
        h.Run(5, {k}, [&] {
            ComputeCategoryStatistics(s_, tables, sheet_, k);
            SetProgress(5 * k + 35);
        });
    }
    h.Run(6, {k}, [&] {
        TabulateSummary(s_, sheet_, 0);
        SetProgress(75);
        ComputeAnnualHistory(s_, tables, sheet_, 0);
        SetProgress(90);
        SetProgress(100);
    });
    h.Run(7, {k}, [&] {
        calculating_ = false;
        if (hooks_.ShowCalculating) hooks_.ShowCalculating(false);
        busy.reset();
        caption_ = Tr("Statistics", "Recalculate");
        Redraw();
    });
}

void StatisticsForm::SwitchView(int view) {
    Handler h(s_.Prompt, Tr("Statistics", "Error switching statistics tables: "));
    try {
        if (view < 1 || view > 3) throw Failure(err::SubscriptOutOfRange);
        view_ = view;
        Redraw();
    } catch (...) {
        h.Report();
    }
}

void StatisticsForm::SetRowIncluded(bool summary, int row, bool included) {
    Handler h(s_.Prompt, summary ? Tr("Statistics", "Error with summary line eliminator: ") : Tr("Statistics", "Error setting line eliminator: "));
    int i = 0;
    ScopedBusyCursor busy(s_.Prompt);
    try {
        s_.Prompt.LetEventsRun();
        if (row < 0 || row >= kCategoryRows) throw Failure(err::SubscriptOutOfRange);
        h.Step(2);
        // The Totals row goes blank until it is summed again.
        if (summary) {
            for (i = static_cast<int>(SummaryCell(kTotalsRow, 0)); i < kSummaryCells; ++i)
                sheet_.Summary[static_cast<std::size_t>(i)] = {};
        } else {
            for (i = static_cast<int>(HistoryCell(kTotalsRow, 0)); i < kHistoryCells; ++i)
                sheet_.History[static_cast<std::size_t>(i)] = {};
        }
        h.Step(3);
        (summary ? sheet_.OSIncluded : sheet_.AHIncluded)[static_cast<std::size_t>(row)] = included;
        i = 0;
        Redraw();
        h.Step(4);
        s_.Prompt.LetEventsRun();
        Retotal(summary);
        Redraw();
    } catch (...) {
        busy.End();
        h.Report({i});
    }
}

void StatisticsForm::SetSummaryRow(int row, bool included) { SetRowIncluded(true, row, included); }

void StatisticsForm::SetHistoryRow(int row, bool included) { SetRowIncluded(false, row, included); }

void StatisticsForm::SetSecondRow(bool summary, bool included) {
    (summary ? sheet_.SecondOSIncluded : sheet_.SecondAHIncluded) = included;
    Retotal(summary);
    Redraw();
}

void StatisticsForm::Retotal(bool summary) {
    if (summary) {
        TabulateSummary(s_, sheet_, 1);
    } else {
        ComputeAnnualHistory(s_, StatisticsTables{}, sheet_, 1);
    }
}

bool RangeKeyDiscarded(RangeBox box, int code, DecimalMark mark) {
    if (code < 32) return false;
    if (code > 57) return true;
    if (box == RangeBox::Date) return code <= 44;
    // A comma reaches the check: the vehicle's decimal mark, a thousands
    // comma, or a decimal comma refused with a message.
    if (code == 44) return false;
    (void)mark;
    return code != 46 && code <= 47;
}

void OpenStatistics(AppState& s, MainView& main, const std::function<void()>& runWindow) {
    Handler h(s.Prompt, Tr("Statistics", "Error with statistics form: "));
    // The statistics read the table files, so edits the user agrees to drop
    // leave the grid too. A failure before the question is answered opens
    // nothing: going on would drop edits nobody agreed to drop.
    bool dropped = false;
    try {
        if (!GuardUnsavedEdits(s, main, kUnsavedEditsQuestion, Icon::Exclamation, &dropped)) return;
    } catch (...) {
        h.Report();
        return;
    }

    std::optional<ScopedBusyCursor> busy;
    h.Run(2, [&] {
        busy.emplace(s.Prompt);
        s.Prompt.LetEventsRun();
    });
    h.Run(3, [&] { main.StoreColumnWidths(); });
    if (dropped) h.Run(4, [&] { main.RefreshMainWindow(0); });
    h.Run(5, [&] {
        s.Prompt.LetEventsRun();
        // The hourglass belongs to the main window's preparations, not over
        // the statistics window the user now works in.
        busy.reset();
        runWindow();
    });
}

} // namespace tukan
