#include "search/simple_search_sql.h"

#include "core/program_state.h"
#include "main_window/conductor_columns.h"
#include "search/sql_text.h"

namespace zelvik::search {

namespace {

struct Criterion {
    QString core::ProgramState::*value;
    columns::Id column;
    bool isText;  // a like-pattern ("-": none); else a number ("0": none)
};

constexpr Criterion kCriteria[] = {
    {&core::ProgramState::Such_Bezeichnung1, columns::Id::Bezeichnung1, true},
    {&core::ProgramState::Such_Bezeichnung2, columns::Id::Bezeichnung2, true},
    {&core::ProgramState::Such_Norm, columns::Id::Norm, true},
    {&core::ProgramState::Such_Normjahr, columns::Id::Normjahr, false},
    {&core::ProgramState::Such_Normmonat, columns::Id::Normmonat, false},
};

bool isGiven(const Criterion& criterion, const QString& value) {
    return value != QLatin1String(criterion.isText ? "-" : "0");
}

}  // namespace

QString simpleConditions(const QString& columnPrefix) {
    const core::ProgramState& s = core::state();
    QString conditions;
    for (const Criterion& criterion : kCriteria) {
        const QString& value = s.*criterion.value;
        if (!isGiven(criterion, value)) continue;
        if (!conditions.isEmpty()) conditions += QStringLiteral(" And ");
        conditions += columnPrefix + QLatin1String(columns::column(criterion.column).name) + QStringLiteral(" like ") +
                      (criterion.isText ? likeLiteral(value) : value);
    }
    return conditions;
}

void sqlcommand_Seil_suchen_tabelle() {
    core::ProgramState& s = core::state();
    const QString from = QStringLiteral("SELECT * FROM ") + bracketedName(s.aktuelle_Tabelle);
    const QString conditions = simpleConditions(QString());
    s.SQL_Text = conditions.isEmpty()
        ? from + QLatin1Char(';')
        : from + QStringLiteral(" WHERE ") + conditions + QLatin1String(kSearchOrder);
}

void sqlcommand_where_gesamt() {
    core::ProgramState& s = core::state();
    const QString conditions = simpleConditions(bracketedName(s.aktuelle_Tabelle) + QLatin1Char('.'));
    if (conditions.isEmpty()) {
        s.SQL_Where_gesamt = QStringLiteral(";");
        s.SQL_Order_gesamt.clear();
        return;
    }
    s.SQL_Where_gesamt = QStringLiteral("WHERE ((") + conditions + QStringLiteral("))");
    s.SQL_Order_gesamt = QLatin1String(kSearchOrder);
}

}  // namespace zelvik::search
