#include "settings/Placement.h"

#include "platform/qt/Twips.h"

#include <QWidget>

namespace tukan {

void PlaceOver(QWidget* dialog, const QWidget* opener, int topTwips) {
    if (!opener) return;
    // The size the dialog will show with, so that it centres on its final width.
    dialog->resize(dialog->size().expandedTo(dialog->minimumSizeHint()));
    const QRect o = opener->frameGeometry();
    int left = PixelsToTwipsX(o.x(), dialog) + PixelsToTwipsX(o.width(), dialog) / 2 -
               PixelsToTwipsX(dialog->width(), dialog) / 2;
    if (left < 0) left = 0;
    const int top = PixelsToTwipsY(o.y(), dialog) + topTwips;
    dialog->move(TwipsToPixelsX(left, dialog), TwipsToPixelsY(top, dialog));
}

} // namespace tukan
