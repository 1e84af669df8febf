/*
 * Shows one vehicle's statistics in a modal dialog and lets the user set the range, tick rows in
 * or out, switch views, calculate and print. A StatisticsForm holds the sheet, the view and the
 * progress; the widgets pass edits and clicks to it, and its hooks call back into ShowState, which
 * copies the sheet into the widgets. The controls must be built before unit words are put into
 * them, colours applied and the form started, since each of those steps works on existing widgets.
 * Widgets for a second energy are created only when the vehicle has that table, so code touching
 * them tests `second_` or the pointer first. While ShowState writes, `showing_` keeps the tick
 * boxes from reporting its changes as the user's.
 */
#include "statistics/StatisticsWindow.h"

#include "platform/qt/Translation.h"
#include "output/Help.h"
#include "platform/qt/HelpKey.h"
#include "platform/ControlNames.h"
#include "platform/Failure.h"
#include "platform/Handler.h"
#include "platform/Prompter.h"
#include "platform/qt/Colour.h"
#include "platform/qt/DialogPlacement.h"
#include "platform/qt/FilteredEdit.h"
#include "platform/qt/QtPrinter.h"
#include "platform/qt/Text.h"
#include "platform/qt/Buttons.h"
#include "statistics/FloodBar.h"
#include "statistics/StatisticsReport.h"
#include "statistics/StatsTexts.h"
#include "storage/AppState.h"
#include "storage/TableEnergy.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace tukan {

namespace {

// A counted row has white figures and a row left out has black ones; the mid grey behind them lets
// both be read, so a row changes state without its background changing.
const QColor kCellBackground(128, 128, 128);
const QColor kIncludedText(255, 255, 255);
const QColor kExcludedText(0, 0, 0);

// Plain text matters because captions can carry an energy's name from the vehicle's settings:
// QLabel would otherwise guess the format and could render such a name as markup.
QLabel* Caption(const QString& text, QWidget* parent, Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter) {
    auto* l = new QLabel(text, parent);
    l->setTextFormat(Qt::PlainText);
    l->setAlignment(align);
    return l;
}

// A label showing a figure: named for tests, described for screen readers.
QLabel* FigureLabel(const QString& name, const QString& accessible, QWidget* parent) {
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setAccessibleName(accessible);
    l->setTextFormat(Qt::PlainText);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The sample text gives a floor, not a limit: short and empty figures keep the columns steady,
    // while a longer figure can still widen its label.
    l->setMinimumWidth(l->fontMetrics().horizontalAdvance(QStringLiteral("-000000.00")) + 8);
    l->setMargin(2);
    return l;
}

// A result cell: white figures on grey, as the tables have always shown them.
QLabel* ResultCell(const QString& name, const QString& accessible, QWidget* parent) {
    QLabel* l = FigureLabel(name, accessible, parent);
    // A label does not paint its palette's Window colour unless auto-fill is on, so without this
    // the grey would not show.
    l->setAutoFillBackground(true);
    l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    QPalette p = l->palette();
    p.setColor(QPalette::Window, kCellBackground);
    p.setColor(QPalette::WindowText, kIncludedText);
    l->setPalette(p);
    return l;
}

// The colour alone tells a screen reader nothing, so the state is also put in the accessible
// description, and an empty one clears it when the row counts again. Only the text role changes;
// the cell keeps the background it was given.
void SetTextColour(QLabel* l, bool included) {
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, included ? kIncludedText : kExcludedText);
    l->setPalette(p);
    l->setAccessibleDescription(included ? QString() : TrQ("Statistics", "Left out of the totals"));
}

// Child labels without colours of their own inherit both roles, so one call on a holder colours
// its captions too. Result cells have set both roles themselves and are not affected.
void SetBackground(QWidget* w, const QColor& c) {
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, c);
    // The captions on the table's colour: the desktop's text where it reads there (not on a dark desktop's white table).
    p.setColor(QPalette::WindowText, ReadableOn(c, QGuiApplication::palette().color(QPalette::WindowText)));
    w->setPalette(p);
}

// `inside` is an output: it receives the panel's layout with the bold title already in it, and the
// caller adds its content below. The panel owns that layout.
QFrame* Panel(const char* name, const QString& heading, QWidget* parent, QVBoxLayout*& inside) {
    auto* panel = new QFrame(parent);
    panel->setObjectName(name);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    inside = new QVBoxLayout(panel);
    QLabel* title = Caption(heading, panel, Qt::AlignCenter);
    QFont f = title->font();
    f.setBold(true);
    title->setFont(f);
    inside->addWidget(title);
    return panel;
}

QFrame* Holder(const char* name, QWidget* parent) {
    auto* h = new QFrame(parent);
    h->setObjectName(name);
    h->setFrameStyle(QFrame::Box | QFrame::Plain);
    return h;
}

// Setting a line edit's text moves the cursor to the end and drops the selection and undo history.
// Skipping equal text lets a refresh run while the user is in the box without disturbing them.
void SetIfChanged(QLineEdit* box, const std::string& text) {
    const QString t = Q(text);
    if (box->text() != t) box->setText(t);
}

// The index is the same flat one that addresses the cell in its array, so an object name and an
// array element always refer to the same cell.
QString Name(const char* array, int index) { return QString::fromStdString(ControlName(array, index)); }

// Gives a history column a spoken year even while its heading is empty. Columns run back from the
// ending year: k = 0 is "ending year" and k = 2 is "ending year - 2".
QString YearName(const std::string& heading, int k) {
    if (!heading.empty()) return Q(heading);
    return k == 0 ? TrQ("Statistics", "ending year") : TrQ("Statistics", "ending year - %1").arg(k);
}

} // namespace

// The hooks use widgets that BuildControls creates, so the form may not call them before that;
// this is why starting it is left to the end of the body and not done with the initialisers.
StatisticsWindow::StatisticsWindow(AppState& state, QWidget* mainWindow)
    : QDialog(mainWindow), s_(state), mainWindow_(mainWindow), second_(HasTable(state.CurrentUnits, SecondFuel)),
      form_(state, StatisticsForm::Hooks{
                       [this] { ShowState(); },
                       [this](int percent) { percentFinished_->SetPercent(percent); },
                       [this](bool on) {
                           calculateNote_->setVisible(on);
                           // repaint() draws at once instead of waiting for the event loop, so the
                           // note can appear even if the caller keeps the thread busy right after
                           // switching it on.
                           if (on) calculateNote_->repaint();
                       },
                   }) {
    setObjectName("Statistics2");
    setWindowTitle(TrQ("Statistics", "Tukan Statistics"));
    BuildControls();
    // Has to follow BuildControls, as it rewrites the bracketed unit words of the widgets that
    // exist at this moment. A caption added later would keep its brackets.
    SpeakUnits();
    InstallHelpKey(this, [this] { HelpMenu(s_, "statistics"); });

    Handler h(s_.Prompt, Tr("Statistics", "Error starting statistics form: "));
    h.Run(1, [&] { ApplyColours(); });
    h.Run(3, [&] { PlaceOverOpener(this, mainWindow_, 0); });
    // The widgets are complete by now, so the form may call its hooks while starting. The
    // ShowState after it fills the window whether or not one of them was called.
    form_.Start();
    ShowState();
}

// Replaces the bracketed words, as in "Starting [Mileage]:", in the finished widgets, which lets
// the builders use one wording for either energy. It runs once, before the figures are filled in,
// and the replaced words leave no marker for a second pass with other units.
void StatisticsWindow::SpeakUnits() {
    // Every caption and name marks its unit words; a second energy's figures
    // speak that energy, and the vehicle's name is its own.
    const VehicleUnits first = TableUnits(s_.CurrentUnits, Gasoline);
    const VehicleUnits second = TableUnits(s_.CurrentUnits, SecondFuel);
    for (QWidget* w : findChildren<QWidget*>()) {
        if (w == vnLabel_) continue;
        // Being inside the second energy's frame decides the units. All other widgets take the
        // first energy's, including the line with both energies' cost, which stands outside that
        // frame. Without a second energy the pointer is null and the test ends there.
        const bool ofSecond = secondHolder_ && secondHolder_->isAncestorOf(w);
        const VehicleUnits& u = ofSecond ? second : first;
        if (auto* label = qobject_cast<QLabel*>(w)) label->setText(Q(UnitLabel(label->text().toStdString(), u)));
        w->setAccessibleName(Q(UnitLabel(w->accessibleName().toStdString(), u)));
    }
    // For an economy stated as fuel per distance the highest figure is the worst. Cells 6 and 7
    // are High and Low of the economy row in BuildFuelHolder's numbering (5 + 0 * 3 + 1 and 5 + 0
    // * 3 + 2), so renumbering there must be followed here.
    auto worstAndBest = [](const VehicleUnits& u, QLabel* note, std::array<QLabel*, kGasolineCells>& cells) {
        if (!note || !LowerIsBetter(u.economy)) return;
        note->show();
        cells[6]->setAccessibleName(TrQ("Statistics", "%1 (the worst)").arg(cells[6]->accessibleName()));
        cells[7]->setAccessibleName(TrQ("Statistics", "%1 (the best)").arg(cells[7]->accessibleName()));
    };
    worstAndBest(first, economyNote_, gs_);
    // The loop above changes the visible text of labels only. This option button shows a unit word
    // as well but is not a QLabel, so its text is replaced separately.
    agob_->setText(Q(UnitLabel(agob_->text().toStdString(), first)));
    if (second_) worstAndBest(second, secondNote_, ge_);
}

// Stacks the window from top to bottom and connects its signals. The builders called from here
// store their widgets in members, which SpeakUnits, ApplyColours and ShowState then rely on.
void StatisticsWindow::BuildControls() {
    auto* outer = new QVBoxLayout(this);
    // Close rows, so the calculated window with its line of rows left out fits a
    // 1920 x 1080 screen at 200 % under a desktop's title bar.
    outer->setSpacing(4);

    vnLabel_ = new QLabel(this);
    vnLabel_->setObjectName("VNLabel");
    vnLabel_->setAccessibleName(TrQ("Statistics", "Vehicle name"));
    vnLabel_->setTextFormat(Qt::PlainText);
    vnLabel_->setAlignment(Qt::AlignCenter);
    vnLabel_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    vnLabel_->setMinimumHeight(fontMetrics().height() + 12);
    // A long name read from a file must not stretch the window off the screen.
    vnLabel_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    QFont big = vnLabel_->font();
    big.setBold(true);
    big.setPointSizeF(big.pointSizeF() * 1.3);
    vnLabel_->setFont(big);
    outer->addWidget(vnLabel_);

    outer->addWidget(BuildRange());

    // Rows the default range leaves out are named, with one click to take them in.
    auto* leftOut = new QHBoxLayout;
    leftOutLabel_ = new QLabel(this);
    leftOutLabel_->setObjectName("LeftOutLabel");
    leftOutLabel_->setAccessibleName(TrQ("Statistics", "Rows outside the range"));
    leftOutLabel_->setTextFormat(Qt::PlainText);
    leftOutLabel_->setWordWrap(true);
    includeButton_ = new QPushButton(TrQ("Statistics", "&Include Them"), this);
    includeButton_->setObjectName("IncludeButton");
    // A push button in a QDialog is auto-default unless told otherwise, and Enter in a range box
    // could then take in the rows left out.
    includeButton_->setAutoDefault(false);
    leftOut->addWidget(leftOutLabel_, 1);
    leftOut->addWidget(includeButton_);
    outer->addLayout(leftOut);
    // Both start hidden; ShowState shows them together whenever the form has a note about rows
    // left out, and hides them again when that note is empty.
    leftOutLabel_->hide();
    includeButton_->hide();
    connect(includeButton_, &QPushButton::clicked, this, [this] { form_.IncludeLeftOut(); });

    auto* options = new QHBoxLayout;
    osob_ = new QRadioButton(TrQ("Statistics", "Summary"), this);
    osob_->setObjectName("OSOB");
    ahob_ = new QRadioButton(TrQ("Statistics", "Annual History"), this);
    ahob_->setObjectName("AHOB");
    agob_ = new QRadioButton(TrQ("Statistics", "[Gasoline]"), this);
    agob_->setObjectName("AGOB");
    auto* group = new QButtonGroup(this);
    // These ids are the form's view numbers. SwitchView receives them and ShowState's switch reads
    // them back, with 2 for the history, 3 for the gasoline view and anything else shown as the
    // summary, so both places must change together.
    group->addButton(osob_, 1);
    group->addButton(ahob_, 2);
    group->addButton(agob_, 3);
    // Checked before the signal is connected, so the initial choice does not reach the form as a
    // switch of view.
    osob_->setChecked(true);
    options->addStretch(1);
    for (QRadioButton* b : {osob_, ahob_, agob_}) options->addWidget(b);
    options->addStretch(1);
    outer->addLayout(options);
    // Arrow keys and an accessibility toggle check an option without a click.
    connect(group, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        // One change of option gives two signals: going from Summary to Annual History sends id 1
        // as unchecked and id 2 as checked. Only the checked one names the new view. A setChecked
        // in ShowState that changes the option also comes through here.
        if (checked) form_.SwitchView(id);
    });

    auto* stack = new QWidget(this);
    // A stacked layout asks for the room of its largest page, so switching views does not resize
    // the window. ShowState selects a page by its panel pointer, so the order of adding carries no
    // meaning.
    views_ = new QStackedLayout(stack);
    views_->addWidget(BuildSummary());
    views_->addWidget(BuildHistory());
    views_->addWidget(BuildGasoline());
    outer->addWidget(stack, 1);

    auto* progress = new QHBoxLayout;
    calculateNote_ = new QLabel(TrQ("Statistics", "Calculating Statistics..."), this);
    calculateNote_->setObjectName("CalculateNote");
    calculateNote_->setFrameStyle(QFrame::Panel | QFrame::Raised);
    calculateNote_->setMargin(3);
    calculateNote_->hide();
    percentFinished_ = new FloodBar(this);
    percentFinished_->setObjectName("PercentFinished");
    percentFinished_->setAccessibleName(TrQ("Statistics", "Percent finished"));
    // The row keeps its height whether the note shows or not, so the window never jumps.
    const int barHeight = fontMetrics().height() + 10;
    calculateNote_->setFixedHeight(barHeight);
    percentFinished_->setFixedHeight(barHeight);
    progress->addWidget(calculateNote_);
    progress->addWidget(percentFinished_, 1);
    outer->addLayout(progress);

    auto* buttons = new QHBoxLayout;
    // Enter in a range box must not press a button behind the user's back.
    reCalcButton_ = AddButton(buttons, "ReCalcButton", TrQ("Statistics", "Calculate"), this);
    printButton_ = AddButton(buttons, "PrintButton", TrQ("Statistics", "Print..."), this);
    closeButton_ = AddButton(buttons, "CloseButton", TrQ("Statistics", "Close"), this);
    outer->addLayout(buttons);
    connect(reCalcButton_, &QPushButton::clicked, this, &StatisticsWindow::OnCalculate);
    connect(printButton_, &QPushButton::clicked, this, &StatisticsWindow::OnPrint);
    connect(closeButton_, &QPushButton::clicked, this, &QDialog::accept);
}

// Lays out the range as pairs of grid columns, caption first and its box or figure to the right:
// dates in 0 and 1, mileage in 2 and 3, totals in 4 and 5, averages in 6 and 7. What is typed is
// stored as text and not interpreted here.
QWidget* StatisticsWindow::BuildRange() {
    auto* range = new QWidget(this);
    auto* grid = new QGridLayout(range);
    grid->setContentsMargins(0, 0, 0, 0);
    auto box = [&](const char* name, const QString& label, int row, int column, RangeBox kind) {
        auto* b = new FilteredEdit(range);
        b->setObjectName(name);
        // Drops the colon, so "Starting Date:" is spoken as "Starting Date". The last character
        // goes whatever it is, so a translated label must also end in a single mark.
        b->setAccessibleName(label.chopped(1));
        b->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("00/00/00000")) + 12);
        // Typed keys only: pasted text is taken as it is and checked by Calculate.
        const DecimalMark mark = s_.CurrentUnits.mark;
        // The filter returns 0 to discard a key and the unchanged code to accept it. It captures
        // the kind of box and the decimal mark by value because it outlives this function; a mark
        // changed later does not reach a window already open.
        b->SetRules({[kind, mark](int code) { return RangeKeyDiscarded(kind, code, mark) ? 0 : code; }, nullptr, 0});
        grid->addWidget(Caption(label, range, Qt::AlignRight | Qt::AlignVCenter), row, column);
        grid->addWidget(b, row, column + 1);
        return b;
    };
    sdBox_ = box("SDBox", TrQ("Statistics", "Starting Date:"), 0, 0, RangeBox::Date);
    edBox_ = box("EDBox", TrQ("Statistics", "Ending Date:"), 1, 0, RangeBox::Date);
    smBox_ = box("SMBox", TrQ("Statistics", "Starting [Mileage]:"), 0, 2, RangeBox::Mileage);
    emBox_ = box("EMBox", TrQ("Statistics", "Ending [Mileage]:"), 1, 2, RangeBox::Mileage);
    // Only the ending boxes' filters report their failures; the key is dropped.
    for (FilteredEdit* b : {edBox_, emBox_}) {
        b->OnFilterFailure = [this](int) {
            Handler(s_.Prompt, Tr("Statistics", "Error with Ending Date key filter: ")).Report();
            return false;
        };
    }
    auto figure = [&](const char* name, const QString& label, int row, int column) {
        QLabel* f = FigureLabel(name, label.chopped(1), range);
        f->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        grid->addWidget(Caption(label, range, Qt::AlignRight | Qt::AlignVCenter), row, column);
        grid->addWidget(f, row, column + 1);
        return f;
    };
    tmo_ = figure("TMo", TrQ("Statistics", "Total Months:"), 0, 4);
    tmi_ = figure("TMi", TrQ("Statistics", "Total [Miles]:"), 1, 4);
    ay_ = figure("AY", TrQ("Statistics", "Avg. [Miles] Per Year:"), 0, 6);
    am_ = figure("AM", TrQ("Statistics", "Avg. [Miles] Per Month:"), 1, 6);
    aw_ = figure("AW", TrQ("Statistics", "Avg. [Miles] Per Week:"), 2, 6);

    // Every edit is copied into the sheet at once, so Calculate and Print find the current range
    // there without collecting it from the boxes. The signal also fires when ShowState changes a
    // box.
    connect(sdBox_, &QLineEdit::textChanged, this, [this](const QString& t) { form_.Sheet().SDBox = t.toStdString(); });
    connect(edBox_, &QLineEdit::textChanged, this, [this](const QString& t) { form_.Sheet().EDBox = t.toStdString(); });
    connect(smBox_, &QLineEdit::textChanged, this, [this](const QString& t) { form_.Sheet().SMBox = t.toStdString(); });
    connect(emBox_, &QLineEdit::textChanged, this, [this](const QString& t) { form_.Sheet().EMBox = t.toStdString(); });
    return range;
}

// Grid row 0 holds the headings; in the rows below, column 0 has the tick box, column 1 the label,
// and the figures start at column 2, hence the `c + 2` throughout.
QWidget* StatisticsWindow::BuildSummary() {
    QVBoxLayout* inside = nullptr;
    osPanel_ = Panel("OSPanel", TrQ("Statistics", "Overall Summary"), this, inside);
    osHolder_ = Holder("OSHolder", osPanel_);
    auto* grid = new QGridLayout(osHolder_);
    for (int c = 0; c < kSummaryColumns; ++c) {
        grid->addWidget(Caption(TrQ("Statistics", kSummaryHeadings[static_cast<std::size_t>(c)]), osHolder_, Qt::AlignCenter), 0, c + 2);
    }
    // A second energy's row stands under the first's.
    auto line = [this](int r) { return r + 1 + (second_ && r > 0 ? 1 : 0); };
    const QString secondLabel = Q(EnergyName(EnergyOfTable(s_.CurrentUnits, SecondFuel)) + ":");
    if (second_) {
        osce_ = new QCheckBox(osHolder_);
        osce_->setObjectName("OSCE");
        osce_->setAccessibleName(TrQ("Statistics", "Count %1 in the summary totals").arg(secondLabel.chopped(1)));
        // Ticked before the connection is made, so this starting state is not reported to the
        // form.
        osce_->setChecked(true);
        osce_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        grid->addWidget(osce_, 2, 0);
        connect(osce_, &QCheckBox::toggled, this, [this](bool on) {
            // ShowState also sets this tick, and without the test that would return to the form as
            // a user's choice. The first argument tells the tables apart: true for the summary
            // here, false for the annual history.
            if (!showing_) form_.SetSecondRow(true, on);
        });
        grid->addWidget(Caption(secondLabel, osHolder_), 2, 1);
        for (int c = 0; c < kSummaryColumns; ++c) {
            QLabel* cell = ResultCell(Name("OSE", c),
                                      secondLabel + " " + TrQ("Statistics", kSummaryHeadings[static_cast<std::size_t>(c)]),
                                      osHolder_);
            grid->addWidget(cell, 2, c + 2);
            ose_[static_cast<std::size_t>(c)] = cell;
        }
    }
    // Runs one past the categories: the last pass adds a row with figures but no tick box, so the
    // user cannot leave it out, and `osc_` needs no element for it.
    for (int r = 0; r <= kCategoryRows; ++r) {
        const QString label = TrQ("Statistics", kRowLabels[static_cast<std::size_t>(r)]);
        if (r < kCategoryRows) {
            auto* box = new QCheckBox(osHolder_);
            box->setObjectName(Name("OSC", r));
            box->setAccessibleName(TrQ("Statistics", "Count %1 in the summary totals").arg(label.chopped(1)));
            box->setChecked(true);
            box->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
            grid->addWidget(box, line(r), 0);
            osc_[static_cast<std::size_t>(r)] = box;
            connect(box, &QCheckBox::toggled, this, [this, r](bool on) {
                if (!showing_) form_.SetSummaryRow(r, on);
            });
        }
        grid->addWidget(Caption(label, osHolder_), line(r), 1);
        for (int c = 0; c < kSummaryColumns; ++c) {
            // Cells are numbered row by row, so column 1 of row 2 is 2 * kSummaryColumns + 1.
            // ShowRowColours uses the same formula, and ShowState matches these numbers directly
            // with the sheet's texts, so the order cannot change in one place alone.
            const int i = r * kSummaryColumns + c;
            QLabel* cell =
                ResultCell(Name("OS", i), label + " " + TrQ("Statistics", kSummaryHeadings[static_cast<std::size_t>(c)]), osHolder_);
            grid->addWidget(cell, line(r), c + 2);
            os_[static_cast<std::size_t>(i)] = cell;
        }
    }
    inside->addWidget(osHolder_);
    inside->addStretch(1);
    return osPanel_;
}

// Has the same arrangement as the summary, with years for columns. The headings are created empty
// because the years depend on the range; ShowState fills them at each refresh.
QWidget* StatisticsWindow::BuildHistory() {
    QVBoxLayout* inside = nullptr;
    ahPanel_ = Panel("AHPanel", TrQ("Statistics", "Annual History"), this, inside);
    ahHolder_ = Holder("AHHolder", ahPanel_);
    auto* grid = new QGridLayout(ahHolder_);
    for (int k = 0; k < kHistoryYears; ++k) {
        QLabel* heading = Caption("", ahHolder_, Qt::AlignCenter);
        heading->setObjectName(Name("AHL", k));
        heading->setAccessibleName(TrQ("Statistics", "Annual History year of column %1").arg(k + 1));
        grid->addWidget(heading, 0, k + 2);
        ahl_[static_cast<std::size_t>(k)] = heading;
    }
    // Uses the same row rule as BuildSummary, leaving grid row 2 to the second energy, so the two
    // tables list their rows in the same order.
    auto line = [this](int r) { return r + 1 + (second_ && r > 0 ? 1 : 0); };
    if (second_) {
        const QString secondLabel = Q(EnergyName(EnergyOfTable(s_.CurrentUnits, SecondFuel)) + ":");
        ahce_ = new QCheckBox(ahHolder_);
        ahce_->setObjectName("AHCE");
        ahce_->setAccessibleName(TrQ("Statistics", "Count %1 in the annual history totals").arg(secondLabel.chopped(1)));
        ahce_->setChecked(true);
        ahce_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        grid->addWidget(ahce_, 2, 0);
        connect(ahce_, &QCheckBox::toggled, this, [this](bool on) {
            if (!showing_) form_.SetSecondRow(false, on);
        });
        grid->addWidget(Caption(secondLabel, ahHolder_), 2, 1);
        for (int k = 0; k < kHistoryYears; ++k) {
            QLabel* cell = ResultCell(Name("AHE", k), {}, ahHolder_);
            grid->addWidget(cell, 2, k + 2);
            ahe_[static_cast<std::size_t>(k)] = cell;
        }
    }
    for (int r = 0; r <= kCategoryRows; ++r) {
        const QString label = TrQ("Statistics", kRowLabels[static_cast<std::size_t>(r)]);
        if (r < kCategoryRows) {
            auto* box = new QCheckBox(ahHolder_);
            box->setObjectName(Name("AHC", r));
            box->setAccessibleName(TrQ("Statistics", "Count %1 in the annual history totals").arg(label.chopped(1)));
            box->setChecked(true);
            box->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
            grid->addWidget(box, line(r), 0);
            ahc_[static_cast<std::size_t>(r)] = box;
            connect(box, &QCheckBox::toggled, this, [this, r](bool on) {
                // The history keeps ticks of its own, so leaving a category out here does not
                // touch the summary's box for it.
                if (!showing_) form_.SetHistoryRow(r, on);
            });
        }
        grid->addWidget(Caption(label, ahHolder_), line(r), 1);
        for (int k = 0; k < kHistoryYears; ++k) {
            const int i = r * kHistoryYears + k;
            // Created without an accessible name because that name includes the column's year,
            // which can change with the range; ShowState sets it each time.
            QLabel* cell = ResultCell(Name("AH", i), {}, ahHolder_);
            grid->addWidget(cell, line(r), k + 2);
            ah_[static_cast<std::size_t>(i)] = cell;
        }
    }
    inside->addWidget(ahHolder_);
    inside->addStretch(1);
    return ahPanel_;
}

// The panel must be stored in `agPanel_` before the holders are built, as BuildFuelHolder makes it
// their parent. With one energy the early return leaves the second holder, its cells and the
// shared cost labels uncreated.
QWidget* StatisticsWindow::BuildGasoline() {
    QVBoxLayout* inside = nullptr;
    agPanel_ = Panel("AGPanel", TrQ("Statistics", "[Gasoline]"), this, inside);
    gasHolder_ = BuildFuelHolder("GasHolder", "GS", TrQ("Statistics", "[Gasoline]"), gs_, economyNote_);
    if (!second_) {
        inside->addWidget(gasHolder_);
        inside->addStretch(1);
        return agPanel_;
    }
    // Each energy's figures side by side, then what both cost together.
    const QString energy = Q(EnergyName(EnergyOfTable(s_.CurrentUnits, SecondFuel)));
    secondHolder_ = BuildFuelHolder("SecondHolder", "GE", energy, ge_, secondNote_);
    auto* both = new QHBoxLayout;
    both->addWidget(gasHolder_);
    both->addWidget(secondHolder_);
    inside->addLayout(both);
    // This line belongs to the panel and not to either holder, so its cost per distance is worded
    // in the first energy's units.
    auto* together = new QHBoxLayout;
    together->addWidget(Caption(TrQ("Statistics", "Both energies: Cost Per [Mile]:"), agPanel_));
    bothCostLabel_ = FigureLabel("BothCostPerMileLabel", TrQ("Statistics", "Both energies: Cost Per [Mile]"), agPanel_);
    together->addWidget(bothCostLabel_);
    const QString first = Q(EnergyName(EnergyOfTable(s_.CurrentUnits, Gasoline)));
    together->addWidget(Caption(TrQ("Statistics", "Share of the energy cost: %1 %").arg(first), agPanel_));
    firstShareLabel_ = FigureLabel("FirstShareLabel", TrQ("Statistics", "%1 share of the energy cost in percent").arg(first), agPanel_);
    together->addWidget(firstShareLabel_);
    together->addWidget(Caption(TrQ("Statistics", "%1 %").arg(energy), agPanel_));
    secondShareLabel_ =
        FigureLabel("SecondShareLabel", TrQ("Statistics", "%1 share of the energy cost in percent").arg(energy), agPanel_);
    together->addWidget(secondShareLabel_);
    together->addStretch(1);
    inside->addLayout(together);
    inside->addStretch(1);
    return agPanel_;
}

// Builds one energy's block and hands back its labels through `cells` and `note`. Cell 0 is the
// number of entries, 1 to 4 are the amounts used, and 5 to 13 are the three rows of average, high
// and low. ShowState fills them by the same numbers from the sheet's texts.
QFrame* StatisticsWindow::BuildFuelHolder(const char* holderName, const char* prefix, const QString& energy,
                                          std::array<QLabel*, kGasolineCells>& cells, QLabel*& note) {
    QFrame* holder = Holder(holderName, agPanel_);
    auto* column = new QVBoxLayout(holder);
    // The string_view makes this a comparison of characters; == on two plain char pointers would
    // compare addresses.
    const bool first = std::string_view(prefix) == "GS";
    // The first energy gets no heading of its own, since the panel's title already carries it.
    if (!first) column->addWidget(Caption(energy, holder, Qt::AlignCenter));

    auto* entries = new QHBoxLayout;
    entries->addWidget(Caption(TrQ("Statistics", "Total # of Entries:"), holder));
    cells[0] = ResultCell(Name(prefix, 0), first ? TrQ("Statistics", "[Gasoline]: Total # of Entries")
                                                 : TrQ("Statistics", "%1: Total # of Entries").arg(energy),
                          holder);
    entries->addWidget(cells[0]);
    entries->addStretch(1);
    column->addLayout(entries);

    auto* used = new QFrame(holder);
    used->setObjectName(first ? "GallonsUsedFrame" : "SecondUsedFrame");
    used->setFrameStyle(QFrame::Box | QFrame::Sunken);
    auto* usedGrid = new QGridLayout(used);
    usedGrid->addWidget(Caption(TrQ("Statistics", "[Gallons] Used"), used), 0, 0, 1, 8);
    // TR_NOOP only marks the texts for translation and leaves them as they are; the lookup happens
    // in the loop, in the language then in use.
    const char* usedLabels[] = {TR_NOOP("Statistics", "Total:"), TR_NOOP("Statistics", "Avg./ Year"),
                                TR_NOOP("Statistics", "Avg./Month:"), TR_NOOP("Statistics", "Avg./Week:")};
    for (int i = 1; i <= 4; ++i) {
        const QString label = TrQ("Statistics", usedLabels[i - 1]);
        QString name = label;
        // Not every label ends in a colon, so it is tested before being cut: "Total:" gives
        // "[Gallons] Used: Total", while "Avg./ Year" stays whole.
        if (name.endsWith(':')) name.chop(1);
        // Each figure takes two columns, its caption and its cell: i = 3 puts them in columns 4
        // and 5. Four figures fill columns 0 to 7, which is why the heading above spans eight.
        usedGrid->addWidget(Caption(label, used, Qt::AlignRight | Qt::AlignVCenter), 1, (i - 1) * 2);
        cells[static_cast<std::size_t>(i)] = ResultCell(Name(prefix, i), TrQ("Statistics", "[Gallons] Used: %1").arg(name), used);
        usedGrid->addWidget(cells[static_cast<std::size_t>(i)], 1, (i - 1) * 2 + 1);
    }
    column->addWidget(used);

    auto* grid = new QGridLayout;
    const QString columns[] = {TrQ("Statistics", "Avg."), TrQ("Statistics", "High"), TrQ("Statistics", "Low")};
    const QString rows[] = {TrQ("Statistics", "[Miles Per Gallon]:"), TrQ("Statistics", "Cost Per [Mile]:"),
                            TrQ("Statistics", "Cost Per [Gallon]:")};
    for (int c = 0; c < 3; ++c) grid->addWidget(Caption(columns[c], holder, Qt::AlignCenter), 0, c + 1);
    for (int r = 0; r < 3; ++r) {
        grid->addWidget(Caption(rows[r], holder), r + 1, 0);
        for (int c = 0; c < 3; ++c) {
            // The numbering goes on after the five cells above: the economy row is 5, 6 and 7, and
            // the low cost per unit of fuel, r = 2 and c = 2, is 13.
            const int i = 5 + r * 3 + c;
            cells[static_cast<std::size_t>(i)] = ResultCell(Name(prefix, i), rows[r] + " " + columns[c], holder);
            grid->addWidget(cells[static_cast<std::size_t>(i)], r + 1, c + 1);
        }
    }
    column->addLayout(grid);
    note = new QLabel(TrQ("Statistics", "[MPG]: the lower figure is the better one, so High is the worst fill-up and Low the best."),
                      holder);
    note->setObjectName(first ? "EconomyNoteLabel" : "SecondEconomyNoteLabel");
    note->setWordWrap(true);
    // Stays hidden until SpeakUnits finds that a lower economy figure is the better one for this
    // energy's units.
    note->hide();
    column->addWidget(note);
    return holder;
}

// Paints the vehicle name, the table frames and the progress bar in the colour from the settings.
// It needs the built widgets, and it replaces the grey that ResultCell gave to some of the
// gasoline cells.
void StatisticsWindow::ApplyColours() {
    const QColor table = ColourFromSetting(s_.TableColour);
    for (QWidget* w : {static_cast<QWidget*>(vnLabel_), static_cast<QWidget*>(osHolder_),
                       static_cast<QWidget*>(ahHolder_), static_cast<QWidget*>(gasHolder_)}) {
        SetBackground(w, table);
    }
    if (secondHolder_) SetBackground(secondHolder_, table);
    // The figures of the gallons frame stand on the table's colour in its own dark text.
    for (int i = 0; i <= 4; ++i) {
        // Covers the entries cell as well as the four amounts used; cells from 5 on keep their
        // grey. Without a second energy the `ge_` pointers are null and are skipped.
        for (QLabel* cell : {gs_[static_cast<std::size_t>(i)], ge_[static_cast<std::size_t>(i)]}) {
            if (!cell) continue;
            QPalette p = cell->palette();
            p.setColor(QPalette::Window, table);
            // Lightness runs from 0 to 255, so a table grey of 60 gets white figures and one of
            // 200 gets black ones.
            p.setColor(QPalette::WindowText, table.lightness() < 128 ? Qt::white : Qt::black);
            cell->setPalette(p);
        }
    }
    percentFinished_->SetFloodColour(table);
}

// Redraws everything from the form's current state and changes nothing in the figures, so it can
// be called at any time once the controls exist. Taking the whole sheet each time means that no
// caller has to say what changed.
void StatisticsWindow::ShowState() {
    // The setChecked calls below fire the same signals as a user's click; this flag makes the tick
    // boxes' handlers ignore them. It is lowered in the last statement, so an early return added
    // in between would have to lower it as well.
    showing_ = true;
    const StatisticsSheet& sh = form_.Sheet();
    vnLabel_->setText(Q(sh.VNLabel));
    leftOutLabel_->setText(Q(form_.LeftOutNote()));
    leftOutLabel_->setVisible(!form_.LeftOutNote().empty());
    includeButton_->setVisible(!form_.LeftOutNote().empty());
    SetIfChanged(sdBox_, sh.SDBox);
    SetIfChanged(edBox_, sh.EDBox);
    SetIfChanged(smBox_, sh.SMBox);
    SetIfChanged(emBox_, sh.EMBox);
    // The figures as the printed report shows them, in the vehicle's marks.
    const StatisticsTexts t = SheetTexts(sh);
    auto figure = [this](const std::string& text) { return Q(InMarks(text, s_.CurrentUnits)); };
    tmo_->setText(figure(t.TMo));
    tmi_->setText(figure(t.TMi));
    ay_->setText(figure(t.AY));
    am_->setText(figure(t.AM));
    aw_->setText(figure(t.AW));
    for (std::size_t i = 0; i < os_.size(); ++i) os_[i]->setText(figure(t.OS[i]));
    for (std::size_t i = 0; i < ah_.size(); ++i) ah_[i]->setText(figure(t.AH[i]));
    for (std::size_t i = 0; i < gs_.size(); ++i) gs_[i]->setText(figure(t.GS[i]));
    // These widgets were not created for a vehicle with one energy, and their pointers must not be
    // used then.
    if (second_) {
        for (std::size_t i = 0; i < ose_.size(); ++i) ose_[i]->setText(figure(t.OS2[i]));
        for (std::size_t k = 0; k < ahe_.size(); ++k) ahe_[k]->setText(figure(t.AH2[k]));
        for (std::size_t i = 0; i < ge_.size(); ++i) ge_[i]->setText(figure(t.GS2[i]));
        bothCostLabel_->setText(figure(t.BothCostPerMile));
        firstShareLabel_->setText(figure(t.FirstShare));
        secondShareLabel_->setText(figure(t.SecondShare));
        osce_->setChecked(sh.SecondOSIncluded);
        ahce_->setChecked(sh.SecondAHIncluded);
    }
    for (int k = 0; k < kHistoryYears; ++k) {
        const std::string& heading = t.AHL[static_cast<std::size_t>(k)];
        ahl_[static_cast<std::size_t>(k)]->setText(Q(heading));
        // Includes the row after the last category, as its cells need a spoken name too. The names
        // are rewritten at every refresh because another ending year gives the same column another
        // year.
        for (int r = 0; r <= kCategoryRows; ++r) {
            // Both values go into one arg() call, which replaces the two places in a single pass;
            // chained calls could take a % sign inside the first value for a place to fill.
            ah_[static_cast<std::size_t>(r * kHistoryYears + k)]->setAccessibleName(
                TrQ("Statistics", "Annual History %1 %2")
                    .arg(TrQ("Statistics", kRowLabels[static_cast<std::size_t>(r)]), YearName(heading, k)));
        }
    }
    for (std::size_t r = 0; r < kCategoryRows; ++r) {
        osc_[r]->setChecked(sh.OSIncluded[r]);
        ahc_[r]->setChecked(sh.AHIncluded[r]);
    }
    // Comes after the texts but does not depend on the tick boxes: the colours are taken from the
    // sheet's flags, the same source the ticks were just set from.
    ShowRowColours();
    switch (form_.View()) {
    case 2:
        views_->setCurrentWidget(ahPanel_);
        ahob_->setChecked(true);
        break;
    case 3:
        views_->setCurrentWidget(agPanel_);
        agob_->setChecked(true);
        break;
    default:
        views_->setCurrentWidget(osPanel_);
        osob_->setChecked(true);
        break;
    }
    // The form chooses the caption, and a click leads to the same Calculate call whatever it says.
    reCalcButton_->setText(Q(form_.ButtonCaption()));
    percentFinished_->SetPercent(form_.Progress());
    calculateNote_->setVisible(form_.Calculating());
    showing_ = false;
}

// Colours the summary and the history by their separate flags. The loop ends before the row that
// follows the categories, which has no flag and keeps the white text ResultCell gave it.
void StatisticsWindow::ShowRowColours() {
    const StatisticsSheet& sh = form_.Sheet();
    for (int r = 0; r < kCategoryRows; ++r) {
        const bool os = sh.OSIncluded[static_cast<std::size_t>(r)];
        const bool ah = sh.AHIncluded[static_cast<std::size_t>(r)];
        for (int c = 0; c < kSummaryColumns; ++c)
            SetTextColour(os_[static_cast<std::size_t>(r * kSummaryColumns + c)], os);
        for (int k = 0; k < kHistoryYears; ++k) SetTextColour(ah_[static_cast<std::size_t>(r * kHistoryYears + k)], ah);
    }
    if (second_) {
        for (QLabel* cell : ose_) SetTextColour(cell, sh.SecondOSIncluded);
        for (QLabel* cell : ahe_) SetTextColour(cell, sh.SecondAHIncluded);
    }
}

// Nothing has to be gathered first: the range boxes have written each edit to the sheet, and the
// form reports its results through the hooks.
void StatisticsWindow::OnCalculate() { form_.Calculate(); }

// The printer exists for this one job and is given the address of the output file setting, not a
// copy. The sheet is handed over as it stands, with no calculation started first.
void StatisticsWindow::OnPrint() {
    QtPrinter printer(this, &s_.PrintOutputFile);
    PrintStatistics(s_, printer, form_.Sheet());
}

// OpenStatistics decides whether the window opens. exec() blocks until the dialog is closed, so
// the window can live on the stack and is destroyed before the callback returns. The callback
// holds its variables by reference and must therefore run within this call.
void StatisticsMenu(AppState& state, MainView& main, QWidget* mainWindow) {
    OpenStatistics(state, main, [&] {
        StatisticsWindow window(state, mainWindow);
        window.exec();
    });
}

} // namespace tukan
