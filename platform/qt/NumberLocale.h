#pragma once

namespace tukan {

// Undoes what QApplication does to numbers under a desktop locale: it sets
// the C library's locale from the environment (so that strtod, printf and
// streams would read and write "1,5") and Qt's own default locale to the
// system's. Call it right after creating the application object: every
// number the program reads, shows or writes uses "." whatever the locale.
// Texts and messages keep the user's settings.
void KeepNumbersLocaleFree();

} // namespace tukan
