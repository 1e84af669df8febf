/*
 * Shows what an import would do, lets the user correct how the file is read, and then carries it
 * out. The session holds the choices, FillChoices puts them into the controls, and the controls'
 * handlers write them back and call Replan, which makes a new plan and shows it. The filling_ flag
 * keeps the handlers quiet while code, not the user, changes the controls. OnImport writes the
 * plan last shown, attaches the files it names and opens ImportReport with the result.
 */
#include "transfer/ImportDialog.h"
#include "units/UnitsFile.h"
#include "storage/TableEnergy.h"

#include "platform/qt/Translation.h"
#include "transfer/ImportAttachments.h"

#include "output/Help.h"
#include "platform/qt/HelpKey.h"
#include "platform/Failure.h"
#include "platform/Files.h"
#include "platform/Handler.h"
#include "platform/Prompter.h"
#include "platform/qt/DialogPlacement.h"
#include "platform/qt/Text.h"
#include "platform/qt/Buttons.h"
#include "storage/AppState.h"
#include "storage/Columns.h"
#include "storage/MainView.h"
#include "transfer/PreviewModels.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>

#include <filesystem>

namespace tukan::transfer {

namespace {

// The object name is what findChild looks for; the accessible name is what a screen reader speaks,
// as the box has no text of its own to say what it is for.
QComboBox* Combo(const char* name, const QString& accessible, QWidget* parent) {
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    box->setAccessibleName(accessible);
    return box;
}

QLabel* Figure(const char* name, const QString& accessible, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setAccessibleName(accessible);
    return label;
}

// Everything except a semicolon or a tab is named a comma.
std::string SeparatorName(char c) {
    switch (c) {
    case ';': return Tr("Transfer", "semicolon");
    case '\t': return Tr("Transfer", "tab");
    default: return Tr("Transfer", "comma");
    }
}

// Cells cannot be edited by typing. The combo boxes put into the second column are widgets of
// their own and still work.
QTableWidget* Grid(const char* name, QWidget* parent) {
    auto* t = new QTableWidget(parent);
    t->setObjectName(name);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->verticalHeader()->setVisible(false);
    t->horizontalHeader()->setStretchLastSection(true);
    return t;
}

// The table takes ownership of the item and deletes the one it replaces.
void SetCell(QTableWidget* t, int r, int c, const std::string& text) {
    t->setItem(r, c, new QTableWidgetItem(Q(text)));
}

} // namespace

// The steps build on each other: the session must be aimed at the vehicle before it is planned,
// the controls must exist before they are filled, and the energy question needs the list of
// lacking energies from the first plan.
ImportDialog::ImportDialog(AppState& state, MainView& view, std::string bytes, const std::string& fileName,
                           QWidget* opener)
    : QDialog(opener), s_(state), view_(view) {
    setObjectName("ImportHistory");
    setWindowTitle(TrQ("Transfer", "Tukan:  Import History"));
    InstallHelpKey(this, [this] { HelpMenu(s_, "import"); });
    session_ = StartImport(std::move(bytes), fileName, s_.CurrentYear());
    AimAtVehicle(session_, s_.CurrentUnits);
    // Read once, for all the plans this dialog makes. WriteImport reads the files again when it
    // appends.
    existing_ = ReadExisting(s_);
    BuildControls();
    FillChoices();
    Replan();
    // Asks, if at all, while the dialog is still being built, so it opens with the answer already
    // in its plan.
    OfferEnergy();
    resize(900, 640);
    PlaceOverOpener(this, opener, 400);
}

// Creates the controls and their connections but leaves the session's values to FillChoices.
// Choices are found again by the data stored with each item, so texts can be translated freely.
void ImportDialog::BuildControls() {
    auto* outer = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    auto* form = new QFormLayout;
    formatBox_ = Combo("FormatBox", TrQ("Transfer", "File format"), this);
    for (int f = 0; f < kFormatCount; ++f) formatBox_->addItem(Q(FormatName(static_cast<Format>(f))), f);
    encodingLabel_ = Figure("EncodingLabel", TrQ("Transfer", "Encoding of the file"), this);
    separatorLabel_ = Figure("SeparatorLabel", TrQ("Transfer", "Field separator of the file"), this);
    decimalBox_ = Combo("DecimalBox", TrQ("Transfer", "Decimal mark"), this);
    // The data is the character code of the mark, 46 for the point and 44 for the comma.
    // FillChoices counts on this order: point at 0, comma at 1.
    decimalBox_->addItem(TrQ("Transfer", "Point (12.5)"), '.');
    decimalBox_->addItem(TrQ("Transfer", "Comma (12,5)"), ',');
    dateOrderBox_ = Combo("DateOrderBox", TrQ("Transfer", "Date order"), this);
    distanceBox_ = Combo("DistanceBox", TrQ("Transfer", "Distance unit of the file"), this);
    for (Distance d : {Distance::Miles, Distance::Kilometres})
        distanceBox_->addItem(Q(DistanceChoice(d)), static_cast<int>(d));
    volumeBox_ = Combo("VolumeBox", TrQ("Transfer", "Volume unit of the file"), this);
    for (Volume v : {Volume::UsGallons, Volume::Litres, Volume::ImperialGallons})
        volumeBox_->addItem(Q(VolumeChoice(v)), static_cast<int>(v));
    vehicleBox_ = Combo("VehicleBox", TrQ("Transfer", "Vehicle in the file"), this);
    form->addRow(TrQ("Transfer", "File format:"), formatBox_);
    form->addRow(TrQ("Transfer", "Encoding:"), encodingLabel_);
    form->addRow(TrQ("Transfer", "Separator:"), separatorLabel_);
    form->addRow(TrQ("Transfer", "Decimal mark:"), decimalBox_);
    form->addRow(TrQ("Transfer", "Date order:"), dateOrderBox_);
    form->addRow(TrQ("Transfer", "Distances in:"), distanceBox_);
    form->addRow(TrQ("Transfer", "Volumes in:"), volumeBox_);
    form->addRow(TrQ("Transfer", "Vehicle in the file:"), vehicleBox_);
    top->addLayout(form, 1);

    auto* categories = new QGroupBox(TrQ("Transfer", "Categories go to"), this);
    categories->setObjectName("CategoriesGroup");
    auto* cl = new QVBoxLayout(categories);
    categoryTable_ = Grid("CategoryTable", categories);
    categoryTable_->setColumnCount(2);
    categoryTable_->setHorizontalHeaderLabels({TrQ("Transfer", "Category"), TrQ("Transfer", "Table")});
    cl->addWidget(categoryTable_);
    top->addWidget(categories, 1);

    auto* columns = new QGroupBox(TrQ("Transfer", "Columns"), this);
    columns->setObjectName("ColumnsGroup");
    auto* col = new QVBoxLayout(columns);
    columnsTable_ = Grid("ColumnsTable", columns);
    columnsTable_->setColumnCount(2);
    columnsTable_->setHorizontalHeaderLabels({TrQ("Transfer", "Value"), TrQ("Transfer", "Column of the file")});
    col->addWidget(columnsTable_);
    top->addWidget(columns, 1);
    outer->addLayout(top);

    previewTabs_ = new QTabWidget(this);
    previewTabs_->setObjectName("PreviewTabs");
    outer->addWidget(previewTabs_, 1);

    summaryLabel_ = Figure("SummaryLabel", TrQ("Transfer", "What the import would do"), this);
    summaryLabel_->setWordWrap(true);
    outer->addWidget(summaryLabel_);
    conversionLabel_ = Figure("ConversionLabel", TrQ("Transfer", "What the import converts into the vehicle's units"), this);
    conversionLabel_->setWordWrap(true);
    outer->addWidget(conversionLabel_);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    importButton_ = AddButton(buttons, "ImportButton", TrQ("Transfer", "&Import"), this, EnterKey::WhenFocused);
    cancelButton_ = AddButton(buttons, "CancelButton", TrQ("Transfer", "Cancel"), this, EnterKey::WhenFocused);
    outer->addLayout(buttons);

    connect(importButton_, &QPushButton::clicked, this, &ImportDialog::OnImport);
    connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);
    connect(dateOrderBox_, &QComboBox::currentIndexChanged, this, [this] {
        // A negative value is the "(choose...)" entry, which is a question and not an answer.
        if (filling_ || dateOrderBox_->currentData().toInt() < 0) return;
        // From here on RefreshLists and AimAtVehicle leave the order alone, until a format that
        // fixes the order is picked. It is the user's now and no longer the vehicle's.
        session_.dateOrderChosen = true;
        session_.dateOrderOfVehicle = false;
        ReadChoices();
        Replan();
    });
    // These choices change how values are read or which vehicle's records are taken. They need a
    // new plan, but the lists and the other controls stay as they are.
    for (QComboBox* box : {decimalBox_, distanceBox_, volumeBox_, vehicleBox_}) {
        connect(box, &QComboBox::currentIndexChanged, this, [this] {
            if (filling_) return;
            ReadChoices();
            Replan();
        });
    }
    connect(formatBox_, &QComboBox::currentIndexChanged, this, [this] {
        if (filling_) return;
        // A new format brings its own mark, units, vehicles and categories, so the controls are
        // filled again before the plan is made.
        ApplyFormat(session_, static_cast<Format>(formatBox_->currentData().toInt()), s_.CurrentYear());
        FillChoices();
        Replan();
    });
}

// Puts the session's choices into the controls.
void ImportDialog::FillChoices() {
    // Each clear, addItem and setCurrentIndex below may signal a change; without the flag every
    // one of them would read half-filled controls and plan again.
    filling_ = true;
    const ImportOptions& o = session_.options;
    formatBox_->setCurrentIndex(formatBox_->findData(static_cast<int>(o.format)));
    encodingLabel_->setText(Q(session_.file.encoding));
    separatorLabel_->setText(Q(SeparatorName(session_.file.separator)));
    decimalBox_->setCurrentIndex(o.decimalMark == ',' ? 1 : 0);
    dateOrderBox_->clear();
    // This entry exists only while the order is open. It moves the two real ones down by one,
    // which is why their data and not their index is read.
    if (!session_.dateOrderSettled) dateOrderBox_->addItem(TrQ("Transfer", "(choose: the dates fit both)"), -1);
    dateOrderBox_->addItem(TrQ("Transfer", "Month first (m/d/y)"), 0);
    dateOrderBox_->addItem(TrQ("Transfer", "Day first (d/m/y)"), 1);
    // Index 0 is the question while the order is open; once it is settled, 0 is month first and 1
    // is day first.
    dateOrderBox_->setCurrentIndex(session_.dateOrderSettled ? (o.dateOrder == DateOrder::DayMonthYear ? 1 : 0) : 0);
    distanceBox_->setCurrentIndex(distanceBox_->findData(static_cast<int>(o.distance)));
    volumeBox_->setCurrentIndex(volumeBox_->findData(static_cast<int>(o.volume)));
    vehicleBox_->clear();
    for (const auto& v : session_.vehicles) vehicleBox_->addItem(Q(v));
    // findText gives -1 for a vehicle that is not listed, and the first one is shown then.
    vehicleBox_->setCurrentIndex(std::max(0, vehicleBox_->findText(Q(o.vehicle))));
    // With one vehicle or none there is nothing to choose.
    vehicleBox_->setEnabled(session_.vehicles.size() > 1);

    findChild<QWidget*>("CategoriesGroup")->setVisible(!session_.categories.empty());
    categoryTable_->setRowCount(static_cast<int>(session_.categories.size()));
    for (int i = 0; i < static_cast<int>(session_.categories.size()); ++i) {
        const std::string& c = session_.categories[static_cast<std::size_t>(i)];
        SetCell(categoryTable_, i, 0, c);
        auto* box = new QComboBox(categoryTable_);
        box->setObjectName(Q("CategoryBox" + std::to_string(i + 1)));
        box->setAccessibleName(TrQ("Transfer", "Table for %1").arg(Q(c)));
        // Only the modes from Maintenance to Other are offered, so a category cannot be sent to a
        // table outside that range.
        for (int m = Maintenance; m <= Other; ++m) box->addItem(Q(TableName(m)), m);
        auto it = session_.options.categoryTable.find(c);
        box->setCurrentIndex(box->findData(it != session_.options.categoryTable.end() ? it->second : Other));
        // The category's name is captured by copy, because the list it comes from is cleared by
        // the next RefreshLists.
        connect(box, &QComboBox::currentIndexChanged, this, [this, c, box] {
            session_.options.categoryTable[c] = box->currentData().toInt();
            Replan();
        });
        categoryTable_->setCellWidget(i, 1, box);
    }

    // Columns are matched by hand only for the generic format; for the others the group is hidden
    // and its table emptied.
    const bool generic = o.format == Format::Generic;
    findChild<QWidget*>("ColumnsGroup")->setVisible(generic);
    columnsTable_->setRowCount(generic ? kRoleCount : 0);
    if (generic) {
        for (int r = 0; r < kRoleCount; ++r) {
            SetCell(columnsTable_, r, 0, RoleName(static_cast<Role>(r)));
            auto* box = new QComboBox(columnsTable_);
            box->setObjectName(Q("ColumnBox" + std::to_string(r + 1)));
            box->setAccessibleName(Q(Fill(Tr("Transfer", "Column for %1"), {RoleName(static_cast<Role>(r))})));
            box->addItem(TrQ("Transfer", "(none)"), -1);
            for (int c = 0; c < static_cast<int>(session_.file.header.size()); ++c)
                box->addItem(Q(session_.file.header[static_cast<std::size_t>(c)]), c);
            // Column c stands at index c + 1, after "(none)": column 2 is at index 3. A column the
            // file does not have is not found and shows as "(none)".
            box->setCurrentIndex(std::max(0, box->findData(o.columns[static_cast<std::size_t>(r)])));
            connect(box, &QComboBox::currentIndexChanged, this, [this, r, box] {
                session_.options.columns[static_cast<std::size_t>(r)] = box->currentData().toInt();
                // The units and marks the user set stay; vehicles, categories and dates follow the columns.
                RefreshLists(session_, s_.CurrentYear());
                FillChoices();
                Replan();
            });
            columnsTable_->setCellWidget(r, 1, box);
        }
    }
    filling_ = false;
}

// Copies the general choices from the controls into the session. Categories and columns are not
// read here: their boxes store each change themselves.
void ImportDialog::ReadChoices() {
    ImportOptions& o = session_.options;
    o.decimalMark = decimalBox_->currentData().toInt() == ',' ? ',' : '.';
    const int order = dateOrderBox_->currentData().toInt();
    // While the question is still showing, a change in another box must not settle the date order
    // by accident.
    if (order >= 0) {
        o.dateOrder = order == 1 ? DateOrder::DayMonthYear : DateOrder::MonthDayYear;
        if (!session_.dateOrderSettled) {
            // Chosen: the question is answered.
            session_.dateOrderSettled = true;
            // Removing the entry and setting the index would signal a change and come back into
            // this method through the handler.
            filling_ = true;
            dateOrderBox_->removeItem(dateOrderBox_->findData(-1));
            // With the question gone the index equals the data. Day first, picked at index 2 with
            // data 1, is now at index 1.
            dateOrderBox_->setCurrentIndex(order);
            filling_ = false;
        }
    }
    o.distance = static_cast<Distance>(distanceBox_->currentData().toInt());
    o.volume = static_cast<Volume>(volumeBox_->currentData().toInt());
    // An empty box has index -1; the session's vehicle is then left as it is.
    if (vehicleBox_->currentIndex() >= 0) o.vehicle = vehicleBox_->currentText().toStdString();
}

// Goes through the energies the file has and the vehicle lacks, and asks about the first one a
// pair can be made with. Either answer ends it, so the user gets one question at most.
void ImportDialog::OfferEnergy() {
    Handler h(s_.Prompt, Tr("Transfer", "Error setting the vehicle's energy: "));
    try {
        for (Energy lacking : plan_.lackingEnergies) {
            const auto pair = EnergySuggestion(s_.CurrentUnits, lacking, existing_.rows[Gasoline].empty());
            if (!pair) continue;
            const Answer a = s_.Prompt.Message(
                Fill(Tr("Transfer", "The file holds fill-ups of %1, which %2 does not run on. Make it \"%3\", so that "
                                    "they have a table of their own?"),
                     {EnergyInText(lacking), s_.CurrentVehicle.Name, EnergyChoice(*pair)}),
                "Tukan", Buttons::YesNo, Icon::Question);
            if (a != Answer::Yes) return;
            // Each energy keeps the vehicle's economy where it fits, else takes its natural one.
            VehicleUnits u = s_.CurrentUnits;
            auto economyOf = [&u](Energy e) {
                return EconomyFits(e, u.economy) ? u.economy : EconomiesFor(e, u.distance, u.volume).front();
            };
            // The second economy is worked out first: economyOf looks at u.economy, and the next
            // line replaces it. In the other order the second energy would be tested against the
            // first one's new economy, not the vehicle's old one.
            u.secondEconomy = economyOf(*pair->second);
            u.economy = economyOf(pair->first);
            u.energy = pair->first;
            u.second = pair->second;
            // The file comes first. If it cannot be written, the units in memory, the session and
            // the plan stay as they were.
            if (!WriteVehicleUnits(s_.Files, s_.Prompt, s_.CurrentVehicle.LicensePlate, u)) return;
            s_.CurrentUnits = u;
            // The session holds its own copy of the units, so it is aimed again before the new
            // plan; otherwise the fill-ups would still count as lacking a table.
            AimAtVehicle(session_, u);
            view_.RefreshMainWindow(1);
            Replan();
            return;
        }
    } catch (...) {
        h.Report();
    }
}

// Makes the plan anew from the session and the tables read at the start, then shows it. Every
// change of a choice must end here, or the preview and the Import button would belong to older
// choices.
void ImportDialog::Replan() {
    Handler h(s_.Prompt, Tr("Transfer", "Error reading the file: "));
    // The views read the plan: they go before it changes.
    ClearPreview();
    try {
        plan_ = PlanImport(session_, existing_, s_.CurrentYear());
    } catch (...) {
        // An empty plan replaces one that could not be made. It has no rows and no held lines, so
        // ShowPlan disables Import.
        plan_ = ImportPlan{};
        h.Report();
    }
    ShowPlan();
}

namespace {

// A read-only view over a preview model, its columns sized from a sample of rows.
QTableView* PreviewView(const std::string& name, QAbstractItemModel* model, QWidget* parent) {
    auto* v = new QTableView(parent);
    v->setObjectName(Q(name));
    v->setEditTriggers(QAbstractItemView::NoEditTriggers);
    v->verticalHeader()->setVisible(false);
    v->horizontalHeader()->setStretchLastSection(true);
    // Must be set before the columns are resized, or the sample size would not apply to that
    // measurement.
    v->horizontalHeader()->setResizeContentsPrecision(kColumnSample);
    // setModel does not take ownership. With the view as parent, the model is deleted together
    // with its tab.
    model->setParent(v);
    v->setModel(model);
    v->resizeColumnsToContents();
    return v;
}

} // namespace

// Deleting a page also removes its tab, so the count falls until none is left. The models go with
// their views, which ends their use of plan_.
void ImportDialog::ClearPreview() {
    while (previewTabs_->count() > 0) delete previewTabs_->widget(0);
}

// Builds a tab for each table with rows on offer and one for the source lines, then the summary,
// the conversions and the state of the Import button. The models refer to plan_, so plan_ must not
// change while these tabs exist.
void ImportDialog::ShowPlan() {
    ClearPreview();
    for (int m = 1; m <= kModes; ++m) {
        // `offered` also counts the rows of a refused table, so such a table still gets a tab,
        // with "refused" in its title.
        if (plan_.offered[m] == 0) continue;
        // A refused table's rows are not shown: they would not be written.
        auto* t = PreviewView("Preview" + TableName(m),
                              new PlanRowsModel(plan_, m, nullptr, TableUnits(s_.CurrentUnits, m), s_.CurrentYear()),
                              previewTabs_);
        // The title uses the name that goes with the vehicle's energy, while the object name above
        // keeps the plain one and does not vary with the vehicle.
        const std::string table = TableName(m, s_.CurrentUnits), offered = std::to_string(plan_.offered[m]);
        previewTabs_->addTab(t, Q(plan_.refused[m] ? Fill(Tr("Transfer", "%1 (%2) refused"), {table, offered})
                                                   : Fill(Tr("Transfer", "%1 (%2)"), {table, offered})));
    }
    auto* lines = PreviewView("PreviewLines", new LineFatesModel(plan_), previewTabs_);
    previewTabs_->addTab(lines, TrQ("Transfer", "Source lines (%1)").arg(plan_.fates.size()));
    int added = 0, dups = 0, skipped = 0, warned = 0;
    for (const LineFate& f : plan_.fates) {
        switch (f.kind) {
        case LineFate::Kind::New: ++added; break;
        case LineFate::Kind::Warning:
            // A line with a warning is imported as well, so it counts twice: 5 new lines and 2
            // with a warning read as "7 new rows (2 with a warning)".
            ++added;
            ++warned;
            break;
        case LineFate::Kind::Duplicate: ++dups; break;
        case LineFate::Kind::Skipped: ++skipped; break;
        }
    }

    std::string summary = Fill(Tr("Transfer", "%1 new rows (%2 with a warning), %3 already in the tables, %4 skipped."),
                               {std::to_string(added), std::to_string(warned), std::to_string(dups), std::to_string(skipped)});
    // Refusals are given with their reasons here too, for a table whose tab is not the one in
    // view.
    for (int m = 1; m <= kModes; ++m) {
        if (plan_.refused[m]) summary += " " + Fill(Tr("Transfer", "Refused: %1."), {plan_.refusal[m]});
    }
    if (!session_.dateOrderSettled) summary += Tr("Transfer", " Choose the date order: the file's dates fit both.");
    if (session_.dateOrderOfVehicle)
        summary += " " + Fill(Tr("Transfer", "The file's dates fit both orders: they are read as %1, the vehicle's order, "
                                             "in which Tukan wrote them."),
                              {DateOrderChoice(session_.options.dateOrder)});
    if (!session_.unitsStated) summary += Tr("Transfer", " The file does not name its units: check them.");
    for (const auto& n : plan_.notices) summary += " " + n;
    // These rows are not new, but their files can still be attached, which is work for an import
    // of its own.
    const int heldFiles = FilesForHeldRows(session_, plan_);
    if (heldFiles > 0)
        summary += " " + TrN("Transfer",
                             "The file names %n attached file for rows already in the tables: Import attaches it to them.",
                             "The file names %n attached files for rows already in the tables: Import attaches them.",
                             heldFiles);
    summaryLabel_->setText(Q(summary));
    std::string conversions;
    for (const auto& c : plan_.conversions) conversions += (conversions.empty() ? "" : " ") + c;
    conversionLabel_->setText(Q(conversions));
    conversionLabel_->setVisible(!conversions.empty());
    // An open date order blocks the import even when there are rows, since day and month could be
    // swapped in them. Once it is settled, a file without new rows can still be imported for the
    // attachments of held rows.
    importButton_->setEnabled(session_.dateOrderSettled && (plan_.TotalNew() > 0 || heldFiles > 0));
}

// Writes the rows first and attaches files after, because the attachments are looked up by rows
// that must already be in the tables. The plan is used as shown and not made again.
void ImportDialog::OnImport() {
    Handler h(s_.Prompt, Tr("Transfer", "Error importing history: "));
    try {
        ImportOutcome out = WriteImport(s_, view_, session_, plan_);
        // The user stopped or the state is read-only: the dialog stays open with its choices.
        if (!out.done) return;
        // The open table, reloaded by the import, shows the files attached to its new rows.
        const int attached = AttachImportedFiles(s_, view_, session_, plan_, out, SourceFolder);
        // Only needed when the open table got rows; files for rows it held already are shown by
        // AttachImportedFiles itself. IsTableMode is tested before the mode is used as an index
        // into `added`.
        if (attached > 0 && IsTableMode(s_.CurrentMode) && out.added[s_.CurrentMode] > 0) view_.RefreshMainWindow(0);
        h.Step(2);
        report_ = out.report;
        if (attached > 0)
            report_ += "\r\n" + TrN("Transfer", "%n attached file named in the file is on its row now.",
                                    "%n attached files named in the file are on their rows now.", attached) +
                       "\r\n";
        // Closes this dialog before the report opens, so the report belongs to the window behind
        // it and not to a hidden one.
        accept();
        h.Step(3);
        ImportReport report(s_, report_, parentWidget());
        report.exec();
    } catch (...) {
        h.Report();
    }
}

// Shows the text of a finished import, to be read, copied or saved. The text is kept twice: as it
// was given, for saving, and in the box, for showing and copying.
ImportReport::ImportReport(AppState& state, const std::string& text, QWidget* opener)
    : QDialog(opener), s_(state), text_(text) {
    setObjectName("ImportReport");
    setWindowTitle(TrQ("Transfer", "Tukan:  Import Report"));
    InstallHelpKey(this, [this] { HelpMenu(s_, "import"); });
    auto* outer = new QVBoxLayout(this);
    reportText_ = new QPlainTextEdit(this);
    reportText_->setObjectName("ReportText");
    reportText_->setAccessibleName(TrQ("Transfer", "Report of the import"));
    reportText_->setReadOnly(true);
    QString shown = Q(text);
    // The box works with plain LF line ends; text_ keeps CR LF for the file.
    shown.replace("\r\n", "\n");
    reportText_->setPlainText(shown);
    outer->addWidget(reportText_, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    QPushButton* copy = AddButton(buttons, "CopyButton", TrQ("Transfer", "C&opy"), this, EnterKey::WhenFocused);
    QPushButton* save = AddButton(buttons, "SaveReportButton", TrQ("Transfer", "&Save As..."), this, EnterKey::WhenFocused);
    QPushButton* close = AddButton(buttons, "CloseButton", TrQ("Transfer", "&Close"), this, EnterKey::WhenFocused);
    outer->addLayout(buttons);
    connect(copy, &QPushButton::clicked, this, &ImportReport::OnCopy);
    // The button's signal carries a bool, which is no path, so the lambda drops it and OnSave runs
    // without one.
    connect(save, &QPushButton::clicked, this, [this] { OnSave(); });
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    resize(640, 480);
    PlaceOverOpener(this, opener, 400);
}

// Copies from the box, so the clipboard gets the text with LF line ends.
void ImportReport::OnCopy() { QApplication::clipboard()->setText(reportText_->toPlainText()); }

// Writes to the given path, or asks for one when it is empty. Errors in asking or writing go to
// the handler, and the report stays open.
void ImportReport::OnSave(std::string path) {
    Handler h(s_.Prompt, Tr("Transfer", "Error saving the report: "));
    try {
        if (path.empty()) {
            path = QFileDialog::getSaveFileName(this, TrQ("Transfer", "Save Report"), "import-report.txt", TrQ("Transfer", "Text files (*.txt)"))
                       .toStdString();
            // An empty answer means the user cancelled, so nothing is written and nothing is
            // reported.
            if (path.empty()) return;
        }
        h.Step(2);
        const std::filesystem::path p(path);
        // The file is written by name within its folder: "out/report.txt" becomes "out" and
        // "report.txt". A bare "report.txt" has no folder, so the current one is used.
        FileSystem folder(p.has_parent_path() ? p.parent_path() : std::filesystem::path("."));
        folder.Write(p.filename().string(), text_);
    } catch (...) {
        h.Report();
    }
}

} // namespace tukan::transfer
