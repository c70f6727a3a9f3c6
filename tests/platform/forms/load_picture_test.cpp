#include "platform/basic/numbered_error.h"
#include "platform/forms/load_picture.h"
#include "support/qstring_printer.h"

#include <QFile>
#include <QTemporaryDir>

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

}  // namespace
}  // namespace zelvik::forms
