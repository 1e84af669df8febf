/*
 * Builds the main window and carries the shared state to its widgets and back. Commands such as
 * Save Data, Delete Row and Exit go to the handler functions, which take the state and this window
 * as their view. RefreshMainWindow brings title, menus, grid and panels in line with the state,
 * choosing among table, message and start panel. Widths and window placement travel the other way,
 * from the widgets into the state. The controls must be built before the menus, and
 * ShowWithPlacement must have run before moves and resizes are recorded. The state counts rows and
 * columns from 1, Qt from 0.
 */
#include "mainwindow/MainWindow.h"

#include "platform/qt/DialogPlacement.h"

#include <QTimer>

#include "attachments/Attachments.h"
#include "attachments/RowAttachments.h"
#include "attachments/ServiceHistoryMenu.h"

#include "history/HistoryMenu.h"
#include "mainwindow/AboutBox.h"
#include "mainwindow/ExpenseGrid.h"
#include "mainwindow/ExpenseModel.h"
#include "mainwindow/FillMarkCommands.h"
#include "mainwindow/GridCommands.h"
#include "mainwindow/StartPanel.h"
#include "mainwindow/TableHistory.h"
#include "mainwindow/GridLogic.h"
#include "mainwindow/MainHandlers.h"
#include "mainwindow/MainRefresh.h"
#include "output/Graphs.h"
#include "output/Help.h"
#include "platform/qt/HelpKey.h"
#include "output/PrintMenu.h"
#include "platform/Handler.h"
#include "platform/qt/ProgramIcon.h"
#include "platform/qt/Translation.h"
#include "platform/qt/Text.h"
#include "platform/qt/Twips.h"
#include "reminders/ReminderBanner.h"
#include "reminders/RemindersMenu.h"
#include "compare/CompareMenu.h"
#include "settings/Setup.h"
#include "statistics/StatisticsWindow.h"
#include "storage/AppState.h"
#include "units/UnitsFile.h"
#include "storage/Table.h"
#include "storage/TableEnergy.h"
#include "transfer/TransferMenu.h"
#include "tools/Sorter.h"
#include "tools/TableFiller.h"
#include "vehicles/ChooseVehicle.h"
#include "vehicles/NewVehicle.h"
#include "vehicles/VehicleList.h"

#include <QAction>
#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QUndoStack>
#include <QVBoxLayout>

#include <cmath>

namespace tukan {

namespace {

// The object name is given apart from the caption, so it stays the same in every language. Without
// a `shortcut` the action gets none.
QAction* AddAction(QMenu* menu, const char* objectName, const QString& caption, const QKeySequence& shortcut = {}) {
    QAction* a = menu->addAction(caption);
    a->setObjectName(objectName);
    if (!shortcut.isEmpty()) a->setShortcut(shortcut);
    return a;
}

} // namespace

MainWindow::MainWindow(AppState& state, QWidget* parent) : QMainWindow(parent), s_(state) {
    setObjectName("Tukan");
    setWindowTitle(TrQ("MainWindow", "Tukan"));
    setWindowIcon(ProgramIcon());
    // The controls come first: BuildMenus uses the grid, its history and the two command objects
    // made here.
    BuildControls();
    BuildMenus();
    // OnRecalculate hands this callable to the Recalculate handler. The `tukan::` is needed
    // because the member of the same name hides the free function.
    OpenTableFiller = [this] { tukan::OpenTableFiller(s_, *this, this); };
    statusBar()->setObjectName("StatusLine");
}

// Stacks the mode buttons, the reminder banner, the middle and the bottom buttons in one column.
// In the middle, the grid, the message and the start panel share one layout cell, so their
// visibility decides which is seen, and RefreshMainWindow has to keep it to one.
void MainWindow::BuildControls() {
    auto* central = new QWidget(this);
    central->setObjectName("TukanClient");
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(6, 4, 6, 4);
    column->setSpacing(4);

    topButtonHolder_ = new QFrame(central);
    topButtonHolder_->setObjectName("TopButtonHolder");
    topButtonHolder_->setFrameShape(QFrame::Panel);
    topButtonHolder_->setFrameShadow(QFrame::Raised);
    auto* top = new QHBoxLayout(topButtonHolder_);
    top->setContentsMargins(0, 0, 0, 0);
    top->setSpacing(0);
    // Indexed by mode number, hence the unused entry 0. TR_NOOP merely marks a caption for
    // translation; TrQ looks it up in the loop. The second fuel's caption depends on the vehicle
    // and is set by ShowEnergies. A new mode needs an entry in both arrays here and in both in
    // BuildMenus.
    const char* names[] = {"", "MGas", "MMaint", "MInsurance", "MDMV", "MPurchase", "MOther", "MSecondFuel"};
    const char* captions[] = {"", TR_NOOP("MainWindow", "Gas"), TR_NOOP("MainWindow", "Maint."),
                              TR_NOOP("MainWindow", "Insur."), TR_NOOP("MainWindow", "DMV"),
                              TR_NOOP("MainWindow", "Purchase"), TR_NOOP("MainWindow", "Other"), ""};
    for (int m = 1; m <= SecondFuel; ++m) {
        auto* b = new QPushButton(TrQ("MainWindow", captions[m]), topButtonHolder_);
        b->setObjectName(names[m]);
        b->setMinimumWidth(10);
        top->addWidget(b, 1);
        connect(b, &QPushButton::clicked, this, [this, m] { SwitchMode(m); });
        // The filter watches for the Control key, which has to be seen whichever of the buttons or
        // the grid has the focus.
        b->installEventFilter(this);
        modeButtons_[m] = b;
    }
    // Only a vehicle with a second energy shows its table's button.
    modeButtons_[SecondFuel]->hide();
    column->addWidget(topButtonHolder_);
    banner_ = new reminders::ReminderBanner(s_, central);
    banner_->OnShow = [this] { OnRemindersMenu(); };
    column->addWidget(banner_);

    auto* middle = new QWidget(central);
    auto* grid = new QGridLayout(middle);
    grid->setContentsMargins(0, 0, 0, 0);
    model_ = new ExpenseModel(s_, this);
    history_ = new TableHistory(s_, this);
    // `table1_` is made a few lines below. The lambda reads the member when a step runs, so no
    // step may run before the grid exists.
    history_->AfterStep = [this] {
        table1_->DropEditing();
        table1_->Refresh();
    };
    // The model gets its history before the grid is put on it, so no edit made through the grid
    // can come before it.
    model_->SetHistory(history_);
    model_->OnNote = [this](const std::string& note) { ShowStatus(note); };
    table1_ = new ExpenseGrid(s_, model_, middle);
    commands_ = new GridCommands(s_, *this, table1_, history_, this);
    attachments_ = new attachments::RowAttachments(s_, *this, table1_, this);
    table1_->installEventFilter(this);
    grid->addWidget(table1_, 0, 0);
    noTableMessage_ = new PressablePanel(middle);
    noTableMessage_->setText(TrQ("MainWindow", "Select Vehicle"));
    // It looks like a button, so it acts as one.
    noTableMessage_->OnPress = [this] {
        // An empty plate means that no vehicle is chosen, so the press opens the vehicle
        // selection. Otherwise the panel is asking for a mode, and the focus moves to the first
        // mode button.
        if (s_.CurrentVehicle.LicensePlate.empty()) {
            OnVehicleMenu();
        } else if (modeButtons_[1]) {
            modeButtons_[1]->setFocus(Qt::OtherFocusReason);
        }
    };
    noTableMessage_->setObjectName("NoTableMessage");
    noTableMessage_->setAlignment(Qt::AlignCenter);
    noTableMessage_->setFrameShape(QFrame::Panel);
    noTableMessage_->setFrameShadow(QFrame::Raised);
    noTableMessage_->setLineWidth(2);
    QFont big = noTableMessage_->font();
    big.setPointSizeF(big.pointSizeF() * 1.5);
    big.setBold(true);
    noTableMessage_->setFont(big);
    // A twip is 1/1440 inch, so 3600 by 600 twips is 2.5 by about 0.42 inches, which makes 240 by
    // 40 pixels at 96 dots per inch.
    noTableMessage_->setFixedSize(TwipsToPixelsX(3600, this), TwipsToPixelsY(600, this));
    grid->addWidget(noTableMessage_, 0, 0, Qt::AlignCenter);
    startPanel_ = new StartPanel(middle);
    startPanel_->OnAddVehicle = [this] { OnAddFirstVehicle(); };
    startPanel_->OnFirstSteps = [this] { HelpMenu(s_, "getting-started"); };
    startPanel_->hide();
    grid->addWidget(startPanel_, 0, 0, Qt::AlignCenter);
    column->addWidget(middle, 1);

    buttonHolder_ = new QFrame(central);
    buttonHolder_->setObjectName("ButtonHolder");
    buttonHolder_->setFrameShape(QFrame::Panel);
    buttonHolder_->setFrameShadow(QFrame::Raised);
    auto* bottom = new QHBoxLayout(buttonHolder_);
    bottom->setContentsMargins(0, 0, 0, 0);
    saveDataButton_ = new QPushButton(TrQ("MainWindow", "Save Data"), buttonHolder_);
    saveDataButton_->setObjectName("SaveDataButton");
    reCalcButton_ = new QPushButton(TrQ("MainWindow", "Recalculate"), buttonHolder_);
    reCalcButton_->setObjectName("ReCalcButton");
    deleteRowButton_ = new QPushButton(TrQ("MainWindow", "Delete Row"), buttonHolder_);
    deleteRowButton_->setObjectName("DeleteRowButton");
    bottom->addWidget(saveDataButton_);
    bottom->addStretch(1);
    bottom->addWidget(reCalcButton_);
    bottom->addStretch(1);
    bottom->addWidget(deleteRowButton_);
    for (QPushButton* b : {saveDataButton_, reCalcButton_, deleteRowButton_}) b->installEventFilter(this);
    connect(saveDataButton_, &QPushButton::clicked, this, &MainWindow::OnSaveData);
    connect(reCalcButton_, &QPushButton::clicked, this, &MainWindow::OnRecalculate);
    connect(deleteRowButton_, &QPushButton::clicked, this, &MainWindow::OnDeleteRow);
    column->addWidget(buttonHolder_);

    setCentralWidget(central);

    // Keeps the state's current cell in step with the grid: Qt's row 4, column 0 is stored as row
    // 5, column 1, and 0 stands for no current cell. Setting another model on a Qt view gives it a
    // new selection model, so this connection would have to be made again after that.
    connect(table1_->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& current) {
        s_.CurrentGridColumn = current.isValid() ? current.column() + 1 : 0;
        s_.CurrentGridRow = current.isValid() ? current.row() + 1 : 0;
    });

    // Nothing that needs a vehicle or a table shows until RefreshMainWindow has looked at the
    // state.
    topButtonHolder_->hide();
    buttonHolder_->hide();
    table1_->hide();
}

void MainWindow::BuildMenus() {
    mFile_ = menuBar()->addMenu(TrQ("MainWindow", "&File"));
    mFile_->setObjectName("MFile");
    // The desktop's standard keys; Vehicle... and Setup... take free ones.
    QAction* open = AddAction(mFile_, "MOpen", TrQ("MainWindow", "&Vehicle..."), QKeySequence(Qt::CTRL | Qt::Key_O));
    mSaveData_ = AddAction(mFile_, "MSaveData", TrQ("MainWindow", "Save &Data"), QKeySequence::Save);
    mFile_->addSeparator();
    QAction* setup = AddAction(mFile_, "MSetup", TrQ("MainWindow", "&Setup..."), QKeySequence(Qt::CTRL | Qt::Key_Comma));
    mPrint_ = AddAction(mFile_, "MPrint", TrQ("MainWindow", "&Print..."), QKeySequence::Print);
    mImport_ = transfer::AddImportHistoryEntry(mFile_, s_, *this, this);
    mExport_ = transfer::AddExportEntry(mFile_, s_, *this, this);
    mServiceHistory_ = attachments::AddServiceHistoryEntry(mFile_, s_, *this, this);
    mEarlierVersions_ = AddEarlierVersionsEntry(mFile_, s_, *this, this);
    mFile_->addSeparator();
    QAction* exit = AddAction(mFile_, "MExit", TrQ("MainWindow", "E&xit"), QKeySequence(Qt::CTRL | Qt::Key_Q));

    // Menus appear in the order they are added to the bar, so the Edit menu is made between File
    // and Table. The attachment and fill entries then go into the menu that the grid commands
    // return.
    mEdit_ = commands_->AddEditMenu(menuBar());
    attachments_->AddEditEntries(mEdit_);
    AddFillMarkEntries(s_, *this, table1_, history_, mEdit_, this);
    mTable_ = menuBar()->addMenu(TrQ("MainWindow", "&Table"));
    mTable_->setObjectName("MTable");
    const char* tableNames[] = {"", "MTableGas", "MTableMaint", "MTableInsurance", "MTableDMV", "MTablePurchase",
                                "MTableOther", "MTableSecondFuel"};
    const char* tableCaptions[] = {"", TR_NOOP("MainWindow", "&Gasoline"), TR_NOOP("MainWindow", "&Maintenance"),
                                   TR_NOOP("MainWindow", "&Insurance"), TR_NOOP("MainWindow", "&DMV"),
                                   TR_NOOP("MainWindow", "&Purchase"), TR_NOOP("MainWindow", "&Other Expenses"), ""};
    // The key is the mode's own digit: mode 1 gets Ctrl+1, and the second fuel, the seventh, gets
    // Ctrl+7. `m` is captured by value, so each action keeps its own mode after the loop moves on.
    for (int m = 1; m <= SecondFuel; ++m) {
        QAction* a = AddAction(mTable_, tableNames[m], TrQ("MainWindow", tableCaptions[m]), QKeySequence(Qt::CTRL | (Qt::Key_0 + m)));
        connect(a, &QAction::triggered, this, [this, m] { SwitchMode(m); });
        tableActions_[m] = a;
    }
    tableActions_[SecondFuel]->setVisible(false);

    mAnalysis_ = menuBar()->addMenu(TrQ("MainWindow", "&Analyze"));
    mAnalysis_->setObjectName("MAnalysis");
    connect(AddAction(mAnalysis_, "MSort", TrQ("MainWindow", "&Sort Table...")), &QAction::triggered, this,
            [this] { SortMenu(s_, *this, this); });
    connect(AddAction(mAnalysis_, "MStats", TrQ("MainWindow", "S&tatistics...")), &QAction::triggered, this,
            [this] { StatisticsMenu(s_, *this, this); });
    connect(AddAction(mAnalysis_, "MGraphs", TrQ("MainWindow", "&Graphs...")), &QAction::triggered, this, [this] { GraphsMenu(s_); });
    connect(AddAction(mAnalysis_, "MReminders", TrQ("MainWindow", "&Reminders...")), &QAction::triggered, this,
            &MainWindow::OnRemindersMenu);
    connect(AddAction(mAnalysis_, "MCompare", TrQ("MainWindow", "&Compare Vehicles...")), &QAction::triggered, this,
            [this] { compare::CompareMenu(s_, *this, this); });

    mHelp_ = menuBar()->addMenu(TrQ("MainWindow", "&Help"));
    mHelp_->setObjectName("MHelp");
    connect(AddAction(mHelp_, "MVHelp", TrQ("MainWindow", "&Tukan Help"), QKeySequence::HelpContents), &QAction::triggered, this,
            [this] { HelpMenu(s_); });
    QAction* about = AddAction(mHelp_, "MAbout", TrQ("MainWindow", "&About ..."));

    connect(open, &QAction::triggered, this, &MainWindow::OnVehicleMenu);
    connect(mSaveData_, &QAction::triggered, this, &MainWindow::OnSaveData);
    connect(setup, &QAction::triggered, this, &MainWindow::OnSetupMenu);
    // Both values are read when the entry is chosen, not when the menu is built. isHidden() tells
    // whether the table itself was hidden, whatever the state of the window around it.
    connect(mPrint_, &QAction::triggered, this,
            [this] { PrintMenu(s_, *this, this, !table1_->isHidden(), model_->rowCount()); });
    connect(exit, &QAction::triggered, this, &MainWindow::OnExitMenu);
    connect(about, &QAction::triggered, this, &MainWindow::OnAboutMenu);

    EnableMenus(false, false);
}

// The Table menu, Import and Export want a vehicle; the rest a table shown.
void MainWindow::EnableMenus(bool vehicle, bool table) {
    // Disabling a menu's own action shuts the whole menu, so the entries in Edit and Analyze need
    // no setting of their own. Reminders is one of them; the banner's OnShow reaches it without
    // the menu.
    for (QAction* a : {mPrint_, mEarlierVersions_, mSaveData_, mEdit_->menuAction(), mAnalysis_->menuAction()})
        a->setEnabled(table);
    for (QAction* a : {mTable_->menuAction(), mImport_, mExport_, mServiceHistory_}) a->setEnabled(vehicle);
}

// A `keepTable` of 1 leaves the loaded rows and the cursor as they are and just repaints; any
// other value reads the table again from its file. The table view and the mode question return
// early, so the code at the end serves the two views without a vehicle.
void MainWindow::RefreshMainWindow(int keepTable) {
    const VehicleRecord& v = s_.CurrentVehicle;
    Handler h(s_.Prompt, Tr("MainWindow", "Error setting window: "));
    // This comes first because it reads the units again, and the captions, the title and the
    // columns below are worked out from them.
    const ShownView shown = RefreshVehicle(s_);
    ShowEnergies();
    if (shown == ShownView::Table) {
        const int mode = s_.CurrentMode;
        h.Run(1, [&] { s_.Prompt.BusyCursor(); });
        h.Run(2, [&] {
            // One button has two uses, and its caption must match what the Recalculate handler
            // does for the mode: fuel tables recalculate, maintenance has no use for it, and the
            // others open the table filler.
            if (IsFuelMode(mode)) {
                reCalcButton_->setText(TrQ("MainWindow", "Recalculate"));
                reCalcButton_->show();
            } else if (mode == Maintenance) {
                reCalcButton_->hide();
            } else {
                reCalcButton_->setText(TrQ("MainWindow", "Table Filler"));
                reCalcButton_->show();
            }
        });
        h.Run(3, [&] {
            setWindowTitle(Q(Fill(Tr("MainWindow", "Tukan: %1"), {ModeTitle(mode, v.Name, ShownUnits(s_))})));
        });
        // The columns are set up before the rows are loaded, so the new table is not shown under
        // the headings of the previous one.
        h.Run(4, [&] { SetupGridColumns(); });
        h.Run(5, [&] {
            noTableMessage_->hide();
            startPanel_->hide();
            table1_->show();
            table1_->setFocus();
            topButtonHolder_->show();
            EnableMenus(true, true);
            buttonHolder_->show();
        });
        if (keepTable != 1) {
            h.Run(6, [&] {
                LoadShownTable(s_, mode);
                history_->Loaded();
                // The cursor goes to the first free row: with 12 rows filled in a grid of 50, that
                // is row 13. An empty table starts at row 1, and so does one filled up to the last
                // row or the one before it, such as 49 of 50.
                int row = 1;
                if (s_.RowCount > 0 && s_.RowCount < model_->rowCount() - 1) row = s_.RowCount + 1;
                table1_->SetCurrentCell(row, 1);
                table1_->ShowCurrentFromTop();
                table1_->Refresh();
            });
        } else {
            table1_->Refresh();
        }
        // After the load: the open table's mileages need no second reading.
        banner_->Refresh();
        // Ends the busy cursor set in step 1. A return added between the two would leave it on.
        h.Run(7, [&] { s_.Prompt.NormalCursor(); });
        return;
    }
    if (shown == ShownView::SelectMode) {
        h.Run(8, [&] { setWindowTitle(Q(Fill(Tr("MainWindow", "Tukan: %1"), {v.Name}))); });
        h.Run(9, [&] {
            topButtonHolder_->show();
            EnableMenus(true, false);
            buttonHolder_->hide();
            table1_->hide();
            noTableMessage_->setText(TrQ("MainWindow", "Select Mode"));
            noTableMessage_->show();
            startPanel_->hide();
        });
        banner_->Refresh();
        return;
    }
    h.Run(10, [&] {
        topButtonHolder_->hide();
        EnableMenus(false, false);
        buttonHolder_->hide();
        table1_->hide();
        noTableMessage_->setText(TrQ("MainWindow", "Select Vehicle"));
        // A folder without any vehicle yet shows where to begin instead.
        const bool first = shown == ShownView::FirstVehicle;
        // The two panels lie in the same cell, so one is shown exactly when the other is not.
        noTableMessage_->setVisible(!first);
        startPanel_->setVisible(first);
    });
    banner_->Refresh();
}

// A fuel mode stands for a place, not for an energy: the table of mode Gasoline may hold another
// energy, and its button and menu entry must then say so. Captions are set again on each refresh,
// since the vehicle before may have left other ones.
void MainWindow::ShowEnergies() {
    const VehicleUnits& u = s_.CurrentUnits;
    for (int m : {int(Gasoline), int(SecondFuel)}) {
        if (!HasTable(u, m)) continue;
        if (EnergyOfTable(u, m) == Energy::Gasoline) {
            modeButtons_[m]->setText(TrQ("MainWindow", "Gas"));
            tableActions_[m]->setText(TrQ("MainWindow", "&Gasoline"));
        } else {
            modeButtons_[m]->setText(Q(ModeButtonOf(u, m)));
            // The "&" makes the name's first letter the access key in the menu.
            tableActions_[m]->setText(Q("&" + TableNameOf(u, m)));
        }
    }
    // Done after the loop and for both outcomes, so the second table's button and entry vanish
    // again when the next vehicle has just one.
    modeButtons_[SecondFuel]->setVisible(HasTable(u, SecondFuel));
    tableActions_[SecondFuel]->setVisible(HasTable(u, SecondFuel));
}

// Applies the widths, visibility, headings and number patterns of the current mode to the grid. It
// does nothing without a table mode, because the column table is looked up by mode.
void MainWindow::SetupGridColumns() {
    const int mode = s_.CurrentMode;
    if (!IsAnyTableMode(mode)) return;
    const VehicleUnits units = ShownUnits(s_);
    Handler h(s_.Prompt, Tr("MainWindow", "Error setting column widths: "), 2);
    // Declared outside the try so that the report can name the column at which a step failed.
    int column = 0;
    try {
        const ColumnTable& columns = ColumnsOf(mode);
        h.Step(3);
        // Hidden columns get their width too, as visibility is set in the next step. `columns` and
        // the width functions count from 1, the Qt view from 0: column 3 is section 2.
        for (column = 1; column <= kGridColumns; ++column) {
            table1_->SetColumnWidthChars(column, ShownColumnWidth(s_.ColumnWidths, mode, column, units));
        }
        h.Step(4);
        for (column = 1; column <= kGridColumns; ++column)
            table1_->setColumnHidden(column - 1, !columns[column].Visible);
        h.Step(5);
        for (column = 1; column <= kGridColumns; ++column) {
            model_->SetHeading(column, ShownHeading(mode, column, units));
            model_->SetFormat(column, std::string(columns[column].Pattern));
        }
        table1_->Refresh();
    } catch (...) {
        h.Report({column});
    }
}

// Files the widths under the current mode, so it has to run while CurrentMode still names the
// table on show. Called after the mode had changed, it would store one table's widths as
// another's.
void MainWindow::StoreColumnWidths() {
    const int mode = s_.CurrentMode;
    if (!IsAnyTableMode(mode)) return;
    Handler h(s_.Prompt, Tr("MainWindow", "Error saving column widths to array: "));
    try {
        for (int i = 1; i <= kGridColumns; ++i) {
            // The step number carries the column: a failure at column 3 is reported as step 4.
            h.Step(1 + i);
            // A hidden column keeps the width it was given.
            if (table1_->isColumnHidden(i - 1)) continue;
            // Rounded, not cut off: a column dragged to 12.6 characters is stored as 13, where a
            // plain cast would give 12.
            StoreShownWidth(s_.ColumnWidths, mode, i, ShownUnits(s_),
                            static_cast<int>(std::lround(table1_->ColumnWidthChars(i))));
        }
    } catch (...) {
        h.Report();
    }
}

// The qualifier selects the free function; without it the name would find this one-argument
// member.
void MainWindow::SwitchMode(int m) { tukan::SwitchMode(s_, *this, m); }

void MainWindow::OnVehicleMenu() {
    // The selection window is created when the handler calls the lambda, so it does not exist yet
    // while the guard asks about unsaved edits. exec() returns once the window is closed, and the
    // handler then goes on with the refresh.
    VehicleMenu(s_, *this, [this] { ChooseVehicle(s_, this).exec(); });
}

void MainWindow::OnAddFirstVehicle() {
    AddFirstVehicle(s_, *this, [this] { NewVehicle(s_, this).exec(); });
}

void MainWindow::OnSetupMenu() {
    SetupMenu(s_, *this, [this] { OpenSetup(s_, *this, this); });
}

void MainWindow::OnExitMenu() { ExitMenu(s_, *this); }

// Closing the window asks the same question as Exit. Ignoring the event is what keeps the window
// open when the answer is no.
void MainWindow::closeEvent(QCloseEvent* event) {
    if (MayEnd(s_, *this)) {
        event->accept();
    } else {
        event->ignore();
    }
}

void MainWindow::OnAboutMenu() {
    AboutBox box(this);
    // The key has to be installed before exec(), which does not return until the box is closed.
    InstallHelpKey(&box, [this] { HelpMenu(s_); });
    box.exec();
}

void MainWindow::OnSaveData() { SaveShownTable(); }

// Saves and passes on whether the table was written. OnSaveData, which serves the button and the
// menu entry, drops that answer.
bool MainWindow::SaveShownTable() {
    const bool saved = SaveData(s_, *this);
    // Refreshed after a failed save as well, since SaveData may have changed the state before it
    // failed.
    banner_->Refresh();
    return saved;
}

void MainWindow::OnRemindersMenu() {
    // The callback goes through SwitchMode, so moving to a reminder's table passes the same
    // unsaved-edit guard as a mode button.
    reminders::RemindersMenu(s_, *this, this, [this](int mode) { SwitchMode(mode); });
    banner_->Refresh();
}

void MainWindow::OnRecalculate() { Recalculate(s_, *this, OpenTableFiller); }

void MainWindow::OnDeleteRow() { DeleteRow(s_, *this); }

void MainWindow::SetGridRows(int rows) { model_->SetRowCount(rows); }

void MainWindow::ApplyTableFont() {
    QFont f(QString::fromStdString(s_.TableFontName));
    // A size of 0 or less counts as not set and becomes 10 points.
    f.setPointSizeF(s_.TableFontSize > 0 ? s_.TableFontSize : 10);
    table1_->setFont(f);
    // Rows follow the font: one that is 16 pixels high gives rows of 22.
    table1_->verticalHeader()->setDefaultSectionSize(QFontMetrics(f).height() + 6);
    // Column widths are kept in characters, so their pixel widths have to be worked out again for
    // the new font. Without a table mode there are no columns to set.
    if (IsAnyTableMode(s_.CurrentMode)) SetupGridColumns();
}

// Runs `change` through the history instead of calling it directly, with `what` as the name of the
// step. A change to the rows made around this would be unknown to the history.
void MainWindow::ChangeTable(const std::string& what, const std::function<void()>& change) {
    history_->Change(QString::fromStdString(what), change);
}

void MainWindow::ShowStatus(const std::string& text) { statusBar()->showMessage(QString::fromStdString(text)); }

void MainWindow::TableSaved() { history_->Saved(); }

void MainWindow::ApplyTableColour() { table1_->SetBackground(s_.TableColour); }

void MainWindow::EndCellEditing() { table1_->EndEditing(); }

void MainWindow::RefreshGrid() { table1_->Refresh(); }

int MainWindow::CurrentGridRow() const { return table1_->CurrentRow(); }

void MainWindow::HighlightGridRow(bool on) { table1_->HighlightRow(on); }

void MainWindow::MoveGridCursor(int row, int column) {
    table1_->SetCurrentCell(row, column);
    table1_->setFocus();
}

// Full screen is tested as well, because Qt keeps it as a state separate from maximized.
bool MainWindow::IsNormalState() const { return !isMinimized() && !isMaximized() && !isFullScreen(); }

// Must run once before placements are recorded: until `placementApplied_` is set, LayoutOnResize
// returns at once, so early events cannot overwrite the saved place with Qt's default one.
// `restoringPlacement_` does the same between move and resize, when the new position would be
// stored with the old size.
void MainWindow::ShowWithPlacement() {
    restoringPlacement_ = true;
    move(TwipsToPixelsX(s_.MainWindowLeft, this), TwipsToPixelsY(s_.MainWindowTop, this));
    resize(TwipsToPixelsX(s_.MainWindowWidth, this), TwipsToPixelsY(s_.MainWindowHeight, this));
    // A place saved on a larger or less scaled screen opens whole on this one.
    KeepOnScreen(this);
    restoringPlacement_ = false;
    placementApplied_ = true;
    // The normal size is set before maximizing, which gives the window a place to return to when
    // it is restored.
    if (s_.MainWindowState == 2) {
        showMaximized();
    } else {
        show();
    }
}

// Runs after a move, a resize or a change of window state, records the placement and fits the
// bottom buttons. A minimized window is left out, so its position never replaces the saved one.
void MainWindow::LayoutOnResize() {
    if (restoringPlacement_ || !placementApplied_) return;
    Handler h(s_.Prompt, Tr("MainWindow", "Error resizing Tukan: "));
    try {
        if (isMinimized()) return;
        h.Step(2);
        const bool maximized = isMaximized() || isFullScreen();
        if (LeavingMaximized(s_, maximized)) {
            // On a visible window, move and resize can send their events straight back into this
            // function. The flag turns those calls away, so the remembered placement is not
            // overwritten while it is being read.
            restoringPlacement_ = true;
            s_.MainWindowState = 0;
            move(TwipsToPixelsX(s_.MainWindowLeft, this), TwipsToPixelsY(s_.MainWindowTop, this));
            resize(TwipsToPixelsX(s_.MainWindowWidth, this), TwipsToPixelsY(s_.MainWindowHeight, this));
            restoringPlacement_ = false;
        }
        h.Step(3);
        // pos() includes the window frame and width() and height() do not, just as move() and
        // resize() take them. Reading and setting therefore match, and the window does not creep
        // by the size of its frame.
        RecordPlacement(s_, maximized,
                        {PixelsToTwipsX(pos().x(), this), PixelsToTwipsY(pos().y(), this),
                         PixelsToTwipsX(width(), this), PixelsToTwipsY(height(), this)});
        // In a window 960 pixels wide inside, a button gets 160 - 2 = 158. A caption 150 pixels
        // wide needs 150 + 16 = 166 and wins; at a width of 200 the sixth gives 31, so the minimum
        // of 40 holds.
        h.Step(6);
        // The bottom buttons are as wide as the mode buttons: a sixth of the grid.
        const int w = static_cast<int>(std::lround(centralWidget()->contentsRect().width() / 6.0)) - 2;
        // A translated caption longer than that widens its button rather than losing letters.
        for (QPushButton* b : {saveDataButton_, reCalcButton_, deleteRowButton_})
            b->setFixedWidth(std::max({w, 40, b->fontMetrics().horizontalAdvance(b->text()) + 16}));
    } catch (...) {
        // A failure between setting and clearing the flag would otherwise leave it on, and later
        // moves and resizes would be ignored for good.
        restoringPlacement_ = false;
        h.Report();
    }
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    LayoutOnResize();
}

void MainWindow::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    LayoutOnResize();
}

void MainWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // A change of state is handled here as well as through resize events, so that maximizing and
    // restoring are recorded whichever event comes first.
    if (event->type() == QEvent::WindowStateChange) LayoutOnResize();
    // A sync tool may have left conflict copies while the window was in the back.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && s_.MergeConflictCopies) {
        // The zero timer puts the merge off until control is back in the event loop, outside the
        // activation event. The callback is tested again because it may have been cleared by then,
        // and with `this` as context the call is dropped if the window is gone.
        QTimer::singleShot(0, this, [this] {
            if (s_.MergeConflictCopies) s_.MergeConflictCopies();
        });
    }
}

// Sees the keys of the mode buttons, the grid and the bottom buttons. Pressing Control allows the
// columns to be resized, and a key release takes that back.
bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Control) {
            // Caught here because Qt does not support exceptions passing through its event
            // delivery.
            try {
                table1_->SetResizePermission(true);
            } catch (...) {
                Handler(s_.Prompt, Tr("MainWindow", "Error adjusting columns: "), 17).Report();
            }
        }
    } else if (event->type() == QEvent::KeyRelease) {
        // The key is not looked at: letting go of any key ends the permission, and Control has to
        // be pressed again.
        try {
            if (table1_->ResizePermission()) table1_->SetResizePermission(false);
        } catch (...) {
            Handler(s_.Prompt, Tr("MainWindow", "Error adjusting column widths: ")).Report();
        }
    }
    // The event is passed on, not swallowed, so the watched widget still gets its key.
    return QMainWindow::eventFilter(watched, event);
}

} // namespace tukan
