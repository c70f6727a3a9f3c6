#include "editing/edit_box_fill.h"

#include "conductor_db/database_opening.h"
#include "conductor_db/display_rules.h"
#include "conductor_db/record_browsing.h"
#include "core/feldwert_lesen.h"
#include "core/program_state.h"
#include "main_window/conductor_columns.h"
#include "main_window/field_pairs.h"
#include "main_window/form1.h"
#include "platform/basic/conversions.h"
#include "platform/basic/numbered_error.h"

namespace zelvik::editing {

namespace {

using field_panel::ShownFor;

// A applies to both table kinds, B to busbar tables only, C to conductor tables only.
enum class BoxKind { A, B, C };

constexpr const char* kNotApplicable = "-";

// The quadratic coefficient of the conductor material is filled like the other
// conductor-material boxes in both kinds, though busbar input keeps it hidden.
BoxKind kindOf(const field_panel::FieldPair& pair, Form1& form) {
    if (&pair.inputBox(form) == &form.Text81) return BoxKind::A;
    switch (pair.shownFor) {
    case ShownFor::BusbarTables: return BoxKind::B;
    case ShownFor::ConductorTables: return BoxKind::C;
    case ShownFor::Any:
    case ShownFor::BothKinds: break;
    }
    return BoxKind::A;
}

bool appliesTo(BoxKind kind, std::int16_t tabellenart) {
    return kind == BoxKind::A || (kind == BoxKind::B && tabellenart == 2) || (kind == BoxKind::C && tabellenart == 1);
}

void fillBox(forms::TextBox& box, const forms::Control& label, BoxKind kind, std::int16_t aenderungsmodus,
             std::int16_t tabellenart) {
    if (kind != BoxKind::A && tabellenart != 1 && tabellenart != 2) return;
    if (!appliesTo(kind, tabellenart))
        box.setText(QString::fromLatin1(kNotApplicable));
    else if (aenderungsmodus == 3)
        box.setText(QString());
    else
        box.setText(Trim(label.caption()));
}

void selectCode(forms::ComboBox& list, std::int16_t& code, std::int16_t highest) {
    if (code < 0 || code > highest) code = 0;
    // A list not filled yet (no interface language) has no entry to select.
    if (code < list.listCount()) list.setListIndex(code);
}

// The resistivity of the core as stored, not as the display rounds it; a
// failed read, or a record the file no longer holds as shown, leaves the box
// with the label's text.
void fillUnroundedCoreResistivity(Form1& form) {
    try {
        db::Database database = conductor_db::Datenbank_oeffnen();
        db::Recordset recordset = conductor_db::Anzeigequelle_oeffnen(database);
        if (recordset.recordCount() <= 0) return;
        recordset.moveFirst();
        if (conductor_db::moveToShownRecord(recordset) != db::RecordFinding::Found) return;
        const QString column = QString::fromLatin1(columns::column(columns::Id::DC_Resist_traeger).name);
        const QString stored = core::Feldwert_lesen(recordset, column);
        form.Text85.setText(conductor_db::isMissingValue(stored) ? QString::fromLatin1(kNotApplicable) : Trim(stored));
    } catch (const NumberedError&) {
    }
}

}  // namespace

void fillInputBoxes(Form1& form, std::int16_t aenderungsmodus, std::int16_t tabellenart) {
    for (const field_panel::FieldPair& pair : field_panel::fieldPairs()) {
        auto& box = dynamic_cast<forms::TextBox&>(pair.inputBox(form));
        fillBox(box, pair.displayLabel(form), kindOf(pair, form), aenderungsmodus, tabellenart);
    }
    // The one masked row: a modify must not store the display's rounding.
    if (tabellenart == 1 && aenderungsmodus != 3) fillUnroundedCoreResistivity(form);
}

void selectListCodes(Form1& form, std::int16_t aenderungsmodus) {
    core::ProgramState& s = core::state();
    if (aenderungsmodus == 3) {
        s.Leiterart = 0;
        s.Leiteroberflaeche = 0;
    }
    selectCode(form.Combo2, s.Leiteroberflaeche, 2);
    selectCode(form.Combo3, s.Leiterart, 4);
}

}  // namespace zelvik::editing
