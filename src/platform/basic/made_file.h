#pragma once

#include <QByteArray>

#include <optional>
#include <sys/types.h>

namespace zelvik {

// A new, empty file this program made itself, known by its device and inode:
// a creation that fails after it removes only this file, never one that was
// at the name before or that another program has put there meanwhile.
class MadeFile {
public:
    // Made through the file calls; nullopt with errno set where anything
    // stands at the name already (EEXIST) or the file cannot be made.
    static std::optional<MadeFile> make(const QByteArray& path, mode_t mode);

    // Removes the file while its name still stands for it.
    void removeIfStillNamed() const;

private:
    MadeFile(QByteArray path, dev_t device, ino_t inode);

    QByteArray path_;
    dev_t device_;
    ino_t inode_;
};

}  // namespace zelvik
