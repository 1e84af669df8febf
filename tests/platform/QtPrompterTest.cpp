/*
 * Checks which window a real QMessageBox belongs to, since its icon follows from its parent.
 * ShowBox arms a callback, opens the box and returns what the callback saw; the test does this
 * with a main window alone and then with a modal dialog in front.
 */
#include "platform/qt/QtPrompter.h"

#include "support/WindowHelpers.h"

#include <QAbstractButton>
#include <QDialog>
#include <QMessageBox>
#include <QPixmap>

#include <gtest/gtest.h>

#include <vector>

namespace tukan {
namespace {

struct Seen {
    QWidget* parent;
    qint64 icon;
    std::string caption;
};

// Shows one box and records what it belonged to, answering it with its first button.
Seen ShowBox(QtPrompter& prompter, const std::string& caption) {
    Seen seen{nullptr, 0, ""};
    // Has to be armed before Message, which returns only once the box is answered.
    test::OnNextModal([&](QWidget* w) {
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
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::red);
    // A null icon has cache key 0, the same as an untouched Seen, so a real one is needed to tell
    // them apart.
    main.setWindowIcon(QIcon(pixmap));
    QtPrompter prompter;
    prompter.SetMainWindow(&main);
    ASSERT_EQ(QApplication::activeWindow(), nullptr);

    for (const char* caption : {"Tukan", "Tukan Error"}) {
        Seen seen = ShowBox(prompter, caption);
        EXPECT_EQ(seen.caption, caption);
        EXPECT_EQ(seen.parent, &main) << caption;
        EXPECT_EQ(seen.icon, main.windowIcon().cacheKey()) << caption;
    }

    QDialog dialog(&main);
    dialog.setModal(true);
    dialog.show();
    ASSERT_EQ(QApplication::activeModalWidget(), &dialog);
    EXPECT_EQ(ShowBox(prompter, "Tukan").parent, &dialog);
}

} // namespace
} // namespace tukan
