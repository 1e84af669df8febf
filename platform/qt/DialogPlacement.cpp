/*
 * Converts the opener's frame to twips, has the position worked out there, and moves the dialog to
 * the result in pixels.
 */
#include "platform/qt/DialogPlacement.h"

#include "platform/Placement.h"
#include "platform/qt/Twips.h"

#include <QWidget>

namespace tukan {

void PlaceOverOpener(QWidget* dialog, const QWidget* opener, int topOffsetTwips, bool clampAtZero) {
    if (!dialog || !opener) return;
    // expandedTo only grows the dialog, so one already larger than its hint keeps its size.
    dialog->resize(dialog->size().expandedTo(dialog->minimumSizeHint()));
    const QRect o = opener->frameGeometry();
    const TwipsRect openerTwips{PixelsToTwipsX(o.x(), dialog), PixelsToTwipsY(o.y(), dialog),
                                PixelsToTwipsX(o.width(), dialog), PixelsToTwipsY(o.height(), dialog)};
    const TwipsPoint at =
        CentreOverOpener(openerTwips, PixelsToTwipsX(dialog->width(), dialog), topOffsetTwips, clampAtZero);
    dialog->move(TwipsToPixelsX(at.Left, dialog), TwipsToPixelsY(at.Top, dialog));
}

} // namespace tukan
