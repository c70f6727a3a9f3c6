#pragma once

#include "platform/basic/number_format.h"
#include "platform/basic/numbered_error.h"
#include "platform/db/database.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <utility>
#include <vector>

// Readable failure messages for texts.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QStringList& texts, std::ostream* out) {
    *out << '{' << texts.join(QStringLiteral(" | ")).toStdString() << '}';
}

namespace zelvik::db::testing {

// The error number a call raises, or 0 when it raises none.
inline int errorNumberOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const NumberedError& failure) {
        return failure.number();
    }
    return 0;
}

// Sets the locale's number format for one test.
class NumberFormatGuard {
public:
    explicit NumberFormatGuard(QChar decimal, QChar group) : saved_(currentNumberFormat()) {
        setCurrentNumberFormat({decimal, group});
    }
    ~NumberFormatGuard() { setCurrentNumberFormat(saved_); }

private:
    NumberFormat saved_;
};

using Row = std::vector<std::pair<const char*, Value>>;

// A fresh database file in a folder of its own.
class DatabaseTest : public ::testing::Test {
protected:
    QString pathOf(const QString& name = QStringLiteral("test.db")) const { return folder_.filePath(name); }

    Database createDatabase() const { return Database::create(pathOf()); }

    static void createTable(Database& database, const QString& name, const std::vector<FieldDef>& fields) {
        TableDef definition = database.createTableDef(name);
        for (const FieldDef& field : fields) {
            definition.appendField(field);
        }
        database.tableDefs().append(definition);
    }

    static void addRow(Recordset& recordset, const Row& row) {
        recordset.addNew();
        for (const auto& [column, value] : row) {
            recordset.field(QString::fromUtf8(column)).setValue(value);
        }
        recordset.update();
    }

    static void addRows(Database& database, const QString& table, const std::vector<Row>& rows) {
        Recordset recordset = database.openRecordset(table);
        for (const Row& row : rows) {
            addRow(recordset, row);
        }
    }

    QByteArray fileBytes() const {
        QFile file(pathOf());
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }

    // The values of one column over the whole recordset, in its order.
    static QStringList columnTexts(Recordset& recordset, const QString& column) {
        QStringList texts;
        if (recordset.recordCount() == 0) {
            return texts;
        }
        for (recordset.moveFirst(); !recordset.eof(); recordset.moveNext()) {
            texts << recordset.field(column).value().toText();
        }
        return texts;
    }

private:
    QTemporaryDir folder_;
};

inline FieldDef text(const char* name, int size) {
    return {QString::fromUtf8(name), FieldType::Text, size};
}
inline FieldDef column(const char* name, FieldType type) {
    return {QString::fromUtf8(name), type, 0};
}

}  // namespace zelvik::db::testing
