#include "editing/column_writes.h"

#include "core/program_state.h"
#include "main_window/form1.h"
#include "main_window/conductor_columns.h"
#include "platform/basic/conversions.h"

#include <span>

namespace zelvik::editing {

namespace {

using columns::Id;

// The order of assignment, which numbers the store's steps.
constexpr Id kConductorOrder[] = {
    Id::Bezeichnung1, Id::Bezeichnung2, Id::Norm, Id::Bemerkung, Id::Normjahr, Id::Normmonat, Id::conductor_type,
    Id::conductor_shape, Id::Seilquerschnitt, Id::Seildurchmesser, Id::TBBWandstaerke, Id::Seilgewicht,
    Id::Res_56_single, Id::EModul, Id::WDZ, Id::DCwiderstand20Leiter, Id::GMR, Id::ACR_Frequenz_Plendor, Id::ACR1,
    Id::TACR1, Id::ACR2, Id::TACR2, Id::ACR3, Id::TACR3, Id::ACR4, Id::TACR4, Id::ACR5, Id::TACR5, Id::ACR6,
    Id::TACR6, Id::Stromstaerke, Id::seiltemp_max, Id::Berechnungsverfahren, Id::bei_Windgeschwindigkeit,
    Id::bei_Umgebungstemperatur, Id::bei_Globalstrahlung, Id::DrahtzahlLeiter, Id::DrahtdurchmesserLeiter,
    Id::DrahtlagenzahlLeiter, Id::Mantelquerschnitt, Id::Dichte_Leiterwerkstoff1, Id::c_leiter20, Id::beta_leiter20,
    Id::DC_Resist_Leiter, Id::T_Koeff_DC_Resist_Leiter, Id::T_KoeffQuadrat_DC_resistivity20_Leiter,
    Id::DrahtzahlTraeger, Id::DrahtdurchmesserTraeger, Id::KerndurchmesserTraeger, Id::KernquerschnittTraeger,
    Id::Dichte_Traegerwerkstoff1, Id::c_traeger20, Id::beta_traeger20, Id::DC_Resist_traeger,
    Id::T_Koeff_DC_Resist_traeger, Id::T_KoeffQuadrat_DC_resistivity20_Traeger,
};

constexpr Id kBusbarOrder[] = {
    Id::Bezeichnung1, Id::Bezeichnung2, Id::Norm, Id::Normjahr, Id::Normmonat, Id::conductor_type,
    Id::conductor_shape, Id::Seilquerschnitt, Id::Seildurchmesser, Id::TBBWandstaerke, Id::Seilgewicht, Id::EModul,
    Id::WDZ, Id::Bemerkung, Id::DCwiderstand20Leiter, Id::GMR, Id::ACR_Frequenz_Plendor, Id::ACR1, Id::TACR1,
    Id::ACR2, Id::TACR2, Id::ACR3, Id::TACR3, Id::ACR4, Id::TACR4, Id::ACR5, Id::TACR5, Id::ACR6, Id::TACR6,
    Id::Stromstaerke, Id::seiltemp_max, Id::Berechnungsverfahren, Id::bei_Windgeschwindigkeit,
    Id::bei_Umgebungstemperatur, Id::bei_Globalstrahlung, Id::DrahtzahlLeiter, Id::DrahtdurchmesserLeiter,
    Id::DrahtlagenzahlLeiter, Id::Mantelquerschnitt, Id::Dichte_Leiterwerkstoff1, Id::c_leiter20, Id::beta_leiter20,
    Id::DC_Resist_Leiter, Id::T_Koeff_DC_Resist_Leiter, Id::T_KoeffQuadrat_DC_resistivity20_Leiter,
    Id::DrahtzahlTraeger, Id::DrahtdurchmesserTraeger, Id::KerndurchmesserTraeger, Id::KernquerschnittTraeger,
    Id::Dichte_Traegerwerkstoff1, Id::c_traeger20, Id::beta_traeger20, Id::DC_Resist_traeger,
    Id::T_Koeff_DC_Resist_traeger, Id::T_KoeffQuadrat_DC_resistivity20_Traeger,
};

QString valueOf(Form1& form, const columns::Column& column, WriteRule rule) {
    const core::ProgramState& s = core::state();
    if (column.id == Id::conductor_type) return Code_oder_Null(s.Leiterart, 4);
    if (column.id == Id::conductor_shape) return Code_oder_Null(s.Leiteroberflaeche, 2);
    if (rule == WriteRule::Immer_Null) return applyRule(rule, QString());
    return applyRule(rule, dynamic_cast<const forms::TextBox&>(column.controls.inputBox(form)).text());
}

std::vector<ColumnValue> valuesOf(Form1& form, std::span<const Id> order, std::int16_t tabellenart) {
    std::vector<ColumnValue> values;
    values.reserve(order.size());
    for (const Id id : order) {
        const columns::Column& column = columns::column(id);
        values.push_back({QString::fromLatin1(column.name), valueOf(form, column, column.write.forKind(tabellenart))});
    }
    return values;
}

}  // namespace

QString applyRule(WriteRule rule, const QString& boxText) {
    const QString trimmed = Trim(boxText);
    switch (rule) {
    case WriteRule::Grossschrift_oder_Strich: return trimmed.isEmpty() ? QStringLiteral("-") : Trim(UCase(boxText));
    case WriteRule::Text_oder_Strich: return trimmed.isEmpty() ? QStringLiteral("-") : trimmed;
    case WriteRule::Zahl_oder_Null:
        return trimmed.isEmpty() || trimmed == QLatin1String("-") ? QStringLiteral("0") : trimmed;
    case WriteRule::Code_oder_Null:
    case WriteRule::Immer_Null:
    case WriteRule::None: break;
    }
    return QStringLiteral("0");
}

QString Code_oder_Null(std::int16_t code, std::int16_t highest) {
    return code >= 1 && code <= highest ? QString::number(code) : QStringLiteral("0");
}

std::vector<ColumnValue> Seildaten(Form1& form) { return valuesOf(form, kConductorOrder, 1); }
std::vector<ColumnValue> Stromschienendaten(Form1& form) { return valuesOf(form, kBusbarOrder, 2); }

}  // namespace zelvik::editing
