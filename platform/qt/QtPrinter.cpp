/*
 * Sets text and pictures one after another at a cursor, x_ and y_, in device pixels, on a QPrinter
 * or on a list of images. Setup clears the former job and asks the user; the first call that needs
 * a painter then starts one through Begin, and EndDocument or AbortDocument ends it. Print and
 * PrintPicture move the cursor and turn the page when the next item would not fit. Printer trouble
 * is thrown as a Failure.
 */
#include "platform/qt/QtPrinter.h"

#include "platform/Failure.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

#include <algorithm>

namespace tukan {

namespace {

QFont DefaultFont() {
    QFont f = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    f.setPointSizeF(10);
    f.setBold(false);
    f.setItalic(false);
    f.setUnderline(false);
    return f;
}

} // namespace

QtPrinter::QtPrinter(QWidget* dialogParent, std::string* outputFile)
    : dialogParent_(dialogParent), outputFile_(outputFile), printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)),
      font_(DefaultFont()) {
    printer_->setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    ShowDialog = [this](QPrinter* printer) {
        QPrintDialog dialog(printer, dialogParent_);
        dialog.setObjectName("CMDialog1");
        dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
        if (outputFile_ && !outputFile_->empty()) printer->setOutputFileName(QString::fromStdString(*outputFile_));
        // A cancelled dialog leaves the caller's file name as it was.
        if (dialog.exec() != QDialog::Accepted) return false;
        if (outputFile_) *outputFile_ = printer->outputFileName().toStdString();
        return true;
    };
}

// printer_ stays null here, which is how the other methods know that they draw on images.
QtPrinter::QtPrinter(QSize pagePixels, int dotsPerInch)
    : imageSize_(pagePixels), dotsPerInch_(dotsPerInch), font_(DefaultFont()) {
    ShowDialog = [](QPrinter*) { return true; };
}

QtPrinter::~QtPrinter() {
    // An exception must not leave a destructor.
    try {
        AbortDocument();
    } catch (...) {
    }
}

bool QtPrinter::Setup() {
    // The painter must end before pages_ is cleared, since it may be drawing on one of those
    // images.
    AbortDocument();
    pages_.clear();
    font_ = DefaultFont();
    x_ = 0;
    y_ = 0;
    return ShowDialog(printer_.get());
}

QPaintDevice* QtPrinter::PaintDevice() {
    if (printer_) return printer_.get();
    // Measuring needs a device, so asking for a width or height before anything is printed starts
    // the first page. Later the last page serves, even after EndDocument.
    if (pages_.empty()) Begin();
    return &pages_.back();
}

void QtPrinter::Begin() {
    // Makes Begin harmless to repeat: a running painter is kept.
    if (painter_ && painter_->isActive()) return;
    painter_ = std::make_unique<QPainter>();
    QPaintDevice* device = nullptr;
    if (printer_) {
        device = printer_.get();
    } else {
        QImage page(imageSize_, QImage::Format_RGB32);
        page.fill(Qt::white);
        // An inch is 0.0254 m, and adding 0.5 rounds: 300 dots per inch give 11811 per metre.
        const int dotsPerMeter = static_cast<int>(dotsPerInch_ / 0.0254 + 0.5);
        page.setDotsPerMeterX(dotsPerMeter);
        page.setDotsPerMeterY(dotsPerMeter);
        pages_.push_back(std::move(page));
        // The painter must draw on the image inside the vector; the local one has been moved from.
        device = &pages_.back();
    }
    if (!painter_->begin(device)) {
        painter_.reset();
        throw Failure(err::PrinterError);
    }
    painter_->setPen(Qt::black);
}

double QtPrinter::PageHeight() { return PaintDevice()->height(); }

double QtPrinter::LineHeight() {
    // Measured against the device so that the result is in its pixels: a 10-point font at 300 dots
    // per inch is about 42 pixels in size.
    const QFontMetricsF metrics(font_, PaintDevice());
    // A font with negative leading has a line spacing below its height, and its lines would
    // overlap.
    return std::max(metrics.lineSpacing(), metrics.height());
}

void QtPrinter::NewPage() {
    Begin();
    if (printer_) {
        if (!printer_->newPage()) throw Failure(err::PrinterError);
    } else {
        // Ended before Begin for two reasons: Begin returns at once while a painter is active, and
        // adding a page may move the images in memory.
        painter_->end();
        painter_.reset();
        Begin();
    }
    x_ = 0;
    y_ = 0;
}

void QtPrinter::CheckState() const {
    if (printer_ && (printer_->printerState() == QPrinter::Aborted || printer_->printerState() == QPrinter::Error))
        throw Failure(err::PrinterError);
}

// Ignores case but stores the family as the system spells it. A refused name leaves the font
// unchanged.
bool QtPrinter::SetFontName(const std::string& name) {
    const QString wanted = QString::fromStdString(name).trimmed();
    if (wanted.isEmpty()) return false;
    for (const QString& family : QFontDatabase::families()) {
        if (family.compare(wanted, Qt::CaseInsensitive) == 0) {
            font_.setFamily(family);
            return true;
        }
    }
    // A name the font system stands in for with a specific family (Arial -> a metric twin) is taken;
    // one that only gets the general fallback is refused.
    const QString stand = QFontInfo(QFont(wanted)).family();
    if (stand.isEmpty() || stand == QFontInfo(QFont(QStringLiteral("No Such Family Anywhere"))).family()) return false;
    font_.setFamily(stand);
    return true;
}

std::string QtPrinter::FontName() const { return font_.family().toStdString(); }

void QtPrinter::SetFontSize(double points) {
    // Qt takes no size of 0 or less; the program's old printer refused them too.
    if (!(points > 0)) throw Failure(err::IllegalFunctionCall);
    font_.setPointSizeF(points);
}

void QtPrinter::SetBold(bool on) { font_.setBold(on); }
void QtPrinter::SetItalic(bool on) { font_.setItalic(on); }
void QtPrinter::SetUnderline(bool on) { font_.setUnderline(on); }

double QtPrinter::PrintableWidth() { return PaintDevice()->width(); }

double QtPrinter::TextWidth(const std::string& text) {
    return QFontMetricsF(font_, PaintDevice()).horizontalAdvance(QString::fromStdString(text));
}

void QtPrinter::Print(const std::string& text, bool endLine) {
    CheckState();
    Begin();
    QFontMetricsF metrics(font_, PaintDevice());
    if (!text.empty()) {
        if (y_ > 0 && y_ + metrics.height() > PaintDevice()->height() + 0.5) NewPage();
        const QString t = QString::fromStdString(text);
        painter_->setFont(font_);
        // drawText takes the baseline, while y_ is the top of the line, hence the ascent.
        painter_->drawText(QPointF(x_, y_ + metrics.ascent()), t);
        x_ += metrics.horizontalAdvance(t);
    }
    if (endLine) {
        y_ += std::max(metrics.lineSpacing(), metrics.height());
        x_ = 0;
    }
    CheckState();
}

void QtPrinter::PrintPicture(const Picture& picture, double width, double height) {
    CheckState();
    Begin();
    if (picture.Empty() || width <= 0 || height <= 0) return;
    if (y_ > 0 && y_ + height > PaintDevice()->height() + 0.5) NewPage();
    // QImage uses the picture's pixels without copying them, so the picture must stay alive until
    // it is drawn. A row takes 4 bytes a pixel: 100 pixels make 400 bytes.
    const QImage image(reinterpret_cast<const uchar*>(picture.pixels.data()), picture.width, picture.height,
                       picture.width * 4, QImage::Format_ARGB32);
    painter_->setRenderHint(QPainter::SmoothPixmapTransform);
    painter_->drawImage(QRectF(x_, y_, width, height), image);
    y_ += height;
    x_ = 0;
    CheckState();
}

// Columns count from 1, which is x 0; with an average character width of 50, column 11 starts at
// 500. The width is the current font's, so a font change moves the columns.
void QtPrinter::TabToColumn(int column) { x_ = (column - 1) * QFontMetricsF(font_, PaintDevice()).averageCharWidth(); }

void QtPrinter::EndDocument() {
    CheckState();
    // A document with nothing printed still gets its page, and end() below has a painter to work
    // on.
    Begin();
    const bool ok = painter_->end();
    painter_.reset();
    if (!ok) throw Failure(err::PrinterError);
    CheckState();
}

void QtPrinter::AbortDocument() {
    if (!painter_) return;
    // Must come before end(), which would complete the job instead of dropping it.
    if (printer_ && painter_->isActive()) printer_->abort();
    if (painter_->isActive()) painter_->end();
    painter_.reset();
}

} // namespace tukan
