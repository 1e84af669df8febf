/*
 * Gives a window a single action, owned by it, whose shortcuts close it.
 */
#include "platform/qt/CloseKeys.h"

#include <QAction>
#include <QKeySequence>
#include <QWidget>

namespace tukan {

void AddCloseKeys(QWidget* window) {
    auto* close = new QAction(window);
    close->setObjectName("CloseKeys");
    QList<QKeySequence> keys = QKeySequence::keyBindings(QKeySequence::Close);
    const QKeySequence ctrlW(Qt::CTRL | Qt::Key_W);
    // The platform's own Close bindings may already hold Ctrl+W; the check keeps it from being
    // listed twice.
    if (!keys.contains(ctrlW)) keys.prepend(ctrlW);
    keys.append(QKeySequence(Qt::Key_Escape));
    close->setShortcuts(keys);
    close->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(close, &QAction::triggered, window, &QWidget::close);
    window->addAction(close);
}

} // namespace tukan
