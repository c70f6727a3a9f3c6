#pragma once

#include <QString>

#include <sys/types.h>
#include <vector>

namespace zelvik::testing {

// Runs the calling thread as the user "nobody" for its lifetime, so that the
// kernel checks file permissions as it does for an ordinary user, who may not
// write what is not his. The process's other threads stay as they are. Only
// root can switch: for a test run by an ordinary user switched() is false, and
// whyNot() says so.
class UnprivilegedUser {
public:
    UnprivilegedUser();
    ~UnprivilegedUser();
    UnprivilegedUser(const UnprivilegedUser&) = delete;
    UnprivilegedUser& operator=(const UnprivilegedUser&) = delete;

    bool switched() const { return switched_; }
    QString whyNot() const { return whyNot_; }

    // The user and group that a switch takes (nobody's), known before it.
    static bool available(uid_t* uid, gid_t* gid, QString* whyNot);

private:
    void switchBack();

    bool switched_ = false;
    QString whyNot_;
    gid_t savedGroup_ = 0;
    std::vector<gid_t> savedGroups_;
};

}  // namespace zelvik::testing
