#include "platform/basic/text_encoding.h"

#include <gtest/gtest.h>

namespace zelvik {
namespace {

TEST(TextEncoding, EveryWindows1252ByteComesBackAsItself) {
    QByteArray all;
    for (int byte = 0; byte < 256; ++byte) all += static_cast<char>(byte);
    const QString text = fromWindows1252(all);
    ASSERT_EQ(text.size(), 256);
    EXPECT_EQ(text.at(0x80), QChar(0x20AC));
    EXPECT_EQ(text.at(0xE4), QChar(0xE4));
    EXPECT_EQ(toWindows1252(text), all);
}

TEST(TextEncoding, CharactersWithoutAByteAreRefused) {
    for (const char16_t code : {char16_t{0x0080}, char16_t{0x0142}, char16_t{0x4E2D}}) {
        EXPECT_FALSE(inWindows1252(QChar(code))) << static_cast<int>(code);
        EXPECT_FALSE(toWindows1252(QStringLiteral("ab") + QChar(code)).has_value()) << static_cast<int>(code);
    }
    EXPECT_TRUE(inWindows1252(QChar(0x20AC)));
    EXPECT_EQ(toWindows1252(QString::fromUtf8("Ä€")), QByteArray("\xC4\x80"));
}

TEST(TextEncoding, AFileIsReadAsUtf8WhenItIsValidElseAsWindows1252) {
    EXPECT_EQ(decodeTextFile(QByteArray("p\xC3\xA4ss")), QString::fromUtf8("päss"));
    EXPECT_EQ(decodeTextFile(QByteArray("p\xE4ss")), QString::fromUtf8("päss"));
}

}  // namespace
}  // namespace zelvik
