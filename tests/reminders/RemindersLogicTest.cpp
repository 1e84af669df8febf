/*
 * Runs the reminders code against files, prompts and a main view that the fixtures stand in for. A
 * test writes a vehicle's reminder and table files, calls the banner, the reminder list, the entry
 * boxes or the saving of a table, and then checks the texts shown and the files left behind. The
 * figures rest on two facts shared through the fixture: the day is 22 December 2026 and the
 * current mileage is 20,120, taken from the gas file. Table tests need their file written before
 * the table is loaded, because saving tells new rows from old ones. The later tests repeat the
 * same reminders for vehicles with other distances, marks and date orders.
 */
#include "mainwindow/MainHandlers.h"
#include "reminders/RemindersBook.h"
#include "reminders/ReminderEntry.h"
#include "reminders/BannerLine.h"
#include "reminders/VehicleColumn.h"
#include "reminders/ServiceRows.h"
#include "storage/Table.h"
#include "support/RecordingMainView.h"
#include "support/StateFixture.h"
#include "units/UnitsFile.h"
#include "support/EuroVehicle.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace tukan::reminders {
namespace {

using namespace std::chrono;

// Takes year, month, day, unlike the month/day/year texts around it. The parts are wrapped in
// their chrono types, since a plain integer does not convert to them implicitly.
constexpr Date D(int y, unsigned m, unsigned d) { return Date{year{y}, month{m}, day{d}}; }

// Both table files start with this line and their records follow it, so the first record is row 1
// of the loaded table.
const std::string kHead = "\"My Car\",\"1/15/95\",\"850.0\"\r\n";
// End Mi. 20,120 on 12/20/26: the current mileage.
const std::string kGas = kHead + "\"12/1/26\",\"19,500\",\"19,800\",\"9\",\"3\",\"\"\r\n" +
                         "\"12/20/26\",\"19,800\",\"20,120\",\"9\",\"3\",\"\"\r\n";
// One service only, so row 2 is the first free one. Its day and mileage are the LastDoneDate and
// LastDoneMileage of Oil(), which makes the row one that the reminder already knows about.
const std::string kMaint = kHead + "\"6/20/26\",\"15,000\",\"Oil change\",\"Joe\",\"45\",\r\n";

// Overdue by mileage alone: due at 20,000 with 20,120 driven, while its date is still 12 days
// ahead. Both measures repeat, so marking it done has to move the date and the mileage.
Reminder Oil() {
    Reminder r;
    r.Text = "Oil change";
    r.DueDate = D(2027, 1, 3);
    r.DueMileage = 20000;
    r.RepeatMonths = 6;
    r.RepeatMiles = 5000;
    r.LastDoneDate = D(2026, 6, 20);
    r.LastDoneMileage = 15000;
    return r;
}

// Due by date only, in 12 days, and kept in the DMV table instead of the default one. The fixed
// schedule counts whole years from the anchor, so doing it early does not pull the next due day
// forward.
Reminder Registration() {
    Reminder r;
    r.Text = "Registration";
    r.Mode = DMV;
    r.DueDate = D(2027, 1, 3);
    r.RepeatMonths = 12;
    r.Repeat = Schedule::Fixed;
    r.Anchor = D(2025, 1, 3);
    return r;
}

// Due in 161 days, which is past the default window of 30 days. It is the reminder that must stay
// out of the banner until the window is widened.
Reminder Tyres() {
    Reminder r;
    r.Text = "Tyres";
    r.DueDate = D(2027, 6, 1);
    return r;
}

// The inherited state is constructed before the members of this struct, so view can be bound to it
// here. A test that needs reminders or a service table writes them itself.
struct Logic : test::StateFixture {
    test::RecordingMainView view{state};

    // Only the gas file is written, which is enough to give a current mileage. No reminder file
    // exists until a test calls Remind, and the banner test relies on that for its first check.
    void SetUp() override {
        UseVehicle();
        Write("ABC123.1DT", kGas);
    }
    // Replaces the whole file, so a second call does not add to the first. The order of the list
    // becomes the order in the file, and with it the index by which a reminder is removed.
    void Remind(const std::vector<Reminder>& list) { Write("ABC123.RMD", RemindersText(list)); }
    // Reads the file anew instead of asking a book, so a test sees what reached the disk. Only the
    // list is returned; a fault met while parsing is dropped here.
    std::vector<Reminder> Stored() { return ParseReminders(Read("ABC123.RMD"), 2026).List; }
    // The mode and the loaded rows are changed together, because the code under test takes the
    // mode as the table whose rows are in TableData.
    void OpenTable(int mode) {
        state.CurrentMode = mode;
        LoadTable(state, mode);
    }
};

// The reminder file is written again between the checks while the state stays the same, so the
// banner has to read the file at each call. It names one reminder and counts the others that are
// due soon or overdue; Tyres, 161 days away, is left out of that count at first.
TEST_F(Logic, TheBannerNamesTheMostUrgentReminderDueSoonOrOverdue) {
    EXPECT_EQ(BannerText(state), std::nullopt);
    Remind({Tyres()});
    EXPECT_EQ(BannerText(state), std::nullopt);
    Remind({Tyres(), Registration()});
    EXPECT_EQ(BannerText(state), "Registration due in 12 days");
    Remind({Tyres(), Registration(), Oil()});
    EXPECT_EQ(BannerText(state), "Oil change overdue by 120 miles (and 1 more)");
    // With 200 days as the window the 161 days of Tyres fall inside it, so the count goes from 1
    // to 2. Oil change stays in front because overdue comes before due soon.
    WriteSoonDefaults(files, SoonDefaults{200, 500});
    EXPECT_EQ(BannerText(state), "Oil change overdue by 120 miles (and 2 more)");
    // Add writes the number 1 after the title, and a file with 7 there is not read. The banner
    // then reports the file, since silence would look like having nothing due.
    Write("ABC123.RMD", "\"Tukan Reminders\",7\r\n");
    EXPECT_EQ(BannerText(state), "ABC123.RMD could not be read whole");
    // The damaged file is still on disk at this point, but with no vehicle open there is nothing
    // to report on.
    state.CurrentVehicle = {};
    EXPECT_EQ(BannerText(state), std::nullopt);
}

// The list is stored as Tyres, Registration, Oil change and shown in the reverse order. The index
// at the end of a row is the place in the file, not the place on the screen, so the first row
// shown carries 2.
TEST_F(Logic, TheWindowListsTheRemindersMostUrgentFirst) {
    Remind({Tyres(), Registration(), Oil()});
    RemindersBook book(state);
    EXPECT_EQ(book.Mileage(), 20120);
    // The current mileage is shown with one decimal, while the distances in the rows are rounded
    // to whole miles.
    EXPECT_EQ(MileageText(book.Mileage(), state.CurrentUnits), "20,120.0");
    EXPECT_EQ(book.Note(), "");
    std::vector<std::string> rows;
    for (const auto& r : book.Rows()) {
        rows.push_back(r.Text + "|" + r.DueDate + "|" + r.DueMileage + "|" + r.Left + "|" + r.Repeats + "|" + r.Table +
                       "|" + std::to_string(r.Index));
    }
    // An overdue reminder shows only the measure that has passed: Oil change is also due in 12
    // days, but its row speaks of the 120 miles alone. A measure the reminder lacks leaves its
    // column empty, as the mileage of Registration and the repeat of Tyres do.
    EXPECT_EQ(rows, (std::vector<std::string>{
                        "Oil change|1/3/27|20,000|overdue by 120 miles|every 5,000 miles or 6 months|Maintenance|2",
                        "Registration|1/3/27||in 12 days|every 12 months|DMV|1",
                        "Tyres|6/1/27||in 5 months||Maintenance|0",
                    }));
}

// No due is given, so both are counted: 22 December 2026 plus 6 months is 22 June 2027, and 20,120
// plus 5,000 is 25,120.
TEST_F(Logic, AddSchedulesTheFirstDueFromTodayAndTheCurrentMileageAndWritesTheFile) {
    RemindersBook book(state);
    Reminder oil;
    oil.Text = "Oil change";
    oil.RepeatMonths = 6;
    oil.RepeatMiles = 5000;
    ASSERT_TRUE(book.Add(oil));
    // Dates are stored with four digits of the year and mileages without a thousands mark,
    // whatever the screen shows. Optional values that were not given are written as empty fields
    // at the end of the record.
    EXPECT_EQ(Read("ABC123.RMD"),
              "\"Tukan Reminders\",1\r\n\"Oil change\",2,\"6/22/2027\",25120,6,5000,\"from done\",,,,,\r\n");
    ASSERT_EQ(book.Rows().size(), 1u);
    // The book shows the added reminder at once, without being opened again.
    EXPECT_EQ(book.Rows()[0].Left, "in 6 months / 5,000 miles");
    EXPECT_EQ(Texts(), std::vector<std::string>{});
}

// A reminder that could not be written must not stay in the book, or the window would show
// something that is gone at the next start. The list in memory and the one on disk are therefore
// both checked.
TEST_F(Logic, AFailedWriteKeepsTheListAsItWas) {
    Remind({Tyres()});
    RemindersBook book(state);
    // Set after Remind has stored its list and the book has read it, so that the failure meets the
    // write made by Add.
    files.FailAt(FileSystem::Op::Write, 1, ENOSPC);
    EXPECT_FALSE(book.Add(Oil()));
    ExpectMessages({"Error saving reminders to disk: Disk full (Error # 61- 3)"});
    ASSERT_EQ(book.Rows().size(), 1u);
    EXPECT_EQ(book.Rows()[0].Text, "Tyres");
    EXPECT_EQ(Stored(), std::vector<Reminder>{Tyres()});
}

// The argument of Remove is the index in the file. Oil change is the more urgent of the two and
// would be shown first, yet Remove(0) asks about Tyres, which is stored first.
TEST_F(Logic, RemoveAsksFirst) {
    Remind({Tyres(), Oil()});
    RemindersBook book(state);
    prompter.Queue(Answer::No);
    EXPECT_FALSE(book.Remove(0));
    EXPECT_EQ(Stored().size(), 2u);
    // Nothing is queued for this second question, and the prompter then answers Yes. The No before
    // it was used up by the first call.
    EXPECT_TRUE(book.Remove(0));
    EXPECT_EQ(Stored(), std::vector<Reminder>{Oil()});
    ASSERT_EQ(prompter.boxes.size(), 2u);
    EXPECT_EQ(prompter.boxes[0], (ScriptedPrompter::Box{"Remove the reminder `Tyres'?", "Tukan Warning", Buttons::YesNo,
                                                         Icon::Exclamation}));
}

// The title line is record 1 and Tyres record 2, so the broken line is record 3, the number given
// in the note. What was read before the fault stays usable.
TEST_F(Logic, ADamagedFileIsShownWithItsNoteAndKeptOnTheFirstChange) {
    const std::string damaged = RemindersText({Tyres()}) + "\"Oil\",9\r\n";
    Write("ABC123.RMD", damaged);
    RemindersBook book(state);
    EXPECT_EQ(book.Note(), "ABC123.RMD could not be read whole (Type mismatch in record 3): the reminders before the "
                           "fault are shown, and a change keeps the old file as a backup.");
    // The new file can hold only what was read plus the addition, so the old bytes are first kept
    // under another name. After the write the file is whole again, which is why the note is empty
    // below.
    ASSERT_TRUE(book.Add(Oil()));
    ExpectMessages({"ABC123.RMD had not loaded whole, so its old content was kept as ABC123.RMD.bak."});
    EXPECT_EQ(Read("ABC123.RMD.bak"), damaged);
    EXPECT_EQ(book.Note(), "");
}

// A refusal names a box as well as a message, and both are compared, so that the complaint and the
// box it points to cannot drift apart.
struct EntryCase {
    const char* name;
    ReminderEntry entry;
    EntryField field;
    const char* message;
};

// Table 2 and a schedule that is not fixed are the same in all the cases, as no refusal tested
// here depends on them. The due-soon boxes come last and default to empty, which few cases need to
// change.
ReminderEntry Entry(std::string text, std::string due, std::string dueMiles, std::string months, std::string miles,
                    std::string soonDays = "", std::string soonMiles = "") {
    return ReminderEntry{text, 2, due, dueMiles, months, miles, false, soonDays, soonMiles};
}

// The boxes are refused at the case's box with its message.
void ExpectRefused(const EntryCase& c, const VehicleUnits& units, const SoonDefaults& defaults) {
    SCOPED_TRACE(c.name);
    auto parsed = ParseEntry(c.entry, Reminder{}, 2026, defaults, units);
    // A failed ASSERT leaves this helper only, so the calling loop still goes on to its next case.
    // It also keeps std::get below from throwing when a reminder was parsed instead.
    ASSERT_TRUE(std::holds_alternative<EntryRefusal>(parsed));
    EXPECT_EQ(std::get<EntryRefusal>(parsed).Field, c.field);
    EXPECT_EQ(std::get<EntryRefusal>(parsed).Message, c.message);
}

// Each case leaves one box wrong and the message shows the form expected there. A comma only
// groups thousands here, so 25000,5 and 44,1 are refused instead of being read as 250005 or 441. A
// date box holding "soon" is reported for its form even though nothing else is due, so that check
// comes before the one for an empty schedule. A repeat of 0 months counts as no repeat, which
// leaves the last case with nothing due.
TEST_F(Logic, ABoxThatDoesNotHoldWhatItShouldIsRefusedWithTheRightForm) {
    const std::vector<EntryCase> cases = {
        {"NoText", Entry("  ", "", "", "6", ""), EntryField::Text, "Type what is due, as: Oil change"},
        {"NoDate", Entry("Oil", "soon", "", "", ""), EntryField::DueDate,
         "Type the due date as month/day/year, as 6/22/2027, or leave it empty."},
        {"DayMonthYear", Entry("Oil", "22/6/2027", "", "", ""), EntryField::DueDate,
         "Type the due date as month/day/year, as 6/22/2027, or leave it empty."},
        {"DecimalComma", Entry("Oil", "", "25000,5", "", ""), EntryField::DueMileage,
         "Type the due mileage as a number of miles, as 25000, or leave it empty."},
        {"NegativeMileage", Entry("Oil", "", "-5", "", ""), EntryField::DueMileage,
         "Type the due mileage as a number of miles, as 25000, or leave it empty."},
        {"PartMonths", Entry("Oil", "", "", "1.5", ""), EntryField::RepeatMonths,
         "Type how many months apart as a whole number from 0 to 1200, as 6, or leave it empty."},
        {"TooManyMonths", Entry("Oil", "", "", "1201", ""), EntryField::RepeatMonths,
         "Type how many months apart as a whole number from 0 to 1200, as 6, or leave it empty."},
        {"MilesWithAComma", Entry("Oil", "", "", "", "44,1"), EntryField::RepeatMiles,
         "Type how many miles apart as a number, as 5000, or leave it empty."},
        {"SoonDays", Entry("Oil", "", "", "6", "", "a month"), EntryField::SoonDays,
         "Type the days of the due-soon window as a whole number from 0 to 3660, as 30, or leave it empty for the "
         "setup's 45."},
        {"SoonMiles", Entry("Oil", "", "", "6", "", "", "x"), EntryField::SoonMiles,
         "Type the miles of the due-soon window as a number, as 500, or leave it empty for the setup's 1,000."},
        {"NothingDue", Entry("Oil", "", "", "0", ""), EntryField::DueDate,
         "Give a due date, a due mileage or how often it repeats, so that the reminder knows when it is due."},
    };
    // The windows differ from the default 30 and 500, so the 45 and 1,000 in the two due-soon
    // messages can only come from the values passed in.
    for (const EntryCase& c : cases) ExpectRefused(c, VehicleUnits{}, SoonDefaults{45, 1000});
}

// Reading is looser than writing. Blanks around the text, a two-digit year and thousands commas
// are accepted, but the boxes are filled again with the text trimmed, the year in full and the
// numbers plain: 25,000 comes back as 25000.
TEST_F(Logic, TheBoxesGiveTheReminderAndBackTheSameTexts) {
    ReminderEntry e{" Oil change ", 2, "6/22/27", "25,000", "6", "5,000", true, "14", "250.5"};
    auto parsed = ParseEntry(e, Reminder{}, 2026, SoonDefaults{}, VehicleUnits{});
    ASSERT_TRUE(std::holds_alternative<Reminder>(parsed));
    Reminder r = std::get<Reminder>(parsed);
    Reminder expected;
    expected.Text = "Oil change";
    expected.DueDate = D(2027, 6, 22);
    expected.DueMileage = 25000;
    expected.RepeatMonths = 6;
    expected.RepeatMiles = 5000;
    expected.Repeat = Schedule::Fixed;
    expected.SoonDays = 14;
    expected.SoonMiles = 250.5;
    EXPECT_EQ(r, expected);
    EXPECT_EQ(EntryOf(r, VehicleUnits{}, 2026),
              (ReminderEntry{"Oil change", 2, "6/22/2027", "25000", "6", "5000", true, "14", "250.5"}));

    // What the boxes do not show is kept; a due date moved restarts a fixed schedule there.
    Reminder base = Registration();
    // No box shows the last-done day or the anchor, so they can survive the way through the boxes
    // only if ParseEntry copies them from the base reminder.
    base.LastDoneDate = D(2026, 1, 2);
    ReminderEntry same = EntryOf(base, VehicleUnits{}, 2026);
    EXPECT_EQ(std::get<Reminder>(ParseEntry(same, base, 2026, SoonDefaults{}, VehicleUnits{})), base);
    same.DueDate = "2/1/2027";
    Reminder moved = std::get<Reminder>(ParseEntry(same, base, 2026, SoonDefaults{}, VehicleUnits{}));
    // The old anchor of 3 January 2025 would lead back to the third of January, so it is dropped
    // when the due date becomes 1 February. The last-done day tells what has happened and is not
    // affected by the move.
    EXPECT_EQ(moved.Anchor, std::nullopt);
    EXPECT_EQ(moved.LastDoneDate, D(2026, 1, 2));
}

// The table needed is already open, so the callback that opens tables is not called. The day and
// the current mileage are filled in, the cost in column 5 is left to the user, and the table is
// marked as changed but not saved.
TEST_F(Logic, DoneFillsTheFirstFreeRowOfTheRemindersTable) {
    Write("ABC123.2DT", kMaint);
    OpenTable(Maintenance);
    std::vector<int> opened;
    ASSERT_TRUE(StartDone(state, view, Oil(), [&](int m) { opened.push_back(m); }));
    EXPECT_TRUE(opened.empty());
    // The column comes first and the row second. Row 1 holds the service from the file, so the new
    // one goes to row 2.
    EXPECT_EQ(state.TableData.Text(1, 2), "12/22/26");
    EXPECT_EQ(state.TableData.Text(2, 2), "20120");
    EXPECT_EQ(state.TableData.Text(3, 2), "Oil change");
    EXPECT_EQ(state.TableData.Text(5, 2), "");
    EXPECT_EQ(state.DataChanged, 1);
    EXPECT_EQ(view.calls, (std::vector<std::string>{"EndCellEditing", "RefreshGrid"}));
}

TEST_F(Logic, DoneSwitchesToTheRemindersTableOrStopsWhenTheSwitchIsRefused) {
    OpenTable(Gasoline);
    std::vector<int> opened;
    // This callback notes the table asked for but does not open it, which is what a refused switch
    // looks like to StartDone. Nothing may then be filled in or left pending, or a later save
    // would mark a reminder that has no row.
    EXPECT_FALSE(StartDone(state, view, Registration(), [&](int m) { opened.push_back(m); }));
    EXPECT_EQ(opened, std::vector<int>{DMV});
    EXPECT_EQ(state.DataChanged, 0);
    EXPECT_EQ(state.ReminderDone.has_value(), false);

    ASSERT_TRUE(StartDone(state, view, Registration(), [&](int m) { OpenTable(m); }));
    // The DMV table has its own columns: the service stands in column 2, where the maintenance
    // table has the mileage, and the cost in column 3. It has no file here, so row 1 is free.
    EXPECT_EQ(state.TableData.Text(1, 1), "12/22/26");
    EXPECT_EQ(state.TableData.Text(2, 1), "Registration");
    EXPECT_EQ(state.TableData.Text(3, 1), "");
}

// StartDone leaves a pending mark in the state and SaveData uses it to reschedule the reminder.
// Since the user has already said that it is done, the save asks no question.
TEST_F(Logic, SavingTheDoneRowSchedulesTheNextDueFromThatDayAndMileage) {
    Remind({Oil(), Tyres()});
    Write("ABC123.2DT", kMaint);
    OpenTable(Maintenance);
    ASSERT_TRUE(StartDone(state, view, Oil(), [](int) {}));
    state.TableData.SetText(5, 2, "49.90");
    SaveData(state, view);
    EXPECT_EQ(Texts(), std::vector<std::string>{});
    // The cells are written as they were filled in, so the mileage has no thousands comma in the
    // file.
    EXPECT_EQ(Read("ABC123.2DT"),
              kMaint + "\"12/22/26\",\"20120\",\"Oil change\",,\"49.90\",\r\n");
    Reminder next = Oil();
    // The expected reminder is made by the same MarkDone that the save should use. The two checks
    // on its due below compare it with plain figures, so the test does not merely agree with
    // itself.
    MarkDone(next, D(2026, 12, 22), 20120);
    EXPECT_EQ(Stored(), (std::vector<Reminder>{next, Tyres()}));
    EXPECT_EQ(next.DueDate, D(2027, 6, 22));
    EXPECT_EQ(next.DueMileage, 25120);
    // The save uses up the pending mark. The second save below must then leave the due at 25,120
    // and not move it on by another 5,000.
    EXPECT_FALSE(state.ReminderDone.has_value());

    // Saved again unchanged: nothing new, no question.
    SaveData(state, view);
    EXPECT_EQ(Texts(), std::vector<std::string>{});
    EXPECT_EQ(Stored()[0], next);
}

// The row is typed by hand instead of through StartDone, so there is no pending mark and the save
// has to ask. An answer of No keeps the row and leaves the reminder as it was.
TEST_F(Logic, ANewRowNamingAReminderOffersToMarkItDone) {
    Remind({Oil()});
    Write("ABC123.2DT", kMaint);
    OpenTable(Maintenance);
    state.TableData.SetText(1, 2, "12/20/26");
    state.TableData.SetText(2, 2, "20,200");
    // Written in lower case and with a blank at the end, yet it is taken for the reminder. The
    // question shows the reminder's own spelling.
    state.TableData.SetText(3, 2, "oil change ");
    state.DataChanged = 1;
    prompter.Queue(Answer::No);
    SaveData(state, view);
    ASSERT_EQ(prompter.boxes.size(), 1u);
    EXPECT_EQ(prompter.boxes[0], (ScriptedPrompter::Box{"Mark the reminder `Oil change' done on 12/20/26 at 20,200.0 "
                                                         "miles?",
                                                         "Tukan", Buttons::YesNo, Icon::Question}));
    EXPECT_EQ(Stored(), std::vector<Reminder>{Oil()});

    // The same row again is no longer new.
    SaveData(state, view);
    // The first save made the row an old one. Were it still taken as new, a user who had said No
    // would be asked again at each save.
    EXPECT_EQ(prompter.boxes.size(), 1u);

    // A second new one, answered Yes.
    state.TableData.SetText(1, 3, "12/21/26");
    state.TableData.SetText(2, 3, "20,250");
    state.TableData.SetText(3, 3, "Oil change");
    SaveData(state, view);
    // No answer is queued for this question, so it counts as Yes. The reminder is then rescheduled
    // from this row: 20,250 plus 5,000 is 25,250, due on 21 June 2027.
    ASSERT_EQ(prompter.boxes.size(), 2u);
    EXPECT_EQ(prompter.boxes[1].text, "Mark the reminder `Oil change' done on 12/21/26 at 20,250.0 miles?");
    Reminder next = Oil();
    MarkDone(next, D(2026, 12, 21), 20250);
    EXPECT_EQ(Stored(), std::vector<Reminder>{next});
}

// The done row's mileage is read as the grid reads the cell; a row without
// one is done at the current mileage.
TEST_F(Logic, TheNewRowsMileageIsReadByTheTablesOwnRule) {
    struct Case {
        const char* mileage;
        const char* question;
    } cases[] = {{"20200 est.", "Mark the reminder `Oil change' done on 12/21/26 at 20,200.0 miles?"},
                 {"", "Mark the reminder `Oil change' done on 12/21/26 at 20,120.0 miles?"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mileage);
        // The prompter keeps its boxes from one round to the next, and the save of the first round
        // adds a row to the service file. Both are put back, or the second case would count two
        // questions and find its row already stored.
        prompter.boxes.clear();
        Remind({Oil()});
        Write("ABC123.2DT", kMaint);
        OpenTable(Maintenance);
        state.TableData.SetText(1, 2, "12/21/26");
        state.TableData.SetText(2, 2, c.mileage);
        state.TableData.SetText(3, 2, "Oil change");
        state.DataChanged = 1;
        prompter.Queue(Answer::No);
        SaveData(state, view);
        ASSERT_EQ(prompter.boxes.size(), 1u);
        EXPECT_EQ(prompter.boxes[0].text, c.question);
    }
}

TEST_F(Logic, OldRowsAndOtherServicesOfferNothing) {
    Remind({Oil(), Registration()});
    Write("ABC123.2DT", kMaint);
    OpenTable(Maintenance);
    // A cost mended on the old row, and a row of another service.
    state.TableData.SetText(5, 1, "47.50");
    state.TableData.SetText(1, 2, "12/20/26");
    state.TableData.SetText(3, 2, "Registration");
    state.TableData.SetText(1, 3, "12/20/26");
    state.TableData.SetText(3, 3, "Wipers");
    SaveData(state, view);
    EXPECT_EQ(Texts(), std::vector<std::string>{});
    // A new row older than the last time it was done.
    state.TableData.SetText(1, 4, "6/1/26");
    // The words match, but 1 June lies before 20 June, the day of the last service. Counting from
    // it would give 1 December 2026 and so pull the due date back.
    state.TableData.SetText(3, 4, "Oil change");
    SaveData(state, view);
    EXPECT_EQ(Texts(), std::vector<std::string>{});
    EXPECT_EQ(Stored(), (std::vector<Reminder>{Oil(), Registration()}));
}

TEST_F(Logic, ADmvRowNamingItsReminderOffersToo) {
    Remind({Registration()});
    OpenTable(DMV);
    state.TableData.SetText(1, 1, "12/22/26");
    state.TableData.SetText(2, 1, "Registration");
    state.TableData.SetText(3, 1, "85");
    SaveData(state, view);
    ASSERT_EQ(prompter.boxes.size(), 1u);
    // The DMV row has no mileage of its own, so the question gives the current 20,120.
    EXPECT_EQ(prompter.boxes[0].text, "Mark the reminder `Registration' done on 12/22/26 at 20,120.0 miles?");
    // The unqueued question is answered Yes. The service was done 12 days before the due of 3
    // January 2027, and the fixed schedule moves one year past that due, not one year past the day
    // it was done.
    EXPECT_EQ(Stored()[0].DueDate, D(2028, 1, 3));
}

// Every place a reminder's distance is shown, for a vehicle in miles and one in
// km with a decimal comma: the same reminders, the same figures.
struct UnitsCase {
    const char* name;
    VehicleUnits units;
    const char* banner;
    const char* mileage;
    std::vector<std::string> headings;
    std::vector<std::string> rows;
    const char* nextReminder;
    const char* question;
};

std::vector<UnitsCase> UnitsCases() {
    VehicleUnits kmPoint = test::KmEuroUnits();
    kmPoint.mark = DecimalMark::Point;
    kmPoint.dates = DateOrder::YearMonthDay;
    VehicleUnits milesEuro;
    milesEuro.currency = "\xE2\x82\xAC";
    const std::vector<std::string> milesHeadings{"Reminder", "Due Date", "Due Mileage", "Left", "Repeats", "Table"};
    const std::vector<std::string> kmHeadings{"Reminder", "Due Date", "Due Odometer", "Left", "Repeats", "Table"};
    const std::vector<std::string> milesRows{
        "Oil change|1/3/27|20,000|overdue by 120 miles|every 5,000 miles or 6 months",
        "Belt||20,121|in 1 mile|every 1 mile",
        "Registration|1/3/27||in 12 days|every 12 months",
    };
    return {
        {"Miles", VehicleUnits{}, "Oil change overdue by 120 miles (and 2 more)", "20,120.0", milesHeadings, milesRows,
         "Oil change: overdue by 120 miles", "Mark the reminder `Oil change' done on 12/20/26 at 20,200.0 miles?"},
        {"MilesInEuros", milesEuro, "Oil change overdue by 120 miles (and 2 more)", "20,120.0", milesHeadings,
         milesRows, "Oil change: overdue by 120 miles",
         "Mark the reminder `Oil change' done on 12/20/26 at 20,200.0 miles?"},
        {"KmWithADecimalComma",
         test::KmEuroUnits(),
         "Oil change overdue by 120 km (and 2 more)",
         "20.120,0",
         kmHeadings,
         {
             "Oil change|3/1/27|20.000|overdue by 120 km|every 5.000 km or 6 months",
             "Belt||20.121|in 1 km|every 1 km",
             "Registration|3/1/27||in 12 days|every 12 months",
         },
         "Oil change: overdue by 120 km",
         "Mark the reminder `Oil change' done on 20/12/26 at 20.200,0 km?"},
        {"KmYearFirstWithADecimalPoint",
         kmPoint,
         "Oil change overdue by 120 km (and 2 more)",
         "20,120.0",
         kmHeadings,
         {
             "Oil change|2027-01-03|20,000|overdue by 120 km|every 5,000 km or 6 months",
             "Belt||20,121|in 1 km|every 1 km",
             "Registration|2027-01-03||in 12 days|every 12 months",
         },
         "Oil change: overdue by 120 km",
         "Mark the reminder `Oil change' done on 2026-12-20 at 20,200.0 km?"},
    };
}

// googletest finds this function through the namespace of its argument, so it has to stay beside
// UnitsCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const UnitsCase& c, std::ostream* os) { *os << c.name; }

// Logic already derives from the test base class, so only the parameter interface is added.
// TestWithParam would bring in that base a second time.
struct UnitsTexts : Logic, ::testing::WithParamInterface<UnitsCase> {
    void SetUp() override {
        Logic::SetUp();
        // The units go to two places: the state, for the vehicle that is open, and the vehicle's
        // file, for the vehicle list. Belt is due one unit after 20,120, to show the singular "1
        // mile". The reminders are stored in an order other than that of their urgency.
        state.CurrentUnits = GetParam().units;
        ASSERT_TRUE(WriteVehicleUnits(files, prompter, "ABC123", GetParam().units));
        Reminder belt;
        belt.Text = "Belt";
        belt.DueMileage = 20121;
        belt.RepeatMiles = 1;
        Remind({Registration(), belt, Oil()});
    }
};

TEST_P(UnitsTexts, TheBannerTheWindowAndTheVehicleListSpeakTheVehiclesDistance) {
    const UnitsCase& c = GetParam();
    EXPECT_EQ(BannerText(state), c.banner);
    RemindersBook book(state);
    EXPECT_EQ(MileageText(book.Mileage(), state.CurrentUnits), c.mileage);
    EXPECT_EQ(RowHeadings(state.CurrentUnits), c.headings);
    std::vector<std::string> rows;
    for (const auto& r : book.Rows())
        rows.push_back(r.Text + "|" + r.DueDate + "|" + r.DueMileage + "|" + r.Left + "|" + r.Repeats);
    EXPECT_EQ(rows, c.rows);
    // The list reads each vehicle's own units, whatever vehicle is open.
    state.CurrentUnits = {};
    // This call gets the files and the name of the vehicle but no state, so the units can only
    // come from disk. Unlike the banner it names the most urgent reminder without counting the
    // others.
    EXPECT_EQ(NextReminderText(files, "ABC123", D(2026, 12, 22), SoonDefaults{}), c.nextReminder);
    EXPECT_EQ(Texts(), std::vector<std::string>{});
}

// The cell holds month/day/year for all the vehicles, and only the question turns the date into
// the vehicle's own order, as in 20/12/26. The mileage is typed without a mark, so it reads the
// same under both marks.
TEST_P(UnitsTexts, ANewRowNamingAReminderAsksInTheVehiclesDistance) {
    Write("ABC123.2DT", kMaint);
    OpenTable(Maintenance);
    state.TableData.SetText(1, 2, "12/20/26");
    state.TableData.SetText(2, 2, "20200");
    state.TableData.SetText(3, 2, "Oil change");
    state.DataChanged = 1;
    prompter.Queue(Answer::No);
    SaveData(state, view);
    ASSERT_EQ(prompter.boxes.size(), 1u);
    EXPECT_EQ(prompter.boxes[0].text, GetParam().question);
}

// The names become part of the test names, so they must be unique and made of letters, digits or
// underscores only.
INSTANTIATE_TEST_SUITE_P(Cases, UnitsTexts, ::testing::ValuesIn(UnitsCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// The examples in the messages are plain figures, the same for miles and km, while the setup's own
// window is written with the vehicle's mark: 1,000 becomes 1.000.
TEST_F(Logic, TheBoxesOfAKmVehicleAreRefusedInKm) {
    const std::vector<EntryCase> cases = {
        {"DueMileage", Entry("Oil", "", "-5", "", ""), EntryField::DueMileage,
         "Type the due mileage as a number of km, as 25000, or leave it empty."},
        {"RepeatDistance", Entry("Oil", "", "", "", "x"), EntryField::RepeatMiles,
         "Type how many km apart as a number, as 5000, or leave it empty."},
        {"SoonDistance", Entry("Oil", "", "", "6", "", "", "x"), EntryField::SoonMiles,
         "Type the km of the due-soon window as a number, as 500, or leave it empty for the setup's 1.000."},
    };
    for (const EntryCase& c : cases) ExpectRefused(c, test::KmEuroUnits(), SoonDefaults{45, 1000});
}

// The two entries differ where several spellings are read but one is written back, as with
// 22.6.27, which returns as 22/6/2027.
struct StyleCase {
    const char* name;
    VehicleUnits units;
    ReminderEntry typed;
    ReminderEntry shown; // the boxes of the reminder read
};

TEST_F(Logic, TheBoxesAreReadAndFilledInTheVehiclesDateOrderAndMarks) {
    VehicleUnits yearFirst = test::KmEuroUnits();
    yearFirst.mark = DecimalMark::Point;
    yearFirst.dates = DateOrder::YearMonthDay;
    const std::vector<StyleCase> cases = {
        {"Miles",
         VehicleUnits{},
         {"Oil", 2, "6/22/27", "25,000.5", "6", "5,000", false, "14", "250.5"},
         {"Oil", 2, "6/22/2027", "25000.5", "6", "5000", false, "14", "250.5"}},
        {"DayFirstComma",
         test::KmEuroUnits(),
         {"Oil", 2, "22.6.27", "25.000,5", "6", "5.000", false, "14", "250,5"},
         {"Oil", 2, "22/6/2027", "25000,5", "6", "5000", false, "14", "250,5"}},
        {"YearFirstPoint",
         yearFirst,
         {"Oil", 2, "2027-06-22", "25,000.5", "6", "5000", false, "14", "250.5"},
         {"Oil", 2, "2027-06-22", "25000.5", "6", "5000", false, "14", "250.5"}},
    };
    // One reminder serves all the cases. 25,000.5 and 25.000,5 must both give 25000.5, so the
    // marks are told apart by the vehicle's units and not guessed from the text.
    Reminder expected;
    expected.Text = "Oil";
    expected.DueDate = D(2027, 6, 22);
    expected.DueMileage = 25000.5;
    expected.RepeatMonths = 6;
    expected.RepeatMiles = 5000;
    expected.SoonDays = 14;
    expected.SoonMiles = 250.5;
    for (const StyleCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto parsed = ParseEntry(c.typed, Reminder{}, 2026, SoonDefaults{}, c.units);
        ASSERT_TRUE(std::holds_alternative<Reminder>(parsed));
        EXPECT_EQ(std::get<Reminder>(parsed), expected);
        EXPECT_EQ(EntryOf(expected, c.units, 2026), c.shown);
    }
}

// Each text would be right in another style. In 6/22/2027 a day-first vehicle would have a month
// 22, and in 25000.5 its point is a thousands mark with a single digit after it. Refusing them
// avoids storing a date or mileage that was not meant. Months take whole numbers only, so 1,5 is
// refused although the comma is that vehicle's decimal mark.
TEST_F(Logic, ADateOrMarkOutOfTheVehiclesStyleIsRefusedWithItsForm) {
    VehicleUnits yearFirst;
    yearFirst.dates = DateOrder::YearMonthDay;
    const std::vector<std::pair<VehicleUnits, EntryCase>> cases = {
        {test::KmEuroUnits(),
         {"MonthFirstDateOfADayFirstVehicle", Entry("Oil", "6/22/2027", "", "", ""), EntryField::DueDate,
          "Type the due date as day/month/year, as 22/6/2027, or leave it empty."}},
        {yearFirst,
         {"DayFirstDateOfAYearFirstVehicle", Entry("Oil", "22/6/2027", "", "", ""), EntryField::DueDate,
          "Type the due date as year-month-day, as 2027-06-22, or leave it empty."}},
        {test::KmEuroUnits(),
         {"DecimalPointOfACommaVehicle", Entry("Oil", "", "25000.5", "", ""), EntryField::DueMileage,
          "Type the due mileage as a number of km, as 25000, or leave it empty."}},
        {test::KmEuroUnits(),
         {"PartMonthsWithAComma", Entry("Oil", "", "", "1,5", ""), EntryField::RepeatMonths,
          "Type how many months apart as a whole number from 0 to 1200, as 6, or leave it empty."}},
    };
    for (const auto& [units, c] : cases) ExpectRefused(c, units, SoonDefaults{});
}

} // namespace
} // namespace tukan::reminders
