#pragma once

#include "tools/SortLogic.h"

#include <QDialog>

#include <vector>

class QGroupBox;
class QRadioButton;

namespace tukan {

struct AppState;
class MainView;

// The table sorter "Tukan Table Sorter": the key frame of the current mode,
// the direction, and "Sort", which reloads the stored table and sorts it.
// Stays open for further sorts.
class Sorter : public QDialog {
    Q_OBJECT
public:
    Sorter(AppState& state, MainView& view, QWidget* mainWindow);

    // The request the options make: the chosen option of the visible frame
    // and the direction.
    SortRequest Request() const;

    // "Sort".
    void OnSort();

private:
    struct KeyFrame {
        QGroupBox* frame = nullptr;
        std::vector<std::pair<QRadioButton*, SortOption>> options;
    };
    KeyFrame BuildKeyFrame(const char* name, const std::string& caption, int mode);
    void BuildControls();
    void ShowFrameOfMode();

    AppState& s_;
    MainView& view_;
    KeyFrame gasFrame_;
    KeyFrame maintFrame_;
    KeyFrame threeColFrame_;
    QRadioButton* dSort_ = nullptr;
    QRadioButton* aSort_ = nullptr;
};

// "Sort Table...": asks about unsaved edits, then shows the sorter over the
// main window.
void SortMenu(AppState& state, MainView& view, QWidget* mainWindow);

} // namespace tukan
