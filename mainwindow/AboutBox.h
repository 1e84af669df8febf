#pragma once

#include <QDialog>

namespace tukan {

// "About Tukan": the program's icon, its name and its version; closed through
// its window frame.
class AboutBox : public QDialog {
    Q_OBJECT
public:
    explicit AboutBox(QWidget* parent);
};

} // namespace tukan
