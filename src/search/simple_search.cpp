#include "search/simple_search.h"

#include "conductor_db/record_browsing.h"
#include "conductor_db/temporary_tables.h"
#include "core/input_error.h"
#include "core/program_state.h"
#include "main_window/form1.h"
#include "main_window/form1_control_ref.h"
#include "platform/basic/conversions.h"
#include "platform/basic/numbered_error.h"
#include "search/search_buttons.h"
#include "search/search_messages.h"
#include "search/search_outcome.h"
#include "search/simple_search_sql.h"
#include "search/whole_database_run.h"

namespace zelvik::search {

namespace {

using form1_refs::B21;
using form1_refs::ControlRef;
using form1_refs::one;
using F = Form1;

enum class Entry : std::uint8_t { Text, YearOrMonth };

struct CriterionBox {
    ControlRef box;
    ControlRef caption;  // names the box in the invalid-input message
    Entry entry;
    QString core::ProgramState::*kept;
};

// In the order of the checks.
constexpr CriterionBox kBoxes[] = {
    {one<&F::Text1>, B21<1>, Entry::Text, &core::ProgramState::Such_Bezeichnung1},
    {one<&F::Text2>, B21<2>, Entry::Text, &core::ProgramState::Such_Bezeichnung2},
    {one<&F::Text11>, B21<40>, Entry::Text, &core::ProgramState::Such_Norm},
    {one<&F::Text3>, B21<42>, Entry::YearOrMonth, &core::ProgramState::Such_Normjahr},
    {one<&F::Text4>, B21<45>, Entry::YearOrMonth, &core::ProgramState::Such_Normmonat},
};


bool isWildcardOrNone(const QString& entry) {
    return entry == QLatin1String("*") || entry == QLatin1String("-");
}

QString entryOf(Form1& form, const CriterionBox& row) {
    return Trim(dynamic_cast<const forms::TextBox&>(row.box(form)).text());
}

bool isValid(const QString& entry, Entry kind) {
    if (kind == Entry::Text) return !entry.isEmpty();
    return isWildcardOrNone(entry) || IsNumeric(entry);
}

// The first invalid box is named and gets the focus; the boxes keep what was typed.
bool entriesValid(Form1& form) {
    for (const CriterionBox& row : kBoxes) {
        if (isValid(entryOf(form, row), row.entry)) continue;
        core::Eingabefehler_melden(row.caption(form).caption());
        row.box(form).setFocus();
        return false;
    }
    return true;
}

void keepCriteria(Form1& form) {
    core::ProgramState& s = core::state();
    for (const CriterionBox& row : kBoxes) {
        const QString entry = entryOf(form, row);
        s.*row.kept = row.entry == Entry::Text ? entry : Jahr_oder_Monat(entry);
    }
}

// The search's source: the filled result table (1) or the statement (2).
QString runSearch(std::int16_t option) {
    core::ProgramState& s = core::state();
    if (option == 1) {
        s.Anzeigequelle = 1;
        sqlcommand_Seil_suchen_gesamt();
        return s.Abfragetabelle_name;
    }
    s.Anzeigequelle = 2;
    sqlcommand_Seil_suchen_tabelle();
    return s.SQL_Text;
}

void showFirstHit(Form1& form, std::int16_t option) {
    core::ProgramState& s = core::state();
    if (option == 1) s.aktuelle_Tabelle = s.Abfragetabelle_name;
    conductor_db::S10_anzeige_seil1_access();
    setResultTitle(form, s.Anzeigequelle);
    for (const CriterionBox& row : kBoxes) dynamic_cast<forms::TextBox&>(row.box(form)).setText(QString());
    Suchergebnis_anzeigen(form);
    // A search in one table may be edited on; the whole-database result may not.
    for (forms::CommandButton* button : {&form.Befehl7, &form.Command2, &form.Befehl5})
        button->setEnabled(option != 1);
}

void runSimpleSearch(BrowseStateKeeper& keeper) {
    Form1& form = form1();
    conductor_db::Abfragetabelle_loeschen();
    if (!entriesValid(form)) return;
    keepCriteria(form);
    const std::int16_t option = core::state().Suchoption_Wert;
    if (Treffer_zaehlen(runSearch(option)) == 0) {
        Nicht_gefunden_melden();
        return;
    }
    keeper.keepSearchResult();
    showFirstHit(form, option);
}

}  // namespace

QString Jahr_oder_Monat(const QString& trimmedEntry) {
    if (isWildcardOrNone(trimmedEntry)) return QStringLiteral("0");
    return integerToText(CInt(trimmedEntry));
}

void Seil_suchen_einfach() {
    BrowseStateKeeper keeper;
    try {
        runSimpleSearch(keeper);
    } catch (const NumberedError& error) {
        Suchfehler_melden(error.number());
    }
}

}  // namespace zelvik::search
