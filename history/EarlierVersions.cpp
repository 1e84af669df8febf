/*
 * Lists the kept versions of one data file, shows how the chosen one differs from the rows passed
 * in, and restores it through a callback. Fill takes the versions from VersionLines into lines_
 * and builds the tree from them in the same order, so a tree index is also an index into lines_;
 * Chosen relies on that. The restorer decides what happens to the bytes, and the dialog closes as
 * accepted only when it returns true.
 */
#include "history/EarlierVersions.h"

#include "platform/Failure.h"
#include "platform/Handler.h"
#include "platform/qt/Buttons.h"
#include "storage/AppState.h"

#include <QDesktopServices>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>

namespace tukan {

// Keeps a reference to the state, which must outlive the dialog, and its own list of the current
// rows, so Fill compares with the rows as they were when the dialog was opened.
EarlierVersions::EarlierVersions(AppState& s, VersionedFile file, std::vector<RecordRow> current, Restorer restore,
                                 QWidget* parent)
    : QDialog(parent), s_(s), file_(std::move(file)), current_(std::move(current)), restore_(std::move(restore)) {
    setObjectName("EarlierVersions");
    setWindowTitle(QString::fromStdString("Earlier Versions of " + file_.fileName));
    OpenFolder = [](const std::filesystem::path& p) {
        QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(p.string())));
    };

    auto* column = new QVBoxLayout(this);
    where_ = new QLabel(this);
    where_->setObjectName("HistoryFolderLabel");
    where_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    where_->setWordWrap(true);
    column->addWidget(where_);

    list_ = new QTreeWidget(this);
    list_->setObjectName("VersionList");
    list_->setAccessibleName("Earlier versions");
    list_->setRootIsDecorated(false);
    list_->setHeaderLabels({"Replaced", "Rows", "Changes"});
    list_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    column->addWidget(list_, 2);

    changes_ = new QPlainTextEdit(this);
    changes_->setObjectName("VersionChanges");
    changes_->setAccessibleName("Rows changed since the version");
    changes_->setReadOnly(true);
    changes_->setLineWrapMode(QPlainTextEdit::NoWrap);
    column->addWidget(changes_, 3);

    auto* buttons = new QHBoxLayout;
    restoreButton_ = AddButton(buttons, "RestoreButton", "Restore", this);
    openFolderButton_ = AddButton(buttons, "OpenFolderButton", "Open Folder", this);
    buttons->addStretch();
    closeButton_ = AddButton(buttons, "CloseButton", "Close", this);
    column->addLayout(buttons);

    connect(list_, &QTreeWidget::currentItemChanged, this, &EarlierVersions::ShowChanges);
    connect(list_, &QTreeWidget::itemActivated, this, &EarlierVersions::OnRestore);
    connect(restoreButton_, &QPushButton::clicked, this, &EarlierVersions::OnRestore);
    connect(openFolderButton_, &QPushButton::clicked, this, &EarlierVersions::OnOpenFolder);
    connect(closeButton_, &QPushButton::clicked, this, &QDialog::reject);
    resize(720, 480);
    Fill();
}

// Runs at construction and again after a failed restore, so it rebuilds the lines, the tree, the
// folder text and the state of the Restore button. lines_ is replaced before the tree is cleared;
// a selection signal sent in between is covered by the range check in Chosen.
void EarlierVersions::Fill() {
    lines_ = VersionLines(s_, file_, current_);
    list_->clear();
    for (const VersionLine& l : lines_) {
        auto* item = new QTreeWidgetItem(list_);
        item->setText(0, QString::fromStdString(l.when));
        item->setText(1, l.rows < 0 ? QString("?") : QString::number(l.rows));
        item->setText(2, QString::fromStdString(l.rows < 0 ? "cannot be read" : ChangesSummary(l.changes)));
        item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    }
    const std::filesystem::path folder = VersionFolder(s_.Files.Folder(), file_.fileName);
    std::error_code ec;
    const std::string shown = std::filesystem::absolute(folder, ec).lexically_normal().string();
    where_->setText(QString::fromStdString(
        lines_.empty() ? "No earlier version of " + file_.fileName + " has been kept yet. Each save keeps the one it "
                                                                     "replaces in " + shown + "."
                       : "Each save of " + file_.fileName + " kept the one it replaced, in " + shown + "."));
    restoreButton_->setEnabled(!lines_.empty());
    if (!lines_.empty()) list_->setCurrentItem(list_->topLevelItem(0));
    // Needed for an empty list, where no item becomes current and so no signal sets the text.
    ShowChanges();
}

// Gives -1 when no item is current; callers test for it before they index lines_.
int EarlierVersions::Chosen() const {
    const int i = list_->indexOfTopLevelItem(list_->currentItem());
    return i >= 0 && i < static_cast<int>(lines_.size()) ? i : -1;
}

void EarlierVersions::ShowChanges() {
    const int i = Chosen();
    changes_->setPlainText(i < 0 ? QString() : QString::fromStdString(ChangesText(lines_[i].changes)));
}

// Reads the bytes only now, so a version removed since the list was built fails here. The failure
// is reported and Fill then lists afresh what is still there. A restorer that returns false leaves
// the dialog open for another choice.
void EarlierVersions::OnRestore() {
    const int i = Chosen();
    if (i < 0) return;
    Handler h(s_.Prompt, "Error restoring an earlier version: ");
    try {
        const std::string bytes = VersionBytes(lines_[static_cast<std::size_t>(i)].version);
        if (restore_(bytes)) accept();
    } catch (...) {
        h.Report();
        Fill();
    }
}

void EarlierVersions::OnOpenFolder() {
    std::filesystem::path folder = VersionFolder(s_.Files.Folder(), file_.fileName);
    std::error_code ec;
    // While there is no history folder, the data folder is shown in its place.
    if (!std::filesystem::is_directory(folder, ec)) folder = s_.Files.Folder();
    OpenFolder(std::filesystem::absolute(folder, ec));
}

} // namespace tukan
