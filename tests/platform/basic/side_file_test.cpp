#include "platform/basic/side_file.h"

#include "support/file_contents.h"
#include "support/hang_guard.h"
#include "support/no_plain_file.h"
#include "support/open_descriptors.h"
#include "support/swap_before_opening.h"

#include <QDir>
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

// Two copies of the program writing to one name: one has its side file
// written and not yet renamed, while the other's clean-up runs. Beside it lies
// a side file a crash left.
class StaleSideFiles : public ::testing::Test {
protected:
    QString path(const char* name) const { return folder_.filePath(QString::fromLatin1(name)); }
    QStringList filesInFolder() const { return QDir(folder_.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name); }

    QTemporaryDir folder_;
    const QByteArray target_ = QFile::encodeName(path("Ausgabe.pdf"));
    const QString leftOver_ = path("Ausgabe.pdf.1a2b3c.new");
    SideFile atWork_{target_};
};

// The side file of the writer at work is locked and stays; its rename still
// puts its content in place.
TEST_F(StaleSideFiles, ASideFileAnotherWriterHoldsSurvivesTheCleanUp) {
    testing::writeBytes(leftOver_, "left over");
    ASSERT_TRUE(atWork_.write("at work", nullptr));

    removeStaleSideFiles(target_);

    EXPECT_FALSE(QFile::exists(leftOver_)) << "the side file a crash left stays";
    ASSERT_TRUE(atWork_.putInPlace()) << "the side file at work is gone";
    EXPECT_EQ(testing::bytesOf(QFile::decodeName(target_)), QByteArray("at work"));
    EXPECT_EQ(filesInFolder(), QStringList{QStringLiteral("Ausgabe.pdf")});
}

// Each side file is opened for its lock try, the one removed and the one kept.
TEST_F(StaleSideFiles, TheCleanUpLeavesNoDescriptorOpen) {
    testing::writeBytes(leftOver_, "left over");
    ASSERT_TRUE(atWork_.write("at work", nullptr));
    const int descriptors = testing::openDescriptors();

    removeStaleSideFiles(target_);

    EXPECT_EQ(testing::openDescriptors(), descriptors);
}

}  // namespace
}  // namespace zelvik
