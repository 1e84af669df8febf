/*
 * Shows the sort dialog and turns its buttons into a SortRequest. The constructor builds three key
 * frames in one place and then shows the one that fits the current mode. Pressing Sort reads the
 * visible frame and the direction and hands the request to SortButton through the main view's
 * ChangeTable. SortMenu is the way in: it settles unsaved edits before the dialog opens, because
 * every sort reloads the stored table.
 */
#include "tools/Sorter.h"

#include "platform/qt/Translation.h"
#include "output/Help.h"
#include "platform/qt/HelpKey.h"
#include "platform/Failure.h"
#include "platform/Handler.h"
#include "platform/Prompter.h"
#include "platform/qt/DialogPlacement.h"
#include "platform/qt/Buttons.h"
#include "storage/AppState.h"
#include "storage/TableEnergy.h"
#include "storage/MainView.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace tukan {

namespace {} // namespace

// The frames must exist before ShowFrameOfMode sets their titles and visibility. An exception from
// BuildControls lies outside the try block and reaches SortMenu, while a failure in placing the
// dialog or choosing the frame is reported here.
Sorter::Sorter(AppState& state, MainView& view, QWidget* mainWindow) : QDialog(mainWindow), s_(state), view_(view) {
    setObjectName("Sorter");
    setWindowTitle(TrQ("Tools", "Tukan Table Sorter"));
    BuildControls();
    InstallHelpKey(this, [this] { HelpMenu(s_, "sorter"); });
    Handler h(s_.Prompt, Tr("Tools", "Error setting up sorting form: "));
    try {
        PlaceOverOpener(this, mainWindow, 800);
        h.Step(2);
        ShowFrameOfMode();
    } catch (...) {
        h.Report({s_.CurrentMode});
    }
}

// Returns each button together with its option, so Request can go from the checked button to a
// kind and column without looking at captions. The widgets are children of the frame, and the
// frame of the dialog, so Qt deletes them with it.
Sorter::KeyFrame Sorter::BuildKeyFrame(const char* name, const std::string& caption, int mode) {
    KeyFrame k;
    k.frame = new QGroupBox(QString::fromStdString(caption), this);
    k.frame->setObjectName(name);
    auto* grid = new QGridLayout(k.frame);
    const std::vector<SortOption> options = SortOptions(mode, ShownUnits(s_));
    // Two columns of options in the larger frames, one in the three-column one.
    const int perColumn = options.size() > 3 ? static_cast<int>((options.size() + 1) / 2) : 3;
    for (std::size_t i = 0; i < options.size(); ++i) {
        // Radio buttons exclude each other within one parent. Each frame therefore keeps a choice
        // of its own, apart from the other frames and the direction buttons.
        auto* b = new QRadioButton(QString::fromStdString(options[i].caption), k.frame);
        b->setObjectName(QString::fromStdString(options[i].name));
        // Fills downwards first. Nine options give five per column, so index 6 goes to row 1 of
        // the second column.
        grid->addWidget(b, static_cast<int>(i) % perColumn, static_cast<int>(i) / perColumn);
        k.options.emplace_back(b, options[i]);
    }
    // "Date" comes first in every frame.
    if (!k.options.empty()) k.options.front().first->setChecked(true);
    return k;
}

void Sorter::BuildControls() {
    auto* outer = new QVBoxLayout(this);
    auto* frames = new QGridLayout;
    gasFrame_ = BuildKeyFrame("GasFrame", UnitLabel(KeyFrameCaption(Gasoline), ShownUnits(s_)), Gasoline);
    maintFrame_ = BuildKeyFrame("MaintFrame", KeyFrameCaption(Maintenance), Maintenance);
    // Insurance stands in for the expense modes that share these three columns; ShowFrameOfMode
    // sets the title for the actual mode.
    threeColFrame_ = BuildKeyFrame("ThreeColFrame", "", Insurance);
    // One place for all three; only one is shown.
    for (KeyFrame* k : {&gasFrame_, &maintFrame_, &threeColFrame_}) frames->addWidget(k->frame, 0, 0);
    outer->addLayout(frames);

    auto* typeFrame = new QGroupBox(TrQ("Tools", "Sort Type"), this);
    typeFrame->setObjectName("SortTypeFrame");
    auto* types = new QHBoxLayout(typeFrame);
    dSort_ = new QRadioButton(TrQ("Tools", "Descending Sort"), typeFrame);
    dSort_->setObjectName("DSort");
    aSort_ = new QRadioButton(TrQ("Tools", "Ascending Sort"), typeFrame);
    aSort_->setObjectName("ASort");
    // One direction is checked from the start, so a request from the dialog has a usable
    // direction.
    aSort_->setChecked(true);
    types->addWidget(dSort_);
    types->addWidget(aSort_);
    outer->addWidget(typeFrame);

    auto* buttons = new QHBoxLayout;
    QPushButton* cancel = AddButton(buttons, "CancelButton", TrQ("Tools", "Close"), this);
    buttons->addStretch(1);
    QPushButton* doIt = AddButton(buttons, "DoItButton", TrQ("Tools", "Sort"), this);
    outer->addLayout(buttons);

    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Sorting does not close the dialog, so the user can sort again by another key.
    connect(doIt, &QPushButton::clicked, this, &Sorter::OnSort);
}

void Sorter::ShowFrameOfMode() {
    const int mode = s_.CurrentMode;
    gasFrame_.frame->setVisible(IsFuelMode(mode));
    // The fuel table of another energy names it: "Sort Electricity Table By:".
    gasFrame_.frame->setTitle(QString::fromStdString(UnitLabel(KeyFrameCaption(Gasoline), ShownUnits(s_))));
    maintFrame_.frame->setVisible(mode == Maintenance);
    // SecondFuel is excluded by name, so that the range test alone cannot put a fuel table on the
    // expense frame.
    if (mode > Maintenance && mode != SecondFuel) {
        threeColFrame_.frame->setTitle(QString::fromStdString(KeyFrameCaption(mode)));
        threeColFrame_.frame->setVisible(true);
    } else {
        threeColFrame_.frame->setVisible(false);
    }
}

SortRequest Sorter::Request() const {
    SortRequest q;
    for (const KeyFrame* k : {&gasFrame_, &maintFrame_, &threeColFrame_}) {
        // Hidden frames still have a checked button, "Date" at first, and must be skipped or the
        // last frame in the list would win. isHidden reports the frame's own setting and does not
        // depend on the dialog being on screen, as isVisible would.
        if (k->frame->isHidden()) continue;
        for (auto& [button, option] : k->options) {
            if (button->isChecked()) {
                q.kind = option.kind;
                q.column = option.column;
            }
        }
    }
    if (aSort_->isChecked()) q.direction = Ascending;
    if (dSort_->isChecked()) q.direction = Descending;
    return q;
}

void Sorter::OnSort() {
    Handler h(s_.Prompt, Tr("Tools", "Error preparing for sorting: "));
    try {
        const SortRequest q = Request();
        h.Step(2);
        // The request is captured by reference, so the callback has to run before OnSort returns.
        view_.ChangeTable(Tr("Tools", "Sort"), [&] { SortButton(s_, view_, q); });
    } catch (...) {
        h.Report({}, Tr("Tools", ").  Table not sorted."));
    }
}

void SortMenu(AppState& s, MainView& view, QWidget* mainWindow) {
    try {
        // Asked once, before the dialog opens. A false answer ends the command with the table not
        // reloaded.
        if (!ConfirmSortReload(s, view)) return;
    } catch (...) {
        // Without an answer the edits stay and the table is not reloaded.
        Tell(s.Prompt, ErrorMessage(Tr("Tools", "Error with table sorter: "), CurrentFailure()));
        return;
    }
    try {
        Sorter sorter(s, view, mainWindow);
        // Blocks until the dialog is closed; the sorts run from inside this call, and the dialog
        // is destroyed when the block ends.
        sorter.exec();
    } catch (...) {
        Tell(s.Prompt, ErrorMessage(Tr("Tools", "Error with table sorter: "), CurrentFailure()));
    }
}

} // namespace tukan
