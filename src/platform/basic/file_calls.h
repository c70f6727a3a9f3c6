#pragma once

#include <QByteArray>

#include <cstddef>
#include <sys/types.h>

namespace zelvik {

// The system calls that write a file aside and put it in place. Each returns
// what the system call returns and leaves errno set on failure. Tests put in
// calls that fail at a chosen step, as a full disk or a broken device does.
class FileCalls {
public:
    virtual ~FileCalls() = default;

    // A new file, opened for writing; -1 when it exists already or cannot be made.
    virtual int createNew(const QByteArray& path, mode_t mode);
    virtual ssize_t write(int descriptor, const char* data, std::size_t size);
    // Brings the written data onto the device (fsync).
    virtual int flush(int descriptor);
    virtual int close(int descriptor);
    virtual int rename(const QByteArray& from, const QByteArray& to);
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
