#include "graph/GraphWindow.h"

#include "support/StateFixture.h"
#include "support/WindowHelpers.h"

namespace tukan::test {
namespace {

struct GraphCloseKeys : StateFixture {};

// Escape and Ctrl+W close the graphs as they close a dialog.
TEST_F(GraphCloseKeys, EscapeAndCtrlWCloseTheWindow) {
    for (QKeyCombination key : {QKeyCombination(Qt::Key_Escape), QKeyCombination(Qt::CTRL, Qt::Key_W)}) {
        GraphWindow window({{"My Car", "ABC123", "1/15/95", "850.0"}}, ExpenseTables{}, prompter, 2026);
        ShowActive(&window);
        ASSERT_TRUE(window.isVisible());
        QTest::keyClick(&window, key.key(), key.keyboardModifiers());
        QApplication::processEvents();
        EXPECT_FALSE(window.isVisible()) << key.key();
    }
}

} // namespace
} // namespace tukan::test
