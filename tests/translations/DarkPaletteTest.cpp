/*
 * Checks that words stay readable when the desktop's palette is dark but the ground under them is
 * light or coloured. ReadableOn is tried alone first, then the main window's grid and reminder
 * line, then a FloodBar drawn into an image. Contrast is measured by Apart, and a difference of 96
 * or more passes. Palettes set through QApplication hold for the whole process, so the old one has
 * to be kept and put back around a test.
 */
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
    // Read by the member initialiser, which runs before the constructor's body replaces the
    // palette.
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

// The lightness runs from 0 to 255 and hue plays no part: 0xEEEEEE (238) on 0x1E1E1E (30) is 208
// apart.
int Apart(const QColor& a, const QColor& b) { return std::abs(a.lightness() - b.lightness()); }

TEST(DarkPalette, ATextColourIsTheDesktopsWhereItReadsElseBlackOrWhite) {
    struct Case {
        QColor background, wanted, shown;
    };
    // By lightness, 0xEE text on navy is 238 against 64 and is kept, while 0x20 text is only 32
    // away from navy and gives way to white. On pale green, 0xDD is nearly as light as the ground,
    // so black is shown.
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
    // Set before the window is built, and undone by the destructor even where an ASSERT leaves the
    // test early.
    DarkDesktop dark;
    UseVehicle();
    state.CurrentMode = Gasoline;
    ShowMainWindow();
    // A failed ASSERT inside a helper returns from that helper only, so the test has to stop
    // itself here.
    ASSERT_FALSE(HasFatalFailure());
    Grid()->SetBackground(0xFFFFFF); // white, the usual table colour
    const QPalette p = Grid()->palette();
    EXPECT_EQ(p.color(QPalette::Base), QColor(Qt::white));
    // The desktop's own text colour would fail here: 0xEE on white is only 17 apart.
    EXPECT_GE(Apart(p.color(QPalette::Text), p.color(QPalette::Base)), 96);
    // The reminder line keeps dark words on its light ground, its buttons too.
    auto* banner = Find<QWidget>(window.get(), "ReminderBanner");
    EXPECT_GE(Apart(banner->palette().color(QPalette::ButtonText), banner->palette().color(QPalette::Window)), 96);
    EXPECT_GE(Apart(banner->palette().color(QPalette::WindowText), banner->palette().color(QPalette::Window)), 96);
}

// As a desktop theme does it: every button gets the theme's dark palette of its own.
TEST_F(DarkMainWindow, TheReminderLinesButtonsReadOnItsLightGroundUnderAThemesButtonPalette) {
    const QPalette before = QApplication::palette("QPushButton");
    QPalette dark;
    dark.setColor(QPalette::Button, QColor(0x33, 0x33, 0x33));
    dark.setColor(QPalette::ButtonText, QColor(0xEE, 0xEE, 0xEE));
    dark.setColor(QPalette::WindowText, QColor(0xEE, 0xEE, 0xEE));
    // With a class name the palette reaches push buttons only; the reminder line itself keeps the
    // application's palette.
    QApplication::setPalette(dark, "QPushButton");
    UseVehicle();
    Write("ABC123.RMD", "\"Tukan Reminders\",1\r\n\"Oil change\",2,\"1/5/2020\",,,,\"fixed\",,,,,\r\n");
    state.CurrentMode = Gasoline;
    ShowMainWindow();
    ASSERT_FALSE(HasFatalFailure());
    auto* banner = Find<QWidget>(window.get(), "ReminderBanner");
    ASSERT_TRUE(banner->isVisible());
    const QColor ground = banner->palette().color(QPalette::Window);
    for (const char* name : {"ReminderShowButton", "ReminderBannerCloseButton"}) {
        QWidget* button = Find<QWidget>(window.get(), name);
        // The painted pixels are measured, because a style may draw in other colours than the
        // palette names.
        const QImage image = button->grab().toImage();
        // The words' ink: the pixel furthest from the line's ground.
        int most = 0;
        for (int x = 0; x < image.width(); ++x)
            for (int y = 0; y < image.height(); ++y) most = std::max(most, Apart(QColor(image.pixel(x, y)), ground));
        EXPECT_GE(most, 96) << name;
    }
    QApplication::setPalette(before, "QPushButton");
}

TEST(DarkPalette, TheFloodBarsFigureReadsOnTheFloodAndOnTheWindow) {
    DarkDesktop dark;
    for (const QColor flood : {QColor(Qt::white), QColor(0xCC, 0xFF, 0xCC), QColor(0, 0, 128)}) {
        // On a bar 200 wide, 20 percent is 40 pixels and 80 percent is 160, so the sampled columns
        // 80 to 119 lie wholly off the flood or wholly on it.
        for (int percent : {20, 80}) {
            FloodBar bar;
            bar.resize(200, 30);
            bar.SetFloodColour(flood);
            bar.SetPercent(percent);
            // The bar is never shown, so its size comes from resize and its picture from render.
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
