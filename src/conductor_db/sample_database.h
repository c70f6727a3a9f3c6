#pragma once

#include <QString>

namespace zelvik::conductor_db {

inline constexpr const char* kSampleConductorTable = "AL1-ST1A EN 50182";
inline constexpr const char* kSampleBusbarTable = "TBB: AL-ROHRE EN 755";

// Creates a new database file holding one conductor table and one busbar table
// with a few standard types. An existing file raises 3204 and stays as it was;
// a creation that fails leaves no file.
void createSampleDatabase(const QString& path);

}  // namespace zelvik::conductor_db
