#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tukan {

// A picture to print: rows of 0xAARRGGBB pixels, top row first.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    bool Empty() const { return width <= 0 || height <= 0; }
};

// The printer as a drawing surface, one document per print request.
// Positions and widths are in the printer's own units, x counted from the
// left margin. A cancelled or failing job throws Failure 482 (err::PrinterError)
// from whichever call meets it.
class Printer {
public:
    virtual ~Printer() = default;

    // The print-setup dialog; false when the user cancels it. Starts a new
    // document, dropping any unfinished one.
    virtual bool Setup() = 0;

    // False, with the font left as it was, when the printer has no font of
    // that name.
    virtual bool SetFontName(const std::string& name) = 0;
    virtual std::string FontName() const = 0;
    virtual void SetFontSize(double points) = 0;
    virtual void SetBold(bool on) = 0;
    virtual void SetItalic(bool on) = 0;
    virtual void SetUnderline(bool on) = 0;

    virtual double PrintableWidth() = 0;
    virtual double CurrentX() const = 0;
    virtual void SetCurrentX(double x) = 0;
    // The printable height of a page, the position down it (0 is the top
    // margin) and the height one line of the current font takes.
    virtual double PageHeight() = 0;
    virtual double CurrentY() const = 0;
    virtual void SetCurrentY(double y) = 0;
    virtual double LineHeight() = 0;
    // Ends the page; what is printed next goes to the top of a new one.
    virtual void NewPage() = 0;
    // Printed width of a text in the current font.
    virtual double TextWidth(const std::string& text) = 0;

    // Prints at the current position and moves past the text; with endLine
    // the position goes to the left margin of the next line. A line that
    // would pass the bottom of the page starts a new page first.
    virtual void Print(const std::string& text, bool endLine) = 0;
    void EndLine() { Print("", true); }
    // Moves to print column n (1 is the left margin), counted in average
    // character widths of the current font.
    virtual void TabToColumn(int column) = 0;

    // Prints a picture `width` x `height` units large at the current
    // position and moves below it; one that would pass the bottom of the
    // page starts a new page first. A printer that draws no pictures skips it.
    virtual void PrintPicture(const Picture& picture, double width, double height) {
        (void)picture, (void)width, (void)height;
    }

    // Sends the document to the printer.
    virtual void EndDocument() = 0;
    // Drops the document without sending it (a job stopped by a failure).
    virtual void AbortDocument() = 0;
};

} // namespace tukan
