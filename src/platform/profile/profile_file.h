#pragma once

#include "platform/basic/file_replacement.h"

#include <QString>

namespace zelvik::profile {

// The longest value a read delivers; longer values arrive cut.
inline constexpr qsizetype maxValueLength = 511;

// One value of a settings file. The default comes back when the file, the
// section or the key is missing; a key present with an empty value gives "".
QString readProfileString(const QString& filePath, const QString& section, const QString& key,
                          const QString& defaultValue);

// Adds or replaces one value. Creates the file in an existing folder; fails
// when the folder is missing, the file cannot be read or written, or a name
// or value would break the line structure (a line break, "=" in a key, "]" in
// a section). The file is replaced whole (replaceFileContent), so a failure
// leaves it as it was, and written in the encoding it was read in
// (Windows-1252 or UTF-8).
WriteOutcome writeProfileString(const QString& filePath, const QString& section, const QString& key,
                                const QString& value);

}  // namespace zelvik::profile
