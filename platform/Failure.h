#pragma once

#include <exception>
#include <initializer_list>
#include <string>

namespace tukan {

// Error numbers the program reports, in the numbering its messages have always used.
namespace err {
inline constexpr int IllegalFunctionCall = 5;
inline constexpr int Overflow = 6;
inline constexpr int OutOfMemory = 7;
inline constexpr int SubscriptOutOfRange = 9;
inline constexpr int DivisionByZero = 11;
inline constexpr int TypeMismatch = 13;
inline constexpr int BadFileName = 52;
inline constexpr int FileNotFound = 53;
inline constexpr int FileAlreadyOpen = 55;
inline constexpr int DeviceIO = 57;
inline constexpr int FileAlreadyExists = 58;
inline constexpr int DiskFull = 61;
inline constexpr int InputPastEnd = 62;
inline constexpr int InvalidFileName = 64; // "Bad file name"
inline constexpr int TooManyFiles = 67;
inline constexpr int DeviceUnavailable = 68;
inline constexpr int PermissionDenied = 70;
inline constexpr int DiskNotReady = 71;
inline constexpr int PathFileAccess = 75;
inline constexpr int PathNotFound = 76;
inline constexpr int PrinterError = 482;
} // namespace err

// The system's error text for an error number ("File not found" for 53).
std::string ErrorText(int number);

// Error number for an errno value (ENOENT gives 53, ENOSPC 61, EACCES 70 ...).
int ErrorNumberFromErrno(int errnoValue);

// A run-time failure: an error number and the system's text for it.
class Failure : public std::exception {
public:
    explicit Failure(int number);
    Failure(int number, std::string text);
    static Failure FromErrno(int errnoValue);

    int Number() const { return number_; }
    const std::string& Text() const { return text_; }
    const char* what() const noexcept override { return text_.c_str(); }

private:
    int number_;
    std::string text_;
};

// Inside a catch block: the exception being handled as a Failure (a
// Failure as it is, bad_alloc as "Out of memory", anything else as
// "Illegal function call").
Failure CurrentFailure();

// A number as the messages write it: a leading blank when it is not negative.
std::string SignedNumber(long long n);

// prefix + error text + " (Error #" + number + "-" + each extra ... + tail.
// ErrorMessage("Error loading data: ", f, {5, 3, 1}) gives
// "Error loading data: File not found (Error # 53- 5- 3- 1)".
std::string ErrorMessage(const std::string& prefix, const Failure& f,
                         std::initializer_list<long long> extras = {},
                         const std::string& tail = ")");

} // namespace tukan
