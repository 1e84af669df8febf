/*
 * Drives the help window as a reader would: open a manual, follow the contents, search, press
 * keys, go back. The checks read the outcome from the browser's source fragment, its selection or
 * its text, which show where the viewer stands. Child widgets are looked up by name through Find,
 * so those names have to stay as they are. The last test covers the choice of manual by language
 * code and compares the section names of two manuals.
 */
#include "help/HelpViewer.h"

#include "support/TempFolder.h"
#include "support/WindowHelpers.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTreeWidget>

namespace tukan::test {
namespace {

const QString kManual = QStringLiteral(TUKAN_MANUAL);

TEST(HelpViewerTest, OpensTheManualWithItsContents) {
    HelpViewer viewer;
    ASSERT_TRUE(viewer.Open(kManual));
    ShowActive(&viewer);
    EXPECT_EQ(Str(viewer.windowTitle()), "Tukan Help");
    EXPECT_NE(viewer.Browser()->toPlainText().indexOf("Getting started"), -1);
    QTreeWidget* tree = Find<QTreeWidget>(&viewer, "ContentsTree");
    ASSERT_GT(tree->topLevelItemCount(), 10);
    EXPECT_EQ(Str(tree->topLevelItem(0)->text(0)), "Contents");
    EXPECT_EQ(Str(tree->topLevelItem(1)->text(0)), "Getting started");

    // Following a contents entry moves down and can be undone with Back.
    QScrollBar* bar = viewer.Browser()->verticalScrollBar();
    // The text stands at the top at first, so a value above 0 after the jump proves that it
    // scrolled.
    EXPECT_EQ(bar->value(), 0);
    // value(0) gives a null pointer when nothing matches, which the next line catches. Without the
    // recursive flag only top-level entries would be searched.
    QTreeWidgetItem* graphs = tree->findItems("Graphs", Qt::MatchExactly | Qt::MatchRecursive).value(0);
    ASSERT_NE(graphs, nullptr);
    emit tree->itemActivated(graphs, 0);
    QApplication::processEvents();
    EXPECT_GT(bar->value(), 0);
    EXPECT_EQ(Str(viewer.Browser()->source().fragment()), "graphs");
    QAction* back = Find<QAction>(&viewer, "BackButton");
    EXPECT_TRUE(back->isEnabled());
    back->trigger();
    QApplication::processEvents();
    // The manual was opened without a topic, so the place before the jump has an empty fragment.
    EXPECT_EQ(viewer.Browser()->source().fragment(), QString());
}

TEST(HelpViewerTest, OpensAtATopicAndFinds) {
    HelpViewer viewer;
    ASSERT_TRUE(viewer.Open(kManual, "statistics"));
    ShowActive(&viewer);
    EXPECT_EQ(Str(viewer.Browser()->source().fragment()), "statistics");
    Find<QLineEdit>(&viewer, "FindBox")->setText("30.41");
    EXPECT_TRUE(viewer.FindNext());
    EXPECT_EQ(Str(viewer.Browser()->textCursor().selectedText()), "30.41");
    Find<QLineEdit>(&viewer, "FindBox")->setText("no such words anywhere");
    EXPECT_FALSE(viewer.FindNext());
    EXPECT_EQ(Str(Find<QLabel>(&viewer, "FindResult")->text()), " Not found");
}

TEST(HelpViewerTest, F3FindsTheNextPlaceAndIsBoundOnce) {
    // Static, because a Qt message handler is a plain function pointer: the lambda may capture
    // nothing, yet can still reach this list. It is cleared because it would keep its messages if
    // the test ran again in the same process.
    static QStringList warnings;
    warnings.clear();
    const QtMessageHandler old = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& m) {
        warnings << m;
    });
    HelpViewer viewer;
    ASSERT_TRUE(viewer.Open(kManual));
    ShowActive(&viewer);
    QAction* next = Find<QAction>(&viewer, "FindNextButton");
    EXPECT_EQ(next->shortcuts().count(QKeySequence(Qt::Key_F3)), 1);
    Find<QLineEdit>(&viewer, "FindBox")->setText("Backing up");
    viewer.Browser()->setFocus();
    // When two actions share a shortcut in one window, Qt triggers neither and logs an "Ambiguous"
    // warning, so a second F3 binding would show both here and in the final check.
    QTest::keyClick(viewer.Browser(), Qt::Key_F3);
    const int first = viewer.Browser()->textCursor().selectionStart();
    EXPECT_EQ(Str(viewer.Browser()->textCursor().selectedText()), "Backing up");
    QTest::keyClick(viewer.Browser(), Qt::Key_F3);
    EXPECT_EQ(Str(viewer.Browser()->textCursor().selectedText()), "Backing up");
    // A later start shows that the second press moved on, neither staying on the same match nor
    // starting again from the top.
    EXPECT_GT(viewer.Browser()->textCursor().selectionStart(), first);
    qInstallMessageHandler(old);
    EXPECT_EQ(warnings.filter("Ambiguous").size(), 0) << Str(warnings.join("\n"));
}

TEST(HelpViewerTest, F1InTheHelpWindowShowsHowToUseIt) {
    HelpViewer viewer;
    ASSERT_TRUE(viewer.Open(kManual, "statistics"));
    ShowActive(&viewer);
    QTest::keyClick(viewer.Browser(), Qt::Key_F1);
    QApplication::processEvents();
    EXPECT_EQ(Str(viewer.Browser()->source().fragment()), "help");
    // Back returns to where the reader was.
    Find<QAction>(&viewer, "BackButton")->trigger();
    EXPECT_EQ(Str(viewer.Browser()->source().fragment()), "statistics");
}

TEST(HelpViewerTest, AMissingFileSaysSo) {
    TempFolder folder;
    HelpViewer viewer;
    const QString path = QString::fromStdString((folder.Path() / "TUKAN1.HLP").string());
    EXPECT_FALSE(viewer.Open(path));
    EXPECT_NE(viewer.Browser()->toPlainText().indexOf("cannot be opened"), -1);
    EXPECT_NE(viewer.Browser()->toPlainText().indexOf(path), -1);
}

} // namespace
} // namespace tukan::test

namespace tukan {
namespace {

// The viewer opens the manual of the interface's language beside the English
// one, and the English one where there is none.
TEST(HelpViewerLanguage, TheManualOfTheLanguageIsChosenWhereItExists) {
    const QString english = QStringLiteral(TUKAN_MANUAL);
    const QString german = QFileInfo(english).dir().filePath("TUKAN1_de.HLP");
    ASSERT_TRUE(QFileInfo(german).isFile());
    EXPECT_EQ(ManualInLanguage(english, "de"), german);
    EXPECT_EQ(ManualInLanguage(english, "en"), english);
    EXPECT_EQ(ManualInLanguage(english, "fr"), english);
    // The German manual keeps every section the program's F1 keys open.
    HelpViewer viewer;
    ASSERT_TRUE(viewer.Open(german, "statistics"));
    EXPECT_EQ(viewer.windowTitle().toStdString(), "Tukan Hilfe");
    QFile de(german), en(english);
    ASSERT_TRUE(de.open(QIODevice::ReadOnly) && en.open(QIODevice::ReadOnly));
    const QString deText = QString::fromUtf8(de.readAll()), enText = QString::fromUtf8(en.readAll());
    static const QRegularExpression anchor("name=\"([a-z-]+)\"");
    // One direction is checked: each English name made of small letters and hyphens has to stand
    // in the German text. For example new-vehicle is captured without its quotes and looked up
    // with them, so a longer name cannot pass for it.
    for (auto it = anchor.globalMatch(enText); it.hasNext();) {
        const QString name = it.next().captured(1);
        EXPECT_TRUE(deText.contains("name=\"" + name + "\"")) << name.toStdString();
    }
}

} // namespace
} // namespace tukan
