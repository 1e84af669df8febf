#pragma once

#include "platform/Failure.h"
#include "platform/Printer.h"
#include "platform/Values.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace tukan::test {

// A printer that keeps every printed text with its place and font. Its page
// is 10000 units wide unless a test says otherwise; a character is size x 10 units wide (an upper-case
// letter half as much again) and a line size x 20 units high, so a test can
// work out every width and height by hand.
class RecordingPrinter : public Printer {
public:
    struct Font {
        std::string name = "Printer Default";
        double size = 10;
        bool bold = false;
        bool italic = false;
        bool underline = false;
        bool operator==(const Font&) const = default;
    };
    struct Item {
        std::string text;
        double x;
        double y;
        int line; // counted from 0 over the whole document
        int page; // counted from 1
        Font font;
    };

    // Fonts the printer has; any other name is refused.
    std::set<std::string> fonts{"Arial", "Roman", "Courier New"};
    // Answer of the setup dialog, or an error number it fails with.
    bool setupAnswer = true;
    int setupFailure = 0;
    // An error number every font-name request fails with.
    int fontFailure = 0;
    // Printable width and height of a page; a line that would pass the
    // bottom starts a new page.
    double pageWidth = 10000;
    double pageHeight = 1e9;
    // Called before each print with its text and line; a non-zero result is
    // the error number the print fails with.
    std::function<int(const std::string& text, int line)> failWhen;

    std::vector<Item> items;
    std::vector<std::string> fontRequests;
    int setups = 0;
    int ended = 0;
    int aborted = 0;
    int line = 0;
    int page = 1;

    static double CharWidth(unsigned char c, double size) { return size * (std::isupper(c) ? 15 : 10); }
    // Width of a text at a size: what TextWidth gives for the current font.
    static double WidthAt(const std::string& text, double size) {
        double w = 0;
        for (unsigned char c : text) {
            if ((c & 0xC0) != 0x80) w += CharWidth(c, size);
        }
        return w;
    }

    bool Setup() override {
        ++setups;
        if (setupFailure) throw Failure(setupFailure);
        if (!setupAnswer) return false;
        items.clear();
        font_ = Font{};
        x_ = 0;
        y_ = 0;
        line = 0;
        page = 1;
        return true;
    }
    bool SetFontName(const std::string& name) override {
        fontRequests.push_back(name);
        if (fontFailure) throw Failure(fontFailure);
        for (const std::string& f : fonts) {
            if (Lower(f) == Lower(name)) {
                font_.name = f;
                return true;
            }
        }
        return false;
    }
    std::string FontName() const override { return font_.name; }
    void SetFontSize(double points) override { font_.size = points; }
    void SetBold(bool on) override { font_.bold = on; }
    void SetItalic(bool on) override { font_.italic = on; }
    void SetUnderline(bool on) override { font_.underline = on; }
    double PrintableWidth() override { return pageWidth; }
    double CurrentX() const override { return x_; }
    void SetCurrentX(double x) override { x_ = x; }
    double PageHeight() override { return pageHeight; }
    double CurrentY() const override { return y_; }
    void SetCurrentY(double y) override { y_ = y; }
    double LineHeight() override { return font_.size * 20; }
    void NewPage() override {
        if (!items.empty() && items.back().line == line) ++line;
        ++page;
        x_ = 0;
        y_ = 0;
    }
    double TextWidth(const std::string& text) override { return WidthAt(text, font_.size); }
    void Print(const std::string& text, bool endLine) override {
        if (failWhen) {
            if (int n = failWhen(text, line)) throw Failure(n);
        }
        if (!text.empty()) {
            if (y_ > 0 && y_ + LineHeight() > pageHeight) {
                ++page;
                y_ = 0;
            }
            items.push_back({text, x_, y_, line, page, font_});
            x_ += TextWidth(text);
        }
        if (endLine) {
            ++line;
            x_ = 0;
            y_ += LineHeight();
        }
    }
    void TabToColumn(int column) override { x_ = (column - 1) * font_.size * 10; }
    // A picture printed: its pixels' size, the size and place it printed at.
    struct PictureItem {
        int pixelsWide, pixelsHigh;
        double width, height, y;
        int line, page;
    };
    std::vector<PictureItem> pictures;
    void PrintPicture(const Picture& picture, double width, double height) override {
        if (y_ > 0 && y_ + height > pageHeight) NewPage();
        pictures.push_back({picture.width, picture.height, width, height, y_, line, page});
        ++line;
        x_ = 0;
        y_ += height;
    }
    void EndDocument() override { ++ended; }
    void AbortDocument() override { ++aborted; }

    const Font& CurrentFont() const { return font_; }

    // The texts of one line, in print order.
    std::vector<std::string> LineTexts(int n) const {
        std::vector<std::string> t;
        for (const Item& i : items) {
            if (i.line == n) t.push_back(i.text);
        }
        return t;
    }
    std::vector<const Item*> Line(int n) const {
        std::vector<const Item*> t;
        for (const Item& i : items) {
            if (i.line == n) t.push_back(&i);
        }
        return t;
    }
    // Index of the first line holding exactly this text, -1 when none does.
    int LineOf(const std::string& text) const {
        for (const Item& i : items) {
            if (i.text == text) return i.line;
        }
        return -1;
    }
    int LastLine() const { return items.empty() ? -1 : items.back().line; }

private:
    static std::string Lower(std::string s) {
        std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
        return s;
    }

    Font font_;
    double x_ = 0;
    double y_ = 0;
};

inline std::ostream& operator<<(std::ostream& os, const RecordingPrinter::Font& f) {
    return os << f.name << " " << f.size << (f.bold ? " bold" : "") << (f.italic ? " italic" : "")
              << (f.underline ? " underline" : "");
}

} // namespace tukan::test
