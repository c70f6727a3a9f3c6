#pragma once

#include <QByteArray>

#include <cstddef>
#include <sys/types.h>

namespace zelvik {

// The system calls that read a file, write a file aside or in place, and put
// it in place. Each returns what the system call returns and leaves errno set
// on failure. Tests put in calls that fail at a chosen step, as a full disk or
// a broken device does.
class FileCalls {
public:
    virtual ~FileCalls() = default;

    // An existing file, opened with these flags (O_RDONLY or O_WRONLY); -1 when
    // it is missing (ENOENT) or cannot be opened so.
    virtual int openExisting(const QByteArray& path, int flags);
    // A new file, opened for writing; -1 when it exists already or cannot be made.
    virtual int createNew(const QByteArray& path, mode_t mode);
    // Whatever the path names, opened with just these flags and mode: the
    // database engine's own opening of its files, which looks at them first.
    virtual int open(const QByteArray& path, int flags, mode_t mode);
    virtual ssize_t read(int descriptor, char* data, std::size_t size);
    virtual ssize_t write(int descriptor, const char* data, std::size_t size);
    // Brings the written data onto the device (fsync).
    virtual int flush(int descriptor);
    virtual int close(int descriptor);
    virtual int rename(const QByteArray& from, const QByteArray& to);
    // Brings the folder's entries onto the device, so that a rename in it is
    // kept; a filesystem that keeps no folder entries apart counts as done.
    virtual int syncFolder(const QByteArray& folder);
    // Reserves room for the file's first `size` bytes without changing its
    // length (fallocate, FALLOC_FL_KEEP_SIZE). On some filesystems (ext4) this
    // changes the file's times, even where the room is there already.
    virtual int reserve(int descriptor, off_t size);
    // Whether the user may write the file (faccessat, W_OK, as the effective
    // user): 0, else -1 (ENOENT where it is missing).
    virtual int mayWrite(const QByteArray& path);
};

// The calls in use: the system's own unless a test has put others in.
FileCalls& fileCalls();

// Puts other calls in place for its lifetime.
class ScopedFileCalls {
public:
    explicit ScopedFileCalls(FileCalls& calls);
    ~ScopedFileCalls();
    ScopedFileCalls(const ScopedFileCalls&) = delete;
    ScopedFileCalls& operator=(const ScopedFileCalls&) = delete;

private:
    FileCalls* previous_;
};

}  // namespace zelvik
