#pragma once

#include "history/VersionsLogic.h"

#include <QDialog>

#include <filesystem>
#include <functional>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTimer;
class QTreeWidget;

namespace tukan {

struct AppState;

// "Earlier Versions": the kept versions of one data file, newest first, each
// with when it was replaced, its rows and what changed since; Restore hands
// the chosen version's bytes to `restore` (true closes the window), Open
// Folder shows the file's history folder in the file manager.
class EarlierVersions : public QDialog {
    Q_OBJECT
public:
    using Restorer = std::function<bool(const std::string& bytes)>;
    EarlierVersions(AppState& state, VersionedFile file, std::vector<RecordRow> current, Restorer restore,
                    QWidget* parent = nullptr);

    // Opens a folder in the file manager; tests record the call.
    std::function<void(const std::filesystem::path&)> OpenFolder;

private:
    void Fill();
    void ShowChanges();
    // Compares one more of the versions not looked at yet, while the window is idle.
    void CompareNext();
    void ShowLine(int i);
    void OnRestore();
    void OnOpenFolder();
    int Chosen() const;

    AppState& s_;
    VersionedFile file_;
    std::vector<RecordRow> current_;
    CellStyle style_;
    Restorer restore_;
    std::vector<VersionLine> lines_;
    QTreeWidget* list_;
    QPlainTextEdit* changes_;
    QLabel* where_;
    QPushButton* restoreButton_;
    QPushButton* openFolderButton_;
    QPushButton* closeButton_;
    QTimer* idle_;
};

} // namespace tukan
