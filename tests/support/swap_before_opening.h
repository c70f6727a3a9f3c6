#pragma once

// Another program that puts something else at a file's name between a
// reader's look at the name and its opening.

#include "platform/basic/file_calls.h"

#include <QFile>
#include <QString>

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <unistd.h>
#include <utility>

namespace zelvik::testing {

// Opens the file only once `swap` has put something else at its name (where
// the name was free, the first thing there).
class SwapBeforeOpening : public FileCalls {
public:
    SwapBeforeOpening(QString path, std::function<void(const QString&)> swap)
        : path_(std::move(path)), swap_(std::move(swap)) {}
    int openExisting(const QByteArray& path, int flags) override {
        swapIfAimedAt(path);
        return FileCalls::openExisting(path, flags);
    }
    int open(const QByteArray& path, int flags, mode_t mode) override {
        swapIfAimedAt(path);
        return FileCalls::open(path, flags, mode);
    }

    int swaps = 0;  // the openings of the file, each after a swap

private:
    void swapIfAimedAt(const QByteArray& path) {
        if (path != QFile::encodeName(path_)) return;
        if (::unlink(path.constData()) != 0) {
            EXPECT_EQ(errno, ENOENT) << path_.toStdString();
        }
        swap_(path_);
        ++swaps;
    }

    QString path_;
    std::function<void(const QString&)> swap_;
};

}  // namespace zelvik::testing
