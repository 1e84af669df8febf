#pragma once

#include <QIcon>
#include <QPixmap>

namespace tukan {

// The program's own icon: a toucan's head with its big bill.
QPixmap ProgramPixmap(int size);
QIcon ProgramIcon();

} // namespace tukan
