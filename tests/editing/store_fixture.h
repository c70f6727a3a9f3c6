#pragma once

// Reading stored records back with SQL, as another program would.

#include "edit_fixture.h"

#include "conductor_db/table_creation.h"

#include <map>
#include <optional>
#include <variant>

namespace zelvik::edit_test {

// One record's columns: Null as nullopt, numbers as double, texts as text.
using StoredValue = std::optional<std::variant<double, QString>>;
using StoredRecord = std::map<QString, StoredValue>;

inline const QString kTenTable = QStringLiteral("ZEHN");

class StoreTest : public EditTest {
protected:
    // Ten records "R01" to "R10", cross sections 10 to 100: the order is the names' order.
    void makeTenRecords() {
        db::Database database = db::Database::open(databasePath());
        conductor_db::createSeiltabelle(database, kTenTable);
        std::vector<Record> ten;
        for (int n = 1; n <= 10; ++n)
            ten.push_back({{"Bezeichnung1", QStringLiteral("R%1").arg(n, 2, 10, QLatin1Char('0'))},
                           {"Bezeichnung2", "B"}, {"Norm", "N"}, {"Normjahr", 2000}, {"Normmonat", 1},
                           {"Seilquerschnitt", float(10 * n)},
                           {"conductor_type", 1.0f}, {"conductor_shape", 1}});
        addRecords(database, kTenTable, ten);
    }

    // Every record of the table in rowid order.
    std::vector<StoredRecord> records(const QString& table) const {
        std::vector<StoredRecord> result;
        sqlite3* handle = nullptr;
        EXPECT_EQ(sqlite3_open(databasePath().toUtf8().constData(), &handle), SQLITE_OK);
        QString escaped = table;
        escaped.replace(QLatin1Char('"'), QStringLiteral("\"\""));
        const QByteArray sql = (QStringLiteral("SELECT * FROM \"") + escaped + QStringLiteral("\" ORDER BY rowid")).toUtf8();
        sqlite3_stmt* statement = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(handle, sql.constData(), -1, &statement, nullptr), SQLITE_OK);
        while (statement != nullptr && sqlite3_step(statement) == SQLITE_ROW) {
            StoredRecord record;
            for (int column = 0; column < sqlite3_column_count(statement); ++column) {
                const QString name = QString::fromUtf8(sqlite3_column_name(statement, column));
                switch (sqlite3_column_type(statement, column)) {
                case SQLITE_NULL: record[name] = std::nullopt; break;
                case SQLITE_TEXT:
                    record[name] = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, column)));
                    break;
                default: record[name] = sqlite3_column_double(statement, column); break;
                }
            }
            result.push_back(std::move(record));
        }
        sqlite3_finalize(statement);
        sqlite3_close(handle);
        return result;
    }

    // The one record whose first designation is `name`.
    StoredRecord recordNamed(const QString& table, const QString& name) const {
        for (StoredRecord& record : records(table)) {
            const StoredValue& value = record[QStringLiteral("Bezeichnung1")];
            if (value && std::holds_alternative<QString>(*value) && std::get<QString>(*value) == name) return record;
        }
        ADD_FAILURE() << "no record " << name.toStdString();
        return {};
    }

    static double number(const StoredRecord& record, const char* column) {
        const StoredValue& value = record.at(QString::fromLatin1(column));
        return value && std::holds_alternative<double>(*value) ? std::get<double>(*value) : -999999.0;
    }
    static QString text(const StoredRecord& record, const char* column) {
        const StoredValue& value = record.at(QString::fromLatin1(column));
        return value && std::holds_alternative<QString>(*value) ? std::get<QString>(*value) : QStringLiteral("<none>");
    }
    static bool isNull(const StoredRecord& record, const char* column) {
        return !record.at(QString::fromLatin1(column)).has_value();
    }

    forms::TextBox& box(const char* name, int index = forms::kNoIndex) {
        return dynamic_cast<forms::TextBox&>(*window().findControl(QString::fromLatin1(name), index));
    }
};

}  // namespace zelvik::edit_test
