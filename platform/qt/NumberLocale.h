#pragma once

namespace tukan {

// Qt's default locale follows the desktop's, so a widget or QLocale() would
// show and read "1,5". Call it right after creating the application object:
// Qt then shows numbers with "." whatever the desktop's settings. The
// program's own readers and writers need no locale at all (from_chars,
// to_chars); texts and messages keep the user's settings.
void KeepNumbersLocaleFree();

} // namespace tukan
