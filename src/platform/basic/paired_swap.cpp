#include "platform/basic/paired_swap.h"

namespace zelvik {

namespace {

WriteOutcome swapIn(HeldReplacement* replacement) {
    return replacement ? replacement->swapIn() : WriteOutcome::written();
}

WriteOutcome settle(const HeldReplacement* replacement) {
    return replacement ? replacement->settle() : WriteOutcome::written();
}

bool putBack(HeldReplacement* replacement) { return !replacement || replacement->putBack(); }

}  // namespace

// Each rename is on the device before the next one starts: a file system that
// keeps renames out of their order could otherwise keep the second without the
// first. A rename that may not last goes back, so that the files show what the
// failure says.
PairOutcome swapInTogether(HeldReplacement* first, HeldReplacement* second) {
    if (WriteOutcome outcome = swapIn(first); !outcome) return {outcome, PairFailure::First};
    if (WriteOutcome outcome = settle(first); !outcome) {
        return {outcome, putBack(first) ? PairFailure::First : PairFailure::Apart};
    }
    if (WriteOutcome outcome = swapIn(second); !outcome) {
        return {outcome, putBack(first) ? PairFailure::Second : PairFailure::Apart};
    }
    if (WriteOutcome outcome = settle(second); !outcome) {
        const bool bothBack = putBack(second) && putBack(first);
        return {outcome, bothBack ? PairFailure::Second : PairFailure::Apart};
    }
    return {};
}

}  // namespace zelvik
