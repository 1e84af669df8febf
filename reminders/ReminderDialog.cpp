/*
 * Builds the window that edits one reminder and turns its boxes into a Reminder. The constructor
 * creates the boxes, then fills them from the base reminder through EntryOf and SetEntry. Save
 * runs OnSave, which gathers the raw texts with Entry and hands them to ParseEntry together with
 * the base. A refusal keeps the window open on the box at fault, while a good reminder goes into
 * result_ and the dialog is accepted. Dates and numbers are judged in ParseEntry, and nothing is
 * written to a file here.
 */
#include "reminders/ReminderDialog.h"

#include "platform/qt/Translation.h"
#include "output/Help.h"
#include "platform/qt/HelpKey.h"
#include "platform/Prompter.h"
#include "platform/Values.h"
#include "platform/qt/Buttons.h"
#include "platform/qt/DialogPlacement.h"
#include "platform/qt/FilteredEdit.h"
#include "platform/qt/Text.h"
#include "storage/AppState.h"
#include "storage/Columns.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace tukan::reminders {

namespace {

// No double quote can be written inside a quoted field.
int TextKey(int code) { return code == '"' ? '\'' : code; }

// In the order the list shows them. The first one is also what SetEntry falls back to, so it
// should stay the same as ParseEntry's fallback, Maintenance.
constexpr int kModes[] = {Maintenance, Insurance, DMV, Other};

std::string Str(const QString& s) { return s.toStdString(); }

} // namespace

ReminderDialog::ReminderDialog(AppState& state, const Reminder& base, const SoonDefaults& defaults, QWidget* parent)
    : QDialog(parent), s_(state), base_(base), defaults_(defaults) {
    setObjectName("ReminderEdit");
    setWindowTitle(TrQ("Reminders", "Tukan Reminder"));
    auto* column = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    column->addLayout(grid);
    int row = 0;
    auto label = [&](const char* name, const QString& text, int r, int c = 0) {
        auto* l = new QLabel(text, this);
        l->setObjectName(name);
        grid->addWidget(l, r, c);
        return l;
    };
    // Places the box in its grid cell at once; a caller that wants a wider one adds it to the grid
    // again.
    auto box = [&](const char* name, const QString& accessible, int r, int c = 1) {
        auto* b = new FilteredEdit(this);
        b->setObjectName(name);
        b->setAccessibleName(accessible);
        grid->addWidget(b, r, c);
        return b;
    };

    label("ReminderTextLabel", TrQ("Reminders", "What is due:"), row);
    auto* text = box("ReminderTextBox", TrQ("Reminders", "What is due"), row);
    // RemindersText runs the words through FileSafeText once more when it writes them.
    text->SetRules({&TextKey, &FileSafeText, 0});
    text->setMaxLength(50);
    // The box already sits in column 1 alone; adding it again moves it, now across columns 1 to 3.
    grid->addWidget(text, row, 1, 1, 3);
    text_ = text;
    ++row;
    label("ReminderTableLabel", TrQ("Reminders", "Its table:"), row);
    table_ = new QComboBox(this);
    table_->setObjectName("ReminderTableBox");
    table_->setAccessibleName(TrQ("Reminders", "Its table"));
    // The mode travels as the item's data, so Entry and SetEntry work whatever the shown table
    // name is.
    for (int mode : kModes) table_->addItem(Q(ShownTableName(mode)), mode);
    grid->addWidget(table_, row, 1);
    ++row;
    label("DueDateLabel", TrQ("Reminders", "Due date:"), row);
    dueDate_ = box("DueDateBox", TrQ("Reminders", "Due date"), row);
    label("DueMileageLabel", TrQ("Reminders", "or at mileage:"), row, 2);
    dueMileage_ = box("DueMileageBox", TrQ("Reminders", "Due mileage"), row, 3);
    ++row;
    label("RepeatMonthsLabel", TrQ("Reminders", "Repeats every (months):"), row);
    repeatMonths_ = box("RepeatMonthsBox", TrQ("Reminders", "Repeat every months"), row);
    // Worked out once: the labels keep the distance of the vehicle that was current when the
    // dialog was built.
    const std::string distance = Tr("Units", DistanceBoxWord(s_.CurrentUnits).c_str());
    label("RepeatMilesLabel", TrQ("Reminders", "or (%1):").arg(Q(distance)), row, 2);
    repeatMiles_ = box("RepeatMilesBox", TrQ("Reminders", "Repeat every %1").arg(Q(distance)), row, 3);
    ++row;
    fixed_ = new QCheckBox(TrQ("Reminders", "Fixed schedule: the next due counts from the last due, not from when it was done"), this);
    fixed_->setObjectName("FixedScheduleBox");
    grid->addWidget(fixed_, row, 0, 1, 4);
    ++row;
    label("SoonDaysLabel", TrQ("Reminders", "Due soon within (days):"), row);
    soonDays_ = box("SoonDaysBox", TrQ("Reminders", "Due soon within days"), row);
    label("SoonMilesLabel", TrQ("Reminders", "or (%1):").arg(Q(distance)), row, 2);
    soonMiles_ = box("SoonMilesBox", TrQ("Reminders", "Due soon within %1").arg(Q(distance)), row, 3);
    // The pale figures are what an empty box stands for: ParseEntry leaves SoonDays and SoonMiles
    // unset, and the setup's window then applies, 30 days and 500 miles unless it was changed.
    soonDays_->setPlaceholderText(QString::number(defaults.Days));
    soonMiles_->setPlaceholderText(Q(EditText(PlainDecimal(defaults.Miles), s_.CurrentUnits.mark)));
    dueDate_->setPlaceholderText(Q(DueDateForm(s_.CurrentUnits)));

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    QPushButton* save = AddButton(buttons, "SaveReminderButton", TrQ("Reminders", "Save"), this, EnterKey::Presses);
    QPushButton* cancel = AddButton(buttons, "CancelButton", TrQ("Reminders", "Cancel"), this);
    column->addLayout(buttons);
    connect(save, &QPushButton::clicked, this, &ReminderDialog::OnSave);
    // Leaves result_ empty, so Result() has a value only after a successful save.
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    // Has to follow the creation of all the boxes, since SetEntry writes through each of their
    // pointers.
    SetEntry(EntryOf(base, s_.CurrentUnits, s_.CurrentYear()));
    InstallHelpKey(this, [this] { HelpMenu(s_, "reminders"); });
    PlaceOverOpener(this, parent, 400);
}

// Takes the texts untrimmed and unchecked; ParseEntry does both.
ReminderEntry ReminderDialog::Entry() const {
    ReminderEntry e;
    e.Text = Str(text_->text());
    e.Mode = table_->currentData().toInt();
    e.DueDate = Str(dueDate_->text());
    e.DueMileage = Str(dueMileage_->text());
    e.RepeatMonths = Str(repeatMonths_->text());
    e.RepeatMiles = Str(repeatMiles_->text());
    e.Fixed = fixed_->isChecked();
    e.SoonDays = Str(soonDays_->text());
    e.SoonMiles = Str(soonMiles_->text());
    return e;
}

void ReminderDialog::SetEntry(const ReminderEntry& e) {
    text_->setText(Q(e.Text));
    // findData gives -1 for a mode that is not in the list, which would leave no table chosen; the
    // first item is taken instead.
    table_->setCurrentIndex(std::max(0, table_->findData(e.Mode)));
    dueDate_->setText(Q(e.DueDate));
    dueMileage_->setText(Q(e.DueMileage));
    repeatMonths_->setText(Q(e.RepeatMonths));
    repeatMiles_->setText(Q(e.RepeatMiles));
    fixed_->setChecked(e.Fixed);
    soonDays_->setText(Q(e.SoonDays));
    soonMiles_->setText(Q(e.SoonMiles));
}

// The table has no EntryField, because ParseEntry replaces an unknown mode rather than refusing
// it. SoonMiles is the default case, so a new field needs a case of its own here.
QLineEdit* ReminderDialog::Box(EntryField field) const {
    switch (field) {
    case EntryField::Text: return text_;
    case EntryField::DueDate: return dueDate_;
    case EntryField::DueMileage: return dueMileage_;
    case EntryField::RepeatMonths: return repeatMonths_;
    case EntryField::RepeatMiles: return repeatMiles_;
    case EntryField::SoonDays: return soonDays_;
    default: return soonMiles_;
    }
}

void ReminderDialog::OnSave() {
    // Parsed over base_ on each try, so a refused attempt leaves no trace in the next one.
    auto parsed = ParseEntry(Entry(), base_, s_.CurrentYear(), defaults_, s_.CurrentUnits);
    if (auto* refused = std::get_if<EntryRefusal>(&parsed)) {
        s_.Prompt.Message(refused->Message, Tr("Reminders", "Tukan"), Buttons::OK, Icon::Exclamation);
        QLineEdit* box = Box(refused->Field);
        box->setFocus();
        // With the text selected, typing replaces it, and it is still there to be corrected.
        box->selectAll();
        return;
    }
    // Stored before accept(), whose signals may already lead a listener to Result().
    result_ = std::get<Reminder>(parsed);
    accept();
}

} // namespace tukan::reminders
