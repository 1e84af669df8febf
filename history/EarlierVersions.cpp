/*
 * Lists the versions kept of one file, shows what has changed since the chosen one and hands its
 * bytes to a caller's function to restore it. Fill builds the list, and row i of the tree stands
 * for lines_[i], an order the other methods rely on. Comparing reads a whole version, so the work
 * is spread out: the newest at once, the next ones while they are small, the rest one at a time
 * from the idle timer. Each comparison is made with the rows handed over when the window was
 * opened.
 */
#include "history/EarlierVersions.h"

#include "output/Help.h"
#include "platform/qt/DialogPlacement.h"
#include "platform/qt/HelpKey.h"

#include "platform/qt/Text.h"
#include "platform/qt/Translation.h"
#include "platform/Failure.h"
#include "platform/Handler.h"
#include "platform/qt/Buttons.h"
#include "storage/AppState.h"

#include <QDesktopServices>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTimer>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

namespace tukan {

// The style is read from file_, not from the parameter that was moved from, so file_ has to be
// initialised before style_.
EarlierVersions::EarlierVersions(AppState& s, VersionedFile file, std::vector<RecordRow> current, Restorer restore,
                                 QWidget* parent)
    : QDialog(parent), s_(s), file_(std::move(file)), current_(std::move(current)),
      style_(RowStyle(s, file_)), restore_(std::move(restore)) {
    setObjectName("EarlierVersions");
    InstallHelpKey(this, [this] { HelpMenu(s_, "history"); });
    setWindowTitle(Q(tukan::Fill(Tr("History", "Earlier Versions of %1"), {file_.fileName})));
    // OnOpenFolder goes through this function instead of calling the desktop itself, so what opens
    // a folder can be exchanged.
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
    list_->setAccessibleName(TrQ("History", "Earlier versions"));
    list_->setRootIsDecorated(false);
    list_->setHeaderLabels({TrQ("History", "Replaced"), TrQ("History", "Rows"), TrQ("History", "Changes")});
    list_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    column->addWidget(list_, 2);

    changes_ = new QPlainTextEdit(this);
    changes_->setObjectName("VersionChanges");
    changes_->setAccessibleName(TrQ("History", "Rows changed since the version"));
    changes_->setReadOnly(true);
    changes_->setLineWrapMode(QPlainTextEdit::NoWrap);
    column->addWidget(changes_, 3);

    auto* buttons = new QHBoxLayout;
    restoreButton_ = AddButton(buttons, "RestoreButton", TrQ("History", "Restore"), this);
    openFolderButton_ = AddButton(buttons, "OpenFolderButton", TrQ("History", "Open Folder"), this);
    buttons->addStretch();
    closeButton_ = AddButton(buttons, "CloseButton", TrQ("History", "Close"), this);
    column->addLayout(buttons);

    idle_ = new QTimer(this);
    // With an interval of 0 the timer fires once the waiting events have been handled, so
    // comparing gives way to clicks and drawing between versions.
    idle_->setInterval(0);
    connect(idle_, &QTimer::timeout, this, &EarlierVersions::CompareNext);
    connect(list_, &QTreeWidget::currentItemChanged, this, &EarlierVersions::ShowChanges);
    connect(list_, &QTreeWidget::itemActivated, this, &EarlierVersions::OnRestore);
    connect(restoreButton_, &QPushButton::clicked, this, &EarlierVersions::OnRestore);
    connect(openFolderButton_, &QPushButton::clicked, this, &EarlierVersions::OnOpenFolder);
    connect(closeButton_, &QPushButton::clicked, this, &QDialog::reject);
    resize(720, 480);
    PlaceOverOpener(this, parent, 0);
    KeepOnScreen(this);
    // Comes last because it fills the widgets made above and relies on the connections: choosing a
    // row in it is what calls ShowChanges.
    Fill();
}

namespace {

// What the window reads of the versions before it shows: the one looked at,
// and the next ones while they are small; the rest are compared when idle.
constexpr std::uintmax_t kBytesReadAtOpen = 256 * 1024;

} // namespace

// Also run again after a failed restore, so it starts from nothing each time.
void EarlierVersions::Fill() {
    // The timer works on lines_, which is about to be replaced; it is started again below if
    // anything is left to compare.
    idle_->stop();
    lines_ = VersionLines(s_, file_);
    list_->clear();
    for (const VersionLine& l : lines_) {
        auto* item = new QTreeWidgetItem(list_);
        item->setText(0, QString::fromStdString(l.when));
        item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    }
    const std::filesystem::path folder = VersionFolder(s_.Files.Folder(), file_.fileName);
    // With an error code the call does not throw, so trouble in finding the full path cannot keep
    // the window from opening.
    std::error_code ec;
    const std::string shown = std::filesystem::absolute(folder, ec).lexically_normal().string();
    where_->setText(QString::fromStdString(
        lines_.empty() ? tukan::Fill(Tr("History", "No earlier version of %1 has been kept yet. Each save keeps the one it "
                                            "replaces in %2."),
                              {file_.fileName, shown})
                       : tukan::Fill(Tr("History", "Each save of %1 kept the one it replaced, in %2."), {file_.fileName, shown})));
    restoreButton_->setEnabled(!lines_.empty());
    // Choosing the newest compares it.
    if (!lines_.empty()) list_->setCurrentItem(list_->topLevelItem(0));
    else ShowChanges();
    std::uintmax_t read = 0;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        std::error_code ec;
        const std::uintmax_t size = std::filesystem::file_size(lines_[i].version.path, ec);
        // A file whose size cannot be read counts as nothing and is still compared, which lets its
        // row show the outcome.
        read += ec ? 0 : size;
        // The size is added before the test, so the version that passes the limit is left to the
        // timer. Of three versions of 100 KB each, two are compared here, as the third would bring
        // the sum to 300 KB.
        if (read > kBytesReadAtOpen) break;
        if (!lines_[i].compared) {
            CompareVersion(s_, file_, lines_[i], current_);
            ShowLine(static_cast<int>(i));
        }
    }
    if (std::any_of(lines_.begin(), lines_.end(), [](const VersionLine& l) { return !l.compared; })) idle_->start();
}

// Needs an index valid in both lines_ and the tree. A negative row count marks a version that
// could not be read.
void EarlierVersions::ShowLine(int i) {
    const VersionLine& l = lines_[static_cast<std::size_t>(i)];
    QTreeWidgetItem* item = list_->topLevelItem(i);
    item->setText(1, l.rows < 0 ? QString("?") : QString::number(l.rows));
    item->setText(2, QString::fromStdString(l.summary));
}

// Does one version for each tick and returns, so the window stays responsive. It searches from the
// top every time and depends on CompareVersion marking the line as compared, even an unreadable
// one; otherwise the same line would be taken again and again.
void EarlierVersions::CompareNext() {
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        if (lines_[i].compared) continue;
        CompareVersion(s_, file_, lines_[i], current_);
        ShowLine(static_cast<int>(i));
        return;
    }
    idle_->stop();
}

// Gives -1 when no row is current, or when the row has no counterpart in lines_.
int EarlierVersions::Chosen() const {
    const int i = list_->indexOfTopLevelItem(list_->currentItem());
    return i >= 0 && i < static_cast<int>(lines_.size()) ? i : -1;
}

// Compares again even if the row was compared before, because a line keeps only its count and
// summary and not the changes themselves.
void EarlierVersions::ShowChanges() {
    const int i = Chosen();
    if (i < 0) {
        changes_->clear();
        return;
    }
    // Only the version looked at is held whole, and only while it is compared.
    const RowChanges changes = CompareVersion(s_, file_, lines_[static_cast<std::size_t>(i)], current_);
    // The version may have become unreadable since the list was filled, so its row is brought up
    // to date as well.
    ShowLine(i);
    changes_->setPlainText(lines_[static_cast<std::size_t>(i)].rows < 0
                               ? TrQ("History", "This version cannot be read any more.")
                               : QString::fromStdString(ChangesText(changes, style_)));
}

// Reached by the button and by activating a row.
void EarlierVersions::OnRestore() {
    const int i = Chosen();
    if (i < 0) return;
    Handler h(s_.Prompt, Tr("History", "Error restoring an earlier version: "));
    try {
        // The bytes are read in full before restore_ is called, so a failure to read them stops
        // here with nothing restored.
        const std::string bytes = VersionBytes(lines_[static_cast<std::size_t>(i)].version);
        // When restore_ answers false the window stays open with the same version chosen.
        if (restore_(bytes)) accept();
    } catch (...) {
        h.Report();
        // The folder may no longer match the list after a failure, so the list is read afresh.
        Fill();
    }
}

void EarlierVersions::OnOpenFolder() {
    std::filesystem::path folder = VersionFolder(s_.Files.Folder(), file_.fileName);
    std::error_code ec;
    // The version folder may not exist, for instance before a first version is kept; the folder of
    // the data files is opened instead.
    if (!std::filesystem::is_directory(folder, ec)) folder = s_.Files.Folder();
    OpenFolder(std::filesystem::absolute(folder, ec));
}

} // namespace tukan
