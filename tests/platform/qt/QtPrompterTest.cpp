/*
 * Tests the prompter's message boxes by answering real ones, and its way of ending the program.
 * Message holds its caller until the box is answered, so each of these tests first registers a
 * callback for the next modal window, which looks at the box and presses a button or a key. What
 * the callback saw goes out through captured locals and is checked once Message has returned. The
 * ending is tried in a forked child, since it takes the whole process with it.
 */
#include "platform/qt/QtPrompter.h"

#include "platform/LockFile.h"
#include "platform/qt/FolderLock.h"
#include "support/TempFolder.h"
#include "support/WindowHelpers.h"

#include <QAbstractButton>
#include <QDialog>
#include <QMessageBox>
#include <QPixmap>

#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include <sys/wait.h>
#include <unistd.h>

#include <ostream>
#include <vector>

namespace tukan {
namespace {

// What a box looked like while it was open. The icon is kept as its cache key, which copies of one
// icon share, so two icons can be compared after the box is gone.
struct Seen {
    QWidget* parent;
    qint64 icon;
    std::string caption;
};

// Shows one box and records what it belonged to, answering it with its first button.
Seen ShowBox(QtPrompter& prompter, const std::string& caption) {
    Seen seen{nullptr, 0, ""};
    // Has to be registered before Message is called, which comes back only after the answer. The
    // captured locals outlive the box.
    test::OnNextModal([&](QWidget* w) {
        // Read before the click below, which closes the box.
        seen = {w->parentWidget(), w->windowIcon().cacheKey(), test::Str(w->windowTitle())};
        auto* box = qobject_cast<QMessageBox*>(w);
        if (box && !box->buttons().isEmpty()) box->buttons().first()->click();
    });
    prompter.Message("text", caption, Buttons::OK, Icon::None);
    return seen;
}

TEST(QtPrompter, EveryBoxBelongsToTheMainWindowOrTheDialogInFront) {
    // No window is active, as right after a box has closed.
    QWidget main;
    // A real icon is needed: a null one has the cache key 0, the same as an unfilled Seen, and the
    // comparison would prove nothing.
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::red);
    main.setWindowIcon(QIcon(pixmap));
    QtPrompter prompter;
    prompter.SetMainWindow(&main);
    // With an active window about, a box could find a parent there, and the checks would say
    // nothing about SetMainWindow.
    ASSERT_EQ(QApplication::activeWindow(), nullptr);

    for (const char* caption : {"Tukan", "Tukan Error"}) {
        Seen seen = ShowBox(prompter, caption);
        EXPECT_EQ(seen.caption, caption);
        EXPECT_EQ(seen.parent, &main) << caption;
        EXPECT_EQ(seen.icon, main.windowIcon().cacheKey()) << caption;
    }

    QDialog dialog(&main);
    // Shown and not executed, a modal dialog becomes the active modal widget without holding up
    // the test.
    dialog.setModal(true);
    dialog.show();
    ASSERT_EQ(QApplication::activeModalWidget(), &dialog);
    EXPECT_EQ(ShowBox(prompter, "Tukan").parent, &dialog);
}


// One box of the prompter answered through the real QMessageBox: the buttons
// it shows, and the answer that comes back when one of them (or Escape) is pressed.
struct AnswerCase {
    // Also becomes part of the test's name, so it has to be unique and made of letters, digits and
    // underscores.
    const char* name;
    Buttons buttons;
    // In any order, since the test sorts both lists before comparing them.
    std::vector<QMessageBox::StandardButton> shown;
    QMessageBox::StandardButton pressed; // NoButton: the Escape key
    Answer expected;
};

// GoogleTest finds this by the argument's type and prints the name of a failing case instead of
// its bytes.
std::ostream& operator<<(std::ostream& os, const AnswerCase& c) { return os << c.name; }

class QtPrompterAnswers : public ::testing::TestWithParam<AnswerCase> {};

TEST_P(QtPrompterAnswers, TheButtonPressedIsTheAnswer) {
    const AnswerCase& c = GetParam();
    QtPrompter prompter;
    std::vector<QMessageBox::StandardButton> shown;
    // A failed ASSERT inside the callback leaves only the callback, so this flag tells the test
    // body whether it got to its end.
    bool answered = false;
    test::OnNextModal([&](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        ASSERT_NE(box, nullptr);
        for (QAbstractButton* b : box->buttons()) shown.push_back(box->standardButton(b));
        // The platform's style decides the order of the buttons, so only which ones are shown is
        // compared.
        std::sort(shown.begin(), shown.end());
        if (c.pressed == QMessageBox::NoButton) {
            // Escape has to give a definite answer too: Cancel where the box has that button, No
            // for a Yes and No box, and OK where OK is the only button.
            QTest::keyClick(box, Qt::Key_Escape);
        } else {
            // Null if the box lacks the button that the case wants pressed.
            QAbstractButton* b = box->button(c.pressed);
            ASSERT_NE(b, nullptr);
            b->click();
        }
        answered = true;
    });
    Answer got = prompter.Message("Go on?", "Tukan", c.buttons, Icon::Question);
    ASSERT_TRUE(answered);
    std::vector<QMessageBox::StandardButton> expectedShown = c.shown;
    std::sort(expectedShown.begin(), expectedShown.end());
    EXPECT_EQ(shown, expectedShown);
    EXPECT_EQ(got, c.expected);
}

// Tries each button set with every one of its buttons and once with Escape, fifteen cases in all.
INSTANTIATE_TEST_SUITE_P(
    EveryButtonSet, QtPrompterAnswers,
    ::testing::Values(
        AnswerCase{"OK_Ok", Buttons::OK, {QMessageBox::Ok}, QMessageBox::Ok, Answer::OK},
        AnswerCase{"OK_Escape", Buttons::OK, {QMessageBox::Ok}, QMessageBox::NoButton, Answer::OK},
        AnswerCase{"OKCancel_Ok", Buttons::OKCancel, {QMessageBox::Ok, QMessageBox::Cancel}, QMessageBox::Ok,
                   Answer::OK},
        AnswerCase{"OKCancel_Cancel", Buttons::OKCancel, {QMessageBox::Ok, QMessageBox::Cancel},
                   QMessageBox::Cancel, Answer::Cancel},
        AnswerCase{"OKCancel_Escape", Buttons::OKCancel, {QMessageBox::Ok, QMessageBox::Cancel},
                   QMessageBox::NoButton, Answer::Cancel},
        AnswerCase{"YesNo_Yes", Buttons::YesNo, {QMessageBox::Yes, QMessageBox::No}, QMessageBox::Yes,
                   Answer::Yes},
        AnswerCase{"YesNo_No", Buttons::YesNo, {QMessageBox::Yes, QMessageBox::No}, QMessageBox::No, Answer::No},
        AnswerCase{"YesNo_Escape", Buttons::YesNo, {QMessageBox::Yes, QMessageBox::No}, QMessageBox::NoButton,
                   Answer::No},
        AnswerCase{"RetryCancel_Retry", Buttons::RetryCancel, {QMessageBox::Retry, QMessageBox::Cancel},
                   QMessageBox::Retry, Answer::Retry},
        AnswerCase{"RetryCancel_Cancel", Buttons::RetryCancel, {QMessageBox::Retry, QMessageBox::Cancel},
                   QMessageBox::Cancel, Answer::Cancel},
        AnswerCase{"RetryCancel_Escape", Buttons::RetryCancel, {QMessageBox::Retry, QMessageBox::Cancel},
                   QMessageBox::NoButton, Answer::Cancel},
        AnswerCase{"SaveDiscardCancel_Save", Buttons::SaveDiscardCancel,
                   {QMessageBox::Save, QMessageBox::Discard, QMessageBox::Cancel}, QMessageBox::Save, Answer::Save},
        AnswerCase{"SaveDiscardCancel_Discard", Buttons::SaveDiscardCancel,
                   {QMessageBox::Save, QMessageBox::Discard, QMessageBox::Cancel}, QMessageBox::Discard,
                   Answer::Discard},
        AnswerCase{"SaveDiscardCancel_Cancel", Buttons::SaveDiscardCancel,
                   {QMessageBox::Save, QMessageBox::Discard, QMessageBox::Cancel}, QMessageBox::Cancel,
                   Answer::Cancel},
        AnswerCase{"SaveDiscardCancel_Escape", Buttons::SaveDiscardCancel,
                   {QMessageBox::Save, QMessageBox::Discard, QMessageBox::Cancel}, QMessageBox::NoButton,
                   Answer::Cancel}),
    [](const ::testing::TestParamInfo<AnswerCase>& info) { return std::string(info.param.name); });

// Enter saves: the question's default is the answer that loses nothing.
TEST(QtPrompter, TheUnsavedEditsQuestionSavesOnEnter) {
    QtPrompter prompter;
    QString names;
    test::OnNextModal([&](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        ASSERT_NE(box, nullptr);
        // Collected before the key is sent, because the key closes the box.
        for (QAbstractButton* b : box->buttons()) names += b->objectName() + " ";
        // Sent to the box and not to a button, so the answer is Save only if that is the box's
        // default button.
        QTest::keyClick(box, Qt::Key_Return);
    });
    EXPECT_EQ(prompter.Message("Saved?", "Tukan Caution", Buttons::SaveDiscardCancel, Icon::Warning), Answer::Save);
    for (const char* name : {"SaveButton", "DiscardButton", "CancelButton"}) EXPECT_TRUE(names.contains(name)) << name;
}

} // namespace
} // namespace tukan

namespace tukan {
namespace {

// Exit ends the process at once, nothing unwound: the folder's lock is let go first,
// or another computer sharing the folder would find it held for a day.
TEST(QtPrompter, EndingAtOnceGivesTheDataFolderBack) {
    // Made before the fork, so both processes know the path. The child ends without unwinding, so
    // only the parent's copy is destroyed.
    test::TempFolder folder;
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        FolderLock lock(folder.Path());
        // Code 3 tells the parent that the lock was not taken or left no file. Without this check
        // the last one, that the file is gone, could pass for nothing.
        if (!lock.Acquire() || !std::filesystem::exists(folder.Path() / kFolderLockFile)) std::_Exit(3);
        QtPrompter prompter;
        // The lock's destructor does not run when the process ends at once, so this hook is what
        // releases it here.
        prompter.BeforeEnd = [&lock] { lock.Release(); };
        prompter.EndProgram();
        // Reached only if EndProgram returns. It makes the parent's check fail and keeps the child
        // from running on into the remaining tests.
        std::_Exit(4);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // A child killed by a signal has no exit code to read, so this has to hold before WEXITSTATUS
    // means anything.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / kFolderLockFile));
}

} // namespace
} // namespace tukan
