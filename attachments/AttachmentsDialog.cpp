/*
 * Shows the files attached to one row of the open table, with a preview and buttons to open, copy
 * out, remove, find or add them. The row's name list in the application state is what the list
 * widget mirrors, and the widget's current item decides which file a button acts on. Refill()
 * rebuilds the widget from that list and the disk, then ShowChosen() sets the buttons and preview
 * to match; handlers that may change the row or the folder end in Refill(). Choosing files and
 * handing them to the desktop go through the owner, copying through the attachment functions.
 */
#include "attachments/AttachmentsDialog.h"

#include "attachments/Attachments.h"
#include "attachments/Naming.h"
#include "attachments/Pages.h"
#include "attachments/RowAttachments.h"
#include "attachments/RowFollow.h"
#include "platform/Tr.h"
#include "output/Help.h"
#include "platform/qt/HelpKey.h"
#include "storage/AppState.h"
#include "storage/MainView.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

namespace tukan::attachments {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Side of the square preview label in pixels; the picture is drawn 8 smaller, 252 by 252, so that
// it fits inside the frame.
constexpr int kPreviewSide = 260;

// "3/4/26 Oil change": what names the row in the window's title.
std::string RowName(const AppState& s, int row) {
    std::string name = s.TableData.Text(1, row);
    // The column with the describing text differs by table: 6 for Gasoline, 3 for Maintenance, 2
    // for any other mode.
    const int text = s.CurrentMode == Gasoline ? 6 : s.CurrentMode == Maintenance ? 3 : 2;
    const std::string& what = s.TableData.Text(text, row);
    // The space goes in only between two filled parts: an empty first cell with "Oil change" gives
    // "Oil change", with no leading blank.
    if (!what.empty()) name += (name.empty() ? "" : " ") + what;
    return name.empty() ? Fill(Tr("Attachments", "row %1"), {std::to_string(row)}) : name;
}

} // namespace

// The row is kept as a plain index, so rows must not be added, removed or reordered above it while
// the window is open. The widgets are built first, then the signals are connected, and the first
// fill comes last because it already uses them all.
AttachmentsDialog::AttachmentsDialog(AppState& state, MainView& view, RowAttachments& owner, int row,
                                     QWidget* parent)
    : QDialog(parent), s_(state), view_(view), owner_(owner), row_(row) {
    setObjectName("AttachmentsWindow");
    setWindowTitle(Q(Fill(Tr("Attachments", "Attachments: %1"), {RowName(state, row)})));
    auto* column = new QVBoxLayout(this);
    auto* middle = new QHBoxLayout;
    list_ = new QListWidget(this);
    list_->setObjectName("AttachmentList");
    list_->setAccessibleName(Q(Tr("Attachments", "Files attached to the row")));
    list_->setMinimumWidth(320);
    middle->addWidget(list_, 1);
    preview_ = new QLabel(this);
    preview_->setObjectName("AttachmentPreview");
    preview_->setAccessibleName(Q(Tr("Attachments", "Preview of the chosen file")));
    preview_->setFixedSize(kPreviewSide, kPreviewSide);
    preview_->setAlignment(Qt::AlignCenter);
    preview_->setFrameShape(QFrame::StyledPanel);
    preview_->setWordWrap(true);
    middle->addWidget(preview_);
    column->addLayout(middle, 1);
    where_ = new QLabel(this);
    where_->setObjectName("AttachmentFolderLabel");
    where_->setAccessibleName(Q(Tr("Attachments", "Folder of the vehicle's attached files")));
    where_->setText(Q(Fill(Tr("Attachments", "Kept in the folder %1 of the data folder."),
                           {FolderName(state.CurrentVehicle.LicensePlate)})));
    column->addWidget(where_);

    auto* buttons = new QDialogButtonBox(this);
    // ActionRole keeps a click from closing the window: the box sends neither accepted nor
    // rejected for it. Auto-default is turned off because a push button in a QDialog could
    // otherwise be pressed by Enter.
    auto add = [&](const char* name, const std::string& caption, void (AttachmentsDialog::*handler)()) {
        auto* b = buttons->addButton(Q(caption), QDialogButtonBox::ActionRole);
        b->setObjectName(name);
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, handler);
        return b;
    };
    open_ = add("OpenAttachmentButton", Tr("Attachments", "Open"), &AttachmentsDialog::OnOpen);
    saveAs_ = add("SaveAttachmentAsButton", Tr("Attachments", "Save As..."), &AttachmentsDialog::OnSaveAs);
    remove_ = add("RemoveAttachmentButton", Tr("Attachments", "Remove"), &AttachmentsDialog::OnRemove);
    find_ = add("FindAttachmentButton", Tr("Attachments", "Find..."), &AttachmentsDialog::OnFind);
    add("AttachMoreButton", Tr("Attachments", "Attach..."), &AttachmentsDialog::OnAttach);
    QPushButton* close = buttons->addButton(QDialogButtonBox::Close);
    close->setObjectName("CloseButton");
    close->setText(Q(Tr("Attachments", "Close")));
    // The box's own rejected signal is not connected, so this click is what makes the Close button
    // end the dialog.
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    column->addWidget(buttons);

    connect(list_, &QListWidget::currentRowChanged, this, [this] { ShowChosen(); });
    // Activating an item bypasses the Open button and its disabled state, which is why OnOpen
    // checks the file itself.
    connect(list_, &QListWidget::itemActivated, this, [this] { OnOpen(); });
    InstallHelpKey(this, [this] { HelpMenu(s_, "attachments"); });
    Refill();
}

void AttachmentsDialog::Refill() {
    // Read before clear(), which deletes the items and the choice with them.
    const std::string keep = Chosen();
    list_->clear();
    const std::string& plate = s_.CurrentVehicle.LicensePlate;
    for (const std::string& name : s_.Attachments.rows[static_cast<std::size_t>(row_)]) {
        std::string text = name;
        auto path = FilePath(s_.Files, plate, name);
        // A name that gives no path gets the default look, Missing, and is listed as such.
        const FileLook look = path ? Look(*path) : FileLook{};
        switch (look.kind) {
        case FileLook::Kind::File: text += "  (" + SizeText(look.size) + ")"; break;
        case FileLook::Kind::Missing: text += "  " + Tr("Attachments", "(missing: Find... shows where it is now)"); break;
        case FileLook::Kind::Other: text += "  " + Tr("Attachments", "(not a plain file: not opened)"); break;
        }
        auto* item = new QListWidgetItem(Q(text), list_);
        // The bare name is stored apart from the text, which also carries a size or a remark. It
        // must be set before the item is made current, since that signal runs ShowChosen(), which
        // reads it.
        item->setData(Qt::UserRole, Q(name));
        if (name == keep) list_->setCurrentItem(item);
    }
    // When the former choice is gone, as after a removal, the first file is chosen: removing b
    // from a, b, c selects a.
    if (!list_->currentItem() && list_->count() > 0) list_->setCurrentRow(0);
    // Called directly as well, because an empty row changes no current item and would otherwise
    // never get its hint text and disabled buttons.
    ShowChosen();
}

std::string AttachmentsDialog::Chosen() const {
    const QListWidgetItem* item = list_->currentItem();
    return item ? item->data(Qt::UserRole).toString().toStdString() : std::string();
}

void AttachmentsDialog::ShowChosen() {
    const std::string name = Chosen();
    auto path = FilePath(s_.Files, s_.CurrentVehicle.LicensePlate, name);
    const FileLook look = path ? Look(*path) : FileLook{};
    const bool file = look.kind == FileLook::Kind::File;
    open_->setEnabled(file);
    saveAs_->setEnabled(file);
    remove_->setEnabled(!name.empty());
    // The test for a name matters: with nothing chosen, the look can be the default Missing too.
    find_->setEnabled(!name.empty() && look.kind == FileLook::Kind::Missing);
    preview_->setPixmap(QPixmap());
    if (name.empty()) {
        preview_->setText(Q(Tr("Attachments", "No file is attached to this row yet: Attach... adds one.")));
        return;
    }
    if (!file) {
        preview_->setText(Q(Tr("Attachments", "No preview")));
        return;
    }
    // The path can be dereferenced here, as only a look taken through it can be File. Page 0 is
    // the first page.
    const QImage image = DrawPage(*path, 0, QSize(kPreviewSide - 8, kPreviewSide - 8));
    if (image.isNull()) {
        preview_->setText(Q(Tr("Attachments", "No preview for this kind of file")));
    } else {
        preview_->setPixmap(QPixmap::fromImage(image));
    }
}

void AttachmentsDialog::OnOpen() {
    const std::string name = Chosen();
    auto path = FilePath(s_.Files, s_.CurrentVehicle.LicensePlate, name);
    // Looks at the disk again, since the file may have gone since the list was filled.
    if (!path || Look(*path).kind != FileLook::Kind::File) return;
    if (!MayHandToDesktop(*path)) {
        Tell(s_.Prompt, Fill(Tr("Attachments", "%1 is a program or a script: Tukan does not start it. Save As... "
                                               "puts a copy where you can look at it."),
                             {name}));
        return;
    }
    if (!owner_.OpenUrl(QUrl::fromLocalFile(Q(path->string())))) {
        Tell(s_.Prompt, Fill(Tr("Attachments", "The desktop has no program that opens %1."), {name}));
        return;
    }
    view_.ShowStatus(Fill(Tr("Attachments", "Opened %1"), {name}));
}

void AttachmentsDialog::OnSaveAs() {
    const std::string name = Chosen();
    if (name.empty()) return;
    const QString target = owner_.ChooseSaveName(this, Q(Tr("Attachments", "Save As")), Q(name));
    if (target.isEmpty()) return;
    if (SaveCopyAs(s_, name, target.toStdString())) {
        view_.ShowStatus(Fill(Tr("Attachments", "Saved a copy of %1 as %2"), {name, target.toStdString()}));
    }
}

void AttachmentsDialog::OnRemove() {
    const std::string name = Chosen();
    if (name.empty()) return;
    if (s_.Prompt.Message(Fill(Tr("Attachments", "Remove %1 from this row?\rThe file stays in the folder %2, and "
                                                 "Undo brings it back to the row."),
                               {name, FolderName(s_.CurrentVehicle.LicensePlate)}),
                          "Tukan", Buttons::YesNo, Icon::Question) != Answer::Yes)
        return;
    // The removal runs inside ChangeTable so that it becomes a step Undo can take back, as the
    // question promised. The table is marked changed only when a link was really removed; the file
    // itself is not touched.
    view_.ChangeTable(Tr("Attachments", "Remove Receipt"), [&] {
        if (RemoveLink(s_.Attachments, row_, name)) s_.DataChanged = 1;
    });
    view_.RefreshGrid();
    view_.ShowStatus(Fill(Tr("Attachments", "Removed %1 from the row"), {name}));
    Refill();
}

void AttachmentsDialog::OnFind() {
    const std::string name = Chosen();
    if (name.empty()) return;
    const QStringList chosen = owner_.ChooseFiles(this, Q(Fill(Tr("Attachments", "Find %1"), {name})));
    if (chosen.isEmpty()) return;
    // Only the first chosen file is used, and it takes the attachment's name: picking scan2.pdf
    // for a missing receipt.pdf leaves the row's link as receipt.pdf, so the table is not marked
    // changed here.
    if (RestoreMissing(s_, name, chosen.front().toStdString())) {
        view_.ShowStatus(Fill(Tr("Attachments", "%1 is back in the folder"), {name}));
    }
    Refill();
}

void AttachmentsDialog::OnAttach() {
    const QStringList chosen = owner_.ChooseFiles(this, Q(Tr("Attachments", "Attach Receipt")));
    std::vector<std::filesystem::path> files;
    for (const QString& f : chosen) files.emplace_back(f.toStdString());
    // A cancelled choice passes on an empty list; the refill afterwards shows whatever the row
    // then holds.
    owner_.AttachToRow(row_, files);
    Refill();
}

} // namespace tukan::attachments
