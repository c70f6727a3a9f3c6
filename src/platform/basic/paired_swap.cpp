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

PairOutcome swapInTogether(HeldReplacement* first, HeldReplacement* second) {
    if (WriteOutcome outcome = swapIn(first); !outcome) return {outcome, PairFailure::First};
    if (WriteOutcome outcome = swapIn(second); !outcome) {
        return {outcome, putBack(first) ? PairFailure::Second : PairFailure::Apart};
    }
    // Both renames onto the device, in one flush of the folder where they share one. A
    // rename that may not last: both go back, so that the files show what the failure says.
    const WriteOutcome firstSettled = settle(first);
    const bool oneFolder = first && second && second->settledWith(*first);
    const WriteOutcome secondSettled = oneFolder ? firstSettled : settle(second);
    if (firstSettled && secondSettled) return {};
    const bool bothBack = putBack(second) && putBack(first);
    if (!bothBack) return {firstSettled ? secondSettled : firstSettled, PairFailure::Apart};
    return firstSettled ? PairOutcome{secondSettled, PairFailure::Second}
                        : PairOutcome{firstSettled, PairFailure::First};
}

}  // namespace zelvik
