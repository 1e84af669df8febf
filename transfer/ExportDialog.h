#pragma once

#include <QDialog>

#include <string>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace tukan {
struct AppState;
}

namespace tukan::transfer {

// "Tukan:  Export to CSV": the open table or all six, into a folder.
class ExportDialog : public QDialog {
    Q_OBJECT
public:
    ExportDialog(AppState& state, QWidget* opener);

    // "Export": checks the choices, writes the files, shows what was written.
    void OnExport();
    const std::string& Summary() const { return summary_; }

private:
    void BuildControls();

    AppState& s_;
    std::string summary_;
    QRadioButton* openTableOption_ = nullptr;
    QRadioButton* allTablesOption_ = nullptr;
    QLineEdit* folderBox_ = nullptr;
    QRadioButton* plainOption_ = nullptr;
    QRadioButton* vehicleStyleOption_ = nullptr;
    QCheckBox* bomCheck_ = nullptr;
    QCheckBox* attachmentsCheck_ = nullptr;
    QCheckBox* rangeCheck_ = nullptr;
    QLineEdit* fromBox_ = nullptr;
    QLineEdit* toBox_ = nullptr;
};

} // namespace tukan::transfer
