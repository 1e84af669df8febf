/*
 * Shows one vehicle's reminders in a six-column grid and turns its buttons into changes of a
 * RemindersBook, which supplies the sorted rows. Add and Edit ask through the replaceable
 * AskReminder, hand the answer to the book and call ShowRows, which refills the grid. A grid row
 * and a reminder's place in the file's order are different numbers, so the handlers for an
 * existing reminder go through Current(). Done changes nothing in the book: it leaves a copy in
 * done_ for the caller to fetch after the window closes.
 */
#include "reminders/RemindersWindow.h"

#include "platform/qt/Translation.h"
#include "output/Help.h"
#include "platform/qt/HelpKey.h"
#include "platform/qt/Buttons.h"
#include "platform/qt/DialogPlacement.h"
#include "platform/qt/Text.h"
#include "platform/qt/TextWidths.h"
#include "reminders/ReminderDialog.h"
#include "storage/AppState.h"

#include <QHBoxLayout>
#include <QStyle>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

namespace tukan::reminders {

// The labels, the grid and the three row buttons must exist before ShowRows is called near the
// end, because it uses their pointers without a null check.
RemindersWindow::RemindersWindow(AppState& state, QWidget* mainWindow)
    : QDialog(mainWindow), s_(state), book_(state) {
    setObjectName("Reminders");
    setWindowTitle(TrQ("Reminders", "Tukan Reminders"));
    auto* column = new QVBoxLayout(this);

    auto* heading = new QHBoxLayout;
    vehicle_ = new QLabel(Q(s_.CurrentVehicle.Name), this);
    vehicle_->setObjectName("VNLabel");
    // A QLabel otherwise guesses the format, and a name that looks like markup would be drawn as
    // rich text instead of as typed.
    vehicle_->setTextFormat(Qt::PlainText);
    QFont bold = vehicle_->font();
    bold.setBold(true);
    vehicle_->setFont(bold);
    heading->addWidget(vehicle_);
    heading->addStretch(1);
    auto* mileageHeading = new QLabel(TrQ("Reminders", "Current mileage:"), this);
    mileageHeading->setObjectName("CurrentMileageHeadingLabel");
    heading->addWidget(mileageHeading);
    mileage_ = new QLabel(this);
    mileage_->setObjectName("CurrentMileageLabel");
    mileage_->setAccessibleName(TrQ("Reminders", "Current mileage"));
    heading->addWidget(mileage_);
    column->addLayout(heading);

    note_ = new QLabel(this);
    note_->setObjectName("ReminderNoteLabel");
    note_->setWordWrap(true);
    note_->setTextFormat(Qt::PlainText);
    column->addWidget(note_);

    grid_ = new QTableWidget(0, 6, this);
    grid_->setObjectName("ReminderGrid");
    const std::vector<std::string> headings = RowHeadings(s_.CurrentUnits);
    for (int c = 0; c < 6; ++c)
        grid_->setHorizontalHeaderItem(c, new QTableWidgetItem(Q(headings[static_cast<std::size_t>(c)])));
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->verticalHeader()->hide();
    grid_->horizontalHeader()->setStretchLastSection(true);
    column->addWidget(grid_, 1);

    auto* buttons = new QHBoxLayout;
    QPushButton* close = AddButton(buttons, "CloseButton", TrQ("Reminders", "Close"), this);
    QPushButton* add = AddButton(buttons, "AddReminderButton", TrQ("Reminders", "Add..."), this);
    edit_ = AddButton(buttons, "EditReminderButton", TrQ("Reminders", "Edit..."), this);
    remove_ = AddButton(buttons, "RemoveReminderButton", TrQ("Reminders", "Remove"), this);
    doneButton_ = AddButton(buttons, "DoneReminderButton", TrQ("Reminders", "Done..."), this);
    column->addLayout(buttons);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    connect(add, &QPushButton::clicked, this, &RemindersWindow::OnAdd);
    connect(edit_, &QPushButton::clicked, this, &RemindersWindow::OnEdit);
    connect(remove_, &QPushButton::clicked, this, &RemindersWindow::OnRemove);
    connect(doneButton_, &QPushButton::clicked, this, &RemindersWindow::OnDone);
    // The signal's row and column are dropped: the first press of the double click has already
    // made that row current, and OnEdit asks Current() for it.
    connect(grid_, &QTableWidget::cellDoubleClicked, this, &RemindersWindow::OnEdit);

    // Gives nothing when the dialog is cancelled, and the handlers then leave book and grid alone.
    // The defaults are fetched from the book at each call, not once here.
    AskReminder = [this](const Reminder& base) -> std::optional<Reminder> {
        ReminderDialog dialog(s_, base, book_.Defaults(), this);
        if (dialog.exec() != QDialog::Accepted) return std::nullopt;
        return dialog.Result();
    };

    ShowRows();
    resize(760, 320);
    InstallHelpKey(this, [this] { HelpMenu(s_, "reminders"); });
    PlaceOverOpener(this, mainWindow, 400);
}

void RemindersWindow::ShowRows() {
    const std::optional<std::size_t> keep = Current();
    mileage_->setText(Q(MileageText(book_.Mileage(), s_.CurrentUnits)));
    note_->setText(Q(book_.Note()));
    note_->setVisible(!book_.Note().empty());
    const auto& rows = book_.Rows();
    grid_->setRowCount(static_cast<int>(rows.size()));
    // The first row is the choice unless the loop finds a better one; -1 on an empty list means
    // that no cell is made current below.
    int select = rows.empty() ? -1 : 0;
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const RemindersBook::Row& row = rows[static_cast<std::size_t>(r)];
        const std::string texts[] = {row.Text, row.DueDate, row.DueMileage, row.Left, row.Repeats, row.Table};
        for (int c = 0; c < 6; ++c) {
            // The grid takes ownership in setItem and deletes the item the cell held before, so
            // refilling needs no clearing first.
            auto* item = new QTableWidgetItem(Q(texts[c]));
            if (c == 1 || c == 2) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // Dark red on a light table, light red on a dark one.
            if (row.State == Urgency::Overdue)
                item->setForeground(grid_->palette().color(QPalette::Base).lightness() < 128 ? QColor(0xFF, 0x80, 0x80)
                                                                                             : QColor(0xB0, 0, 0));
            // Soon and overdue rows are both bold, but only overdue ones are coloured. FitColumns
            // repeats this test, so the two must change together.
            if (row.State == Urgency::Overdue || row.State == Urgency::Soon) {
                QFont f = grid_->font();
                f.setBold(true);
                item->setFont(f);
            }
            grid_->setItem(r, c, item);
        }
        if (keep && row.Index == *keep) select = r;
    }
    FitColumns(rows);
    if (select >= 0) grid_->setCurrentCell(select, 0);
    const bool any = !rows.empty();
    edit_->setEnabled(any);
    remove_->setEnabled(any);
    doneButton_->setEnabled(any);
}

void RemindersWindow::FitColumns(const std::vector<RemindersBook::Row>& rows) {
    // At least the widths the view would measure (the widest text of each
    // column and its heading), worked out from the texts: measuring through
    // the view lays out every row's cell, which a long list cannot wait for.
    QFont boldFont = grid_->font();
    boldFont.setBold(true);
    TextWidths plain(grid_->font()), bold(boldFont);
    // Room on both sides of the text, plus one pixel when grid lines are drawn: with a style
    // margin of 2 and the lines on, 2 * (2 + 1) + 1 = 7.
    const int margins = 2 * (grid_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid_) + 1) +
                        (grid_->showGrid() ? 1 : 0);
    std::array<int, 6> widest{};
    for (const RemindersBook::Row& row : rows) {
        // Each row is measured in the font ShowRows gives it, as bold text usually needs more room
        // and would be cut at the plain width.
        TextWidths& widths = row.State == Urgency::Overdue || row.State == Urgency::Soon ? bold : plain;
        const std::string* texts[] = {&row.Text, &row.DueDate, &row.DueMileage, &row.Left, &row.Repeats, &row.Table};
        for (std::size_t c = 0; c < widest.size(); ++c) widest[c] = std::max(widest[c], widths.Of(Q(*texts[c])));
    }
    for (int c = 0; c < 6; ++c) {
        // The heading sets the least width: text of 90 with margins of 7 beats a heading of 70 and
        // gives 97, while an empty list leaves the heading's width alone.
        const int text = rows.empty() ? 0 : widest[static_cast<std::size_t>(c)] + margins;
        grid_->setColumnWidth(c, std::max(text, grid_->horizontalHeader()->sectionSizeHint(c)));
    }
}

// The upper bound matters while ShowRows runs: the book may already be shorter than the grid. With
// the grid's row 3 current and only three reminders left, the result is nothing and ShowRows falls
// back to the first row.
std::optional<std::size_t> RemindersWindow::Current() const {
    const int r = grid_->currentRow();
    const auto& rows = book_.Rows();
    if (r < 0 || r >= static_cast<int>(rows.size())) return std::nullopt;
    return rows[static_cast<std::size_t>(r)].Index;
}

void RemindersWindow::OnAdd() {
    Reminder blank;
    if (auto r = AskReminder(blank)) {
        book_.Add(*r);
        ShowRows();
        // The new one is the current row.
        const auto& rows = book_.Rows();
        // Index counts in the file's order, so the last reminder has the highest one, wherever the
        // sorting shows it: with four rows the loop looks for Index 3, which may well be in grid
        // row 0.
        for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
            if (rows[static_cast<std::size_t>(i)].Index == rows.size() - 1) grid_->setCurrentCell(i, 0);
        }
    }
}

void RemindersWindow::OnEdit() {
    auto index = Current();
    if (!index) return;
    // The dialog starts from the stored reminder, and the index stays usable afterwards because it
    // is a place in the file's order, not a grid row.
    if (auto r = AskReminder(book_.At(*index))) {
        book_.Replace(*index, *r);
        ShowRows();
    }
}

void RemindersWindow::OnRemove() {
    auto index = Current();
    if (!index) return;
    if (book_.Remove(*index)) ShowRows();
}

void RemindersWindow::OnDone() {
    auto index = Current();
    if (!index) return;
    // Copied by value, since the book goes away with the window. The reminder is not marked done
    // here; that waits until the table with its new row is saved.
    done_ = book_.At(*index);
    accept();
}

} // namespace tukan::reminders
