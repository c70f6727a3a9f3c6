#pragma once

// A folder where a file is expected, as another program or a user may leave
// one: with an entry inside and, where the test may give it away (as root),
// another owner, so that a program that opened or took it over would show.

#include <QDir>
#include <QFile>
#include <QString>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <utility>

namespace zelvik::testing {

class FolderAtName {
public:
    static constexpr uid_t kOtherOwner = 1234;
    static constexpr mode_t kMode = 0750;

    explicit FolderAtName(QString path) : path_(std::move(path)) {
        const QByteArray name = QFile::encodeName(path_);
        EXPECT_EQ(::mkdir(name.constData(), kMode), 0) << path_.toStdString();
        EXPECT_EQ(::chmod(name.constData(), kMode), 0);
        QFile entry(entryPath());
        EXPECT_TRUE(entry.open(QIODevice::WriteOnly) && entry.write("kept") == 4);
        entry.close();
        if (::geteuid() == 0) {
            EXPECT_EQ(::chown(name.constData(), kOtherOwner, kOtherOwner), 0);
        }
        EXPECT_EQ(::stat(name.constData(), &made_), 0);
    }
    ~FolderAtName() { QDir(path_).removeRecursively(); }
    FolderAtName(const FolderAtName&) = delete;
    FolderAtName& operator=(const FolderAtName&) = delete;

    const QString& path() const { return path_; }

    // Its owner, mode and entries as they were made.
    void expectAsMade() const {
        struct stat now {};
        ASSERT_EQ(::stat(QFile::encodeName(path_).constData(), &now), 0) << "the folder is gone";
        EXPECT_TRUE(S_ISDIR(now.st_mode));
        EXPECT_EQ(now.st_mode & 07777, kMode);
        EXPECT_EQ(now.st_uid, made_.st_uid);
        EXPECT_EQ(now.st_gid, made_.st_gid);
        EXPECT_EQ(QDir(path_).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  QStringList{QStringLiteral("entry")});
        QFile entry(entryPath());
        EXPECT_TRUE(entry.open(QIODevice::ReadOnly));
        EXPECT_EQ(entry.readAll(), QByteArray("kept"));
    }

private:
    QString entryPath() const { return path_ + QStringLiteral("/entry"); }

    QString path_;
    struct stat made_ {};
};

}  // namespace zelvik::testing
