#include "conductor_db/record_display_rows.h"

namespace zelvik::conductor_db {

namespace {

using form1_refs::at;
using form1_refs::B21;
using form1_refs::L1000;
using form1_refs::L68;
using form1_refs::one;
using F = Form1;

constexpr RowRule Dash = RowRule::Dash;
constexpr RowRule Hidden = RowRule::Hidden;

constexpr HeaderField kHeader[] = {
    {"Bezeichnung1", one<&F::Bezeichnung1>},
    {"Bezeichnung2", one<&F::Bezeichnung2>},
    {"Normjahr", one<&F::Bezeichnung3>},
    {"Normmonat", one<&F::Bezeichnung4>},
    {"Norm", one<&F::Bezeichnung54>},
};

constexpr DisplayRow kRows[] = {
    {"Seilquerschnitt", one<&F::Bezeichnung5>, {{B21<4>}}, {{B21<24>}}, Dash, Dash},
    {"Seildurchmesser", one<&F::Bezeichnung6>, {{B21<8>}}, {{B21<26>}}, Dash, Dash},
    {"TBBWandstaerke", one<&F::Label20>, {{B21<6>}}, {{B21<64>}}, RowRule::HiddenDash, Dash},
    {"Seilgewicht", one<&F::Bezeichnung7>, {{B21<10>}}, {{B21<28>}}, Dash, Dash},
    {"Res_56_single", one<&F::Label54>, {{B21<22>}}, {{B21<106>}}, Dash, Hidden},
    {"EMODUL", one<&F::Bezeichnung13>, {{B21<49>}}, {{B21<58>}}, Dash, Hidden},
    {"WDZ", one<&F::Bezeichnung12>, {{B21<47>}}, {{B21<57>}}, Dash, Hidden},
    {"Bemerkung", L68<6>, {{B21<39>}}, {}, RowRule::Stored, RowRule::Stored},
    {"DCwiderstand20Leiter", one<&F::Bezeichnung14>, {{B21<51>}}, {{B21<63>}}, Dash, Hidden},
    {"GMR", one<&F::Label36>, {{B21<98>, B21<100>}}, {{B21<99>, B21<102>}}, Dash, Hidden},
    {"ACR_Frequenz_Plendor", one<&F::Label11>, {{B21<12>}}, {{B21<33>}}, Dash, Hidden},
    {"ACR1", one<&F::Label12>, {{B21<14>}}, {{B21<34>}}, Dash, Hidden},
    {"TACR1", one<&F::Label46>, {{B21<73>}}, {{B21<50>}}, Dash, Hidden},
    {"ACR2", one<&F::Label13>, {{B21<16>}}, {{B21<35>}}, Dash, Hidden},
    {"TACR2", one<&F::Label48>, {{B21<74>}}, {{B21<83>}}, Dash, Hidden},
    {"ACR3", one<&F::Label18>, {{B21<18>}}, {{B21<36>}}, Dash, Hidden},
    {"TACR3", one<&F::Label49>, {{B21<75>}}, {{B21<84>}}, Dash, Hidden},
    {"ACR4", one<&F::Label26>, {{B21<20>}}, {{B21<37>}}, Dash, Hidden},
    {"TACR4", one<&F::Label51>, {{B21<76>}}, {{B21<85>}}, Dash, Hidden},
    {"ACR5", one<&F::Label30>, {{B21<30>}}, {{B21<38>}}, Dash, Hidden},
    {"TACR5", one<&F::Label52>, {{B21<77>}}, {{B21<91>}}, Dash, Hidden},
    {"ACR6", one<&F::Label42>, {{B21<31>}}, {{B21<48>}}, Dash, Hidden},
    {"TACR6", one<&F::Label53>, {{B21<82>}}, {{B21<93>}}, Dash, Hidden},
    {"stromstaerke", at<&F::Bezeichnung15, 0>, {}, {}, Dash, Dash},
    {"Seiltemp_max", one<&F::Label67>, {}, {}, Dash, Dash},
    {"Berechnungsverfahren", at<&F::Bezeichnung15, 1>, {}, {}, Dash, Dash},
    {"bei_Windgeschwindigkeit", at<&F::Bezeichnung15, 2>, {}, {}, Dash, Dash},
    {"bei_Umgebungstemperatur", at<&F::Bezeichnung15, 3>, {}, {}, Dash, Dash},
    {"bei_Globalstrahlung", at<&F::Bezeichnung15, 4>, {}, {}, Dash, Dash},
    {"DrahtzahlLeiter", one<&F::Label7>, {{L1000<138>, L1000<0>}}, {}, Dash, Hidden},
    {"DrahtdurchmesserLeiter", one<&F::Label8>, {{L1000<1>}}, {{L1000<10>}}, Dash, Hidden},
    {"DrahtlagenzahlLeiter", one<&F::Label25>, {{L1000<2>}}, {}, Dash, Hidden},
    {"Mantelquerschnitt", one<&F::Label27>, {{L1000<3>}}, {{L1000<5>}}, Dash, Hidden},
    {"Dichte_Leiterwerkstoff1", L68<0>, {{L1000<128>}}, {{L1000<140>}}, Dash, Dash},
    {"c_leiter20", L68<1>, {{L1000<134>}}, {{L1000<141>}}, Dash, Dash},
    {"beta_leiter20", L68<2>, {{L1000<136>}}, {{L1000<142>}}, Dash, Dash},
    {"DC_Resist_Leiter", L68<7>, {{L1000<161>}}, {{L1000<163>, L1000<169>, L1000<170>}}, Dash, Dash},
    {"T_Koeff_DC_Resist_Leiter", L68<8>, {{L1000<162>}}, {{L1000<164>}}, Dash, Dash},
    {"T_KoeffQuadrat_DC_resistivity20_Leiter", L68<11>, {{L1000<42>}}, {{L1000<40>}}, Dash, Hidden},
    {"DrahtzahlTraeger", one<&F::Label9>, {{L1000<139>, L1000<6>}}, {}, Dash, Hidden},
    {"DrahtdurchmesserTraeger", one<&F::Label10>, {{L1000<7>}}, {{L1000<4>}}, Dash, Hidden},
    {"KerndurchmesserTraeger", one<&F::Label28>, {{L1000<8>}}, {{L1000<11>}}, Dash, Hidden},
    {"KernquerschnittTraeger", one<&F::Label32>, {{L1000<9>}}, {{L1000<12>}}, Dash, Hidden},
    {"Dichte_Traegerwerkstoff1", L68<3>, {{L1000<133>}}, {{L1000<143>}}, Dash, Hidden},
    {"c_traeger20", L68<4>, {{L1000<135>}}, {{L1000<144>}}, Dash, Hidden},
    {"beta_traeger20", L68<5>, {{L1000<137>}}, {{L1000<145>}}, Dash, Hidden},
    {"DC_Resist_traeger", L68<9>, {{L1000<165>}}, {{L1000<167>, L1000<171>, L1000<172>}}, RowRule::DashMasked,
     Hidden},
    {"T_Koeff_DC_Resist_traeger", L68<10>, {{L1000<166>}}, {{L1000<168>}}, Dash, Hidden},
    {"T_KoeffQuadrat_DC_resistivity20_Traeger", L68<12>, {{L1000<43>}}, {{L1000<41>}}, Dash, Hidden},
};

}  // namespace

std::span<const DisplayRow> displayRows() { return kRows; }

std::span<const HeaderField> headerFields() { return kHeader; }

}  // namespace zelvik::conductor_db
