/*
 * Tests how opening a conductor database fills the chooser on the main form: the first tables of
 * the current kind go onto buttons, the rest into a list. Each test writes its own file, closes
 * it, calls the opening procedure and then reads the form's controls and the program state. The
 * kind in the shared state decides which tables count, so it must be set before the call. Files
 * without a suitable table, a missing file and the amount of data read are covered too.
 */
#include "conductor_db/database_opening.h"
#include "conductor_db/seiltabelle.h"
#include "conductor_db/table_chooser_listing.h"
#include "conductor_db/table_creation.h"
#include "core/program_state.h"
#include "main_window/form1.h"
#include "platform/db/database.h"
#include "platform/db/kept_file_states.h"
#include "support/database_file_reads.h"
#include "support/message_box_script.h"
#include "support/program_fixture.h"

#include <QDir>
#include <QFileInfo>

#include <sqlite3.h>

#include <set>

namespace zelvik::conductor_db {
namespace {

using testing::ProgramTest;

// The program name within the text is the one SetUp stores in Programmname. Spelling, blanks and
// the line feed before the carriage return belong to the expected message.
const QString kNoTableGerman = QStringLiteral(
    "In der ausgewählten Seildatei\n\r"
    "ist keine für das Programm: Plendor V.6.1\n\r"
    "einlesbare Tabelle enthalten.\n\r"
    "Das aktuelle Datenformat ist nicht abwärtskompatibel\n\r"
    "Zur Konvertierung älterer Seidatentabellen \n\r"
    "kontaktieren sie bitte de Hersteller unter support@zelvik-software.example.\n\r");

class OpeningTest : public ProgramTest {
protected:
    // Writes no database, because the tests need different ones; it just points the state at the
    // path where they will create it.
    void SetUp() override {
        ProgramTest::SetUp();
        makeDataFolder();
        core::ProgramState& s = core::state();
        s.Seildatei_pfad = defaultDatabasePath();
        s.Sprache_Benutzeroberflaeche = 1;
        s.Programmname = QStringLiteral("Plendor V.6.1");
        s.Tabellenart = 1;
        s.Abfragetabelle_name = QStringLiteral("Suchergebnis / Query result");
        // A start value that differs from the 0 left by a completed opening. A test can thus tell
        // whether the procedure reached its end.
        s.Passwort_aktion = 3;
    }

    // Callers keep the returned database in an inner block, so that it is closed before the
    // opening procedure reads the file.
    db::Database createFile() const { return db::Database::create(defaultDatabasePath()); }

    // Tables named by the pattern with the numbers from..to, two digits wide.
    void createNumberedTables(db::Database& database, const char* pattern, int from, int to) const {
        // Both ends are included. The leading zero makes the order by name equal to the order of
        // creation: "Leiter 02" comes before "Leiter 10", which it would not do as "Leiter 2".
        for (int number = from; number <= to; ++number)
            createSeiltabelle(database, QString::fromLatin1(pattern).arg(number, 2, 10, QLatin1Char('0')));
    }

    QStringList shownButtons() const {
        QStringList captions;
        for (int position = 1; position <= kChooserButtons; ++position) {
            if (form1().Option1(position).visible()) captions << form1().Option1(position).caption();
        }
        return captions;
    }

    QStringList listItems() const {
        QStringList items;
        for (int item = 0; item < form1().Combo1.listCount(); ++item) items << form1().Combo1.list(item);
        return items;
    }

    // Only registers the expectation, so it has to be called before the opening. The title carries
    // the full path of the file.
    void expectNoTableMessage(testing::MessageBoxScript& boxes) const {
        boxes.expect(kNoTableGerman, dialogs::box::Critical,
                     QStringLiteral("Fehler Seildatei: ") + defaultDatabasePath(), dialogs::box::AnswerOk);
    }
};

// Of 70 conductor tables 63 fill three columns of 21 buttons and the remaining 7 go into the list.
// The three busbar tables must not appear in either place nor in the count.
TEST_F(OpeningTest, SeventyTablesFillTheThreeButtonColumnsAndTheRestGoesIntoTheList) {
    {
        db::Database database = createFile();
        createNumberedTables(database, "Leiter %1", 1, 70);
        createNumberedTables(database, "TBB: Rohr %1", 1, 3);
    }

    S00_Seildatenbank_oeffnen();

    QStringList expectedButtons;
    for (int number = 1; number <= 63; ++number)
        expectedButtons << QStringLiteral("Leiter %1").arg(number, 2, 10, QLatin1Char('0'));
    EXPECT_EQ(shownButtons(), expectedButtons);
    std::map<int, int> buttonsPerColumn;
    // Buttons with the same left edge form a column, so counting by that edge gives the layout
    // without fixing any coordinates.
    for (int position = 1; position <= kChooserButtons; ++position) ++buttonsPerColumn[form1().Option1(position).left()];
    EXPECT_EQ(buttonsPerColumn.size(), 3u);
    for (const auto& [left, buttons] : buttonsPerColumn) EXPECT_EQ(buttons, 21) << "column at " << left;

    EXPECT_TRUE(form1().Combo1.visible());
    EXPECT_TRUE(form1().Label37.visible());
    EXPECT_EQ(listItems(), QStringList({"Leiter 64", "Leiter 65", "Leiter 66", "Leiter 67", "Leiter 68",
                                        "Leiter 69", "Leiter 70"}));
    EXPECT_FALSE(form1().Option1(0).visible());
    EXPECT_EQ(core::state().Tabellenanzahl, 70);
    EXPECT_EQ(core::state().Passwort_aktion, 0);
}

TEST_F(OpeningTest, TheListAppearsOnlyFromTheSixtyFourthTable) {
    struct Case {
        int tables;
        bool listShown;
        int items;
    };
    // The two values lie on either side of the limit: 63 tables just fill the buttons, and the
    // 64th is the first in the list.
    for (const Case& count : {Case{63, false, 0}, Case{64, true, 1}}) {
        SCOPED_TRACE(count.tables);
        // The second round needs a new file in place of the one from the first. In the first round
        // there is nothing to remove, which does no harm.
        QFile::remove(defaultDatabasePath());
        {
            db::Database database = createFile();
            createNumberedTables(database, "T%1", 1, count.tables);
        }
        S00_Seildatenbank_oeffnen();
        EXPECT_EQ(shownButtons().size(), 63);
        EXPECT_EQ(form1().Combo1.visible(), count.listShown);
        EXPECT_EQ(form1().Label37.visible(), count.listShown);
        EXPECT_EQ(form1().Combo1.listCount(), count.items);
    }
}

TEST_F(OpeningTest, SwitchingToAKindWithFewerTablesEmptiesAndHidesTheList) {
    {
        db::Database database = createFile();
        createNumberedTables(database, "Leiter %1", 1, 66);
        createNumberedTables(database, "TBB: Rohr %1", 1, 2);
    }
    S00_Seildatenbank_oeffnen();
    // Guards the test's meaning: 66 tables less 63 buttons leave 3 list items, and without them
    // the later check for an empty list would prove nothing.
    ASSERT_EQ(form1().Combo1.listCount(), 3);

    core::state().Tabellenart = 2;
    // Same file, other kind: the second listing has to clear what the first one left on the
    // buttons, in the list and in the count.
    S00_Seildatenbank_oeffnen();

    EXPECT_EQ(shownButtons(), QStringList({"TBB: Rohr 01", "TBB: Rohr 02"}));
    EXPECT_FALSE(form1().Combo1.visible());
    EXPECT_FALSE(form1().Label37.visible());
    EXPECT_EQ(form1().Combo1.listCount(), 0);
    EXPECT_EQ(core::state().Tabellenanzahl, 2);
}

// A kind and a set of tables of which none belongs to that kind.
struct NoTableCase {
    const char* name;
    std::int16_t tabellenart;
    std::vector<const char*> tables;
};

class NoListableTable : public OpeningTest, public ::testing::WithParamInterface<NoTableCase> {};

TEST_P(NoListableTable, GivesTheGermanMessageAndAnEmptyChooser) {
    {
        db::Database database = createFile();
        for (const char* table : GetParam().tables) createSeiltabelle(database, QString::fromUtf8(table));
    }
    core::state().Tabellenart = GetParam().tabellenart;
    core::state().Sprache_Benutzeroberflaeche = 2;  // the message is German all the same
    testing::MessageBoxScript boxes;
    expectNoTableMessage(boxes);

    S00_Seildatenbank_oeffnen();

    EXPECT_TRUE(shownButtons().isEmpty());
    EXPECT_FALSE(form1().Combo1.visible());
    EXPECT_EQ(core::state().Tabellenanzahl, 0);
    EXPECT_EQ(core::state().Passwort_aktion, 0);
}

// "tbb klein" shows that the listing takes the prefix in capitals only: for kind 2 it does not
// count as a busbar table. Kind 3 matches neither group, so even a file with both sorts gives an
// empty chooser.
INSTANTIATE_TEST_SUITE_P(
    Files, NoListableTable,
    ::testing::Values(NoTableCase{"EmptyFile", 1, {}}, NoTableCase{"OnlyBusbarTables", 1, {"TBB: Rohr"}},
                      NoTableCase{"OnlyConductorTables", 2, {"Leiter", "tbb klein"}},
                      NoTableCase{"UnknownKind", 3, {"Leiter", "TBB: Rohr"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Ten tables of 300 records, as another program fills them: many pages of
// records against a few of the tables' fields.
void fillTenTables(const QString& path) {
    // Writes through SQLite directly instead of the program's own database layer.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(path).constData(), &other), SQLITE_OK);
    for (int number = 1; number <= 10; ++number) {
        // The recursion yields 1 to 300, one record for each. SQLite's %.40c repeats a character
        // 40 times, so a record has 44 + 40 + 40 = 124 characters of text. The single arg() call
        // replaces the lowest marker, %1, and leaves the %03d for SQLite.
        const QByteArray fill =
            QStringLiteral("INSERT INTO \"Leiter %1\" (Bezeichnung1, Bezeichnung2, Norm, Normjahr, Seilquerschnitt) "
                           "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 300) "
                           "SELECT printf('%03d-%.40c', i, 'A'), printf('%.40c', 'B'), printf('%.40c', 'N'), 2000, i "
                           "FROM n")
                .arg(number, 2, 10, QLatin1Char('0'))
                .toUtf8();
        ASSERT_EQ(sqlite3_exec(other, fill.constData(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(other);
    }
    sqlite3_close(other);
}

// The listing opens every table for its fields; none of their records is
// read, at the start nor when the chooser is filled again after a change.
TEST_F(OpeningTest, TheListingReadsTheTablesFieldsButNoRecord) {
    {
        db::Database database = createFile();
        createNumberedTables(database, "Leiter %1", 1, 10);
    }
    fillTenTables(defaultDatabasePath());
    const std::int64_t fileSize = QFileInfo(defaultDatabasePath()).size();
    // What was kept from creating the file is dropped before counting starts, so the first listing
    // cannot profit from it and seem cheaper than it is.
    db::forgetKeptFileStates();
    const testing::DatabaseFileReadCounter counter;

    S00_Seildatenbank_oeffnen();
    ASSERT_EQ(shownButtons().size(), 10);
    // Records make up most of the file, so reading them would go far beyond a tenth of its size.
    EXPECT_LT(counter.bytes(), fileSize / 10);

    {
        db::Database database = db::Database::open(defaultDatabasePath());
        createSeiltabelle(database, QStringLiteral("Leiter 11"));
    }
    // Taken after the new table was created, so the reads needed for that are not charged to the
    // listing.
    const std::int64_t beforeRelisting = counter.bytes();
    Seiltabellen_neu_auflisten();
    EXPECT_EQ(shownButtons().size(), 11);
    EXPECT_LT(counter.bytes() - beforeRelisting, fileSize / 10);
}

TEST_F(OpeningTest, AMissingFileIsReportedByBothDropsAndTheListing) {
    {
        db::Database database = createFile();
        createSeiltabelle(database, QStringLiteral("Leiter"));
    }
    // A successful opening comes first, so that there is a filled chooser which the failed one has
    // to empty.
    S00_Seildatenbank_oeffnen();
    ASSERT_EQ(shownButtons(), QStringList({"Leiter"}));
    QFile::remove(defaultDatabasePath());
    core::state().Sprache_Benutzeroberflaeche = 2;
    core::state().Passwort_aktion = 3;

    testing::MessageBoxScript boxes;
    const QString text = QStringLiteral(
        "The selected database did not exists\r\n"
        "in this path ! \r\n"
        "Select  'Save in new database'\r\n"
        "or search in another directory path ! \r\n");
    // One opening gives three boxes in this order: a failed step does not stop the next one, and
    // each box names the procedure that failed. Unlike the message about missing tables, this text
    // follows the interface language.
    for (const char* procedure : {"Abfragetabelle_loeschen", "Alle_Seile_Tabelle_loeschen", "S00_Seildatenbank_oeffnen"})
        boxes.expect(QStringLiteral("Error 3024 in MODUL01.%1\r\n").arg(QLatin1String(procedure)) + text,
                     dialogs::box::Ok, dialogs::applicationTitle, dialogs::box::AnswerOk);

    S00_Seildatenbank_oeffnen();

    EXPECT_TRUE(shownButtons().isEmpty());
    EXPECT_EQ(core::state().Fehler_datei, defaultDatabasePath());
    // The listing's failure leaves the procedure before its last statement.
    EXPECT_EQ(core::state().Passwort_aktion, 3);
    // The failed attempts must not create an empty database under the missing name.
    EXPECT_FALSE(QFile::exists(defaultDatabasePath()));
}

}  // namespace
}  // namespace zelvik::conductor_db
