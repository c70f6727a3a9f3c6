#include "search/extended_search_sql.h"

#include "core/program_state.h"
#include "core/sql_number.h"
#include "platform/basic/conversions.h"
#include "search/extended_criteria.h"
#include "search/sql_text.h"

#include <QStringList>

namespace zelvik::search {

namespace {

QString patternClause(const QString& column, const QString& pattern) {
    return column + QStringLiteral(" like ") + likeLiteral(pattern);
}

// Single columns hold their value widened from single precision: the bound is
// rounded the same way, and the column too, whatever another writer left in it.
QString boundClause(const CriteriaBox& row, const QString& column, const core::Suchgrenzen& bounds) {
    const QString comparison = QLatin1Char(' ') + QLatin1String(row.comparison) + QLatin1Char(' ');
    switch (row.feeds) {
    case Feeds::Integer: return column + comparison + integerToText(bounds.*row.integer);
    case Feeds::WholeNumber: return column + comparison + core::Zahl_mit_Dezimalpunkt(bounds.*row.single);
    case Feeds::Single:
        return QStringLiteral("CSng(") + column + QLatin1Char(')') + comparison + QStringLiteral("CSng(") +
               core::Zahl_mit_Dezimalpunkt(bounds.*row.single) + QLatin1Char(')');
    case Feeds::Pattern:
    case Feeds::Nothing: break;
    }
    return QString();
}

bool isGiven(const CriteriaBox& row, const core::ProgramState& s) {
    switch (row.feeds) {
    case Feeds::Pattern: return s.*row.pattern != QLatin1String("-");
    case Feeds::Integer: return s.Such_Grenzen.*row.integer != 0;
    case Feeds::WholeNumber:
    case Feeds::Single: return s.Such_Grenzen.*row.single != 0.0f;
    case Feeds::Nothing: break;
    }
    return false;
}

}  // namespace

void sqlcommand_where_gesamt_11() {
    core::ProgramState& s = core::state();
    const QString table = bracketedName(s.aktuelle_Tabelle) + QLatin1Char('.');
    QStringList clauses;
    for (const bool patterns : {true, false}) {
        for (const CriteriaBox& row : criteriaBoxes()) {
            if ((row.feeds == Feeds::Pattern) != patterns || !isGiven(row, s)) continue;
            const QString column = table + columnOf(row);
            clauses << (patterns ? patternClause(column, s.*row.pattern) : boundClause(row, column, s.Such_Grenzen));
        }
    }
    s.SQL_Where_gesamt_11 = clauses.isEmpty()
        ? QStringLiteral(";")
        : QStringLiteral(" WHERE ((") + clauses.join(QStringLiteral(" And ")) + QStringLiteral("));");
}

}  // namespace zelvik::search
