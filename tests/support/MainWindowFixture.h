#pragma once

#include "mainwindow/ExpenseGrid.h"
#include "mainwindow/MainWindow.h"
#include "support/StateFixture.h"
#include "support/WindowHelpers.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>

#include <memory>

namespace tukan::test {

// The real main window over a StateFixture's state, shown offscreen.
struct MainWindowFixture : StateFixture {
    std::unique_ptr<MainWindow> window;

    // Makes and shows the window over the state as it stands, then brings it
    // in line with the state as start-up does.
    void ShowMainWindow() {
        window = std::make_unique<MainWindow>(state);
        ShowActive(window.get());
        if (HasFatalFailure()) return;
        window->RefreshMainWindow(0);
        QApplication::processEvents();
    }
    ExpenseGrid* Grid() const { return window->Grid(); }
    QPushButton* Button(const char* name) const { return Find<QPushButton>(window.get(), name); }
    QAction* Action(const char* name) const { return Find<QAction>(window.get(), name); }
};

} // namespace tukan::test
