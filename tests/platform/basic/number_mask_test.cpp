#include "platform/basic/number_format.h"
#include "platform/basic/number_mask.h"
#include "support/qstring_printer.h"

#include <gtest/gtest.h>

#include <cmath>

namespace zelvik {
namespace {

class NumberMask : public testing::Test {
protected:
    ~NumberMask() override { setCurrentNumberFormat(NumberFormat{}); }
};

struct MaskCase {
    double value;
    const char* mask;
    const char* shown;
};

TEST_F(NumberMask, RoundsToTheLastPlaceAndKeepsTheMandatoryDigits) {
    const MaskCase cases[] = {
        {28.2, "##0.00#", "28.20"},        {0.5, "##0.00#", "0.50"},          {1.23456, "##0.00#", "1.235"},
        {1.2345, "##0.00#", "1.235"},      {1000, "##0.00#", "1000.00"},      {1234.5678, "##0.00#", "1234.568"},
        {0.0004, "##0.00#", "0.00"},       {0.0005, "##0.00#", "0.001"},      {-2.5, "##0.00#", "-2.50"},
        {191.57, "##0.00#", "191.57"},     {12.9996, "##0.00#", "13.00"},     {99999.9999, "##0.00#", "100000.00"},
        {-0.0004, "##0.00#", "0.00"},      {-0.0, "##0.00#", "0.00"},         {0.1 + 0.2, "##0.00#", "0.30"},
        {28.2643, "##0.0#", "28.26"},      {4.03, "#0.0#", "4.03"},           {0.5, "#.00", ".50"},
        {5, "0.##", "5."},                 {7.25, "000", "007"},              {2.5, "#", "3"},
    };
    for (const MaskCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.value << " with " << c.mask);
        EXPECT_EQ(formatWithMask(c.value, QString::fromLatin1(c.mask)), QString::fromLatin1(c.shown));
    }
}

// Numbers another program may have stored: every place of the whole part is
// written, with the digits the number reads as.
TEST_F(NumberMask, AnyFiniteNumberGivesItsFullText) {
    const MaskCase cases[] = {
        {1e16, "##0.00#", "10000000000000000.00"},
        {4503599627370495.5, "##0.00#", "4503599627370495.50"},
        {9223372036854775807.0, "##0.00#", "9223372036854776000.00"},
        {-1e20, "##0.00#", "-100000000000000000000.00"},
        {1e-300, "##0.00#", "0.00"},
        {5e-324, "##0.00#", "0.00"},
    };
    for (const MaskCase& c : cases) {
        SCOPED_TRACE(c.shown);
        EXPECT_EQ(formatWithMask(c.value, QStringLiteral("##0.00#")), QString::fromLatin1(c.shown));
    }
    const QString largest = formatWithMask(1e308, QStringLiteral("##0.00#"));
    EXPECT_EQ(largest, QStringLiteral("1") + QString(308, QLatin1Char('0')) + QStringLiteral(".00"));
}

TEST_F(NumberMask, ASingleIsTakenAsItsOwnShortestForm) {
    // As a double 1.0005f lies below 1.0005; as what it reads, it rounds up.
    EXPECT_EQ(formatWithMask(1.0005f, QStringLiteral("##0.00#")), QStringLiteral("1.001"));
    EXPECT_EQ(formatWithMask(28.2f, QStringLiteral("##0.00#")), QStringLiteral("28.20"));
}

TEST_F(NumberMask, TheSeparatorIsTheLocales) {
    setCurrentNumberFormat(NumberFormat{QLatin1Char(','), QLatin1Char('.')});
    EXPECT_EQ(formatWithMask(1234.5678, QStringLiteral("##0.00#")), QStringLiteral("1234,568"));
}

}  // namespace
}  // namespace zelvik
