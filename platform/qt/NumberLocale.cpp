#include "platform/qt/NumberLocale.h"

#include <QLocale>

#include <clocale>

namespace tukan {

void KeepNumbersLocaleFree() {
    std::setlocale(LC_NUMERIC, "C");
    QLocale c = QLocale::c();
    c.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
    QLocale::setDefault(c);
}

} // namespace tukan
