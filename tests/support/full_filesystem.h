#pragma once

#include <QString>
#include <QTemporaryDir>

namespace zelvik::testing {

// A small filesystem of its own (tmpfs) mounted on a fresh folder for the
// test's lifetime. Mounting needs root: where it is refused, mounted() is
// false and whyNot() says why.
class SmallFilesystem {
public:
    SmallFilesystem();
    ~SmallFilesystem();
    SmallFilesystem(const SmallFilesystem&) = delete;
    SmallFilesystem& operator=(const SmallFilesystem&) = delete;

    bool mounted() const { return mounted_; }
    QString whyNot() const { return whyNot_; }
    QString folder() const { return folder_.path(); }
    QString filePath(const QString& name) const { return folder_.filePath(name); }

    // Takes every byte still free; false when the filesystem did not fill up.
    bool fill();

private:
    QTemporaryDir folder_;
    bool mounted_ = false;
    QString whyNot_;
};

}  // namespace zelvik::testing
