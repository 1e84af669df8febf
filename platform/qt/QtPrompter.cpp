/*
 * Puts questions to the user in modal message boxes and looks after the busy cursor. Message and
 * Choose work alike: they take a parent from BoxParent, dress the box through SetUp, give its
 * buttons object names, lay an arrow over a busy cursor while the box runs, and turn the button
 * pressed into an Answer or an index. BusyCursor and NormalCursor share busyDepth_, so calls may
 * nest as long as they come in pairs. EndProgram leaves the process at once, after running the
 * BeforeEnd hook.
 */
#include "platform/qt/QtPrompter.h"
#include "platform/Characters.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include <cstdio>
#include <cstdlib>

namespace tukan {

QWidget* QtPrompter::BoxParent() const {
    // Right after a box closes no window is active yet: the next box would
    // otherwise stand alone, off-centre and without the program's icon.
    if (QWidget* dialog = QApplication::activeModalWidget()) return dialog;
    if (QWidget* active = QApplication::activeWindow()) return active;
    // Null until SetMainWindow has been called; a box then has no parent.
    return main_;
}

namespace {

void SetUp(QMessageBox& box, const std::string& text, const std::string& caption, Icon icon) {
    box.setObjectName("TukanMessageBox");
    box.setWindowTitle(QString::fromStdString(caption));
    box.setText(QString::fromStdString(text).replace('\r', '\n'));
    switch (icon) {
    case Icon::None: box.setIcon(QMessageBox::NoIcon); break;
    case Icon::Warning:
    case Icon::Exclamation: box.setIcon(QMessageBox::Warning); break;
    case Icon::Question: box.setIcon(QMessageBox::Question); break;
    case Icon::Information: box.setIcon(QMessageBox::Information); break;
    case Icon::Critical: box.setIcon(QMessageBox::Critical); break;
    }
}

// "Keep Both" gives "KeepBothButton".
QString ButtonName(const std::string& words) {
    QString name;
    for (char c : words) {
        if (IsLetterOrDigit(c)) name += QChar(c);
    }
    return name + "Button";
}

// Names that stay the same whatever words the desktop puts on the buttons.
QString StandardButtonName(QMessageBox::StandardButton b) {
    switch (b) {
    case QMessageBox::Ok: return "OKButton";
    case QMessageBox::Yes: return "YesButton";
    case QMessageBox::No: return "NoButton";
    case QMessageBox::Retry: return "RetryButton";
    case QMessageBox::Cancel: return "CancelButton";
    case QMessageBox::Save: return "SaveButton";
    case QMessageBox::Discard: return "DiscardButton";
    default: return "Button";
    }
}

} // namespace

// Returns the index of the choice pressed, or -1 without showing a box when there is nothing to
// choose from. The last choice stands for backing out: with three choices, Escape gives 2.
int QtPrompter::Choose(const std::string& text, const std::string& caption, const std::vector<std::string>& choices,
                       Icon icon) {
    if (choices.empty()) return -1;
    QMessageBox box(BoxParent());
    SetUp(box, text, caption, icon);
    std::vector<QPushButton*> buttons;
    for (std::size_t i = 0; i < choices.size(); ++i) {
        const bool last = i + 1 == choices.size();
        QPushButton* b = box.addButton(QString::fromStdString(choices[i]),
                                       last ? QMessageBox::RejectRole : QMessageBox::AcceptRole);
        b->setObjectName(ButtonName(choices[i]));
        buttons.push_back(b);
    }
    box.setEscapeButton(buttons.back());
    box.setDefaultButton(buttons.back());
    // Qt keeps override cursors on a stack, so the pop after exec brings the busy cursor back. The
    // flag is taken once, before the box opens, to keep push and pop in step.
    bool busy = QApplication::overrideCursor() != nullptr;
    if (busy) QApplication::setOverrideCursor(Qt::ArrowCursor);
    box.exec();
    if (busy) QApplication::restoreOverrideCursor();
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        // Pointers are compared, not words, so two choices with the same text still give different
        // indexes.
        if (box.clickedButton() == buttons[i]) return static_cast<int>(i);
    }
    return static_cast<int>(choices.size()) - 1;
}

Answer QtPrompter::Message(const std::string& text, const std::string& caption, Buttons buttons, Icon icon) {
    QMessageBox box(BoxParent());
    SetUp(box, text, caption, icon);
    switch (buttons) {
    case Buttons::OK: box.setStandardButtons(QMessageBox::Ok); break;
    case Buttons::YesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    case Buttons::OKCancel: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
    case Buttons::RetryCancel: box.setStandardButtons(QMessageBox::Retry | QMessageBox::Cancel); break;
    case Buttons::SaveDiscardCancel:
        box.setStandardButtons(QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
        box.setDefaultButton(QMessageBox::Save);
        box.setEscapeButton(QMessageBox::Cancel);
        break;
    }
    // The buttons exist only once setStandardButtons has made them, so they are named here and not
    // in SetUp.
    for (QAbstractButton* b : box.buttons()) {
        if (auto* push = qobject_cast<QPushButton*>(b)) push->setObjectName(StandardButtonName(box.standardButton(b)));
    }
    // A busy cursor must not hide the arrow over the question.
    bool busy = QApplication::overrideCursor() != nullptr;
    if (busy) QApplication::setOverrideCursor(Qt::ArrowCursor);
    int r = box.exec();
    if (busy) QApplication::restoreOverrideCursor();
    switch (r) {
    case QMessageBox::Ok: return Answer::OK;
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    case QMessageBox::Retry: return Answer::Retry;
    case QMessageBox::Cancel: return Answer::Cancel;
    case QMessageBox::Save: return Answer::Save;
    case QMessageBox::Discard: return Answer::Discard;
    // A box closed without a button: the answer that changes nothing.
    default:
        switch (buttons) {
        case Buttons::OK: return Answer::OK;
        case Buttons::YesNo: return Answer::No;
        default: return Answer::Cancel;
        }
    }
}

// Only the step from 0 to 1 sets the cursor. After two calls the first NormalCursor goes from 2 to
// 1 and leaves the wait cursor; the second reaches 0 and takes it off. One more does nothing.
void QtPrompter::BusyCursor() {
    if (busyDepth_++ == 0) QApplication::setOverrideCursor(Qt::WaitCursor);
}

void QtPrompter::NormalCursor() {
    if (busyDepth_ > 0 && --busyDepth_ == 0) QApplication::restoreOverrideCursor();
}

void QtPrompter::LetEventsRun() { QCoreApplication::processEvents(); }

void QtPrompter::EndProgram() {
    try {
        if (BeforeEnd) BeforeEnd();
    } catch (...) {
        // Ending goes on whatever the lock's file does.
    }
    // _Exit runs no destructors or atexit handlers and need not flush, so the C output streams are
    // written out first.
    std::fflush(nullptr);
    std::_Exit(0);
}

} // namespace tukan
