#include "platform/qt/Colour.h"
#include "statistics/FloodBar.h"
#include "support/MainWindowFixture.h"

#include <QApplication>
#include <QImage>
#include <QPalette>

#include <gtest/gtest.h>

namespace tukan::test {
namespace {

// The desktop's dark palette while a test runs.
struct DarkDesktop {
    QPalette before = QApplication::palette();
    DarkDesktop() {
        QPalette dark;
        dark.setColor(QPalette::Window, QColor(0x2A, 0x2E, 0x32));
        dark.setColor(QPalette::WindowText, QColor(0xEE, 0xEE, 0xEE));
        dark.setColor(QPalette::Base, QColor(0x1E, 0x1E, 0x1E));
        dark.setColor(QPalette::Text, QColor(0xEE, 0xEE, 0xEE));
        dark.setColor(QPalette::Button, QColor(0x33, 0x33, 0x33));
        dark.setColor(QPalette::ButtonText, QColor(0xEE, 0xEE, 0xEE));
        QApplication::setPalette(dark);
    }
    ~DarkDesktop() { QApplication::setPalette(before); }
};

int Apart(const QColor& a, const QColor& b) { return std::abs(a.lightness() - b.lightness()); }

TEST(DarkPalette, ATextColourIsTheDesktopsWhereItReadsElseBlackOrWhite) {
    struct Case {
        QColor background, wanted, shown;
    };
    const Case cases[] = {
        {Qt::white, QColor(0xEE, 0xEE, 0xEE), Qt::black},     // dark desktop, white table
        {Qt::white, Qt::black, Qt::black},                     // light desktop
        {QColor(0, 0, 128), QColor(0xEE, 0xEE, 0xEE), QColor(0xEE, 0xEE, 0xEE)},
        {QColor(0, 0, 128), QColor(0x20, 0x20, 0x20), Qt::white},
        {QColor(0xCC, 0xFF, 0xCC), QColor(0xDD, 0xDD, 0xDD), Qt::black},
    };
    for (const Case& c : cases) EXPECT_EQ(ReadableOn(c.background, c.wanted), c.shown) << c.background.name().toStdString();
}

struct DarkMainWindow : MainWindowFixture {};

TEST_F(DarkMainWindow, TheGridsTextStandsOutFromTheTableColourOnADarkDesktop) {
    DarkDesktop dark;
    UseVehicle();
    state.CurrentMode = Gasoline;
    ShowMainWindow();
    ASSERT_FALSE(HasFatalFailure());
    Grid()->SetBackground(0xFFFFFF); // white, the usual table colour
    const QPalette p = Grid()->palette();
    EXPECT_EQ(p.color(QPalette::Base), QColor(Qt::white));
    EXPECT_GE(Apart(p.color(QPalette::Text), p.color(QPalette::Base)), 96);
    // The reminder line keeps dark words on its light ground, its buttons too.
    auto* banner = Find<QWidget>(window.get(), "ReminderBanner");
    EXPECT_GE(Apart(banner->palette().color(QPalette::ButtonText), banner->palette().color(QPalette::Window)), 96);
    EXPECT_GE(Apart(banner->palette().color(QPalette::WindowText), banner->palette().color(QPalette::Window)), 96);
}

TEST(DarkPalette, TheFloodBarsFigureReadsOnTheFloodAndOnTheWindow) {
    DarkDesktop dark;
    for (const QColor flood : {QColor(Qt::white), QColor(0xCC, 0xFF, 0xCC), QColor(0, 0, 128)}) {
        for (int percent : {20, 80}) {
            FloodBar bar;
            bar.resize(200, 30);
            bar.SetFloodColour(flood);
            bar.SetPercent(percent);
            QImage image(bar.size(), QImage::Format_RGB32);
            bar.render(&image);
            // The figure's ink in the middle of the bar: its darkest or lightest pixel stands out from the ground.
            const QColor ground = percent >= 50 ? flood : bar.palette().color(QPalette::Window);
            int most = 0;
            for (int x = 80; x < 120; ++x)
                for (int y = 8; y < 22; ++y) most = std::max(most, Apart(QColor(image.pixel(x, y)), ground));
            EXPECT_GE(most, 96) << flood.name().toStdString() << " " << percent;
        }
    }
}

} // namespace
} // namespace tukan::test
