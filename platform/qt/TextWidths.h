#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QString>

#include <array>

namespace tukan {

// The widths of many texts in one font, quick enough for every row of a
// long list: a text of ASCII characters is the sum of its characters'
// advances, each looked up once (kerning only ever narrows such a text, so
// the sum is never too narrow), any other text is measured whole once.
class TextWidths {
public:
    explicit TextWidths(const QFont& font);
    // Whole pixels, rounded up.
    int Of(const QString& text);

private:
    QFontMetricsF metrics_;
    std::array<qreal, 128> ascii_;
    QHash<QString, int> others_;
};

} // namespace tukan
