/*
 * Installs the C locale, without group separators, as the default for QLocale objects created
 * afterwards.
 */
#include "platform/qt/NumberLocale.h"

#include <QLocale>

namespace tukan {

void KeepNumbersLocaleFree() {
    QLocale c = QLocale::c();
    c.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
    QLocale::setDefault(c);
}

} // namespace tukan
