/*
 * Holds the rules for naming a new table, the German and English texts that refuse a name, and the
 * creation itself. The checks and the message lookup work only on their arguments, so a dialog can
 * run them one after another before anything is written. Creation instead takes the table name
 * from the shared program state, which the caller must have set by then.
 */
#include "conductor_db/new_table.h"

#include "conductor_db/database_opening.h"
#include "conductor_db/seiltabelle.h"
#include "conductor_db/table_chooser_listing.h"
#include "conductor_db/table_creation.h"
#include "core/program_state.h"
#include "platform/basic/conversions.h"
#include "platform/db/database.h"

#include <QStringList>

namespace zelvik::conductor_db {

namespace {

// One message in one language; a refusal and a language together select the row.
struct RefusalRow {
    NameRefusal refusal;
    std::int16_t language;
    const char* lines[4];  // nullptr after the last line; NAME stands where the name goes
    // Whether the text also ends with a line end, not just its inner lines.
    bool lastLineEnded;
    const char* title;
};

// Recognised by its address, not its letters: a row must use this constant, as a separately
// written "NAME" may be shown literally.
constexpr const char* kNamePlaceholder = "NAME";

// Languages are 1 for German and 2 for English. `NameRefusal::None` has no row. A row may fill all
// four lines, and then has no nullptr at its end.
constexpr RefusalRow kRefusals[] = {
    {NameRefusal::Empty, 1, {"Geben Sie einen Namen", "für die neue Seiltabelle ein ! ", nullptr, nullptr}, true,
     "Unvollstaendige Eingabe"},
    {NameRefusal::Empty, 2, {"Enter the name for the new conductor data set!", nullptr, nullptr, nullptr}, true,
     "Incorrect input"},
    {NameRefusal::ReservedPrefix, 1,
     {"Der Name einer Tabelle darf nicht mit der Zeichenfolge \" TBB \" beginnen",
      "da diese Zeichenfolge programmintern als Präfix und Identifikator",
      "zur Kennzeichnung einer Stromschienen-Tabelle verwendet wird ! ", nullptr},
     true, "Unzulässige Eingabe"},
    {NameRefusal::ReservedPrefix, 2,
     {"The name of a conductor table must not begin with the string \" TBB \" ",
      "because this string is used internally", "as a prefix and identifier to identify a busbar table ! ", nullptr},
     true, "Invalid input"},
    {NameRefusal::UnusableCharacters, 1,
     {"Der Name einer Tabelle darf die Zeichen", kNamePlaceholder, "nicht enthalten !",
      "Bitte geben Sie einen anderen Namen ein !"},
     false, "Unzulässige Eingabe"},
    {NameRefusal::UnusableCharacters, 2,
     {"The name of a conductor table must not contain the characters", kNamePlaceholder,
      "Please enter another name !", nullptr},
     false, "Invalid input"},
    {NameRefusal::InUse, 1,
     {"Der für die neue Seiltabelle eingegebene Name ", kNamePlaceholder,
      "ist in vorliegender Datenbank bereits vergeben !", "Bitte geben Sie einen anderen Namen ein !"},
     false, "Tabellenname bereits vorhanden"},
    {NameRefusal::InUse, 2,
     {"The entered name:  ", kNamePlaceholder, "for the new conductor table is already used in this database!",
      "Please enter another name !"},
     false, "Table name already in use"},
};

// These messages end their lines with a line feed first, then a carriage return.
const QString kLineEnd = QStringLiteral("\n\r");

// Puts `name` in place of the placeholder and joins the lines. The German name-in-use row gives
// four lines with three line ends between them and none after the last; the German row for an
// empty name gives two lines, each followed by a line end.
QString joinLines(const RefusalRow& row, const QString& name) {
    QStringList lines;
    for (const char* line : row.lines) {
        if (line == nullptr) break;
        lines << (line == kNamePlaceholder ? name : QString::fromUtf8(line));
    }
    return lines.join(kLineEnd) + (row.lastLineEnded ? kLineEnd : QString());
}

bool isControlCharacter(QChar character) { return character.unicode() < 0x20 || character.unicode() == 0x7f; }

bool isUnusable(QChar character) {
    return QStringLiteral("[]!.`").contains(character) || isControlCharacter(character);
}

// Each printable character in quotes; control characters, which cannot be shown, by name.
QString characterList(const QString& characters, std::int16_t language) {
    // Control characters add one word at the end, however many there are and wherever they stood:
    // "[", a tab and "!" in language 1 give "[" "!" Steuerzeichen.
    QStringList parts;
    bool control = false;
    for (const QChar character : characters) {
        if (isControlCharacter(character))
            control = true;
        else
            parts << QLatin1Char('"') + character + QLatin1Char('"');
    }
    if (control) parts << (language == 1 ? QStringLiteral("Steuerzeichen") : QStringLiteral("control characters"));
    return parts.join(QLatin1Char(' '));
}

}  // namespace

// Looks only at the start, so a longer name such as "TBB5" is caught too.
bool typesBusbarPrefix(const QString& name) {
    QString start = name.left(3);
    while (start.endsWith(QLatin1Char(' '))) start.chop(1);
    return start == QLatin1String("TBB") || start == QLatin1String("tbb") || start == QLatin1String("Tbb");
}

QString finalTableName(const QString& trimmedName, std::int16_t tabellenart) {
    // For example, "X1" becomes "TBB: X1" for kind 2 and stays "X1" for other kinds. A check for a
    // name in use needs this result, not the typed name.
    return tabellenart == 2 ? QString::fromLatin1(kNewBusbarPrefix) + trimmedName : trimmedName;
}

bool tableNameInUse(const db::TableDefs& tables, const QString& name) {
    // Only the stored names are trimmed below, so `name` must come without surrounding blanks. A
    // stored "Al 95 " then matches "AL 95".
    const QString wanted = UCase(name);
    for (int i = 0; i < tables.count(); ++i) {
        if (UCase(Trim(tables.item(i).name())) == wanted) return true;
    }
    return false;
}

// For example, "a.b[c." gives ".[": the second dot is already in the result.
QString unusableCharacters(const QString& name) {
    QString found;
    for (const QChar character : name) {
        if (isUnusable(character) && !found.contains(character)) found += character;
    }
    return found;
}

// The row decides whether `shown` appears at all: the texts for an empty name and for the reserved
// prefix have no placeholder and ignore it.
RefusalMessage refusalMessage(NameRefusal refusal, std::int16_t language, const QString& name) {
    const QString shown = refusal == NameRefusal::UnusableCharacters ? characterList(name, language) : UCase(name);
    for (const RefusalRow& row : kRefusals) {
        if (row.refusal == refusal && row.language == language)
            return {joinLines(row, shown), QString::fromUtf8(row.title)};
    }
    // Reached for `None` or a language without rows; the empty text tells the caller that there is
    // nothing to show.
    return {};
}

// The inner block ends the life of the database object before the listing runs. An error while
// creating or opening the new table leaves the function early, so the tables are then not listed
// again.
void Seiltabelle_anlegen() {
    {
        db::Database database = Datenbank_oeffnen();
        createSeiltabelle(database, core::state().aktuelle_Tabelle);
        database.openRecordset(core::state().aktuelle_Tabelle).close();
        database.close();
    }
    Seiltabellen_neu_auflisten();
}

}  // namespace zelvik::conductor_db
