/*
 * Sends each closing key to the text browser inside a newly opened viewer and expects the whole
 * window to be hidden.
 */
#include "help/HelpViewer.h"

#include "support/WindowHelpers.h"

#include <QTextBrowser>

namespace tukan::test {
namespace {

// Escape and Ctrl+W close the help window.
TEST(HelpCloseKeys, EscapeAndCtrlWCloseTheWindow) {
    for (QKeyCombination key : {QKeyCombination(Qt::Key_Escape), QKeyCombination(Qt::CTRL, Qt::Key_W)}) {
        // Each key needs its own viewer, since the one before ends up hidden.
        HelpViewer viewer;
        ASSERT_TRUE(viewer.Open(QStringLiteral(TUKAN_MANUAL)));
        ShowActive(&viewer);
        ASSERT_TRUE(viewer.isVisible());
        QTest::keyClick(static_cast<QWidget*>(viewer.Browser()), key.key(), key.keyboardModifiers());
        QApplication::processEvents();
        EXPECT_FALSE(viewer.isVisible()) << key.key();
    }
}

} // namespace
} // namespace tukan::test
