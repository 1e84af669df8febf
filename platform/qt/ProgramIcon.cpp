/*
 * Paints the program's icon from a few vector shapes, so that ProgramIcon can offer it freshly
 * drawn at several sizes.
 */
#include "platform/qt/ProgramIcon.h"

#include <QPainter>
#include <QPainterPath>

namespace tukan {

QPixmap ProgramPixmap(int size) {
    QPixmap pm(size, size);
    // A new pixmap's contents are undefined, so it must be cleared before the shapes leave parts
    // of it uncovered.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // The coordinates below lie on a 64 x 64 grid: at size 32 the scale is 0.5, and the head's 30
    // x 36 ellipse covers 15 x 18 pixels.
    p.scale(size / 64.0, size / 64.0);

    // head
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 20, 24));
    p.drawEllipse(QRectF(4, 14, 30, 36));
    // white throat
    p.setBrush(QColor(250, 246, 230));
    p.drawEllipse(QRectF(14, 34, 18, 14));
    // bill
    QPainterPath bill;
    // Later shapes cover earlier ones, so the bill has to follow the head and throat.
    bill.moveTo(26, 20);
    bill.cubicTo(44, 12, 58, 16, 62, 28);
    bill.cubicTo(56, 34, 42, 38, 28, 38);
    bill.closeSubpath();
    QLinearGradient g(26, 20, 62, 30);
    g.setColorAt(0, QColor(255, 196, 0));
    g.setColorAt(0.7, QColor(255, 120, 0));
    g.setColorAt(1, QColor(200, 30, 20));
    p.setBrush(g);
    p.drawPath(bill);
    p.setPen(QPen(QColor(90, 40, 0), 1.2));
    p.drawLine(QPointF(29, 30), QPointF(60, 28));
    // eye
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(90, 200, 255));
    p.drawEllipse(QRectF(17, 21, 8, 8));
    p.setBrush(Qt::black);
    p.drawEllipse(QRectF(19.5, 23.5, 3, 3));
    return pm;
}

QIcon ProgramIcon() {
    QIcon icon;
    // Drawn at every size a 100 %, 150 % or 200 % screen asks for, so none is scaled.
    for (int s : {16, 24, 32, 48, 64, 96, 128, 256}) icon.addPixmap(ProgramPixmap(s));
    return icon;
}

} // namespace tukan
