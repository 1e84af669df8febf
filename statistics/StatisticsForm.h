#pragma once

#include "platform/Tr.h"

#include "units/Units.h"

#include "statistics/StatsEngine.h"
#include "statistics/StatsSheet.h"

#include <functional>
#include <string>

namespace tukan {

struct AppState;
class MainView;

// What the statistics window does, without its widgets: the sheet it shows,
// the chosen view, the progress, and the handlers of its controls. The
// window hands in what only it can do.
class StatisticsForm {
public:
    struct Hooks {
        std::function<void()> Redraw;              // show the sheet again
        std::function<void(int)> ShowProgress;     // draw the bar at once
        std::function<void(bool)> ShowCalculating; // CalculateNote on or off, drawn at once
    };

    StatisticsForm(AppState& state, Hooks hooks);

    // Window start after the window has coloured and placed itself: the
    // vehicle's name and the default range.
    void Start();
    // "Calculate": the whole calculation, or nothing when the range is refused.
    void Calculate();
    // What the default range leaves out of the last calculation ("" when
    // nothing, or when the range was typed), and the one click that widens
    // the range to take it in and calculates again.
    const std::string& LeftOutNote() const { return leftOut_.note; }
    void IncludeLeftOut();
    // 1 Summary, 2 Annual History, 3 Gasoline.
    void SwitchView(int view);
    // A row check box of the summary or the annual history, row 0 to 5.
    void SetSummaryRow(int row, bool included);
    void SetHistoryRow(int row, bool included);
    // The second energy's row of the summary or the annual history.
    void SetSecondRow(bool summary, bool included);

    StatisticsSheet& Sheet() { return sheet_; }
    const StatisticsSheet& Sheet() const { return sheet_; }
    int View() const { return view_; }
    int Progress() const { return progress_; }
    bool Calculating() const { return calculating_; }
    const std::string& ButtonCaption() const { return caption_; }

private:
    void SetProgress(int percent);
    void SetRowIncluded(bool summary, int row, bool included);
    // The summary's or the annual history's totals again after a row was ticked or unticked.
    void Retotal(bool summary);
    void Redraw() const;

    AppState& s_;
    Hooks hooks_;
    StatisticsSheet sheet_;
    int view_ = 1;
    int progress_ = 0;
    bool calculating_ = false;
    std::string caption_ = Tr("Statistics", "Calculate");
    // The boxes as the default range filled them.
    StatisticsSheet defaultRange_;
    RowsLeftOut leftOut_;
};

// The range boxes' key filter: true when a typed character code is dropped.
// A mileage box takes the vehicle's decimal and thousands marks.
enum class RangeBox { Date, Mileage };
bool RangeKeyDiscarded(RangeBox box, int code, DecimalMark mark = DecimalMark::Point);

// "Statistics..." from the main window: the unsaved-edit question (edits
// dropped leave the grid, which shows its saved table again), the column
// widths, and the window (runWindow opens it modally). The main window keeps
// its own table and mode throughout.
void OpenStatistics(AppState& state, MainView& main, const std::function<void()>& runWindow);

} // namespace tukan
