#pragma once

#include "settings/AdvancedSetupLogic.h"

#include <QDialog>

class QLabel;
class QLineEdit;

namespace tukan {
class FilteredEdit;
}

namespace tukan {

struct AppState;
class ChoiceDialogs;
class MainView;

// The Advanced Setup dialog "Tukan Advanced Setup", opened modally over the
// Setup dialog: table font, printer font and the number of table rows.
class AdvancedSetupDialog : public QDialog {
    Q_OBJECT
public:
    AdvancedSetupDialog(AppState& state, MainView& view, ChoiceDialogs& dialogs, QWidget* setupDialog);

    // Button handlers.
    void OnTableFont();
    void OnPrinterFont();
    void OnSet();
    void OnRestore();
    void OnSave();

private:
    void BuildControls();
    void ShowLabels();

    AppState& s_;
    MainView& view_;
    ChoiceDialogs& dialogs_;
    FontLabels labels_;
    int rowsShown_ = 0;
    QLabel* printerFont_ = nullptr;
    QLabel* printerFontSize_ = nullptr;
    QLabel* tableFont_ = nullptr;
    QLabel* tableFontSize_ = nullptr;
    QLineEdit* currentRows_ = nullptr;
    FilteredEdit* newRows_ = nullptr;
};

} // namespace tukan
