/*
 * Converts lengths between twips and pixels, each axis with its own logical DPI: the widget's, or
 * the primary screen's when no widget is given. Results round to the nearest whole number, so a
 * round trip can shift a length: at 96 DPI 100 twips give 7 pixels, and 7 pixels give 105 twips.
 */
#include "platform/qt/Twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <cmath>

namespace tukan {

namespace {

double DpiX(const QWidget* w) {
    if (w) return w->logicalDpiX();
    QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->logicalDotsPerInchX() : 96.0;
}

double DpiY(const QWidget* w) {
    if (w) return w->logicalDpiY();
    QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->logicalDotsPerInchY() : 96.0;
}

} // namespace

int TwipsToPixelsX(int twips, const QWidget* w) { return static_cast<int>(std::lround(twips * DpiX(w) / 1440.0)); }
int TwipsToPixelsY(int twips, const QWidget* w) { return static_cast<int>(std::lround(twips * DpiY(w) / 1440.0)); }
int PixelsToTwipsX(int px, const QWidget* w) { return static_cast<int>(std::lround(px * 1440.0 / DpiX(w))); }
int PixelsToTwipsY(int px, const QWidget* w) { return static_cast<int>(std::lround(px * 1440.0 / DpiY(w))); }

// Without a primary screen the answer is 1024 pixels at 96 DPI, 15360 twips.
int ScreenWidthTwips() {
    QScreen* s = QGuiApplication::primaryScreen();
    return s ? PixelsToTwipsX(s->geometry().width()) : 15360;
}

int ScreenHeightTwips() {
    QScreen* s = QGuiApplication::primaryScreen();
    return s ? PixelsToTwipsY(s->geometry().height()) : 11520;
}

} // namespace tukan
