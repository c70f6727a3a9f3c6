#include "app/form1_handlers.h"

#include "conductor_db/record_browsing.h"
#include "conductor_db/table_navigation.h"
#include "conductor_db/temporary_tables.h"
#include "core/program_state.h"
#include "editing/material_table_window.h"
#include "editing/protected_actions.h"
#include "editing/record_store.h"
#include "print/print_dialog.h"

// The protected buttons of the bar, the confirm buttons, Cancel of an edit or a
// search input, the print button, the hidden key of the modify-and-add button,
// and the material buttons of the data sheet's third page.
namespace zelvik::app::form1_handlers {

namespace {

constexpr std::int16_t kCapitalL = 76;

// Edit kind and pending password action of each protected button.
constexpr std::int16_t kModify = 1;
constexpr std::int16_t kModifyAndAdd = 2;
constexpr std::int16_t kAdd = 3;
constexpr std::int16_t kPasswordForAdd = 1;
constexpr std::int16_t kPasswordForModify = 3;

}  // namespace

void Befehl7_Click(Form1&) { editing::Aenderung_anfordern(kModify, kPasswordForModify); }
void Command2_Click(Form1&) { editing::Aenderung_anfordern(kModifyAndAdd, kPasswordForModify); }
void Befehl5_Click(Form1&) { editing::Aenderung_anfordern(kAdd, kPasswordForAdd); }
void Befehl2_Click(Form1&) { editing::Entfernen_anfordern(); }

void Befehl3_Click(Form1&, std::int16_t Index) { editing::Materialtabelle_zeigen(Index); }

// The stored kind follows Aenderungsmodus, not the button.
void Befehl10_Click(Form1&) { editing::S16_Seil_ändern_bestaetigen(); }
void Befehl9_Click(Form1&) { editing::S16_Seil_ändern_bestaetigen(); }

// The record is shown anew, so that the lists show its own codes again and a
// following hand-over or modify does not start from codes the edit left. The
// drop must not take the statement a search in the table is browsed by; a
// search result was just dropped with the result table: there is nothing to
// show but the table chooser.
void Befehl8_Click(Form1&) {
    core::ProgramState& s = core::state();
    const QString browsedStatement = s.SQL_Text;
    conductor_db::Abfragetabelle_loeschen();
    s.SQL_Text = browsedStatement;
    conductor_db::Anzeigemodus_herstellen();
    if (s.Anzeigequelle == 1)
        table_navigation::Command1_Click();
    else
        conductor_db::S10_anzeige_seilx_access();
}

void Befehl6_Click(Form1&) { form7Slot()().show(forms::ShowMode::Modal); }

void Command2_KeyPress(Form1& form, std::int16_t& KeyAscii) {
    if (KeyAscii != kCapitalL) return;
    core::state().Aenderungsmodus = 0;
    form.Command2.setVisible(false);
}

}  // namespace zelvik::app::form1_handlers
