// A record's identity finds the record a user saw again, whatever another
// program wrote to the file meanwhile, and nothing else.

#include "db_test_support.h"

#include "platform/db/db_errors.h"
#include "support/database_file_layer.h"
#include "support/held_write_lock.h"
#include "support/other_program.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <optional>
#include <tuple>
#include <utility>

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

// The one row "c" as rowsOf shows it, or "none".
QString rowOfC(const OtherProgram& other) {
    for (const QString& row : rowsOf(other).split(QLatin1Char(';'))) {
        if (row.contains(QStringLiteral(":'c'"))) return row;
    }
    return QStringLiteral("none");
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
    {"BlobChangesAByte", "UPDATE Leiter SET Norm = x'454E' WHERE Name = 'c'",
     "UPDATE Leiter SET Norm = x'454F' WHERE Name = 'c'"},
    {"BlobBecomesTheTextOfItsBytes", "UPDATE Leiter SET Norm = x'454E' WHERE Name = 'c'",
     "UPDATE Leiter SET Norm = 'EN' WHERE Name = 'c'"},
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
    // "c" has the row id 2 now, which "b" held: the write finds it there.
    {"CompactsAfterDeletingAnEarlierRecord", "DELETE FROM Leiter WHERE Name = 'a'; VACUUM", 0},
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
        leftOfC_ = rowOfC(*other_);
    }

    // What the other program left, with "c" written as this program writes it.
    QString writtenOverC() const {
        QString rows = leftByOther_;
        if (std::get<1>(GetParam()) == Between::FindingAndDeletion) {
            rows.remove(leftOfC_ + QLatin1Char(';'));
            return rows.remove(QLatin1Char(';') + leftOfC_);
        }
        QString written = leftOfC_;
        return rows.replace(leftOfC_, written.replace(QStringLiteral("0.1'EN'"), QStringLiteral("0.25'EN'")));
    }

    std::optional<OtherProgram> other_;
    QString leftByOther_;
    QString leftOfC_;
};

TEST_P(LateWriteOf, RefusesTheWriteOverWhatTheOtherProgramLeft) {
    const LateWrite& late = std::get<0>(GetParam());
    addThreeRows();
    EXPECT_EQ(writeFoundRecord(), late.refusal);
    ASSERT_TRUE(other_);
    if (late.refusal == 0) {
        EXPECT_EQ(rowsOf(*other_), writtenOverC()) << "the write reached \"c\" and no other record";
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

// A cell another program or an import left as a BLOB is part of the record
// as it is: the record is found again, written in place and deleted.
struct BlobCell {
    const char* name;
    const char* sql;
    const char* column;
};

const BlobCell kBlobCells[] = {
    {"InATextColumn", "UPDATE Leiter SET Norm = x'454E' WHERE Name = 'c'", "Norm"},
    {"InANumberColumn", "UPDATE Leiter SET Faktor = x'3031' WHERE Name = 'c'", "Faktor"},
};

class ABlobIn : public RecordIdentityTest, public ::testing::WithParamInterface<BlobCell> {
protected:
    void SetUp() override {
        RecordIdentityTest::SetUp();
        addThreeRows();
        other_.emplace(pathOf());
        other_->execute(GetParam().sql);
    }
    std::optional<OtherProgram> other_;
};

TEST_P(ABlobIn, StaysABlobInTheIdentity) {
    const RecordIdentity identity = seen(QStringLiteral("c"));
    const auto column = std::find(identity.columns().begin(), identity.columns().end(),
                                  QString::fromLatin1(GetParam().column));
    ASSERT_NE(column, identity.columns().end());
    EXPECT_EQ(identity.cells()[static_cast<std::size_t>(column - identity.columns().begin())].storage,
              StoredCell::Storage::Blob);
    EXPECT_EQ(sorted().moveToRecord(identity), RecordFinding::Found);
}

TEST_P(ABlobIn, TheRecordFoundIsWrittenInPlace) {
    Recordset recordset = sorted();
    ASSERT_EQ(recordset.moveToRecord(seen(QStringLiteral("c"))), RecordFinding::Found);
    const QString before = rowOfC(*other_);
    recordset.edit();
    recordset.field(QStringLiteral("Querschnitt")).setValue(Value(300.0f));
    EXPECT_EQ(errorNumberOf([&] { recordset.update(); }), 0);
    EXPECT_EQ(rowOfC(*other_), QString(before).replace(QStringLiteral("282.5"), QStringLiteral("300.0")));
}

TEST_P(ABlobIn, TheRecordFoundIsDeletedAndNoOther) {
    Recordset recordset = sorted();
    ASSERT_EQ(recordset.moveToRecord(seen(QStringLiteral("c"))), RecordFinding::Found);
    const QString others = rowsOf(*other_).remove(QLatin1Char(';') + rowOfC(*other_));
    EXPECT_EQ(errorNumberOf([&] { recordset.deleteRecord(); }), 0);
    EXPECT_EQ(rowsOf(*other_), others);
}

INSTANTIATE_TEST_SUITE_P(Columns, ABlobIn, ::testing::ValuesIn(kBlobCells),
                         [](const auto& info) { return std::string(info.param.name); });

// Lets another program write once this program's connection next lets the file go.
class WriteWhenTheFileIsLetGo : public zelvik::testing::DatabaseFileObserver {
public:
    void arm(std::function<void()> write) { write_ = std::move(write); }

private:
    void unlocked(int level) override {
        if (level == SQLITE_LOCK_NONE && write_) std::exchange(write_, {})();
    }
    std::function<void()> write_;
};

// A compaction right after the record is found renumbers it: reading its
// fields by the row id found would read another record, or none.
TEST_F(RecordIdentityTest, ACompactionRightAfterTheFindingLeavesTheRecordFound) {
    addThreeRows();
    const RecordIdentity identity = seen(QStringLiteral("c"));
    OtherProgram other(pathOf());
    WriteWhenTheFileIsLetGo observer;
    const zelvik::testing::ObservedDatabaseFiles layer(observer);
    Database database = Database::open(pathOf());
    Recordset recordset = database.openRecordset(QStringLiteral("SELECT * FROM [Leiter] ORDER BY [Name];"));
    recordset.moveFirst();
    bool compacted = false;
    observer.arm([&] {
        other.execute("DELETE FROM Leiter WHERE Name = 'a'; VACUUM");
        compacted = true;
    });

    EXPECT_EQ(recordset.moveToRecord(identity), RecordFinding::Found);
    EXPECT_TRUE(compacted) << "the other program did not write";
    EXPECT_EQ(recordset.field(QStringLiteral("Name")).value().toText(), QStringLiteral("c"));
    EXPECT_EQ(recordset.field(QStringLiteral("Norm")).value().toText(), QStringLiteral("EN"));
    recordset.edit();
    recordset.field(QStringLiteral("Faktor")).setValue(Value(0.25));
    EXPECT_EQ(errorNumberOf([&] { recordset.update(); }), 0);
    EXPECT_EQ(rowOfC(other), QStringLiteral("2:'c'282.50.25'EN'"));
    EXPECT_EQ(recordset.field(QStringLiteral("Faktor")).value().dbl(), 0.25) << "the record written stays current";
}

// What a move leaves is no longer what an edit starts from: the edit reads
// the record anew, as the file holds it now.
TEST_F(RecordIdentityTest, AMoveDropsWhatWasConfirmed) {
    addThreeRows();
    Recordset recordset = sorted();
    ASSERT_EQ(recordset.moveToRecord(seen(QStringLiteral("c"))), RecordFinding::Found);
    recordset.moveFirst();
    OtherProgram other(pathOf());
    other.execute("UPDATE Leiter SET Norm = 'DIN' WHERE Name = 'c'");
    recordset.moveLast();
    recordset.edit();
    recordset.field(QStringLiteral("Faktor")).setValue(Value(0.25));
    EXPECT_EQ(errorNumberOf([&] { recordset.update(); }), 0);
    EXPECT_EQ(rowOfC(other), QStringLiteral("3:'c'282.50.25'DIN'"));
}

// Another program's short write holds the lock when this program's write
// begins: the write waits for it, as every write of this program's does.
enum class OwnWriteKind { Edit, Deletion, Addition };

class WhileAnotherProgramWrites : public RecordIdentityTest, public ::testing::WithParamInterface<OwnWriteKind> {
protected:
    int writeWhileLocked(std::chrono::milliseconds hold) {
        Recordset recordset = sorted();
        EXPECT_EQ(recordset.moveToRecord(seen(QStringLiteral("c"))), RecordFinding::Found);
        const zelvik::testing::HeldWriteLock lock(pathOf(), hold);
        return errorNumberOf([&] {
            switch (GetParam()) {
            case OwnWriteKind::Edit:
                recordset.edit();
                recordset.field(QStringLiteral("Faktor")).setValue(Value(0.25));
                return recordset.update();
            case OwnWriteKind::Deletion:
                return recordset.deleteRecord();
            case OwnWriteKind::Addition:
                return addRow(recordset, {{"Name", Value(QStringLiteral("d"))}});
            }
        });
    }
};

TEST_P(WhileAnotherProgramWrites, AShortWriteIsWaitedFor) {
    addThreeRows();
    OtherProgram other(pathOf());
    const QString before = rowsOf(other);
    EXPECT_EQ(writeWhileLocked(std::chrono::milliseconds(300)), 0);
    EXPECT_NE(rowsOf(other), before);
}

TEST_P(WhileAnotherProgramWrites, ALongOneIsReportedAndNothingIsWritten) {
    addThreeRows();
    OtherProgram other(pathOf());
    const QString before = rowsOf(other);
    EXPECT_EQ(writeWhileLocked(std::chrono::seconds(5)), error::FileInUse);
    EXPECT_EQ(rowsOf(other), before);
}

std::string ownWriteName(const ::testing::TestParamInfo<OwnWriteKind>& info) {
    static const char* const kNames[] = {"Edit", "Deletion", "Addition"};
    return kNames[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Writes, WhileAnotherProgramWrites,
                         ::testing::Values(OwnWriteKind::Edit, OwnWriteKind::Deletion, OwnWriteKind::Addition),
                         ownWriteName);

}  // namespace
}  // namespace zelvik::db
