#pragma once

#include "platform/Printer.h"

#include <QFont>
#include <QImage>
#include <QSize>

#include <functional>
#include <memory>
#include <vector>

class QPainter;
class QPaintDevice;
class QPrinter;
class QWidget;

namespace tukan {

// The printer through Qt: QPainter on a QPrinter, a real printer or a PDF
// file as chosen in the print dialog. Units are the device's pixels inside
// the margins. A font is refused when no installed family bears its name
// (fontconfig would silently substitute another one).
class QtPrinter : public Printer {
public:
    // `outputFile`, when given, is the file the dialog offers to print into,
    // and takes the one chosen after an accepted dialog ("" for a printer):
    // the caller keeps it for its next job.
    explicit QtPrinter(QWidget* dialogParent = nullptr, std::string* outputFile = nullptr);
    // Draws on white images of this many pixels at this resolution instead,
    // one image a page: a test looks at the pages.
    QtPrinter(QSize pagePixels, int dotsPerInch);
    ~QtPrinter() override;

    // The print-setup dialog over the printer (none when drawing on images);
    // true when accepted. Shows a QPrintDialog unless a test answers it.
    std::function<bool(QPrinter*)> ShowDialog;

    QPrinter* Device() const { return printer_.get(); }
    const std::vector<QImage>& Pages() const { return pages_; }

    bool Setup() override;
    bool SetFontName(const std::string& name) override;
    std::string FontName() const override;
    void SetFontSize(double points) override;
    void SetBold(bool on) override;
    void SetItalic(bool on) override;
    void SetUnderline(bool on) override;
    double PrintableWidth() override;
    double CurrentX() const override { return x_; }
    void SetCurrentX(double x) override { x_ = x; }
    double PageHeight() override;
    double CurrentY() const override { return y_; }
    void SetCurrentY(double y) override { y_ = y; }
    double LineHeight() override;
    void NewPage() override;
    double TextWidth(const std::string& text) override;
    void Print(const std::string& text, bool endLine) override;
    void TabToColumn(int column) override;
    void PrintPicture(const Picture& picture, double width, double height) override;
    void EndDocument() override;
    void AbortDocument() override;

private:
    QPaintDevice* PaintDevice();
    void Begin();
    void CheckState() const;

    QWidget* dialogParent_ = nullptr;
    std::string* outputFile_ = nullptr;
    std::unique_ptr<QPrinter> printer_;
    QSize imageSize_;
    int dotsPerInch_ = 0;
    std::vector<QImage> pages_;
    std::unique_ptr<QPainter> painter_;
    QFont font_;
    double x_ = 0;
    double y_ = 0;
};

} // namespace tukan
