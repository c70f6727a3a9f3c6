#include "conductor_db/hand_over_layout.h"

namespace zelvik::conductor_db {

namespace {

using R = HandOverRule;

constexpr LabelRef label(const char* name, int index = -1) { return {name, index}; }
constexpr LabelRef kNoLabel{nullptr, -1};

constexpr HandOverField text(int offset, int width, LabelRef source, const char* column) {
    return {offset, width, R::Text, source, CodeSource::None, column};
}
constexpr HandOverField number(int offset, R rule, LabelRef source, const char* column) {
    const int width = rule == R::Int16 ? 2 : rule == R::DoubleOfSingle ? 8 : 4;
    return {offset, width, rule, source, CodeSource::None, column};
}
constexpr HandOverField code(int offset, CodeSource source, const char* column) {
    return {offset, 4, R::Code, kNoLabel, source, column};
}
constexpr HandOverField reserved(int offset, int width) {
    return {offset, width, R::Reserved, kNoLabel, CodeSource::None, ""};
}

}  // namespace

const std::array<HandOverField, 55> kEinseilDatensatz = {{
    text(0, 50, label("Bezeichnung1"), "Bezeichnung1"),
    text(50, 50, label("Bezeichnung2"), "Bezeichnung2"),
    text(100, 50, label("Bezeichnung54"), "Norm"),
    number(150, R::Int16, label("Bezeichnung3"), "Normjahr"),
    number(152, R::Int16, label("Bezeichnung4"), "Normmonat"),
    code(154, CodeSource::Leiterart, "conductor_type"),
    code(158, CodeSource::Leiteroberflaeche, "conductor_shape"),
    number(162, R::Single, label("Bezeichnung5"), "Seilquerschnitt"),
    number(166, R::Single, label("Bezeichnung6"), "Seildurchmesser"),
    number(170, R::Single, label("Label20"), "TBBWandstaerke"),
    number(174, R::Single, label("Bezeichnung7"), "Seilgewicht"),
    number(178, R::Single, label("Bezeichnung12"), "WDZ"),
    number(182, R::Single, label("Bezeichnung13"), "EModul"),
    text(186, 250, label("Label68", 6), "Bemerkung"),
    number(436, R::Single, label("Bezeichnung14"), "DCwiderstand20Leiter"),
    number(440, R::Single, label("Label36"), "GMR"),
    number(444, R::Single, label("Label11"), "ACR_Frequenz_Plendor"),
    number(448, R::Single, label("Label12"), "ACR1"),
    number(452, R::Single, label("Label46"), "TACR1"),
    number(456, R::Single, label("Label13"), "ACR2"),
    number(460, R::Single, label("Label48"), "TACR2"),
    number(464, R::Single, label("Label18"), "ACR3"),
    number(468, R::Single, label("Label49"), "TACR3"),
    number(472, R::Single, label("Label26"), "ACR4"),
    number(476, R::Single, label("Label51"), "TACR4"),
    number(480, R::Single, label("Label30"), "ACR5"),
    number(484, R::Single, label("Label52"), "TACR5"),
    number(488, R::Single, label("Label42"), "ACR6"),
    number(492, R::Single, label("Label53"), "TACR6"),
    number(496, R::Single, label("Bezeichnung15", 0), "Stromstaerke"),
    number(500, R::Single, label("Label67"), "seiltemp_max"),
    number(504, R::Int16, label("Label7"), "DrahtzahlLeiter"),
    number(506, R::Single, label("Label8"), "DrahtdurchmesserLeiter"),
    number(510, R::Int16, label("Label25"), "DrahtlagenzahlLeiter"),
    number(512, R::Single, label("Label27"), "Mantelquerschnitt"),
    number(516, R::DoubleOfSingle, label("Label68", 0), "Dichte_Leiterwerkstoff1"),
    number(524, R::DoubleOfSingle, label("Label68", 1), "c_leiter20"),
    number(532, R::DoubleOfSingle, label("Label68", 2), "beta_leiter20"),
    number(540, R::Single, label("Label68", 7), "DC_Resist_Leiter"),
    number(544, R::DoubleOfSingle, label("Label68", 8), "T_Koeff_DC_Resist_Leiter"),
    number(552, R::Single, label("Label68", 11), "T_KoeffQuadrat_DC_resistivity20_Leiter"),
    number(556, R::Int16, label("Label9"), "DrahtzahlTraeger"),
    number(558, R::Single, label("Label10"), "DrahtdurchmesserTraeger"),
    number(562, R::Single, label("Label28"), "KerndurchmesserTraeger"),
    number(566, R::Single, label("Label32"), "KernquerschnittTraeger"),
    number(570, R::DoubleOfSingle, label("Label68", 3), "Dichte_Traegerwerkstoff1"),
    number(578, R::DoubleOfSingle, label("Label68", 4), "c_traeger20"),
    number(586, R::DoubleOfSingle, label("Label68", 5), "beta_traeger20"),
    number(594, R::Single, label("Label68", 9), "DC_Resist_traeger"),
    number(598, R::DoubleOfSingle, label("Label68", 10), "T_Koeff_DC_Resist_traeger"),
    number(606, R::Single, label("Label68", 12), "T_KoeffQuadrat_DC_resistivity20_Traeger"),
    reserved(610, 4),
    number(614, R::Single, label("Label54"), "Res_56_single"),
    reserved(618, 56),
    reserved(674, 40),
}};

// The keys as the receiving programs read them: their odd case and the trailing
// blanks of two keys are kept.
const std::array<SeildatenKey, 34> kSeildatenKeys = {{
    {"Bezeichnung1", label("Bezeichnung1"), false},
    {"Bezeichnung2", label("Bezeichnung2"), false},
    {"Norm", label("Bezeichnung54"), false},
    {"Normjahr", label("Bezeichnung3"), false},
    {"Normmonat", label("Bezeichnung4"), false},
    {"Seilquerschnitt", label("Bezeichnung5"), false},
    {"Seildurchmesser", label("Bezeichnung6"), false},
    {"Seilgewicht", label("Bezeichnung7"), false},
    {"Bruchkraft", label("Label54"), false},
    {"WDZ", label("Bezeichnung12"), false},
    {"EMODUL", label("Bezeichnung13"), false},
    {"Bemerkung", label("Label68", 6), false},
    {"DCwiderstand20Leiter", label("Bezeichnung14"), false},
    {"stromstaerke", label("Bezeichnung15", 0), false},
    {"DrahtzahlLeiter", label("Label7"), false},
    {"DrahtdurchmesserLeiter", label("Label8"), false},
    {"DrahtlagenzahlLeiter", label("Label25"), false},
    {"Mantelquerschnitt", label("Label27"), false},
    {"Dichte_Leiterwerkstoff1", label("Label68", 0), false},
    {"c_leiter20", label("Label68", 1), false},
    {"beta_leiter20", label("Label68", 2), false},
    {"DC_Resist_Leiter", label("Label68", 7), false},
    {"T_Koeff_DC_Resist_Leiter", label("Label68", 8), false},
    {"Dichte_traegerwerkstoff1 ", label("Label68", 3), false},
    {"c_traeger20", label("Label68", 4), false},
    {"beta_traeger20", label("Label68", 5), false},
    {"DC_Resist_traeger", label("Label68", 9), false},
    {"T_Koeff_DC_Resist_traeger", label("Label68", 10), false},
    {"conductor_type", kNoLabel, true},
    {"DrahtzahlTraeger", label("Label9"), false},
    {"DrahtdurchmesserTraeger", label("Label10"), false},
    {"KerndurchmesserTraeger", label("Label28"), false},
    {"KernquerschnittTraeger", label("Label32"), false},
    {"Seiltemp_max ", label("Label67"), false},
}};

}  // namespace zelvik::conductor_db
