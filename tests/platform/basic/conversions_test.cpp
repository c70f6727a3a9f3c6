#include "platform/basic/conversions.h"
#include "platform/basic/number_format.h"
#include "platform/basic/numbered_error.h"
#include "platform/basic/text_encoding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace zelvik {
namespace {

const NumberFormat pointLocale{QLatin1Char('.'), QLatin1Char(',')};
const NumberFormat commaLocale{QLatin1Char(','), QLatin1Char('.')};

class Conversions : public testing::Test {
protected:
    ~Conversions() override { setCurrentNumberFormat(pointLocale); }
    void use(const NumberFormat& format) { setCurrentNumberFormat(format); }
};

std::optional<int> errorNumberOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const NumberedError& error) {
        return error.number();
    }
    return std::nullopt;
}

struct IntCase {
    const char* text;
    std::optional<int> value;  // empty: the error below
    int error;
};

TEST_F(Conversions, TextToInt16RoundsHalvesToEvenAndChecksRange) {
    const IntCase cases[] = {
        {"0.5", 0, 0},        {"1.5", 2, 0},         {"2.5", 2, 0},       {"3.5", 4, 0},
        {"-0.5", 0, 0},       {"-1.5", -2, 0},       {"-2.5", -2, 0},     {"2.5000001", 3, 0},
        {"32767", 32767, 0},  {"32767.4", 32767, 0}, {"32767.5", {}, 6},  {"32768", {}, 6},
        {"-32768", -32768, 0}, {"-32768.5", -32768, 0}, {"-32769", {}, 6}, {"1e5", {}, 6},
        {"  42  ", 42, 0},    {"+7", 7, 0},          {"1,234", 1234, 0},  {"1.5E1", 15, 0},
        {"", {}, 13},         {"abc", {}, 13},       {"-", {}, 13},       {"1 2", {}, 13},
        {"0x10", {}, 13},     {".", {}, 13},         {"1e", {}, 13},      {"e5", {}, 13},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        if (c.value) {
            EXPECT_EQ(CInt(QString::fromUtf8(c.text)), *c.value);
        } else {
            EXPECT_EQ(errorNumberOf([&] { CInt(QString::fromUtf8(c.text)); }), c.error);
        }
    }
}

TEST_F(Conversions, TextToInt32UsesItsOwnRange) {
    const IntCase cases[] = {
        {"32768", 32768, 0},
        {"2147483647", 2147483647, 0},
        {"2147483647.5", {}, 6},
        {"-2147483648", -2147483647 - 1, 0},
        {"-2147483649", {}, 6},
        {"4.5", 4, 0},
        {"x", {}, 13},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        if (c.value) {
            EXPECT_EQ(CLng(QString::fromUtf8(c.text)), *c.value);
        } else {
            EXPECT_EQ(errorNumberOf([&] { CLng(QString::fromUtf8(c.text)); }), c.error);
        }
    }
}

TEST_F(Conversions, NumbersAlreadyHeldRoundTheSameWay) {
    EXPECT_EQ(CInt(2.5), 2);
    EXPECT_EQ(CInt(-3.5), -4);
    EXPECT_EQ(errorNumberOf([] { CInt(32767.5); }), 6);
    EXPECT_EQ(errorNumberOf([] { CInt(std::nan("")); }), 6);
    EXPECT_EQ(CLng(100000.5), 100000);
}

struct LocaleCase {
    const char* text;
    bool point;  // which locale
    std::optional<double> value;
};

TEST_F(Conversions, SeparatorsFollowTheLocale) {
    const LocaleCase cases[] = {
        {"1,5", false, 1.5},      {"1,5", true, 15.0},      {"1.5", true, 1.5},
        {"1.5", false, 15.0},     {"1.234,5", false, 1234.5}, {"1,234.5", true, 1234.5},
        {",5", false, 0.5},       {"5,", false, 5.0},       {"1,5,", true, std::nullopt},
        {"1,,5", true, std::nullopt}, {",5", true, std::nullopt}, {"1.5.5", true, std::nullopt},
        {"1,5e2", false, 150.0},  {"1.5e-2", true, 0.015},  {"-1,5E+2", false, -150.0},
        {"2E3", true, 2000.0},    {"1,5e2,0", false, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text) + (c.point ? " point" : " comma"));
        use(c.point ? pointLocale : commaLocale);
        const QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(IsNumeric(text), c.value.has_value());
        if (c.value) {
            EXPECT_DOUBLE_EQ(CDbl(text), *c.value);
        } else {
            EXPECT_EQ(errorNumberOf([&] { CDbl(text); }), 13);
        }
    }
}

TEST_F(Conversions, OneAndAHalfRoundsToTwoOnlyWhereCommaIsTheSeparator) {
    use(commaLocale);
    EXPECT_EQ(CInt(QStringLiteral("1,5")), 2);
    use(pointLocale);
    EXPECT_EQ(CInt(QStringLiteral("1,5")), 15);
}

TEST_F(Conversions, SingleAndDoubleOverflowIsError6) {
    EXPECT_EQ(errorNumberOf([] { CSng(QStringLiteral("3.5e38")); }), 6);
    EXPECT_EQ(errorNumberOf([] { CDbl(QStringLiteral("1e309")); }), 6);
    EXPECT_FLOAT_EQ(CSng(QStringLiteral("3.4e38")), 3.4e38f);
    EXPECT_EQ(CDbl(QStringLiteral("1e-400")), 0.0);
    EXPECT_EQ(CSng(QStringLiteral("35.7")), 35.7f);
}

struct TextCase {
    double value;
    bool single;
    const char* point;
    const char* comma;
};

TEST_F(Conversions, NumbersToTextKeepTheirSignificantDigits) {
    const TextCase cases[] = {
        {0.0, true, "0", "0"},
        {-0.0, false, "0", "0"},
        {40.0, true, "40", "40"},
        {35.7, true, "35.7", "35,7"},
        {0.1, true, "0.1", "0,1"},
        {0.1, false, "0.1", "0,1"},
        {double(35.7f) - 35.0, true, "0.7000008", "0,7000008"},
        {double(35.7f), false, "35.7000007629395", "35,7000007629395"},
        {1234567.0, true, "1234567", "1234567"},
        {12345678.0, true, "1.234568E+07", "1,234568E+07"},
        {123456789012345.0, false, "123456789012345", "123456789012345"},
        {1e15, false, "1E+15", "1E+15"},
        {0.0001, true, "0.0001", "0,0001"},
        {0.00001, false, "1E-05", "1E-05"},
        {-2.5, true, "-2.5", "-2,5"},
        {1e100, false, "1E+100", "1E+100"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.point);
        for (const bool point : {true, false}) {
            use(point ? pointLocale : commaLocale);
            const QString text = c.single ? singleToText(float(c.value)) : doubleToText(c.value);
            EXPECT_EQ(text, QString::fromUtf8(point ? c.point : c.comma));
        }
    }
    EXPECT_EQ(integerToText(-32768), QStringLiteral("-32768"));
    EXPECT_EQ(integerToText(2147483648LL), QStringLiteral("2147483648"));
}

TEST_F(Conversions, TextRoundTripsThroughTheLocaleForm) {
    for (const bool point : {true, false}) {
        use(point ? pointLocale : commaLocale);
        for (const float value : {0.1f, 35.7f, -1234.5f, 1e-7f, 3.3e37f}) {
            EXPECT_EQ(CSng(singleToText(value)), value);
        }
    }
}

struct CaseMapping {
    const char* text;
    const char* upper;
    const char* lower;
};

TEST_F(Conversions, CaseMappingKeepsTheLength) {
    const CaseMapping cases[] = {
        {"straße", "STRAßE", "straße"},
        {"Ärger über Öl", "ÄRGER ÜBER ÖL", "ärger über öl"},
        {"ALU 1350-H19", "ALU 1350-H19", "alu 1350-h19"},
        {"", "", ""},
        {"ﬁ", "ﬁ", "ﬁ"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(UCase(text), QString::fromUtf8(c.upper));
        EXPECT_EQ(LCase(text), QString::fromUtf8(c.lower));
        EXPECT_EQ(UCase(text).size(), text.size());
    }
}

// Upper case stays within Windows-1252: a letter becomes its capital only
// where the code page holds that capital.
TEST_F(Conversions, UpperCaseOfWindows1252LettersStaysInTheCodePage) {
    const std::pair<const char*, const char*> cases[] = {
        {"µ", "µ"}, {"ß", "ß"}, {"ƒ", "ƒ"}, {"ÿ", "Ÿ"}, {"š", "Š"}, {"œ", "Œ"}, {"ž", "Ž"},
        {"äöü", "ÄÖÜ"}, {"àéîõø", "ÀÉÎÕØ"}, {"þð", "ÞÐ"}, {"µ-leiter", "µ-LEITER"},
        {"Μ", "Μ"}, {"α", "Α"},  // beyond the code page Unicode's capitals apply
    };
    for (const auto& [text, upper] : cases) {
        EXPECT_EQ(UCase(QString::fromUtf8(text)), QString::fromUtf8(upper)) << text;
    }
}

TEST_F(Conversions, EveryWindows1252CharacterUpperCasesToOneTheCodePageHolds) {
    for (int byte = 0x20; byte <= 0xFF; ++byte) {
        const QString character = fromWindows1252(QByteArray(1, static_cast<char>(byte)));
        const QString upper = UCase(character);
        EXPECT_TRUE(toWindows1252(upper).has_value()) << "byte " << byte;
        EXPECT_EQ(LCase(upper), LCase(character)) << "byte " << byte;
    }
}

TEST_F(Conversions, TrimRemovesOnlyBlanks) {
    const std::pair<const char*, const char*> cases[] = {
        {"  a b  ", "a b"}, {"   ", ""}, {"", ""}, {"\ta\t", "\ta\t"}, {" \r\n", "\r\n"}, {"x", "x"},
    };
    for (const auto& [text, trimmed] : cases) {
        EXPECT_EQ(Trim(QString::fromUtf8(text)), QString::fromUtf8(trimmed)) << text;
    }
}

}  // namespace
}  // namespace zelvik
