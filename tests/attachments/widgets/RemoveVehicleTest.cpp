/*
 * Removes two vehicles through the vehicle window and checks that the question names the number of
 * files in a vehicle's attachments folder, and that those files are still there afterwards.
 */
#include "support/MainWindowFixture.h"
#include "vehicles/VehicleGrid.h"
#include "vehicles/VehicleList.h"

#include <QPushButton>

#include <filesystem>

namespace tukan {
namespace {

using test::Find;

struct RemoveVehicle : test::MainWindowFixture {};

TEST_F(RemoveVehicle, TheQuestionSaysHowManyAttachedFilesStayInTheFolder) {
    Write(kVehicleListFile, "\"Van\",\"VAN1\",\"1/15/1995\",\"850.0\"\r\n\"Truck\",\"TRK9\",\"1/15/1995\",\"850.0\"\r\n");
    // No links file is written, so the 2 in the question must come from the files in the folder.
    std::filesystem::create_directories(folder.Path() / "VAN1 Attachments");
    Write("VAN1 Attachments/2026-03-04 Maintenance receipt.pdf", "%PDF");
    Write("VAN1 Attachments/2026-03-04 Maintenance photo.jpg", "JPEG");
    ShowMainWindow();
    test::OnNextModal([&](QWidget* chooser) {
        auto* grid = Find<VehicleGrid>(chooser, "VehicleGrid");
        // The lower row goes first: removing row 2, the truck, leaves the van at row 1.
        for (int row : {2, 1}) {
            grid->SetCurrentRow(row);
            QTest::mouseClick(Find<QPushButton>(chooser, "RemoveVehicleButton"), Qt::LeftButton);
        }
        QTest::mouseClick(Find<QPushButton>(chooser, "CloseButton"), Qt::LeftButton);
    });
    window->OnVehicleMenu();
    // Stops here if boxes are missing, as the indexes below would run past the end. The truck's
    // question is box 0, the van's box 2.
    ASSERT_GE(prompter.boxes.size(), 3u);
    // The truck has none; the van's two stay, as its data files do.
    EXPECT_EQ(prompter.boxes[0].text, "Delete the highlighted vehicle?");
    EXPECT_EQ(prompter.boxes[2].text,
              "Delete the highlighted vehicle?\rIts 2 attached files stay in the folder VAN1 Attachments.");
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "VAN1 Attachments" / "2026-03-04 Maintenance photo.jpg"));
}

} // namespace
} // namespace tukan
