/*
 * Builds the dialog's widgets and hands each button press to the free functions of the settings
 * logic. labels_ and rowsShown_ hold what the dialog displays, and they are what Save writes, not
 * the texts of the widgets. A chosen font or an accepted row count reaches AppState at once,
 * whereas Restore changes just the displayed labels. The controls have to exist before the opening
 * values are filled in, which fixes the order of the constructor.
 */
#include "settings/AdvancedSetupDialog.h"

#include "platform/qt/Translation.h"
#include "output/Help.h"
#include "platform/qt/HelpKey.h"
#include "platform/qt/DialogPlacement.h"
#include "platform/qt/FilteredEdit.h"
#include "platform/Failure.h"
#include "platform/Handler.h"
#include "platform/Prompter.h"
#include "platform/qt/Buttons.h"
#include "storage/AppState.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tukan {

namespace {

// Adds one row of caption and sunken value, and returns the value label so that its text can be
// set later. Both labels take their parent from the grid, so the grid must already be installed on
// a widget.
QLabel* Figure(QGridLayout* grid, int row, const QString& caption, const char* name, const QString& accessible) {
    auto* title = new QLabel(caption, grid->parentWidget());
    auto* value = new QLabel(grid->parentWidget());
    value->setObjectName(name);
    value->setAccessibleName(accessible);
    value->setFrameShape(QFrame::Panel);
    value->setFrameShadow(QFrame::Sunken);
    value->setMinimumWidth(140);
    grid->addWidget(title, row, 0);
    grid->addWidget(value, row, 1);
    return value;
}

// A font frame: its "Change Font..." button and the two labels below it.
QGroupBox* FontFrame(const QString& caption, const char* frameName, const char* buttonName, QPushButton** button,
                     QLabel** nameLabel, const char* nameLabelName, const QString& nameAccessible, QLabel** sizeLabel,
                     const char* sizeLabelName, const QString& sizeAccessible, QWidget* parent) {
    auto* frame = new QGroupBox(caption, parent);
    frame->setObjectName(frameName);
    // Giving the frame to the layout's constructor installs the grid at once, which Figure relies
    // on for the parent of its labels.
    auto* grid = new QGridLayout(frame);
    *button = NewButton(buttonName, TrQ("Setup", "Change Font..."), frame);
    grid->addWidget(*button, 0, 0, 1, 2, Qt::AlignLeft);
    *nameLabel = Figure(grid, 1, TrQ("Setup", "Current Font Name:"), nameLabelName, nameAccessible);
    *sizeLabel = Figure(grid, 2, TrQ("Setup", "Current Font Size:"), sizeLabelName, sizeAccessible);
    grid->setColumnStretch(1, 1);
    return frame;
}

} // namespace

AdvancedSetupDialog::AdvancedSetupDialog(AppState& state, MainView& view, ChoiceDialogs& dialogs, QWidget* setupDialog)
    : QDialog(setupDialog), s_(state), view_(view), dialogs_(dialogs) {
    setObjectName("SetupAdv");
    setWindowTitle(TrQ("Setup", "Tukan Advanced Setup"));
    // The label and edit pointers are null until this call, and the steps further down write
    // through them.
    BuildControls();
    InstallHelpKey(this, [this] { HelpMenu(s_, "advanced-setup"); });
    // Opens at its natural size: the layout squeezed to its minimum clips the framed labels.
    adjustSize();
    Handler h(s_.Prompt, Tr("Setup", "Error loading Advanced Setup form: "));
    // Each step goes on after a failure.
    h.Run(1, [&] { PlaceOverOpener(this, setupDialog, 0); });
    // The count is kept in rowsShown_ beside the box, so Save never has to read a number back from
    // text.
    h.Run(2, [&] {
        rowsShown_ = s_.MaxRows;
        currentRows_->setText(QString::number(rowsShown_));
    });
    h.Run(3, [&] {
        labels_ = OpeningLabels(s_);
        ShowLabels();
    });
}

void AdvancedSetupDialog::BuildControls() {
    auto* outer = new QVBoxLayout(this);

    auto* note = new QGroupBox(TrQ("Setup", "Note"), this);
    note->setObjectName("NotePanel");
    auto* noteText = new QLabel(
        TrQ("Setup", "These settings have been called \"Advanced\", because careless settings can cause problems with Tukan.  "
        "Press \"F1\" for help and information."),
        note);
    noteText->setObjectName("NoteLabel");
    noteText->setWordWrap(true);
    (new QVBoxLayout(note))->addWidget(noteText);
    outer->addWidget(note);

    // FontFrame fills these two through its out parameters; they stay local because they are
    // needed again just for the connections at the end.
    QPushButton* printerButton = nullptr;
    QPushButton* tableButton = nullptr;
    auto* fonts = new QHBoxLayout;
    fonts->addWidget(FontFrame(TrQ("Setup", "Printer Font"), "PrinterFontFrame", "Command3", &printerButton, &printerFont_,
                               "CurrentPrinterFontLabel", TrQ("Setup", "Current printer font name"), &printerFontSize_,
                               "CurrentPrinterFontSizeLabel", TrQ("Setup", "Current printer font size"), this));
    fonts->addWidget(FontFrame(TrQ("Setup", "On-Screen Table Font"), "TableFontFrame", "Command1", &tableButton, &tableFont_,
                               "CurrentTableFontLabel", TrQ("Setup", "Current table font name"), &tableFontSize_,
                               "CurrentTableFontSizeLabel", TrQ("Setup", "Current table font size"), this));
    outer->addLayout(fonts);

    auto* rowsFrame = new QGroupBox(TrQ("Setup", " Maximum Number of Rows in Tables"), this);
    rowsFrame->setObjectName("RowsFrame");
    auto* rows = new QGridLayout(rowsFrame);
    rows->addWidget(new QLabel(TrQ("Setup", "Current Number of Rows:"), rowsFrame), 0, 0);
    currentRows_ = new QLineEdit(rowsFrame);
    currentRows_->setObjectName("CurrentRowsBox");
    currentRows_->setAccessibleName(TrQ("Setup", "Current number of rows"));
    currentRows_->setReadOnly(true);
    // Together with read-only this keeps the box a pure display: neither Tab nor a click puts the
    // cursor in it.
    currentRows_->setFocusPolicy(Qt::NoFocus);
    rows->addWidget(currentRows_, 0, 1);
    rows->addWidget(new QLabel(TrQ("Setup", "New Number of Rows:"), rowsFrame), 1, 0);
    newRows_ = new FilteredEdit(rowsFrame);
    newRows_->setObjectName("NewRowsBox");
    newRows_->setAccessibleName(TrQ("Setup", "New number of rows"));
    // Typed characters go through FilterRowsKey and pasted text through CleanRowsEntry. Four
    // characters are enough for the largest count accepted, 2000.
    newRows_->SetRules({&FilterRowsKey, &CleanRowsEntry, kRowsEntryLength});
    newRows_->OnFilterFailure = [this](int) {
        Tell(s_.Prompt, ErrorMessage(Tr("Setup", "Error filtering new rows entry: "), CurrentFailure()));
        return true;
    };
    rows->addWidget(newRows_, 1, 1);
    QPushButton* set = NewButton("SetButton", TrQ("Setup", "Set"), rowsFrame);
    rows->addWidget(set, 1, 2);
    outer->addWidget(rowsFrame);

    auto* bottom = new QHBoxLayout;
    QPushButton* restore = NewButton("RestoreButton", TrQ("Setup", "Restore \"Factory\" Defaults"), this);
    QPushButton* close = NewButton("CloseButton", TrQ("Setup", "Close"), this);
    QPushButton* save = NewButton("SaveButton", TrQ("Setup", "Save"), this);
    bottom->addWidget(restore);
    bottom->addStretch(1);
    bottom->addWidget(close);
    bottom->addWidget(save);
    outer->addLayout(bottom);

    connect(tableButton, &QPushButton::clicked, this, &AdvancedSetupDialog::OnTableFont);
    connect(printerButton, &QPushButton::clicked, this, &AdvancedSetupDialog::OnPrinterFont);
    connect(set, &QPushButton::clicked, this, &AdvancedSetupDialog::OnSet);
    connect(restore, &QPushButton::clicked, this, &AdvancedSetupDialog::OnRestore);
    // Close undoes nothing: a font already chosen or a row count already set stays in AppState,
    // merely unsaved by this dialog.
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    connect(save, &QPushButton::clicked, this, &AdvancedSetupDialog::OnSave);
}

// Copies labels_ into the four value labels. Whoever changes labels_ has to call this afterwards,
// as nothing else refreshes them.
void AdvancedSetupDialog::ShowLabels() {
    tableFont_->setText(QString::fromStdString(labels_.TableFont));
    tableFontSize_->setText(QString::fromStdString(labels_.TableFontSize));
    printerFont_->setText(QString::fromStdString(labels_.PrinterFont));
    printerFontSize_->setText(QString::fromStdString(labels_.PrinterFontSize));
}

void AdvancedSetupDialog::OnTableFont() {
    // The call reports its own failures and may have filled labels_ before the grid step failed,
    // so the labels are shown again whatever the outcome. After Cancel they are unchanged.
    ChooseTableFont(s_, view_, dialogs_, labels_);
    ShowLabels();
}

void AdvancedSetupDialog::OnPrinterFont() {
    ChoosePrinterFont(s_, dialogs_, labels_);
    ShowLabels();
}

void AdvancedSetupDialog::OnSet() {
    // SetRows returns the count in effect even when it refuses the entry: with 500 rows in effect,
    // typing 5 brings the minimum message and the box goes on showing 500.
    rowsShown_ = SetRows(s_, view_, newRows_->text().toStdString());
    currentRows_->setText(QString::number(rowsShown_));
}

void AdvancedSetupDialog::OnRestore() {
    // The row count and the fonts in AppState stay as they are; the factory labels reach the file
    // when Save is pressed.
    labels_ = FactoryLabels();
    ShowLabels();
}

// A number typed in the new rows box but not yet accepted through Set is not part of what is
// written.
void AdvancedSetupDialog::OnSave() { SaveAdvancedSetup(s_, rowsShown_, labels_); }

} // namespace tukan
