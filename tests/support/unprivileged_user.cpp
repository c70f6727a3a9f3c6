#include "support/unprivileged_user.h"

#include <cerrno>
#include <cstring>
#include <grp.h>
#include <pwd.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace zelvik::testing {

bool UnprivilegedUser::available(uid_t* uid, gid_t* gid, QString* whyNot) {
    if (::geteuid() != 0) {
        *whyNot = QStringLiteral("the tests run as an ordinary user, who cannot act as another one");
        return false;
    }
    const passwd* nobody = ::getpwnam("nobody");
    if (nobody == nullptr || nobody->pw_uid == 0) {
        *whyNot = QStringLiteral("this machine has no user nobody to switch to");
        return false;
    }
    *uid = nobody->pw_uid;
    *gid = nobody->pw_gid;
    return true;
}

// The raw system calls change the calling thread only; the C library's
// wrappers would change every thread of the test process.
UnprivilegedUser::UnprivilegedUser() {
    uid_t uid = 0;
    gid_t gid = 0;
    if (!available(&uid, &gid, &whyNot_)) return;
    savedGroup_ = ::getegid();
    savedGroups_.resize(static_cast<std::size_t>(::getgroups(0, nullptr)));
    ::getgroups(static_cast<int>(savedGroups_.size()), savedGroups_.data());
    switched_ = ::syscall(SYS_setgroups, 0, nullptr) == 0 && ::syscall(SYS_setresgid, -1, gid, -1) == 0 &&
                ::syscall(SYS_setresuid, -1, uid, -1) == 0;
    if (switched_) return;
    whyNot_ = QStringLiteral("the system refuses the switch to the user nobody: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
    switchBack();
}

UnprivilegedUser::~UnprivilegedUser() {
    if (switched_) switchBack();
}

void UnprivilegedUser::switchBack() {
    ::syscall(SYS_setresuid, -1, 0, -1);
    ::syscall(SYS_setresgid, -1, savedGroup_, -1);
    ::syscall(SYS_setgroups, savedGroups_.size(), savedGroups_.data());
}

}  // namespace zelvik::testing
