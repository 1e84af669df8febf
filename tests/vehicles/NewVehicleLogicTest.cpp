/*
 * Tests the way from a vehicle's typed data to its record in the list file, for new vehicles and
 * for edits. An entry is checked, turned into its stored form and written; a refusal or a failed
 * write shows one message and leaves the list, its change mark and the file as they were. The list
 * counts from 1, and loading leaves a counted blank entry after the last vehicle, which explains
 * many of the counts here. The key filters and paste cleaners are tested apart, since they only
 * limit what a box can hold.
 */
#include "vehicles/NewVehicleLogic.h"

#include "support/EuroVehicle.h"
#include "support/StateFixture.h"
#include "units/UnitsFile.h"
#include "vehicles/VehicleFixtures.h"
#include "vehicles/VehicleList.h"

#include <cerrno>

namespace tukan {
namespace {

using test::kBlankLine;
using test::NumberedVehicles;
using test::VehicleLine;

const std::string kAllInformation = "All information is necessary to enter a new vehicle";
const std::string kBadDate =
    "Date is not in a valid format. Type the date as month/day/year, for example 4/15/25.";
const std::string kComma = "Use a point for decimals: 44.1";
const std::string kBadMileage = "Start mileage is not in a valid format";
const std::string kMileageRange = "Start mileage must be between 0 and 1,000,000 miles";
const std::string kDuplicate = "Error: A vehicle with this license plate has already been entered into the list";

struct NewVehicleLogic : test::StateFixture {
    // i counts from 1, as the list does.
    const VehicleRecord& Entry(int i) const { return state.VehicleList[static_cast<std::size_t>(i)]; }
};

TEST_F(NewVehicleLogic, ChecksRunInOrderAndTheFirstFailingOneIsShown) {
    struct Case {
        NewVehicleEntry entry;
        std::string message; // "" when it passes
    };
    // A row that fails several checks shows the first: missing name, plate or date, then the form
    // of the date, then the mileage. An empty mileage counts as a bad format, not as missing
    // information. A comma passes only as a thousands mark, so 41,200 is accepted and 41,2 is not.
    // Both ends of the range, 0 and 1000000, are allowed.
    const std::vector<Case> cases = {
        {{"", "ABC1", "1/1/2000", "5"}, kAllInformation},
        {{"Car", "", "1/1/2000", "5"}, kAllInformation},
        {{"Car", "ABC1", "", "5"}, kAllInformation},
        {{"", "", "not a date", "x"}, kAllInformation},
        {{"Car", "ABC1", "13/1/2000", "5"}, kBadDate},
        {{"Car", "ABC1", "2/30/2001", "5"}, kBadDate},
        {{"Car", "ABC1", "1/1/2000'", "5"}, kBadDate},
        {{"Car", "ABC1", "not a date", ""}, kBadDate},
        {{"Car", "ABC1", "1/1/2000", ""}, kBadMileage},
        {{"Car", "ABC1", "1/1/2000", "."}, kBadMileage},
        {{"Car", "ABC1", "1/1/2000", "1.2.3"}, kBadMileage},
        {{"Car", "ABC1", "1/1/2000", "41,2"}, kComma},
        {{"Car", "ABC1", "1/1/2000", "12,5"}, kComma},
        {{"Car", "ABC1", "1/1/2000", "1,2,3"}, kComma},
        {{"Car", "ABC1", "1/1/2000", "41,200"}, ""},
        {{"Car", "ABC1", "1/1/2000", "1000000.1"}, kMileageRange},
        {{"Car", "ABC1", "1/1/2000", "-1"}, kMileageRange},
        {{"Car", "ABC1", "1/1/2000", "1000000"}, ""},
        {{"Car", "ABC1", "1/1/2000", "0"}, ""},
        {{"Car", "ABC1", "1/15/95", "850"}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry.Name + "|" + c.entry.Plate + "|" + c.entry.StartDate + "|" + c.entry.StartMileage);
        EXPECT_EQ(CheckNewVehicle(c.entry, 2026), c.message);
        // Entering an accepted row would add a vehicle and break the count of 0 below.
        if (c.message.empty()) continue;
        prompter.boxes.clear();
        EXPECT_FALSE(EnterNewVehicle(state, c.entry));
        ASSERT_EQ(prompter.boxes.size(), 1u);
        EXPECT_EQ(prompter.boxes[0].text, c.message);
        EXPECT_EQ(prompter.boxes[0].caption, "Tukan");
        EXPECT_EQ(prompter.boxes[0].buttons, Buttons::OK);
        EXPECT_EQ(prompter.boxes[0].icon, Icon::None);
    }
    EXPECT_EQ(state.VehicleCount, 0);
    EXPECT_FALSE(folder.Has(kVehicleListFile));
}

TEST_F(NewVehicleLogic, StoredRecordHasUpperCasePlateLongDateAndGroupedMileage) {
    struct Case {
        NewVehicleEntry entry;
        VehicleRecord stored;
    };
    // Dates lose leading zeros and dashes and get a four-digit year: seen from 2026, 44 becomes
    // 2044 and 46 becomes 1946. The mileage is rounded to one decimal and grouped, so 1234.56
    // becomes 1,234.6, and -0 loses its sign. Blanks around the name stay.
    const std::vector<Case> cases = {
        {{"My Car", "abc12", "1/15/95", "850"}, {"My Car", "ABC12", "1/15/1995", "850.0"}},
        {{"Big", "Z9", "01/05/2026", "1000000"}, {"Big", "Z9", "1/5/2026", "1,000,000.0"}},
        {{" spaced ", "q", "12-31-1999", "1234.56"}, {" spaced ", "Q", "12/31/1999", "1,234.6"}},
        {{"Zero", "Z0", "2/29/2024", "0"}, {"Zero", "Z0", "2/29/2024", "0.0"}},
        {{"Half", "H1", "3/3/44", ".05"}, {"Half", "H1", "3/3/2044", "0.1"}},
        {{"Neg zero", "N0", "3/3/46", "-0"}, {"Neg zero", "N0", "3/3/1946", "0.0"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RecordFor(c.entry, 2026), c.stored) << c.entry.Name;
    }
}

TEST_F(NewVehicleLogic, FirstVehicleOfAnEmptyListMakesAFileOfOneRecord) {
    EXPECT_TRUE(EnterNewVehicle(state, {"My Car", "abc123", "1/15/95", "850"}));
    EXPECT_TRUE(prompter.boxes.empty());
    EXPECT_EQ(state.VehicleCount, 1);
    EXPECT_EQ(state.VehicleListChanged, 1);
    // Nothing was loaded before, so no blank entry precedes the vehicle in the file.
    EXPECT_EQ(folder.Read(kVehicleListFile), VehicleLine("My Car", "ABC123", "1/15/1995", "850.0"));
    // Adding does not make the vehicle current.
    EXPECT_EQ(state.CurrentVehicle, VehicleRecord{});
}

TEST_F(NewVehicleLogic, APlateTypedWithBlanksAndDashesIsKeptAsItsLettersAndDigits) {
    folder.Write(kVehicleListFile, VehicleLine("A", "MAB1234", "1/1/1991", "1.0"));
    ASSERT_EQ(LoadVehicleList(state), ListLoad::Complete);
    // The same plate written another way is the same vehicle.
    EXPECT_FALSE(EnterNewVehicle(state, {"B", "m-ab 1234", "2/2/02", "2"}));
    ASSERT_EQ(prompter.boxes.size(), 1u);
    EXPECT_EQ(prompter.boxes[0].text, kDuplicate);
    EXPECT_TRUE(EnterNewVehicle(state, {"C", "M-CD 56", "2/2/02", "2"}));
    // The blank record between the two is the last entry of the load: the new vehicle goes after
    // it, not into it.
    EXPECT_EQ(folder.Read(kVehicleListFile), VehicleLine("A", "MAB1234", "1/1/1991", "1.0") + kBlankLine +
                                                 VehicleLine("C", "MCD56", "2/2/2002", "2.0"));
    // Blanks and dashes alone are no plate.
    prompter.boxes.clear();
    // The check looks at what remains of the plate, so this is the same as an empty box.
    EXPECT_FALSE(EnterNewVehicle(state, {"D", " - ", "2/2/02", "2"}));
    ASSERT_EQ(prompter.boxes.size(), 1u);
    EXPECT_EQ(prompter.boxes[0].text, "All information is necessary to enter a new vehicle");
}

TEST_F(NewVehicleLogic, AfterALoadTheFileKeepsTheBlankEntryBeforeTheNewVehicle) {
    folder.Write(kVehicleListFile, VehicleLine("A", "P1", "1/1/1991", "1.0"));
    ASSERT_EQ(LoadVehicleList(state), ListLoad::Complete);
    EXPECT_TRUE(EnterNewVehicle(state, {"B", "p2", "2/2/02", "2"}));
    EXPECT_EQ(folder.Read(kVehicleListFile),
              VehicleLine("A", "P1", "1/1/1991", "1.0") + kBlankLine + VehicleLine("B", "P2", "2/2/2002", "2.0"));
    ASSERT_EQ(LoadVehicleList(state), ListLoad::Complete);
    // A, the blank and B already made 3 entries before the reload, so loading again does not
    // lengthen the list.
    EXPECT_EQ(state.VehicleCount, 3);
}

TEST_F(NewVehicleLogic, APlateAlreadyInTheListIsRefusedWhateverItsCase) {
    // The second plate is in lower case in the file, so typing XY9 shows that case is ignored on
    // both sides.
    folder.Write(kVehicleListFile, VehicleLine("A", "ABC12", "1/1/1991", "1.0") + VehicleLine("B", "xy9", "1/1/1991", "1.0"));
    ASSERT_EQ(LoadVehicleList(state), ListLoad::Complete);
    const std::string before = folder.Read(kVehicleListFile);
    for (const char* plate : {"ABC12", "abc12", "aBc12", "XY9"}) {
        prompter.boxes.clear();
        EXPECT_FALSE(EnterNewVehicle(state, {"New", plate, "1/1/1991", "5"})) << plate;
        ASSERT_EQ(prompter.boxes.size(), 1u);
        EXPECT_EQ(prompter.boxes[0].text, kDuplicate);
        EXPECT_EQ(prompter.boxes[0].caption, "Tukan");
    }
    EXPECT_EQ(state.VehicleCount, 3);
    EXPECT_EQ(state.VehicleListChanged, 0);
    EXPECT_EQ(folder.Read(kVehicleListFile), before);
    EXPECT_TRUE(PlateInList(state, "abc12"));
    // A plate must match as a whole; ABC1 is only the start of ABC12.
    EXPECT_FALSE(PlateInList(state, "ABC1"));
}

TEST_F(NewVehicleLogic, FullListFailsAndLosesNothingInTheFile) {
    // 499 vehicles and the blank last entry use all 500 entries.
    folder.Write(kVehicleListFile, NumberedVehicles(499));
    ASSERT_EQ(LoadVehicleList(state), ListLoad::Complete);
    ASSERT_EQ(state.VehicleCount, 500);
    // The vehicle would need entry 501. The failure has to come before the list is written, since
    // the file must still hold its 499 vehicles.
    EXPECT_FALSE(EnterNewVehicle(state, {"One more", "MORE1", "1/1/1991", "5"}));
    ASSERT_EQ(prompter.boxes.size(), 1u);
    EXPECT_EQ(prompter.boxes[0].text, "Error entering new vehicle: Subscript out of range (Error # 9- 6- 0- 501)");
    EXPECT_EQ(prompter.boxes[0].caption, "Tukan");
    EXPECT_EQ(state.VehicleCount, 500);
    EXPECT_EQ(state.VehicleListChanged, 0);
    EXPECT_EQ(folder.Read(kVehicleListFile), NumberedVehicles(499));
}

TEST_F(NewVehicleLogic, FailedWriteLeavesListAndFileAsTheyWereSoARetryCanSucceed) {
    folder.Write(kVehicleListFile, VehicleLine("A", "P1", "1/1/1991", "1.0"));
    ASSERT_EQ(LoadVehicleList(state), ListLoad::Complete);
    // Only the next write fails, which lets the retry below go through.
    files.FailAt(FileSystem::Op::Write, 1, ENOSPC);
    const NewVehicleEntry entry{"B", "P2", "2/2/2002", "2"};
    EXPECT_FALSE(EnterNewVehicle(state, entry));
    ASSERT_EQ(prompter.boxes.size(), 1u);
    EXPECT_EQ(prompter.boxes[0].text, "Error entering new vehicle: Disk full (Error # 61- 7- 4- 3)");
    EXPECT_EQ(state.VehicleCount, 2);
    // Entry 3 is where the vehicle was to go, behind A and the blank. It must be cleared again, or
    // the list in memory would show a vehicle the file does not have.
    EXPECT_EQ(Entry(3), VehicleRecord{});
    EXPECT_EQ(state.VehicleListChanged, 0);
    EXPECT_EQ(folder.Read(kVehicleListFile), VehicleLine("A", "P1", "1/1/1991", "1.0"));

    prompter.boxes.clear();
    EXPECT_TRUE(EnterNewVehicle(state, entry));
    EXPECT_TRUE(prompter.boxes.empty());
    EXPECT_EQ(state.VehicleCount, 3);
}

TEST_F(NewVehicleLogic, KeyFiltersLetThroughOnlyWhatEachBoxTakes) {
    struct Case {
        // Takes a key code and returns the code to insert, or 0 for none.
        int (*filter)(int);
        const char* box;
        std::vector<int> kept;
        std::vector<int> discarded;
    };
    // Codes such as '/', ':', '@' and '[' lie right beside the digits and letters in ASCII, so a
    // range that is one too wide shows up. Backspace, code 8, must pass or typing could not be
    // corrected.
    const std::vector<Case> cases = {
        {&FilterPlateKey, "plate", {'a', 'z', 'A', 'Z', '0', '9', ' ', '-', 8, 13}, {'.', '/', ':', '@', '[', '`', '{', '~', 200}},
        {&FilterMileKey, "mileage", {'0', '9', '.', ',', 8}, {' ', '-', '/', '+', ':', 'a', 'E', 233}},
        {&FilterNameKey, "name", {'a', ' ', '-', '\'', '~', 127, 8}, {128, 233, 1000}},
        {&FilterDateKey, "date", {'1', '/', '-', 'x', ' ', 233}, {}},
    };
    for (const Case& c : cases) {
        for (int k : c.kept) EXPECT_EQ(c.filter(k), k) << c.box << " " << k;
        for (int k : c.discarded) EXPECT_EQ(c.filter(k), 0) << c.box << " " << k;
    }
    // A quote becomes an apostrophe in the name and date boxes. A date with one is then refused as
    // malformed, like 1/1/2000' in the first test. The other two boxes drop the quote.
    EXPECT_EQ(FilterNameKey('"'), '\'');
    EXPECT_EQ(FilterDateKey('"'), '\'');
    EXPECT_EQ(FilterPlateKey('"'), 0);
    EXPECT_EQ(FilterMileKey('"'), 0);
}

TEST_F(NewVehicleLogic, APlateIsKeptAsItsLettersAndDigitsInCapitals) {
    struct Case {
        const char* typed;
        const char* stored;
    } cases[] = {
        {"M-AB 1234", "MAB1234"}, {"m ab-12", "MAB12"}, {"ABC123", "ABC123"}, {"- -", ""}, {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(StoredPlate(c.typed), c.stored) << c.typed;
    for (int code : {int{'A'}, int{'z'}, int{'0'}, int{'9'}}) EXPECT_TRUE(PlateCharCounts(code)) << code;
    // 196 and -1 lie outside ASCII and must give a plain false. The int{} wrappers give the list
    // the single element type it needs.
    for (int code : {int{' '}, int{'-'}, int{'.'}, 196, -1}) EXPECT_FALSE(PlateCharCounts(code)) << code;
}

TEST_F(NewVehicleLogic, PastedTextIsCleanedToWhatTheBoxMayHold) {
    // Blanks, dashes and lower case may stay in the box, as StoredPlate is what removes or raises
    // them. Both bytes of the UTF-8 letter go.
    EXPECT_EQ(SanitizePlate("AB-12 c!\xc3\xa9/"), "AB-12 c");
    // A plate names the vehicle's files, so the dots and slash of a path must not survive.
    EXPECT_EQ(SanitizePlate("../x"), "x");
    EXPECT_EQ(SanitizeName("My \"Big\" Car"), "My 'Big' Car");
    EXPECT_EQ(SanitizeName("Caf\xc3\xa9"), "Caf\xc3\xa9");
    // Each control character becomes one blank, so CR LF leaves two.
    EXPECT_EQ(SanitizeName("Big\r\nRed\tCar\x7f\x1a"), "Big  Red Car  ");
}

struct EditVehicleLogic : test::StateFixture {
    // Two vehicles and no blank record; the load adds the blank as entry 3.
    const std::string before = VehicleLine("Blue Civc", "ABC123", "6/1/2024", "41.2") +
                               VehicleLine("Truck", "TRK9", "6/1/1998", "12,000.0");
    void SetUp() override {
        folder.Write(kVehicleListFile, before);
        ASSERT_EQ(LoadVehicleList(state), ListLoad::Complete);
    }
};

TEST_F(EditVehicleLogic, ChangesNameDateAndMileageAndKeepsThePlate) {
    // The plate handed in is not taken: it names the vehicle's data files.
    EXPECT_TRUE(EditVehicle(state, 1, {"Blue Civic", "XYZ", "6/1/24", "41,200"}));
    EXPECT_TRUE(prompter.boxes.empty());
    EXPECT_EQ(state.VehicleListChanged, 1);
    // Saving writes the blank last entry too, so the file now ends with a record that it did not
    // have before.
    EXPECT_EQ(folder.Read(kVehicleListFile), VehicleLine("Blue Civic", "ABC123", "6/1/2024", "41,200.0") +
                                                 VehicleLine("Truck", "TRK9", "6/1/1998", "12,000.0") + kBlankLine);
}

TEST_F(EditVehicleLogic, RefusesWhatANewVehicleRefusesAndChangesNothing) {
    struct Case {
        NewVehicleEntry entry;
        std::string message;
    };
    // The plate is empty in all the rows, yet the later ones get as far as the date and the
    // mileage: an edit does not ask for a plate.
    const std::vector<Case> cases = {
        {{"", "", "6/1/24", "5"}, kAllInformation},
        {{"Car", "", "", "5"}, kAllInformation},
        {{"Car", "", "13/45/24", "5"}, kBadDate},
        {{"Car", "", "6/1/24", ""}, kBadMileage},
        {{"Car", "", "6/1/24", "1000000.1"}, kMileageRange},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry.Name + "|" + c.entry.StartDate + "|" + c.entry.StartMileage);
        prompter.boxes.clear();
        EXPECT_FALSE(EditVehicle(state, 1, c.entry));
        ExpectMessages({c.message});
        // Loading turned 6/1/2024 into 6/1/24 but left the truck's 6/1/1998 as it was, so the
        // entry is compared with its loaded form and not with the text of the file.
        EXPECT_EQ(state.VehicleList[1], (VehicleRecord{"Blue Civc", "ABC123", "6/1/24", "41.2"}));
        EXPECT_EQ(state.VehicleListChanged, 0);
        EXPECT_EQ(folder.Read(kVehicleListFile), before);
    }
}

TEST_F(EditVehicleLogic, FailedWriteLeavesTheEntryAndTheFileAsTheyWere) {
    files.FailAt(FileSystem::Op::Write, 1, ENOSPC);
    EXPECT_FALSE(EditVehicle(state, 2, {"Pickup", "", "6/1/1998", "12000"}));
    ExpectMessages({"Error changing vehicle: Disk full (Error # 61- 7- 4- 2)"});
    EXPECT_EQ(state.VehicleList[2], (VehicleRecord{"Truck", "TRK9", "6/1/1998", "12,000.0"}));
    EXPECT_EQ(state.VehicleListChanged, 0);
    EXPECT_EQ(folder.Read(kVehicleListFile), before);
}

// Units written, then the list fails: the units go back too, as they were
// in the folder (no file for a vehicle that had none) and in the open vehicle.
TEST_F(EditVehicleLogic, AFailedListWritePutsTheUnitsBackAsTheyWere) {
    // Vehicle 2 is made the open one, so the edit concerns CurrentUnits as well as the file.
    state.CurrentVehicle = state.VehicleList[2];
    // false comes first, because the units file written in the second round stays in the folder.
    for (const bool hadFile : {false, true}) {
        SCOPED_TRACE(hadFile ? "with a units file" : "without a units file");
        VehicleUnits before;
        before.mark = DecimalMark::Comma;
        if (hadFile) {
            ASSERT_TRUE(WriteVehicleUnits(state.Files, prompter, "TRK9", before));
        } else {
            before = VehicleUnits{};
        }
        state.CurrentUnits = before;
        const std::string unitsBefore = folder.Has("TRK9.UDT") ? folder.Read("TRK9.UDT") : "none";
        prompter.boxes.clear();
        // The units are written first and the list second, so failing the second write leaves new
        // units to undo. The count starts here, after the setup write above.
        files.FailAt(FileSystem::Op::Write, 2, ENOSPC);
        NewVehicleEntry e{"Pickup", "", "6/1/1998", "12000", test::KmEuroUnits()};
        EXPECT_FALSE(EditVehicle(state, 2, e));
        ExpectMessages({"Error changing vehicle: Disk full (Error # 61- 7- 4- 2)"});
        EXPECT_EQ(folder.Has("TRK9.UDT") ? folder.Read("TRK9.UDT") : "none", unitsBefore);
        EXPECT_EQ(state.CurrentUnits, before);
        // this-> reaches the list text of the fixture, which the local before hides.
        EXPECT_EQ(folder.Read(kVehicleListFile), this->before);
    }
}

} // namespace
} // namespace tukan
