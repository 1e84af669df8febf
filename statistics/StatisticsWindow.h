#pragma once

#include "statistics/StatisticsForm.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;
class QStackedLayout;

namespace tukan {

struct AppState;
class FilteredEdit;
class FloodBar;
class MainView;

// The statistics window "Tukan Statistics", opened modally over the main window.
class StatisticsWindow : public QDialog {
    Q_OBJECT
public:
    StatisticsWindow(AppState& state, QWidget* mainWindow);

    const StatisticsSheet& Sheet() const { return form_.Sheet(); }

    // Handlers.
    void OnCalculate();
    void OnPrint();

private:
    void BuildControls();
    // Captions and names in the units of the current vehicle.
    void SpeakUnits();
    QWidget* BuildRange();
    QWidget* BuildSummary();
    QWidget* BuildHistory();
    QWidget* BuildGasoline();
    // The fuel figures of a table into `cells`, named prefix0..13, in a holder.
    QFrame* BuildFuelHolder(const char* holderName, const char* prefix, const QString& energy,
                            std::array<QLabel*, kGasolineCells>& cells, QLabel*& note);
    void ApplyColours();
    // Shows the form's sheet, view, progress and caption.
    void ShowState();
    void ShowRowColours();

    AppState& s_;
    QWidget* mainWindow_;
    StatisticsForm form_;

    QLabel* vnLabel_ = nullptr;
    QLabel* economyNote_ = nullptr;
    FilteredEdit* sdBox_ = nullptr;
    FilteredEdit* edBox_ = nullptr;
    FilteredEdit* smBox_ = nullptr;
    FilteredEdit* emBox_ = nullptr;
    QLabel* tmo_ = nullptr;
    QLabel* tmi_ = nullptr;
    QLabel* ay_ = nullptr;
    QLabel* am_ = nullptr;
    QLabel* aw_ = nullptr;
    QRadioButton* osob_ = nullptr;
    QRadioButton* ahob_ = nullptr;
    QRadioButton* agob_ = nullptr;
    QStackedLayout* views_ = nullptr;
    QFrame* osPanel_ = nullptr;
    QFrame* ahPanel_ = nullptr;
    QFrame* agPanel_ = nullptr;
    QFrame* osHolder_ = nullptr;
    QFrame* ahHolder_ = nullptr;
    QFrame* gasHolder_ = nullptr;
    std::array<QLabel*, kSummaryCells> os_{};
    std::array<QLabel*, kHistoryCells> ah_{};
    std::array<QLabel*, kHistoryYears> ahl_{};
    std::array<QLabel*, kGasolineCells> gs_{};
    // A vehicle with a second energy: its summary and history rows, its
    // figures, and both energies' cost per mile with each one's share.
    bool second_ = false;
    QCheckBox* osce_ = nullptr;
    QCheckBox* ahce_ = nullptr;
    std::array<QLabel*, kSummaryColumns> ose_{};
    std::array<QLabel*, kHistoryYears> ahe_{};
    std::array<QLabel*, kGasolineCells> ge_{};
    QFrame* secondHolder_ = nullptr;
    QLabel* secondNote_ = nullptr;
    QLabel* bothCostLabel_ = nullptr;
    QLabel* firstShareLabel_ = nullptr;
    QLabel* secondShareLabel_ = nullptr;
    std::array<QCheckBox*, kCategoryRows> osc_{};
    std::array<QCheckBox*, kCategoryRows> ahc_{};
    QLabel* leftOutLabel_ = nullptr;
    QPushButton* includeButton_ = nullptr;
    QPushButton* reCalcButton_ = nullptr;
    QPushButton* printButton_ = nullptr;
    QPushButton* closeButton_ = nullptr;
    QLabel* calculateNote_ = nullptr;
    FloodBar* percentFinished_ = nullptr;
    bool showing_ = false;
};

// "Statistics..." of the main window: asks, opens the window, and has the
// main window take its own table back.
void StatisticsMenu(AppState& state, MainView& main, QWidget* mainWindow);

} // namespace tukan
