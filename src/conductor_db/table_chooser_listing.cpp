#include "conductor_db/table_chooser_listing.h"

#include "conductor_db/database_opening.h"
#include "conductor_db/listing_test.h"
#include "core/program_state.h"
#include "core/step_runner.h"
#include "main_window/form1.h"
#include "platform/basic/numbered_error.h"
#include "platform/db/read_hold.h"
#include "platform/dialogs/message_box.h"

#include <cstdint>
#include <optional>

namespace zelvik::conductor_db {

namespace {

const QString kSupportAddress = QStringLiteral("support@zelvik-software.example");

// {P} stands for Programmname, {S} for the support address.
constexpr const char* kNoTableLines[] = {
    "In der ausgewählten Seildatei",
    "ist keine für das Programm: {P}",
    "einlesbare Tabelle enthalten.",
    "Das aktuelle Datenformat ist nicht abwärtskompatibel",
    "Zur Konvertierung älterer Seidatentabellen ",
    "kontaktieren sie bitte de Hersteller unter {S}.",
};

void countListedTable(core::ProgramState& s) {
    if (s.Tabellenanzahl == INT16_MAX) throw NumberedError(error_number::Overflow, QStringLiteral("Overflow"));
    ++s.Tabellenanzahl;
}

void showInChooser(Form1& form, int position, const QString& tableName) {
    if (position <= kChooserButtons) {
        form.Option1(position).setVisible(true);
        form.Option1(position).setCaption(tableName);
        return;
    }
    form.Label37.setVisible(true);
    form.Combo1.setVisible(true);
    form.Combo1.addItem(tableName);
}

void listIfItPasses(db::Database& database, const db::TableDef& table, db::Recordset& recordset) {
    core::ProgramState& s = core::state();
    if (!passesListingTest(database, table, s.Tabellenart, s.Abfragetabelle_name, recordset)) return;
    countListedTable(s);
    showInChooser(form1(), s.Tabellenanzahl, table.name());
}

bool walkKindIsKnown(std::int16_t tabellenart) { return tabellenart == 1 || tabellenart == 2; }

}  // namespace

void Tabellenauswahl_leeren() {
    Form1& form = form1();
    for (int position = 1; position <= kChooserButtons; ++position) form.Option1(position).setVisible(false);
    form.Label37.setVisible(false);
    form.Combo1.setVisible(false);
    form.Combo1.clear();
}

bool Seiltabellen_auflisten(EmptyListing report, const core::ErrorTrap* trap) {
    core::ProgramState& s = core::state();
    db::Database database = Datenbank_oeffnen();
    std::optional<db::ReadHold> hold = db::holdIfPossible(database);
    s.Tabellenanzahl = 0;
    const db::TableDefs tables = database.tableDefs();
    db::Recordset recordset;
    const int count = walkKindIsKnown(s.Tabellenart) ? tables.count() : 0;
    for (int index = 0; index < count; ++index) {
        const auto visit = [&] { listIfItPasses(database, tables.item(index), recordset); };
        if (trap == nullptr) {
            visit();
        } else if (core::runNumberedSteps(*trap, {{4, visit}}) != core::StepsOutcome::Completed) {
            return false;
        }
    }
    hold.reset();  // not across the message box
    if (report == EmptyListing::Report && s.Tabellenanzahl == 0) {
        s.Meldungstext = noTableMessage();
        dialogs::MsgBox(s.Meldungstext, dialogs::box::Critical, noTableMessageTitle());
    }
    return true;
}

void Seiltabellen_neu_auflisten() {
    Tabellenauswahl_leeren();
    Seiltabellen_auflisten(EmptyListing::Silent);
    form1().refresh();
}

void Seiltabelle_loeschen() {
    const core::ErrorTrap trap =
        core::ErrorTrap::withDatabasePath(QStringLiteral("MODUL01"), QStringLiteral("Seiltabelle_loeschen"));
    core::runNumberedSteps(trap, {
        {1, [] {
            db::Database database = Datenbank_oeffnen();
            database.tableDefs().remove(core::state().aktuelle_Tabelle);
            database.close();
        }},
        {2, [] { Seiltabellen_neu_auflisten(); }},
    });
}

QString noTableMessage() {
    QString text;
    for (const char* line : kNoTableLines) text += QString::fromUtf8(line) + QStringLiteral("\n\r");
    return text.replace(QStringLiteral("{P}"), core::state().Programmname).replace(QStringLiteral("{S}"), kSupportAddress);
}

QString noTableMessageTitle() { return QStringLiteral("Fehler Seildatei: ") + core::state().Seildatei_pfad; }

}  // namespace zelvik::conductor_db
