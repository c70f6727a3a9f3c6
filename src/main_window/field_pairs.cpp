#include "main_window/field_pairs.h"

#include "main_window/conductor_columns.h"

#include <vector>

namespace zelvik::field_panel {

namespace {

using columns::Id;

// The order both layout switches walk: the header, then the three pages.
constexpr Id kPairOrder[] = {
    // header
    Id::Bezeichnung1, Id::Bezeichnung2, Id::Norm, Id::Normjahr, Id::Normmonat,
    // first page
    Id::Seilquerschnitt, Id::Seildurchmesser, Id::TBBWandstaerke, Id::Seilgewicht, Id::EModul, Id::WDZ,
    Id::Res_56_single, Id::Bemerkung,
    // second page
    Id::DCwiderstand20Leiter, Id::GMR, Id::ACR_Frequenz_Plendor, Id::ACR1, Id::TACR1, Id::ACR2, Id::TACR2, Id::ACR3,
    Id::TACR3, Id::ACR4, Id::TACR4, Id::ACR5, Id::TACR5, Id::ACR6, Id::TACR6, Id::Stromstaerke, Id::seiltemp_max,
    Id::Berechnungsverfahren, Id::bei_Umgebungstemperatur, Id::bei_Windgeschwindigkeit, Id::bei_Globalstrahlung,
    // third page: conductor part and its material
    Id::DrahtzahlLeiter, Id::DrahtdurchmesserLeiter, Id::DrahtlagenzahlLeiter, Id::Mantelquerschnitt,
    Id::Dichte_Leiterwerkstoff1, Id::c_leiter20, Id::beta_leiter20, Id::DC_Resist_Leiter,
    Id::T_Koeff_DC_Resist_Leiter, Id::T_KoeffQuadrat_DC_resistivity20_Leiter,
    // third page: core and its material
    Id::DrahtzahlTraeger, Id::DrahtdurchmesserTraeger, Id::KerndurchmesserTraeger, Id::KernquerschnittTraeger,
    Id::Dichte_Traegerwerkstoff1, Id::c_traeger20, Id::beta_traeger20, Id::DC_Resist_traeger,
    Id::T_Koeff_DC_Resist_traeger, Id::T_KoeffQuadrat_DC_resistivity20_Traeger,
};

std::vector<FieldPair> pairsInOrder() {
    std::vector<FieldPair> pairs;
    for (const Id id : kPairOrder) {
        const columns::Controls& controls = columns::column(id).controls;
        pairs.push_back({controls.inputBox, controls.displayLabel, controls.shownFor, controls.captionLabels,
                         controls.unitLabels});
    }
    return pairs;
}

}  // namespace

std::span<const FieldPair> fieldPairs() {
    static const std::vector<FieldPair> pairs = pairsInOrder();
    return pairs;
}

bool isSwitched(ShownFor shownFor, std::int16_t tabellenart) {
    return shownFor == ShownFor::Any || tabellenart == 1 || tabellenart == 2;
}

bool applies(ShownFor shownFor, std::int16_t tabellenart) {
    switch (shownFor) {
    case ShownFor::Any:
    case ShownFor::BothKinds:
        return true;
    case ShownFor::ConductorTables:
        return tabellenart == 1;
    case ShownFor::BusbarTables:
        return tabellenart == 2;
    }
    return false;
}

}  // namespace zelvik::field_panel
