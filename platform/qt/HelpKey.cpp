/*
 * Binds F1 to a callback through a shortcut that is a child of the window and is destroyed with
 * it.
 */
#include "platform/qt/HelpKey.h"

#include <QShortcut>
#include <QWidget>

namespace tukan {

void InstallHelpKey(QWidget* window, std::function<void()> openHelp) {
    auto* key = new QShortcut(QKeySequence(Qt::Key_F1), window);
    key->setObjectName("HelpKey");
    key->setContext(Qt::WindowShortcut);
    QObject::connect(key, &QShortcut::activated, window, std::move(openHelp));
}

} // namespace tukan
