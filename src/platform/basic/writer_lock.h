#pragma once

#include <QByteArray>

#include <chrono>

namespace zelvik {

// Serialises the writers of one file, in this program and in any program that
// follows the same rule, from the reading of the old content to the new one
// in place: an exclusive flock on the hidden file ".NAME.lock" beside the
// file, made when missing and never removed, so that every writer, one that
// opened it long before included, locks the same file; it also covers a file
// that does not exist yet. The file itself is not locked: it may be replaced
// by a rename, and a lock on it would then hold off no one. Taken again when
// the lock file at its name was replaced while this one waited. Where the
// filesystem has no locks, or the user may not write the lock file, writers
// go on unlocked.
class WriterLock {
public:
    // Longer than any write takes; the user waits no longer for a stuck writer.
    static constexpr std::chrono::milliseconds kWait{2000};

    explicit WriterLock(const QByteArray& target);
    // Waits until the deadline, one shared by the locks a writer takes together.
    WriterLock(const QByteArray& target, std::chrono::steady_clock::time_point deadline);
    ~WriterLock();
    WriterLock(const WriterLock&) = delete;
    WriterLock& operator=(const WriterLock&) = delete;

    // 0 when held; EWOULDBLOCK when another writer held the lock for longer
    // than the wait, or the system's error number.
    int error() const { return error_; }
    explicit operator bool() const { return error_ == 0; }
    // Whether no other cooperating writer can be at work on the file now.
    bool excludesOthers() const { return lockFile_ >= 0; }

    static QByteArray lockFileFor(const QByteArray& target);

private:
    int lockFile_ = -1;
    int error_ = 0;
};

}  // namespace zelvik
