/*
 * One dialog serves for entering a vehicle and for changing one: editRow_ is 0 for a new vehicle
 * and otherwise the row in the vehicle list, and it picks the titles, notes and starting values.
 * The controls are built first, then filled when editing. While the user types, the plate box
 * drives the line under it and the units drive the mileage box's key filter. The OK button passes
 * the texts as typed, together with the units, to EnterNewVehicle or EditVehicle, which convert,
 * check and write them; the dialog closes only if they return true.
 */
#include "vehicles/NewVehicle.h"

#include "platform/qt/Translation.h"
#include "output/Help.h"
#include "platform/qt/HelpKey.h"
#include "platform/Failure.h"
#include "platform/Handler.h"
#include "platform/Prompter.h"
#include "platform/Tr.h"
#include "platform/Values.h"
#include "platform/qt/DialogPlacement.h"
#include "platform/qt/FilteredEdit.h"
#include "platform/qt/Text.h"
#include "platform/qt/Twips.h"
#include "platform/qt/Buttons.h"
#include "storage/AppState.h"
#include "units/UnitsFile.h"
#include "vehicles/NewVehicleLogic.h"
#include "vehicles/UnitsChoice.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tukan {

namespace {

FilteredEdit* AddBox(QGridLayout* layout, int row, const char* labelName, const QString& labelText, const char* boxName,
                     int maxLength, QWidget* parent) {
    FilteredEdit* box = AddLabelledBox(layout, row, labelName, labelText, boxName, parent);
    box->setMaxLength(maxLength);
    return box;
}

} // namespace

NewVehicle::NewVehicle(AppState& state, QWidget* opener, int editRow) : QDialog(opener), s_(state), editRow_(editRow) {
    setObjectName(editRow_ ? "EditVehicle" : "NewVehicle");
    setWindowTitle(editRow_ ? TrQ("Vehicles", "Tukan:  Edit Vehicle") : TrQ("Vehicles", "Tukan:  New Vehicle"));
    BuildControls();
    // Has to follow BuildControls, which makes the boxes that are filled here. It comes before the
    // placing, so that the dialog is placed with its contents.
    if (editRow_) ShowVehicleToEdit();
    InstallHelpKey(this, [this] { HelpMenu(s_, "new-vehicle"); });
    PlaceOverOpener(this, opener, 400);
}

void NewVehicle::BuildControls() {
    auto* outer = new QVBoxLayout(this);
    auto* form = new QGridLayout;
    vehicleNameBox_ = AddBox(form, 0, "VehicleNameLabel", TrQ("Vehicles", "Vehicle Name:"), "VehicleNameBox", kNameLength, this);
    licenseBox_ = AddBox(form, 1, "LicensePlateLabel", TrQ("Vehicles", "Vehicle License Plate:"), "LicenseBox", kPlateLength, this);
    // The plate as it will be kept, under the box, whenever that is not what the box shows.
    plateStoredLabel_ = new QLabel(this);
    plateStoredLabel_->setObjectName("PlateStoredLabel");
    plateStoredLabel_->setTextFormat(Qt::PlainText);
    plateStoredLabel_->setWordWrap(true);
    plateStoredLabel_->setAccessibleName(TrQ("Vehicles", "License plate as it will be kept"));
    // Hidden explicitly, because ShowStoredPlate asks whether the label would show with the dialog
    // and not whether it is on the screen now. An empty plate needs no line.
    plateStoredLabel_->hide();
    form->addWidget(plateStoredLabel_, 2, 1);
    startDateBox_ = AddBox(form, 3, "StartingDateLabel", TrQ("Vehicles", "Starting Date:"), "StartDateBox", kDateLength, this);
    startMileBox_ = AddBox(form, 4, "StartingMileageLabel", TrQ("Vehicles", "Starting Mileage:"), "StartMileBox", kMileLength, this);
    form->setColumnStretch(1, 1);
    outer->addLayout(form);
    if (editRow_) {
        auto* note = new QLabel(TrQ("Vehicles", "The license plate names this vehicle's data files, so it stays as it is."), this);
        note->setObjectName("PlateNoteLabel");
        note->setWordWrap(true);
        outer->addWidget(note);
    }
    units_ = new UnitsChoice(this);
    outer->addWidget(units_);
    auto* unitsNote = new QLabel(editRow_ ? TrQ("Vehicles", "Figures already typed are not converted: a new distance or volume "
                                                        "reads them in the new unit.")
                                          : TrQ("Vehicles", "Guessed from your system's settings: check them before you enter "
                                                        "the vehicle. The starting date and mileage are typed in this style."),
                                 this);
    unitsNote->setObjectName(editRow_ ? "UnitsChangeNoteLabel" : "UnitsGuessLabel");
    unitsNote->setWordWrap(true);
    outer->addWidget(unitsNote);
    // An edited vehicle gets its units from its own file in ShowVehicleToEdit instead.
    if (!editRow_) units_->Set(s_.NewVehicleUnits);
    connect(units_, &UnitsChoice::Changed, this, &NewVehicle::FollowDecimalMark);

    // The plate's longest entry is kept by its rules, so that a pasted plate
    // is cleaned before it is cut; the other boxes' by their maximum length.
    vehicleNameBox_->SetRules({&FilterNameKey, &SanitizeName, 0});
    // SanitizePlate leaves blanks and dashes in the box, but PlateCharCounts is true for letters
    // and digits alone: "4ABC-123" has eight characters, of which seven count.
    licenseBox_->SetRules({&FilterPlateKey, &SanitizePlate, kPlateLength, &PlateCharCounts});
    connect(licenseBox_, &QLineEdit::textChanged, this, &NewVehicle::ShowStoredPlate);
    startDateBox_->SetRules({&FilterDateKey, nullptr, 0});
    // Gives the mileage box its first rules. The starting units were set before Changed was
    // connected, so no signal has done it.
    FollowDecimalMark();
    vehicleNameBox_->OnFilterFailure = [this](int) {
        Tell(s_.Prompt, ErrorMessage(Tr("Vehicles", "Error filtering vehicle name input: "), CurrentFailure()));
        return false;
    };
    licenseBox_->OnFilterFailure = [this](int code) {
        Tell(s_.Prompt, ErrorMessage(Tr("Vehicles", "Error filtering license plate input: "), CurrentFailure(), {code}));
        return false;
    };
    startDateBox_->OnFilterFailure = [this](int) {
        Tell(s_.Prompt, ErrorMessage(Tr("Vehicles", "Error filtering start date input: "), CurrentFailure()));
        return false;
    };
    startMileBox_->OnFilterFailure = [this](int) {
        Tell(s_.Prompt, ErrorMessage(Tr("Vehicles", "Error filtering starting mileage input: "), CurrentFailure()));
        return false;
    };

    auto* buttons = new QHBoxLayout;
    okButton_ =
        AddButton(buttons, "OKButton", editRow_ ? TrQ("Vehicles", "Save Changes") : TrQ("Vehicles", "Enter New Vehicle"), this,
                  EnterKey::Presses);
    closeButton_ = AddButton(buttons, "CloseButton", TrQ("Vehicles", "Cancel"), this);
    outer->addLayout(buttons);

    // Each call places its second widget after its first, so the pairs must stay in this order to
    // form one chain.
    setTabOrder(vehicleNameBox_, licenseBox_);
    setTabOrder(licenseBox_, startDateBox_);
    setTabOrder(startDateBox_, startMileBox_);
    setTabOrder(startMileBox_, units_);
    setTabOrder(units_, okButton_);
    setTabOrder(okButton_, closeButton_);

    connect(okButton_, &QPushButton::clicked, this, &NewVehicle::OnEnterNewVehicle);
    connect(closeButton_, &QPushButton::clicked, this, &QDialog::reject);

    // The width is fixed, while the height is asked of the layout, since the edit dialog has one
    // note more than the other.
    resize(TwipsToPixelsX(5600, this), sizeHint().height());
}

void NewVehicle::ShowVehicleToEdit() {
    // Entries of VehicleList are used from 1 to kMaxVehicles. For a row outside that range the
    // boxes stay empty.
    if (editRow_ < 1 || editRow_ > kMaxVehicles) return;
    const VehicleRecord& v = s_.VehicleList[static_cast<std::size_t>(editRow_)];
    vehicleNameBox_->setText(QString::fromStdString(v.Name));
    licenseBox_->setText(QString::fromStdString(v.LicensePlate));
    // The box only shows the plate; EditVehicle takes it from the list entry, whatever stands
    // here.
    licenseBox_->setReadOnly(true);
    licenseBox_->setFocusPolicy(Qt::NoFocus);
    // Read before the date and the mileage are filled in, because both are written in the style of
    // these units. If the units file cannot be read, a message appears and the default vehicle's
    // units are used.
    const VehicleUnits units = ReadVehicleUnits(s_.Files, s_.Prompt, v.LicensePlate);
    units_->Set(units);
    startDateBox_->setText(QString::fromStdString(ShownStartDate(v, units, s_.CurrentYear())));
    startMileBox_->setText(QString::fromStdString(ShownStartMileage(v, units)));
}

// Runs at each change of the plate box. Typing "4abc-123" shows that 4ABC123 is kept; "4ABC123"
// equals its stored form, so the line is hidden.
void NewVehicle::ShowStoredPlate() {
    const std::string typed = licenseBox_->text().toStdString();
    const std::string stored = StoredPlate(typed);
    plateStoredLabel_->setText(Q(Fill(Tr("Vehicles", "Kept as %1: a license plate is its letters and digits, in capitals."), {stored})));
    // The text above is already up to date, so only a change between shown and hidden goes on to
    // the resizing. isVisibleTo also gives the right answer before the dialog is on the screen.
    if (plateStoredLabel_->isVisibleTo(this) == (stored != typed)) return;
    plateStoredLabel_->setVisible(stored != typed);
    // The line under the plate takes room of its own instead of squeezing the boxes below it.
    QLayout* l = layout();
    // Wrapped labels need more height the narrower the window is, so the height is worked out for
    // the present width where the layout supports that.
    const int needed = l->hasHeightForWidth() ? l->totalHeightForWidth(width()) : l->totalSizeHint().height();
    // The window only grows. When the line is hidden again, the height stays, including one the
    // user has chosen.
    if (height() < needed) resize(width(), needed);
}

// Both filters let a dot and a comma through; whether the mark suits the units is decided when the
// entry is converted and checked.
void NewVehicle::FollowDecimalMark() {
    const bool comma = units_->Get().mark == DecimalMark::Comma;
    startMileBox_->SetRules({comma ? &FilterCommaMileKey : &FilterMileKey, nullptr, 0});
}

void NewVehicle::OnEnterNewVehicle() {
    try {
        NewVehicleEntry e{vehicleNameBox_->text().toStdString(), licenseBox_->text().toStdString(),
                          startDateBox_->text().toStdString(), startMileBox_->text().toStdString(), units_->Get()};
        // Checked before anything is written, because ParseUnitsFile refuses a currency that fails
        // CheckCurrency and the units could not be read back.
        if (std::string problem = CheckCurrency(e.Units.currency); !problem.empty()) {
            Tell(s_.Prompt, problem);
            return;
        }
        // On false the dialog stays open with the entries as typed, so they can be corrected and
        // entered again.
        if (editRow_ ? EditVehicle(s_, editRow_, e) : EnterNewVehicle(s_, e)) accept();
    } catch (...) {
        // Both functions catch and report failures of their writing themselves. What arrives here
        // was thrown earlier, for instance while the entry was being converted or checked.
        Handler(s_.Prompt, editRow_ ? Tr("Vehicles", "Error changing vehicle: ") : Tr("Vehicles", "Error entering new vehicle: "), 0)
            .Report();
    }
}

} // namespace tukan
