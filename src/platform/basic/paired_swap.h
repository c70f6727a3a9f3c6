#pragma once

#include "platform/basic/held_replacement.h"
#include "platform/basic/write_outcome.h"

namespace zelvik {

// Which file a swap of two left not as it should be.
enum class PairFailure {
    None,
    First,   // the first could not be written; both hold what they held
    Second,  // the second could not be written; both hold what they held
    Apart,   // one is new and the other is not, or in doubt
};

struct PairOutcome {
    WriteOutcome outcome = WriteOutcome::written();
    PairFailure failed = PairFailure::None;
};

// Swaps the prepared contents in, the first and then the second (a null one
// stays as it is), each brought onto the device before the next. Where a step
// fails, each file already swapped in gets back its old bytes: the first where
// its sync or the second's swap fails, both where the sync after the second's
// rename fails. The files' locks must be held throughout, so that this never
// writes over another writer's bytes.
PairOutcome swapInTogether(HeldReplacement* first, HeldReplacement* second);

}  // namespace zelvik
