#include "conductor_db/display_rules.h"
#include "conductor_db/hand_over_other_process.h"
#include "conductor_db/listing_test.h"
#include "conductor_db/sample_database.h"
#include "conductor_db/seiltabelle.h"
#include "core/feldwert_lesen.h"
#include "platform/db/db_test_support.h"
#include "support/closed_descriptors.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace zelvik::conductor_db {
namespace {

using db::testing::errorNumberOf;

class SampleDatabase : public db::testing::DatabaseTest {};

TEST_F(SampleDatabase, HoldsOneListedTableOfEachKind) {
    createSampleDatabase(pathOf());
    db::Database database = db::Database::open(pathOf());
    const db::TableDefs tables = database.tableDefs();
    db::Recordset recordset;
    for (int tabellenart : {1, 2}) {
        QStringList listed;
        for (int index = 0; index < tables.count(); ++index) {
            if (passesListingTest(database, tables.item(index), tabellenart, QStringLiteral("Suchergebnis / Query result"),
                                  recordset)) {
                listed << tables.item(index).name();
            }
        }
        EXPECT_EQ(listed, QStringList({QString::fromUtf8(tabellenart == 1 ? kSampleConductorTable : kSampleBusbarTable)}));
    }

    recordset = database.openRecordset(sortedSelection(QString::fromUtf8(kSampleConductorTable)));
    EXPECT_GE(recordset.recordCount(), 3);
    for (recordset.moveFirst(); !recordset.eof(); recordset.moveNext()) {
        for (const ColumnSpec& column : kSeiltabelle) {
            const db::Value value = recordset.field(QString::fromUtf8(column.name)).value();
            EXPECT_EQ(value.isNull(), column.kind == ColumnKind::Reserve) << column.name;
        }
        const int type = static_cast<int>(recordset.field(QStringLiteral("conductor_type")).value().numberOrZero());
        EXPECT_TRUE(type == 1 || type == 2 || type == 4);
    }
    recordset = database.openRecordset(QString::fromUtf8(kSampleBusbarTable));
    EXPECT_GE(recordset.recordCount(), 1);
    EXPECT_EQ(recordset.field(QStringLiteral("conductor_type")).value().numberOrZero(), 3.0);
    EXPECT_GT(recordset.field(QStringLiteral("TBBWandstaerke")).value().numberOrZero(), 0.0);
}

bool isCoreColumn(const char* column) { return QString::fromUtf8(column).contains(QStringLiteral("traeger"), Qt::CaseInsensitive); }

// Every page of the data sheet shows values: each column of the record's kind
// holds one, but the core of a conductor without core and the quadratic
// temperature coefficient of steel, for which the standards give none.
TEST_F(SampleDatabase, EveryRecordIsComplete) {
    createSampleDatabase(pathOf());
    db::Database database = db::Database::open(pathOf());
    for (const bool conductors : {true, false}) {
        db::Recordset recordset =
            database.openRecordset(QString::fromUtf8(conductors ? kSampleConductorTable : kSampleBusbarTable));
        for (recordset.moveFirst(); !recordset.eof(); recordset.moveNext()) {
            const auto text = [&](const char* column) { return core::Feldwert_lesen(recordset, QString::fromUtf8(column)); };
            SCOPED_TRACE(text("Bezeichnung1").toStdString());
            const bool hasCore = text("DrahtzahlTraeger") != QStringLiteral("0");
            for (const ColumnSpec& column : kSeiltabelle) {
                const ColumnKind otherKind = conductors ? ColumnKind::Busbar : ColumnKind::Conductor;
                if (column.kind == ColumnKind::Reserve || column.kind == otherKind) continue;
                const bool noFigure = QByteArray(column.name).startsWith("T_KoeffQuadrat");
                if (isCoreColumn(column.name) && (!hasCore || noFigure)) continue;
                EXPECT_FALSE(isMissingValue(text(column.name))) << column.name;
            }
            EXPECT_NE(text("Berechnungsverfahren"), text("Norm"));
            if (!conductors) continue;
            // AC resistances and their temperatures rise from 1 to 6.
            for (int i = 1; i < 6; ++i) {
                const QByteArray lower = "ACR" + QByteArray::number(i), higher = "ACR" + QByteArray::number(i + 1);
                EXPECT_LT(recordset.field(QString::fromLatin1(lower)).value().numberOrZero(),
                          recordset.field(QString::fromLatin1(higher)).value().numberOrZero());
                EXPECT_LT(recordset.field(QString::fromLatin1("T" + lower)).value().numberOrZero(),
                          recordset.field(QString::fromLatin1("T" + higher)).value().numberOrZero());
            }
        }
    }
}

TEST_F(SampleDatabase, NeverOverwritesAFile) {
    createSampleDatabase(pathOf());
    const QByteArray before = fileBytes();
    EXPECT_EQ(errorNumberOf([&] { createSampleDatabase(pathOf()); }), 3204);
    EXPECT_EQ(fileBytes(), before);
}

// The starter-database tool, started as an installer or a script may start
// it: whatever standard descriptors it lacks, it makes a whole database.
class SampleDatabaseTool : public db::testing::DatabaseTest,
                          public ::testing::WithParamInterface<testing::ClosedDescriptors> {};

TEST_P(SampleDatabaseTool, MakesAWholeDatabaseWithStandardDescriptorsClosed) {
    const QByteArray path = QFile::encodeName(pathOf());
    const int exit = testing::exitOfChild([&] {
        GetParam().close();
        ::execl(ZELVIK_INITDB_TOOL, ZELVIK_INITDB_TOOL, path.constData(), static_cast<char*>(nullptr));
        ::_exit(127);
    });
    ASSERT_EQ(exit, 0);
    db::Database database = db::Database::open(pathOf());
    for (const char* table : {kSampleConductorTable, kSampleBusbarTable}) {
        EXPECT_GE(database.openRecordset(QString::fromUtf8(table)).recordCount(), 1) << table;
    }
}

INSTANTIATE_TEST_SUITE_P(ClosedDescriptors, SampleDatabaseTool,
                         ::testing::ValuesIn(testing::kClosedStandardDescriptors));

}  // namespace
}  // namespace zelvik::conductor_db
