#pragma once

class QWidget;

namespace tukan {

// Lengths kept in twips (1/1440 inch), converted with the screen's logical DPI.
int TwipsToPixelsX(int twips, const QWidget* w = nullptr);
int TwipsToPixelsY(int twips, const QWidget* w = nullptr);
int PixelsToTwipsX(int px, const QWidget* w = nullptr);
int PixelsToTwipsY(int px, const QWidget* w = nullptr);

// Size of the primary screen in twips.
int ScreenWidthTwips();
int ScreenHeightTwips();

} // namespace tukan
