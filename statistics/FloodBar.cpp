/*
 * Draws a progress bar whose filled width and centred text both come from one percentage, kept
 * within 0 to 100.
 */
#include "statistics/FloodBar.h"

#include <QPainter>

#include <algorithm>

namespace tukan {

FloodBar::FloodBar(QWidget* parent) : QFrame(parent) {
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(2);
}

QString FloodBar::Text() const { return QString::number(percent_) + QLatin1Char('%'); }

void FloodBar::SetPercent(int percent) {
    percent_ = std::clamp(percent, 0, 100);
    setAccessibleDescription(Text());
    if (isVisible()) repaint();
}

void FloodBar::SetFloodColour(const QColor& colour) {
    flood_ = colour;
    update();
}

QSize FloodBar::sizeHint() const { return {200, fontMetrics().height() + 10}; }

void FloodBar::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    QPainter p(this);
    const QRect inner = contentsRect();
    QRect filled = inner;
    // Whole-number division rounds down: 33 percent of 190 pixels fills 62.
    filled.setWidth(inner.width() * percent_ / 100);
    p.fillRect(filled, flood_);
    // Dark text on a light flood, light text on a dark one.
    const bool dark = flood_.lightness() < 128 && percent_ >= 50;
    // The flood reaches the middle of the centred text at 50 percent; below that the window's text
    // colour stays, even with a dark flood.
    p.setPen(dark ? Qt::white : palette().color(QPalette::WindowText));
    p.drawText(inner, Qt::AlignCenter, Text());
}

} // namespace tukan
