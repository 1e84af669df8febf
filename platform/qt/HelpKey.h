#pragma once

#include <functional>
#include <string>

class QObject;
class QWidget;

namespace tukan {

// Makes F1 anywhere in `window` call openHelp. Every window of the program
// calls this once, when it is built, with the manual's section for it:
// "vehicle-selection", "new-vehicle", "setup", "advanced-setup",
// "table-filler", "sorter", "statistics", "printing", "graphs", "import",
// "export", "reminders", "history" (none for the main window).
void InstallHelpKey(QWidget* window, std::function<void()> openHelp);

// The manual's section of a window that has no help key of its own: a
// message box's is "messages", a window naming one in its "helpTopic"
// property has that, any other the manual's beginning ("").
std::string FallbackHelpTopic(const QWidget* window);

// F1 in any window of the program that has no help key of its own (message
// boxes, file, print, colour and font dialogs) calls openHelp with the
// window's FallbackHelpTopic. Installed once on the application, which owns
// what is returned; deleting it takes the fallback away again.
QObject* InstallHelpFallback(std::function<void(const std::string& topic)> openHelp);

} // namespace tukan
