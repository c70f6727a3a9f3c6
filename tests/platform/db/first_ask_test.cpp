#include "db_test_support.h"

#include "platform/db/db_errors.h"
#include "platform/db/kept_file_states.h"
#include "platform/db/read_hold.h"
#include "support/database_file_reads.h"
#include "support/other_program.h"

#include <QFileInfo>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

// A recordset opened for its fields reads no record; its records are read,
// and which of them it holds is fixed, at the first ask for a position, a
// count or a record, and they are the ones the table holds at that moment.
namespace zelvik::db {
namespace {

using zelvik::testing::DatabaseFileReadCounter;
using testing::errorNumberOf;

const QString kTable = QStringLiteral("Teile");
const QString kSorted = QStringLiteral("SELECT * FROM [Teile] ORDER BY [Name]");
constexpr int kManyRecords = 2000;
constexpr std::int64_t kPage = 4096;

void runAsAnotherProgram(const QString& path, const char* sql) { zelvik::testing::OtherProgram(path).execute(sql); }

class FirstAskTest : public testing::DatabaseTest {
protected:
    void SetUp() override {
        forgetKeptFileStates();
        Database database = createDatabase();
        createTable(database, kTable,
                    {testing::text("Name", 10), testing::column("Rang", FieldType::Integer),
                     testing::text("Notiz", 250)});
    }
    void TearDown() override { forgetKeptFileStates(); }

    // "N2000" stored first down to "N0001" stored last, each with a long note,
    // so that the records fill many pages of the file.
    void fillManyRecords() const {
        runAsAnotherProgram(pathOf(),
                            "INSERT INTO Teile (Name, Rang, Notiz) WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL "
                            "SELECT i + 1 FROM n WHERE i < 2000) SELECT printf('N%04d', 2001 - i), i % 7, "
                            "printf('%.200c', 'x') FROM n");
    }

    void fillFewRecords() const {
        runAsAnotherProgram(pathOf(), "INSERT INTO Teile (Name, Rang) VALUES ('c', 3), ('a', 1), ('e', 5), "
                                      "('b', 2), ('d', 4)");
    }

    // The names as a recordset opened now, on a file read anew, shows them.
    QStringList namesReadAnew() const {
        forgetKeptFileStates();
        Database database = Database::open(pathOf());
        Recordset recordset = database.openRecordset(kSorted);
        return columnTexts(recordset, QStringLiteral("Name"));
    }
};

// --- what the opening and the first ask read ----------------------------------

struct Source {
    const char* name;
    QString opened;
    const char* first;  // the name of the first record in its order
    const char* last;
};

struct FirstAsk {
    const char* name;
    std::function<QString(Recordset&, const Source&)> answer;
    std::function<QString(const Source&)> expected;
};

const Source kSources[] = {
    {"TableByName", kTable, "N2000", "N0001"},
    {"SortedSelection", kSorted, "N0001", "N2000"},
};

QString nameOf(Recordset& recordset) { return recordset.field(QStringLiteral("Name")).value().toText(); }

const FirstAsk kAsks[] = {
    {"Count", [](Recordset& r, const Source&) { return QString::number(r.recordCount()); },
     [](const Source&) { return QString::number(kManyRecords); }},
    {"RecordAtTheOpening", [](Recordset& r, const Source&) { return nameOf(r); },
     [](const Source& s) { return QString::fromLatin1(s.first); }},
    {"MoveLast", [](Recordset& r, const Source&) {
         r.moveLast();
         return nameOf(r);
     },
     [](const Source& s) { return QString::fromLatin1(s.last); }},
    {"MoveBy", [](Recordset& r, const Source&) {
         r.move(kManyRecords - 1);
         return nameOf(r);
     },
     [](const Source& s) { return QString::fromLatin1(s.last); }},
    {"EndOfRecords", [](Recordset& r, const Source&) { return QString::number(r.eof()); },
     [](const Source&) { return QStringLiteral("0"); }},
    {"Identity", [](Recordset& r, const Source&) {
         const zelvik::db::RecordIdentity first = r.identity().value();
         r.moveLast();
         r.moveToRecord(first);
         return nameOf(r);
     },
     [](const Source& s) { return QString::fromLatin1(s.first); }},
};

class FirstAskReads : public FirstAskTest,
                      public ::testing::WithParamInterface<std::tuple<Source, FirstAsk>> {};

TEST_P(FirstAskReads, TheOpeningReadsTheFieldsOnlyAndTheFirstAskTheRecords) {
    const auto& [source, ask] = GetParam();
    fillManyRecords();
    const std::int64_t fileSize = QFileInfo(pathOf()).size();
    DatabaseFileReadCounter counter;
    Database database = Database::open(pathOf());

    const std::int64_t beforeOpening = counter.bytes();
    Recordset recordset = database.openRecordset(source.opened);
    QStringList fields;
    for (int index = 0; index < recordset.fieldCount(); ++index) fields << recordset.field(index).name();
    EXPECT_EQ(fields, QStringList({"Name", "Rang", "Notiz"}));
    EXPECT_LT(counter.bytes() - beforeOpening, kPage) << "the opening read a page of the file";

    const std::int64_t beforeAsking = counter.bytes();
    EXPECT_EQ(ask.answer(recordset, source), ask.expected(source));
    EXPECT_GT(counter.bytes() - beforeAsking, fileSize / 2) << "the first ask read the records";
}

INSTANTIATE_TEST_SUITE_P(Asks, FirstAskReads,
                         ::testing::Combine(::testing::ValuesIn(kSources), ::testing::ValuesIn(kAsks)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + std::get<1>(info.param).name;
                         });

TEST_F(FirstAskTest, AnAdditionIsTheFirstAskAndJoinsTheEnd) {
    fillFewRecords();
    Database database = Database::open(pathOf());
    Recordset recordset = database.openRecordset(kSorted);
    recordset.addNew();
    EXPECT_EQ(recordset.field(QStringLiteral("Name")).value().toText(), QString()) << "the buffer, not a record";
    recordset.field(QStringLiteral("Name")).setValue(QStringLiteral("0"));
    recordset.update();
    EXPECT_EQ(columnTexts(recordset, QStringLiteral("Name")), QStringList({"a", "b", "c", "d", "e", "0"}));
    EXPECT_EQ(namesReadAnew(), QStringList({"0", "a", "b", "c", "d", "e"}));
}

TEST_F(FirstAskTest, AWrongSelectionIsRefusedAtTheOpening) {
    fillFewRecords();
    Database database = Database::open(pathOf());
    EXPECT_EQ(errorNumberOf([&] { database.openRecordset(QStringLiteral("SELECT * FROM [Teile] WHERE Nichts = 1")); }),
              error::UnknownName);
}

TEST_F(FirstAskTest, ATableDroppedBeforeTheFirstAskIsReportedThere) {
    fillFewRecords();
    Database database = Database::open(pathOf());
    Recordset recordset = database.openRecordset(kTable);
    runAsAnotherProgram(pathOf(), "DROP TABLE Teile");
    EXPECT_EQ(errorNumberOf([&] { recordset.recordCount(); }), error::TableNotFound);
    EXPECT_EQ(errorNumberOf([&] { recordset.moveFirst(); }), error::TableNotFound) << "asked again, read again";
}

// --- which records: those of the first ask ---------------------------------------

using Write = std::function<void(const QString& path, Database& database)>;

struct WriteBetween {
    const char* name;
    Write write;
    // What a recordset whose records were asked for before the write shows
    // afterwards: "#3167" for a record deleted meanwhile.
    QStringList shownByAnEarlierAsk;
};

void ownAddition(const QString&, Database& database) {
    Recordset other = database.openRecordset(kSorted);
    other.moveFirst();  // keeps the sorted order, which the addition carries forward
    other.addNew();
    other.field(QStringLiteral("Name")).setValue(QStringLiteral("bb"));
    other.update();
}

void ownDeletion(const QString&, Database& database) {
    Recordset other = database.openRecordset(kSorted);
    other.moveNext();
    other.deleteRecord();  // "b"
}

const WriteBetween kWrites[] = {
    {"OwnAddition", ownAddition, {"a", "b", "c", "d", "e"}},
    {"OwnDeletion", ownDeletion, {"a", "#3167", "c", "d", "e"}},
    {"OwnStatement",
     [](const QString&, Database& d) { d.execute(QStringLiteral("DELETE FROM [Teile] WHERE Name = 'c'")); },
     {"a", "b", "#3167", "d", "e"}},
    {"OtherProgramsAddition",
     [](const QString& p, Database&) { runAsAnotherProgram(p, "INSERT INTO Teile (Name) VALUES ('bb'), ('0')"); },
     {"a", "b", "c", "d", "e"}},
    {"OtherProgramsDeletionAndRename",
     [](const QString& p, Database&) {
         runAsAnotherProgram(p, "DELETE FROM Teile WHERE Name = 'a'; UPDATE Teile SET Name = 'f' WHERE Name = 'b'");
     },
     {"#3167", "f", "c", "d", "e"}},
};

class WriteBeforeTheFirstAsk : public FirstAskTest, public ::testing::WithParamInterface<WriteBetween> {
protected:
    void SetUp() override {
        FirstAskTest::SetUp();
        fillFewRecords();
    }
};

TEST_P(WriteBeforeTheFirstAsk, IsShownInTheOrderOfTheTableSortedAnew) {
    namesReadAnew();  // an order kept for the file before the write
    Database database = Database::open(pathOf());
    Recordset recordset = database.openRecordset(kSorted);
    GetParam().write(pathOf(), database);
    const QStringList shown = columnTexts(recordset, QStringLiteral("Name"));
    const long count = recordset.recordCount();
    recordset.close();
    EXPECT_EQ(shown, namesReadAnew());
    EXPECT_EQ(count, shown.size());
}

// The records are fixed at the first ask, even where that was made under a
// hold of the file that has ended since.
TEST_P(WriteBeforeTheFirstAsk, IsNotShownOnceTheRecordsWereAskedFor) {
    Database database = Database::open(pathOf());
    Recordset recordset = database.openRecordset(kSorted);
    {
        const ReadHold hold(database);
        ASSERT_EQ(recordset.recordCount(), 5);
    }
    GetParam().write(pathOf(), database);
    QStringList shown;
    for (recordset.moveFirst(); !recordset.eof(); recordset.moveNext()) {
        const int number = errorNumberOf([&] { shown << nameOf(recordset); });
        if (number != 0) shown << QStringLiteral("#%1").arg(number);
    }
    EXPECT_EQ(shown, GetParam().shownByAnEarlierAsk);
    EXPECT_EQ(recordset.recordCount(), 5);
}

TEST_P(WriteBeforeTheFirstAsk, MadeAfterAHoldTheOpeningWasUnderIsShown) {
    Database database = Database::open(pathOf());
    Recordset recordset;
    {
        const ReadHold hold(database);
        recordset = database.openRecordset(kSorted);
        ASSERT_EQ(recordset.fieldCount(), 3);
    }
    GetParam().write(pathOf(), database);
    const QStringList shown = columnTexts(recordset, QStringLiteral("Name"));
    recordset.close();
    EXPECT_EQ(shown, namesReadAnew());
}

INSTANTIATE_TEST_SUITE_P(Writes, WriteBeforeTheFirstAsk, ::testing::ValuesIn(kWrites),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zelvik::db
