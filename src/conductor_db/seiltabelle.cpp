#include "conductor_db/seiltabelle.h"

#include "platform/db/text_compare.h"

#include <QStringList>

namespace zelvik::conductor_db {

namespace {
using db::FieldType;
constexpr FieldType Text = FieldType::Text;
constexpr FieldType Integer = FieldType::Integer;
constexpr FieldType Single = FieldType::Single;
constexpr FieldType Double = FieldType::Double;
constexpr ColumnKind Both = ColumnKind::Both;
constexpr ColumnKind Conductor = ColumnKind::Conductor;
constexpr ColumnKind Busbar = ColumnKind::Busbar;
constexpr ColumnKind Reserve = ColumnKind::Reserve;
}  // namespace

const std::array<ColumnSpec, kSeiltabelleColumnCount> kSeiltabelle = {{
    {"Bezeichnung1", Text, 50, "-", Both},
    {"Bezeichnung2", Text, 50, "-", Both},
    {"Norm", Text, 50, "-", Both},
    {"Normjahr", Integer, 0, "year", Both},
    {"Normmonat", Integer, 0, "month", Both},
    {"conductor_type", Single, 0, "code", Both},
    {"conductor_shape", Integer, 0, "code", Both},
    {"Seilquerschnitt", Single, 0, "mm²", Both},
    {"Seildurchmesser", Single, 0, "mm", Both},
    {"TBBWandstaerke", Single, 0, "mm", Busbar},
    {"Seilgewicht", Single, 0, "kg/km", Both},
    {"Res_56_single", Single, 0, "kN", Conductor},
    {"WDZ", Single, 0, "10^-6/K", Conductor},
    {"EModul", Single, 0, "kN/mm²", Conductor},
    {"Bemerkung", Text, 250, "-", Both},
    {"DCwiderstand20Leiter", Single, 0, "Ohm/km", Conductor},
    {"GMR", Single, 0, "mm", Conductor},
    {"ACR_Frequenz_Plendor", Single, 0, "Hz", Conductor},
    {"ACR1", Single, 0, "Ohm/km", Conductor},
    {"TACR1", Single, 0, "°C", Conductor},
    {"ACR2", Single, 0, "Ohm/km", Conductor},
    {"TACR2", Single, 0, "°C", Conductor},
    {"ACR3", Single, 0, "Ohm/km", Conductor},
    {"TACR3", Single, 0, "°C", Conductor},
    {"ACR4", Single, 0, "Ohm/km", Conductor},
    {"TACR4", Single, 0, "°C", Conductor},
    {"ACR5", Single, 0, "Ohm/km", Conductor},
    {"TACR5", Single, 0, "°C", Conductor},
    {"ACR6", Single, 0, "Ohm/km", Conductor},
    {"TACR6", Single, 0, "°C", Conductor},
    {"Stromstaerke", Single, 0, "A", Both},
    {"seiltemp_max", Single, 0, "°C", Both},
    {"Berechnungsverfahren", Text, 50, "-", Both},
    {"bei_Windgeschwindigkeit", Single, 0, "m/s", Both},
    {"bei_Umgebungstemperatur", Single, 0, "°C", Both},
    {"bei_Globalstrahlung", Text, 50, "W/m²", Both},
    {"DrahtzahlLeiter", Integer, 0, "-", Conductor},
    {"DrahtdurchmesserLeiter", Single, 0, "mm", Conductor},
    {"DrahtlagenzahlLeiter", Integer, 0, "-", Conductor},
    {"Mantelquerschnitt", Single, 0, "mm²", Conductor},
    {"Dichte_Leiterwerkstoff1", Double, 0, "kg/m³", Both},
    {"c_leiter20", Double, 0, "J/(kg·K)", Both},
    {"beta_leiter20", Double, 0, "10^-4/K", Both},
    {"DC_Resist_Leiter", Single, 0, "nOhm·m", Both},
    {"T_Koeff_DC_Resist_Leiter", Double, 0, "10^-3/K", Both},
    {"T_KoeffQuadrat_DC_resistivity20_Leiter", Double, 0, "10^-7/K²", Conductor},
    {"DrahtzahlTraeger", Integer, 0, "-", Conductor},
    {"DrahtdurchmesserTraeger", Single, 0, "mm", Conductor},
    {"KerndurchmesserTraeger", Single, 0, "mm", Conductor},
    {"KernquerschnittTraeger", Single, 0, "mm²", Conductor},
    {"Dichte_Traegerwerkstoff1", Double, 0, "kg/m³", Conductor},
    {"c_traeger20", Double, 0, "J/(kg·K)", Conductor},
    {"beta_traeger20", Double, 0, "10^-4/K", Conductor},
    {"DC_Resist_traeger", Double, 0, "nOhm·m", Conductor},
    {"T_Koeff_DC_Resist_traeger", Double, 0, "10^-3/K", Conductor},
    {"T_KoeffQuadrat_DC_resistivity20_Traeger", Double, 0, "10^-7/K²", Conductor},
    {"Res_57_single", Single, 0, "-", Reserve},
    {"Res_58_single", Single, 0, "-", Reserve},
    {"Res_59_single", Single, 0, "-", Reserve},
    {"Res_60_double", Double, 0, "-", Reserve},
    {"Res_61_double", Double, 0, "-", Reserve},
    {"Res_62_double", Double, 0, "-", Reserve},
    {"Res_63_double", Double, 0, "-", Reserve},
    {"Res_64_double", Double, 0, "-", Reserve},
    {"Res_65_double", Double, 0, "-", Reserve},
    {"Res_66_double", Double, 0, "-", Reserve},
    {"Res_67_double", Double, 0, "-", Reserve},
}};

const ColumnSpec* findColumn(QStringView name) {
    for (const ColumnSpec& column : kSeiltabelle) {
        if (db::equalIgnoringCase(QString::fromUtf8(column.name), name)) {
            return &column;
        }
    }
    return nullptr;
}

QString sortedSelection(const QString& table) {
    QStringList terms;
    for (const char* column : kFixedSortOrder) {
        terms << QStringLiteral("[%1]").arg(QLatin1String(column));
    }
    return QStringLiteral("SELECT * FROM [") + table + QStringLiteral("] ORDER BY ") + terms.join(QLatin1Char(',')) +
           QLatin1Char(';');
}

}  // namespace zelvik::conductor_db
