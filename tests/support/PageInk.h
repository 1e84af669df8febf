#pragma once

#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QImage>

#include <algorithm>
#include <string>
#include <vector>

namespace tukan::test {

// DejaVu Sans where it is installed, else the first installed family.
inline std::string SomeInstalledFamily() {
    const QStringList families = QFontDatabase::families();
    if (families.contains("DejaVu Sans")) return "DejaVu Sans";
    return families.isEmpty() ? std::string() : families.front().toStdString();
}

inline bool Dark(QRgb p) { return qGray(p) < 128; }

// A horizontal strip of the page: one printed line.
struct Band {
    int top;
    int bottom; // exclusive
};

// The font of one printed line, as far as its height goes.
struct LineFont {
    double size;
    bool bold;
};

// The lines the printer lays out one after the other in these fonts.
inline std::vector<Band> LineBands(const QImage& page, const std::string& family, const std::vector<LineFont>& lines) {
    std::vector<Band> bands;
    double y = 0;
    for (const LineFont& l : lines) {
        QFont f(QString::fromStdString(family));
        f.setPointSizeF(l.size);
        f.setBold(l.bold);
        const double next = y + QFontMetricsF(f, &page).lineSpacing();
        bands.push_back({static_cast<int>(y), static_cast<int>(next)});
        y = next;
    }
    return bands;
}

// True when the box [x0, x1) of the band holds ink.
inline bool InkIn(const QImage& page, const Band& b, int x0, int x1) {
    for (int y = std::max(b.top, 0); y < std::min(b.bottom, page.height()); ++y) {
        for (int x = std::max(x0, 0); x < std::min(x1, page.width()); ++x) {
            if (Dark(page.pixel(x, y))) return true;
        }
    }
    return false;
}

} // namespace tukan::test
