#include "support/failing_file_calls.h"

#include <QFile>

namespace zelvik::testing {

int FailingFileCalls::fail() {
    failed_ = true;
    errno = error_;
    return -1;
}

void FailingFileCalls::onlyFor(const QString& target) { target_ = QFile::encodeName(target) + '.'; }

int FailingFileCalls::createNew(const QByteArray& path, mode_t mode) {
    const bool aimedAt = target_.isEmpty() || path.startsWith(target_);
    if (aimedAt && step_ == Step::Create) return fail();
    const int descriptor = FileCalls::createNew(path, mode);
    if (aimedAt && !target_.isEmpty()) aimedDescriptor_ = descriptor;
    return descriptor;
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
    const bool aimedAt = target_.isEmpty() || from.startsWith(target_);
    return step_ == Step::Rename && aimedAt ? fail() : FileCalls::rename(from, to);
}

}  // namespace zelvik::testing
