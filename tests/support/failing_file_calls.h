#pragma once

#include "platform/basic/file_calls.h"

#include <QString>

#include <cerrno>

namespace zelvik::testing {

// File calls of a device that fails at one step; the steps before it run for real.
class FailingFileCalls : public FileCalls {
public:
    enum class Step {
        Read,         // the file's present content cannot be read
        Create,       // the file beside the target cannot be made
        FirstWrite,   // the first write takes nothing
        SecondWrite,  // the first write takes half, the next one fails
        Flush,        // the data does not reach the device
        Close,
        Rename,
        FolderSync,   // the folder's entries do not reach the device
        MayWrite,     // the user may not write the file (give EACCES)
        Reserve,      // no room can be reserved (give ENOSPC, or EOPNOTSUPP for a filesystem that reserves none)
    };

    explicit FailingFileCalls(Step step, int error = ENOSPC) : step_(step), error_(error) {}

    // Fails only while reading or writing that file; others are written for real.
    void onlyFor(const QString& target);

    int openExisting(const QByteArray& path, int flags) override;
    int createNew(const QByteArray& path, mode_t mode) override;
    ssize_t read(int descriptor, char* data, std::size_t size) override;
    ssize_t write(int descriptor, const char* data, std::size_t size) override;
    int flush(int descriptor) override;
    int close(int descriptor) override;
    int rename(const QByteArray& from, const QByteArray& to) override;
    int syncFolder(const QByteArray& folder) override;
    int mayWrite(const QByteArray& path) override;
    int reserve(int descriptor, off_t size) override;

    // Whether the failing step was reached.
    bool failed() const { return failed_; }

private:
    int fail();
    bool aimedAtPath(const QByteArray& path) const;
    bool aimed(int descriptor) const { return target_.isEmpty() || descriptor == aimedDescriptor_; }
    int opened(int descriptor, const QByteArray& path);

    Step step_;
    int error_;
    int writes_ = 0;
    bool failed_ = false;
    QByteArray target_;
    int aimedDescriptor_ = -1;
};

}  // namespace zelvik::testing
