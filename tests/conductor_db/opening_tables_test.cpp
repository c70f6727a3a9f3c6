#include "conductor_db/database_opening.h"
#include "conductor_db/seiltabelle.h"
#include "conductor_db/table_chooser_listing.h"
#include "conductor_db/table_creation.h"
#include "conductor_db/temporary_tables.h"
#include "core/program_state.h"
#include "main_window/form1.h"
#include "platform/db/database.h"
#include "support/message_box_script.h"
#include "support/program_fixture.h"

#include <QFile>

namespace zelvik::conductor_db {
namespace {

using testing::ProgramTest;

const QString kQueryTable = QStringLiteral("Suchergebnis / Query result");

class TemporaryTablesTest : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        makeDataFolder();
        core::ProgramState& s = core::state();
        s.Seildatei_pfad = defaultDatabasePath();
        s.Sprache_Benutzeroberflaeche = 1;
        s.Tabellenart = 1;
        s.Abfragetabelle_name = kQueryTable;
        s.SQL_Text = QStringLiteral("SELECT davor");
    }

    QStringList tablesInFile() const {
        db::Database database = db::Database::open(defaultDatabasePath());
        const db::TableDefs tables = database.tableDefs();
        QStringList names;
        for (int index = 0; index < tables.count(); ++index) {
            if (tables.item(index).attributes() == 0) names << tables.item(index).name();
        }
        return names;
    }

    // A table named like a temporary one but with only two columns.
    static void createForeignTable(db::Database& database, const QString& name) {
        db::TableDef definition = database.createTableDef(name);
        definition.appendField(definition.createField(QStringLiteral("Bezeichnung1"), db::FieldType::Text, 50));
        definition.appendField(definition.createField(QStringLiteral("Wert"), db::FieldType::Double));
        database.tableDefs().append(definition);
    }

    QStringList shownButtons() const {
        QStringList captions;
        for (int position = 1; position <= kChooserButtons; ++position) {
            if (form1().Option1(position).visible()) captions << form1().Option1(position).caption();
        }
        return captions;
    }
};

TEST_F(TemporaryTablesTest, OpeningDropsBothTemporaryTablesOfTheConductorFormat) {
    {
        db::Database database = db::Database::create(defaultDatabasePath());
        createSeiltabelle(database, QStringLiteral("Leiter"));
        createSeiltabelle(database, kQueryTable);
        createSeiltabelle(database, QString::fromLatin1(kAlleSeileTable));
    }

    S00_Seildatenbank_oeffnen();

    EXPECT_EQ(tablesInFile(), QStringList({"Leiter"}));
    EXPECT_EQ(shownButtons(), QStringList({"Leiter"}));
    EXPECT_EQ(core::state().SQL_Text, "Drop table [alle_Seile];");
}

TEST_F(TemporaryTablesTest, EachDropLeavesItsStatementAndAMissingTableLeavesTheTextAlone) {
    {
        db::Database database = db::Database::create(defaultDatabasePath());
        createSeiltabelle(database, kQueryTable);
    }
    Alle_Seile_Tabelle_loeschen();
    EXPECT_EQ(core::state().SQL_Text, "SELECT davor");

    Abfragetabelle_loeschen();
    EXPECT_EQ(core::state().SQL_Text, "Drop table [Suchergebnis / Query result];");
    EXPECT_TRUE(tablesInFile().isEmpty());
}

TEST_F(TemporaryTablesTest, ATemporaryNameWithoutTheStructureStaysAndIsNotListed) {
    {
        db::Database database = db::Database::create(defaultDatabasePath());
        createSeiltabelle(database, QStringLiteral("Leiter"));
        createForeignTable(database, QString::fromLatin1(kAlleSeileTable));
        createForeignTable(database, kQueryTable);
    }

    S00_Seildatenbank_oeffnen();

    EXPECT_EQ(tablesInFile(), QStringList({"alle_Seile", "Leiter", "Suchergebnis / Query result"}));
    EXPECT_EQ(shownButtons(), QStringList({"Leiter"}));
    EXPECT_EQ(core::state().SQL_Text, "SELECT davor");
}

TEST_F(TemporaryTablesTest, DeletingTheFifthOfTenTablesMovesTheOthersUp) {
    {
        db::Database database = db::Database::create(defaultDatabasePath());
        for (int number = 1; number <= 10; ++number) createSeiltabelle(database, QStringLiteral("T%1").arg(number, 2, 10, QLatin1Char('0')));
    }
    S00_Seildatenbank_oeffnen();
    core::state().aktuelle_Tabelle = form1().Option1(5).caption();
    ASSERT_EQ(core::state().aktuelle_Tabelle, "T05");

    Seiltabelle_loeschen();

    EXPECT_EQ(shownButtons(), QStringList({"T01", "T02", "T03", "T04", "T06", "T07", "T08", "T09", "T10"}));
    EXPECT_EQ(form1().Option1(5).caption(), "T06");
    EXPECT_FALSE(form1().Option1(10).visible());
    EXPECT_EQ(core::state().Tabellenanzahl, 9);
    EXPECT_EQ(core::state().aktuelle_Tabelle, "T05");
    EXPECT_FALSE(tablesInFile().contains("T05"));
}

TEST_F(TemporaryTablesTest, ListingAfterTheLastTableIsDeletedShowsNoMessage) {
    {
        db::Database database = db::Database::create(defaultDatabasePath());
        createSeiltabelle(database, QStringLiteral("Einzige"));
    }
    S00_Seildatenbank_oeffnen();
    core::state().aktuelle_Tabelle = QStringLiteral("Einzige");

    Seiltabelle_loeschen();

    EXPECT_TRUE(shownButtons().isEmpty());
    EXPECT_EQ(core::state().Tabellenanzahl, 0);
}

TEST_F(TemporaryTablesTest, ADeletionThatFailsIsReportedAndTheChooserStays) {
    {
        db::Database database = db::Database::create(defaultDatabasePath());
        createSeiltabelle(database, QStringLiteral("Leiter"));
    }
    S00_Seildatenbank_oeffnen();
    core::state().aktuelle_Tabelle = QStringLiteral("Leiter");
    QFile::remove(defaultDatabasePath());

    testing::MessageBoxScript boxes;
    boxes.expect(QStringLiteral("Error 3024 in MODUL01.Seiltabelle_loeschen\r\n"
                                "Die ausgewählte Datenbank existiert\r\n"
                                "in diesem Verzeichnis nicht.! \r\n"
                                "Wählen Sie 'Speichern in neuer Datenbank'\r\n"
                                "oder schauen Sie in einem anderen Verzeichnis nach.! \r\n"),
                 dialogs::box::Ok, dialogs::applicationTitle, dialogs::box::AnswerOk);

    Seiltabelle_loeschen();

    EXPECT_EQ(shownButtons(), QStringList({"Leiter"}));
}

}  // namespace
}  // namespace zelvik::conductor_db
