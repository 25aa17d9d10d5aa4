/*
 * Checks the station's number and date text against its separator settings. FormatFloat is fed
 * masks with a default setting and a point-decimal one. FloatToStr, StrToFloat, DateToStr and
 * StrToDate are then checked in both directions with the default setting.
 */
#include "core/FormatSettings.h"

#include <gtest/gtest.h>

using namespace zelor;

TEST(FormatSettingsTest, FormatsNumbersWithTheMasksOfTheStation)
{
    FormatSettings brazil;
    // The braces give the decimal point first, then the thousands mark, as the third case shows:
    // 1234567.8915 becomes "1,234,567.892".
    FormatSettings point{'.', ',', "dd/mm/yyyy"};
    struct Case { const char* mask; double value; const FormatSettings& format; const char* text; };
    // Each mask pads with zeros and groups on commas. Here -0.0001 rounds to "0,000" with no minus
    // sign, and "0.##" drops optional trailing digits.
    const Case cases[] = {
        {"###,###,###,##0.000", 18.35, brazil, "18,350"},
        {"###,###,###,##0.000", 1234567.8915, brazil, "1.234.567,892"},
        {"###,###,###,##0.000", 1234567.8915, point, "1,234,567.892"},
        {"###0.000", 0.5, brazil, "0,500"},
        {"###0.000", -2.0005, brazil, "-2,001"},
        {"#,##0.000", 1000, brazil, "1.000,000"},
        {"000", 1, brazil, "001"},
        {"000000000", 12345, brazil, "000012345"},
        {"0.##", 2.5, brazil, "2,5"},
        {"0.##", 2, brazil, "2"},
        {"###0.000", -0.0001, brazil, "0,000"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatFloat(c.mask, c.value, c.format), c.text) << c.mask << " " << c.value;
}

TEST(FormatSettingsTest, ReadsAndWritesWithTheModuleSeparator)
{
    FormatSettings brazil;
    EXPECT_EQ(FloatToStr(18.35, brazil), "18,35");
    // Surrounding spaces are trimmed, but a point or a thousands group is refused and gives
    // nullopt.
    EXPECT_EQ(StrToFloat(" 18,35 ", brazil), 18.35);
    EXPECT_EQ(StrToFloat("18.35", brazil), std::nullopt);
    EXPECT_EQ(StrToFloat("1.234,5", brazil), std::nullopt);
    EXPECT_EQ(StrToFloat("abc", brazil), std::nullopt);
    EXPECT_EQ(StrToFloat("", brazil), std::nullopt);
    EXPECT_EQ(DateToStr(db::makeDateTime(2026, 3, 7, 15, 0), brazil), "07/03/2026");
    EXPECT_EQ(StrToDate("07/03/2026", brazil), db::makeDateTime(2026, 3, 7));
    EXPECT_EQ(StrToDate("31/04/2026", brazil), std::nullopt);
}
