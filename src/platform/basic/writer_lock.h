#pragma once

#include <QByteArray>

#include <chrono>

namespace zelvik {

// Serialises the writers of one file, in this program and in any program that
// follows the same rule, from the reading of the old content to the new one
// in place:
// - an exclusive flock on the hidden file ".NAME.lock" beside the file, made
//   when needed and removed by its holder before it lets go, so that the folder
//   keeps no litter (one left by a crash is empty and harmless); it also covers
//   a file that does not exist yet;
// - while the file exists, an exclusive flock on the file itself, which holds
//   off a writer that may not make the lock file (a folder the user may not
//   write into) as well.
// Each is taken again when the file at its name was replaced while this one
// waited. Where the filesystem has no locks, writers go on unlocked.
class WriterLock {
public:
    // Longer than any write takes; the user waits no longer for a stuck writer.
    static constexpr std::chrono::milliseconds kWait{2000};

    explicit WriterLock(const QByteArray& target);
    ~WriterLock();
    WriterLock(const WriterLock&) = delete;
    WriterLock& operator=(const WriterLock&) = delete;

    // 0 when held; EWOULDBLOCK when another writer held the file for longer
    // than the wait, or the system's error number.
    int error() const { return error_; }
    explicit operator bool() const { return error_ == 0; }
    // Whether no other cooperating writer can be at work on the file now.
    bool excludesOthers() const { return lockFile_ >= 0 || file_ >= 0; }

    static QByteArray lockFileFor(const QByteArray& target);

private:
    QByteArray lockPath_;
    int lockFile_ = -1;
    int file_ = -1;
    int error_ = 0;
};

}  // namespace zelvik
