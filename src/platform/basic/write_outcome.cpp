#include "platform/basic/write_outcome.h"

#include <cerrno>

namespace zelvik {

WriteOutcome WriteOutcome::failed(int systemError) { return WriteOutcome(systemError != 0 ? systemError : EIO); }

bool WriteOutcome::diskFull() const { return error_ == ENOSPC || error_ == EDQUOT; }

}  // namespace zelvik
