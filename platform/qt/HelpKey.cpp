#include "platform/qt/HelpKey.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QShortcut>
#include <QWidget>

namespace tukan {

namespace {

// A window's own help key takes F1 as a shortcut before it is a key press,
// so a press of F1 that arrives here found no help key in its window.
class HelpFallback : public QObject {
public:
    HelpFallback(std::function<void(const std::string&)> openHelp, QObject* parent)
        : QObject(parent), openHelp_(std::move(openHelp)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_F1 || key->modifiers() != Qt::NoModifier) return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget) return false;
        openHelp_(FallbackHelpTopic(widget->window()));
        return true;
    }

private:
    std::function<void(const std::string&)> openHelp_;
};

} // namespace

void InstallHelpKey(QWidget* window, std::function<void()> openHelp) {
    auto* key = new QShortcut(QKeySequence(Qt::Key_F1), window);
    key->setObjectName("HelpKey");
    key->setContext(Qt::WindowShortcut);
    QObject::connect(key, &QShortcut::activated, window, std::move(openHelp));
}

std::string FallbackHelpTopic(const QWidget* window) {
    if (!window) return {};
    if (qobject_cast<const QMessageBox*>(window)) return "messages";
    return window->property("helpTopic").toString().toStdString();
}

QObject* InstallHelpFallback(std::function<void(const std::string& topic)> openHelp) {
    auto* fallback = new HelpFallback(std::move(openHelp), qApp);
    qApp->installEventFilter(fallback);
    return fallback;
}

} // namespace tukan
