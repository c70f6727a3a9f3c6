#pragma once

#include <QString>

#include <cstdint>

namespace zelvik::db {
class TableDefs;
}

namespace zelvik::conductor_db {

// Why the new-table dialog refuses a name.
enum class NameRefusal { None, Empty, ReservedPrefix, UnusableCharacters, InUse };

// The first three characters, trailing blanks dropped, read "TBB", "tbb" or
// "Tbb": a user may not type the busbar prefix, in any table kind.
bool typesBusbarPrefix(const QString& name);

// The name the table gets: "TBB: " in front for busbar tables (Tabellenart 2).
QString finalTableName(const QString& trimmedName, std::int16_t tabellenart);

// The characters of the name that the database file cannot hold in a table
// name ("[", "]", "!", ".", "`" and control characters), each once, in the
// order they come; empty when there is none.
QString unusableCharacters(const QString& name);

// Whether any table of the file, whatever its kind, has the name, compared
// trimmed and without regard to case.
bool tableNameInUse(const db::TableDefs& tables, const QString& name);

// The refusal message in the interface language; empty for any other language.
// `name` is shown in upper case in the name-in-use message; for unusable
// characters it holds those characters, which the message names.
struct RefusalMessage {
    QString text;
    QString title;
};
RefusalMessage refusalMessage(NameRefusal refusal, std::int16_t language, const QString& name);

// Creates the table named aktuelle_Tabelle in Seildatei_pfad with the 67
// columns of a conductor table, opens and closes it once, and lists the
// tables again. Database errors go to the caller.
void Seiltabelle_anlegen();

}  // namespace zelvik::conductor_db
