/*
 * Sums cached character advances, where -1 marks one not yet measured, and keeps a second cache
 * for whole texts.
 */
#include "platform/qt/TextWidths.h"

#include <cmath>

namespace tukan {

TextWidths::TextWidths(const QFont& font) : metrics_(font) { ascii_.fill(-1); }

int TextWidths::Of(const QString& text) {
    qreal sum = 0;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        // One control or non-ASCII character drops the sum so far and has the whole text measured
        // instead.
        if (u >= ascii_.size() || u < 0x20) {
            auto it = others_.constFind(text);
            if (it == others_.constEnd())
                it = others_.insert(text, static_cast<int>(std::ceil(metrics_.horizontalAdvance(text))));
            return *it;
        }
        qreal& advance = ascii_[u];
        if (advance < 0) advance = metrics_.horizontalAdvance(c);
        sum += advance;
    }
    return static_cast<int>(std::ceil(sum));
}

} // namespace tukan
