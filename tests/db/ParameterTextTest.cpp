/*
 * Checks the text that parameterText builds for each Variant sent to the server. It also checks
 * parseDateTime's accepted forms, its round trip through formatDateTime, and Variant's numeric
 * conversions.
 */
#include "db/ParameterText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace zelor::db;

namespace {

struct Case {
    Variant value;
    // nullopt means the value yields no text at all: an empty Variant, NaN or infinity.
    std::optional<std::string> text;
};

class ParameterTextTest : public ::testing::TestWithParam<Case> {};

TEST_P(ParameterTextTest, GivesTheServerText)
{
    EXPECT_EQ(parameterText(GetParam().value), GetParam().text);
}

// Doubles are written in plain decimals with no exponent or trailing zeros, and -0.0 gives "0".
// Currency counts ten-thousandths, so 123450 gives "12.345" and -5 gives "-0.0005". Booleans give
// 1 or 0. Dates are day first, with the time added only when it is nonzero at second precision;
// 500 microseconds alone leaves the date only.
INSTANTIATE_TEST_SUITE_P(
    Values, ParameterTextTest,
    ::testing::Values(
        Case{Variant(), std::nullopt},
        Case{Variant(42), "42"},
        Case{Variant(-7LL), "-7"},
        Case{Variant(125.0), "125"},
        Case{Variant(18.35), "18.35"},
        Case{Variant(0.1), "0.1"},
        Case{Variant(-0.0), "0"},
        Case{Variant(1e20), "100000000000000000000"},
        Case{Variant(1.5e-7), "0.00000015"},
        Case{Variant(std::numeric_limits<double>::quiet_NaN()), std::nullopt},
        Case{Variant(std::numeric_limits<double>::infinity()), std::nullopt},
        Case{Variant(Currency{123450}), "12.345"},
        Case{Variant(Currency{-5}), "-0.0005"},
        Case{Variant(Currency{70000}), "7"},
        Case{Variant(std::uint8_t{200}), "200"},
        Case{Variant(true), "1"},
        Case{Variant(false), "0"},
        Case{Variant(makeDateTime(2026, 12, 5)), "05/12/2026"},
        Case{Variant(makeDateTime(2026, 1, 31, 6, 0, 0)), "31/01/2026 06:00:00"},
        Case{Variant(makeDateTime(2026, 1, 31, 0, 0, 1)), "31/01/2026 00:00:01"},
        Case{Variant(makeDateTime(2026, 1, 31, 0, 0, 0, 500)), "31/01/2026"},
        Case{Variant("texto com 'aspas'"), "texto com 'aspas'"}));

// The last makeDateTime argument is microseconds, so ".25" is 250000. Day-first input may use
// one-digit parts and outer spaces.
TEST(ParseDateTime, ReadsDayFirstAndIsoForms)
{
    EXPECT_EQ(parseDateTime("05/12/2026"), makeDateTime(2026, 12, 5));
    EXPECT_EQ(parseDateTime(" 5/2/2026 7:03 "), makeDateTime(2026, 2, 5, 7, 3));
    EXPECT_EQ(parseDateTime("2026-12-15 02:49:17.25"), makeDateTime(2026, 12, 15, 2, 49, 17, 250000));
    EXPECT_EQ(parseDateTime("2026-12-15"), makeDateTime(2026, 12, 15));
    EXPECT_EQ(parseDateTime("31/02/2026"), std::nullopt);
    EXPECT_EQ(parseDateTime("12/2026"), std::nullopt);
    // Hour 25, an impossible day, a missing part or trailing text each give nullopt.
    EXPECT_EQ(parseDateTime("05/12/2026 25:00"), std::nullopt);
    EXPECT_EQ(parseDateTime("05/12/2026x"), std::nullopt);
}

TEST(ParseDateTime, RoundTripsThroughTheParameterText)
{
    const DateTime t = makeDateTime(2027, 3, 9, 23, 59, 58);
    EXPECT_EQ(parseDateTime(formatDateTime(t)), t);
}

TEST(VariantConversion, ReadsNumbersFromTextAndRefusesGarbage)
{
    EXPECT_EQ(Variant("  12.5 ").toDouble(), 12.5);
    EXPECT_EQ(Variant("12,5").toDouble(), std::nullopt);
    EXPECT_EQ(Variant("").toDouble(), std::nullopt);
    EXPECT_EQ(Variant(2.6).toInteger(), 3);
    EXPECT_EQ(Variant(1e300).toInteger(), std::nullopt);
    EXPECT_EQ(Variant().toInteger(), std::nullopt);
}

}  // namespace
