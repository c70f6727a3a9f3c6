#pragma once

namespace zelvik::db {

// Forgets everything kept for database files between openings: idle handles,
// sorted orders and schemas. Each next opening reads its file anew.
void forgetKeptFileStates();

}  // namespace zelvik::db
