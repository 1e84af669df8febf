/*
 * Asks the user, row by row, which side of a conflicting record to keep. Choose runs a
 * RowChoiceDialog modally and reads its Choices only when it was accepted. The constructor fills a
 * table with one line per conflict and adds to boxes_ and offered_ in step, so that the same index
 * in both means the same row. Choices relies on this to turn the selected entry of a box back into
 * a Keep value.
 */
#include "platform/qt/QtRowChooser.h"

#include "platform/Tr.h"
#include "platform/qt/DialogPlacement.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace tukan {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

} // namespace

// Fields and headings are paired by position, and empty fields are left out: "1/5/25", "", "10.2"
// under "Date", "Odo", "Gal." give "Date: 1/5/25; Gal.: 10.2". A field beyond the headings stands
// without a name. A record of empty fields gives "", which differs from a removed one.
std::string RecordShown(const std::optional<std::string>& record, const std::vector<std::string>& headings) {
    if (!record) return Tr("SharedFolder", "(removed)");
    const std::vector<std::string> fields = RecordFields(*record);
    std::string out;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (fields[i].empty()) continue;
        if (!out.empty()) out += "; ";
        if (i < headings.size() && !headings[i].empty()) out += headings[i] + ": ";
        out += fields[i];
    }
    return out;
}

RowChoiceDialog::RowChoiceDialog(const RowQuestion& q, QWidget* parent) : QDialog(parent) {
    setObjectName("RowChoiceDialog");
    // F1 (through the program's help fallback) opens the manual at the shared folder.
    setProperty("helpTopic", "shared-folder");
    setWindowTitle(Q(Fill(Tr("SharedFolder", "Tukan - Rows Changed on Both Sides: %1"), {q.fileName})));
    auto* layout = new QVBoxLayout(this);
    auto* text = new QLabel(Q(q.text), this);
    text->setObjectName("RowChoiceText");
    text->setWordWrap(true);
    layout->addWidget(text);

    auto* grid = new QTableWidget(static_cast<int>(q.rows.size()), 3, this);
    grid->setObjectName("RowChoiceGrid");
    grid->setHorizontalHeaderLabels({Q(q.oursTitle), Q(q.theirsTitle), Q(Tr("SharedFolder", "Keep"))});
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setWordWrap(true);
    grid->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    grid->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    grid->horizontalHeader()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    for (std::size_t r = 0; r < q.rows.size(); ++r) {
        const RecordConflict& c = q.rows[r];
        const int row = static_cast<int>(r);
        grid->setItem(row, 0, new QTableWidgetItem(Q(RecordShown(c.ours, q.headings))));
        grid->setItem(row, 1, new QTableWidgetItem(Q(RecordShown(c.theirs, q.headings))));
        auto* box = new QComboBox(grid);
        box->setObjectName(QString("KeepRow%1").arg(row + 1));
        // Must grow in the same order as the box's entries, since Choices looks the value up by
        // the selected index.
        std::vector<Keep> offered;
        // A row removed on one side is kept or not; a key stands once.
        if (c.ours && c.theirs && !q.keyed) {
            box->addItem(Q(Tr("SharedFolder", "Keep Both")));
            offered.push_back(Keep::Both);
        }
        box->addItem(Q(c.ours ? Tr("SharedFolder", "Keep This One") : Tr("SharedFolder", "Remove It")));
        offered.push_back(Keep::Ours);
        box->addItem(Q(c.theirs ? Tr("SharedFolder", "Keep The Other") : Tr("SharedFolder", "Remove It")));
        offered.push_back(Keep::Theirs);
        // "Keep Both" is not offered here, so 0 is our side and 1 the other; without ours, 1
        // selects the row that still exists. Rows present on both sides stay at the box's first
        // entry.
        if (!c.ours || !c.theirs) box->setCurrentIndex(c.ours ? 0 : 1); // the changed row stays unless chosen
        box->setAccessibleName(Q(Fill(Tr("SharedFolder", "What to keep of row %1"), {std::to_string(row + 1)})));
        // The grid takes ownership of the box; boxes_ only points to it.
        grid->setCellWidget(row, 2, box);
        boxes_.push_back(box);
        offered_.push_back(std::move(offered));
    }
    grid->resizeRowsToContents();
    layout->addWidget(grid);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* keep = buttons->addButton(Q(Tr("SharedFolder", "Keep These")), QDialogButtonBox::AcceptRole);
    keep->setObjectName("KeepTheseButton");
    keep->setDefault(true);
    QPushButton* later = buttons->addButton(Q(Tr("SharedFolder", "Later")), QDialogButtonBox::RejectRole);
    later->setObjectName("LaterButton");
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    // The height grows by 40 for each row up to ten: 3 rows give 320, 10 or more give 600.
    resize(900, 200 + 40 * std::min<int>(static_cast<int>(q.rows.size()), 10));
    PlaceOverOpener(this, parent, 0);
    KeepOnScreen(this);
}

std::vector<Keep> RowChoiceDialog::Choices() const {
    std::vector<Keep> out;
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
        const int at = boxes_[i]->currentIndex();
        // currentIndex is -1 when nothing is selected, so the index is checked before the lookup.
        out.push_back(at >= 0 && static_cast<std::size_t>(at) < offered_[i].size() ? offered_[i][static_cast<std::size_t>(at)]
                                                                                   : Keep::Both);
    }
    return out;
}

// The result has one entry per row, in the order of question.rows. An empty optional means put
// off, which is not the same as an empty list.
std::optional<std::vector<Keep>> QtRowChooser::Choose(const RowQuestion& question) {
    RowChoiceDialog dialog(question, parent_);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.Choices();
}

} // namespace tukan
