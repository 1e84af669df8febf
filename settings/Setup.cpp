/*
 * Runs the Setup dialog, in which the user picks the vehicle and mode to start with, the due-soon
 * window of reminders and the interface language. The radio buttons feed choices_ through signals,
 * while the other controls are read when Save is pressed. Opening builds the controls first and
 * then lays the saved values over them. Saving checks the due-soon boxes before it writes, so a
 * refused entry leaves everything unsaved. The colour and advanced buttons lead to dialogs of
 * their own.
 */
#include "settings/Setup.h"

#include "output/Help.h"
#include "platform/qt/HelpKey.h"
#include "platform/qt/DialogPlacement.h"
#include "platform/Failure.h"
#include "platform/Handler.h"
#include "platform/Prompter.h"
#include "platform/qt/Buttons.h"
#include "platform/qt/QtChoiceDialogs.h"
#include "platform/qt/Text.h"
#include "platform/qt/Translation.h"
#include "platform/Language.h"
#include "platform/Values.h"
#include "reminders/SoonWindow.h"
#include "settings/AdvancedSetupDialog.h"
#include "storage/AppState.h"
#include "storage/MainView.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace tukan {

namespace {

// The value becomes the button's id in its group. The group's signals deliver that id and
// button(id) finds the option again, so each value may occur once per group.
QRadioButton* AddOption(QButtonGroup* group, QGridLayout* layout, int row, int column, const char* name,
                        const QString& caption, int value) {
    auto* option = new QRadioButton(caption, layout->parentWidget());
    option->setObjectName(name);
    group->addButton(option, value);
    layout->addWidget(option, row, column);
    return option;
}

} // namespace

Setup::Setup(AppState& state, MainView& view, ChoiceDialogs& dialogs, QWidget* mainWindow)
    : QDialog(mainWindow), s_(state), view_(view), dialogs_(dialogs) {
    setObjectName("Setup");
    setWindowTitle(TrQ("Setup", "Tukan Setup"));
    // ShowSavedDefaults writes into these controls, so they must be complete before the steps
    // below run.
    BuildControls();
    InstallHelpKey(this, [this] { HelpMenu(s_, "setup"); });
    // Opens at its natural size: the layout squeezed to its minimum clips the framed labels.
    adjustSize();
    Handler h(s_.Prompt, Tr("Setup", "Error loading Setup form: "));
    // Each step goes on after a failure.
    h.Run(1, [&] { PlaceOverOpener(this, mainWindow, 800); });
    h.Run(2, [&] { ShowSavedDefaults(); });
}

void Setup::BuildControls() {
    auto* outer = new QVBoxLayout(this);
    auto* frames = new QHBoxLayout;

    auto* vehicleFrame = new QGroupBox(TrQ("Setup", "Default Vehicle"), this);
    vehicleFrame->setObjectName("DefaultVehicleFrame");
    auto* vehicles = new QGridLayout(vehicleFrame);
    // Vehicle and mode have a group each, because a group allows one checked button: choosing a
    // mode must not clear the vehicle.
    vehicleGroup_ = new QButtonGroup(this);
    AddOption(vehicleGroup_, vehicles, 0, 0, "VL", TrQ("Setup", "The last one used"), kVehicleLastSave);
    QRadioButton* vn = AddOption(vehicleGroup_, vehicles, 1, 0, "VN", TrQ("Setup", "None"), kVehicleNone);
    vehicles->setRowStretch(2, 1);
    frames->addWidget(vehicleFrame);

    auto* modeFrame = new QGroupBox(TrQ("Setup", "Default Mode"), this);
    modeFrame->setObjectName("DefaultModeFrame");
    auto* modes = new QGridLayout(modeFrame);
    modeGroup_ = new QButtonGroup(this);
    AddOption(modeGroup_, modes, 0, 0, "MG", TrQ("Setup", "Gasoline"), Gasoline);
    AddOption(modeGroup_, modes, 1, 0, "MM", TrQ("Setup", "Maintenance"), Maintenance);
    AddOption(modeGroup_, modes, 2, 0, "MI", TrQ("Setup", "Insurance"), Insurance);
    AddOption(modeGroup_, modes, 3, 0, "MDV", TrQ("Setup", "DMV"), DMV);
    AddOption(modeGroup_, modes, 0, 1, "MP", TrQ("Setup", "Purchase"), Purchase);
    AddOption(modeGroup_, modes, 1, 1, "MO", TrQ("Setup", "\"Other\" Expenses"), Other);
    AddOption(modeGroup_, modes, 2, 1, "ML", TrQ("Setup", "Last \"Save Data\""), kModeLastSave);
    QRadioButton* mn = AddOption(modeGroup_, modes, 3, 1, "MN", TrQ("Setup", "None"), kModeNone);
    frames->addWidget(modeFrame, 1);
    outer->addLayout(frames);

    // The due-soon window a reminder has unless it names its own.
    auto* remindersFrame = new QGroupBox(TrQ("Setup", "Reminders"), this);
    remindersFrame->setObjectName("RemindersFrame");
    auto* soon = new QHBoxLayout(remindersFrame);
    // Widgets join the row in the order of the calls, so that it reads as a sentence, for example
    // "Due soon within 30 days or 500 miles".
    auto label = [&](const char* name, const QString& text) {
        auto* l = new QLabel(text, remindersFrame);
        l->setObjectName(name);
        soon->addWidget(l);
    };
    label("SoonDaysLabel", TrQ("Setup", "Due soon within"));
    soonDays_ = new QLineEdit(remindersFrame);
    soonDays_->setObjectName("SoonDaysBox");
    soonDays_->setAccessibleName(TrQ("Setup", "Reminders due soon within days"));
    soon->addWidget(soonDays_);
    label("SoonUnitsLabel", TrQ("Setup", "days or"));
    soonMiles_ = new QLineEdit(remindersFrame);
    soonMiles_->setObjectName("SoonMilesBox");
    // Each vehicle reads the distance in its own units; the label names the current one's.
    const QString distance = Q(DistanceInText(s_.CurrentUnits.distance, false));
    soonMiles_->setAccessibleName(Q(Fill(Tr("Setup", "Reminders due soon within %1"), {distance.toStdString()})));
    soon->addWidget(soonMiles_);
    label("SoonMilesLabel", distance);
    soon->addStretch(1);
    outer->addWidget(remindersFrame);

    // The interface's language is the user's, not the data folder's: it
    // changes no number, date or file; the main window shows it from the
    // next start, the graphs and the help (programs of their own) at once.
    auto* languageFrame = new QGroupBox(TrQ("Setup", "Language"), this);
    languageFrame->setObjectName("LanguageFrame");
    auto* languageRow = new QHBoxLayout(languageFrame);
    language_ = new QComboBox(languageFrame);
    language_->setObjectName("LanguageBox");
    language_->setAccessibleName(TrQ("Setup", "Language of the interface"));
    // Each item carries its language code as data, so saving does not depend on the name displayed
    // or on the item's position.
    language_->addItem(TrQ("Setup", "As the desktop"), QString());
    for (const InterfaceLanguage& l : InterfaceLanguages()) language_->addItem(Q(l.Name), Q(l.Code));
    languageRow->addWidget(language_);
    auto* languageNote = new QLabel(TrQ("Setup", "Tukan shows it from its next start, the graphs and the help at once."), languageFrame);
    languageNote->setObjectName("LanguageNote");
    languageRow->addWidget(languageNote, 1);
    outer->addWidget(languageFrame);

    // Shown as chosen before anything is read; the pending choices stay 0.
    vn->setChecked(true);
    mn->setChecked(true);
    // Connected after the two setChecked calls above on purpose: earlier, those calls would
    // already have put the ids of "None" into choices_. Both signals are needed. idClicked catches
    // a click on an option that is already checked, which toggles nothing, and idToggled catches
    // changes made by code.
    connect(vehicleGroup_, &QButtonGroup::idClicked, this, [this](int id) { choices_.Vehicle = id; });
    connect(vehicleGroup_, &QButtonGroup::idToggled, this, [this](int id, bool on) {
        // The signal also comes for the option being switched off, whose id must not overwrite the
        // new one.
        if (on) choices_.Vehicle = id;
    });
    connect(modeGroup_, &QButtonGroup::idClicked, this, [this](int id) { choices_.Mode = id; });
    connect(modeGroup_, &QButtonGroup::idToggled, this, [this](int id, bool on) {
        if (on) choices_.Mode = id;
    });

    auto* buttons = new QHBoxLayout;
    QPushButton* color = AddButton(buttons, "ColorButton", TrQ("Setup", "Color..."), this);
    QPushButton* save = AddButton(buttons, "SaveButton", TrQ("Setup", "Save"), this);
    QPushButton* close = AddButton(buttons, "CloseButton", TrQ("Setup", "Close"), this);
    QPushButton* advanced = AddButton(buttons, "AdvSettingsButton", TrQ("Setup", "Advanced Settings..."), this);
    outer->addLayout(buttons);

    connect(color, &QPushButton::clicked, this, &Setup::OnColor);
    connect(save, &QPushButton::clicked, this, &Setup::OnSave);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    connect(advanced, &QPushButton::clicked, this, &Setup::OnAdvancedSettings);
}

void Setup::ShowSavedDefaults() {
    languageShown_ = ReadLanguageChoice();
    // findData gives -1 for a code that is not in the list; max turns that into 0, the desktop's
    // language. languageShown_ keeps the code as it was read, for OnSave to compare with.
    language_->setCurrentIndex(std::max(0, language_->findData(Q(languageShown_))));
    // The due-soon boxes are filled before the early return below, so they show their values even
    // when no vehicle and mode defaults were saved.
    const reminders::SoonDefaults soon = reminders::ReadSoonDefaults(s_.Files);
    soonDays_->setText(QString::number(soon.Days));
    soonMiles_->setText(Q(PlainDecimal(soon.Miles)));
    const SavedDefaults saved = ReadSavedDefaults(s_);
    // Leaves "None" displayed in both frames and choices_ untouched.
    if (!saved.Selected) return;
    // button() returns null for an id the group does not know, so the saved values must be among
    // those given to AddOption.
    vehicleGroup_->button(saved.Choices.Vehicle)->setChecked(true);
    modeGroup_->button(saved.Choices.Mode)->setChecked(true);
    // An option already shown as chosen gives no signal; the choices are the saved ones all the same.
    choices_ = saved.Choices;
}

void Setup::OnColor() { ChooseTableColour(s_, view_, dialogs_); }

void Setup::OnSave() {
    // A window that does not read is refused before anything is written.
    auto soon = reminders::ParseSoonDefaults(soonDays_->text().toStdString(), soonMiles_->text().toStdString());
    if (auto* refused = std::get_if<std::string>(&soon)) {
        s_.Prompt.Message(*refused, Tr("Setup", "Tukan"), Buttons::OK, Icon::Exclamation);
        // The message does not say which box it belongs to, so the days are parsed again with
        // empty miles, which cannot be refused. With "30" and "x" this second parse succeeds and
        // the cursor goes to the miles; with "x" in the days it fails again and the cursor goes
        // there.
        const bool daysRefused = std::holds_alternative<std::string>(
            reminders::ParseSoonDefaults(soonDays_->text().toStdString(), std::string()));
        (daysRefused ? soonDays_ : soonMiles_)->setFocus();
        return;
    }
    // One save for the user: a broken history is told once for all its files.
    FileSystem::SaveGroup oneSave(s_.Files);
    // oneSave lives to the end of the method, so the due-soon write further down falls into the
    // same group.
    SaveSetup(s_, view_, choices_);
    const std::string language = language_->currentData().toString().toStdString();
    // Written just when it differs from the last known code. Updating languageShown_ keeps a
    // second Save from writing it and showing the note again. This happens for a read-only folder
    // too, as the language does not belong to the folder.
    if (language != languageShown_) {
        SaveLanguageChoice(language);
        languageShown_ = language;
        view_.ShowStatus(LanguageChangeNote(language, SystemDesktopLanguage()));
    }
    // std::get cannot throw here, because the case of a message returned above.
    if (!s_.Files.ReadOnly()) reminders::SaveSoonDefaults(s_, std::get<reminders::SoonDefaults>(soon));
}

void Setup::OnAdvancedSettings() {
    // Run also covers the dialog's constructor, so a failure while building it ends in a message.
    // exec() blocks until the dialog closes, which is why it can live on the stack although it has
    // a parent.
    Handler(s_.Prompt, Tr("Setup", "Error loading Advanced Setup form: "), 0).Run(0, [&] {
        AdvancedSetupDialog dialog(s_, view_, dialogs_, this);
        dialog.exec();
    });
}

void OpenSetup(AppState& state, MainView& view, QWidget* mainWindow) {
    // Setup keeps a reference to this object, so it is declared first and destroyed last. It
    // starts with the main window as parent because the dialog does not exist yet; SetParent then
    // hands it the Setup dialog before anything can be chosen.
    QtChoiceDialogs dialogs(mainWindow);
    Setup dialog(state, view, dialogs, mainWindow);
    dialogs.SetParent(&dialog);
    dialog.exec();
}

} // namespace tukan
