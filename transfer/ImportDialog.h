#pragma once

#include "transfer/Import.h"

#include <QDialog>

#include <filesystem>

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;

namespace tukan {
struct AppState;
class MainView;
} // namespace tukan

namespace tukan::transfer {

// "Tukan:  Import History": the file's reading and the choices about it on
// top, below them the rows as they will be written and every line's fate.
// Nothing is written before "Import".
class ImportDialog : public QDialog {
    Q_OBJECT
public:
    // The dialog keeps the file's bytes: hand them over rather than copy a long file.
    ImportDialog(AppState& state, MainView& view, std::string bytes, const std::string& fileName, QWidget* opener);

    // "Import": writes, then shows the report; the report text ("" when nothing was written).
    void OnImport();
    const std::string& Report() const { return report_; }
    // The folder the file was read from: an export's attached files lie beside it.
    std::filesystem::path SourceFolder;

private:
    void BuildControls();
    void FillChoices();
    void ReadChoices();
    void Replan();
    // A file with fill-ups of an energy the vehicle lacks: the question
    // whether it runs on that one too, and a new plan when it does.
    void OfferEnergy();
    void ClearPreview();
    void ShowPlan();

    AppState& s_;
    MainView& view_;
    ImportSession session_;
    ExistingTables existing_;
    ImportPlan plan_;
    std::string report_;
    bool filling_ = false;

    QComboBox* formatBox_ = nullptr;
    QLabel* encodingLabel_ = nullptr;
    QLabel* separatorLabel_ = nullptr;
    QComboBox* decimalBox_ = nullptr;
    QComboBox* dateOrderBox_ = nullptr;
    QComboBox* distanceBox_ = nullptr;
    QComboBox* volumeBox_ = nullptr;
    QComboBox* vehicleBox_ = nullptr;
    QTableWidget* categoryTable_ = nullptr;
    QTableWidget* columnsTable_ = nullptr;
    QTabWidget* previewTabs_ = nullptr;
    QLabel* summaryLabel_ = nullptr;
    QLabel* conversionLabel_ = nullptr;
    QPushButton* importButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
};

// The report after an import: copyable, savable as text.
class ImportReport : public QDialog {
    Q_OBJECT
public:
    ImportReport(AppState& state, const std::string& text, QWidget* opener);
    void OnCopy();
    // Saves to `path`; the file dialog picks it when empty.
    void OnSave(std::string path = {});

private:
    AppState& s_;
    std::string text_;
    QPlainTextEdit* reportText_ = nullptr;
};

} // namespace tukan::transfer
