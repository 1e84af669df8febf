/*
 * Joins attachments to the grid. Menu entries, dropped files and clicks on a row's paperclip all
 * come in here and end in AttachToRow, which changes the table, or in OpenList, which shows the
 * dialog. The mouse and drag events are caught by an event filter on the viewports of the grid and
 * of its row headings. Qt counts rows from 0 while the attachments count from 1, so one is added
 * wherever an index is handed over.
 */
#include "attachments/RowAttachments.h"

#include "platform/qt/DataGrid.h"

#include "attachments/Attachments.h"
#include "attachments/AttachmentsDialog.h"
#include "attachments/Naming.h"
#include "platform/Tr.h"
#include "storage/AppState.h"
#include "storage/MainView.h"

#include <QAction>
#include <QDesktopServices>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QHeaderView>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QTableView>

namespace tukan::attachments {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// The local files a drag brings; empty when it brings anything else.
std::vector<std::filesystem::path> DroppedFiles(const QMimeData* mime) {
    std::vector<std::filesystem::path> files;
    if (!mime || !mime->hasUrls()) return files;
    for (const QUrl& url : mime->urls()) {
        // One address that is no local file refuses the whole drag, even after files were
        // gathered, so a mixed drag is not attached in part.
        if (!url.isLocalFile()) return {};
        files.emplace_back(url.toLocalFile().toStdString());
    }
    return files;
}

} // namespace

QIcon PaperclipIcon() {
    QIcon icon;
    // Each size is drawn for itself, which keeps the thin wire sharper than scaling one picture
    // would.
    for (int size : {16, 24, 32, 36, 48, 64}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        // The shape is laid out on a square of 16 units. At size 32 `u` is 2, so the pen of 1.4
        // units is 2.8 pixels wide.
        const double u = size / 16.0;
        QPen pen(QColor(0x40, 0x40, 0x48), 1.4 * u, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        p.setPen(pen);
        // The wire of a clip: up the right, round the top, down the left, round the bottom, up the middle.
        QPainterPath wire;
        wire.moveTo(10.5 * u, 5 * u);
        wire.lineTo(10.5 * u, 11.5 * u);
        // Qt measures angles from three o'clock and counter-clockwise, so -180 runs from the right
        // end through the bottom to the left. The box puts the start at (10.5, 11.5), where the
        // line before ended, and the arc ends at x = 5.5; a change to one of these numbers needs
        // the others changed with it.
        wire.arcTo(QRectF(5.5 * u, 9 * u, 5 * u, 5 * u), 0, -180);
        wire.lineTo(5.5 * u, 3.5 * u);
        wire.arcTo(QRectF(5.5 * u, 1.5 * u, 7 * u, 4 * u), 180, -180);
        wire.lineTo(12.5 * u, 12 * u);
        p.drawPath(wire);
        p.drawLine(QPointF(8 * u, 5 * u), QPointF(8 * u, 11.5 * u));
        // The painter lets go of the pixmap before the icon takes it.
        p.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

RowAttachments::RowAttachments(AppState& state, MainView& view, QTableView* grid, QWidget* window)
    : QObject(window), s_(state), view_(view), grid_(grid), window_(window) {
    ChooseFiles = [](QWidget* parent, const QString& caption) {
        // Receipts come from the user's own folders, not from the data folder.
        return QFileDialog::getOpenFileNames(parent, caption, QDir::homePath(),
                                             Q(Tr("Attachments", "Receipts and photos (*.pdf *.jpg *.jpeg *.png *.heic "
                                                                 "*.webp);;All files (*)")));
    };
    ChooseSaveName = [](QWidget* parent, const QString& caption, const QString& suggested) {
        return QFileDialog::getSaveFileName(parent, caption, suggested);
    };
    OpenUrl = [](const QUrl& url) { return QDesktopServices::openUrl(url); };

    // In a scrolling view the drag and drop events go to the viewport, not to the view itself, so
    // the viewport has to accept drops and be watched.
    grid_->viewport()->setAcceptDrops(true);
    gridViewport_ = grid_->viewport();
    headerViewport_ = grid_->verticalHeader()->viewport();
    gridViewport_->installEventFilter(this);
    headerViewport_->installEventFilter(this);
}

void RowAttachments::AddEditEntries(QMenu* edit) {
    edit->addSeparator();
    attach_ = edit->addAction(Q(Tr("Attachments", "Attach &Receipt...")));
    attach_->setObjectName("MAttachReceipt");
    connect(attach_, &QAction::triggered, this, &RowAttachments::ChooseAndAttach);
    list_ = edit->addAction(Q(Tr("Attachments", "Attac&hments...")));
    list_->setObjectName("MAttachments");
    // The row is looked up when the entry is chosen, not when it is connected.
    connect(list_, &QAction::triggered, this, [this] { OpenList(CurrentRow()); });
    QMenu* context = GridContextMenu(grid_);
    // The context menu gets the same action objects as the Edit menu, so a change to an action
    // shows in both.
    context->addAction(attach_);
    context->addAction(list_);
}

int RowAttachments::CurrentRow() const {
    const QModelIndex i = grid_->currentIndex();
    // 0 stands for no current cell. ChooseAndAttach and OpenList both turn it away.
    return i.isValid() ? i.row() + 1 : 0;
}

void RowAttachments::AttachToRow(int row, const std::vector<std::filesystem::path>& files) {
    if (files.empty()) return;
    // Cell editing is ended before ChangeTable begins, so that it is no part of the attach step.
    view_.EndCellEditing();
    Attached attached;
    // The function fills `attached` by reference, and the status below reads it once the step is
    // done. DataChanged is set only if at least one file was attached, so an attempt that attached
    // none does not mark the data as changed.
    view_.ChangeTable(Tr("Attachments", "Attach Receipt"), [&] {
        attached = AttachFiles(s_, row, files);
        if (!attached.names.empty()) s_.DataChanged = 1;
    });
    view_.RefreshGrid();
    // The paperclip stands in the row headings, which have a viewport of their own and are
    // repainted apart from the grid.
    grid_->verticalHeader()->viewport()->update();
    view_.ShowStatus(AttachedStatus(attached));
}

void RowAttachments::ChooseAndAttach() {
    const int row = CurrentRow();
    if (row < 1) return;
    const QStringList chosen = ChooseFiles(window_, Q(Tr("Attachments", "Attach Receipt")));
    std::vector<std::filesystem::path> files;
    for (const QString& f : chosen) files.emplace_back(f.toStdString());
    // A cancelled chooser gives an empty list, for which AttachToRow returns before it touches the
    // table.
    AttachToRow(row, files);
}

void RowAttachments::OpenList(int row) {
    if (row < 1 || row > kTableRows) return;
    view_.EndCellEditing();
    AttachmentsDialog dialog(s_, view_, *this, row, window_);
    dialog.exec();
    // The dialog may have added or removed files, so the paperclips are painted again once it
    // closes.
    grid_->verticalHeader()->viewport()->update();
}

// Returning true ends the event here; returning false passes it on to the grid, which is what
// happens to drags without local files and to clicks beside a paperclip.
bool RowAttachments::eventFilter(QObject* watched, QEvent* event) {
    if (watched == gridViewport_) {
        switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            // QDragEnterEvent derives from QDragMoveEvent, so one cast serves both kinds.
            auto* drag = static_cast<QDragMoveEvent*>(event);
            if (DroppedFiles(drag->mimeData()).empty()) return false;
            drag->setDropAction(Qt::CopyAction);
            drag->accept();
            return true;
        }
        case QEvent::Drop: {
            auto* drop = static_cast<QDropEvent*>(event);
            const std::vector<std::filesystem::path> files = DroppedFiles(drop->mimeData());
            if (files.empty()) return false;
            // The event was sent to the viewport, so its position is already in the coordinates
            // indexAt expects.
            const QModelIndex i = grid_->indexAt(drop->position().toPoint());
            // The origin stays where it is: a copy, never a move.
            drop->setDropAction(Qt::CopyAction);
            // Accepted even when the drop lands on no row: it is then used up without attaching
            // anything.
            drop->accept();
            if (i.isValid()) {
                // The row dropped on becomes the current one, so a menu entry chosen next works on
                // the same row.
                grid_->setCurrentIndex(i);
                AttachToRow(i.row() + 1, files);
            }
            return true;
        }
        default: return false;
        }
    }
    if (watched == headerViewport_ && event->type() == QEvent::MouseButtonRelease) {
        auto* click = static_cast<QMouseEvent*>(event);
        QHeaderView* header = grid_->verticalHeader();
        // Gives -1 where there is no section, so the range is tested below before `section` is
        // used as an index. With small icons of 16 pixels, a click counts as one on the paperclip
        // up to x = 24.
        const int section = header->logicalIndexAt(click->position().toPoint());
        // The paperclip stands at the left of the row's heading.
        if (click->button() == Qt::LeftButton && section >= 0 && section < kTableRows &&
            click->position().x() <= header->style()->pixelMetric(QStyle::PM_SmallIconSize) + 8 &&
            !s_.Attachments.rows[static_cast<std::size_t>(section + 1)].empty()) {
            OpenList(section + 1);
            return true;
        }
    }
    return false;
}

} // namespace tukan::attachments
