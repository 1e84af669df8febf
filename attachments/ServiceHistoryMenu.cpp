/*
 * Puts the print command into a menu and supplies what it needs from Qt: a printer, and a page
 * source that turns drawn pages into plain pixel pictures. Both are made afresh for each print and
 * gone when it ends.
 */
#include "attachments/ServiceHistoryMenu.h"

#include "attachments/Pages.h"
#include "platform/Tr.h"
#include "platform/qt/QtPrinter.h"
#include "storage/AppState.h"
#include "storage/MainView.h"

#include <QAction>
#include <QMenu>

#include <cstring>

namespace tukan::attachments {

int QtPageSource::Pages(const std::filesystem::path& file) { return PageCount(file); }

Picture QtPageSource::Page(const std::filesystem::path& file, int page, int wide, int high) {
    const QImage drawn = DrawPage(file, page, QSize(wide, high));
    if (drawn.isNull()) return {};
    // Four bytes a pixel, which the copy below counts on.
    const QImage image = drawn.convertToFormat(QImage::Format_ARGB32);
    Picture p;
    p.width = image.width();
    p.height = image.height();
    p.pixels.resize(static_cast<std::size_t>(p.width) * static_cast<std::size_t>(p.height));
    for (int y = 0; y < p.height; ++y) {
        // The target rows are packed without gaps: at width 1000, row 2 starts at pixel 2000.
        std::memcpy(p.pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(p.width),
                    image.constScanLine(y), static_cast<std::size_t>(p.width) * 4);
    }
    return p;
}

QAction* AddServiceHistoryEntry(QMenu* file, AppState& state, MainView& view, QWidget* window) {
    QAction* action = file->addAction(QString::fromStdString(Tr("Attachments", "Print Service &History...")));
    action->setObjectName("MPrintServiceHistory");
    QObject::connect(action, &QAction::triggered, window, [&state, &view, window] {
        // Comes first, so that a cell still being edited is closed before the rows are read.
        view.EndCellEditing();
        QtPrinter printer(window, &state.PrintOutputFile);
        QtPageSource pages;
        PrintServiceHistory(state, printer, pages);
    });
    return action;
}

} // namespace tukan::attachments
