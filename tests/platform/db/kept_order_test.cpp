#include "db_test_support.h"

#include "platform/db/engine_sql.h"
#include "platform/db/file_stamp.h"
#include "platform/db/keyset_cache.h"
#include "platform/db/kept_file_states.h"

#include <QFileInfo>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>

// The program's own committed writes carry the sorted order kept for the file
// forward, with the one changed row placed, moved or dropped; the order they
// give is the one sorting the table anew gives.
namespace zelvik::db {
namespace {

const QString kSorted = QStringLiteral("SELECT * FROM [Teile] ORDER BY [Rang], [Name]");

using Write = std::function<void(Database&)>;

struct OwnWriteCase {
    const char* name;
    Write write;
    bool carried;  // the order is kept for the file's new state
};

// Moves the recordset to the record named `name`.
void findNamed(Recordset& recordset, const char* name) {
    for (recordset.moveFirst(); recordset.field(QStringLiteral("Name")).value().toText() != name;)
        recordset.moveNext();
}

void setRank(const char* name, const Value& rank, Database& database) {
    Recordset recordset = database.openRecordset(kSorted);
    findNamed(recordset, name);
    recordset.edit();
    recordset.field(QStringLiteral("Rang")).setValue(rank);
    recordset.update();
}

void add(const char* name, const Value& rank, Database& database) {
    Recordset recordset = database.openRecordset(kSorted);
    recordset.addNew();
    recordset.field(QStringLiteral("Name")).setValue(name);
    recordset.field(QStringLiteral("Rang")).setValue(rank);
    recordset.update();
}

const OwnWriteCase kCases[] = {
    {"MoveToTheFront", [](Database& d) { setRank("f", -5, d); }, true},
    {"MoveToTheEnd", [](Database& d) { setRank("b", 99, d); }, true},
    {"MoveIntoATie", [](Database& d) { setRank("h", 3, d); }, true},
    {"MoveToNoRank", [](Database& d) { setRank("d", Value::null(), d); }, true},
    {"ChangeNothingOfTheOrder", [](Database& d) { setRank("c", 3, d); }, true},
    {"AddInTheMiddle", [](Database& d) { add("cc", 3, d); }, true},
    {"AddAtTheEnd", [](Database& d) { add("zz", 100, d); }, true},
    {"AddWithoutRank", [](Database& d) { add("aa", Value::null(), d); }, true},
    {"Delete", [](Database& d) {
         Recordset recordset = d.openRecordset(kSorted);
         findNamed(recordset, "e");
         recordset.deleteRecord();
     }, true},
    {"NewTable", [](Database& d) {
         TableDef table = d.createTableDef(QStringLiteral("Neu"));
         table.appendField(testing::text("X", 5));
         d.tableDefs().append(table);
     }, true},
    {"WriteInATransactionOfTheCallers", [](Database& d) {
         d.beginTrans();
         setRank("a", 50, d);
         d.commitTrans();
     }, false},
    {"StatementOfTheCallers", [](Database& d) { d.execute(QStringLiteral("UPDATE Teile SET Rang = 0")); }, false},
};

void PrintTo(const OwnWriteCase& change, std::ostream* out) { *out << change.name; }

class KeptOrder : public testing::DatabaseTest, public ::testing::WithParamInterface<OwnWriteCase> {
protected:
    void SetUp() override {
        Database database = createDatabase();
        createTable(database, QStringLiteral("Teile"),
                    {testing::text("Name", 10), testing::column("Rang", FieldType::Integer)});
        addRows(database, QStringLiteral("Teile"),
                {{{"Name", "c"}, {"Rang", 3}}, {{"Name", "a"}, {"Rang", 1}}, {{"Name", "g"}, {"Rang", 7}},
                 {{"Name", "e"}, {"Rang", 3}}, {{"Name", "b"}, {"Rang", 2}}, {{"Name", "h"}, {"Rang", 8}},
                 {{"Name", "d"}, {"Rang", 3}}, {{"Name", "f"}, {"Rang", 6}}});
    }

    QStringList orderNow() const {
        Database database = Database::open(pathOf());
        Recordset recordset = database.openRecordset(kSorted);
        return columnTexts(recordset, QStringLiteral("Name"));
    }

    // Whether a sorted order is kept for the file as it is now.
    bool orderKeptForTheFileNow() const {
        const QString path = QFileInfo(pathOf()).absoluteFilePath();
        sqlite3* handle = nullptr;
        EXPECT_EQ(sqlite3_open(QFile::encodeName(path).constData(), &handle), SQLITE_OK);
        const std::optional<detail::FileStamp> stamp = detail::stampOf(handle, path);
        sqlite3_close(handle);
        return stamp && detail::keyset_cache::find(path, translateSql(kSorted).rowIdSql, *stamp) != nullptr;
    }
};

TEST_P(KeptOrder, AnOwnWriteGivesTheOrderOfTheTableSortedAnew) {
    orderNow();
    ASSERT_TRUE(orderKeptForTheFileNow());
    {
        Database database = Database::open(pathOf());
        GetParam().write(database);
    }
    EXPECT_EQ(orderKeptForTheFileNow(), GetParam().carried);
    const QStringList carried = orderNow();
    forgetKeptFileStates();
    EXPECT_EQ(carried, orderNow());
}

INSTANTIATE_TEST_SUITE_P(Writes, KeptOrder, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

void otherProgramAdds(const QString& path) {
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(path).constData(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "INSERT INTO Teile (Name, Rang) VALUES ('bb', 2)", nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(other);
}

const QStringList kAfterBoth = {"b", "bb", "c", "d", "e", "f", "g", "h", "a"};

// Another program's write between the own step and the own write: the order
// kept from before it is not carried.
TEST_F(KeptOrder, AnotherWriteBeforeTheOwnOneMakesTheOrderBeReadAnew) {
    {
        Database database = Database::open(pathOf());
        Recordset recordset = database.openRecordset(kSorted);
        recordset.moveFirst();
        otherProgramAdds(pathOf());
        recordset.edit();
        recordset.field(QStringLiteral("Rang")).setValue(9);
        recordset.update();
    }
    EXPECT_FALSE(orderKeptForTheFileNow());
    EXPECT_EQ(orderNow(), kAfterBoth);
}

TEST_F(KeptOrder, AnotherWriteAfterTheOwnOneMakesTheOrderBeReadAnew) {
    orderNow();
    {
        Database database = Database::open(pathOf());
        setRank("a", 9, database);
    }
    otherProgramAdds(pathOf());
    EXPECT_FALSE(orderKeptForTheFileNow());
    EXPECT_EQ(orderNow(), kAfterBoth);
}

}  // namespace
}  // namespace zelvik::db
