#pragma once

#include "platform/basic/file_bytes.h"
#include "platform/basic/file_replacement.h"
#include "platform/basic/side_file.h"

#include <QByteArray>

#include <memory>
#include <optional>
#include <sys/stat.h>

namespace zelvik {

// One new content of a file, for a writer that holds the file's WriterLock
// throughout: made from the present bytes and brought onto the device beside
// the file (or, where only an in-place write keeps what the file is, kept for
// one), room made for it, then swapped in, and put back where a later step
// fails. Made in steps so that several files can be prepared first, and room
// made and all swapped in only once each is known to take its new content.
class HeldReplacement {
public:
    // `streamBytes`: how much of a device or pipe at the target prepare reads (readPresentBytes).
    explicit HeldReplacement(QByteArray target, std::optional<qsizetype> streamBytes = std::nullopt);
    ~HeldReplacement();
    HeldReplacement(const HeldReplacement&) = delete;
    HeldReplacement& operator=(const HeldReplacement&) = delete;

    // Reads the file and writes the composed content beside it, or decides
    // that it is to be written in place; changes nothing of the file itself.
    WriteOutcome prepare(const ContentComposer& compose);
    // Reserves the room a write in place needs (reserveRoom), so that a full
    // disk is found before a byte changes; nothing to do for a rename. Apart
    // from prepare: a reservation may change the file's times (ext4 does),
    // and a write that is refused after preparing leaves them as they were.
    WriteOutcome makeRoom();
    const std::optional<QByteArray>& before() const { return before_; }
    const QByteArray& content() const { return content_; }
    // What the file was when prepare read it, after makeRoom as the reservation
    // left it (nullptr: missing), and whether swapIn writes over its bytes.
    const struct stat* statusBefore() const { return before_ ? &status_ : nullptr; }
    bool writesInPlace() const { return inPlace_; }
    // Whether the file still holds what prepare read: another program that
    // does not wait for the lock may have written it. A device or pipe in the
    // file's place holds nothing another program stored there: unchanged.
    bool unchanged() const;

    // The new content in place: renamed, or written over the file's bytes (makeRoom first).
    WriteOutcome swapIn();
    // Whether a rename put the new content in place (a failed in-place write puts back itself).
    bool swappedIn() const { return side_ && side_->renamed(); }
    // Brings the rename onto the device (nothing to do after an in-place write).
    WriteOutcome settle() const;
    // The bytes from before back in place, after a swapIn (a file made is removed).
    WriteOutcome putBack();

private:
    QByteArray target_;
    std::optional<qsizetype> streamBytes_;
    std::optional<QByteArray> before_;
    QByteArray content_;
    struct stat status_ {};
    bool inPlace_ = false;
    std::unique_ptr<SideFile> side_;
};

}  // namespace zelvik
