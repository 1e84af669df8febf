/*
 * Shows a percentage as a coloured flood with its text on top: the setters store the values, and
 * paintEvent derives the flood's width and the text's colour from them.
 */
#include "statistics/FloodBar.h"

#include "platform/qt/Colour.h"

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
    // repaint() draws before it returns; a hidden bar is painted when it is next shown.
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
    // Multiplying before dividing keeps the whole-number result close: 196 pixels at 33 percent
    // give 64.
    filled.setWidth(inner.width() * percent_ / 100);
    p.fillRect(filled, flood_);
    // The text stands on the flood once it is half full, else on the window's own colour.
    const QColor text = palette().color(QPalette::WindowText);
    p.setPen(percent_ >= 50 ? ReadableOn(flood_, text) : text);
    p.drawText(inner, Qt::AlignCenter, Text());
}

} // namespace tukan
