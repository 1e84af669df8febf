#include <QLocale>

#include <gtest/gtest.h>

#include <clocale>
#include <string>

namespace tukan {
namespace {

// What every number rule is tried against: a desktop that writes 1.234,5.
TEST(TestLocale, EveryTestRunsUnderACommaDecimalLocale) {
    EXPECT_EQ(std::string(std::localeconv()->decimal_point), ",");
    EXPECT_EQ(QLocale::system().decimalPoint(), QString(","));
}

} // namespace
} // namespace tukan
