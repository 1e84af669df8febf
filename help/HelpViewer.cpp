/*
 * Shows an HTML manual with a tree of its headings beside it. Open loads the file into the
 * browser, and BuildContents then reads the headings out of the loaded document and stores each
 * one's anchor in its tree item. Choosing an item or pressing F1 changes only the fragment of the
 * current address, so these jumps join the links followed in the browser's own history, which Back
 * and Forward walk through. Finding works from the browser's text cursor.
 */
#include "help/HelpViewer.h"

#include "platform/qt/Translation.h"
#include "platform/Language.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeySequence>

#include "platform/qt/CloseKeys.h"
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QToolBar>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>

namespace tukan {

HelpViewer::HelpViewer(QWidget* parent) : QMainWindow(parent) {
    setObjectName("TukanHelp");
    setWindowTitle(TrQ("HelpViewer", "Tukan Help"));

    auto* splitter = new QSplitter(this);
    contents_ = new QTreeWidget(splitter);
    contents_->setObjectName("ContentsTree");
    contents_->setHeaderHidden(true);
    contents_->setAccessibleName(TrQ("HelpViewer", "Contents of the manual"));
    browser_ = new QTextBrowser(splitter);
    browser_->setObjectName("HelpText");
    // Links to the web open in the desktop's browser instead of replacing the manual in this
    // window.
    browser_->setOpenExternalLinks(true);
    splitter->addWidget(contents_);
    splitter->addWidget(browser_);
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 3);
    // These are the starting widths; the stretch factors above then give the text three parts of
    // added width to one for the contents.
    splitter->setSizes({260, 800});
    setCentralWidget(splitter);

    QToolBar* bar = addToolBar(TrQ("HelpViewer", "Navigation"));
    bar->setObjectName("HelpToolBar");
    bar->setMovable(false);
    QAction* back = bar->addAction(TrQ("HelpViewer", "< &Back"));
    back->setObjectName("BackButton");
    back->setShortcut(QKeySequence::Back);
    // Nothing has been visited yet. The browser's availability signals, connected below, switch
    // this and Forward on and off from here on.
    back->setEnabled(false);
    QAction* forward = bar->addAction(TrQ("HelpViewer", "&Forward >"));
    forward->setObjectName("ForwardButton");
    forward->setShortcut(QKeySequence::Forward);
    forward->setEnabled(false);
    QAction* home = bar->addAction(TrQ("HelpViewer", "&Contents"));
    home->setObjectName("ContentsButton");
    bar->addSeparator();
    auto* findLabel = new QLabel(TrQ("HelpViewer", " F&ind: "), bar);
    findBox_ = new QLineEdit(bar);
    findBox_->setObjectName("FindBox");
    findBox_->setMaximumWidth(260);
    // Gives the label's underlined letter an effect: a label cannot take the focus, so its
    // shortcut goes to the box.
    findLabel->setBuddy(findBox_);
    bar->addWidget(findLabel);
    bar->addWidget(findBox_);
    QAction* next = bar->addAction(TrQ("HelpViewer", "Find &Next"));
    next->setObjectName("FindNextButton");
    // F3 everywhere; the desktop's own Find Next keys may hold it already,
    // and a key bound twice is ambiguous and does nothing.
    QList<QKeySequence> nextKeys = QKeySequence::keyBindings(QKeySequence::FindNext);
    if (!nextKeys.contains(QKeySequence(Qt::Key_F3))) nextKeys.prepend(QKeySequence(Qt::Key_F3));
    next->setShortcuts(nextKeys);
    findResult_ = new QLabel(bar);
    findResult_->setObjectName("FindResult");
    findResult_->setAccessibleName(TrQ("HelpViewer", "Result of the last find"));
    bar->addWidget(findResult_);
    // This action has no button. Adding it to the window is what makes its shortcut work, as a
    // shortcut needs a widget to belong to.
    QAction* find = new QAction(this);
    find->setShortcut(QKeySequence::Find);
    addAction(find);
    // F1 here is help on the help window itself.
    QAction* helpOnHelp = new QAction(this);
    helpOnHelp->setObjectName("HelpOnHelp");
    helpOnHelp->setShortcut(QKeySequence::HelpContents);
    addAction(helpOnHelp);

    connect(back, &QAction::triggered, browser_, &QTextBrowser::backward);
    connect(forward, &QAction::triggered, browser_, &QTextBrowser::forward);
    connect(home, &QAction::triggered, browser_, &QTextBrowser::home);
    connect(browser_, &QTextBrowser::backwardAvailable, back, &QAction::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward, &QAction::setEnabled);
    connect(next, &QAction::triggered, this, &HelpViewer::FindNext);
    connect(findBox_, &QLineEdit::returnPressed, this, &HelpViewer::FindNext);
    connect(find, &QAction::triggered, this, [this] {
        findBox_->setFocus();
        findBox_->selectAll();
    });
    connect(contents_, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item) {
        const QString anchor = item->data(0, Qt::UserRole).toString();
        // Starting from the address now shown keeps the document and changes the place in it only.
        QUrl url = browser_->source();
        url.setFragment(anchor);
        browser_->setSource(url);
    });
    // Depending on the desktop, an item may be activated only by a double click or Enter; passing
    // the click on makes one click enough.
    connect(contents_, &QTreeWidget::itemClicked, contents_, &QTreeWidget::itemActivated);
    connect(helpOnHelp, &QAction::triggered, this, [this] {
        QUrl url = browser_->source();
        // Without a loaded manual there is no address to add the section to, and the page saying
        // why stays up.
        if (url.isEmpty()) return;
        url.setFragment("help");
        browser_->setSource(url);
    });
    AddCloseKeys(this);
}

// Looks for the translation only in the folder of the English manual. When there is none that can
// be read, the path comes back unchanged and unchecked, so it is Open that reports a missing
// manual.
QString ManualInLanguage(const QString& manualPath, const std::string& language) {
    const QFileInfo english(manualPath);
    const QFileInfo translated(english.dir(), QString::fromStdString(ManualFileName(language)));
    return translated.isFile() && translated.isReadable() ? translated.filePath() : manualPath;
}

bool HelpViewer::Open(const QString& path, const QString& topic) {
    const QFileInfo info(path);
    if (path.isEmpty() || !info.isFile() || !info.isReadable()) {
        // The path is escaped because it becomes part of a page: a folder name with & or < in it
        // is then shown as it is written.
        browser_->setHtml(TrQ("HelpViewer", "<h1>Tukan Help</h1><p>The help file <b>%1</b> cannot be opened.  It belongs "
                                            "in the same folder as the program <tt>tukan</tt>.</p>")
                              .arg(path.toHtmlEscaped()));
        // Entries of a manual opened before would point to sections this page does not have.
        contents_->clear();
        return false;
    }
    // An absolute address does not depend on the working directory, also when links in the manual
    // are resolved against it.
    QUrl url = QUrl::fromLocalFile(info.absoluteFilePath());
    if (!topic.isEmpty()) url.setFragment(topic);
    // The manual's name does not end in .html; say what it is.
    browser_->setSource(url, QTextDocument::HtmlResource);
    // Needs the document already loaded, so it has to follow setSource.
    BuildContents();
    const QString title = browser_->documentTitle();
    // A manual without a title leaves the window's title as it was.
    if (!title.isEmpty()) setWindowTitle(title);
    return true;
}

// Takes second level headings as chapters and third level ones as their sections, in the order of
// the text. Ordinary text has level 0 and is passed over, as is the manual's first level title.
void HelpViewer::BuildContents() {
    contents_->clear();
    QTreeWidgetItem* chapter = nullptr;
    for (QTextBlock b = browser_->document()->begin(); b.isValid(); b = b.next()) {
        const int level = b.blockFormat().headingLevel();
        if (level < 2 || level > 3) continue;
        QString anchor;
        // The anchor may sit on any piece of the heading's text, so the pieces are searched until
        // one has a name.
        for (auto it = b.begin(); !it.atEnd() && anchor.isEmpty(); ++it) {
            const QStringList names = it.fragment().charFormat().anchorNames();
            if (!names.isEmpty()) anchor = names.first();
        }
        // An entry without an anchor would have nowhere to lead.
        if (anchor.isEmpty()) continue;
        // A section that comes before the first chapter has no parent and stands at the top level.
        auto* item = level == 2 || !chapter ? new QTreeWidgetItem(contents_) : new QTreeWidgetItem(chapter);
        if (level == 2) chapter = item;
        item->setText(0, b.text().trimmed());
        item->setData(0, Qt::UserRole, anchor);
    }
    contents_->expandAll();
}

// Each hit is selected and moves the cursor, so the next call goes on behind it. An empty box
// returns false and leaves the last result on show.
bool HelpViewer::FindNext() {
    const QString text = findBox_->text();
    if (text.isEmpty()) return false;
    bool found = browser_->find(text);
    if (!found) {
        // Nothing was found from the cursor to the end, so the search runs once more from the
        // start. If that fails too, the cursor stays at the top and the next search covers the
        // whole text.
        QTextCursor top = browser_->textCursor();
        top.movePosition(QTextCursor::Start);
        browser_->setTextCursor(top);
        found = browser_->find(text);
    }
    findResult_->setText(found ? QString() : TrQ("HelpViewer", " Not found"));
    return found;
}

} // namespace tukan
