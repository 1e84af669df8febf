/*
 * Shows a comparison as a grid, a chart and notes, and lets the user choose the period, the
 * vehicles and the order. A change of period or ticks runs Recalculate, which builds comparison_
 * afresh from the fleet read beforehand, sorts it and hands it to the model, the chart and the
 * notes. A click on a heading only reorders comparison_, and print and export take it as it
 * stands, so they follow the order on screen. The model keeps pointers into the window, so it must
 * be shown comparison_ again after each change to it.
 */
#include "compare/CompareWindow.h"

#include "compare/CompareChart.h"
#include "compare/ComparisonPrint.h"
#include "output/Help.h"
#include "platform/Failure.h"
#include "platform/Files.h"
#include "platform/Handler.h"
#include "platform/Tr.h"
#include "platform/qt/Buttons.h"
#include "platform/qt/DialogPlacement.h"
#include "platform/qt/HelpKey.h"
#include "platform/qt/QtPrinter.h"
#include "platform/qt/Text.h"
#include "storage/AppState.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QShortcut>
#include <QSpinBox>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <filesystem>

namespace tukan::compare {

namespace {

// The values are the positions of the entries in periodBox_, so both must keep the same order.
enum PeriodChoice { Last12, OneYear, DateRange };

} // namespace

// Keeps the two pointers without copying, so both objects must outlive their use here. The reset
// makes the views ask again for rows, texts and headings; it is needed after each change because
// the contents change behind an unchanged pointer.
void CompareModel::Show(const Comparison* c, const std::set<std::string>* ticked) {
    beginResetModel();
    c_ = c;
    ticked_ = ticked;
    endResetModel();
}

// Vehicles come first and the totals follow. With 5 vehicles and 2 totals, row 4 is the last
// vehicle, rows 5 and 6 are totals[0] and totals[1], and row 7 gives null, as does the row -1 of
// an invalid index.
const Line* CompareModel::LineAt(int row) const {
    if (!c_ || row < 0) return nullptr;
    const auto r = static_cast<std::size_t>(row);
    if (r < c_->lines.size()) return &c_->lines[r];
    if (r - c_->lines.size() < c_->totals.size()) return &c_->totals[r - c_->lines.size()];
    return nullptr;
}

int CompareModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid() || !c_) return 0;
    return static_cast<int>(c_->lines.size() + c_->totals.size());
}

int CompareModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kColumnCount; }

QVariant CompareModel::data(const QModelIndex& index, int role) const {
    const Line* l = LineAt(index.row());
    if (!l) return {};
    const bool total = static_cast<std::size_t>(index.row()) >= c_->lines.size();
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole: return Q(l->texts[static_cast<std::size_t>(column)]);
    case Qt::TextAlignmentRole:
        return column == VehicleName || column == Plate ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                                                        : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    // Only a vehicle's name cell carries a tick. The empty QVariant elsewhere means that no box is
    // drawn, not that it is unticked.
    case Qt::CheckStateRole:
        if (column != VehicleName || total || !ticked_) return {};
        return ticked_->count(l->plate) ? Qt::Checked : Qt::Unchecked;
    case Qt::FontRole:
        if (total) {
            QFont f;
            f.setBold(true);
            return f;
        }
        return {};
    default: return {};
    }
}

QVariant CompareModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Some headings name the units of the comparison, so there are none until one is shown.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || !c_) return {};
    return Q(ColumnHeading(section, c_->common));
}

Qt::ItemFlags CompareModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // Covers the same cells for which data gives a check state; a totals row stands for no single
    // plate and gets no box.
    if (index.column() == VehicleName && c_ && static_cast<std::size_t>(index.row()) < c_->lines.size())
        f |= Qt::ItemIsUserCheckable;
    return f;
}

// Changes nothing itself: it passes the new tick to OnTick, whose owner updates the set of plates
// and shows the model again. That reset refreshes the views, so dataChanged is not emitted here.
bool CompareModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    const Line* l = LineAt(index.row());
    if (role != Qt::CheckStateRole || !l || index.column() != VehicleName || !OnTick) return false;
    OnTick(l->plate, value.toInt() == Qt::Checked);
    return true;
}

CompareWindow::CompareWindow(AppState& state, std::vector<FleetVehicle> fleet, QWidget* opener)
    : QDialog(opener), s_(state), fleet_(std::move(fleet)) {
    setObjectName("CompareVehicles");
    setWindowTitle(Q(Tr("Compare", "Tukan: Compare Vehicles")));
    // Every vehicle starts ticked, so restricting the comparison to the ticked ones changes
    // nothing until a tick is removed. Ticks go by plate, which still holds when sorting moves the
    // rows.
    for (const FleetVehicle& v : fleet_) ticked_.insert(v.vehicle.LicensePlate);
    BuildControls();

    Print = [this](const Comparison& c) {
        QtPrinter printer(this, &s_.PrintOutputFile);
        PrintComparison(s_, printer, c);
    };
    AskExportPath = [this](const std::string& suggested) {
        const QString path = QFileDialog::getSaveFileName(this, Q(Tr("Compare", "Export the Comparison")), Q(suggested),
                                                          Q(Tr("Compare", "CSV files (*.csv)")));
        return path.toStdString();
    };

    // The controls got their first values before their signals were connected, so nothing has been
    // computed yet and the first comparison is made here.
    Recalculate();
    resize(1100, 640);
    InstallHelpKey(this, [this] { HelpMenu(s_, "compare"); });
    PlaceOverOpener(this, opener, 0);
}

void CompareWindow::BuildControls() {
    auto* column = new QVBoxLayout(this);
    const int year = s_.CurrentYear();
    const VehicleUnits& u = s_.CurrentUnits;

    auto* period = new QHBoxLayout;
    auto* periodLabel = new QLabel(Q(Tr("Compare", "&Period:")), this);
    periodLabel->setObjectName("PeriodLabel");
    periodBox_ = new QComboBox(this);
    periodBox_->setObjectName("PeriodBox");
    periodBox_->addItems({Q(Tr("Compare", "The last 12 months")), Q(Tr("Compare", "A year")),
                          Q(Tr("Compare", "From a date to a date"))});
    periodLabel->setBuddy(periodBox_);
    yearBox_ = new QSpinBox(this);
    yearBox_->setObjectName("YearBox");
    yearBox_->setAccessibleName(Q(Tr("Compare", "Year")));
    yearBox_->setRange(1900, 2100);
    yearBox_->setValue(year - 1);
    // The date boxes start out filled, because choosing a date range recalculates at once and
    // needs dates to read.
    const Period last12 = Last12Months(s_.Today.Today());
    fromBox_ = new QLineEdit(Q(FormatDateIn(last12.from, "m/d/yyyy", u.dates, year)), this);
    fromBox_->setObjectName("FromBox");
    fromBox_->setAccessibleName(Q(Tr("Compare", "From")));
    fromBox_->setPlaceholderText(Q(DateFormHint(u.dates)));
    toBox_ = new QLineEdit(Q(FormatDateIn(last12.to, "m/d/yyyy", u.dates, year)), this);
    toBox_->setObjectName("ToBox");
    toBox_->setAccessibleName(Q(Tr("Compare", "To")));
    toBox_->setPlaceholderText(Q(DateFormHint(u.dates)));
    auto* toLabel = new QLabel(Q(Tr("Compare", "to")), this);
    toLabel->setObjectName("ToLabel");
    tickedOnly_ = new QCheckBox(Q(Tr("Compare", "Only the &ticked vehicles")), this);
    tickedOnly_->setObjectName("TickedOnlyBox");
    period->addWidget(periodLabel);
    period->addWidget(periodBox_);
    period->addWidget(yearBox_);
    period->addWidget(fromBox_);
    period->addWidget(toLabel);
    period->addWidget(toBox_);
    period->addSpacing(16);
    period->addWidget(tickedOnly_);
    period->addStretch(1);
    column->addLayout(period);

    auto* split = new QSplitter(Qt::Vertical, this);
    split->setObjectName("CompareSplitter");
    grid_ = new QTableView(split);
    grid_->setObjectName("CompareGrid");
    grid_->setAccessibleName(Q(Tr("Compare", "Vehicles compared")));
    model_ = new CompareModel(grid_);
    grid_->setModel(model_);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->verticalHeader()->hide();
    // OnSort sorts the comparison itself instead of leaving it to the view, so the totals rows
    // stay at the bottom and the chart gets the same order. Section -1 shows no arrow, matching
    // the initial sortColumn_.
    grid_->horizontalHeader()->setSectionsClickable(true);
    grid_->horizontalHeader()->setSortIndicatorShown(true);
    grid_->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    // plate refers to a string inside comparison_, which Recalculate replaces, so the set must be
    // changed before that call and plate not used after it.
    model_->OnTick = [this](const std::string& plate, bool on) {
        if (on) ticked_.insert(plate);
        else ticked_.erase(plate);
        Recalculate();
    };

    auto* chartPane = new QWidget(split);
    auto* chartColumn = new QVBoxLayout(chartPane);
    chartColumn->setContentsMargins(0, 0, 0, 0);
    auto* chartRow = new QHBoxLayout;
    auto* chartLabel = new QLabel(Q(Tr("Compare", "C&hart:")), chartPane);
    chartLabel->setObjectName("ChartLabel");
    chartBox_ = new QComboBox(chartPane);
    chartBox_->setObjectName("ChartBox");
    // The order matters: index 0 is taken as cost per month, and anything else as cost per
    // distance, wherever the chart is shown.
    chartBox_->addItems({Q(Tr("Compare", "Cost per month")),
                         Q(Fill(Tr("Compare", "Cost per %1"), {DistanceSingular(u.distance)}))});
    chartLabel->setBuddy(chartBox_);
    chartRow->addWidget(chartLabel);
    chartRow->addWidget(chartBox_);
    chartRow->addStretch(1);
    chartColumn->addLayout(chartRow);
    chart_ = new CompareChart(chartPane);
    chartColumn->addWidget(chart_, 1);
    split->addWidget(grid_);
    split->addWidget(chartPane);
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 2);
    column->addWidget(split, 1);

    notes_ = new QLabel(this);
    notes_->setObjectName("CompareNoteLabel");
    notes_->setWordWrap(true);
    // Notes can hold plates and the status line a file path. QLabel would otherwise guess the
    // format and could take such text for markup.
    notes_->setTextFormat(Qt::PlainText);
    column->addWidget(notes_);
    status_ = new QLabel(this);
    status_->setObjectName("CompareStatusLabel");
    status_->setTextFormat(Qt::PlainText);
    column->addWidget(status_);

    auto* buttons = new QHBoxLayout;
    QPushButton* print = AddButton(buttons, "PrintButton", Q(Tr("Compare", "&Print...")), this);
    QPushButton* exportButton = AddButton(buttons, "ExportButton", Q(Tr("Compare", "&Export...")), this);
    buttons->addStretch(1);
    QPushButton* close = AddButton(buttons, "CloseButton", Q(Tr("Compare", "Close")), this);
    column->addLayout(buttons);

    // Runs once below for the initial state, and later before each recalculation that a new choice
    // brings, so the date boxes are already visible if their dates are refused.
    auto periodShown = [this] {
        const int choice = periodBox_->currentIndex();
        yearBox_->setVisible(choice == OneYear);
        fromBox_->setVisible(choice == DateRange);
        toBox_->setVisible(choice == DateRange);
        findChild<QLabel*>("ToLabel")->setVisible(choice == DateRange);
    };
    periodShown();
    connect(periodBox_, &QComboBox::currentIndexChanged, this, [this, periodShown] {
        periodShown();
        OnPeriodChanged();
    });
    connect(yearBox_, &QSpinBox::valueChanged, this, &CompareWindow::OnPeriodChanged);
    // editingFinished waits for Return or the loss of focus; reacting to each keystroke would
    // refuse a half-typed date with a message.
    connect(fromBox_, &QLineEdit::editingFinished, this, &CompareWindow::OnPeriodChanged);
    connect(toBox_, &QLineEdit::editingFinished, this, &CompareWindow::OnPeriodChanged);
    connect(tickedOnly_, &QCheckBox::toggled, this, &CompareWindow::OnPeriodChanged);
    connect(grid_->horizontalHeader(), &QHeaderView::sectionClicked, this, &CompareWindow::OnSort);
    connect(chartBox_, &QComboBox::currentIndexChanged, this, [this] {
        chart_->Show(comparison_, chartBox_->currentIndex() == 0 ? CompareChart::Kind::CostPerMonth
                                                                 : CompareChart::Kind::CostPerDistance);
    });
    connect(print, &QPushButton::clicked, this, &CompareWindow::OnPrint);
    connect(exportButton, &QPushButton::clicked, this, &CompareWindow::OnExport);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    auto* closeKey = new QShortcut(QKeySequence::Close, this);
    connect(closeKey, &QShortcut::activated, this, &QDialog::reject);
}

// Gives nothing only for a date range that ReadPeriod turns down, after telling the user why. The
// default branch serves the last 12 months and asks for today's date at each call.
std::optional<Period> CompareWindow::ChosenPeriod() {
    const int year = s_.CurrentYear();
    switch (periodBox_->currentIndex()) {
    case OneYear: return YearPeriod(yearBox_->value());
    case DateRange: {
        const TypedPeriod typed = ReadPeriod(fromBox_->text().toStdString(), toBox_->text().toStdString(),
                                             s_.CurrentUnits.dates, year);
        if (!typed.period) Tell(s_.Prompt, typed.refusal);
        return typed.period;
    }
    default: return Last12Months(s_.Today.Today());
    }
}

void CompareWindow::OnPeriodChanged() { Recalculate(); }

// A refused period leaves the previous comparison on screen. comparison_ is replaced only once
// Compare has returned, so the old figures also stay if that throws.
void CompareWindow::Recalculate() {
    const auto period = ChosenPeriod();
    if (!period) return;
    Handler h(s_.Prompt, Tr("Compare", "Error comparing vehicles: "));
    try {
        ScopedBusyCursor busy(s_.Prompt);
        std::vector<FleetVehicle> chosen;
        const bool onlyTicked = tickedOnly_->isChecked();
        // fleet_ itself stays whole, so a vehicle left out now can come back without another read.
        // With nothing ticked the comparison simply has no lines.
        for (const FleetVehicle& v : fleet_)
            if (!onlyTicked || ticked_.count(v.vehicle.LicensePlate)) chosen.push_back(v);
        comparison_ = Compare(chosen, *period, s_.CurrentUnits, s_.CurrentYear());
        // Compare returns the lines in fleet order, so the chosen sort is applied again before the
        // model and the chart take the lines.
        if (sortColumn_ >= 0) SortLines(comparison_, sortColumn_, descending_);
        model_->Show(&comparison_, &ticked_);
        // The columns to show depend on the comparison, so each one is set either way; a column
        // hidden earlier would otherwise stay hidden.
        const std::vector<int> shown = ShownColumns(comparison_);
        for (int c = 0; c < kColumnCount; ++c)
            grid_->setColumnHidden(c, std::find(shown.begin(), shown.end(), c) == shown.end());
        grid_->resizeColumnsToContents();
        chart_->Show(comparison_, chartBox_->currentIndex() == 0 ? CompareChart::Kind::CostPerMonth
                                                                 : CompareChart::Kind::CostPerDistance);
        ShowNotes();
        // A count worked out inside the call's arguments hides the text from lupdate.
        const int count = static_cast<int>(comparison_.lines.size());
        status_->setText(Q(Fill(TrN("Compare", "Compared %n vehicle from %1", "Compared %n vehicles from %1", count),
                                {PeriodText(comparison_, s_.CurrentYear())})));
    } catch (...) {
        h.Report();
    }
}

void CompareWindow::ShowNotes() {
    std::string text;
    for (const std::string& n : comparison_.notes) text += (text.empty() ? "" : "\n") + n;
    const std::string ranking = sortColumn_ >= 0 ? RankingNote(comparison_, sortColumn_) : "";
    if (!ranking.empty()) text += "\n" + ranking;
    notes_->setText(Q(text));
}

// A click on the current column flips the direction, and another column starts afresh. A first
// click on the total sorts from the largest down, a second from the smallest up, and a click on
// the plate then sorts ascending.
void CompareWindow::OnSort(int column) {
    if (column == sortColumn_) descending_ = !descending_;
    else {
        sortColumn_ = column;
        // Amounts and distances read best from the largest down.
        descending_ = column != VehicleName && column != Plate;
    }
    grid_->horizontalHeader()->setSortIndicator(column, descending_ ? Qt::DescendingOrder : Qt::AscendingOrder);
    SortLines(comparison_, sortColumn_, descending_);
    model_->Show(&comparison_, &ticked_);
    chart_->Show(comparison_, chartBox_->currentIndex() == 0 ? CompareChart::Kind::CostPerMonth
                                                             : CompareChart::Kind::CostPerDistance);
    ShowNotes();
    status_->setText(Q(Fill(descending_ ? Tr("Compare", "Sorted by %1, highest first")
                                        : Tr("Compare", "Sorted by %1, lowest first"),
                            {ColumnHeading(column, comparison_.common)})));
}

void CompareWindow::OnPrint() {
    if (Print) Print(comparison_);
}

void CompareWindow::OnExport() {
    const std::string name = ComparisonFileName(comparison_);
    const std::string chosen = AskExportPath ? AskExportPath((s_.Files.Folder() / name).string()) : "";
    if (chosen.empty()) return;
    const std::filesystem::path path(chosen);
    Handler h(s_.Prompt, Tr("Compare", "Error exporting the comparison: "));
    try {
        // A bare name such as costs.csv has an empty parent path, so the current folder stands in
        // for it.
        FileSystem folder(path.has_parent_path() ? path.parent_path() : std::filesystem::path("."));
        folder.Write(path.filename().string(), ComparisonCsv(comparison_));
        const int count = static_cast<int>(comparison_.lines.size());
        status_->setText(Q(Fill(TrN("Compare", "Wrote %n vehicle to %1", "Wrote %n vehicles to %1", count),
                                {path.string()})));
    } catch (...) {
        h.Report();
    }
}

} // namespace tukan::compare
