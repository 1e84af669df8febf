#pragma once

class QWidget;

namespace tukan {

// Escape and the desktop's Close key (Ctrl+W) close a window that is not a
// dialog, as they close the dialogs.
void AddCloseKeys(QWidget* window);

} // namespace tukan
