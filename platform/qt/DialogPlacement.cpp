#include "platform/qt/DialogPlacement.h"

#include "platform/Placement.h"
#include "platform/qt/Twips.h"

#include <QScreen>
#include <QStyle>
#include <QWidget>

#include <algorithm>

namespace tukan {

void PlaceOverOpener(QWidget* dialog, const QWidget* opener, int topOffsetTwips, bool clampAtZero) {
    if (!dialog || !opener) return;
    dialog->resize(dialog->size().expandedTo(dialog->minimumSizeHint()));
    const QRect o = opener->frameGeometry();
    const TwipsRect openerTwips{PixelsToTwipsX(o.x(), dialog), PixelsToTwipsY(o.y(), dialog),
                                PixelsToTwipsX(o.width(), dialog), PixelsToTwipsY(o.height(), dialog)};
    const TwipsPoint at =
        CentreOverOpener(openerTwips, PixelsToTwipsX(dialog->width(), dialog), topOffsetTwips, clampAtZero);
    dialog->move(TwipsToPixelsX(at.Left, dialog), TwipsToPixelsY(at.Top, dialog));
    if (clampAtZero) KeepOnScreen(dialog);
}

void KeepOnScreen(QWidget* window) {
    if (!window) return;
    QScreen* screen = window->screen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    // The frame as the window manager draws it once shown; before, a title
    // bar's height above and a border around.
    QMargins frame;
    if (window->isVisible()) {
        const QRect outer = window->frameGeometry(), inner = window->geometry();
        frame = QMargins(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                         outer.bottom() - inner.bottom());
    } else {
        const int border = std::max(1, window->style()->pixelMetric(QStyle::PM_DefaultFrameWidth));
        frame = QMargins(border, std::max(24, window->style()->pixelMetric(QStyle::PM_TitleBarHeight)), border, border);
    }
    const QSize room = area.size().shrunkBy(frame);
    const QSize least = window->minimumSizeHint().expandedTo(window->minimumSize());
    const QSize size = window->size().boundedTo(room).expandedTo(least);
    if (size != window->size()) window->resize(size);
    // The frame's top left, moved no further than needed to bring the frame onto the area.
    const int width = size.width() + frame.left() + frame.right(), height = size.height() + frame.top() + frame.bottom();
    const QPoint at = window->pos();
    const int x = std::max(area.left(), std::min(at.x(), area.right() + 1 - width));
    const int y = std::max(area.top(), std::min(at.y(), area.bottom() + 1 - height));
    if (QPoint(x, y) != at) window->move(x, y);
}

} // namespace tukan
