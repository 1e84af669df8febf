/*
 * Drives the print button through a real print dialog that a callback answers. AnswerDialog has to
 * come before ClickPrint, because the callback must be waiting when the modal dialog appears. The
 * callback leaves the dialog's name in `seen`, which the tests compare after the click.
 */
#include "statistics/StatisticsWindow.h"
#include "statistics/StatsFixture.h"
#include "support/WindowHelpers.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

namespace tukan {
namespace {

struct PrintButtonTest : test::StatsFixture {
    std::unique_ptr<StatisticsWindow> window;
    std::string seen;

    void Open() {
        state.PrinterFontName = "DejaVu Sans";
        window = std::make_unique<StatisticsWindow>(state, nullptr);
        test::ShowActive(window.get());
    }
    // Answers the next print dialog: into `pdf`, or cancelled when empty.
    void AnswerDialog(const std::string& pdf) {
        // The callback runs after this function has returned, so it holds its own copy of `pdf`.
        test::OnNextModal([this, pdf](QWidget* w) {
            auto* dialog = qobject_cast<QPrintDialog*>(w);
            if (!dialog) {
                // Another kind of window is noted and closed, so the test fails on `seen` instead
                // of waiting on an open modal window.
                seen = "not a print dialog";
                w->close();
                return;
            }
            seen = test::Str(dialog->objectName());
            if (pdf.empty()) {
                dialog->reject();
                return;
            }
            dialog->printer()->setOutputFormat(QPrinter::PdfFormat);
            dialog->printer()->setOutputFileName(QString::fromStdString((folder.Path() / pdf).string()));
            // done() sets the accepted result directly, without going through the dialog's
            // accept().
            dialog->done(QDialog::Accepted);
        });
    }
    void ClickPrint() { QTest::mouseClick(test::Find<QPushButton>(window.get(), "PrintButton"), Qt::LeftButton); }
};

TEST_F(PrintButtonTest, PrintsTheReportIntoTheFileChosenInThePrintDialog) {
    Table(Gasoline, {{"3/1/25", "500", "700", "10", "4"}});
    Open();
    QTest::mouseClick(test::Find<QPushButton>(window.get(), "ReCalcButton"), Qt::LeftButton);
    AnswerDialog("stats.pdf");
    ClickPrint();
    EXPECT_EQ(seen, "CMDialog1");
    EXPECT_TRUE(prompter.boxes.empty());
    EXPECT_EQ(Read("stats.pdf").substr(0, 5), "%PDF-");
    EXPECT_EQ(prompter.busy, prompter.normal);
}

TEST_F(PrintButtonTest, CancellingThePrintDialogPrintsNothing) {
    Open();
    AnswerDialog("");
    ClickPrint();
    EXPECT_EQ(seen, "CMDialog1");
    EXPECT_TRUE(prompter.boxes.empty());
    // This test writes no table files, so an empty listing shows that the cancelled print left
    // nothing behind.
    EXPECT_EQ(Listing(), "");
    EXPECT_EQ(prompter.busy, prompter.normal);
}

} // namespace
} // namespace tukan
