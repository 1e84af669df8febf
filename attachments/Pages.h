#pragma once

#include <QImage>
#include <QSize>

#include <filesystem>

namespace tukan::attachments {

// Qt's readers of attached files: images through the image plugins (turned
// as the camera says), PDF pages through Qt PDF where the build has it.

// True when this build can draw PDF pages.
bool CanDrawPdf();
// How many pages the file shows when printed: 1 for an image Qt reads, a
// PDF's pages, 0 for anything else.
int PageCount(const std::filesystem::path& path);
// Page `page` (from 0) drawn to fit `box`; a null image when it cannot be.
QImage DrawPage(const std::filesystem::path& path, int page, QSize box);

} // namespace tukan::attachments
