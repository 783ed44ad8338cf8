#include <gtest/gtest.h>

#include <optional>

#include "shell/core/ReadIntegerField.h"

namespace roulettes {
namespace {

struct Case {
  const char* text;
  std::optional<std::int32_t> value;
};

void PrintTo(const Case& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class ReadIntegerFieldCases : public ::testing::TestWithParam<Case> {};

TEST_P(ReadIntegerFieldCases, ReadsOrRefuses) { EXPECT_EQ(ReadIntegerField(GetParam().text), GetParam().value); }

INSTANTIATE_TEST_SUITE_P(Decimal, ReadIntegerFieldCases,
                         ::testing::Values(Case{"42", 42}, Case{"   42", 42}, Case{"+42", 42}, Case{"007", 7},
                                           Case{"-0", 0}, Case{" -17", -17}, Case{"2147483647", 2147483647},
                                           Case{"-2147483648", INT32_MIN}, Case{"00000000000000000001", 1}));

INSTANTIATE_TEST_SUITE_P(Hexadecimal, ReadIntegerFieldCases,
                         ::testing::Values(Case{"$1F", 31}, Case{"x1F", 31}, Case{"X1f", 31}, Case{"0x1f", 31},
                                           Case{"0X1F", 31}, Case{"-$1f", -31}, Case{"+$10", 16},
                                           Case{"$FFFFFFFF", -1}, Case{"$80000000", INT32_MIN},
                                           Case{"-$80000000", INT32_MIN}, Case{"$7fffffff", 2147483647},
                                           Case{"$000000001", 1}, Case{"0x0", 0}));

INSTANTIATE_TEST_SUITE_P(
    NotValid, ReadIntegerFieldCases,
    ::testing::Values(Case{"", std::nullopt}, Case{"   ", std::nullopt}, Case{"42 ", std::nullopt},
                      Case{"1.0", std::nullopt}, Case{"1e3", std::nullopt}, Case{"1 000", std::nullopt},
                      Case{"--1", std::nullopt}, Case{"- 1", std::nullopt}, Case{"+-1", std::nullopt},
                      Case{"$", std::nullopt}, Case{"0x", std::nullopt}, Case{"-", std::nullopt},
                      Case{"42\t", std::nullopt}, Case{"\t42", std::nullopt}, Case{"2147483648", std::nullopt},
                      Case{"-2147483649", std::nullopt}, Case{"99999999999999999999", std::nullopt},
                      Case{"$100000000", std::nullopt}, Case{"$1G", std::nullopt}, Case{"1,5", std::nullopt},
                      Case{"٣", std::nullopt}, Case{"１", std::nullopt}, Case{"$-1", std::nullopt},
                      Case{"0x$1", std::nullopt}));

}  // namespace
}  // namespace roulettes
