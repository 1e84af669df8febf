/*
 * Carries run-time errors as a number with a text, and builds the message shown for them. Failed
 * system calls enter through FromErrno, which maps errno to one of the program's numbers; an
 * exception of another type becomes a Failure through CurrentFailure. ErrorMessage then joins the
 * text, the number and any extra numbers into one line.
 */
#include "platform/Failure.h"

#include <cerrno>
#include <new>

namespace tukan {

std::string ErrorText(int number) {
    switch (number) {
    case err::IllegalFunctionCall: return "Illegal function call";
    case err::Overflow: return "Overflow";
    case err::OutOfMemory: return "Out of memory";
    case err::SubscriptOutOfRange: return "Subscript out of range";
    case err::DivisionByZero: return "Division by zero";
    case err::TypeMismatch: return "Type mismatch";
    case err::BadFileName: return "Bad file name or number";
    case err::FileNotFound: return "File not found";
    case err::FileAlreadyOpen: return "File already open";
    case err::DeviceIO: return "Device I/O error";
    case err::FileAlreadyExists: return "File already exists";
    case err::DiskFull: return "Disk full";
    case err::InputPastEnd: return "Input past end of file";
    case err::InvalidFileName: return "Bad file name";
    case err::TooManyFiles: return "Too many files";
    case err::DeviceUnavailable: return "Device unavailable";
    case err::PermissionDenied: return "Permission denied";
    case err::DiskNotReady: return "Disk not ready";
    case err::PathFileAccess: return "Path/File access error";
    case err::PathNotFound: return "Path not found";
    case err::PrinterError: return "Printer error";
    default: return "Application-defined or object-defined error";
    }
}

// Several errno values share one number, so the way back is not unique; an unlisted value counts
// as a path or file access error.
int ErrorNumberFromErrno(int e) {
    switch (e) {
    case ENOENT: return err::FileNotFound;
    case ENOSPC:
    case EDQUOT: return err::DiskFull;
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

Failure::Failure(int number) : number_(number), text_(ErrorText(number)) {}
// Keeps the number for the message but replaces the standard text, for instance with the reason a
// write was refused.
Failure::Failure(int number, std::string text) : number_(number), text_(std::move(text)) {}

Failure Failure::FromErrno(int errnoValue) { return Failure(ErrorNumberFromErrno(errnoValue)); }

Failure CurrentFailure() {
    try {
        // Rethrows the exception being handled so that the handlers below can sort it by type;
        // with none being handled, this ends the program through std::terminate.
        throw;
    } catch (const Failure& f) {
        return f;
    } catch (const std::bad_alloc&) {
        return Failure(err::OutOfMemory);
    } catch (...) {
        return Failure(err::IllegalFunctionCall);
    }
}

std::string SignedNumber(long long n) {
    return n < 0 ? std::to_string(n) : " " + std::to_string(n);
}

std::string ErrorMessage(const std::string& prefix, const Failure& f,
                         std::initializer_list<long long> extras, const std::string& tail) {
    std::string s = prefix + f.Text() + " (Error #" + SignedNumber(f.Number());
    // The separator comes before the blank or sign: 5 adds "- 5" and -1 adds "--1".
    for (long long x : extras) s += "-" + SignedNumber(x);
    return s + tail;
}

} // namespace tukan
