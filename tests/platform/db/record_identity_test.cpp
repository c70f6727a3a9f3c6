// A record's identity finds the record a user saw again, whatever another
// program wrote to the file meanwhile, and nothing else.

#include "db_test_support.h"

#include "platform/db/db_errors.h"
#include "support/other_program.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <optional>
#include <tuple>

namespace zelvik::db {
namespace {

using testing::errorNumberOf;
using zelvik::testing::OtherProgram;

const QString kTable = QStringLiteral("Leiter");

// Every row of the table in row id order, each column as SQLite quotes it.
QString rowsOf(const OtherProgram& other) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(other.handle(),
                       "SELECT group_concat(rowid || ':' || quote(Name) || quote(Querschnitt) || quote(Faktor) || "
                       "quote(Norm), ';') FROM (SELECT rowid, * FROM Leiter ORDER BY rowid)",
                       -1, &statement, nullptr);
    sqlite3_step(statement);
    const QString dump = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
    sqlite3_finalize(statement);
    return dump;
}

class RecordIdentityTest : public testing::DatabaseTest {
protected:
    void SetUp() override {
        database_ = createDatabase();
        createTable(database_, kTable,
                    {testing::text("Name", 50), testing::column("Querschnitt", FieldType::Single),
                     testing::column("Faktor", FieldType::Double), testing::text("Norm", 50)});
    }

    // Row ids 1, 2 and 3 in name order; "c" holds the highest row id.
    void addThreeRows() {
        testing::DatabaseTest::addRows(database_, kTable,
                                       {{{"Name", "a"}, {"Querschnitt", 120.0f}, {"Faktor", 0.5}},
                                        {{"Name", "b"}, {"Querschnitt", 240.0f}, {"Faktor", 0.5}},
                                        {{"Name", "c"}, {"Querschnitt", 282.5f}, {"Faktor", 0.1}, {"Norm", "EN"}}});
    }

    Recordset sorted() { return database_.openRecordset(QStringLiteral("SELECT * FROM [Leiter] ORDER BY [Name];")); }

    // The identity of the record with this name, as a display takes it.
    RecordIdentity seen(const QString& name) {
        Recordset recordset = sorted();
        for (recordset.moveFirst(); !recordset.eof(); recordset.moveNext()) {
            if (recordset.field(QStringLiteral("Name")).value().toText() == name) return *recordset.identity();
        }
        ADD_FAILURE() << "no record " << name.toStdString();
        return RecordIdentity(QString(), 0, {}, {});
    }

    Database database_;
};

struct OtherWrite {
    const char* name;
    const char* sql;
    RecordFinding finding;
};

const OtherWrite kOtherWrites[] = {
    {"InsertsBefore", "INSERT INTO Leiter (Name) VALUES ('0')", RecordFinding::Found},
    {"ChangesAnotherRecord", "UPDATE Leiter SET Norm = 'DIN' WHERE Name = 'a'", RecordFinding::Found},
    {"WritesTheSameValuesAgain", "UPDATE Leiter SET Name = 'c', Querschnitt = 282.5 WHERE Name = 'c'",
     RecordFinding::Found},
    // The compaction gives "c" the row id 2, which "b" held.
    {"CompactsAfterDeletingAnEarlierRecord", "DELETE FROM Leiter WHERE Name = 'a'; VACUUM", RecordFinding::Found},
    {"ChangesTheRecord", "UPDATE Leiter SET Norm = 'DIN' WHERE Name = 'c'", RecordFinding::Changed},
    {"RenamesTheRecord", "UPDATE Leiter SET Name = 'c2' WHERE Name = 'c'", RecordFinding::Changed},
    // The new record takes the deleted one's row id: nothing tells this from a change.
    {"DeletesItAndAddsOneThatTakesItsRowId",
     "DELETE FROM Leiter WHERE Name = 'c'; INSERT INTO Leiter (Name) VALUES ('d')", RecordFinding::Changed},
    {"AddsAColumn", "ALTER TABLE Leiter ADD COLUMN Zusatz TEXT", RecordFinding::Changed},
    {"DeletesTheRecord", "DELETE FROM Leiter WHERE Name = 'c'", RecordFinding::Removed},
    {"DeletesItAndCompacts", "DELETE FROM Leiter WHERE Name = 'c'; VACUUM", RecordFinding::Removed},
};

class AfterAnotherProgramsWrite : public RecordIdentityTest, public ::testing::WithParamInterface<OtherWrite> {};

TEST_P(AfterAnotherProgramsWrite, FindsTheRecordSeenAndNoOther) {
    addThreeRows();
    const RecordIdentity identity = seen(QStringLiteral("c"));
    ASSERT_EQ(identity.rowId(), 3);
    OtherProgram(pathOf()).execute(GetParam().sql);

    Recordset recordset = sorted();
    recordset.moveFirst();
    const QString first = recordset.field(QStringLiteral("Name")).value().toText();
    EXPECT_EQ(recordset.moveToRecord(identity), GetParam().finding);
    const QString current = recordset.field(QStringLiteral("Name")).value().toText();
    if (GetParam().finding == RecordFinding::Found) {
        EXPECT_EQ(current, QStringLiteral("c"));
        EXPECT_EQ(recordset.identity()->cells(), identity.cells());
    } else {
        EXPECT_EQ(current, first) << "a record not found leaves the current one";
    }
}

INSTANTIATE_TEST_SUITE_P(OtherWrites, AfterAnotherProgramsWrite, ::testing::ValuesIn(kOtherWrites),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RecordIdentityTest, TheCompactionGaveTheRecordAnotherRowId) {
    addThreeRows();
    OtherProgram(pathOf()).execute("DELETE FROM Leiter WHERE Name = 'a'; VACUUM");
    EXPECT_EQ(seen(QStringLiteral("c")).rowId(), 2) << "the compaction case above tests nothing without it";
}

struct StoredForm {
    const char* name;
    const char* before;  // the row "c" as seen
    const char* after;   // what the other program writes then
};

// Each pair reads the same through a recordset's typed fields, or compares
// equal in SQL, yet the file holds something else.
const StoredForm kStoredForms[] = {
    {"NullBecomesEmptyText", "UPDATE Leiter SET Norm = NULL WHERE Name = 'c'",
     "UPDATE Leiter SET Norm = '' WHERE Name = 'c'"},
    {"EmptyTextBecomesNull", "UPDATE Leiter SET Norm = '' WHERE Name = 'c'",
     "UPDATE Leiter SET Norm = NULL WHERE Name = 'c'"},
    {"TextChangesCase", "", "UPDATE Leiter SET Norm = 'en' WHERE Name = 'c'"},
    {"TextGainsATrailingBlank", "", "UPDATE Leiter SET Norm = 'EN ' WHERE Name = 'c'"},
    {"SingleChangesBelowItsPrecision", "", "UPDATE Leiter SET Querschnitt = 282.50000001 WHERE Name = 'c'"},
    {"DoubleChangesInItsLastBit", "", "UPDATE Leiter SET Faktor = 0.10000000000000002 WHERE Name = 'c'"},
    {"NumberBecomesText", "", "UPDATE Leiter SET Faktor = 'x' WHERE Name = 'c'"},
};

class StoredFormChange : public RecordIdentityTest, public ::testing::WithParamInterface<StoredForm> {};

TEST_P(StoredFormChange, CountsAsAChange) {
    addThreeRows();
    OtherProgram other(pathOf());
    if (*GetParam().before != '\0') other.execute(GetParam().before);
    const RecordIdentity identity = seen(QStringLiteral("c"));
    other.execute(GetParam().after);
    Recordset recordset = sorted();
    EXPECT_EQ(recordset.moveToRecord(identity), RecordFinding::Changed);
}

INSTANTIATE_TEST_SUITE_P(StoredForms, StoredFormChange, ::testing::ValuesIn(kStoredForms),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RecordIdentityTest, ASingleChangedBelowItsPrecisionReadsTheSame) {
    addThreeRows();
    const Value before = sorted().field(QStringLiteral("Querschnitt")).value();
    OtherProgram(pathOf()).execute("UPDATE Leiter SET Querschnitt = Querschnitt + 0.00000001");
    EXPECT_EQ(sorted().field(QStringLiteral("Querschnitt")).value(), before) << "the change case above needs it";
}

// Rows that hold the same values cannot be told apart: either is the record seen.
TEST_F(RecordIdentityTest, OfTwoRowsThatHoldTheSameValuesTheOtherIsFoundWhenOneGoes) {
    addThreeRows();
    OtherProgram other(pathOf());
    other.execute("INSERT INTO Leiter SELECT * FROM Leiter WHERE Name = 'c'");
    const RecordIdentity identity = seen(QStringLiteral("c"));
    ASSERT_EQ(identity.rowId(), 3);
    Recordset recordset = sorted();
    EXPECT_EQ(recordset.moveToRecord(identity), RecordFinding::Found);
    EXPECT_EQ(recordset.identity()->rowId(), 3) << "the row under the row id comes first";

    other.execute("DELETE FROM Leiter WHERE rowid = 3");
    recordset = sorted();
    EXPECT_EQ(recordset.moveToRecord(identity), RecordFinding::Found);
    EXPECT_EQ(recordset.identity()->rowId(), 4);
    EXPECT_EQ(recordset.identity()->cells(), identity.cells());
}

// Whatever row id the record has now, a selection that lists it finds it; one
// that does not list it cannot make it current.
TEST_F(RecordIdentityTest, IsFoundThroughASelectionThatListsIt) {
    addThreeRows();
    const RecordIdentity identity = seen(QStringLiteral("c"));
    OtherProgram(pathOf()).execute("DELETE FROM Leiter WHERE Name = 'a'; VACUUM");
    Recordset filtered = database_.openRecordset(QStringLiteral("SELECT * FROM [Leiter] WHERE [Name] = 'c';"));
    EXPECT_EQ(filtered.moveToRecord(identity), RecordFinding::Found);
    EXPECT_EQ(filtered.field(QStringLiteral("Name")).value().toText(), QStringLiteral("c"));

    Recordset others = database_.openRecordset(QStringLiteral("SELECT * FROM [Leiter] WHERE [Name] <> 'c';"));
    others.moveFirst();
    EXPECT_EQ(others.moveToRecord(identity), RecordFinding::Removed)
        << "a selection cannot show a row it does not list";
    EXPECT_EQ(others.field(QStringLiteral("Name")).value().toText(), QStringLiteral("b"));
}

// What the fields read after the identity is taken is what the identity holds.
TEST_F(RecordIdentityTest, IsReadAnewTogetherWithTheFields) {
    addThreeRows();
    Recordset recordset = sorted();
    recordset.moveLast();
    ASSERT_EQ(recordset.field(QStringLiteral("Norm")).value().toText(), QStringLiteral("EN"));
    OtherProgram(pathOf()).execute("UPDATE Leiter SET Norm = 'DIN' WHERE Name = 'c'");
    const std::optional<RecordIdentity> identity = recordset.identity();
    ASSERT_TRUE(identity.has_value());
    EXPECT_EQ(recordset.field(QStringLiteral("Norm")).value().toText(), QStringLiteral("DIN"));
    EXPECT_EQ(sorted().moveToRecord(*identity), RecordFinding::Found);
}

TEST_F(RecordIdentityTest, NoneWithoutACurrentRecordOfOneTable) {
    addThreeRows();
    Recordset recordset = sorted();
    recordset.moveFirst();
    const RecordIdentity first = *recordset.identity();
    recordset.deleteRecord();
    EXPECT_EQ(recordset.identity(), std::nullopt);
    EXPECT_EQ(sorted().moveToRecord(first), RecordFinding::Removed);
    recordset.moveLast();
    recordset.moveNext();
    EXPECT_EQ(recordset.identity(), std::nullopt);

    // Another program deleted it since the recordset opened: its fields say so.
    recordset.moveFirst();
    OtherProgram(pathOf()).execute("DELETE FROM Leiter WHERE Name = 'b'");
    EXPECT_EQ(recordset.identity(), std::nullopt);
    EXPECT_EQ(errorNumberOf([&] { recordset.field(0).value(); }), 3167);

    Recordset grouped = database_.openRecordset(
        QStringLiteral("SELECT Querschnitt, count(*) AS Anzahl FROM [Leiter] GROUP BY Querschnitt"));
    grouped.moveFirst();
    EXPECT_EQ(grouped.identity(), std::nullopt);
    EXPECT_EQ(grouped.moveToRecord(seen(QStringLiteral("c"))), RecordFinding::Removed);

    Recordset empty;
    EXPECT_EQ(errorNumberOf([&] { empty.identity(); }), 91);
}

// Another program writes after the record was found again and before this
// program writes it: the write is refused and leaves the other's rows alone.
struct LateWrite {
    const char* name;
    const char* sql;
    int refusal;  // 0: the write goes through
};

const LateWrite kLateWrites[] = {
    {"ChangesAnotherRecord", "UPDATE Leiter SET Norm = 'DIN' WHERE Name = 'a'", 0},
    {"ChangesTheRecord", "UPDATE Leiter SET Norm = 'DIN' WHERE Name = 'c'", error::DataChanged},
    {"DeletesItAndAddsOneThatTakesItsRowId",
     "DELETE FROM Leiter WHERE Name = 'c'; INSERT INTO Leiter (Name) VALUES ('d')", error::DataChanged},
    {"DeletesTheRecord", "DELETE FROM Leiter WHERE Name = 'c'", error::RecordDeleted},
};

// Where in this program's write the other program's write falls.
enum class Between { FindingAndEdit, EditAndUpdate, FindingAndDeletion };

class LateWriteOf : public RecordIdentityTest,
                    public ::testing::WithParamInterface<std::tuple<LateWrite, Between>> {
protected:
    // Finds "c" again, lets the other program write at its moment, and writes.
    int writeFoundRecord() {
        const auto& [late, between] = GetParam();
        Recordset recordset = sorted();
        recordset.moveFirst();
        EXPECT_EQ(recordset.moveToRecord(seen(QStringLiteral("c"))), RecordFinding::Found);
        if (between != Between::EditAndUpdate) otherWrites();
        if (between == Between::FindingAndDeletion) return errorNumberOf([&] { recordset.deleteRecord(); });
        return errorNumberOf([&] {
            recordset.edit();
            if (between == Between::EditAndUpdate) otherWrites();
            recordset.field(QStringLiteral("Faktor")).setValue(Value(0.25));
            recordset.update();
        });
    }

    void otherWrites() {
        other_.emplace(pathOf());
        other_->execute(std::get<0>(GetParam()).sql);
        leftByOther_ = rowsOf(*other_);
    }

    std::optional<OtherProgram> other_;
    QString leftByOther_;
};

TEST_P(LateWriteOf, RefusesTheWriteOverWhatTheOtherProgramLeft) {
    const LateWrite& late = std::get<0>(GetParam());
    addThreeRows();
    EXPECT_EQ(writeFoundRecord(), late.refusal);
    ASSERT_TRUE(other_);
    if (late.refusal == 0) {
        EXPECT_NE(rowsOf(*other_), leftByOther_) << "the write went through";
    } else {
        EXPECT_EQ(rowsOf(*other_), leftByOther_) << "the other program's rows are as it left them";
    }
}

std::string lateWriteName(const ::testing::TestParamInfo<std::tuple<LateWrite, Between>>& info) {
    static const char* const kBetween[] = {"FindingAndEdit", "EditAndUpdate", "FindingAndDeletion"};
    return std::string(std::get<0>(info.param).name) + kBetween[static_cast<int>(std::get<1>(info.param))];
}

INSTANTIATE_TEST_SUITE_P(
    LateWrites, LateWriteOf,
    ::testing::Combine(::testing::ValuesIn(kLateWrites),
                       ::testing::Values(Between::FindingAndEdit, Between::EditAndUpdate, Between::FindingAndDeletion)),
    lateWriteName);

// What a write confirmed is what the file holds next: the same recordset
// writes the record again without a refusal.
TEST_F(RecordIdentityTest, AFoundRecordIsWrittenTwiceThroughOneRecordset) {
    addThreeRows();
    Recordset recordset = sorted();
    recordset.moveFirst();
    ASSERT_EQ(recordset.moveToRecord(seen(QStringLiteral("c"))), RecordFinding::Found);
    for (const double factor : {0.25, 0.75}) {
        recordset.edit();
        recordset.field(QStringLiteral("Faktor")).setValue(Value(factor));
        recordset.update();
    }
    EXPECT_EQ(recordset.field(QStringLiteral("Faktor")).value().dbl(), 0.75);
    recordset.deleteRecord();
    EXPECT_EQ(seen(QStringLiteral("a")).rowId(), 1);
}

}  // namespace
}  // namespace zelvik::db
