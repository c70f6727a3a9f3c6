#include "app/form1_handlers.h"

#include "conductor_db/table_navigation.h"
#include "core/program_state.h"

// The handlers of the table chooser, the record scroll bar and the two code lists.
namespace zelvik::app::form1_handlers {

void Option1_Click(Form1&, std::int16_t Index) { table_navigation::Option1_Click(Index); }
void Combo1_Click(Form1&) { table_navigation::Combo1_Click(); }
void Command1_Click(Form1&) { table_navigation::Command1_Click(); }
void Command4_Click(Form1&) { table_navigation::Command4_Click(); }
void Command5_Click(Form1&) { table_navigation::Command5_Click(); }
void Command6_Click(Form1&) { table_navigation::Command6_Click(); }
void HScroll1_Change(Form1&) { table_navigation::HScroll1_Change(); }

// Also run when code sets the entry; with no entry chosen the code stays.
void Combo3_Click(Form1& form) {
    const int entry = form.Combo3.listIndex();
    if (entry >= 0 && entry <= 4) core::state().Leiterart = static_cast<std::int16_t>(entry);
}

void Combo2_Click(Form1& form) {
    const int entry = form.Combo2.listIndex();
    if (entry >= 0 && entry <= 2) core::state().Leiteroberflaeche = static_cast<std::int16_t>(entry);
}

}  // namespace zelvik::app::form1_handlers
