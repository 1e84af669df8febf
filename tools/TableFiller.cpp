/*
 * Builds and runs the dialog that gathers a description, a total cost, a starting date and a
 * number of months, and hands them on as unparsed text. Both action buttons pack the four boxes
 * into one FillerEntry through EntryOf: testing passes it straight to TestFillerData, while
 * entering goes through the view's ChangeTable. A label that comes back from either is shown as
 * the monthly expense. FillerError in the shared state is zeroed when the dialog closes.
 */
#include "tools/TableFiller.h"

#include "platform/qt/Translation.h"
#include "output/Help.h"
#include "platform/qt/HelpKey.h"
#include "platform/Failure.h"
#include "platform/Prompter.h"
#include "platform/qt/Buttons.h"
#include "platform/qt/DialogPlacement.h"
#include "platform/qt/FilteredEdit.h"
#include "platform/qt/Twips.h"
#include "storage/AppState.h"
#include "storage/MainView.h"
#include "tools/FillerLogic.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tukan {

namespace {

FilteredEdit* AddBox(QGridLayout* layout, int row, const char* labelName, const QString& labelText, const char* boxName,
                     EntryRules rules, QWidget* parent) {
    FilteredEdit* box = AddLabelledBox(layout, row, labelName, labelText, boxName, parent);
    box->SetRules(std::move(rules));
    return box;
}

} // namespace

TableFiller::TableFiller(AppState& state, MainView& view, QWidget* mainWindow)
    : QDialog(mainWindow), s_(state), view_(view) {
    setObjectName("TableFiller");
    setWindowTitle(TrQ("Tools", "Tukan Table Filler"));
    BuildControls();
    InstallHelpKey(this, [this] { HelpMenu(s_, "table-filler"); });
    // Comes after BuildControls, which has by then given the dialog its size.
    PlaceOverOpener(this, mainWindow, 800);
}

void TableFiller::BuildControls() {
    auto* outer = new QVBoxLayout(this);
    auto* form = new QGridLayout;
    descriptionBox_ = AddBox(form, 0, "DescriptionLabel", TrQ("Tools", "Expense Description:"), "DescriptionBox",
                             {&FilterDescriptionKey, &CleanDescription, kDescriptionLength}, this);
    costBox_ = AddBox(form, 1, "CostLabel", TrQ("Tools", "Total Cost:"), "CostBox", {&FilterCostKey, &CleanCost, kCostLength}, this);
    // The date box gets default rules and no failure report, so its text reaches the filler logic
    // as typed.
    dateBox_ = AddBox(form, 2, "DateLabel", TrQ("Tools", "Starting Date:"), "DateBox", {}, this);
    monthsBox_ = AddBox(form, 3, "MonthsLabel", TrQ("Tools", "Number of Months:"), "MonthsBox",
                        {&FilterMonthsKey, &CleanMonths, kMonthsLength}, this);
    // The tag becomes part of the reported error number, which tells the boxes apart in a message.
    ReportFilterFailures(costBox_, "CB");
    ReportFilterFailures(descriptionBox_, "DB");
    ReportFilterFailures(monthsBox_, "MB");
    auto* caption = new QLabel(TrQ("Tools", "Monthly Expense:"), this);
    caption->setObjectName("MonthlyExpenseLabel");
    expenseLabel_ = new QLabel(this);
    expenseLabel_->setObjectName("ExpenseLabel");
    expenseLabel_->setAccessibleName(TrQ("Tools", "Monthly Expense"));
    expenseLabel_->setFrameShape(QFrame::Panel);
    expenseLabel_->setFrameShadow(QFrame::Sunken);
    expenseLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    caption->setBuddy(expenseLabel_);
    form->addWidget(caption, 4, 0);
    form->addWidget(expenseLabel_, 4, 1);
    form->setColumnStretch(1, 1);
    outer->addLayout(form);

    auto* buttons = new QHBoxLayout;
    QPushButton* close = AddButton(buttons, "CloseButton", TrQ("Tools", "Close"), this);
    QPushButton* test = AddButton(buttons, "TestButton", TrQ("Tools", "Test Data"), this);
    QPushButton* enter = AddButton(buttons, "EnterButton", TrQ("Tools", "Enter Data Into Table"), this);
    // Enter in a box enters the rows, which undo takes back.
    enter->setDefault(true);
    outer->addLayout(buttons);

    // Qt builds the tab chain pair by pair, so the calls must run in this order, each starting
    // from the widget that ended the one before.
    setTabOrder(descriptionBox_, costBox_);
    setTabOrder(costBox_, dateBox_);
    setTabOrder(dateBox_, monthsBox_);
    setTabOrder(monthsBox_, close);
    setTabOrder(close, test);
    setTabOrder(test, enter);

    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    connect(test, &QPushButton::clicked, this, &TableFiller::OnTestData);
    connect(enter, &QPushButton::clicked, this, &TableFiller::OnEnterData);

    // The height comes from the size hint, so this has to follow the filling of the layouts.
    resize(TwipsToPixelsX(6000, this), sizeHint().height());
}

namespace {

FillerEntry EntryOf(const QLineEdit* description, const QLineEdit* cost, const QLineEdit* date,
                    const QLineEdit* months) {
    return {description->text().toStdString(), cost->text().toStdString(), date->text().toStdString(),
            months->text().toStdString()};
}

} // namespace

void TableFiller::OnTestData() {
    // Without a label the amount shown earlier stays in place.
    if (auto label = TestFillerData(s_, EntryOf(descriptionBox_, costBox_, dateBox_, monthsBox_))) {
        expenseLabel_->setText(QString::fromStdString(*label));
    }
}

void TableFiller::OnEnterData() {
    // Declared outside the lambda so that the result outlives the table change; it stays empty
    // when EnterFillerData sets nothing, and the shown amount is then kept.
    std::optional<std::string> label;
    view_.ChangeTable(Tr("Tools", "Table Filler"), [&] {
        EnterFillerData(s_, view_, EntryOf(descriptionBox_, costBox_, dateBox_, monthsBox_), label);
    });
    if (label) expenseLabel_->setText(QString::fromStdString(*label));
}

// QDialog's accept and reject both end here, so the Close button and Escape clear the error state
// too.
void TableFiller::done(int result) {
    s_.FillerError = 0;
    QDialog::done(result);
}

void TableFiller::ReportFilterFailures(FilteredEdit* box, const char* tag) {
    // The handler keeps the `tag` pointer, not a copy of the text, so callers must pass a string
    // that outlives the box, such as a literal.
    box->OnFilterFailure = [this, tag](int) {
        const Failure f = CurrentFailure();
        Tell(s_.Prompt, Fill(Tr("Tools", "Error filtering input: %1 (Error #%2%3)"), {f.Text(), tag, SignedNumber(f.Number())}));
        return false;
    };
}

void OpenTableFiller(AppState& state, MainView& view, QWidget* mainWindow) {
    {
        // The inner block destroys the dialog before FillerError is zeroed, so the reset is the
        // last step whatever the teardown does.
        TableFiller filler(state, view, mainWindow);
        filler.exec();
    }
    state.FillerError = 0;
}

} // namespace tukan
