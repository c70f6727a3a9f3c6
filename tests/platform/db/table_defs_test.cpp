#include "db_test_support.h"
#include "platform/db/sqlite_errors.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace zelvik::db {
namespace {

using testing::errorNumberOf;

class TableDefinitions : public testing::DatabaseTest {};

QStringList namesOf(const TableDefs& tables) {
    QStringList names;
    for (int index = 0; index < tables.count(); ++index) {
        names << tables.item(index).name();
    }
    return names;
}

TEST_F(TableDefinitions, ListsTablesInNameOrderWithoutRegardToCase) {
    Database database = createDatabase();
    for (const char* name : {"b", "Suchergebnis / Query result", "TBB: KR 40", "A", "tbb x", "Äpfel"}) {
        createTable(database, QString::fromUtf8(name), {testing::text("Name", 10)});
    }
    EXPECT_EQ(namesOf(database.tableDefs()),
              QStringList({"A", "b", "Suchergebnis / Query result", "tbb x", "TBB: KR 40", "Äpfel"}));
    EXPECT_EQ(database.tableDefs().item(QStringLiteral("tbb: kr 40")).name(), QStringLiteral("TBB: KR 40"));
    EXPECT_EQ(errorNumberOf([&] { database.tableDefs().item(QStringLiteral("missing")); }), 3265);
    EXPECT_EQ(errorNumberOf([&] { database.tableDefs().item(6); }), 3265);
}

TEST_F(TableDefinitions, EnginesOwnTablesCarryAttributes) {
    Database database = createDatabase();
    createTable(database, QStringLiteral("t"), {testing::text("Name", 10)});
    addRows(database, QStringLiteral("t"), {{{"Name", "a"}}});
    database.execute(QStringLiteral("ANALYZE"));
    const TableDefs tables = database.tableDefs();
    ASSERT_EQ(namesOf(tables), QStringList({"sqlite_stat1", "t"}));
    EXPECT_NE(tables.item(0).attributes(), 0);
    EXPECT_EQ(tables.item(1).attributes(), 0);
}

TEST_F(TableDefinitions, KeepsColumnTypesAndSizes) {
    Database database = createDatabase();
    const std::vector<FieldDef> fields = {testing::text("Bezeichnung1", 50), testing::text("Bemerkung", 250),
                                          testing::column("Normjahr", FieldType::Integer),
                                          testing::column("Anzahl", FieldType::Long),
                                          testing::column("Seilquerschnitt", FieldType::Single),
                                          testing::column("Dichte", FieldType::Double)};
    createTable(database, QStringLiteral("t"), fields);
    Database reopened = Database::open(pathOf());
    const std::vector<FieldDef> read = reopened.tableDefs().item(QStringLiteral("T")).fields();
    ASSERT_EQ(read.size(), fields.size());
    for (std::size_t index = 0; index < fields.size(); ++index) {
        EXPECT_EQ(read[index].name, fields[index].name);
        EXPECT_EQ(read[index].type, fields[index].type) << fields[index].name.toStdString();
        EXPECT_EQ(read[index].size, fields[index].size) << fields[index].name.toStdString();
    }
    Recordset recordset = reopened.openRecordset(QStringLiteral("t"));
    EXPECT_EQ(recordset.field(4).type(), FieldType::Single);
    EXPECT_EQ(recordset.field(QStringLiteral("bemerkung")).size(), 250);
}

TEST_F(TableDefinitions, TableExistsOnlyAfterAppend) {
    Database database = createDatabase();
    TableDef definition = database.createTableDef(QStringLiteral("Neu"));
    definition.appendField(definition.createField(QStringLiteral("Name"), FieldType::Text, 50));
    EXPECT_EQ(database.tableDefs().count(), 0);
    EXPECT_EQ(errorNumberOf([&] { database.openRecordset(QStringLiteral("Neu")); }), 3078);
    database.tableDefs().append(definition);
    EXPECT_EQ(namesOf(database.tableDefs()), QStringList({"Neu"}));

    TableDef again = database.createTableDef(QStringLiteral("NEU"));
    again.appendField(again.createField(QStringLiteral("Name"), FieldType::Text, 50));
    EXPECT_EQ(errorNumberOf([&] { database.tableDefs().append(again); }), 3010);
}

TEST_F(TableDefinitions, RefusesBadDefinitions) {
    Database database = createDatabase();
    TableDef empty = database.createTableDef(QStringLiteral("leer"));
    EXPECT_EQ(errorNumberOf([&] { database.tableDefs().append(empty); }), 3264);

    TableDef twice = database.createTableDef(QStringLiteral("doppelt"));
    twice.appendField(testing::text("Name", 10));
    EXPECT_EQ(errorNumberOf([&] { twice.appendField(testing::text("NAME", 10)); }), 3191);

    for (const char* badName : {"a.b", "a!b", "[x]", " lead", "", "sqlite_mine"}) {
        TableDef bad = database.createTableDef(QString::fromUtf8(badName));
        bad.appendField(testing::text("Name", 10));
        EXPECT_EQ(errorNumberOf([&] { database.tableDefs().append(bad); }), 3125) << badName;
    }
    EXPECT_EQ(database.tableDefs().count(), 0);
}

TEST_F(TableDefinitions, RemovesByNameWithoutRegardToCase) {
    Database database = createDatabase();
    createTable(database, QStringLiteral("TBB: KR 40"), {testing::text("Name", 10)});
    createTable(database, QStringLiteral("Rest"), {testing::text("Name", 10)});
    addRows(database, QStringLiteral("TBB: KR 40"), {{{"Name", "a"}}});
    TableDefs tables = database.tableDefs();
    tables.remove(QStringLiteral("tbb: kr 40"));
    EXPECT_EQ(namesOf(tables), QStringList({"Rest"}));
    EXPECT_EQ(namesOf(database.tableDefs()), QStringList({"Rest"}));
    EXPECT_EQ(errorNumberOf([&] { tables.remove(QStringLiteral("TBB: KR 40")); }), 3265);
}

TEST(SqliteErrorNumbers, MapToTheNumbersTheErrorHandlerKnows) {
    struct Case {
        int resultCode;
        const char* message;
        int number;
    };
    const Case cases[] = {
        {SQLITE_BUSY, "database is locked", 3045},
        {SQLITE_LOCKED, "database table is locked", 3008},
        {SQLITE_READONLY, "attempt to write a readonly database", 3051},
        {SQLITE_READONLY_DBMOVED, "attempt to write a readonly database", 3051},
        {SQLITE_NOTADB, "file is not a database", 3343},
        {SQLITE_ERROR, "no such table: x", 3078},
        {SQLITE_ERROR, "no such column: y", 3061},
        {SQLITE_ERROR, "near \"x\": syntax error", 3075},
        {SQLITE_ERROR, "something new", 39001},
        {SQLITE_MISMATCH, "datatype mismatch", 39020},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(detail::errorNumberForSqlite(c.resultCode, QString::fromUtf8(c.message)), c.number) << c.message;
    }
}

}  // namespace
}  // namespace zelvik::db
