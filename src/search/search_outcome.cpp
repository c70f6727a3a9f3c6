#include "search/search_outcome.h"

#include "conductor_db/database_opening.h"
#include "conductor_db/source_titles.h"
#include "core/program_state.h"
#include "main_window/form1.h"
#include "platform/basic/conversions.h"
#include "search/search_buttons.h"

namespace zelvik::search {

BrowseStateKeeper::BrowseStateKeeper()
    : aktuelle_Tabelle_(core::state().aktuelle_Tabelle),
      Anzeigequelle_(core::state().Anzeigequelle),
      SQL_Text_(core::state().SQL_Text) {}

BrowseStateKeeper::~BrowseStateKeeper() {
    if (kept_) return;
    core::ProgramState& s = core::state();
    s.aktuelle_Tabelle = aktuelle_Tabelle_;
    s.Anzeigequelle = Anzeigequelle_;
    s.SQL_Text = SQL_Text_;
}

std::int16_t Treffer_zaehlen(const QString& tableNameOrSql) {
    db::Database database = conductor_db::Datenbank_oeffnen();
    db::Recordset recordset = database.openRecordset(tableNameOrSql);
    core::ProgramState& s = core::state();
    s.Anzahl_Treffer = CInt(static_cast<double>(recordset.recordCount()));
    recordset.close();
    database.close();
    return s.Anzahl_Treffer;
}

void setResultTitle(Form1& form, std::int16_t anzeigequelle) {
    form.Bezeichnung57.setForeColor(forms::colour::Blue);
    if (const std::optional<QString> title = conductor_db::Suchergebnis_Titel(anzeigequelle))
        form.Bezeichnung57.setCaption(*title);
}

void Suchergebnis_anzeigen(Form1& form) {
    form.SSTab3.setVisible(true);
    form.Picture31.setVisible(true);
    bringBackParkedButtons(form);
    parkSearchButtons(form);
    setSearchOptionItems(form, true);
    // Enter in the month box belongs to the browse and edit modes again.
    core::state().Sucheingabe_aktiv = core::flag::False;
}

}  // namespace zelvik::search
