#include "platform/basic/side_file.h"

#include "support/file_contents.h"
#include "support/hang_guard.h"
#include "support/no_plain_file.h"
#include "support/swap_before_opening.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <sys/stat.h>

namespace zelvik {
namespace {

// What takes a stale side file's name between the clean-up's listing and its opening.
struct TakerCase {
    const char* name;
    std::function<void(const QString& path, const QString& elsewhere)> put;
    mode_t type;  // what stands at the name once it was put there
};

const TakerCase kTakers[] = {
    {"PipeWithoutWriter",
     [](const QString& path, const QString&) { testing::makeNoPlainFile(testing::NoPlainFile::Pipe, path); }, S_IFIFO},
    {"LinkToAnEndlessDevice",
     [](const QString& path, const QString&) {
         testing::makeNoPlainFile(testing::NoPlainFile::LinkToEndlessDevice, path);
     },
     S_IFLNK},
    {"LinkToAPlainFile",
     [](const QString& path, const QString& elsewhere) { ASSERT_TRUE(QFile::link(elsewhere, path)); }, S_IFLNK},
};

class StaleSideFileTaken : public ::testing::TestWithParam<TakerCase> {
protected:
    QString path(const char* name) const { return folder_.filePath(QString::fromLatin1(name)); }

    QTemporaryDir folder_;
};

// Only a side file, a plain file, is removed; what took its name is passed
// over at once and stays.
TEST_P(StaleSideFileTaken, WhatTookTheNameIsPassedOverAtOnce) {
    const QString target = path("flb_8261.ini");
    const QString side = path("flb_8261.ini.1a2b3c.new");
    const QString elsewhere = path("elsewhere.txt");
    testing::writeBytes(target, "old");
    testing::writeBytes(side, "x");
    testing::writeBytes(elsewhere, "kept");
    testing::SwapBeforeOpening swapping(side, [&](const QString& name) { GetParam().put(name, elsewhere); });
    const ScopedFileCalls installed(swapping);

    const long long took = testing::millisecondsWithoutHang(
        std::string("removeStaleSideFiles with ") + GetParam().name + " at the side file's name",
        [&] { removeStaleSideFiles(QFile::encodeName(target)); });

    EXPECT_EQ(swapping.swaps, 1) << "the side file is opened through the file calls";
    EXPECT_LT(took, testing::kPromptAnswer.count());
    struct stat status {};
    ASSERT_EQ(::lstat(QFile::encodeName(side).constData(), &status), 0) << "what took the name is gone";
    EXPECT_EQ(status.st_mode & S_IFMT, GetParam().type);
    EXPECT_EQ(testing::bytesOf(elsewhere), QByteArray("kept"));
    EXPECT_EQ(testing::bytesOf(target), QByteArray("old"));
}

INSTANTIATE_TEST_SUITE_P(Takers, StaleSideFileTaken, ::testing::ValuesIn(kTakers),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zelvik
