/*
 * Attaches, lists and removes receipts through the window as a user would: drag events sent to the
 * grid, a click on the row heading and the buttons of the attachments dialog. The tests then
 * compare the links in state, the files on disk, the undo stack and the messages shown. The dialog
 * is modal, so what is done inside it is handed to OnNextModal before the step that opens it.
 */
#include "attachments/AttachmentsDialog.h"
#include "attachments/RowAttachments.h"
#include "mainwindow/ExpenseModel.h"
#include "attachments/widgets/AttachmentsFixture.h"

#include <QAccessible>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>

#include <filesystem>

namespace tukan {
namespace {

namespace fs = std::filesystem;
using test::Find;
using test::Str;

struct DropAndList : test::AttachmentsFixture {
    void SetUp() override { OpenMaintenance(); }

    // Files dropped from the file manager onto the middle of row `row`.
    bool Drop(int row, const std::vector<std::string>& names) {
        QMimeData mime;
        QList<QUrl> urls;
        for (const auto& n : names) urls << QUrl::fromLocalFile(QString::fromStdString(Outside(n).string()));
        mime.setUrls(urls);
        // Table rows count from 1 and model rows from 0, and model column 2 is the service.
        const QRect cell = Grid()->visualRect(Grid()->model()->index(row - 1, 2));
        QWidget* viewport = Grid()->viewport();
        // Offers both copy and move, as a file manager may. The drop must choose copy, since after
        // a move the source may delete the original.
        QDragEnterEvent enter(cell.center(), Qt::CopyAction | Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &enter);
        // A widget that refuses the enter event gets no drop in real use, so none is sent here.
        if (!enter.isAccepted()) return false;
        QDropEvent drop(QPointF(cell.center()), Qt::CopyAction | Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &drop);
        QApplication::processEvents();
        return drop.isAccepted() && drop.dropAction() == Qt::CopyAction;
    }
    // Takes the table row, counted from 1, like Drop.
    QVariant Header(int row, int role) const { return Grid()->model()->headerData(row - 1, Qt::Vertical, role); }
};

TEST_F(DropAndList, FilesDroppedOnARowAreCopiedAttachedMarkedAndUndoable) {
    ASSERT_TRUE(Drop(1, {"receipt.pdf", "photo.png"}));
    // The date comes from the row, 3/4/26 written as 2026-03-04, not from the file or the day of
    // attaching.
    const std::vector<std::string> names = {"2026-03-04 Maintenance receipt.pdf", "2026-03-04 Maintenance photo.png"};
    EXPECT_EQ(state.Attachments.rows[1], names);
    EXPECT_EQ(Status(), "Attached: 2026-03-04 Maintenance receipt.pdf, 2026-03-04 Maintenance photo.png");
    // The original must still be there, for the row gets a copy.
    EXPECT_TRUE(fs::exists(Outside("receipt.pdf")));
    EXPECT_EQ(test::TempFolder::Bytes(folder.Path() / "ABC123 Attachments" / names[0]), "%PDF-1.4 not a real one");
    // Two files dropped at once count as one change, and undo below brings the count back to 0.
    EXPECT_EQ(state.DataChanged, 1);

    // The paperclip, the names on hover and for a screen reader.
    EXPECT_FALSE(Header(1, Qt::DecorationRole).value<QIcon>().isNull());
    EXPECT_TRUE(Header(2, Qt::DecorationRole).isNull());
    const std::string note = "2 attachments: 2026-03-04 Maintenance receipt.pdf, 2026-03-04 Maintenance photo.png";
    EXPECT_EQ(Str(Header(1, Qt::ToolTipRole).toString()), note);
    EXPECT_EQ(Str(Header(1, Qt::AccessibleTextRole).toString()), note);
    // The cells of the row carry the note too, so a screen reader gives it without a visit to the
    // heading.
    EXPECT_EQ(Str(Grid()->model()->index(0, 0).data(Qt::AccessibleDescriptionRole).toString()), note);

    // Something that is not a file from this computer is not taken.
    QMimeData text;
    text.setText("hello");
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(Grid()->viewport(), &enter);
    EXPECT_FALSE(enter.isAccepted());

    // One step of the undo history; the copies stay in the folder, the paperclip goes.
    EXPECT_EQ(Str(Undo()->undoText()), "Attach Receipt");
    // Set up before the undo to catch its signal. Without that signal the view would not know to
    // repaint the heading, and the paperclip would stay on screen.
    QSignalSpy headings(Grid()->model(), &QAbstractItemModel::headerDataChanged);
    Undo()->undo();
    ASSERT_FALSE(headings.isEmpty());
    EXPECT_EQ(headings.back().at(0).value<Qt::Orientation>(), Qt::Vertical);
    EXPECT_TRUE(Header(1, Qt::DecorationRole).isNull());
    EXPECT_TRUE(state.Attachments.rows[1].empty());
    EXPECT_EQ(state.DataChanged, 0);
    // Undo removes only the link. As the copy remains, redo can put the names back without the
    // original file.
    EXPECT_TRUE(fs::exists(folder.Path() / "ABC123 Attachments" / names[0]));
    Undo()->redo();
    EXPECT_EQ(state.Attachments.rows[1], names);

    // Save Data writes the links beside the table, whose bytes stay as they were.
    SaveAndReopen();
    EXPECT_EQ(Read("ABC123.2DT"), kTable);
    // Two files on one row make two records with the same cells. Both say occurrence 1, as that
    // counts equal rows and not files. The odometer is bare in the table but quoted here, like the
    // other cells.
    EXPECT_EQ(Read("ABC123.ATT"), "\"Tukan Attachments\",2\r\n"
                                  "2,1,\"3/4/26\",\"48210\",\"Oil change\",\"Quick Lube\",\"39.95\",\"\","
                                  "\"2026-03-04 Maintenance receipt.pdf\",1\r\n"
                                  "2,1,\"3/4/26\",\"48210\",\"Oil change\",\"Quick Lube\",\"39.95\",\"\","
                                  "\"2026-03-04 Maintenance photo.png\",1\r\n");
    EXPECT_EQ(state.Attachments.rows[1], names);
}

TEST_F(DropAndList, TheListShowsSizesAPreviewOpensRemovesAndFindsAMissingFile) {
    // The order given is the order in the list: the photo is item 0 and the receipt item 1.
    Rows()->AttachToRow(1, {Outside("photo.png"), Outside("receipt.pdf")});
    const std::string photo = "2026-03-04 Maintenance photo.png", receipt = "2026-03-04 Maintenance receipt.pdf";
    // Deletes the copy while the link stays, which is what makes the receipt missing.
    fs::remove(folder.Path() / "ABC123 Attachments" / receipt);
    // Waits in the queue for the question that Remove asks inside the dialog.
    prompter.answers.push_back(Answer::Yes);
    bool looked = false;
    test::OnNextModal([&](QWidget* w) {
        looked = true;
        EXPECT_EQ(w->objectName(), "AttachmentsWindow");
        EXPECT_EQ(Str(w->windowTitle()), "Attachments: 3/4/26 Oil change");
        auto* list = Find<QListWidget>(w, "AttachmentList");
        ASSERT_EQ(list->count(), 2);
        // The picture is small enough that its size is expected in bytes rather than KB.
        const std::string size = std::to_string(fs::file_size(Outside("photo.png"))) + " bytes";
        EXPECT_EQ(Str(list->item(0)->text()), photo + "  (" + size + ")");
        EXPECT_EQ(Str(list->item(1)->text()), receipt + "  (missing: Find... shows where it is now)");
        // The photo: a preview, Open hands it to the desktop.
        list->setCurrentRow(0);
        const QLabel* preview = Find<QLabel>(w, "AttachmentPreview");
        EXPECT_FALSE(preview->pixmap().isNull());
        EXPECT_FALSE(Find<QPushButton>(w, "FindAttachmentButton")->isEnabled());
        Find<QPushButton>(w, "OpenAttachmentButton")->click();
        // The copy in the folder is opened, not the file the user attached.
        EXPECT_EQ(opened, std::vector<std::string>{(folder.Path() / "ABC123 Attachments" / photo).string()});
        // The missing receipt: no Open, Find... puts a file back under its name.
        list->setCurrentRow(1);
        EXPECT_FALSE(Find<QPushButton>(w, "OpenAttachmentButton")->isEnabled());
        ASSERT_TRUE(Find<QPushButton>(w, "FindAttachmentButton")->isEnabled());
        // Stands in for the file chooser, which would otherwise wait for a user. It picks
        // invoice.pdf, whose name and content both differ from the missing file.
        Rows()->ChooseFiles = [this](QWidget*, const QString&) {
            return QStringList{QString::fromStdString(Outside("invoice.pdf").string())};
        };
        Find<QPushButton>(w, "FindAttachmentButton")->click();
        // The invoice's bytes now lie under the receipt's name, so the link itself needs no
        // change.
        EXPECT_EQ(test::TempFolder::Bytes(folder.Path() / "ABC123 Attachments" / receipt), "%PDF-1.4 another");
        EXPECT_EQ(Str(list->item(1)->text()).find("missing"), std::string::npos);
        // Remove asks, then takes the photo off the row as a step of the undo history.
        list->setCurrentRow(0);
        Find<QPushButton>(w, "RemoveAttachmentButton")->click();
        EXPECT_EQ(list->count(), 1);
        Find<QPushButton>(w, "CloseButton")->click();
    });
    // A click on the paperclip opens the list.
    QHeaderView* header = Grid()->verticalHeader();
    // A point 4 pixels from the left edge, halfway down the heading of row 1, where the paperclip
    // is drawn.
    const QPoint clip(4, header->sectionViewportPosition(0) + header->sectionSize(0) / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, clip);
    // The checks above run only if a dialog opened; this shows that one did.
    EXPECT_TRUE(looked);
    EXPECT_EQ(Texts().back(), "Remove " + photo + " from this row?\rThe file stays in the folder ABC123 Attachments, "
                                                  "and Undo brings it back to the row.");
    EXPECT_EQ(state.Attachments.rows[1], std::vector<std::string>{receipt});
    EXPECT_TRUE(fs::exists(folder.Path() / "ABC123 Attachments" / photo));
    EXPECT_EQ(Str(Undo()->undoText()), "Remove Receipt");
    Undo()->undo();
    // Undo puts the photo back in its old place before the receipt, not at the end.
    EXPECT_EQ(state.Attachments.rows[1], (std::vector<std::string>{photo, receipt}));
}

TEST_F(DropAndList, AnEmptyRowTakesNothingAndAProgramIsNeverStarted) {
    // Row 5 lies below the three filled rows. The drop itself is accepted, and the refusal comes
    // as a message.
    ASSERT_TRUE(Drop(5, {"receipt.pdf"}));
    EXPECT_EQ(Texts(), std::vector<std::string>{"Type the row first: receipts are attached to a row that holds an entry."});
    EXPECT_FALSE(state.Attachments.Any());
    // A refused drop must not leave an empty step to undo.
    EXPECT_EQ(Undo()->count(), 0);

    outside.Write("run.desktop", "[Desktop Entry]\nExec=rm -rf ~\n");
    // A script may be attached like any other file; only opening it is refused.
    Rows()->AttachToRow(2, {Outside("run.desktop")});
    ASSERT_EQ(state.Attachments.rows[2], std::vector<std::string>{"2026-01-10 Maintenance run.desktop"});
    test::OnNextModal([&](QWidget* w) {
        // No item is chosen first. A click on a disabled button does nothing, so this also needs
        // the dialog to open with its first file selected.
        Find<QPushButton>(w, "OpenAttachmentButton")->click();
        w->close();
    });
    Rows()->OpenList(2);
    // The recorder set as OpenUrl was not called, so the file never reached the desktop.
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(Texts().back(), "2026-01-10 Maintenance run.desktop is a program or a script: Tukan does not start "
                              "it. Save As... puts a copy where you can look at it.");
}

} // namespace
} // namespace tukan
