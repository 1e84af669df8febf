#include "platform/qt/NumberLocale.h"

#include <QApplication>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

// LeakSanitizer's suppressions for the tests: only libraries' own leaks, never
// the program's code. Qt PDF (6.4) keeps what its document loader allocated
// for a document already destroyed; the receipts' preview and the service
// history draw PDF pages through it.
extern "C" const char* __lsan_default_suppressions() { return "leak:libQt6Pdf.so\n"; }

int main(int argc, char** argv) {
    // Widget tests need an application object; logic tests do not mind one.
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
#ifdef TUKAN_TEST_SCREEN
    // Offscreen, the windows are on one screen as a user's: 1920 x 1080.
    if (std::string(std::getenv("QT_QPA_PLATFORM")) == "offscreen")
        setenv("QT_QPA_PLATFORM", "offscreen:configfile=" TUKAN_TEST_SCREEN, 1);
#endif
#ifdef TUKAN_TEST_SCALE
    // And scaled as the desktop's setting asks, for the programs that say so.
    setenv("QT_SCALE_FACTOR", TUKAN_TEST_SCALE, 1);
#endif
#ifdef TUKAN_TEST_LOCALE
    // Every test runs under a locale whose decimal mark is a comma.
    setenv("LC_ALL", TUKAN_TEST_LOCALE, 1);
#endif
    QApplication app(argc, argv);
    // As the program does: the tests run under a comma-decimal locale too.
    tukan::KeepNumbersLocaleFree();
    // The user's own settings (the interface language) stay out of reach.
    QStandardPaths::setTestModeEnabled(true);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
