#include "search/whole_database_run.h"

#include "conductor_db/database_opening.h"
#include "conductor_db/listing_test.h"
#include "conductor_db/seiltabelle.h"
#include "core/error_handler.h"
#include "core/program_state.h"
#include "core/step_runner.h"
#include "main_window/conductor_columns.h"
#include "main_window/form1.h"
#include "platform/basic/numbered_error.h"
#include "platform/db/database.h"
#include "platform/db/db_errors.h"
#include "platform/dialogs/message_box.h"
#include "search/extended_search_sql.h"
#include "search/result_table.h"
#include "search/simple_search_sql.h"
#include "search/sql_text.h"

#include <QSet>

#include <algorithm>
#include <iterator>
#include <vector>

namespace zelvik::search {

namespace {

using columns::Id;

// The column as the copy names it: its name, or the letter case the
// statement has always written it in.
const char* copied(Id id, const char* writtenAs = nullptr) {
    return writtenAs != nullptr ? writtenAs : columns::column(id).name;
}

}  // namespace

const char* const kCopyList[kCopyListSize] = {
    copied(Id::Bezeichnung1), copied(Id::Bezeichnung2), copied(Id::Norm), copied(Id::Normjahr),
    copied(Id::Normmonat), copied(Id::Seilquerschnitt), copied(Id::Seildurchmesser), copied(Id::Res_56_single),
    copied(Id::Seilgewicht), copied(Id::WDZ), copied(Id::EModul), copied(Id::Bemerkung),
    copied(Id::DCwiderstand20Leiter), copied(Id::Stromstaerke), copied(Id::DrahtzahlLeiter),
    copied(Id::DrahtdurchmesserLeiter), copied(Id::DrahtlagenzahlLeiter), copied(Id::Mantelquerschnitt),
    copied(Id::DrahtzahlTraeger), copied(Id::DrahtdurchmesserTraeger), copied(Id::KerndurchmesserTraeger),
    copied(Id::KernquerschnittTraeger), copied(Id::seiltemp_max, "Seiltemp_max"),
    copied(Id::Dichte_Leiterwerkstoff1), copied(Id::c_leiter20), copied(Id::beta_leiter20),
    copied(Id::Dichte_Traegerwerkstoff1), copied(Id::c_traeger20), copied(Id::beta_traeger20),
    copied(Id::T_Koeff_DC_Resist_Leiter), copied(Id::T_Koeff_DC_Resist_traeger), copied(Id::DC_Resist_Leiter),
    copied(Id::DC_Resist_traeger), copied(Id::conductor_type), copied(Id::bei_Windgeschwindigkeit),
    copied(Id::bei_Umgebungstemperatur), copied(Id::Berechnungsverfahren), copied(Id::bei_Globalstrahlung),
};

namespace {

// The columns of the format outside the copy list, in table order: the name
// to write and the name in lower case, as the table's names are compared.
struct OtherColumn {
    QString name;
    QString lowerCase;
};

const std::vector<OtherColumn>& otherColumns() {
    static const std::vector<OtherColumn> columns = [] {
        std::vector<OtherColumn> others;
        for (const conductor_db::ColumnSpec& column : conductor_db::kSeiltabelle) {
            const QString name = QString::fromUtf8(column.name);
            const bool listed = std::any_of(std::begin(kCopyList), std::end(kCopyList), [&name](const char* copied) {
                return name.compare(QLatin1String(copied), Qt::CaseInsensitive) == 0;
            });
            if (!listed) others.push_back({name, name.toLower()});
        }
        return others;
    }();
    return columns;
}

// Statement numbers of the run, named in its error message.
enum Step : std::int16_t {
    CreateResultTable = 1,
    OpenDatabase,
    ListingTest,
    NoteTable,
    CloseTable,
    BuildStatement,
    Repaint,
    Execute,
    CloseLastTable,
    CloseDatabase,
};

// Two lines joined by CR LF; nothing for another interface language.
void showRunError(const RunVariant& variant, std::int32_t number, std::int16_t step) {
    core::ProgramState& s = core::state();
    const QString first = QStringLiteral("Error %1 in %2").arg(number).arg(QLatin1String(variant.routine));
    QString second;
    if (s.Sprache_Benutzeroberflaeche == 1)
        second = QStringLiteral("Fehler %1 bei Zeile %2 aufgetreten.").arg(number).arg(step);
    else if (s.Sprache_Benutzeroberflaeche == 2)
        second = QStringLiteral("Error %1 at row Zeile %2 occured.").arg(number).arg(step);
    else
        return;
    s.Meldungstext = first + QStringLiteral("\r\n") + second;
    dialogs::MsgBox(s.Meldungstext, dialogs::box::Ok + dialogs::box::Critical);
}

class Run {
public:
    Run(const RunVariant& variant, const ConditionsBuilder& conditions) : variant_(variant), conditions_(conditions) {}

    void run();

private:
    // An already closed object is passed over; any other error ends the run
    // after its message, the copies made so far written to the file.
    std::int16_t onError(std::int32_t number, std::int16_t step) {
        if (number == db::error::ObjectInvalid) return core::action::GoOn;
        commitQuietly();
        showRunError(variant_, number, step);
        failed_ = true;
        return core::action::Leave;
    }
    bool steps(std::initializer_list<core::NumberedStep> steps) {
        core::runNumberedSteps(trap_, steps, [this](std::int32_t number, std::int16_t step, const QString&,
                                                    const QString&, const QString&) { return onError(number, step); });
        return !failed_;
    }
    bool visit(int index);
    void commitQuietly() noexcept {
        if (!inTransaction_) return;
        inTransaction_ = false;
        try {
            database_.commitTrans();
        } catch (const NumberedError&) {
        }
    }

    const RunVariant& variant_;
    const ConditionsBuilder& conditions_;
    const core::ErrorTrap trap_ =
        core::ErrorTrap::withBlank(QStringLiteral("Modul_sql_com"), QLatin1String(variant_.routine));
    bool failed_ = false;
    bool inTransaction_ = false;
    db::Database database_;
    db::TableDefs tables_;
    db::Recordset recordset_;
};

bool Run::visit(int index) {
    core::ProgramState& s = core::state();
    bool listed = false;
    QString table;
    QStringList columns;
    QString statement;
    const auto whenListed = [&listed](auto action) {
        return [&listed, action] {
            if (!listed) return core::StepFlow::Leave;
            action();
            return core::StepFlow::Next;
        };
    };
    return steps({
        {ListingTest, [&] {
            const db::TableDef& definition = tables_.item(index);
            table = definition.name();
            listed = conductor_db::passesListingTest(database_, definition, s.Tabellenart, s.Abfragetabelle_name,
                                                     recordset_);
        }},
        {NoteTable, whenListed([&] { s.aktuelle_Tabelle = table; })},
        {CloseTable, whenListed([&] {
            columns = copiedColumns(recordset_);
            recordset_.close();
        })},
        {BuildStatement, whenListed([&] { statement = copyStatement(variant_, table, columns, conditions_()); })},
        {Repaint, whenListed([] { form1().refresh(); })},
        {Execute, whenListed([&] { database_.execute(statement); })},
    });
}

void Run::run() {
    const bool opened = steps({
        {CreateResultTable, [] { Abfragetabelle_anlegen(); }},
        {OpenDatabase, [this] {
            database_ = conductor_db::Datenbank_oeffnen();
            tables_ = database_.tableDefs();
            // The copies of every table reach the file in one write at the end, not one a table.
            database_.beginTrans();
            inTransaction_ = true;
        }},
    });
    if (!opened) return;
    const std::int16_t kind = core::state().Tabellenart;
    const int count = (kind == 1 || kind == 2) ? tables_.count() : 0;
    for (int index = 0; index < count; ++index) {
        if (!visit(index)) return;
    }
    steps({
        {CloseLastTable, [this] { if (recordset_.isOpen()) recordset_.close(); }},
        {CloseDatabase, [this] {
            inTransaction_ = false;
            database_.commitTrans();
            database_.close();
        }},
    });
}

}  // namespace

QStringList copiedColumns(const db::Recordset& table) {
    QSet<QString> present;
    for (int index = 0; index < table.fieldCount(); ++index) present.insert(table.field(index).name().toLower());
    QStringList columns;
    for (const char* name : kCopyList) columns << QLatin1String(name);
    for (const OtherColumn& column : otherColumns()) {
        if (present.contains(column.lowerCase)) columns << column.name;
    }
    return columns;
}

QString copyStatement(const RunVariant& variant, const QString& table, const QStringList& columns,
                      const TableConditions& conditions) {
    const QString source = bracketedName(table);
    QStringList selected;
    for (const QString& column : columns) selected << source + QLatin1Char('.') + column;
    QString statement = QStringLiteral("INSERT INTO ") + bracketedName(core::state().Abfragetabelle_name) +
                        QStringLiteral("( ") + columns.join(QStringLiteral(", ")) + QStringLiteral("  ) SELECT ") +
                        selected.join(QStringLiteral(", ")) + QStringLiteral(" FROM ") + source +
                        QLatin1String(variant.afterTable) + conditions.where;
    if (variant.appendsOrder) statement += conditions.order;
    return statement;
}

void runWholeDatabase(const RunVariant& variant, const ConditionsBuilder& conditions) {
    Run(variant, conditions).run();
}

void sqlcommand_Seil_suchen_gesamt() {
    runWholeDatabase(kSimpleRun, [] {
        sqlcommand_where_gesamt();
        const core::ProgramState& s = core::state();
        return TableConditions{s.SQL_Where_gesamt, s.SQL_Order_gesamt};
    });
}

void sqlcommand_Seil_suchen_gesamt_11() {
    runWholeDatabase(kExtendedRun, [] {
        sqlcommand_where_gesamt_11();
        return TableConditions{core::state().SQL_Where_gesamt_11, QString()};
    });
}

}  // namespace zelvik::search
