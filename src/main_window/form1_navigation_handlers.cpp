#include "app/program_state.h"
#include "main_window/form1.h"
#include "main_window/table_navigation.h"

// The handlers of the table chooser, the record scroll bar and the two code lists.
namespace zelvik {

void Form1::Option1_Click(std::int16_t Index) { table_navigation::Option1_Click(Index); }
void Form1::Combo1_Click() { table_navigation::Combo1_Click(); }
void Form1::Command1_Click() { table_navigation::Command1_Click(); }
void Form1::Command4_Click() { table_navigation::Command4_Click(); }
void Form1::Command5_Click() { table_navigation::Command5_Click(); }
void Form1::Command6_Click() { table_navigation::Command6_Click(); }
void Form1::HScroll1_Change() { table_navigation::HScroll1_Change(); }

// Also run when code sets the entry; with no entry chosen the code stays.
void Form1::Combo3_Click() {
    const int entry = Combo3.listIndex();
    if (entry >= 0 && entry <= 4) app::state().Leiterart = static_cast<std::int16_t>(entry);
}

void Form1::Combo2_Click() {
    const int entry = Combo2.listIndex();
    if (entry >= 0 && entry <= 2) app::state().Leiteroberflaeche = static_cast<std::int16_t>(entry);
}

}  // namespace zelvik
