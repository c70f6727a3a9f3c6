#include "platform/basic/numbered_error.h"
#include "platform/forms/load_picture.h"
#include "support/hang_guard.h"
#include "support/large_files.h"
#include "support/no_plain_file.h"
#include "support/qstring_printer.h"
#include "support/read_bytes_count.h"

#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>

#include <vector>

#include <gtest/gtest.h>

namespace zelvik::forms {
namespace {

int errorOf(const QString& path) {
    try {
        LoadPicture(path);
    } catch (const NumberedError& error) {
        return error.number();
    }
    return 0;
}

TEST(LoadPicture, ReadsABitmapAndNamesWhatWentWrong) {
    QTemporaryDir folder;
    QImage bitmap(100, 50, QImage::Format_RGB32);
    bitmap.fill(Qt::red);
    const QString good = folder.filePath(QStringLiteral("logo.bmp"));
    ASSERT_TRUE(bitmap.save(good, "BMP"));
    QFile text(folder.filePath(QStringLiteral("text.bmp")));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("no picture");
    text.close();

    EXPECT_EQ(LoadPicture(good).size(), QSize(100, 50));
    EXPECT_TRUE(LoadPicture(QString()).isNull());
    EXPECT_EQ(errorOf(folder.filePath(QStringLiteral("missing.bmp"))), 53);
    EXPECT_EQ(errorOf(folder.filePath(QStringLiteral("no/folder.bmp"))), 76);
    EXPECT_EQ(errorOf(text.fileName()), 481);
    EXPECT_EQ(errorOf(folder.path()), 481);
}

// The name's suffix is only the first guess: the bytes tell what the picture is.
TEST(LoadPicture, APictureUnderAnotherFormatsSuffixStillLoads) {
    QTemporaryDir folder;
    QImage bitmap(30, 20, QImage::Format_RGB32);
    bitmap.fill(Qt::green);
    for (const char* format : {"PNG", "BMP"}) {
        SCOPED_TRACE(format);
        const QString path = folder.filePath(format == QByteArray("PNG") ? QStringLiteral("png.bmp")
                                                                          : QStringLiteral("bmp.png"));
        ASSERT_TRUE(bitmap.save(path, format));
        EXPECT_EQ(LoadPicture(path), bitmap);
    }
}

// Neither a pipe that never gets a writer nor an endless device is a picture:
// refused at once, unopened, as a file that is none.
TEST(LoadPicture, WhatIsNoPlainFileIsNoPictureAtOnce) {
    QTemporaryDir folder;
    std::vector<QString> paths = testing::makeNoPlainFiles(folder.path(), ".bmp");
    paths.push_back(QStringLiteral("/dev/zero"));
    for (const QString& path : paths) {
        SCOPED_TRACE(path.toStdString());
        testing::ReadBytesCount count(path);
        const ScopedFileCalls installed(count);
        int error = 0;
        const long long took = testing::millisecondsWithoutHang("LoadPicture of " + path.toStdString(),
                                                                [&] { error = errorOf(path); });
        EXPECT_EQ(error, 481);
        EXPECT_LT(took, testing::kPromptAnswer.count());
        EXPECT_EQ(count.opens, 0);
    }
}

// The most of a logo that is read: a larger file holds more than the image
// reader decodes.
qint64 readLimit() { return qint64{QImageReader::allocationLimit()} * 1024 * 1024; }

struct LargeLogoCase {
    const char* name;
    qint64 (*size)();  // of a good picture grown with NUL bytes after its end
    bool loads;
};

const LargeLogoCase kLargeLogoCases[] = {
    // Larger than a text or record file of the program may be, as an uncompressed picture is.
    {"PastTheMostOfATextFileLoads", [] { return testing::kTwentyMiB; }, true},
    {"PastTheReadLimitIsNoPictureAndUnread", [] { return readLimit() + 1; }, false},
};

void PrintTo(const LargeLogoCase& c, std::ostream* os) { *os << c.name; }

class LargeLogo : public ::testing::TestWithParam<LargeLogoCase> {};

TEST_P(LargeLogo, IsReadUpToWhatTheImageReaderDecodes) {
    ASSERT_GT(readLimit(), testing::kTwentyMiB) << "the image reader's limit is no larger than a text file's";
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("logo.bmp"));
    QImage bitmap(40, 30, QImage::Format_RGB32);
    bitmap.fill(Qt::blue);
    ASSERT_TRUE(bitmap.save(path, "BMP"));
    ASSERT_EQ(LoadPicture(path), bitmap) << "the picture loads before it grows";
    testing::growSparse(path, GetParam().size());
    testing::ReadBytesCount count(path);
    const ScopedFileCalls installed(count);

    if (GetParam().loads) {
        QImage picture;
        EXPECT_NO_THROW(picture = LoadPicture(path));
        EXPECT_EQ(picture, bitmap);
        EXPECT_EQ(count.bytes, GetParam().size());
    } else {
        EXPECT_EQ(errorOf(path), 481);
        EXPECT_EQ(count.bytes, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, LargeLogo, ::testing::ValuesIn(kLargeLogoCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zelvik::forms
