/*
 * Checks that a ScriptedPrompter can take the place of a user at message boxes. A test queues
 * answers, makes calls, then reads back the boxes, the counters and the end flag from the object's
 * public members. Queued answers are used up first; after that the answer follows from the button
 * set. Each test builds its own object, so no queue or record carries over from one to the next.
 */
#include "support/ScriptedPrompter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tukan {
namespace {

TEST(ScriptedPrompter, RecordsEveryBoxAsShown) {
    ScriptedPrompter p;
    Prompter& prompter = p;
    prompter.Message("Error loading data: File not found (Error # 53- 1)", "Tukan", Buttons::OK, Icon::None);
    prompter.Message("Drop your edits?", "Tukan Warning", Buttons::YesNo, Icon::Question);
    prompter.Message("Line one\rLine two", "Tukan Error", Buttons::RetryCancel, Icon::Exclamation);
    // Stops here on a wrong count, because the indexing below would run off the end of the vector.
    ASSERT_EQ(p.boxes.size(), 3u);
    EXPECT_EQ(p.boxes[0].text, "Error loading data: File not found (Error # 53- 1)");
    EXPECT_EQ(p.boxes[0].caption, "Tukan");
    EXPECT_EQ(p.boxes[0].buttons, Buttons::OK);
    EXPECT_EQ(p.boxes[0].icon, Icon::None);
    EXPECT_EQ(p.boxes[1].text, "Drop your edits?");
    EXPECT_EQ(p.boxes[1].caption, "Tukan Warning");
    EXPECT_EQ(p.boxes[1].buttons, Buttons::YesNo);
    EXPECT_EQ(p.boxes[1].icon, Icon::Question);
    EXPECT_EQ(p.boxes[2].text, "Line one\rLine two");
    EXPECT_EQ(p.boxes[2].caption, "Tukan Error");
    EXPECT_EQ(p.boxes[2].buttons, Buttons::RetryCancel);
    EXPECT_EQ(p.boxes[2].icon, Icon::Exclamation);
    p.Clear();
    EXPECT_TRUE(p.boxes.empty());
}

TEST(ScriptedPrompter, AnswersFromTheQueueInOrderThenWithTheDefaults) {
    ScriptedPrompter p;
    p.Queue(Answer::No);
    p.Queue(Answer::Retry);
    EXPECT_EQ(p.Message("a", "Tukan", Buttons::YesNo, Icon::Question), Answer::No);
    EXPECT_EQ(p.Message("b", "Tukan", Buttons::RetryCancel, Icon::Warning), Answer::Retry);
    EXPECT_TRUE(p.answers.empty());
    // With the queue empty, the buttons alone decide: YesNo gives Yes, while both sets that offer
    // Cancel give Cancel.
    const std::vector<std::pair<Buttons, Answer>> defaults = {
        {Buttons::OK, Answer::OK},
        {Buttons::YesNo, Answer::Yes},
        {Buttons::OKCancel, Answer::Cancel},
        {Buttons::RetryCancel, Answer::Cancel},
    };
    for (const auto& [buttons, answer] : defaults) {
        EXPECT_EQ(p.Message("c", "Tukan", buttons, Icon::None), answer);
    }
    // Two queued and four default answers: a box is recorded either way.
    EXPECT_EQ(p.boxes.size(), 6u);
}

TEST(ScriptedPrompter, LetsATestLookAtEachBoxBeforeItIsAnswered) {
    ScriptedPrompter p;
    p.Queue(Answer::No);
    std::vector<std::string> seen;
    // Starts at a number the queue cannot reach here, so a callback that never ran would show.
    std::size_t answersLeft = 99;
    p.onMessage = [&](const ScriptedPrompter::Box& box) {
        seen.push_back(box.caption + ": " + box.text);
        answersLeft = p.answers.size();
    };
    EXPECT_EQ(p.Message("Drop your edits?", "Tukan Warning", Buttons::YesNo, Icon::Question), Answer::No);
    EXPECT_EQ(answersLeft, 1u); // still queued while the box is up
    // The queue is empty by now, so OK is the default, and the callback still runs.
    EXPECT_EQ(p.Message("Saved.", "Tukan", Buttons::OK, Icon::None), Answer::OK);
    EXPECT_EQ(seen, (std::vector<std::string>{"Tukan Warning: Drop your edits?", "Tukan: Saved."}));
}

TEST(ScriptedPrompter, CountsCursorsAndEventRunsAndNotesTheEnd) {
    ScriptedPrompter p;
    Prompter& prompter = p;
    prompter.BusyCursor();
    prompter.LetEventsRun();
    prompter.NormalCursor();
    prompter.BusyCursor();
    EXPECT_EQ(p.busy, 2);
    EXPECT_EQ(p.normal, 1);
    EXPECT_EQ(p.eventsRun, 1);
    EXPECT_FALSE(p.ended);
    // Returns to the caller and leaves a flag, so the test goes on past it.
    prompter.EndProgram();
    EXPECT_TRUE(p.ended);
    EXPECT_TRUE(p.boxes.empty());
}

TEST(ScriptedPrompter, BoxesCompareWholeAndPrintReadably) {
    using Box = ScriptedPrompter::Box;
    const Box box{"Delete the highlighted row?", "Tukan Warning", Buttons::YesNo, Icon::Warning};
    EXPECT_EQ(box, (Box{"Delete the highlighted row?", "Tukan Warning", Buttons::YesNo, Icon::Warning}));
    // Each of these four differs from box in just one member, so an equality that skipped a member
    // would fail one of them.
    EXPECT_NE(box, (Box{"Delete the highlighted row?", "Tukan Warning", Buttons::YesNo, Icon::Exclamation}));
    EXPECT_NE(box, (Box{"Delete the highlighted row?", "Tukan", Buttons::YesNo, Icon::Warning}));
    EXPECT_NE(box, (Box{"Delete the highlighted row?", "Tukan Warning", Buttons::OK, Icon::Warning}));
    EXPECT_NE(box, (Box{"Delete the row?", "Tukan Warning", Buttons::YesNo, Icon::Warning}));
    EXPECT_EQ(::testing::PrintToString(box), "{\"Delete the highlighted row?\", \"Tukan Warning\", YesNo, Warning}");
    EXPECT_EQ(::testing::PrintToString(Answer::Retry), "Retry");
}

} // namespace
} // namespace tukan
