#include "tools/TableFiller.h"

#include "output/HelpKey.h"
#include "platform/Failure.h"
#include "platform/Prompter.h"
#include "platform/qt/DialogPlacement.h"
#include "platform/qt/Twips.h"
#include "storage/AppState.h"
#include "tools/FillerLogic.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QValidator>
#include <QVBoxLayout>

namespace tukan {

namespace {

// Keeps a box's text to what its key filter lets in, however the text arrives.
class CleaningValidator : public QValidator {
public:
    using Clean = std::string (*)(std::string_view);
    CleaningValidator(Clean clean, QObject* parent) : QValidator(parent), clean_(clean) {}

    State validate(QString& input, int& pos) const override {
        const std::string text = input.toStdString();
        const std::string cleaned = clean_(text);
        if (cleaned != text) {
            pos = static_cast<int>(QString::fromStdString(clean_(input.left(pos).toStdString())).size());
            input = QString::fromStdString(cleaned);
            if (pos > input.size()) pos = static_cast<int>(input.size());
        }
        return Acceptable;
    }

private:
    Clean clean_;
};

QLineEdit* AddBox(QGridLayout* layout, int row, const char* labelName, const char* labelText, const char* boxName,
                  int maxLength, QWidget* parent) {
    auto* label = new QLabel(labelText, parent);
    label->setObjectName(labelName);
    auto* box = new QLineEdit(parent);
    box->setObjectName(boxName);
    if (maxLength > 0) box->setMaxLength(maxLength);
    label->setBuddy(box);
    layout->addWidget(label, row, 0);
    layout->addWidget(box, row, 1);
    return box;
}

QPushButton* AddButton(QHBoxLayout* row, const char* name, const char* caption, QWidget* parent) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    row->addWidget(b);
    return b;
}

} // namespace

TableFiller::TableFiller(AppState& state, MainView& view, QWidget* mainWindow)
    : QDialog(mainWindow), s_(state), view_(view) {
    setObjectName("TableFiller");
    setWindowTitle("Tukan Table Filler");
    BuildControls();
    InstallHelpKey(this, s_, "table-filler");
    PlaceOverOpener(this, mainWindow, 800);
}

void TableFiller::BuildControls() {
    auto* outer = new QVBoxLayout(this);
    auto* form = new QGridLayout;
    descriptionBox_ =
        AddBox(form, 0, "DescriptionLabel", "Expense Description:", "DescriptionBox", kDescriptionLength, this);
    costBox_ = AddBox(form, 1, "CostLabel", "Total Cost:", "CostBox", kCostLength, this);
    dateBox_ = AddBox(form, 2, "DateLabel", "Starting Date:", "DateBox", 0, this);
    monthsBox_ = AddBox(form, 3, "MonthsLabel", "Number of Months:", "MonthsBox", kMonthsLength, this);
    auto* caption = new QLabel("Monthly Expense:", this);
    caption->setObjectName("MonthlyExpenseLabel");
    expenseLabel_ = new QLabel(this);
    expenseLabel_->setObjectName("ExpenseLabel");
    expenseLabel_->setAccessibleName("Monthly Expense");
    expenseLabel_->setFrameShape(QFrame::Panel);
    expenseLabel_->setFrameShadow(QFrame::Sunken);
    expenseLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    caption->setBuddy(expenseLabel_);
    form->addWidget(caption, 4, 0);
    form->addWidget(expenseLabel_, 4, 1);
    form->setColumnStretch(1, 1);
    outer->addLayout(form);

    descriptionBox_->setValidator(new CleaningValidator(&CleanDescription, descriptionBox_));
    costBox_->setValidator(new CleaningValidator(&CleanCost, costBox_));
    monthsBox_->setValidator(new CleaningValidator(&CleanMonths, monthsBox_));

    auto* buttons = new QHBoxLayout;
    QPushButton* close = AddButton(buttons, "CloseButton", "Close", this);
    QPushButton* test = AddButton(buttons, "TestButton", "Test Data", this);
    QPushButton* enter = AddButton(buttons, "EnterButton", "Enter Data Into Table", this);
    outer->addLayout(buttons);

    setTabOrder(descriptionBox_, costBox_);
    setTabOrder(costBox_, dateBox_);
    setTabOrder(dateBox_, monthsBox_);
    setTabOrder(monthsBox_, close);
    setTabOrder(close, test);
    setTabOrder(test, enter);

    for (QLineEdit* box : {descriptionBox_, costBox_, monthsBox_}) box->installEventFilter(this);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    connect(test, &QPushButton::clicked, this, &TableFiller::OnTestData);
    connect(enter, &QPushButton::clicked, this, &TableFiller::OnEnterData);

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
    if (auto label = TestFillerData(s_, EntryOf(descriptionBox_, costBox_, dateBox_, monthsBox_))) {
        expenseLabel_->setText(QString::fromStdString(*label));
    }
}

void TableFiller::OnEnterData() {
    std::optional<std::string> label;
    EnterFillerData(s_, view_, EntryOf(descriptionBox_, costBox_, dateBox_, monthsBox_), label);
    if (label) expenseLabel_->setText(QString::fromStdString(*label));
}

void TableFiller::done(int result) {
    s_.FillerError = 0;
    QDialog::done(result);
}

bool TableFiller::FilterKey(QLineEdit* box, QKeyEvent* key) {
    const QString text = key->text();
    // Shortcuts (Ctrl+V, Ctrl+C ...) are no typed characters.
    if (text.size() != 1 || (key->modifiers() & Qt::ControlModifier)) return false;
    const int code = text.at(0).unicode();
    if (code < 32) return false;
    try {
        int result = code;
        if (box == costBox_) {
            result = FilterCostKey(code);
        } else if (box == monthsBox_) {
            result = FilterMonthsKey(code);
        } else {
            result = FilterDescriptionKey(code);
        }
        if (result == 0) return true;
        if (result == code) return false;
        if (box->maxLength() > 0 && box->text().size() >= box->maxLength() && !box->hasSelectedText()) return true;
        box->insert(QString(QChar(static_cast<char16_t>(result))));
        return true;
    } catch (...) {
        const char* tag = box == costBox_ ? "CB" : box == monthsBox_ ? "MB" : "DB";
        const Failure f = CurrentFailure();
        s_.Prompt.Message("Error filtering input: " + f.Text() + " (Error #" + tag + SignedNumber(f.Number()) + ")",
                          "Tukan", Buttons::OK, Icon::None);
        return true;
    }
}

bool TableFiller::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        for (QLineEdit* box : {descriptionBox_, costBox_, monthsBox_}) {
            if (watched == box) return FilterKey(box, static_cast<QKeyEvent*>(event));
        }
    }
    return QDialog::eventFilter(watched, event);
}

void OpenTableFiller(AppState& state, MainView& view, QWidget* mainWindow) {
    {
        TableFiller filler(state, view, mainWindow);
        filler.exec();
    }
    state.FillerError = 0;
}

} // namespace tukan
