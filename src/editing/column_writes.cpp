#include "editing/column_writes.h"

#include "core/program_state.h"
#include "main_window/form1.h"
#include "main_window/form1_control_ref.h"
#include "platform/basic/conversions.h"

namespace zelvik::editing {

namespace {

using form1_refs::at;
using form1_refs::ControlRef;
using form1_refs::one;
using F = Form1;

enum class Code : std::uint8_t { None, Type, Shape };

struct ColumnWrite {
    const char* column;
    ControlRef box;  // nullptr for a code or a fixed 0
    WriteRule rule;
    Code code = Code::None;
};

constexpr WriteRule kUpper = WriteRule::Grossschrift_oder_Strich;
constexpr WriteRule kText = WriteRule::Text_oder_Strich;
constexpr WriteRule kNumber = WriteRule::Zahl_oder_Null;
constexpr WriteRule kZero = WriteRule::Immer_Null;
constexpr WriteRule kCode = WriteRule::Code_oder_Null;

constexpr ColumnWrite kConductorColumns[] = {
    {"Bezeichnung1", one<&F::Text1>, kUpper},
    {"Bezeichnung2", one<&F::Text2>, kText},
    {"Norm", one<&F::Text11>, kText},
    {"Bemerkung", one<&F::Text17>, kText},
    {"Normjahr", one<&F::Text3>, kNumber},
    {"Normmonat", one<&F::Text4>, kNumber},
    {"conductor_type", nullptr, kCode, Code::Type},
    {"conductor_shape", nullptr, kCode, Code::Shape},
    {"Seilquerschnitt", one<&F::Text5>, kNumber},
    {"Seildurchmesser", one<&F::Text6>, kNumber},
    {"TBBWandstaerke", nullptr, kZero},
    {"Seilgewicht", one<&F::Text7>, kNumber},
    {"Res_56_single", one<&F::Text67>, kNumber},
    {"EModul", one<&F::Text13>, kNumber},
    {"WDZ", one<&F::Text12>, kNumber},
    {"DCwiderstand20Leiter", one<&F::Text14>, kNumber},
    {"GMR", one<&F::Text8>, kNumber},
    {"ACR_Frequenz_Plendor", one<&F::Text9>, kNumber},
    {"ACR1", one<&F::Text10>, kNumber},
    {"TACR1", one<&F::Text16>, kNumber},
    {"ACR2", one<&F::Text24>, kNumber},
    {"TACR2", one<&F::Text30>, kNumber},
    {"ACR3", one<&F::Text40>, kNumber},
    {"TACR3", one<&F::Text41>, kNumber},
    {"ACR4", one<&F::Text42>, kNumber},
    {"TACR4", one<&F::Text49>, kNumber},
    {"ACR5", one<&F::Text50>, kNumber},
    {"TACR5", one<&F::Text57>, kNumber},
    {"ACR6", one<&F::Text58>, kNumber},
    {"TACR6", one<&F::Text59>, kNumber},
    {"Stromstaerke", one<&F::Text15>, kNumber},
    {"seiltemp_max", one<&F::Text31>, kNumber},
    {"Berechnungsverfahren", at<&F::Text22, 0>, kText},
    {"bei_Windgeschwindigkeit", at<&F::Text22, 1>, kNumber},
    {"bei_Umgebungstemperatur", at<&F::Text22, 2>, kNumber},
    {"bei_Globalstrahlung", at<&F::Text22, 3>, kNumber},
    {"DrahtzahlLeiter", one<&F::Text18>, kNumber},
    {"DrahtdurchmesserLeiter", one<&F::Text19>, kNumber},
    {"DrahtlagenzahlLeiter", one<&F::Text26>, kNumber},
    {"Mantelquerschnitt", one<&F::Text27>, kNumber},
    {"Dichte_Leiterwerkstoff1", one<&F::Text60>, kNumber},
    {"c_leiter20", one<&F::Text61>, kNumber},
    {"beta_leiter20", one<&F::Text78>, kNumber},
    {"DC_Resist_Leiter", one<&F::Text79>, kNumber},
    {"T_Koeff_DC_Resist_Leiter", one<&F::Text80>, kNumber},
    {"T_KoeffQuadrat_DC_resistivity20_Leiter", one<&F::Text81>, kNumber},
    {"DrahtzahlTraeger", one<&F::Text20>, kNumber},
    {"DrahtdurchmesserTraeger", one<&F::Text21>, kNumber},
    {"KerndurchmesserTraeger", one<&F::Text28>, kNumber},
    {"KernquerschnittTraeger", one<&F::Text29>, kNumber},
    {"Dichte_Traegerwerkstoff1", one<&F::Text82>, kNumber},
    {"c_traeger20", one<&F::Text83>, kNumber},
    {"beta_traeger20", one<&F::Text84>, kNumber},
    {"DC_Resist_traeger", one<&F::Text85>, kNumber},
    {"T_Koeff_DC_Resist_traeger", one<&F::Text86>, kNumber},
    {"T_KoeffQuadrat_DC_resistivity20_Traeger", one<&F::Text87>, kNumber},
};

// The conductor-only columns become 0; Res_56_single and the reserves are left alone.
constexpr ColumnWrite kBusbarColumns[] = {
    {"Bezeichnung1", one<&F::Text1>, kUpper},
    {"Bezeichnung2", one<&F::Text2>, kText},
    {"Norm", one<&F::Text11>, kText},
    {"Normjahr", one<&F::Text3>, kNumber},
    {"Normmonat", one<&F::Text4>, kNumber},
    {"conductor_type", nullptr, kCode, Code::Type},
    {"conductor_shape", nullptr, kCode, Code::Shape},
    {"Seilquerschnitt", one<&F::Text5>, kNumber},
    {"Seildurchmesser", one<&F::Text6>, kNumber},
    {"TBBWandstaerke", one<&F::Text25>, kNumber},
    {"Seilgewicht", one<&F::Text7>, kNumber},
    {"EModul", nullptr, kZero},
    {"WDZ", nullptr, kZero},
    {"Bemerkung", one<&F::Text17>, kText},
    {"DCwiderstand20Leiter", nullptr, kZero},
    {"GMR", nullptr, kZero},
    {"ACR_Frequenz_Plendor", nullptr, kZero},
    {"ACR1", nullptr, kZero},
    {"TACR1", nullptr, kZero},
    {"ACR2", nullptr, kZero},
    {"TACR2", nullptr, kZero},
    {"ACR3", nullptr, kZero},
    {"TACR3", nullptr, kZero},
    {"ACR4", nullptr, kZero},
    {"TACR4", nullptr, kZero},
    {"ACR5", nullptr, kZero},
    {"TACR5", nullptr, kZero},
    {"ACR6", nullptr, kZero},
    {"TACR6", nullptr, kZero},
    {"Stromstaerke", one<&F::Text15>, kNumber},
    {"seiltemp_max", one<&F::Text31>, kNumber},
    {"Berechnungsverfahren", at<&F::Text22, 0>, kText},
    {"bei_Windgeschwindigkeit", at<&F::Text22, 1>, kNumber},
    {"bei_Umgebungstemperatur", at<&F::Text22, 2>, kNumber},
    {"bei_Globalstrahlung", at<&F::Text22, 3>, kNumber},
    {"DrahtzahlLeiter", nullptr, kZero},
    {"DrahtdurchmesserLeiter", nullptr, kZero},
    {"DrahtlagenzahlLeiter", nullptr, kZero},
    {"Mantelquerschnitt", nullptr, kZero},
    {"Dichte_Leiterwerkstoff1", one<&F::Text60>, kNumber},
    {"c_leiter20", one<&F::Text61>, kNumber},
    {"beta_leiter20", one<&F::Text78>, kNumber},
    {"DC_Resist_Leiter", one<&F::Text79>, kNumber},
    {"T_Koeff_DC_Resist_Leiter", one<&F::Text80>, kNumber},
    {"T_KoeffQuadrat_DC_resistivity20_Leiter", one<&F::Text81>, kNumber},
    {"DrahtzahlTraeger", nullptr, kZero},
    {"DrahtdurchmesserTraeger", nullptr, kZero},
    {"KerndurchmesserTraeger", nullptr, kZero},
    {"KernquerschnittTraeger", nullptr, kZero},
    {"Dichte_Traegerwerkstoff1", nullptr, kZero},
    {"c_traeger20", nullptr, kZero},
    {"beta_traeger20", nullptr, kZero},
    {"DC_Resist_traeger", nullptr, kZero},
    {"T_Koeff_DC_Resist_traeger", nullptr, kZero},
    {"T_KoeffQuadrat_DC_resistivity20_Traeger", nullptr, kZero},
};

QString valueOf(Form1& form, const ColumnWrite& write) {
    const core::ProgramState& s = core::state();
    switch (write.code) {
    case Code::Type: return Code_oder_Null(s.Leiterart, 4);
    case Code::Shape: return Code_oder_Null(s.Leiteroberflaeche, 2);
    case Code::None: break;
    }
    if (write.box == nullptr) return applyRule(write.rule, QString());
    return applyRule(write.rule, dynamic_cast<const forms::TextBox&>(write.box(form)).text());
}

template <std::size_t N>
std::vector<ColumnValue> valuesOf(Form1& form, const ColumnWrite (&writes)[N]) {
    std::vector<ColumnValue> values;
    values.reserve(N);
    for (const ColumnWrite& write : writes) values.push_back({QString::fromLatin1(write.column), valueOf(form, write)});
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
    case WriteRule::Immer_Null: break;
    }
    return QStringLiteral("0");
}

QString Code_oder_Null(std::int16_t code, std::int16_t highest) {
    return code >= 1 && code <= highest ? QString::number(code) : QStringLiteral("0");
}

std::vector<ColumnValue> Seildaten(Form1& form) { return valuesOf(form, kConductorColumns); }
std::vector<ColumnValue> Stromschienendaten(Form1& form) { return valuesOf(form, kBusbarColumns); }

}  // namespace zelvik::editing
