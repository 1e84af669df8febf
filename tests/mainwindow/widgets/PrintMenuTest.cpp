/*
 * Drives the Print menu entry through a real print dialog, with the output sent to a PDF in the
 * test's folder. Open puts a one-row table on screen, AnswerDialog arranges the reply, and
 * triggering MPrint then runs the dialog and the printing. The order matters: the reply must be in
 * place before the trigger. State carries the last output file from one print to the next, which
 * the dialog offers again.
 */
#include "mainwindow/MainWindow.h"

#include "support/MainWindowFixture.h"
#include "support/WindowHelpers.h"

#include <QPrintDialog>
#include <QPrinter>

namespace tukan {
namespace {

using test::Find;

struct PrintMenuTest : test::MainWindowFixture {
    void Open(int mode) {
        UseVehicle();
        state.CurrentMode = mode;
        state.PrinterFontName = "DejaVu Sans";
        Write("ABC123.1DT", "\"My Car\",\"1/15/95\",\"850.0\"\r\n\"1/5/26\",1000,1250.5,10.5,3.199,\"Full\"\r\n");
        ShowMainWindow();
    }
    // Answers the print dialog the menu entry opens: into `pdf`, or cancelled when empty.
    // `offered` takes the file the dialog offers when it opens.
    void AnswerDialog(const std::string& pdf, std::string* seen, std::string* offered = nullptr) {
        // The dialog is answered from inside trigger(), so the handler is set up beforehand and
        // reports through pointers. The strings behind them must live until the trigger returns.
        test::OnNextModal([this, pdf, seen, offered](QWidget* w) {
            auto* dialog = qobject_cast<QPrintDialog*>(w);
            if (!dialog) {
                *seen = "not a print dialog";
                w->close();
                return;
            }
            *seen = test::Str(dialog->objectName());
            // Read before setOutputFileName below replaces it, otherwise the answer would be
            // reported instead of the offer.
            if (offered) *offered = test::Str(dialog->printer()->outputFileName());
            if (pdf.empty()) {
                dialog->reject();
                return;
            }
            // PDF output to a file needs no physical printer on the machine that runs the test.
            dialog->printer()->setOutputFormat(QPrinter::PdfFormat);
            dialog->printer()->setOutputFileName(QString::fromStdString((folder.Path() / pdf).string()));
            dialog->done(QDialog::Accepted);
        });
    }
};

TEST_F(PrintMenuTest, PrintOpensThePrintDialogAndPrintsTheTableIntoTheChosenFile) {
    Open(Gasoline);
    std::string seen;
    AnswerDialog("gas.pdf", &seen);
    Find<QAction>(window.get(), "MPrint")->trigger();
    EXPECT_EQ(seen, "CMDialog1");
    EXPECT_TRUE(prompter.boxes.empty());
    // A PDF starts with these five bytes, so the check holds whatever fonts or layout the page
    // uses.
    EXPECT_EQ(Read("gas.pdf").substr(0, 5), "%PDF-");
    // The counts must match: a busy state left behind after printing would make them differ.
    EXPECT_EQ(prompter.busy, prompter.normal);
}

TEST_F(PrintMenuTest, ThePrintDialogOffersTheLastFileOfTheRun) {
    Open(Gasoline);
    // The "unset" start value tells an empty offer from a handler that did not run.
    std::string seen, offered = "unset";
    AnswerDialog("first.pdf", &seen, &offered);
    Find<QAction>(window.get(), "MPrint")->trigger();
    EXPECT_EQ(offered, "");
    const std::string first = (folder.Path() / "first.pdf").string();
    EXPECT_EQ(state.PrintOutputFile, first);

    // A cancelled dialog leaves the file remembered as it was.
    AnswerDialog("", &seen, &offered);
    Find<QAction>(window.get(), "MPrint")->trigger();
    EXPECT_EQ(offered, first);
    AnswerDialog("second.pdf", &seen, &offered);
    Find<QAction>(window.get(), "MPrint")->trigger();
    EXPECT_EQ(offered, first);
    EXPECT_EQ(state.PrintOutputFile, (folder.Path() / "second.pdf").string());
    // The cancelled run in the middle added no file: the table and two PDFs are the whole folder.
    EXPECT_EQ(Listing(), "ABC123.1DT;first.pdf;second.pdf;");
}

TEST_F(PrintMenuTest, CancellingThePrintDialogPrintsNothing) {
    Open(Gasoline);
    std::string seen;
    AnswerDialog("", &seen);
    Find<QAction>(window.get(), "MPrint")->trigger();
    EXPECT_EQ(seen, "CMDialog1");
    EXPECT_TRUE(prompter.boxes.empty());
    EXPECT_EQ(Listing(), "ABC123.1DT;");
}

} // namespace
} // namespace tukan
