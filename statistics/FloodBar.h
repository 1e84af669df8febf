#pragma once

#include <QColor>
#include <QFrame>

namespace tukan {

// A sunken panel flooded from the left to a percentage, with the percentage
// written across it.
class FloodBar : public QFrame {
    Q_OBJECT
public:
    explicit FloodBar(QWidget* parent = nullptr);

    int Percent() const { return percent_; }
    // Repaints at once, so the bar moves while the caller keeps working.
    void SetPercent(int percent);
    void SetFloodColour(const QColor& colour);
    QColor FloodColour() const { return flood_; }
    QString Text() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int percent_ = 0;
    QColor flood_{Qt::blue};
};

} // namespace tukan
