// The wait for a lock file blocks in the system, which wakes it at every
// release, rather than looking now and then: writers that let go and take
// the lock again at once would otherwise win every release.

#include "platform/basic/writer_lock.h"
#include "platform/basic/writer_lock_pair.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <thread>
#include <time.h>
#include <unistd.h>
#include <vector>

namespace zelvik {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

void pause(long milliseconds) {
    timespec wait{milliseconds / 1000, (milliseconds % 1000) * 1000000L};
    while (::nanosleep(&wait, &wait) != 0 && errno == EINTR) {
    }
}

// A writer that follows the README, in a forked process: it takes the lock,
// writes for a while and lets go, then takes it again, until killed.
[[noreturn]] void keepWriting(const QByteArray& lockFile, long holdMilliseconds) {
    const int lock = ::open(lockFile.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
    if (lock < 0) ::_exit(10);
    for (;;) {
        if (::flock(lock, LOCK_EX) != 0) ::_exit(11);
        pause(holdMilliseconds);
        ::flock(lock, LOCK_UN);
        pause(1);  // closes the file it wrote, and comes back for the next write
    }
}

class WriterLockWait : public ::testing::Test {
protected:
    void TearDown() override {
        for (const pid_t writer : writers_) {
            ::kill(writer, SIGKILL);
            ::waitpid(writer, nullptr, 0);
        }
    }

    QByteArray target() const { return QFile::encodeName(folder_.filePath(QStringLiteral("flb_8261.ini"))); }

    void startWriter(long holdMilliseconds) {
        const QByteArray lockFile = WriterLock::lockFileFor(target());
        const pid_t writer = ::fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) keepWriting(lockFile, holdMilliseconds);
        writers_.push_back(writer);
    }

private:
    QTemporaryDir folder_;
    std::vector<pid_t> writers_;
};

TEST_F(WriterLockWait, GetsTheLockWithinItsWaitBesideFourWritersThatTakeItAgainAtOnce) {
    for (int writer = 0; writer < 4; ++writer) startWriter(27);
    pause(100);
    for (int round = 0; round < 25; ++round) {
        const auto start = Clock::now();
        const WriterLock lock(target());
        const auto waited = Clock::now() - start;
        ASSERT_TRUE(lock) << "round " << round << ": " << lock.error();
        EXPECT_LT(waited, WriterLock::kWait) << "round " << round;
        pause(5);
    }
}

// The lock that the system grants only after the wait is let go at once, so
// that a writer after it is not held off by a lock no one uses.
TEST_F(WriterLockWait, ALockGrantedAfterTheWaitIsLetGoAtOnce) {
    const int other = ::open(WriterLock::lockFileFor(target()).constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
    ASSERT_GE(other, 0);
    ASSERT_EQ(::flock(other, LOCK_EX), 0);
    {
        const auto start = Clock::now();
        const WriterLock late(target());
        EXPECT_EQ(late.error(), EWOULDBLOCK);
        EXPECT_GE(Clock::now() - start, WriterLock::kWait);
        EXPECT_LT(Clock::now() - start, WriterLock::kWait + milliseconds(500));
    }
    ::close(other);
    pause(200);
    const int next = ::open(WriterLock::lockFileFor(target()).constData(), O_WRONLY | O_CLOEXEC);
    ASSERT_GE(next, 0);
    EXPECT_EQ(::flock(next, LOCK_EX | LOCK_NB), 0) << "the late lock is still held";
    ::close(next);
}

// Two locks taken together share one wait: the second waits only for what is left of it.
TEST_F(WriterLockWait, LocksTakenTogetherShareOneWait) {
    const QByteArray second = target() + ".second";
    const int other = ::open(WriterLock::lockFileFor(second).constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
    ASSERT_GE(other, 0);
    ASSERT_EQ(::flock(other, LOCK_EX), 0);
    const auto start = Clock::now();
    const auto deadline = start + milliseconds(300);
    const WriterLock first(target(), deadline);
    const WriterLock late(second, deadline);
    EXPECT_TRUE(first);
    EXPECT_EQ(late.error(), EWOULDBLOCK);
    EXPECT_LT(Clock::now() - start, milliseconds(800));
    ::close(other);
}


// Another writer's lock on a file, through an open file of its own, let go after the time given.
class HeldLock {
public:
    HeldLock(const QByteArray& target, milliseconds hold)
        : descriptor_(::open(WriterLock::lockFileFor(target).constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666)) {
        EXPECT_EQ(::flock(descriptor_, LOCK_EX | LOCK_NB), 0);
        releaser_ = std::thread([this, hold] {
            pause(static_cast<long>(hold.count()));
            ::flock(descriptor_, LOCK_UN);
        });
    }
    ~HeldLock() {
        releaser_.join();
        ::close(descriptor_);
    }
    HeldLock(const HeldLock&) = delete;
    HeldLock& operator=(const HeldLock&) = delete;

private:
    int descriptor_;
    std::thread releaser_;
};

bool lockFree(const QByteArray& target) {
    const int descriptor = ::open(WriterLock::lockFileFor(target).constData(), O_WRONLY | O_CLOEXEC);
    const bool free = descriptor >= 0 && ::flock(descriptor, LOCK_EX | LOCK_NB) == 0;
    if (descriptor >= 0) ::close(descriptor);
    return free;
}

// The first lock comes late and the second not at all: the pair gives up at
// the end of the one wait, not a whole wait after the first came, and lets
// the first go, so that no other writer waits for a lock no one uses.
TEST_F(WriterLockWait, APairWithoutItsSecondLetsTheFirstGoWithinOneWait) {
    const QByteArray second = target() + ".second";
    const HeldLock firstHeld(target(), milliseconds(1500));
    const HeldLock secondHeld(second, WriterLock::kWait + milliseconds(400));
    const auto start = Clock::now();
    const WriterLockPair pair(target(), second);
    const auto waited = Clock::now() - start;
    EXPECT_FALSE(pair.held());
    EXPECT_EQ(pair.firstError(), 0);
    EXPECT_EQ(pair.secondError(), EWOULDBLOCK);
    EXPECT_GE(waited, WriterLock::kWait);
    EXPECT_LT(waited, WriterLock::kWait + milliseconds(500));
    EXPECT_TRUE(lockFree(target())) << "the first lock is still held";
}

}  // namespace
}  // namespace zelvik
