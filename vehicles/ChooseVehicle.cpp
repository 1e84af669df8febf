/*
 * Runs the vehicle list window: it builds the controls, passes what the user does on to selection_
 * and shows what selection_ then holds. The constructor gives selection_ three hooks, one of them
 * ShowState, so a change travels from a button or the grid into selection_ and comes back as panel
 * texts, rows and button states. The current row is kept both in the grid and in selection_, and
 * ShowState brings the two into step. BuildControls has to run before a hook does, because the
 * hooks reach for grid_ and the labels. Adding and editing go through a NewVehicle dialog, after
 * which selection_ is told to catch up.
 */
#include "vehicles/ChooseVehicle.h"

#include "storage/Columns.h"

#include "platform/qt/Translation.h"
#include "history/HistoryMenu.h"
#include "output/Help.h"
#include "platform/qt/HelpKey.h"
#include "platform/Failure.h"
#include "platform/Handler.h"
#include "platform/Prompter.h"
#include "platform/qt/Buttons.h"
#include "platform/qt/Colour.h"
#include "platform/qt/DialogPlacement.h"
#include "platform/qt/ElidedLabel.h"
#include "platform/qt/Twips.h"
#include "storage/AppState.h"
#include "vehicles/NewVehicle.h"
#include "vehicles/VehicleGrid.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace tukan {

namespace {

// The label class is a template argument so that the headings can be plain labels and the panel's
// values elided ones. All of them go into row 0, and only the column differs.
template <class Label = QLabel>
Label* AddLabel(QGridLayout* layout, int column, const char* objectName, const QString& text, QWidget* parent) {
    auto* label = new Label(parent);
    label->setText(text);
    label->setObjectName(objectName);
    // Names and plates come from a file, so a name such as "<b>Van</b>" must show its brackets and
    // not turn into formatted text.
    label->setTextFormat(Qt::PlainText);
    layout->addWidget(label, 0, column);
    return label;
}

// Heading and value columns share these proportions, so each value stands under its heading.
constexpr int kColumnStretch[4] = {24, 10, 10, 10};

} // namespace

ChooseVehicle::ChooseVehicle(AppState& state, QWidget* mainWindow)
    : QDialog(mainWindow), s_(state), mainWindow_(mainWindow),
      selection_(state, VehicleSelection::Hooks{
                            [this](bool on) { grid_->HighlightRow(on); },
                            [this] { ShowState(); },
                            [this](const std::string& caption) {
                                // The opener is a pointer that may be null; the caption is then
                                // dropped.
                                if (mainWindow_) mainWindow_->setWindowTitle(QString::fromStdString(caption));
                            },
                        }) {
    setObjectName("ChooseVehicle");
    setWindowTitle(TrQ("Vehicles", "Tukan Vehicle Selection"));
    BuildControls();
    InstallHelpKey(this, [this] { HelpMenu(s_, "vehicle-selection"); });

    // A failure in one stage is reported and skips the stages after it, but the constructor still
    // completes, so the window exists with whatever had been set up by then. The step number moves
    // on before a stage begins, not after it.
    Handler h(s_.Prompt, Tr("Vehicles", "Error loading or setting up Choose Vehicle form: "));
    try {
        selection_.LoadWidths();
        // The widths must be loaded first, and the grid must have them before the window is
        // widened by the last column's width in pixels.
        ApplyWidths();
        // Room for the reminder column beside the four of the widths file.
        resize(width() + grid_->columnWidth(kSelectionColumns - 1), height());
        h.Step(2);
        SetPanelColour();
        h.Step(3);
        // Only the left edge follows the main window; the top is the main window's own.
        PlaceOverOpener(this, mainWindow_, 0);
        h.Step(4);
        selection_.RecordPlateAtOpening();
        h.Step(5);
        selection_.ShowCurrentVehicle();
        h.Step(6);
        selection_.LoadList();
    } catch (...) {
        h.Report();
    }
}

void ChooseVehicle::BuildControls() {
    auto* outer = new QVBoxLayout(this);

    auto* headings = new QWidget(this);
    headings->setObjectName("HeadingRow");
    auto* headingLayout = new QGridLayout(headings);
    headingLayout->setContentsMargins(8, 0, 8, 0);
    AddLabel(headingLayout, 0, "NameHeadingLabel", TrQ("Vehicles", "Vehicle Name"), headings);
    AddLabel(headingLayout, 1, "PlateHeadingLabel", TrQ("Vehicles", "License #"), headings);
    AddLabel(headingLayout, 2, "DateHeadingLabel", TrQ("Vehicles", "Start Date"), headings);
    // In the current vehicle's distance: "Start Mi.", "Start km".
    AddLabel(headingLayout, 3, "MilesHeadingLabel",
             s_.CurrentUnits.IsDefault() ? TrQ("Vehicles", "Start Mi.")
                                         : QString::fromStdString(ShownHeading(Gasoline, GasColumn::StartMiles,
                                                                               s_.CurrentUnits)),
             headings);
    outer->addWidget(headings);

    panel_ = new QFrame(this);
    panel_->setObjectName("CurrentVehiclePanel");
    panel_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // Without this the panel would not paint its own background, and the colour set in
    // SetPanelColour would not show.
    panel_->setAutoFillBackground(true);
    auto* panelLayout = new QGridLayout(panel_);
    panelLayout->setContentsMargins(8, 4, 8, 4);
    // A long plate or name from a hand-edited list is cut, not allowed to widen the window.
    vnBox_ = AddLabel<ElidedLabel>(panelLayout, 0, "VNBox", "", panel_);
    licenseBox_ = AddLabel<ElidedLabel>(panelLayout, 1, "LicenseBox", "", panel_);
    startDateLabel_ = AddLabel<ElidedLabel>(panelLayout, 2, "StartDateLabel", "", panel_);
    startMiles_ = AddLabel<ElidedLabel>(panelLayout, 3, "StartMiles", "", panel_);
    // The headings and the panel are separate layouts, so both need the same stretches and the
    // same side margins of 8 to line up. The stretches add up to 54: a row with 540 pixels to
    // share out gives the name 240 and the others 100 each.
    for (int c = 0; c < 4; ++c) {
        headingLayout->setColumnStretch(c, kColumnStretch[c]);
        panelLayout->setColumnStretch(c, kColumnStretch[c]);
    }
    // Keeps room for one line of text even while the four labels are empty. A font 16 pixels high
    // gives a panel of at least 30.
    panel_->setMinimumHeight(fontMetrics().height() + 14);
    outer->addWidget(panel_);

    // The model is made first because the grid takes it in its constructor. The connection to
    // selectionModel() below depends on that: giving a Qt view another model later also gives it
    // another selection model, and the connection would stay with the old one.
    model_ = new VehicleGridModel(s_, selection_, this);
    grid_ = new VehicleGrid(model_, this);
    outer->addWidget(grid_, 1);

    listNote_ =
        new QLabel(TrQ("Vehicles", "The vehicle list could not be read whole, so vehicles cannot be added, edited or removed."), this);
    listNote_->setObjectName("ListNoteLabel");
    listNote_->setWordWrap(true);
    listNote_->hide();
    outer->addWidget(listNote_);

    auto* buttons = new QHBoxLayout;
    closeButton_ = AddButton(buttons, "CloseButton", TrQ("Vehicles", "Close"), this);
    addButton_ = AddButton(buttons, "AddVehicleButton", TrQ("Vehicles", "Add..."), this);
    editButton_ = AddButton(buttons, "EditVehicleButton", TrQ("Vehicles", "Edit..."), this);
    removeButton_ = AddButton(buttons, "RemoveVehicleButton", TrQ("Vehicles", "Remove"), this);
    versionsButton_ = AddButton(buttons, "EarlierVersionsButton", TrQ("Vehicles", "Earlier Versions..."), this);
    selectButton_ = AddButton(buttons, "SelectVehicleButton", TrQ("Vehicles", "Select"), this);
    outer->addLayout(buttons);

    connect(closeButton_, &QPushButton::clicked, this, &QDialog::reject);
    connect(addButton_, &QPushButton::clicked, this, &ChooseVehicle::OnAdd);
    connect(editButton_, &QPushButton::clicked, this, &ChooseVehicle::OnEdit);
    connect(removeButton_, &QPushButton::clicked, this, &ChooseVehicle::OnRemove);
    connect(selectButton_, &QPushButton::clicked, this, &ChooseVehicle::OnSelect);
    connect(versionsButton_, &QPushButton::clicked, this, &ChooseVehicle::OnEarlierVersions);
    connect(grid_, &VehicleGrid::RowDoubleClicked, this, &ChooseVehicle::OnChooseAndClose);
    connect(grid_->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& current) {
        // Qt counts rows from 0, selection_ from 1, with 0 for no row. The grid's first row
        // arrives as 1, and an invalid index as 0.
        selection_.SetCurrentRow(current.isValid() ? current.row() + 1 : 0);
    });
    // Widths the user drags (Ctrl held) are what a selection saves. Half
    // characters are finer than the eye needs and survive the trip through
    // pixels unchanged.
    connect(grid_->horizontalHeader(), &QHeaderView::sectionResized, this, [this](int section, int, int) {
        // Only the first four sections have a width in the widths file, so the reminder column is
        // left out. Widths set by ApplyWidths are not the user's and are passed over as well.
        if (applyingWidths_ || section < 0 || section > 3) return;
        // Doubling, rounding and halving gives the nearest half character: 12.3 becomes 24.6, then
        // 25, then 12.5.
        selection_.SetWidth(section + 1, std::round(grid_->ColumnWidthChars(section + 1) * 2) / 2);
    });

    // Key events go to the widget that has the focus, so the filter sits on the grid and on the
    // buttons alike. Control then allows column resizing wherever the focus is among them.
    for (QWidget* w :
         {static_cast<QWidget*>(grid_), static_cast<QWidget*>(closeButton_), static_cast<QWidget*>(addButton_),
          static_cast<QWidget*>(editButton_), static_cast<QWidget*>(removeButton_),
          static_cast<QWidget*>(versionsButton_), static_cast<QWidget*>(selectButton_)}) {
        w->installEventFilter(this);
    }

    resize(TwipsToPixelsX(8400, this), TwipsToPixelsY(5400, this));
}

// Setting a width makes the header send sectionResized, just as dragging does. The flag is up
// meanwhile, or the loaded widths would be rounded to half characters and stored in selection_ as
// if the user had chosen them.
void ChooseVehicle::ApplyWidths() {
    applyingWidths_ = true;
    for (int c = 1; c <= 4; ++c) grid_->SetColumnWidthChars(c, selection_.Width(c));
    // The reminder column's width is not kept in the widths file.
    grid_->SetColumnWidthChars(kSelectionColumns, 30);
    applyingWidths_ = false;
}

void ChooseVehicle::SetPanelColour() {
    QPalette p = panel_->palette();
    // Only the Window role changes; the copied palette keeps the text and frame colours as they
    // were.
    p.setColor(QPalette::Window, ColourFromSetting(s_.TableColour));
    panel_->setPalette(p);
}

// Called by selection_ through its hook and directly after an earlier version of the list was
// chosen. It can run at any time after BuildControls and takes everything afresh from selection_
// and s_.
void ChooseVehicle::ShowState() {
    const VehiclePanel& p = selection_.Panel();
    vnBox_->setText(QString::fromStdString(p.Name));
    licenseBox_->setText(QString::fromStdString(p.Plate));
    // The current vehicle's start as it writes dates and numbers.
    const VehicleUnits& u = s_.CurrentUnits;
    // In default units the stored texts are shown just as they stand; other units have the date
    // and the mileage rewritten in their own style.
    startDateLabel_->setText(
        QString::fromStdString(u.IsDefault() ? p.StartDate : ShowDate(p.StartDate, u.dates, s_.CurrentYear())));
    startMiles_->setText(QString::fromStdString(u.IsDefault() ? p.StartMiles : ShowNumber(p.StartMiles, "#,###,##0.0", u)));

    // Read before the model is refreshed, because a change of the grid's current index runs back
    // into selection_ through the currentChanged connection and could replace the row that is to
    // be shown.
    const int row = selection_.CurrentRow();
    model_->Refresh();
    if (grid_->CurrentRow() != row) {
        if (row > 0) {
            grid_->SetCurrentRow(row);
        } else {
            // An empty index clears the grid's current row, which is how row 0 is shown.
            grid_->setCurrentIndex({});
        }
    }
    // Puts back the row read above, whatever the grid reported while it was being refreshed.
    selection_.SetCurrentRow(row);
    // A list not read whole must not be written back, nor one in a folder
    // open read-only: its buttons would only refuse at the end.
    const bool readOnly = s_.Files.ReadOnly();
    // Both conditions must hold for adding, editing and removing. Selecting, closing and earlier
    // versions are not switched off here.
    const bool writable = selection_.ListWritable() && !readOnly;
    addButton_->setEnabled(writable);
    editButton_->setEnabled(writable);
    removeButton_->setEnabled(writable);
    // When both reasons apply, the read-only one is told. The text is set even if the note is then
    // hidden.
    listNote_->setText(readOnly ? TrQ("Vehicles", "This data folder is open read-only (another Tukan holds it), so "
                                                  "vehicles cannot be added, edited or removed here.")
                                : TrQ("Vehicles", "The vehicle list could not be read whole, so vehicles cannot be "
                                                  "added, edited or removed."));
    listNote_->setVisible(!writable);
    // An item view paints its rows on the viewport, so updating the grid widget itself would not
    // redraw them.
    grid_->viewport()->update();
}

void ChooseVehicle::OnEarlierVersions() {
    if (!VehicleListVersions(s_, kVehicleListFile, this)) return;
    // The list in memory is out of date once the file was replaced, so it is loaded again before
    // ShowState reads it.
    selection_.LoadList();
    ShowState();
}

// Used by both ways of selecting. A failure is reported here and comes back as false, so the
// callers need only the result.
bool ChooseVehicle::SelectHighlighted() {
    try {
        return selection_.Select();
    } catch (...) {
        Handler(s_.Prompt, Tr("Vehicles", "Error selecting vehicle: "), 0).Report();
        return false;
    }
}

void ChooseVehicle::OnSelect() { SelectHighlighted(); }

void ChooseVehicle::OnChooseAndClose() {
    // A selection that failed leaves the window open on the list.
    if (SelectHighlighted()) accept();
}

void ChooseVehicle::OnRemove() {
    try {
        selection_.Remove();
    } catch (...) {
        Handler(s_.Prompt, Tr("Vehicles", "Error removing vehicle from list: "), 0).Report({0});
    }
}

void ChooseVehicle::OnAdd() {
    Handler h(s_.Prompt, Tr("Vehicles", "Error adding new vehicle: "));
    try {
        {
            // The inner block destroys the dialog before AfterAdd runs. The result of exec() is
            // not read, so AfterAdd also runs after Cancel; a vehicle really entered has set
            // VehicleListChanged to 1.
            NewVehicle dialog(s_, this);
            dialog.exec();
        }
        h.Step(2);
        selection_.AfterAdd();
    } catch (...) {
        h.Report();
    }
}

void ChooseVehicle::OnEdit() {
    Handler h(s_.Prompt, Tr("Vehicles", "Error changing vehicle: "));
    try {
        const int row = selection_.EditableRow();
        // Row 0 must not reach the dialog, because NewVehicle takes it to mean a new vehicle
        // instead of an edit.
        if (row < 1) return;
        {
            NewVehicle dialog(s_, this, row);
            dialog.exec();
        }
        h.Step(2);
        selection_.AfterEdit(row);
    } catch (...) {
        h.Report();
    }
}

bool ChooseVehicle::eventFilter(QObject* watched, QEvent* event) {
    try {
        if (event->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_Control) {
                grid_->SetResizePermission(true);
            } else if (watched == grid_ && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
                OnChooseAndClose();
                // True ends the key press here. Passed on, Enter could also press the dialog's
                // default button.
                return true;
            } else if (watched == grid_ && key->key() == Qt::Key_Space) {
                OnSelect();
                return true;
            }
        } else if (event->type() == QEvent::KeyRelease) {
            auto* key = static_cast<QKeyEvent*>(event);
            // A held key can send repeated releases, which must not end the resizing. A real
            // release ends it whichever key it was.
            if (!key->isAutoRepeat() && grid_->ResizePermission()) grid_->SetResizePermission(false);
        }
    } catch (...) {
        // Column resizing fails quietly; the widths stay as they are.
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace tukan
