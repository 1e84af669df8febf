#pragma once

#include <QLocale>

#include <gtest/gtest.h>

#include <clocale>
#include <locale>
#include <string>

namespace tukan::test {

// While it lives, the C library, the C++ streams and Qt all use a locale whose
// decimal mark is a comma, as under a German desktop. Fails the test when the
// machine lacks the locale (scripts/install-deps.sh generates it).
class CommaLocale {
public:
    static constexpr const char* kName = "de_DE.UTF-8";

    CommaLocale() : oldC_(std::setlocale(LC_ALL, nullptr)), oldQt_(QLocale()) {
        if (!std::setlocale(LC_ALL, kName)) {
            ADD_FAILURE() << kName << " is not installed; run scripts/install-deps.sh";
            return;
        }
        oldCpp_ = std::locale::global(std::locale(kName));
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        active_ = true;
    }
    ~CommaLocale() {
        if (!active_) return;
        std::setlocale(LC_ALL, oldC_.c_str());
        std::locale::global(oldCpp_);
        QLocale::setDefault(oldQt_);
    }
    CommaLocale(const CommaLocale&) = delete;
    CommaLocale& operator=(const CommaLocale&) = delete;

    // True when the decimal mark really is a comma now.
    bool Active() const { return active_; }

private:
    std::string oldC_;
    std::locale oldCpp_;
    QLocale oldQt_;
    bool active_ = false;
};

} // namespace tukan::test
