#pragma once

#include <QLabel>

namespace tukan {

// A one-line label that never asks for more width than its layout gives it:
// a text too long for it is shown cut with "…" (text() stays whole), so that
// a long name cannot stretch its window off the screen.
class ElidedLabel : public QLabel {
    Q_OBJECT
public:
    explicit ElidedLabel(QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    // The text as painted.
    QString ShownText() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace tukan
