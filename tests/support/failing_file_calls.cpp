#include "support/failing_file_calls.h"

#include <QFile>

namespace zelvik::testing {

int FailingFileCalls::fail() {
    failed_ = true;
    errno = error_;
    return -1;
}

void FailingFileCalls::onlyFor(const QString& target) { target_ = QFile::encodeName(target); }

// The file itself, or a file beside it named after it.
bool FailingFileCalls::aimedAtPath(const QByteArray& path) const {
    return target_.isEmpty() || path == target_ || path.startsWith(target_ + '.');
}

int FailingFileCalls::opened(int descriptor, const QByteArray& path) {
    if (descriptor >= 0 && !target_.isEmpty() && aimedAtPath(path)) aimedDescriptor_ = descriptor;
    return descriptor;
}

int FailingFileCalls::openExisting(const QByteArray& path, int flags) {
    return opened(FileCalls::openExisting(path, flags), path);
}

int FailingFileCalls::createNew(const QByteArray& path, mode_t mode) {
    if (aimedAtPath(path) && step_ == Step::Create) return fail();
    return opened(FileCalls::createNew(path, mode), path);
}

ssize_t FailingFileCalls::read(int descriptor, char* data, std::size_t size) {
    return step_ == Step::Read && aimed(descriptor) ? fail() : FileCalls::read(descriptor, data, size);
}

ssize_t FailingFileCalls::write(int descriptor, const char* data, std::size_t size) {
    if (!aimed(descriptor)) return FileCalls::write(descriptor, data, size);
    ++writes_;
    if (step_ == Step::FirstWrite && writes_ == 1) return fail();
    if (step_ == Step::SecondWrite && writes_ == 1) return FileCalls::write(descriptor, data, (size + 1) / 2);
    if (step_ == Step::SecondWrite && writes_ == 2) return fail();
    return FileCalls::write(descriptor, data, size);
}

int FailingFileCalls::flush(int descriptor) {
    return step_ == Step::Flush && aimed(descriptor) ? fail() : FileCalls::flush(descriptor);
}

int FailingFileCalls::close(int descriptor) {
    const bool aimedAt = aimed(descriptor);
    if (descriptor == aimedDescriptor_) aimedDescriptor_ = -1;  // the number may come again for another file
    const int result = FileCalls::close(descriptor);
    return step_ == Step::Close && aimedAt ? fail() : result;
}

int FailingFileCalls::rename(const QByteArray& from, const QByteArray& to) {
    return step_ == Step::Rename && aimedAtPath(from) ? fail() : FileCalls::rename(from, to);
}

int FailingFileCalls::syncFolder(const QByteArray& folder) {
    const bool aimedAt = target_.isEmpty() || target_.startsWith(folder + '/');
    return step_ == Step::FolderSync && aimedAt ? fail() : FileCalls::syncFolder(folder);
}

int FailingFileCalls::mayWrite(const QByteArray& path) {
    return step_ == Step::MayWrite && aimedAtPath(path) ? fail() : FileCalls::mayWrite(path);
}

int FailingFileCalls::reserve(int descriptor, off_t size) {
    return step_ == Step::Reserve && aimed(descriptor) ? fail() : FileCalls::reserve(descriptor, size);
}

}  // namespace zelvik::testing
