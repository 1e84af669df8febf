/*
 * Shows the choices for a CSV export and carries them out. BuildControls creates the controls and
 * keeps in members those that OnExport reads back. OnExport checks the dates and the folder, asks
 * before replacing files, hands the work to ExportTables and shows its summary. The dialog closes
 * by itself only after an export without failures; every refusal leaves it open with the entries
 * as they were.
 */
#include "transfer/ExportDialog.h"
#include "storage/TableEnergy.h"

#include "platform/qt/Translation.h"
#include "output/Help.h"
#include "platform/qt/HelpKey.h"
#include "platform/Dates.h"
#include "platform/Failure.h"
#include "platform/Files.h"
#include "platform/Handler.h"
#include "platform/Prompter.h"
#include "storage/AppState.h"
#include "transfer/Export.h"
#include "transfer/ImportDialog.h"
#include "platform/qt/DialogPlacement.h"
#include "platform/qt/Text.h"
#include "platform/qt/Buttons.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <filesystem>

namespace tukan::transfer {

ExportDialog::ExportDialog(AppState& state, QWidget* opener) : QDialog(opener), s_(state) {
    setObjectName("ExportCsv");
    setWindowTitle(TrQ("Transfer", "Tukan:  Export to CSV"));
    InstallHelpKey(this, [this] { HelpMenu(s_, "export"); });
    BuildControls();
    PlaceOverOpener(this, opener, 800);
}

// The controls get their starting state from the open table, the data folder and the vehicle's
// units. Object names are set on the controls so that they can be found by name.
void ExportDialog::BuildControls() {
    auto* outer = new QVBoxLayout(this);
    // Without an open table the first choice is disabled and the second is checked, so OnExport
    // never takes CurrentMode for a table when it is not one.
    const bool open = IsAnyTableMode(s_.CurrentMode);
    openTableOption_ = new QRadioButton(
        open ? Q(Fill(Tr("Transfer", "The open table: %1"), {TableName(s_.CurrentMode, s_.CurrentUnits)}))
             : TrQ("Transfer", "The open table"),
        this);
    openTableOption_->setObjectName("OpenTableOption");
    openTableOption_->setEnabled(open);
    allTablesOption_ = new QRadioButton(TrQ("Transfer", "All six tables and the reminders"), this);
    allTablesOption_->setObjectName("AllTablesOption");
    (open ? openTableOption_ : allTablesOption_)->setChecked(true);
    outer->addWidget(openTableOption_);
    outer->addWidget(allTablesOption_);

    auto* form = new QFormLayout;
    auto* folderRow = new QHBoxLayout;
    // Shown as an absolute path without "." or ".." parts, so the user sees the real place even
    // when the data folder is set relative to the working directory.
    folderBox_ = new QLineEdit(Q(std::filesystem::absolute(s_.Files.Folder()).lexically_normal().string()), this);
    folderBox_->setObjectName("FolderBox");
    QPushButton* browse = NewButton("BrowseButton", TrQ("Transfer", "Browse..."), this, EnterKey::WhenFocused);
    folderRow->addWidget(folderBox_, 1);
    folderRow->addWidget(browse);
    form->addRow(TrQ("Transfer", "Folder:"), folderRow);
    // The two date boxes count only while this is checked; text left in them is otherwise ignored,
    // and not checked either.
    rangeCheck_ = new QCheckBox(TrQ("Transfer", "Only rows dated from"), this);
    rangeCheck_->setObjectName("RangeCheck");
    auto* rangeRow = new QHBoxLayout;
    fromBox_ = new QLineEdit(this);
    fromBox_->setObjectName("FromBox");
    fromBox_->setPlaceholderText(Q(DateFormHint(s_.CurrentUnits.dates)));
    toBox_ = new QLineEdit(this);
    toBox_->setObjectName("ToBox");
    toBox_->setPlaceholderText(Q(DateFormHint(s_.CurrentUnits.dates)));
    rangeRow->addWidget(rangeCheck_);
    rangeRow->addWidget(fromBox_);
    rangeRow->addWidget(new QLabel(TrQ("Transfer", "to"), this));
    rangeRow->addWidget(toBox_);
    form->addRow(rangeRow);
    outer->addLayout(form);
    // A box of their own, so the two forms do not take turns with the tables' choice.
    auto* forms = new QGroupBox(TrQ("Transfer", "Numbers and dates"), this);
    forms->setObjectName("NumberFormGroup");
    auto* formsColumn = new QVBoxLayout(forms);
    // Each label carries a sample number and date formatted by the export's own code, so the
    // choice shows its effect for this vehicle.
    plainOption_ = new QRadioButton(Q(ExportFormChoice(false, s_.CurrentUnits)), forms);
    plainOption_->setObjectName("PlainNumbersOption");
    plainOption_->setChecked(true);
    vehicleStyleOption_ = new QRadioButton(Q(ExportFormChoice(true, s_.CurrentUnits)), forms);
    vehicleStyleOption_->setObjectName("VehicleStyleOption");
    formsColumn->addWidget(plainOption_);
    formsColumn->addWidget(vehicleStyleOption_);
    outer->addWidget(forms);
    bomCheck_ = new QCheckBox(TrQ("Transfer", "Mark the files as UTF-8 for spreadsheets (byte-order mark)"), this);
    bomCheck_->setObjectName("BomCheck");
    outer->addWidget(bomCheck_);
    attachmentsCheck_ = new QCheckBox(TrQ("Transfer", "Copy the attached receipts into a folder beside them"), this);
    attachmentsCheck_->setObjectName("AttachmentsCheck");
    outer->addWidget(attachmentsCheck_);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    QPushButton* ok = AddButton(buttons, "ExportButton", TrQ("Transfer", "&Export"), this, EnterKey::Presses);
    QPushButton* cancel = AddButton(buttons, "CancelButton", TrQ("Transfer", "Cancel"), this, EnterKey::WhenFocused);
    outer->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, &ExportDialog::OnExport);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(browse, &QPushButton::clicked, this, [this] {
        // Cancelling the folder picker returns an empty string, and the folder already in the box
        // then stays.
        QString d = QFileDialog::getExistingDirectory(this, TrQ("Transfer", "Export to"), folderBox_->text());
        if (!d.isEmpty()) folderBox_->setText(d);
    });
}

// Everything that can be refused is checked before ExportTables runs, so an early return leaves
// the folder untouched. Exceptions from any step end in the handler's report and the dialog stays
// open.
void ExportDialog::OnExport() {
    Handler h(s_.Prompt, Tr("Transfer", "Error exporting tables: "));
    try {
        ExportOptions o;
        o.byteOrderMark = bomCheck_->isChecked();
        o.vehicleStyle = vehicleStyleOption_->isChecked();
        o.attachmentFiles = attachmentsCheck_->isChecked();
        if (rangeCheck_->isChecked()) {
            // The texts are read in the vehicle's date order. refusedBox is 0 when both are
            // accepted; a blank box leaves that end of the range open.
            const TypedRange range = ReadExportRange(fromBox_->text().toStdString(), toBox_->text().toStdString(),
                                                     s_.CurrentUnits.dates, s_.CurrentYear());
            if (range.refusedBox) {
                // The text stays for the user to mend.
                Tell(s_.Prompt, range.refusal);
                (range.refusedBox == 1 ? fromBox_ : toBox_)->setFocus();
                return;
            }
            o.from = range.from;
            o.to = range.to;
        }
        h.Step(2);
        const std::filesystem::path dir(folderBox_->text().toStdString());
        std::error_code ec;
        // The error code form does not throw, so a path that cannot be examined gets the same
        // message as one that is not a folder.
        if (dir.empty() || !std::filesystem::is_directory(dir, ec)) {
            Tell(s_.Prompt, Fill(Tr("Transfer", "There is no folder %1."), {dir.string()}));
            return;
        }
        std::vector<int> modes;
        if (openTableOption_->isChecked())
            modes.push_back(s_.CurrentMode);
        else
            modes = TablesOf(s_.CurrentUnits);
        // The whole vehicle takes its reminders along.
        o.reminders = allTablesOption_->isChecked();
        h.Step(3);
        FileSystem folder(dir);
        // Each name is added with a line break before it, so the list fits straight after the
        // colon in the question. The names come from the same functions that ExportTables uses; a
        // name built differently here would let a file be replaced without asking.
        std::string existing;
        for (int m : modes) {
            const std::string name = ExportFileName(s_.CurrentVehicle.LicensePlate, m, s_.CurrentUnits);
            if (folder.Exists(name)) existing += "\r" + name;
        }
        if (o.reminders && folder.Exists(RemindersExportName(s_.CurrentVehicle.LicensePlate)))
            existing += "\r" + RemindersExportName(s_.CurrentVehicle.LicensePlate);
        // The question appears only when a file is in the way, and any answer but Yes, closing the
        // box included, goes back to the dialog.
        if (!existing.empty() && s_.Prompt.Message(Fill(Tr("Transfer", "These files are there already:%1\rReplace them?"), {existing}),
                                                   Tr("Transfer", "Tukan Warning"), Buttons::YesNo, Icon::Warning) != Answer::Yes)
            return;
        h.Step(4);
        ExportSummary sum = ExportTables(s_, folder, modes, o);
        summary_ = sum.text;
        std::string shown = sum.text;
        // The message box gets single CR breaks while summary_ keeps CR LF. Each pass replaces one
        // pair with one character, so "a\r\nb\r\n" takes two passes and the loop ends when no pair
        // is left.
        for (std::size_t p; (p = shown.find("\r\n")) != std::string::npos;) shown.replace(p, 2, "\r");
        s_.Prompt.Message(sum.failed ? Fill(Tr("Transfer", "Not every table was exported:\r%1"), {shown})
                                     : Fill(Tr("Transfer", "Exported to %1:\r%2"), {dir.string(), shown}),
                          Tr("Transfer", "Tukan"), Buttons::OK, sum.failed ? Icon::Exclamation : Icon::Information);
        // After a partial failure the dialog stays open, so the user can change the folder or the
        // choices and export again; tables already written stay in the folder.
        if (!sum.failed) accept();
    } catch (...) {
        h.Report();
    }
}

} // namespace tukan::transfer
