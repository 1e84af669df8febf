#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace tukan {

struct AppState;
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

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls();
    // The typed-key filter of one box: true when the key is used up.
    bool FilterKey(QLineEdit* box, QKeyEvent* key);

    AppState& s_;
    MainView& view_;
    QLineEdit* descriptionBox_ = nullptr;
    QLineEdit* costBox_ = nullptr;
    QLineEdit* dateBox_ = nullptr;
    QLineEdit* monthsBox_ = nullptr;
    QLabel* expenseLabel_ = nullptr;
};

// "Table Filler" of the main window: the filler shown modally over it.
void OpenTableFiller(AppState& state, MainView& view, QWidget* mainWindow);

} // namespace tukan
