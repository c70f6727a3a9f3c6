#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

namespace zelvik {

// How a file write ended: the system's error number of the step that failed.
class WriteOutcome {
public:
    static WriteOutcome written() { return WriteOutcome(0); }
    static WriteOutcome failed(int systemError);

    bool ok() const { return error_ == 0; }
    explicit operator bool() const { return ok(); }
    // No room left on the device, or the user's disk quota used up.
    bool diskFull() const;
    int systemError() const { return error_; }

private:
    explicit WriteOutcome(int error) : error_(error) {}
    int error_;
};

// The new content made from the file's present bytes (nullopt: the file is
// missing); nullopt refuses the write.
using ContentComposer = std::function<std::optional<QByteArray>(const std::optional<QByteArray>& present)>;

// Replaces the content of the file (a missing one is created). The new bytes
// are written into a file beside it, every write and the flush onto the
// device checked, and only then renamed into place: on any failure the file
// keeps its old bytes. When another program changes the file while the new
// content is being written, the content is made again from what it wrote, so
// that its write is not lost.
WriteOutcome replaceFileContent(const QString& path, const ContentComposer& compose);

}  // namespace zelvik
