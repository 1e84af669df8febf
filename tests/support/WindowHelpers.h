#pragma once

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace tukan::test {

template <class T = QWidget>
T* Find(const QObject* root, const char* name) {
    T* w = root->findChild<T*>(QString::fromLatin1(name));
    if (!w) ADD_FAILURE() << "no child named " << name;
    return w;
}

inline std::string Str(const QString& s) { return s.toStdString(); }

// Shows a window at a fixed size, active and exposed, as a test needs it.
inline void ShowActive(QWidget* w) {
    w->resize(1000, 700);
    w->show();
    QApplication::setActiveWindow(w);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
}

namespace detail {
// Each pending try holds the closure; none refers to itself, so nothing leaks.
inline void PollForModal(std::shared_ptr<const std::function<void(QWidget*)>> fn, int tries) {
    QTimer::singleShot(tries == 0 ? 0 : 10, [fn, tries] {
        if (QWidget* w = QApplication::activeModalWidget()) {
            (*fn)(w);
            return;
        }
        if (tries + 1 < 200) PollForModal(fn, tries + 1);
    });
}
} // namespace detail

// Runs `fn` on the next modal window to open (once it is open), so that a
// test can look at a dialog shown with exec() and close it.
inline void OnNextModal(std::function<void(QWidget*)> fn) {
    detail::PollForModal(std::make_shared<const std::function<void(QWidget*)>>(std::move(fn)), 0);
}

} // namespace tukan::test
