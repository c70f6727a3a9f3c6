#include "main_window/captions/captions.h"

namespace zelvik::captions {
namespace {

// Rows at a pitch of 400 twips from 2200 (conductor tables) or 600 (busbar
// tables, where they take the place of the hidden conductor-part rows); the
// omega of the resistivity unit sits 50 twips higher for busbar tables only.
constexpr MaterialRowTop kTops[] = {
    {"Text60", kNoIndex, 2200, 600},
    {"Label1000", 128, 2250, 650},
    {"Label68", 0, 2200, 600},
    {"Label1000", 140, 2250, 650},
    {"Text61", kNoIndex, 2600, 1000},
    {"Label1000", 134, 2650, 1050},
    {"Label68", 1, 2600, 1000},
    {"Label1000", 141, 2650, 1050},
    {"Text78", kNoIndex, 3000, 1400},
    {"Label1000", 136, 3050, 1450},
    {"Label68", 2, 3000, 1400},
    {"Label1000", 142, 3050, 1450},
    {"Text79", kNoIndex, 3400, 1800},
    {"Label1000", 161, 3450, 1850},
    {"Label68", 7, 3400, 1800},
    {"Label1000", 163, 3490, 1890},
    {"Label1000", 169, 3490, 1840},
    {"Label1000", 170, 3490, 1890},
    {"Text80", kNoIndex, 3800, 2200},
    {"Label1000", 162, 3850, 2250},
    {"Label68", 8, 3800, 2200},
    {"Label1000", 164, 3850, 2250},
};

}  // namespace

std::span<const MaterialRowTop> materialRowTops() { return kTops; }

}  // namespace zelvik::captions
