/*
 * Joins two ordered lists of column ids with the column descriptions from columns::column, giving
 * the tables the record display walks through. Each table is built at the first call and not
 * changed afterwards, so the returned spans stay valid.
 */
#include "conductor_db/record_display_rows.h"

#include "main_window/conductor_columns.h"

#include <vector>

namespace zelvik::conductor_db {

namespace {

using columns::Id;

// The display numbers these from 3 and the type list starts at 10, which leaves room for seven
// header fields.
constexpr Id kHeader[] = {
    Id::Bezeichnung1, Id::Bezeichnung2, Id::Normjahr, Id::Normmonat, Id::Norm,
};

// The order fixes both the filling and the reported statement numbers: each row takes three from
// 100 on, so the third row starts at 106. Beyond 66 rows the numbers would run into the button
// step at 300.
constexpr Id kRows[] = {
    Id::Seilquerschnitt, Id::Seildurchmesser, Id::TBBWandstaerke, Id::Seilgewicht, Id::Res_56_single, Id::EModul,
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

}  // namespace

std::span<const DisplayRow> displayRows() {
    static const std::vector<DisplayRow> rows = [] {
        std::vector<DisplayRow> list;
        for (const Id id : kRows) {
            const columns::Column& column = columns::column(id);
            const columns::Controls& controls = column.controls;
            // The values follow the member order of DisplayRow. Captions and units share a type,
            // as do the two rules, so a swap would still compile.
            list.push_back({column.name, controls.displayLabel, controls.captionLabels, controls.unitLabels,
                            controls.heading, column.display.conductorTables, column.display.busbarTables});
        }
        return list;
    }();
    return rows;
}

std::span<const HeaderField> headerFields() {
    static const std::vector<HeaderField> fields = [] {
        std::vector<HeaderField> list;
        for (const Id id : kHeader) list.push_back({columns::column(id).name, columns::column(id).controls.displayLabel});
        return list;
    }();
    return fields;
}

}  // namespace zelvik::conductor_db
