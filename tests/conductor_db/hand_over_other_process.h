#pragma once

// Processes beside the test: a hand-over killed at a chosen moment, another
// program that holds a lock of the hand-over's files or writes one of them,
// and what happens to a folder's entries meanwhile.

#include "platform/basic/file_calls.h"
#include "platform/basic/writer_lock.h"

#include <QFile>
#include <QString>

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdint>
#include <fcntl.h>
#include <functional>
#include <limits.h>
#include <sys/file.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

namespace zelvik::testing {

// Runs the action in a child process, which ends with the action; its exit
// status, or -1 (and a failure) where it has not ended within `most`.
inline int exitOfChild(const std::function<void()>& action,
                       std::chrono::milliseconds most = std::chrono::milliseconds(10000)) {
    const pid_t child = ::fork();
    if (child == 0) {
        action();
        ::_exit(0);
    }
    if (child < 0) {
        ADD_FAILURE() << "no child process";
        return -1;
    }
    const auto deadline = std::chrono::steady_clock::now() + most;
    int status = 0;
    while (::waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(child, SIGKILL);
            ::waitpid(child, nullptr, 0);
            ADD_FAILURE() << "the child process did not end within " << most.count() << " ms";
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// File calls of a hand-over that is killed when it puts the new content of
// the target in place: at its rename, or after the first bytes of a write
// over the target's own bytes.
class KilledAtTheTarget : public FileCalls {
public:
    explicit KilledAtTheTarget(const QString& target) : target_(QFile::encodeName(target)) {}

    int openExisting(const QByteArray& path, int flags) override {
        const int descriptor = FileCalls::openExisting(path, flags);
        if (path == target_ && (flags & O_ACCMODE) == O_WRONLY) inPlace_ = descriptor;
        return descriptor;
    }
    int close(int descriptor) override {
        if (descriptor == inPlace_) inPlace_ = -1;  // the number may come again for another file
        return FileCalls::close(descriptor);
    }
    ssize_t write(int descriptor, const char* data, std::size_t size) override {
        if (descriptor != inPlace_) return FileCalls::write(descriptor, data, size);
        [[maybe_unused]] const ssize_t written = FileCalls::write(descriptor, data, std::min<std::size_t>(size, 2));
        ::_exit(0);
    }
    int rename(const QByteArray& from, const QByteArray& to) override {
        if (to == target_) ::_exit(0);
        return FileCalls::rename(from, to);
    }

private:
    QByteArray target_;
    int inPlace_ = -1;
};

// Another process that holds the writer lock of a file from its start until
// its end, as a program at work on the file does.
class OtherLockHolder {
public:
    explicit OtherLockHolder(const QString& file) {
        int ready[2];
        int release[2];
        if (::pipe(ready) != 0 || ::pipe(release) != 0) {
            ADD_FAILURE() << "no pipes";
            return;
        }
        const QByteArray lockFile = WriterLock::lockFileFor(QFile::encodeName(file));
        child_ = ::fork();
        if (child_ == 0) {
            // Its end comes when the test closes its end of the pipe.
            ::close(release[1]);
            const int lock = ::open(lockFile.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
            if (lock < 0 || ::flock(lock, LOCK_EX) != 0 || ::write(ready[1], "h", 1) != 1) ::_exit(10);
            char byte = 0;
            [[maybe_unused]] const ssize_t told = ::read(release[0], &byte, 1);
            ::_exit(0);
        }
        ::close(ready[1]);
        ::close(release[0]);
        release_ = release[1];
        char byte = 0;
        EXPECT_EQ(::read(ready[0], &byte, 1), 1) << "the other process took no lock";
        ::close(ready[0]);
    }
    ~OtherLockHolder() {
        ::close(release_);
        if (child_ > 0) ::waitpid(child_, nullptr, 0);
    }
    OtherLockHolder(const OtherLockHolder&) = delete;
    OtherLockHolder& operator=(const OtherLockHolder&) = delete;

private:
    pid_t child_ = -1;
    int release_ = -1;
};

// How another program puts its bytes into a file.
enum class OtherWrite { InPlace, ByRename };

inline timespec changeTimeOf(const QByteArray& path) {
    struct stat status {};
    ::stat(path.constData(), &status);
    return status.st_ctim;
}

inline bool sameTime(const timespec& one, const timespec& other) {
    return one.tv_sec == other.tv_sec && one.tv_nsec == other.tv_nsec;
}

// A reservation in the open file as one on ext4 makes it: the file's times
// move, in a later tick of the filesystem's clock than its last change, also
// where this filesystem's own reservation leaves them.
inline int reservedMovingTheTimes(int descriptor, const std::function<int()>& reserve) {
    struct stat status {};
    ::fstat(descriptor, &status);
    const timespec before = status.st_ctim;
    const int result = reserve();
    const int error = errno;
    for (::fstat(descriptor, &status); sameTime(status.st_ctim, before); ::fstat(descriptor, &status)) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        ::futimens(descriptor, nullptr);
    }
    errno = error;
    return result;
}

// Another program writes the bytes into the file as the README tells it,
// under the file's writer lock, in a later tick of the filesystem's clock
// than the file's last change: its change time has moved.
inline void writeAsAnotherProgram(const QString& path, const QByteArray& bytes, OtherWrite how) {
    const QByteArray file = QFile::encodeName(path);
    const int lock = ::open(WriterLock::lockFileFor(file).constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
    ASSERT_TRUE(lock >= 0 && ::flock(lock, LOCK_EX) == 0);
    const timespec before = changeTimeOf(file);
    for (timespec after = before; sameTime(after, before); after = changeTimeOf(file)) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        const QByteArray written = how == OtherWrite::InPlace ? file : file + ".anderes";
        const int descriptor = ::open(written.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
        ASSERT_GE(descriptor, 0);
        ASSERT_EQ(::pwrite(descriptor, bytes.constData(), bytes.size(), 0), bytes.size());
        ASSERT_EQ(::ftruncate(descriptor, bytes.size()), 0);
        ::close(descriptor);
        if (how == OtherWrite::ByRename) {
            ASSERT_EQ(::rename(written.constData(), file.constData()), 0);
        }
    }
    ::close(lock);
}

// File calls of a hand-over that writes over the target's own bytes, killed
// right after it reserved room there, or right before its first byte. The
// reservation changes the target's times, in a later tick of the filesystem's
// clock than the target's last change, as one on ext4 does: so it does here
// too where this filesystem's reservation changes nothing.
class KilledAroundTheReservation : public FileCalls {
public:
    enum class Moment { AfterTheReservation, BeforeTheFirstByte };

    KilledAroundTheReservation(const QString& target, Moment moment)
        : target_(QFile::encodeName(target)), moment_(moment) {}

    int openExisting(const QByteArray& path, int flags) override {
        const int descriptor = FileCalls::openExisting(path, flags);
        if (path == target_ && (flags & O_ACCMODE) == O_WRONLY) inPlace_ = descriptor;
        return descriptor;
    }
    int close(int descriptor) override {
        if (descriptor == inPlace_) inPlace_ = -1;  // the number may come again for another file
        return FileCalls::close(descriptor);
    }
    int reserve(int descriptor, off_t size) override {
        if (descriptor != inPlace_) return FileCalls::reserve(descriptor, size);
        const auto reserved = [this, descriptor, size] { return FileCalls::reserve(descriptor, size); };
        const int result = reservedMovingTheTimes(descriptor, reserved);
        reserved_ = true;
        if (moment_ == Moment::AfterTheReservation) ::_exit(0);
        return result;
    }
    // Ends with 30 where no room was reserved before the write.
    ssize_t write(int descriptor, const char* data, std::size_t size) override {
        if (descriptor == inPlace_ && moment_ == Moment::BeforeTheFirstByte) ::_exit(reserved_ ? 0 : 30);
        return FileCalls::write(descriptor, data, size);
    }

private:
    QByteArray target_;
    Moment moment_;
    int inPlace_ = -1;
    bool reserved_ = false;
};

// File calls of a process that is killed right after its file call number
// `cut` (from 1 on, whatever the call and the file), as a kill may come after
// any of them. Its reservations move the file's times as on ext4.
class KilledAfterCall : public FileCalls {
public:
    explicit KilledAfterCall(int cut) : cut_(cut) {}

    int openExisting(const QByteArray& path, int flags) override { return after(FileCalls::openExisting(path, flags)); }
    int createNew(const QByteArray& path, mode_t mode) override { return after(FileCalls::createNew(path, mode)); }
    ssize_t read(int descriptor, char* data, std::size_t size) override {
        return after(FileCalls::read(descriptor, data, size));
    }
    ssize_t write(int descriptor, const char* data, std::size_t size) override {
        return after(FileCalls::write(descriptor, data, size));
    }
    int flush(int descriptor) override { return after(FileCalls::flush(descriptor)); }
    int close(int descriptor) override { return after(FileCalls::close(descriptor)); }
    int rename(const QByteArray& from, const QByteArray& to) override { return after(FileCalls::rename(from, to)); }
    int syncFolder(const QByteArray& folder) override { return after(FileCalls::syncFolder(folder)); }
    int reserve(int descriptor, off_t size) override {
        const auto reserved = [this, descriptor, size] { return FileCalls::reserve(descriptor, size); };
        return after(reservedMovingTheTimes(descriptor, reserved));
    }
    int mayWrite(const QByteArray& path) override { return after(FileCalls::mayWrite(path)); }

private:
    template <typename Result>
    Result after(Result result) {
        if (++calls_ == cut_) ::_exit(0);
        return result;
    }

    int cut_;
    int calls_ = 0;
};

// What happens to the entries of a folder, in order, from construction on.
class FolderEvents {
public:
    struct Event {
        std::uint32_t mask;
        QString name;
    };

    explicit FolderEvents(const QString& folder) : watch_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        EXPECT_GE(::inotify_add_watch(watch_, QFile::encodeName(folder).constData(),
                                      IN_OPEN | IN_CLOSE_WRITE | IN_CLOSE_NOWRITE | IN_DELETE),
                  0);
    }
    ~FolderEvents() { ::close(watch_); }
    FolderEvents(const FolderEvents&) = delete;
    FolderEvents& operator=(const FolderEvents&) = delete;

    std::vector<Event> taken() {
        std::vector<Event> events;
        alignas(inotify_event) char buffer[64 * (sizeof(inotify_event) + NAME_MAX + 1)];
        for (ssize_t length; (length = ::read(watch_, buffer, sizeof buffer)) > 0;) {
            for (const char* at = buffer; at < buffer + length;) {
                const auto* event = reinterpret_cast<const inotify_event*>(at);
                events.push_back({event->mask, event->len > 0 ? QFile::decodeName(event->name) : QString()});
                at += sizeof(inotify_event) + event->len;
            }
        }
        return events;
    }

private:
    int watch_;
};

// Where the first (or last) event of that kind for that entry stands; -1 for none.
inline int positionOf(const std::vector<FolderEvents::Event>& events, std::uint32_t mask, const QString& name,
                      bool last = false) {
    int found = -1;
    for (int index = 0; index < static_cast<int>(events.size()); ++index) {
        if ((events[index].mask & mask) == 0 || events[index].name != name) continue;
        found = index;
        if (!last) break;
    }
    return found;
}

}  // namespace zelvik::testing
