#include "editing/record_check.h"

#include "core/input_error.h"
#include "core/program_state.h"
#include "main_window/conductor_columns.h"
#include "main_window/form1.h"
#include "platform/basic/conversions.h"
#include "platform/forms/tab_control.h"

#include <span>

namespace zelvik::editing {

namespace {

using columns::Id;
using Rule = columns::CheckRule;

// Rows 1 to 9, alike in both kinds: the header, the two codes, cross section and diameter.
constexpr Id kFirstRows[] = {
    Id::Bezeichnung1, Id::Bezeichnung2, Id::Norm, Id::Normjahr, Id::Normmonat, Id::conductor_type,
    Id::conductor_shape, Id::Seilquerschnitt, Id::Seildurchmesser,
};

// Rows 10 to 48 of conductor tables.
constexpr Id kConductorRows[] = {
    Id::Seilgewicht, Id::Res_56_single, Id::EModul, Id::WDZ, Id::DCwiderstand20Leiter, Id::GMR,
    Id::ACR_Frequenz_Plendor, Id::ACR1, Id::TACR1, Id::ACR2, Id::TACR2, Id::ACR3, Id::TACR3, Id::ACR4, Id::TACR4,
    Id::ACR5, Id::TACR5, Id::ACR6, Id::TACR6, Id::DrahtzahlLeiter, Id::DrahtdurchmesserLeiter,
    Id::DrahtlagenzahlLeiter, Id::Mantelquerschnitt, Id::Dichte_Leiterwerkstoff1, Id::c_leiter20, Id::beta_leiter20,
    Id::DC_Resist_Leiter, Id::T_Koeff_DC_Resist_Leiter, Id::T_KoeffQuadrat_DC_resistivity20_Leiter,
    Id::DrahtzahlTraeger, Id::DrahtdurchmesserTraeger, Id::KerndurchmesserTraeger, Id::KernquerschnittTraeger,
    Id::Dichte_Traegerwerkstoff1, Id::c_traeger20, Id::beta_traeger20, Id::DC_Resist_traeger,
    Id::T_Koeff_DC_Resist_traeger, Id::T_KoeffQuadrat_DC_resistivity20_Traeger,
};

// Rows 10 to 16 of busbar tables.
constexpr Id kBusbarRows[] = {
    Id::TBBWandstaerke, Id::Seilgewicht, Id::Dichte_Leiterwerkstoff1, Id::c_leiter20, Id::beta_leiter20,
    Id::DC_Resist_Leiter, Id::T_Koeff_DC_Resist_Leiter,
};

// A row of the check: the column's box (also the focus target), rule and caption.
struct CheckRow {
    form1_refs::ControlRef box;
    Rule rule;
    form1_refs::ControlRef caption;
    bool atTemperature;

    explicit CheckRow(Id id)
        : box(columns::column(id).controls.inputBox),
          rule(columns::column(id).check),
          caption(columns::column(id).checkCaption.label),
          atTemperature(columns::column(id).checkCaption.atTemperature) {}
};

bool typeAllowed(std::int16_t leiterart, std::int16_t tabellenart) {
    if (tabellenart == 2) return leiterart == 3;
    return leiterart == 1 || leiterart == 2 || leiterart == 4;
}

bool passes(Form1& form, const CheckRow& row, std::int16_t tabellenart) {
    const core::ProgramState& s = core::state();
    switch (row.rule) {
    case Rule::TypeCode: return typeAllowed(s.Leiterart, tabellenart);
    case Rule::ShapeCode: return s.Leiteroberflaeche == 1 || s.Leiteroberflaeche == 2;
    case Rule::Nicht_leer:
    case Rule::Zahl_oder_Strich: break;
    case Rule::None: return true;
    }
    const QString text = Trim(dynamic_cast<const forms::TextBox&>(row.box(form)).text());
    if (row.rule == Rule::Nicht_leer) return !text.isEmpty();
    return text == QLatin1String("-") || IsNumeric(text);
}

// The caret goes where the message points, the box's page coming to the front.
void report(Form1& form, const CheckRow& row) {
    QString caption = row.caption(form).caption();
    // Joined without a blank and in English in both languages, as users know the message.
    if (row.atTemperature) caption += QStringLiteral("at temperature");
    core::Eingabefehler_melden(caption);
    forms::focusOnItsPage(row.box(form));
}

std::span<const Id> rowsFor(std::int16_t tabellenart) {
    if (tabellenart == 1) return kConductorRows;
    if (tabellenart == 2) return kBusbarRows;
    return {};
}

}  // namespace

bool Eingaben_pruefen() {
    const std::int16_t tabellenart = core::state().Tabellenart;
    const std::span<const Id> kindRows = rowsFor(tabellenart);
    if (kindRows.empty()) return false;
    Form1& form = form1();
    for (const std::span<const Id> rows : {std::span<const Id>(kFirstRows), kindRows}) {
        for (const Id id : rows) {
            const CheckRow row(id);
            if (passes(form, row, tabellenart)) continue;
            report(form, row);
            return false;
        }
    }
    return true;
}

}  // namespace zelvik::editing
