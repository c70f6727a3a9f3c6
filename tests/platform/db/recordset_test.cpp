/*
 * Tests the record cursor that a database opens over a table name or a SELECT text: order,
 * movement, field access, editing, adding, deleting and the error numbers of refused calls. Each
 * test starts from a database with one empty table, fills it as needed, opens a recordset and
 * compares column texts or positions. Changes follow one path: edit or addNew, then setValue on
 * fields, then update; without update nothing is stored. Several tests open the data a second
 * time, or through a separate SQLite connection, to tell what reached the file from what the open
 * recordset holds.
 */
#include "db_test_support.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace zelvik::db {
namespace {

using testing::errorNumberOf;

// The SELECT texts and the raw INSERT below spell this name out, so a change here has to be made
// there too.
const QString kTable = QStringLiteral("Leiter");

// The test framework builds a new fixture object for each test and runs SetUp before its body, so
// rows added by one test are not in the object's database state of another test's fixture setup.
class RecordsetTest : public testing::DatabaseTest {
protected:
    void SetUp() override {
        database_ = createDatabase();
        createTable(database_, kTable,
                    {testing::text("Name", 50), testing::column("Querschnitt", FieldType::Single),
                     testing::text("Norm", 50)});
    }

    // Rows in insertion order; the names tell their intended sorted place.
    void addSortFixture() {
        // Sorted by Querschnitt, Name, Norm, these rows read B, A, a, c, ä, Ä. B leads through its
        // 120 although its name comes after "a". "A" and "a" count as equal names, so DIN before
        // EN decides, against their insertion order. The last two rows are equal in all three keys
        // once case is ignored. Many tests count positions in this order, so a changed row shifts
        // their expected values.
        addRows(database_, kTable,
                {{{"Name", "c"}, {"Querschnitt", 240.0}, {"Norm", "EN"}},
                 {{"Name", "B"}, {"Querschnitt", 120.0}, {"Norm", "EN"}},
                 {{"Name", "a"}, {"Querschnitt", 240.0}, {"Norm", "EN"}},
                 {{"Name", "A"}, {"Querschnitt", 240.0}, {"Norm", "DIN"}},
                 {{"Name", "ä"}, {"Querschnitt", 240.0}, {"Norm", "x"}},
                 {{"Name", "Ä"}, {"Querschnitt", 240.0}, {"Norm", "X"}}});
    }

    // Every call opens a new recordset, so two calls can be compared to see what was stored in
    // between.
    Recordset sorted() {
        return database_.openRecordset(
            QStringLiteral("SELECT * FROM [Leiter] ORDER BY [Querschnitt],[Name],[Norm];"));
    }

    // Recordsets are locals of the test bodies and are therefore destroyed before this member.
    Database database_;
};

TEST_F(RecordsetTest, TableOpenedByNameKeepsStoredOrder) {
    addSortFixture();
    // The upper-case spelling checks that table names match without regard to case.
    Recordset recordset = database_.openRecordset(QStringLiteral("LEITER"));
    EXPECT_EQ(columnTexts(recordset, QStringLiteral("Name")), QStringList({"c", "B", "a", "A", "ä", "Ä"}));
}

TEST_F(RecordsetTest, SortsTextWithoutRegardToCaseAndBreaksTiesByInsertion) {
    addSortFixture();
    Recordset recordset = sorted();
    // "a"/"A" differ only in case: "A" sorts by its norm; "ä"/"Ä" tie fully and
    // keep insertion order.
    EXPECT_EQ(columnTexts(recordset, QStringLiteral("Name")), QStringList({"B", "A", "a", "c", "ä", "Ä"}));
    // The same text is opened a second time to check that a repeated selection gives the same
    // order, ties included.
    recordset = sorted();
    EXPECT_EQ(columnTexts(recordset, QStringLiteral("Name")), QStringList({"B", "A", "a", "c", "ä", "Ä"}));
}

TEST_F(RecordsetTest, MovesAndPositions) {
    addSortFixture();
    Recordset recordset = sorted();
    EXPECT_EQ(recordset.recordCount(), 6);
    EXPECT_FALSE(recordset.bof());
    recordset.moveLast();
    EXPECT_EQ(recordset.field(0).value().toText(), QStringLiteral("Ä"));
    recordset.moveFirst();
    // Positions count from 0: 0 + 3 lands on "c", and 3 - 2 then lands on "A" at 1.
    recordset.move(3);
    EXPECT_EQ(recordset.field(0).value().toText(), QStringLiteral("c"));
    recordset.move(-2);
    EXPECT_EQ(recordset.field(0).value().toText(), QStringLiteral("A"));
    // From position 1 the first step reaches "B" at 0 and the second goes before the first record.
    // That second step is still allowed; only a further one fails.
    recordset.movePrevious();
    recordset.movePrevious();
    EXPECT_TRUE(recordset.bof());
    EXPECT_EQ(errorNumberOf([&] { recordset.movePrevious(); }), 3021);

    recordset.moveFirst();
    recordset.move(6);  // one past the last record
    EXPECT_TRUE(recordset.eof());
    // Past the end, reading, editing and moving forward fail with 3021, while moveLast finds its
    // way back to a record.
    EXPECT_EQ(errorNumberOf([&] { recordset.field(0).value(); }), 3021);
    EXPECT_EQ(errorNumberOf([&] { recordset.edit(); }), 3021);
    EXPECT_EQ(errorNumberOf([&] { recordset.moveNext(); }), 3021);
    EXPECT_EQ(errorNumberOf([&] { recordset.move(1); }), 3021);
    recordset.moveLast();
    recordset.moveNext();
    EXPECT_TRUE(recordset.eof());
}

TEST_F(RecordsetTest, EmptyRecordsetHasNoCurrentRecord) {
    Recordset recordset = sorted();
    EXPECT_EQ(recordset.recordCount(), 0);
    EXPECT_TRUE(recordset.eof());
    EXPECT_TRUE(recordset.bof());
    // Even move(0), which would not change the position, needs a current record. The std::function
    // type lets the different lambdas share one list.
    for (const auto& call : std::vector<std::function<void()>>{
             [&] { recordset.moveFirst(); }, [&] { recordset.moveLast(); }, [&] { recordset.move(0); },
             [&] { recordset.moveNext(); }, [&] { recordset.field(QStringLiteral("Name")).value(); },
             [&] { recordset.edit(); }, [&] { recordset.deleteRecord(); }}) {
        EXPECT_EQ(errorNumberOf(call), 3021);
    }
}

TEST_F(RecordsetTest, FieldsByIndexAndByNameWithoutRegardToCase) {
    addRows(database_, kTable, {{{"Name", "x"}, {"Querschnitt", 1.5}, {"Norm", "n"}}});
    Recordset recordset = database_.openRecordset(kTable);
    EXPECT_EQ(recordset.fieldCount(), 3);
    EXPECT_EQ(recordset.field(1).name(), QStringLiteral("Querschnitt"));
    // The value is written as a double and read back as a single-precision float; 1.5 is exact in
    // both, so the comparison needs no tolerance.
    EXPECT_EQ(recordset.field(QStringLiteral("QUERSCHNITT")).value(), Value(1.5f));
    EXPECT_EQ(errorNumberOf([&] { recordset.field(QStringLiteral("Querschnit")); }), 3265);
    // With three fields the valid indexes are 0 to 2, so 3 and -1 are the nearest ones outside.
    EXPECT_EQ(errorNumberOf([&] { recordset.field(3); }), 3265);
    EXPECT_EQ(errorNumberOf([&] { recordset.field(-1); }), 3265);
}

TEST_F(RecordsetTest, EditUpdatesTheRecordAtItsPosition) {
    addSortFixture();
    Recordset recordset = sorted();
    recordset.move(2);  // "a"
    recordset.edit();
    recordset.field(QStringLiteral("Norm")).setValue(QStringLiteral("geändert"));
    // The assigned value can be read back before update has stored it.
    EXPECT_EQ(recordset.field(QStringLiteral("Norm")).value().toText(), QStringLiteral("geändert"));
    recordset.update();
    recordset.close();

    // A second Database on the same path reads the stored row rather than the recordset that was
    // edited.
    Database reopened = Database::open(pathOf());
    Recordset check = reopened.openRecordset(kTable);
    EXPECT_EQ(columnTexts(check, QStringLiteral("Norm")), QStringList({"EN", "EN", "geändert", "DIN", "x", "X"}));
}

TEST_F(RecordsetTest, AddedRecordJoinsTheEndAndTheCurrentRecordStays) {
    addSortFixture();
    Recordset recordset = sorted();
    recordset.move(1);
    recordset.addNew();
    // After addNew the fields show the new, still empty record, not "A", on which the recordset
    // stood.
    EXPECT_TRUE(recordset.field(0).value().isNull());
    recordset.field(QStringLiteral("Name")).setValue(QStringLiteral("neu"));
    recordset.update();
    EXPECT_EQ(recordset.recordCount(), 7);
    EXPECT_EQ(recordset.field(0).value().toText(), QStringLiteral("A"));
    // The open recordset is not sorted again: "neu" comes last although its Querschnitt was never
    // assigned.
    recordset.moveLast();
    EXPECT_EQ(recordset.field(0).value().toText(), QStringLiteral("neu"));
    EXPECT_TRUE(recordset.field(QStringLiteral("Norm")).value().isNull()) << "unassigned columns stay Null";
}

TEST_F(RecordsetTest, AdditionToAnEmptyRecordsetLeavesNoCurrentRecord) {
    Recordset recordset = sorted();
    testing::DatabaseTest::addRow(recordset, {{"Name", "erst"}});
    EXPECT_EQ(recordset.recordCount(), 1);
    // The count rises to 1 but the position does not move onto the new record; a move such as
    // moveFirst is needed before reading.
    EXPECT_TRUE(recordset.eof());
    recordset.moveFirst();
    EXPECT_EQ(recordset.field(0).value().toText(), QStringLiteral("erst"));
}

TEST_F(RecordsetTest, DeleteRemovesTheRecordAndKeepsOtherPositions) {
    addSortFixture();
    Recordset recordset = sorted();
    recordset.move(1);  // "A"
    recordset.deleteRecord();
    // The position stays on the deleted record, which gives 3167 rather than the 3021 of a missing
    // position, until a move leaves it.
    EXPECT_EQ(errorNumberOf([&] { recordset.field(0).value(); }), 3167);
    EXPECT_EQ(recordset.recordCount(), 5);
    recordset.moveNext();
    EXPECT_EQ(recordset.field(0).value().toText(), QStringLiteral("a"));
    recordset.moveFirst();
    // Moves skip deleted records: B, a, c, ä, Ä remain, so 4 reaches "Ä". Had "A" still been
    // counted, it would have stopped at "ä".
    recordset.move(4);
    EXPECT_EQ(recordset.field(0).value().toText(), QStringLiteral("Ä"));
    recordset.moveLast();
    recordset.deleteRecord();
    recordset.moveLast();
    EXPECT_EQ(recordset.field(0).value().toText(), QStringLiteral("ä"));
    EXPECT_EQ(recordset.recordCount(), 4);

    Recordset reopened = sorted();
    EXPECT_EQ(columnTexts(reopened, QStringLiteral("Name")), QStringList({"B", "a", "c", "ä"}));
}

TEST_F(RecordsetTest, DeletingTheOnlyRecordLeavesNoneToMoveTo) {
    addRows(database_, kTable, {{{"Name", "einzig"}}});
    Recordset recordset = sorted();
    recordset.deleteRecord();
    EXPECT_EQ(recordset.recordCount(), 0);
    EXPECT_EQ(errorNumberOf([&] { recordset.moveLast(); }), 3021);
}

TEST_F(RecordsetTest, AssigningOrUpdatingWithoutEditIsRefused) {
    addRows(database_, kTable, {{{"Name", "x"}}});
    Recordset recordset = database_.openRecordset(kTable);
    // Both setValue and update need a preceding edit or addNew and fail with 3020 otherwise.
    EXPECT_EQ(errorNumberOf([&] { recordset.field(0).setValue(QStringLiteral("y")); }), 3020);
    EXPECT_EQ(errorNumberOf([&] { recordset.update(); }), 3020);
    recordset.edit();
    recordset.field(0).setValue(QStringLiteral("y"));
    recordset.moveFirst();  // moving drops the pending edit
    EXPECT_EQ(recordset.editMode(), EditMode::None);
    EXPECT_EQ(recordset.field(0).value().toText(), QStringLiteral("x"));
}

TEST_F(RecordsetTest, AbandonedEditLeavesTheFileUnchangedAndUnlocked) {
    addSortFixture();
    // Taken after the rows are stored, so that any later write shows up as a difference.
    const QByteArray before = fileBytes();
    {
        Recordset recordset = sorted();
        recordset.edit();
        recordset.field(QStringLiteral("Name")).setValue(QStringLiteral("nie gespeichert"));
        Recordset adding = database_.openRecordset(kTable);
        adding.addNew();
        adding.field(QStringLiteral("Name")).setValue(QStringLiteral("nie angelegt"));

        // Another program can write meanwhile: the pending changes hold no lock.
        sqlite3* other = nullptr;
        ASSERT_EQ(sqlite3_open(pathOf().toUtf8().constData(), &other), SQLITE_OK);
        // BEGIN IMMEDIATE asks for SQLite's write lock at once and would return SQLITE_BUSY if the
        // open edit or addition held one.
        EXPECT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE; ROLLBACK;", nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(other);
    }
    // Both recordsets are gone by the end of the block; closing the database before the comparison
    // includes anything written on close.
    database_.close();
    EXPECT_EQ(fileBytes(), before);
}

TEST_F(RecordsetTest, ReplacingARecordsetClosesThePreviousOne) {
    addSortFixture();
    Recordset recordset = sorted();
    recordset.edit();
    recordset.field(QStringLiteral("Name")).setValue(QStringLiteral("verworfen"));
    // Assigning over a recordset with a pending edit drops that edit; the new one starts without
    // any.
    recordset = database_.openRecordset(kTable);
    EXPECT_EQ(recordset.editMode(), EditMode::None);
    EXPECT_FALSE(columnTexts(recordset, QStringLiteral("Name")).contains(QStringLiteral("verworfen")));
}

TEST_F(RecordsetTest, SeesChangesMadeBetweenOpenings) {
    addSortFixture();
    EXPECT_EQ(sorted().recordCount(), 6);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(pathOf().toUtf8().constData(), &other), SQLITE_OK);
    // Querschnitt 1 sorts before 120, so the foreign row must appear first in the next opening.
    ASSERT_EQ(sqlite3_exec(other, "INSERT INTO Leiter (Name, Querschnitt) VALUES ('0', 1)", nullptr, nullptr,
                           nullptr),
              SQLITE_OK);
    sqlite3_close(other);
    Recordset recordset = sorted();
    EXPECT_EQ(recordset.recordCount(), 7);
    EXPECT_EQ(recordset.field(0).value().toText(), QStringLiteral("0"));

    recordset.deleteRecord();
    // A deletion made through a recordset must be seen by the next opening as well.
    EXPECT_EQ(sorted().recordCount(), 6);
}

TEST_F(RecordsetTest, KeepsSelectionsOfDifferentFilesApart) {
    addSortFixture();
    const QString otherPath = pathOf(QStringLiteral("other.db"));
    {
        Database other = Database::create(otherPath);
        createTable(other, kTable,
                    {testing::text("Name", 50), testing::column("Querschnitt", FieldType::Single),
                     testing::text("Norm", 50)});
        addRows(other, kTable, {{{"Name", "einzig"}}});
    }
    // The second round repeats both selections after each file has already answered the text once.
    // A result remembered by text alone would give 6 records for the other file, or 1 for this
    // one.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(sorted().recordCount(), 6);
        Database other = Database::open(otherPath);
        // The same text as sorted() on another file.
        Recordset recordset =
            other.openRecordset(QStringLiteral("SELECT * FROM [Leiter] ORDER BY [Querschnitt],[Name],[Norm];"));
        EXPECT_EQ(columnTexts(recordset, QStringLiteral("Name")), QStringList({"einzig"}));
    }
}

TEST_F(RecordsetTest, ResultsOfOtherSelectionsAreReadOnly) {
    addSortFixture();
    Recordset recordset = database_.openRecordset(QStringLiteral(
        "SELECT Querschnitt, count(*) AS Anzahl FROM [Leiter] GROUP BY Querschnitt ORDER BY [Querschnitt]"));
    // Grouping leaves two rows: 120 with a count of 1 and 240 with a count of 5. Such a row stands
    // for no single stored record, so edit and addNew give 3027.
    EXPECT_EQ(columnTexts(recordset, QStringLiteral("Querschnitt")), QStringList({"120", "240"}));
    recordset.moveFirst();
    EXPECT_EQ(recordset.field(QStringLiteral("anzahl")).value().toText(), QStringLiteral("1"));
    EXPECT_EQ(errorNumberOf([&] { recordset.edit(); }), 3027);
    EXPECT_EQ(errorNumberOf([&] { recordset.addNew(); }), 3027);
}

TEST_F(RecordsetTest, OpeningAMissingTableOrAnActionStatementFails) {
    // An unknown table gives 3078 whether opened by name or by SELECT, an unknown column in the
    // condition 3061.
    EXPECT_EQ(errorNumberOf([&] { database_.openRecordset(QStringLiteral("Fehlt")); }), 3078);
    EXPECT_EQ(errorNumberOf([&] { database_.openRecordset(QStringLiteral("SELECT * FROM [Fehlt]")); }), 3078);
    EXPECT_EQ(errorNumberOf([&] { database_.openRecordset(QStringLiteral("SELECT * FROM [Leiter] WHERE Fehlt = 1")); }),
              3061);
}

// Another program may add columns that take the row id's names for itself.
TEST_F(RecordsetTest, ColumnsNamedLikeTheRowIdLeaveTheRecordsReachable) {
    // SQLite reaches the row id as rowid, oid or _rowid_, in any case, unless a column takes that
    // name. The first set leaves two names free, the second only oid, the third only _rowid_,
    // since _rowid_x merely resembles it.
    const std::vector<std::vector<const char*>> shadowing = {{"rowid"}, {"ROWID", "_rowid_"}, {"oid", "rowid", "_rowid_x"}};
    for (const auto& names : shadowing) {
        SCOPED_TRACE(names.front());
        // The table name comes from the number of columns in the set, so each set needs a
        // different size to get its own table.
        const QString table = QStringLiteral("Fremd_%1").arg(names.size());
        std::vector<FieldDef> fields = {testing::text("Name", 50), testing::column("Querschnitt", FieldType::Single)};
        for (const char* name : names) fields.push_back(testing::text(name, 10));
        createTable(database_, table, fields);
        // Only the first shadowing column is filled, with "x", Null and "7". If a record were
        // looked up by that column instead of the real row id, the edit and deletion below would
        // miss it.
        addRows(database_, table,
                {{{"Name", "c"}, {"Querschnitt", 3.0}, {names.front(), "x"}},
                 {{"Name", "a"}, {"Querschnitt", 1.0}},
                 {{"Name", "b"}, {"Querschnitt", 2.0}, {names.front(), "7"}}});

        Recordset byName = database_.openRecordset(table);
        EXPECT_EQ(columnTexts(byName, QStringLiteral("Name")), QStringList({"c", "a", "b"}));
        Recordset sorted = database_.openRecordset(QStringLiteral("SELECT * FROM [%1] ORDER BY [Querschnitt]").arg(table));
        EXPECT_EQ(columnTexts(sorted, QStringLiteral("Name")), QStringList({"a", "b", "c"}));
        sorted.moveLast();
        EXPECT_EQ(sorted.field(QString::fromLatin1(names.front())).value().toText(), QStringLiteral("x"));
        sorted.edit();
        sorted.field(QStringLiteral("Name")).setValue(QStringLiteral("C"));
        sorted.update();
        sorted.moveFirst();
        sorted.deleteRecord();

        // "c" was renamed and "a" deleted; the untouched "7" shows that the other record kept its
        // values.
        Recordset after = database_.openRecordset(table);
        EXPECT_EQ(columnTexts(after, QStringLiteral("Name")), QStringList({"C", "b"}));
        EXPECT_EQ(columnTexts(after, QString::fromLatin1(names.front())), QStringList({"x", "7"}));
    }
}

TEST_F(RecordsetTest, ATableWhoseColumnsTakeEveryRowIdNameIsRefused) {
    // All three row id names are taken here, so no name is left to address a record by, and
    // opening fails with 3061 in both forms.
    createTable(database_, QStringLiteral("Voll"),
                {testing::text("rowid", 5), testing::text("oid", 5), testing::text("_ROWID_", 5)});
    EXPECT_EQ(errorNumberOf([&] { database_.openRecordset(QStringLiteral("Voll")); }), 3061);
    EXPECT_EQ(errorNumberOf([&] { database_.openRecordset(QStringLiteral("SELECT * FROM [Voll]")); }), 3061);
}

}  // namespace
}  // namespace zelvik::db
