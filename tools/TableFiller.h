#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace tukan {

struct AppState;
class FilteredEdit;
class MainView;

// The table filler "Tukan Table Filler": spreads a total over monthly rows
// of the open three-column table. Stays open for further batches.
class TableFiller : public QDialog {
    Q_OBJECT
public:
    TableFiller(AppState& state, MainView& view, QWidget* mainWindow);

    // Button handlers.
    void OnTestData();
    void OnEnterData();

    void done(int result) override;

private:
    void BuildControls();
    // A failing key filter of the box is reported with `tag` ("CB") and drops the key.
    void ReportFilterFailures(FilteredEdit* box, const char* tag);

    AppState& s_;
    MainView& view_;
    FilteredEdit* descriptionBox_ = nullptr;
    FilteredEdit* costBox_ = nullptr;
    FilteredEdit* dateBox_ = nullptr;
    FilteredEdit* monthsBox_ = nullptr;
    QLabel* expenseLabel_ = nullptr;
};

// "Table Filler" of the main window: the filler shown modally over it.
void OpenTableFiller(AppState& state, MainView& view, QWidget* mainWindow);

} // namespace tukan
