/*
 * Prints the service history to a recording printer and compares the result line by line, then
 * reads the same rows while another table is open. SetUp provides one attachment for each way of
 * printing: a picture, a PDF of two pages, a text file that is only listed, and a file deleted
 * after it was attached. The first test prints from the open table without saving; the second
 * saves first, because the rows must then come from disk.
 */
#include "attachments/Pages.h"
#include "attachments/RowAttachments.h"
#include "attachments/ServiceHistory.h"
#include "attachments/ServiceHistoryMenu.h"
#include "attachments/widgets/AttachmentsFixture.h"
#include "support/RecordingPrinter.h"

#include <QPainter>
#include <QPdfWriter>

#include <filesystem>

namespace tukan {
namespace {

namespace fs = std::filesystem;

struct ServiceHistory : test::AttachmentsFixture {
    void SetUp() override {
        OpenMaintenance();
        // A receipt of two pages, as a scanner writes one.
        QPdfWriter pdf(QString::fromStdString(Outside("scan.pdf").string()));
        pdf.setPageSize(QPageSize(QPageSize::A5));
        QPainter p(&pdf);
        p.drawText(QPointF(100, 100), "Quick Lube, oil and filter, 39.95");
        pdf.newPage();
        p.drawText(QPointF(100, 100), "Page two");
        // Ending the painter completes the PDF on disk. It has to happen before the file is
        // attached below.
        p.end();
        outside.Write("notes.txt", "kept in the glovebox");
        Rows()->AttachToRow(1, {Outside("photo.png"), Outside("scan.pdf"), Outside("notes.txt")});
        Rows()->AttachToRow(3, {Outside("invoice.pdf")});
        // The link stays while its file is gone, which gives the "missing from the folder" line.
        fs::remove(folder.Path() / "ABC123 Attachments" / "2026-05-01 Maintenance invoice.pdf");
    }
};

TEST_F(ServiceHistory, PrintsEveryServiceWithItsReceiptsAfterIt) {
    test::RecordingPrinter printer;
    printer.pageHeight = 14000;
    attachments::QtPageSource pages;
    ASSERT_TRUE(attachments::CanDrawPdf());
    attachments::PrintServiceHistory(state, printer, pages);
    EXPECT_EQ(printer.ended, 1);
    // Neither the missing invoice nor the text file may raise a message; both are reported on the
    // paper instead.
    EXPECT_TRUE(prompter.boxes.empty());

    // The document line by line, blank lines left out, a picture as its pixels.
    std::vector<std::string> printed;
    // `line` is the number of the last line, so it is included. Texts on one line are joined, and
    // a picture is added to the line it was drawn on.
    for (int l = 0; l <= printer.line; ++l) {
        std::string text;
        for (const std::string& t : printer.LineTexts(l)) text += t;
        for (const auto& p : printer.pictures) {
            if (p.line == l) text += "[" + std::to_string(p.pixelsWide) + "x" + std::to_string(p.pixelsHigh) + "]";
        }
        if (!text.empty()) printed.push_back(text);
    }
    EXPECT_EQ(printed, (std::vector<std::string>{
                           "Service History of My Car",
                           "License plate ABC123, 3 services, printed 12/22/2026",
                           "3/4/26   Oil change",
                           "Mileage: 48,210.0   Mechanic: Quick Lube   Cost: $39.95",
                           "Attached: 2026-03-04 Maintenance photo.png, 2026-03-04 Maintenance scan.pdf, "
                           "2026-03-04 Maintenance notes.txt",
                           "2026-03-04 Maintenance photo.png",
                           "[1400x1050]",
                           "2026-03-04 Maintenance scan.pdf, page 1 of 2",
                           "[1341x1900]",
                           "2026-03-04 Maintenance scan.pdf, page 2 of 2",
                           "[1341x1900]",
                           "2026-03-04 Maintenance notes.txt: listed by name, its kind of file is not printed",
                           "1/10/26   Tyres",
                           "Mileage: 47,000.0   Mechanic: Tyre Shop   Cost: $420.00",
                           "5/1/26   Brakes",
                           "Mileage: 50,000.0   Mechanic: Garage   Cost: $310.00",
                           "Attached: 2026-05-01 Maintenance invoice.pdf",
                           "2026-05-01 Maintenance invoice.pdf: missing from the folder ABC123 Attachments",
                       }));

    // The photo as wide as the page, each PDF page as high as most of it, each on a page of its own.
    ASSERT_EQ(printer.pictures.size(), 3u);
    // The photo is limited by the width: 10000 * 1050 / 1400 = 7500, which fits the page height of
    // 14000.
    EXPECT_DOUBLE_EQ(printer.pictures[0].width, 10000);
    EXPECT_DOUBLE_EQ(printer.pictures[0].height, 7500);
    for (int i : {1, 2}) {
        // The PDF pages are limited by the height: 14000 - 400 = 13600. At the A5 ratio of 148 to
        // 210 that is about 9585 wide, still within 10000. The tolerance allows for whole pixels,
        // as 1341 / 1900 is 0.7058 and not 0.7048.
        EXPECT_DOUBLE_EQ(printer.pictures[i].height, 14000 - 2 * 200) << i;
        EXPECT_NEAR(printer.pictures[i].width / printer.pictures[i].height, 148.0 / 210.0, 0.01) << i;
    }
    EXPECT_LT(printer.pictures[0].page, printer.pictures[1].page);
    EXPECT_LT(printer.pictures[1].page, printer.pictures[2].page);
}

TEST_F(ServiceHistory, FromAnotherTableItPrintsTheMaintenanceTableAsSaved) {
    // Saved before the switch, as SetUp leaves the attachments unsaved and the rows are read from
    // disk once gasoline is open.
    window->SaveShownTable();
    window->SwitchMode(Gasoline);
    ASSERT_EQ(state.CurrentMode, Gasoline);
    const std::vector<attachments::ServiceRow> rows = attachments::ServiceRows(state);
    ASSERT_EQ(rows.size(), 3u);
    // Cells count from 0: date, mileage, service.
    EXPECT_EQ(rows[0].cells[2], "Oil change");
    EXPECT_EQ(rows[0].names.size(), 3u);
    // The deleted invoice is still named, so the names come from the links and not from what the
    // folder holds.
    EXPECT_EQ(rows[2].names, std::vector<std::string>{"2026-05-01 Maintenance invoice.pdf"});
    // The menu entry is there for a vehicle, whatever table shows.
    EXPECT_TRUE(Action("MPrintServiceHistory")->isEnabled());
}

} // namespace
} // namespace tukan
