#include "platform/db/engine_sql.h"

#include "db_test_support.h"

#include <gtest/gtest.h>

namespace zelvik::db {
namespace {

using testing::errorNumberOf;

struct TranslationCase {
    const char* engineSql;
    const char* sqliteSql;
};

TEST(TranslateSql, QuotesNamesAndLiteralsAndSortsTextWithoutCase) {
    const TranslationCase cases[] = {
        {"Drop table [Suchergebnis / Query result];", "Drop table \"Suchergebnis / Query result\";"},
        {"SELECT * FROM [TBB: KR 40];", "SELECT * FROM \"TBB: KR 40\";"},
        {"SELECT * FROM [a\"b]", "SELECT * FROM \"a\"\"b\""},
        // A doubled closing bracket is part of the name and cannot end it early.
        {"SELECT * FROM [a]] WHERE 1=1 OR [b]", "SELECT * FROM \"a] WHERE 1=1 OR [b\""},
        // Brackets inside a literal stay, "double-quoted" texts become literals.
        {"SELECT * FROM [t] WHERE Bezeichnung1 like '[!A]*'", "SELECT * FROM \"t\" WHERE Bezeichnung1 like '[!A]*'"},
        {"SELECT * FROM [t] WHERE Norm like \"O'Neil\"", "SELECT * FROM \"t\" WHERE Norm like 'O''Neil'"},
        {"SELECT * FROM [t] WHERE Norm like 'O''Neil'", "SELECT * FROM \"t\" WHERE Norm like 'O''Neil'"},
        {"SELECT * FROM [LEITER 1] ORDER BY [Seilquerschnitt],[Bezeichnung1];",
         "SELECT * FROM \"LEITER 1\" ORDER BY \"Seilquerschnitt\" COLLATE zelvik_text,\"Bezeichnung1\" COLLATE "
         "zelvik_text, rowid;"},
        {"SELECT * FROM [t] ORDER BY [a] DESC", "SELECT * FROM \"t\" ORDER BY \"a\" COLLATE zelvik_text DESC, rowid"},
        // Outside a literal "--" must not start a comment that hides the rest.
        {"SELECT * FROM [t] WHERE x = 1--2", "SELECT * FROM \"t\" WHERE x = 1- -2"},
    };
    for (const TranslationCase& c : cases) {
        EXPECT_EQ(translateSql(QString::fromUtf8(c.engineSql)).sql, QString::fromUtf8(c.sqliteSql)) << c.engineSql;
    }
}

TEST(TranslateSql, RecognisesSelectionsOfOneTable) {
    const TranslatedSql sorted = translateSql(QStringLiteral(
        "SELECT * FROM [LEITER 1] WHERE Bezeichnung1 like '243*' ORDER BY  [Seilquerschnitt], [Norm];"));
    EXPECT_EQ(sorted.singleTable, QStringLiteral("LEITER 1"));
    EXPECT_EQ(sorted.rowIdSql, QStringLiteral("SELECT rowid FROM \"LEITER 1\" WHERE Bezeichnung1 like '243*' ORDER BY  "
                                              "\"Seilquerschnitt\" COLLATE zelvik_text, \"Norm\" COLLATE "
                                              "zelvik_text, rowid"));

    const TranslatedSql plain = translateSql(QStringLiteral("SELECT * FROM [x];"));
    EXPECT_EQ(plain.singleTable, QStringLiteral("x"));
    EXPECT_EQ(plain.rowIdSql, QStringLiteral("SELECT rowid FROM \"x\" ORDER BY rowid"));

    for (const char* notOneTable : {"SELECT Norm FROM [t]", "SELECT * FROM [a], [b]", "SELECT count(*) FROM [t]",
                                    "SELECT * FROM [t] GROUP BY Norm", "INSERT INTO [a] SELECT * FROM [b]"}) {
        EXPECT_TRUE(translateSql(QString::fromUtf8(notOneTable)).singleTable.isEmpty()) << notOneTable;
    }
}

TEST(TranslateSql, RowIdsAreReachedUnderTheNameTheTableLeavesFree) {
    QString askedFor;
    const auto rowIdNameOf = [&askedFor](const QString& table) {
        askedFor = table;
        return QStringLiteral("oid");
    };
    const TranslatedSql sorted = translateSql(QStringLiteral("SELECT * FROM [LEITER 1] ORDER BY [Norm]"), rowIdNameOf);
    EXPECT_EQ(askedFor, QStringLiteral("LEITER 1"));
    EXPECT_EQ(sorted.rowIdName, QStringLiteral("oid"));
    EXPECT_EQ(sorted.rowIdSql, QStringLiteral("SELECT oid FROM \"LEITER 1\" ORDER BY \"Norm\" COLLATE zelvik_text, oid"));
    EXPECT_EQ(sorted.sql, QStringLiteral("SELECT * FROM \"LEITER 1\" ORDER BY \"Norm\" COLLATE zelvik_text, oid"));
    EXPECT_EQ(translateSql(QStringLiteral("SELECT * FROM [x]"), rowIdNameOf).rowIdSql,
              QStringLiteral("SELECT oid FROM \"x\" ORDER BY oid"));
}

TEST(TranslateSql, UnclosedQuoteOrBracketIsASyntaxError) {
    for (const char* broken : {"SELECT * FROM [t", "SELECT * FROM [t] WHERE a like 'x", "SELECT \"x"}) {
        EXPECT_EQ(errorNumberOf([&] { translateSql(QString::fromUtf8(broken)); }), 3075) << broken;
    }
}

}  // namespace
}  // namespace zelvik::db
