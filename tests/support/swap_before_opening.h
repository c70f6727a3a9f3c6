#pragma once

// Another program that puts something else at a file's name between a
// reader's look at the name and its opening.

#include "platform/basic/file_calls.h"

#include <QFile>
#include <QString>

#include <gtest/gtest.h>

#include <functional>
#include <unistd.h>
#include <utility>

namespace zelvik::testing {

// Opens the file only once `swap` has put something else at its name.
class SwapBeforeOpening : public FileCalls {
public:
    SwapBeforeOpening(QString path, std::function<void(const QString&)> swap)
        : path_(std::move(path)), swap_(std::move(swap)) {}
    int openExisting(const QByteArray& path, int flags) override {
        if (path == QFile::encodeName(path_)) {
            EXPECT_EQ(::unlink(path.constData()), 0);
            swap_(path_);
            ++swaps;
        }
        return FileCalls::openExisting(path, flags);
    }

    int swaps = 0;  // the openings of the file, each after a swap

private:
    QString path_;
    std::function<void(const QString&)> swap_;
};

}  // namespace zelvik::testing
