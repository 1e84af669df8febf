/*
 * Gives every failure a number and a text, and builds the message shown for it. A Failure is made
 * from an error number, from a number with its own text, or from an errno value that
 * ErrorNumberFromErrno maps first. CurrentFailure turns whatever exception is being handled into a
 * Failure, so a handler needs only one type to report through ErrorMessage.
 */
#include "platform/Failure.h"

#include "platform/Tr.h"

#include <cerrno>
#include <new>

namespace tukan {

// Any number without a case gets the general text at the end, so the result is never missing.
std::string ErrorText(int number) {
    switch (number) {
    case err::IllegalFunctionCall: return Tr("Failure", "Illegal function call");
    case err::Overflow: return Tr("Failure", "Overflow");
    case err::OutOfMemory: return Tr("Failure", "Out of memory");
    case err::SubscriptOutOfRange: return Tr("Failure", "Subscript out of range");
    case err::DivisionByZero: return Tr("Failure", "Division by zero");
    case err::TypeMismatch: return Tr("Failure", "Type mismatch");
    case err::BadFileName: return Tr("Failure", "Bad file name or number");
    case err::FileNotFound: return Tr("Failure", "File not found");
    case err::FileAlreadyOpen: return Tr("Failure", "File already open");
    case err::DeviceIO: return Tr("Failure", "Device I/O error");
    case err::FileAlreadyExists: return Tr("Failure", "File already exists");
    case err::DiskFull: return Tr("Failure", "Disk full");
    case err::InputPastEnd: return Tr("Failure", "Input past end of file");
    case err::InvalidFileName: return Tr("Failure", "Bad file name");
    case err::TooManyFiles: return Tr("Failure", "Too many files");
    case err::DeviceUnavailable: return Tr("Failure", "Device unavailable");
    case err::PermissionDenied: return Tr("Failure", "Permission denied");
    case err::DiskNotReady: return Tr("Failure", "Disk not ready");
    case err::PathFileAccess: return Tr("Failure", "Path/File access error");
    case err::PathNotFound: return Tr("Failure", "Path not found");
    case err::PrinterError: return Tr("Failure", "Printer error");
    default: return Tr("Failure", "Application-defined or object-defined error");
    }
}

// Several causes share one number: a used-up quota and a file over its size limit both count as a
// full disk. Values not listed, 0 among them, become PathFileAccess, so call this only after a
// call has failed.
int ErrorNumberFromErrno(int e) {
    switch (e) {
    case ENOENT: return err::FileNotFound;
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return err::DiskFull;
    case EACCES:
    case EPERM:
    case EROFS: return err::PermissionDenied;
    case ENOTDIR: return err::PathNotFound;
    case EMFILE:
    case ENFILE: return err::TooManyFiles;
    case ENOMEM: return err::OutOfMemory;
    case ENAMETOOLONG:
    case EINVAL: return err::InvalidFileName;
    case EEXIST: return err::FileAlreadyExists;
    case EISDIR:
    case EBUSY:
    case ETXTBSY: return err::PathFileAccess;
    case EIO: return err::DeviceIO;
    default: return err::PathFileAccess;
    }
}

// The text is looked up once, here, and kept with the number. It is taken from the parameter, not
// from number_, so the order in which the members are declared does not matter.
Failure::Failure(int number) : number_(number), text_(ErrorText(number)) {}
Failure::Failure(int number, std::string text) : number_(number), text_(std::move(text)) {}

// Only the wording differs for EFBIG. The number is the same DiskFull the table gives, so code
// that tests Number() sees no difference.
Failure Failure::FromErrno(int errnoValue) {
    // Past the session's file-size limit (RLIMIT_FSIZE): as full as a disk, for this file.
    if (errnoValue == EFBIG) return Failure(err::DiskFull, Tr("Failure", "File too large for the file-size limit of this session"));
    return Failure(ErrorNumberFromErrno(errnoValue));
}

// Call this only while an exception is being handled: the bare throw raises that exception again
// to find its type, and with none active it ends the program through std::terminate.
Failure CurrentFailure() {
    try {
        throw;
    } catch (const Failure& f) {
        return f;
    } catch (const std::bad_alloc&) {
        return Failure(err::OutOfMemory);
    } catch (...) {
        // Any other exception loses its own message here and is reported as an illegal function
        // call.
        return Failure(err::IllegalFunctionCall);
    }
}

// A number that is not negative gets a blank where the minus sign would stand: 61 gives " 61", 0
// gives " 0" and -2 gives "-2".
std::string SignedNumber(long long n) {
    return n < 0 ? std::to_string(n) : " " + std::to_string(n);
}

// The extras follow the error number in the order given, each after a hyphen: 61 with the extra 2
// gives " 61- 2", with -3 " 61--3". The text opens a bracket it does not close, so tail has to
// begin with the closing one.
std::string ErrorMessage(const std::string& prefix, const Failure& f,
                         std::initializer_list<long long> extras, const std::string& tail) {
    std::string number = SignedNumber(f.Number());
    for (long long x : extras) number += "-" + SignedNumber(x);
    //: %1 says what was being done ("Error saving data to disk: "), %2 what failed ("Disk full"), %3 the error's
    //: number and steps (" 61- 2"). The closing bracket and what follows it come after, as texts of their own.
    return Fill(Tr("Failure", "%1%2 (Error #%3"), {prefix, f.Text(), number}) + tail;
}

} // namespace tukan
