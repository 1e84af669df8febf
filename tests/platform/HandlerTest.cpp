/*
 * Checks how a Handler turns an exception into a message box, and how ScopedBusyCursor restores
 * the cursor. A Handler keeps an opening text and a current step, and joins them with the
 * failure's text, its number and any extra numbers. ScriptedPrompter records the boxes and cursor
 * calls and supplies queued answers, so nothing is shown on screen.
 */
#include "platform/Handler.h"

#include "support/ScriptedPrompter.h"

#include <gtest/gtest.h>

#include <new>
#include <stdexcept>

namespace tukan {
namespace {

using Box = ScriptedPrompter::Box;

TEST(Handler, ReportsTheFailureBeingHandledWithItsStepAndExtras) {
    ScriptedPrompter p;
    Handler h(p, "Error deleting row: ");
    try {
        h.Step(4);
        throw Failure(err::DiskFull);
    } catch (...) {
        // Report gets no exception, so it must be called while one is being handled. Step and
        // extras follow the number, each after a hyphen; a minus sign takes the place of the
        // space, so 3 and -2 come out as "- 3--2".
        h.Report();
        h.Report({3, -2});
        // The second argument replaces the closing bracket, so it must bring its own.
        h.Report({}, ").  Will use default settings instead.");
        // Message only builds the text: the five boxes expected below come from the five Report
        // calls.
        EXPECT_EQ(h.Message({7}), "Error deleting row: Disk full (Error # 61- 4- 7)");
    }
    try {
        // Exceptions other than Failure are given numbers as well: bad_alloc becomes 7 and the
        // runtime_error below becomes 5, its own text being dropped.
        throw std::bad_alloc();
    } catch (...) {
        h.Report();
    }
    try {
        throw std::runtime_error("anything else");
    } catch (...) {
        h.Report();
    }
    EXPECT_EQ(p.boxes, (std::vector<Box>{
                           {"Error deleting row: Disk full (Error # 61- 4)", "Tukan", Buttons::OK, Icon::None},
                           {"Error deleting row: Disk full (Error # 61- 4- 3--2)", "Tukan", Buttons::OK, Icon::None},
                           {"Error deleting row: Disk full (Error # 61- 4).  Will use default settings instead.",
                            "Tukan", Buttons::OK, Icon::None},
                           {"Error deleting row: Out of memory (Error # 7- 4)", "Tukan", Buttons::OK, Icon::None},
                           {"Error deleting row: Illegal function call (Error # 5- 4)", "Tukan", Buttons::OK,
                            Icon::None},
                       }));
}

TEST(Handler, StartsAtTheStepItIsGiven) {
    ScriptedPrompter p;
    Handler one(p, "Error selecting vehicle: ");
    Handler zero(p, "Error selecting vehicle: ", 0);
    EXPECT_EQ(one.CurrentStep(), 1);
    EXPECT_EQ(zero.CurrentStep(), 0);
    EXPECT_EQ(zero.Message(Failure(err::FileNotFound)), "Error selecting vehicle: File not found (Error # 53- 0)");
}

TEST(Handler, RunReportsAFailedStepAndGoesOn) {
    ScriptedPrompter p;
    Handler h(p, "Error setting window: ");
    std::vector<int> ran;
    EXPECT_TRUE(h.Run(1, [&] { ran.push_back(1); }));
    EXPECT_FALSE(h.Run(2, [&] { throw Failure(err::SubscriptOutOfRange); }));
    EXPECT_TRUE(h.Run(3, [&] { ran.push_back(3); }));
    // Step 5 with the extra number 4 reads "6- 5- 4". Run returns false instead of letting the
    // exception out, and the step stays at 5 afterwards.
    EXPECT_FALSE(h.Run(5, {4}, [&] { throw Failure(err::Overflow); }));
    EXPECT_EQ(ran, (std::vector<int>{1, 3}));
    EXPECT_EQ(h.CurrentStep(), 5);
    EXPECT_EQ(p.boxes, (std::vector<Box>{
                           {"Error setting window: Subscript out of range (Error # 9- 2)", "Tukan", Buttons::OK,
                            Icon::None},
                           {"Error setting window: Overflow (Error # 6- 5- 4)", "Tukan", Buttons::OK, Icon::None},
                       }));
}

TEST(Handler, AskingToGoOnEndsTheProgramOnlyOnNo) {
    const std::string tail = ").  Press `Yes' to continue, or `No' to terminate Tukan.";
    for (Answer answer : {Answer::Yes, Answer::No}) {
        ScriptedPrompter p;
        // The answer must be queued before the box is asked for.
        p.Queue(answer);
        Handler h(p, "Error filling table: ");
        try {
            throw Failure(err::TypeMismatch);
        } catch (...) {
            h.ReportAskingToGoOn({1, 2}, tail, Icon::Warning);
        }
        EXPECT_EQ(p.boxes, (std::vector<Box>{{"Error filling table: Type mismatch (Error # 13- 1- 1- 2).  Press `Yes' "
                                              "to continue, or `No' to terminate Tukan.",
                                              "Tukan Error", Buttons::YesNo, Icon::Warning}}));
        EXPECT_EQ(p.ended, answer == Answer::No);
    }
}

TEST(ScopedBusyCursor, GivesTheNormalCursorBackOnceHoweverTheScopeIsLeft) {
    ScriptedPrompter p;
    {
        ScopedBusyCursor busy(p);
        EXPECT_EQ(p.busy, 1);
        EXPECT_EQ(p.normal, 0);
    }
    EXPECT_EQ(p.normal, 1);
    try {
        ScopedBusyCursor busy(p);
        throw Failure(err::DiskFull);
    } catch (...) {
        // The normal cursor is back before the catch block shows its message.
        EXPECT_EQ(p.normal, 2);
    }
    {
        ScopedBusyCursor busy(p);
        // End gives the cursor back early, and the destructor must then not do it again, so the
        // count stays at 3 after the scope.
        busy.End();
        EXPECT_EQ(p.normal, 3);
    }
    EXPECT_EQ(p.busy, 3);
    EXPECT_EQ(p.normal, 3);
}

} // namespace
} // namespace tukan
