/*
 * Gives a window an F1 shortcut that opens the manual; the handler keeps a reference to the state,
 * which must outlive the window.
 */
#include "output/HelpKey.h"

#include "output/Help.h"

#include <QShortcut>
#include <QWidget>

namespace tukan {

void InstallHelpKey(QWidget* window, AppState& state, const std::string& topic) {
    auto* key = new QShortcut(QKeySequence(Qt::Key_F1), window);
    key->setObjectName("HelpKey");
    key->setContext(Qt::WindowShortcut);
    QObject::connect(key, &QShortcut::activated, window, [&state, topic] { HelpMenu(state, topic); });
}

} // namespace tukan
