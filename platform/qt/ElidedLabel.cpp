/*
 * Shortens a label's text at paint time only, so the cut follows every resize and the stored text
 * is not touched.
 */
#include "platform/qt/ElidedLabel.h"

#include <QPainter>
#include <QStyle>

namespace tukan {

ElidedLabel::ElidedLabel(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    // Ignored lets the layout set the width without regard to the size hint, while the height
    // still follows it.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
}

QSize ElidedLabel::sizeHint() const { return {fontMetrics().averageCharWidth() * 4, QLabel::sizeHint().height()}; }

QSize ElidedLabel::minimumSizeHint() const { return {0, QLabel::minimumSizeHint().height()}; }

QString ElidedLabel::ShownText() const {
    return fontMetrics().elidedText(text(), Qt::ElideRight, contentsRect().width());
}

void ElidedLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    style()->drawItemText(&painter, contentsRect(), static_cast<int>(alignment()), palette(), isEnabled(),
                          ShownText(), foregroundRole());
}

} // namespace tukan
