/*
 * Writes and reads the one-record .UDT file that keeps a vehicle's units under its plate. A
 * missing file stands for the default units, and a file that is damaged or unreadable gives the
 * default too, but with a message. The tests inject failures through files and then look at the
 * message boxes, at the bytes in the folder and at what a later read returns.
 */
#include "units/UnitsFile.h"

#include "support/StateFixture.h"
#include "support/EuroVehicle.h"

#include <gtest/gtest.h>

namespace tukan::test {
namespace {

using UnitsFile = StateFixture;

const VehicleUnits kEuro = tukan::test::KmEuroUnits();

TEST_F(UnitsFile, WrittenAsOneRecordAndReadBack) {
    ASSERT_TRUE(WriteVehicleUnits(files, prompter, "ABC123", kEuro));
    // The fields are distance, volume, economy, currency symbol, its position, decimal mark and
    // date order, and the record ends with CR LF.
    EXPECT_EQ(Read("ABC123.UDT"), "\"km\",\"L\",\"L/100 km\",\"€\",\"after\",\"comma\",\"d/m/y\"\r\n");
    EXPECT_EQ(ReadVehicleUnits(files, prompter, "ABC123"), kEuro);
    // A case-insensitive match finds the file under another spelling.
    EXPECT_EQ(ReadVehicleUnits(files, prompter, "abc123"), kEuro);
    EXPECT_TRUE(prompter.boxes.empty());
}

TEST_F(UnitsFile, EveryWordOfEveryField) {
    // The third record also shows that an empty currency symbol survives. Entry i here belongs to
    // entry i of bytes, so a new case needs both and a higher loop limit.
    const VehicleUnits cases[] = {
        {Distance::Miles, Volume::UsGallons, Economy::MpgUs, "$", false, DecimalMark::Point, DateOrder::MonthDayYear},
        {Distance::Miles, Volume::ImperialGallons, Economy::MpgImperial, "£", false, DecimalMark::Point,
         DateOrder::DayMonthYear},
        {Distance::Kilometres, Volume::Litres, Economy::KmPerLitre, "", true, DecimalMark::Comma,
         DateOrder::YearMonthDay},
    };
    const char* bytes[] = {
        "\"mi\",\"gal\",\"MPG\",\"$\",\"before\",\"point\",\"m/d/y\"\r\n",
        "\"mi\",\"imp gal\",\"MPG imp\",\"£\",\"before\",\"point\",\"d/m/y\"\r\n",
        "\"km\",\"L\",\"km/L\",\"\",\"after\",\"comma\",\"y-m-d\"\r\n",
    };
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(UnitsFileBytes(cases[i]), bytes[i]);
        EXPECT_EQ(ParseUnitsFile(bytes[i]), cases[i]);
    }
}

TEST_F(UnitsFile, DefaultVehicleWithoutAFileGetsNone) {
    Write("ABC123.1DT", "\"My Car\",\"1/15/95\",\"850.0\"\r\n");
    // Succeeds without making a file: the listing below still holds only the .1DT.
    ASSERT_TRUE(WriteVehicleUnits(files, prompter, "ABC123", VehicleUnits{}));
    EXPECT_EQ(Listing(), "ABC123.1DT;");
    EXPECT_TRUE(ReadVehicleUnits(files, prompter, "ABC123").IsDefault());
    // Going back to the default from other units rewrites the file.
    ASSERT_TRUE(WriteVehicleUnits(files, prompter, "ABC123", kEuro));
    ASSERT_TRUE(WriteVehicleUnits(files, prompter, "ABC123", VehicleUnits{}));
    EXPECT_EQ(Read("ABC123.UDT"), "\"mi\",\"gal\",\"MPG\",\"$\",\"before\",\"point\",\"m/d/y\"\r\n");
    EXPECT_TRUE(prompter.boxes.empty());
}

TEST_F(UnitsFile, DamagedFilesGiveTheDefaultWithAWarning) {
    // In turn: no record, too few fields, a symbol of four characters, an unknown word, and a
    // known word in the wrong case. One bad field discards the whole record.
    const char* damaged[] = {
        "",
        "\"km\",\"L\"\r\n",
        "\"km\",\"L\",\"L/100 km\",\"EURO\",\"after\",\"comma\",\"d/m/y\"\r\n",
        "\"km\",\"litres\",\"L/100 km\",\"€\",\"after\",\"comma\",\"d/m/y\"\r\n",
        "\"KM\",\"L\",\"L/100 km\",\"€\",\"after\",\"comma\",\"d/m/y\"\r\n",
    };
    for (const char* bytes : damaged) {
        prompter.boxes.clear();
        Write("ABC123.UDT", bytes);
        EXPECT_TRUE(ReadVehicleUnits(files, prompter, "ABC123").IsDefault()) << bytes;
        ASSERT_EQ(prompter.boxes.size(), 1u) << bytes;
        EXPECT_EQ(prompter.boxes[0].text,
                  "The units file ABC123.UDT is damaged: the vehicle is shown in miles, US gallons and dollars until "
                  "its units are chosen again with Edit... in the vehicle list.");
        EXPECT_EQ(prompter.boxes[0].caption, "Tukan Warning");
        EXPECT_EQ(Read("ABC123.UDT"), bytes) << "the file is left for the user";
    }
}

TEST_F(UnitsFile, LaterRecordsAndBareFieldsAreRead) {
    // Quotes are optional when reading, and the second record is ignored without a warning.
    Write("ABC123.UDT", "km,L,km/L,kr,after,comma,d/m/y\r\n\"more\",1\r\n");
    EXPECT_EQ(ReadVehicleUnits(files, prompter, "ABC123"),
              (VehicleUnits{Distance::Kilometres, Volume::Litres, Economy::KmPerLitre, "kr", true, DecimalMark::Comma,
                            DateOrder::DayMonthYear}));
    EXPECT_TRUE(prompter.boxes.empty());
}

TEST_F(UnitsFile, UnreadableFileAndFailedWriteAreReported) {
    ASSERT_TRUE(WriteVehicleUnits(files, prompter, "ABC123", kEuro));
    // The save depends on a rename, and failing it leaves the earlier file whole, as the read
    // after it shows.
    files.FailAt(FileSystem::Op::Rename, 1, ENOSPC);
    VehicleUnits other = kEuro;
    other.currency = "kr";
    EXPECT_FALSE(WriteVehicleUnits(files, prompter, "ABC123", other));
    EXPECT_EQ(Texts(), std::vector<std::string>{"Error saving the units of vehicle ABC123: Disk full (Error # 61- 2)"});
    EXPECT_EQ(ReadVehicleUnits(files, prompter, "ABC123"), kEuro);

    prompter.boxes.clear();
    // The file is sound this time but cannot be read, so the default comes with the system's
    // reason instead of the message about damage.
    files.FailAt(FileSystem::Op::Read, 1, EACCES);
    EXPECT_TRUE(ReadVehicleUnits(files, prompter, "ABC123").IsDefault());
    EXPECT_EQ(Texts(),
              std::vector<std::string>{"Error loading the units of vehicle ABC123: Permission denied (Error # 70- 2)"});
}

TEST_F(UnitsFile, PlateThatCannotNameAFile) {
    // The file that the plate "." would lead to, with valid units in it, so the default below
    // shows that the plate was refused and not that the file was missing.
    Write("..UDT", "\"km\",\"L\",\"km/L\",\"€\",\"after\",\"comma\",\"d/m/y\"\r\n");
    EXPECT_TRUE(ReadVehicleUnits(files, prompter, ".").IsDefault());
    EXPECT_FALSE(WriteVehicleUnits(files, prompter, "../X", kEuro));
    // One message only: the refused read stayed silent, the refused write did not.
    EXPECT_EQ(Texts(), std::vector<std::string>{
                           "Error saving the units of vehicle ../X: Bad file name or number (Error # 52- 1)"});
}

} // namespace
} // namespace tukan::test
