/*
 * Checks a line edit that filters what is typed and pasted into it, and the two functions that
 * place a dialog on the screen. The edit's tests share a fixture that shows the window and focuses
 * the box, then hand the box rules made of a key filter, a text cleaner and a longest length, and
 * compare the text left in it. The placement tests set a geometry, call the function and compare
 * where the dialog ends up.
 */
#include "platform/qt/DialogPlacement.h"
#include "platform/qt/FilteredEdit.h"

#include "platform/Failure.h"
#include "support/WindowHelpers.h"

#include <QClipboard>
#include <QDialog>
#include <QSignalSpy>

#include <cmath>

namespace tukan {
namespace {

using test::Str;

// Returning 0 swallows the key, and another code replaces it: a quote becomes an apostrophe, a
// hyphen vanishes, the rest pass as they are.
int Filter(int code) {
    if (code == '"') return '\'';
    return code == '-' ? 0 : code;
}

// Drops blanks as well as raising a to z, so the result can be shorter than the input; the test of
// the longest length depends on that.
std::string Upper(std::string_view text) {
    std::string r;
    for (char c : text) {
        if (c != ' ') r += static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    }
    return r;
}

struct FilteredEditTest : ::testing::Test {
    QWidget window;
    // Owned by the window, which deletes it as its child.
    FilteredEdit* box = new FilteredEdit(&window);

    void SetUp() override {
        test::ShowActive(&window);
        box->setFocus();
    }
};

TEST_F(FilteredEditTest, TypedKeysAreFilteredReplacedAndCountAsEdits) {
    box->SetRules({&Filter, nullptr, 0});
    QSignalSpy edited(box, &QLineEdit::textEdited);
    QTest::keyClicks(box, "a-b\"c");
    EXPECT_EQ(Str(box->text()), "ab'c");
    // Five keys were sent, but the swallowed hyphen changes no text and signals no edit.
    EXPECT_EQ(edited.count(), 4);
    QTest::keyClick(box, Qt::Key_Backspace);
    EXPECT_EQ(Str(box->text()), "ab'");
}

TEST_F(FilteredEditTest, PastedTextIsCleanedBeforeItIsCutAndAFullBoxTakesNoMoreKeys) {
    box->SetRules({nullptr, &Upper, 7});
    // Cleaned first, this is AB12CD9X, and the limit of 7 takes off only the X. Cut first, "ab 12
    // c" would be left, which cleans to AB12C.
    box->insert("ab 12 cd9 x");
    EXPECT_EQ(Str(box->text()), "AB12CD9");
    QTest::keyClicks(box, "z");
    EXPECT_EQ(Str(box->text()), "AB12CD9");
    // The typed key replaces the selection, so even a full box has room for it.
    box->selectAll();
    QTest::keyClicks(box, "q");
    EXPECT_EQ(Str(box->text()), "Q");
    box->setText("k l m");
    EXPECT_EQ(Str(box->text()), "KLM");
}

TEST_F(FilteredEditTest, AMaximumLengthOfItsOwnHoldsWithoutALongestEntry) {
    box->setMaxLength(5);
    // A length of 0 in the rules sets no limit, so the 5 given to the box itself has to survive
    // this call.
    box->SetRules({&Filter, &Upper, 0});
    box->insert("abcdefgh");
    EXPECT_EQ(Str(box->text()), "ABCDE");
}

TEST_F(FilteredEditTest, AFailingFilterIsHandedTheCodeAndDecidesTheKey) {
    box->SetRules({[](int) -> int { throw Failure(err::Overflow); }, nullptr, 0});
    std::vector<int> codes;
    bool letThrough = false;
    box->OnFilterFailure = [&](int code) {
        // The handler runs while the failure is still current, so it can ask for its number.
        EXPECT_EQ(CurrentFailure().Number(), err::Overflow);
        codes.push_back(code);
        return letThrough;
    };
    QTest::keyClicks(box, "a");
    letThrough = true;
    QTest::keyClicks(box, "b");
    EXPECT_EQ(Str(box->text()), "b");
    EXPECT_EQ(codes, (std::vector<int>{'a', 'b'}));
}

TEST(PlaceOverOpener, CentresTheDialogOverItsOpenerWithTheTopOffset) {
    QWidget opener;
    opener.setGeometry(200, 150, 900, 600);
    opener.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&opener));
    const QRect o = opener.frameGeometry();
    for (int offset : {0, 400, 800}) {
        SCOPED_TRACE(offset);
        QDialog dialog(&opener);
        dialog.resize(300, 100);
        PlaceOverOpener(&dialog, &opener, offset);
        const double twipsX = 1440.0 / dialog.logicalDpiX();
        const double twipsY = 1440.0 / dialog.logicalDpiY();
        // Rounds to whole twips before halving, in whole-number division, to agree with the result
        // to the pixel. At 96 dots per inch a pixel is 15 twips: 3000 + 13500 / 2 - 4500 / 2 =
        // 7500, or pixel 500.
        const long left = std::lround(o.x() * twipsX) + std::lround(o.width() * twipsX) / 2 -
                          std::lround(dialog.width() * twipsX) / 2;
        EXPECT_EQ(dialog.x(), std::lround(left / twipsX));
        EXPECT_EQ(dialog.y(), std::lround((std::lround(o.y() * twipsY) + offset) / twipsY));
    }
}

TEST(PlaceOverOpener, AWideDialogStopsAtTheLeftEdgeOnlyWhenClamped) {
    QWidget opener;
    opener.setGeometry(0, 100, 200, 300);
    QDialog clamped(&opener), free(&opener);
    clamped.resize(800, 100);
    free.resize(800, 100);
    PlaceOverOpener(&clamped, &opener, 0);
    PlaceOverOpener(&free, &opener, 0, false);
    EXPECT_EQ(clamped.x(), 0);
    // Centring gives about 100 - 400 = -300; the bound leaves some room for a window frame.
    EXPECT_LT(free.x(), -250);
    EXPECT_EQ(clamped.y(), opener.frameGeometry().y());
}

// The tests' screen is 1920 x 1080 with nothing reserved; a hidden window counts a title bar above it.
TEST(KeepOnScreen, AWindowTooLargeOrHalfOffTheScreenIsBroughtWholeOntoIt) {
    struct Case {
        QRect before;
        QRect after;
    };
    const int top = 36; // the title bar KeepOnScreen allows for before the window is shown
    const Case cases[] = {
        {{100, 200, 400, 300}, {100, 200, 400, 300}},                // fits where it is: untouched
        {{0, 0, 3000, 2000}, {0, 0, 1916, 1080 - top - 2}},            // larger than the screen: shrunk to it
        {{1700, 900, 400, 300}, {1920 - 404, 1080 - 300 - top - 2, 400, 300}}, // past the bottom right: moved in
        {{-50, -80, 400, 300}, {0, 0, 400, 300}},                    // past the top left: moved in
    };
    for (const Case& c : cases) {
        QDialog d;
        d.resize(c.before.size());
        d.move(c.before.topLeft());
        KeepOnScreen(&d);
        EXPECT_EQ(QRect(d.pos(), d.size()), c.after) << c.before.x() << "," << c.before.y();
    }
    // Never below the window's smallest size.
    QDialog least;
    // The width stops at this minimum although 2500 is still wider than the screen; the height of
    // 200 fits and stays.
    least.setMinimumSize(2500, 100);
    least.resize(3000, 200);
    KeepOnScreen(&least);
    EXPECT_EQ(least.size(), QSize(2500, 200));
}

TEST(PlaceOverOpener, WithoutAnOpenerNothingMoves) {
    QDialog dialog;
    dialog.move(33, 44);
    PlaceOverOpener(&dialog, nullptr, 400);
    EXPECT_EQ(dialog.pos(), QPoint(33, 44));
}

} // namespace
} // namespace tukan
