// Browsing step on large tables: open the database, open the table in its
// fixed sort order, count it and read all 67 columns of the record at the last
// position, as every step of the record scroll bar does.

#include "conductor_db/seiltabelle.h"
#include "conductor_db/table_creation.h"
#include "platform/db/database.h"
#include "platform/db/keyset_cache.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <map>
#include <memory>
#include <random>
#include <string>

namespace {

using namespace zelvik;

QString tableName(int records) {
    return QStringLiteral("LEITER %1").arg(records);
}

// Distinct, realistic-looking rows, written in one transaction.
void fill(const QString& path, const QString& table, int records) {
    sqlite3* db = nullptr;
    sqlite3_open(path.toUtf8().constData(), &db);
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    std::string sql = "INSERT INTO \"" + table.toStdString() + "\" VALUES (?";
    for (int column = 1; column < conductor_db::kSeiltabelleColumnCount; ++column) {
        sql += ",?";
    }
    sql += ")";
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db, sql.c_str(), -1, &insert, nullptr);
    std::mt19937 random(7);
    for (int row = 0; row < records; ++row) {
        const int aluminium = 50 + static_cast<int>(random() % 1000);
        const int steel = static_cast<int>(random() % 100);
        const std::string designation = std::to_string(aluminium) + "-AL1/" + std::to_string(steel) + "-ST1A";
        for (int column = 0; column < conductor_db::kSeiltabelleColumnCount; ++column) {
            const conductor_db::ColumnSpec& spec = conductor_db::kSeiltabelle[static_cast<std::size_t>(column)];
            if (column == 0) {
                sqlite3_bind_text(insert, 1, designation.c_str(), -1, SQLITE_TRANSIENT);
            } else if (spec.type == db::FieldType::Text) {
                sqlite3_bind_text(insert, column + 1, row % 3 == 0 ? "EN 50182" : "DIN 48204", -1, SQLITE_STATIC);
            } else if (column == 7) {
                sqlite3_bind_double(insert, column + 1, aluminium + steel + 0.5);
            } else {
                sqlite3_bind_double(insert, column + 1, static_cast<float>(random() % 100000) / 100.0f);
            }
        }
        sqlite3_step(insert);
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

// One database file holding a table of each size, made on first use.
const QString& databasePath() {
    static QTemporaryDir folder;
    static const QString path = [] {
        const QString file = folder.filePath(QStringLiteral("bench.db"));
        db::Database database = db::Database::create(file);
        for (int records : {100, 10000, 32767}) {
            conductor_db::createSeiltabelle(database, tableName(records));
        }
        database.close();
        for (int records : {100, 10000, 32767}) {
            fill(file, tableName(records), records);
        }
        return file;
    }();
    return path;
}

// The designation of the record at the last position, read with every field.
QString readRecordAtLastPosition(int records) {
    db::Database database = db::Database::open(databasePath());
    db::Recordset recordset = database.openRecordset(conductor_db::sortedSelection(tableName(records)));
    recordset.moveFirst();
    recordset.moveLast();
    const long count = recordset.recordCount();
    recordset.moveFirst();
    recordset.move(count - 1);
    for (int column = 0; column < recordset.fieldCount(); ++column) {
        benchmark::DoNotOptimize(recordset.field(column).value());
    }
    const QString designation = count == records ? recordset.field(0).value().toText() : QString();
    recordset.close();
    database.close();
    return designation;
}

// The record the table sorted anew holds at its last position.
QString lastRecordSortedAnew(int records) {
    db::detail::keyset_cache::clear();
    return readRecordAtLastPosition(records);
}

void checkRead(benchmark::State& state, const QString& read, const QString& expected) {
    if (read.isEmpty() || read != expected) state.SkipWithError("the record at the last position was not read");
}

// The usual step: the file is unchanged since the previous step.
void BM_RecordAtLastPosition(benchmark::State& state) {
    const int records = static_cast<int>(state.range(0));
    const QString expected = lastRecordSortedAnew(records);
    QString read;
    for (auto _ : state) {
        read = readRecordAtLastPosition(records);
    }
    checkRead(state, read, expected);
}

// The first step after the file changed: the sorted order is built anew.
void BM_RecordAtLastPositionAfterChange(benchmark::State& state) {
    const int records = static_cast<int>(state.range(0));
    const QString expected = lastRecordSortedAnew(records);
    QString read;
    for (auto _ : state) {
        read = lastRecordSortedAnew(records);
    }
    checkRead(state, read, expected);
}

BENCHMARK(BM_RecordAtLastPosition)->Arg(100)->Arg(10000)->Arg(32767)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RecordAtLastPositionAfterChange)->Arg(100)->Arg(10000)->Arg(32767)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
