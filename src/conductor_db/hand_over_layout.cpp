#include "conductor_db/hand_over_layout.h"

namespace zelvik::conductor_db {

using columns::Id;

// The keys as the receiving programs read them: their odd case and the trailing
// blanks of two keys are kept.
const std::array<SeildatenKey, 34> kSeildatenKeys = {{
    {"Bezeichnung1", Id::Bezeichnung1},
    {"Bezeichnung2", Id::Bezeichnung2},
    {"Norm", Id::Norm},
    {"Normjahr", Id::Normjahr},
    {"Normmonat", Id::Normmonat},
    {"Seilquerschnitt", Id::Seilquerschnitt},
    {"Seildurchmesser", Id::Seildurchmesser},
    {"Seilgewicht", Id::Seilgewicht},
    {"Bruchkraft", Id::Res_56_single},
    {"WDZ", Id::WDZ},
    {"EMODUL", Id::EModul},
    {"Bemerkung", Id::Bemerkung},
    {"DCwiderstand20Leiter", Id::DCwiderstand20Leiter},
    {"stromstaerke", Id::Stromstaerke},
    {"DrahtzahlLeiter", Id::DrahtzahlLeiter},
    {"DrahtdurchmesserLeiter", Id::DrahtdurchmesserLeiter},
    {"DrahtlagenzahlLeiter", Id::DrahtlagenzahlLeiter},
    {"Mantelquerschnitt", Id::Mantelquerschnitt},
    {"Dichte_Leiterwerkstoff1", Id::Dichte_Leiterwerkstoff1},
    {"c_leiter20", Id::c_leiter20},
    {"beta_leiter20", Id::beta_leiter20},
    {"DC_Resist_Leiter", Id::DC_Resist_Leiter},
    {"T_Koeff_DC_Resist_Leiter", Id::T_Koeff_DC_Resist_Leiter},
    {"Dichte_traegerwerkstoff1 ", Id::Dichte_Traegerwerkstoff1},
    {"c_traeger20", Id::c_traeger20},
    {"beta_traeger20", Id::beta_traeger20},
    {"DC_Resist_traeger", Id::DC_Resist_traeger},
    {"T_Koeff_DC_Resist_traeger", Id::T_Koeff_DC_Resist_traeger},
    {"conductor_type", Id::conductor_type},
    {"DrahtzahlTraeger", Id::DrahtzahlTraeger},
    {"DrahtdurchmesserTraeger", Id::DrahtdurchmesserTraeger},
    {"KerndurchmesserTraeger", Id::KerndurchmesserTraeger},
    {"KernquerschnittTraeger", Id::KernquerschnittTraeger},
    {"Seiltemp_max ", Id::seiltemp_max},
}};

}  // namespace zelvik::conductor_db
