#pragma once

#include "settings/SetupLogic.h"

#include <QDialog>

class QButtonGroup;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace tukan {

struct AppState;
class ChoiceDialogs;
class MainView;

// The Setup dialog "Tukan Setup", opened modally over the main window: the
// start vehicle and mode, the table colour, and the advanced settings.
class Setup : public QDialog {
    Q_OBJECT
public:
    Setup(AppState& state, MainView& view, ChoiceDialogs& dialogs, QWidget* mainWindow);

    const SetupChoices& Choices() const { return choices_; }

    // Button handlers.
    void OnColor();
    void OnSave();
    void OnAdvancedSettings();

private:
    void BuildControls();
    void ShowSavedDefaults();

    AppState& s_;
    MainView& view_;
    ChoiceDialogs& dialogs_;
    SetupChoices choices_;
    QButtonGroup* vehicleGroup_ = nullptr;
    QButtonGroup* modeGroup_ = nullptr;
    QLineEdit* soonDays_ = nullptr;
    QLineEdit* soonMiles_ = nullptr;
    QComboBox* language_ = nullptr;
    std::string languageShown_;
};

// "Setup...": the Setup dialog over the main window, with the platform's
// colour and font dialogs.
void OpenSetup(AppState& state, MainView& view, QWidget* mainWindow);

} // namespace tukan
