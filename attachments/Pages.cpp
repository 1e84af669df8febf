/*
 * Counts and draws the pages of an attached file. The first bytes decide, not the extension: a
 * file starting with "%PDF-" goes to Qt PDF where the build has it, anything else to Qt's image
 * reader. Each call opens the file anew and keeps nothing, and a file that cannot be read gives 0
 * pages or a null image.
 */
#include "attachments/Pages.h"

#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QString>

#ifdef TUKAN_HAVE_QT_PDF
#include <QPdfDocument>
#endif

namespace tukan::attachments {

namespace {

QString Name(const std::filesystem::path& path) { return QString::fromStdString(path.string()); }

bool IsPdf(const std::filesystem::path& path) {
    QFile f(Name(path));
    return f.open(QIODevice::ReadOnly) && f.read(5) == "%PDF-";
}

} // namespace

bool CanDrawPdf() {
#ifdef TUKAN_HAVE_QT_PDF
    return true;
#else
    return false;
#endif
}

int PageCount(const std::filesystem::path& path) {
    if (IsPdf(path)) {
#ifdef TUKAN_HAVE_QT_PDF
        QPdfDocument doc;
        if (doc.load(Name(path)) != QPdfDocument::Error::None) return 0;
        return doc.pageCount();
#else
        // A PDF stops here in a build without Qt PDF; it is not offered to the image reader.
        return 0;
#endif
    }
    QImageReader reader(Name(path));
    return reader.canRead() ? 1 : 0;
}

QImage DrawPage(const std::filesystem::path& path, int page, QSize box) {
    if (box.isEmpty()) return {};
    if (IsPdf(path)) {
#ifdef TUKAN_HAVE_QT_PDF
        QPdfDocument doc;
        if (doc.load(Name(path)) != QPdfDocument::Error::None || page < 0 || page >= doc.pageCount()) return {};
        // The page's size in points gives only its proportions: 595 x 842 in a box of 400 x 400
        // becomes 282 x 400.
        const QSize size = doc.pagePointSize(page).toSize().scaled(box, Qt::KeepAspectRatio);
        // A very narrow page can shrink to a width of 0.
        if (size.isEmpty()) return {};
        QImage image = doc.render(page, size);
        if (image.isNull()) return {};
        // Pages without a background of their own print on white.
        QImage white(image.size(), QImage::Format_RGB32);
        white.fill(Qt::white);
        // The painter is a temporary that ends with this statement, so painting is finished before
        // the image is returned.
        QPainter(&white).drawImage(0, 0, image);
        return white;
#else
        return {};
#endif
    }
    if (page != 0) return {};
    QImageReader reader(Name(path));
    // Must be set before the read, or a photo keeps the way the camera stored it.
    reader.setAutoTransform(true);
    QImage image = reader.read();
    if (image.isNull()) return {};
    // An image smaller than the box is enlarged to fit it.
    return image.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

} // namespace tukan::attachments
