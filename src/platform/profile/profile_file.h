#pragma once

#include "platform/basic/file_replacement.h"

#include <QList>
#include <QString>

#include <optional>

namespace zelvik::profile {

// The longest value a read delivers; longer values arrive cut.
inline constexpr qsizetype maxValueLength = 511;

// One value of a settings file. The default comes back when the file, the
// section or the key is missing; a key present with an empty value gives "".
QString readProfileString(const QString& filePath, const QString& section, const QString& key,
                          const QString& defaultValue);

// How a write encodes the file.
enum class ProfileEncoding {
    // As the platform's programs read it: Windows-1252 whenever all of the text
    // fits (lines written earlier in UTF-8 included), else UTF-8; a file with a
    // UTF-8 byte order mark stays UTF-8.
    Ansi,
    // In the encoding it was read in (a new file: UTF-8).
    AsRead,
};

// Adds or replaces one value. Creates the file in an existing folder; fails
// when the folder is missing, the file cannot be read or written, or a name
// or value would break the line structure (a line break, "=" in a key, "]" in
// a section). The file is replaced whole (replaceFileContent), so a failure
// leaves it as it was.
WriteOutcome writeProfileString(const QString& filePath, const QString& section, const QString& key,
                                const QString& value);

// One value of a group written together.
struct ProfileEntry {
    QString section;
    QString key;
    QString value;
};

// Adds or replaces the values, in their order, in one replacement of the file:
// a reader finds all of them or none. Fails, writing none, as writeProfileString
// fails for any one of them.
WriteOutcome writeProfileStrings(const QString& filePath, const QList<ProfileEntry>& entries,
                                 ProfileEncoding encoding = ProfileEncoding::Ansi);

// The parts of writeProfileStrings, for a writer that replaces the file
// together with another: whether the entries may be written to the file at
// all, and the file's new content made from its present one.
WriteOutcome checkProfileStrings(const QString& filePath, const QList<ProfileEntry>& entries);
ContentComposer withProfileStrings(const QList<ProfileEntry>& entries,
                                   ProfileEncoding encoding = ProfileEncoding::Ansi);

// One value as a file's content holds it; nullopt where the content (nullopt:
// no file), the section or the key is missing.
std::optional<QString> profileValueIn(const std::optional<QByteArray>& content, const QString& section,
                                      const QString& key);

// A text as one value that other programs read as it was meant: each line
// break (CR LF, CR or LF) becomes one blank and each character Windows-1252
// lacks "?". Not for a path, which would then name another file.
QString ansiLineValue(const QString& text);

}  // namespace zelvik::profile
