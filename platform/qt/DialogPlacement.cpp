#include "platform/qt/DialogPlacement.h"

#include "platform/Placement.h"
#include "platform/qt/Twips.h"

#include <QEvent>
#include <QScreen>
#include <QStyle>
#include <QTimer>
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

namespace {

// Once the window is shown its frame is known: it is kept on the screen again
// with the window manager's own title bar and border.
class ScreenKeeper : public QObject {
public:
    explicit ScreenKeeper(QWidget* window) : QObject(window), window_(window) {
        setObjectName("ScreenKeeper");
        window->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == window_ && event->type() == QEvent::Show) {
            QWidget* w = window_;
            QTimer::singleShot(0, this, [w] { KeepOnScreen(w); });
        }
        return false;
    }

private:
    QWidget* window_;
};

} // namespace

void KeepOnScreen(QWidget* window) {
    if (!window) return;
    if (!window->isVisible() && !window->findChild<QObject*>("ScreenKeeper", Qt::FindDirectChildrenOnly))
        new ScreenKeeper(window);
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
        // Desktops draw title bars of some 24 to 37 device-independent pixels.
        const int border = std::max(2, window->style()->pixelMetric(QStyle::PM_DefaultFrameWidth));
        frame = QMargins(border, std::max(36, window->style()->pixelMetric(QStyle::PM_TitleBarHeight)), border, border);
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
