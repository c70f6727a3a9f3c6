#pragma once

#include <QFile>
#include <QString>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace zelvik::testing {

// Another program that holds the database's write lock, taken at once, for
// at most `hold`, as during a write of its own, and then lets it go from a
// thread of its own. release() lets it go earlier.
class HeldWriteLock {
public:
    HeldWriteLock(const QString& path, std::chrono::milliseconds hold) {
        EXPECT_EQ(sqlite3_open(QFile::encodeName(path).constData(), &handle_), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(handle_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK)
            << sqlite3_errmsg(handle_);
        holder_ = std::thread([this, hold] {
            std::unique_lock lock(mutex_);
            released_.wait_for(lock, hold, [this] { return releaseNow_; });
            // Nothing written: the commit only lets the lock go.
            sqlite3_exec(handle_, "COMMIT", nullptr, nullptr, nullptr);
        });
    }
    ~HeldWriteLock() {
        release();
        sqlite3_close(handle_);
    }
    HeldWriteLock(const HeldWriteLock&) = delete;
    HeldWriteLock& operator=(const HeldWriteLock&) = delete;

    // Lets the lock go now, and returns once it is gone.
    void release() {
        if (!holder_.joinable()) return;
        {
            const std::lock_guard lock(mutex_);
            releaseNow_ = true;
        }
        released_.notify_one();
        holder_.join();
    }

private:
    sqlite3* handle_ = nullptr;
    std::mutex mutex_;
    std::condition_variable released_;
    bool releaseNow_ = false;
    std::thread holder_;
};

}  // namespace zelvik::testing
