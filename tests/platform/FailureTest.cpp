/*
 * Covers the program's error type: its number and text, the message built around it, and the ways
 * into it from errno and from a caught exception. Tables pair an input with the expected number
 * and text. The exception tests throw for real, since CurrentFailure works on the exception being
 * handled at that moment.
 */
#include "platform/Failure.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

namespace tukan {
namespace {

// ---- The message form -------------------------------------------------------------

struct MessageCase {
    std::string prefix;
    Failure failure;
    // Further numbers, written after the error number in this order.
    std::vector<long long> extras;
    // Follows the last number and has to bring the closing bracket itself.
    std::string tail;
    std::string message;
};

std::string Build(const MessageCase& c) {
    // ErrorMessage takes its extras as a braced list; hand them over by count.
    const auto& x = c.extras;
    // A braced list has its length fixed in the source, so a vector cannot be passed on directly.
    // Five extras are the limit here; a sixth in a table row would not be handed over.
    switch (x.size()) {
    case 0: return ErrorMessage(c.prefix, c.failure, {}, c.tail);
    case 1: return ErrorMessage(c.prefix, c.failure, {x[0]}, c.tail);
    case 2: return ErrorMessage(c.prefix, c.failure, {x[0], x[1]}, c.tail);
    case 3: return ErrorMessage(c.prefix, c.failure, {x[0], x[1], x[2]}, c.tail);
    case 4: return ErrorMessage(c.prefix, c.failure, {x[0], x[1], x[2], x[3]}, c.tail);
    default: return ErrorMessage(c.prefix, c.failure, {x[0], x[1], x[2], x[3], x[4]}, c.tail);
    }
}

TEST(ErrorMessage, BuildsTheSharedMessageForm) {
    // The error number and the extras are written as SignedNumber does, with a hyphen before an
    // extra. So 0, -1 and 2 after error 53 give "# 53- 0--1- 2": the double hyphen is the joining
    // one plus the minus sign. An empty tail leaves the bracket open.
    const std::vector<MessageCase> cases = {
        {"Error loading data: ", Failure(53), {120}, ")", "Error loading data: File not found (Error # 53- 120)"},
        {"Error loading data: ", Failure(62), {6, 14, 1}, ")",
         "Error loading data: Input past end of file (Error # 62- 6- 14- 1)"},
        {"Error saving data to disk: ", Failure(61), {5, 4, 0, 3}, ")",
         "Error saving data to disk: Disk full (Error # 61- 5- 4- 0- 3)"},
        {"Error: ", Failure(70), {}, ")", "Error: Permission denied (Error # 70)"},
        {"X: ", Failure(53), {-5}, ")", "X: File not found (Error # 53--5)"},
        {"X: ", Failure(53), {0, -1, 2}, ")", "X: File not found (Error # 53- 0--1- 2)"},
        {"X: ", Failure(-3, "Odd"), {7}, ")", "X: Odd (Error #-3- 7)"},
        {"X: ", Failure(0, ""), {}, ")", "X:  (Error # 0)"},
        {"Error printing: ", Failure(482), {2}, ")\r\rPress `Yes' to continue, or `No' to terminate Tukan.",
         "Error printing: Printer error (Error # 482- 2)\r\rPress `Yes' to continue, or `No' to terminate Tukan."},
        {"", Failure(13), {1}, "", "Type mismatch (Error # 13- 1"},
        {"X: ", Failure(6), {9000000000LL}, ")", "X: Overflow (Error # 6- 9000000000)"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Build(c), c.message);
    }
    // The tail defaults to the closing bracket.
    EXPECT_EQ(ErrorMessage("Error loading data: ", Failure(53), {120}),
              "Error loading data: File not found (Error # 53- 120)");
    // Without extras the number is followed directly by the tail.
    EXPECT_EQ(ErrorMessage("Error: ", Failure(53)), "Error: File not found (Error # 53)");
}

// The blank stands where the minus sign would be. The large value does not fit into 32 bits.
TEST(SignedNumber, PutsABlankBeforeANumberThatIsNotNegative) {
    const std::vector<std::pair<long long, std::string>> cases = {
        {0, " 0"}, {53, " 53"}, {120, " 120"}, {-5, "-5"}, {-120, "-120"}, {9000000000LL, " 9000000000"},
    };
    for (const auto& [n, text] : cases) EXPECT_EQ(SignedNumber(n), text) << n;
}

// ---- Numbers and texts --------------------------------------------------------------

TEST(Failure, CarriesTheNumberAndTheSystemsTextForIt) {
    // The last row stands for a number without a text of its own, which gets the general wording.
    const std::vector<std::pair<int, std::string>> cases = {
        {5, "Illegal function call"},
        {err::Overflow, "Overflow"},
        {err::OutOfMemory, "Out of memory"},
        {err::SubscriptOutOfRange, "Subscript out of range"},
        {err::DivisionByZero, "Division by zero"},
        {err::TypeMismatch, "Type mismatch"},
        {err::BadFileName, "Bad file name or number"},
        {err::FileNotFound, "File not found"},
        {err::DeviceIO, "Device I/O error"},
        {err::DiskFull, "Disk full"},
        {err::InputPastEnd, "Input past end of file"},
        {err::TooManyFiles, "Too many files"},
        {err::PermissionDenied, "Permission denied"},
        {err::PathFileAccess, "Path/File access error"},
        {err::PathNotFound, "Path not found"},
        {err::PrinterError, "Printer error"},
        {9999, "Application-defined or object-defined error"},
    };
    // The text must be the same by three routes: the member, the free function and what().
    for (const auto& [number, text] : cases) {
        Failure f(number);
        EXPECT_EQ(f.Number(), number);
        EXPECT_EQ(f.Text(), text) << number;
        EXPECT_EQ(ErrorText(number), text) << number;
        EXPECT_STREQ(f.what(), text.c_str()) << number;
    }
    // The table above uses the named constants and would follow a changed value, so several are
    // also fixed as plain numbers here.
    EXPECT_EQ(err::FileNotFound, 53);
    EXPECT_EQ(err::DiskFull, 61);
    EXPECT_EQ(err::InputPastEnd, 62);
    EXPECT_EQ(err::PermissionDenied, 70);
    EXPECT_EQ(err::PrinterError, 482);
    EXPECT_EQ(err::TypeMismatch, 13);
}

// The given text takes the place of the standard "Printer error", while the number stays.
TEST(Failure, KeepsAnOwnTextWhenGivenOne) {
    Failure f(482, "Printer out of paper");
    EXPECT_EQ(f.Number(), 482);
    EXPECT_EQ(f.Text(), "Printer out of paper");
    EXPECT_STREQ(f.what(), "Printer out of paper");
}

TEST(Failure, MapsErrnoToTheProgramsErrorNumbers) {
    struct Case {
        int errnoValue;
        int number;
        std::string text;
    };
    // Several system errors share one number: a full disk and a used-up quota both give 61, and
    // three kinds of refused access give 70.
    const std::vector<Case> cases = {
        {ENOENT, 53, "File not found"},   {ENOSPC, 61, "Disk full"},        {EDQUOT, 61, "Disk full"},
        {EACCES, 70, "Permission denied"}, {EPERM, 70, "Permission denied"}, {EROFS, 70, "Permission denied"},
        {EIO, 57, "Device I/O error"},    {EMFILE, 67, "Too many files"},   {ENOMEM, 7, "Out of memory"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ErrorNumberFromErrno(c.errnoValue), c.number) << c.errnoValue;
        Failure f = Failure::FromErrno(c.errnoValue);
        EXPECT_EQ(f.Number(), c.number) << c.errnoValue;
        EXPECT_EQ(f.Text(), c.text) << c.errnoValue;
    }
    // Anything else is still a file error with a text, never an empty one.
    for (int e : {0, EXDEV, ELOOP, 100000}) {
        // The values tried include 0, which is no error at all, and 100000, to show that the
        // conversion still gives a usable failure.
        Failure f = Failure::FromErrno(e);
        EXPECT_FALSE(f.Text().empty()) << e;
        EXPECT_NE(f.Number(), 0) << e;
    }
}

// ---- CurrentFailure -------------------------------------------------------------

template <typename Throw>
Failure Caught(Throw raise) {
    // CurrentFailure is called inside the handler because the exception is current only there.
    try {
        raise();
    } catch (...) {
        return CurrentFailure();
    }
    // Reached only when the callable throws nothing. ADD_FAILURE records that and goes on, as the
    // function still has to return a value.
    ADD_FAILURE() << "nothing thrown";
    return Failure(0);
}

TEST(CurrentFailure, TurnsWhateverWasThrownIntoAFailure) {
    struct Case {
        const char* what;
        Failure failure;
        int number;
        std::string text;
    };
    // The exceptions are thrown and caught while this table is being built, so the loop below
    // checks failures that have outlived them. The array error derives from bad_alloc and so gives
    // 7 as well. Other exceptions become 5 with its standard text, and their own wording, such as
    // "boom", is dropped.
    const std::vector<Case> cases = {
        {"a failure", Caught([] { throw Failure(61); }), 61, "Disk full"},
        {"a failure with its own text", Caught([] { throw Failure(482, "Cancelled"); }), 482, "Cancelled"},
        {"out of memory", Caught([] { throw std::bad_alloc(); }), 7, "Out of memory"},
        {"an array too long", Caught([] { throw std::bad_array_new_length(); }), 7, "Out of memory"},
        {"another exception", Caught([] { throw std::runtime_error("boom"); }), 5, "Illegal function call"},
        {"an out of range index", Caught([] { throw std::out_of_range("at"); }), 5, "Illegal function call"},
        {"not an exception at all", Caught([] { throw 42; }), 5, "Illegal function call"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.failure.Number(), c.number) << c.what;
        EXPECT_EQ(c.failure.Text(), c.text) << c.what;
    }
}

TEST(CurrentFailure, WorksInANestedHandler) {
    try {
        throw Failure(53);
    } catch (...) {
        try {
            throw std::bad_alloc();
        } catch (...) {
            // Inside the inner handler the newer exception is the current one.
            EXPECT_EQ(CurrentFailure().Number(), 7);
        }
        // Once the inner handler has ended, the outer exception is current again, so the answer
        // goes back to 53.
        EXPECT_EQ(CurrentFailure().Number(), 53);
    }
}

} // namespace
} // namespace tukan
