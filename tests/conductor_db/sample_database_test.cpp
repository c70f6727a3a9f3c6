#include "conductor_db/listing_test.h"
#include "conductor_db/sample_database.h"
#include "conductor_db/seiltabelle.h"
#include "platform/db/db_test_support.h"

#include <gtest/gtest.h>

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

TEST_F(SampleDatabase, NeverOverwritesAFile) {
    createSampleDatabase(pathOf());
    const QByteArray before = fileBytes();
    EXPECT_EQ(errorNumberOf([&] { createSampleDatabase(pathOf()); }), 3204);
    EXPECT_EQ(fileBytes(), before);
}

}  // namespace
}  // namespace zelvik::conductor_db
