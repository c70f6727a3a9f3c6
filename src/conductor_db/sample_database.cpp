#include "conductor_db/sample_database.h"

#include "conductor_db/seiltabelle.h"
#include "conductor_db/table_creation.h"
#include "platform/db/database.h"

#include <cmath>
#include <iterator>
#include <utility>
#include <vector>

namespace zelvik::conductor_db {

namespace {

using Assignments = std::vector<std::pair<const char*, db::Value>>;

// Material values of the conductor part and the core.
struct Material {
    double density;        // kg/m³
    double heatCapacity;   // J/(kg·K)
    double heatCapacityTc; // 10^-4/K
    double resistivity;    // nOhm·m
    double resistivityTc;  // 10^-3/K
    double quadraticTc;    // 10^-7/K², 0 where the standards give none
};

constexpr Material kAluminium{2703.0, 897.0, 3.8, 28.264, 4.03, 8.0};
constexpr Material kSteel{7780.0, 481.0, 1.0, 191.57, 4.5, 0.0};
constexpr Material kAlMgSi{2700.0, 900.0, 3.8, 31.3, 3.6, 0.0};

// The conditions of every current rating below: conductor temperature 80 °C,
// ambient 35 °C, wind 0.6 m/s across the line, sun 900 W/m², as the German
// tables of overhead conductors state them. The heat balance of CIGRE TB 207
// (absorptivity 0.5, emissivity 0.6) reproduces the listed conductor ratings
// within a few per cent and gives those of the busbars.
struct RatingConditions {
    const char* method;
    double conductorTemperature;  // °C
    double wind;                  // m/s
    double ambient;               // °C
    const char* radiation;        // W/m², held as text
};

constexpr RatingConditions kRating{"CIGRE TB 207", 80.0, 0.6, 35.0, "900"};

// AC resistances at 50 Hz for these conductor temperatures: the DC resistance
// at 20 °C times the conductor's AC/DC ratio, grown with the temperature
// coefficient of aluminium, in Ohm/km to four decimals.
constexpr double kAcFrequency = 50.0;
constexpr double kAcTemperatures[] = {20.0, 40.0, 60.0, 80.0, 100.0, 120.0};
constexpr const char* kAcColumns[][2] = {{"ACR1", "TACR1"}, {"ACR2", "TACR2"}, {"ACR3", "TACR3"},
                                         {"ACR4", "TACR4"}, {"ACR5", "TACR5"}, {"ACR6", "TACR6"}};

// Stranded conductors after the tables of EN 50182 (formerly DIN 48204 and
// DIN 48201, whose designations are the second ones) with the current ratings
// those tables list. The geometric mean radius is the outer radius times the
// factor of the stranding (0.812 for 26 and 0.809 for 54 aluminium wires
// around steel, 0.7722 for 61 wires of one metal); the AC/DC ratio covers the
// skin effect and, with three aluminium layers, that of the steel core.
struct Conductor {
    const char* designation;
    const char* oldDesignation;
    const char* note;
    int typeCode;  // 1 homogeneous, 2 steel core
    double area, diameter, mass, breakingLoad, modulus, expansion, resistance, gmr, acToDc, current;
    int wires;
    double wireDiameter;
    int layers;
    double aluminiumArea;
    int coreWires;
    double coreWireDiameter, coreDiameter, coreArea;
};

constexpr const char* kSteelCoredNote = "Aluminium-Stahl-Seil, Bezeichnung 2 nach DIN 48204";
constexpr const char* kAluminiumNote = "Aluminiumseil, Bezeichnung 2 nach DIN 48201";

constexpr Conductor kConductors[] = {
    {"122-AL1/20-ST1A", "Al/St 120/20", kSteelCoredNote, 2, 141.4, 15.5, 492.0, 41.52, 77.0, 18.9, 0.2376, 6.29,
     1.005, 410.0, 26, 2.44, 2, 121.6, 7, 1.90, 5.70, 19.8},
    {"243-AL1/39-ST1A", "Al/St 240/40", kSteelCoredNote, 2, 282.5, 21.8, 979.0, 86.40, 77.0, 18.9, 0.1188, 8.85,
     1.010, 645.0, 26, 3.45, 2, 243.0, 7, 2.68, 8.04, 39.5},
    {"434-AL1/56-ST1A", "Al/St 435/55", kSteelCoredNote, 2, 490.6, 28.8, 1640.0, 136.40, 70.0, 19.3, 0.0666,
     11.65, 1.020, 900.0, 54, 3.20, 3, 434.3, 7, 3.20, 9.60, 56.3},
    {"679-AL1/86-ST1A", "Al/St 680/85", kSteelCoredNote, 2, 764.5, 36.0, 2549.0, 207.0, 68.0, 19.4, 0.0425, 14.56,
     1.035, 1150.0, 54, 4.00, 3, 678.6, 19, 2.40, 12.0, 86.0},
    {"242-AL1", "Al 240", kAluminiumNote, 1, 242.5, 20.3, 670.0, 39.2, 60.0, 23.0, 0.1181, 7.84, 1.010, 645.0,
     61, 2.25, 4, 242.5, 0, 0.0, 0.0, 0.0},
};

// Aluminium tubes EN AW-6060 (E-AlMgSi0.5) after EN 755 and DIN 43670, rated
// under the same conditions as the conductors.
struct Tube {
    const char* designation;
    double outerDiameter, wall, area, mass, current;
};

constexpr Tube kTubes[] = {
    {"ROHR 80X5", 80.0, 5.0, 1178.1, 3181.0, 1920.0},
    {"ROHR 100X6", 100.0, 6.0, 1771.9, 4784.0, 2530.0},
    {"ROHR 120X8", 120.0, 8.0, 2814.9, 7600.0, 3400.0},
};

Assignments materialColumns(const Material& conductor, const Material* core) {
    const Material none{};
    const Material& c = core != nullptr ? *core : none;
    return {{"Dichte_Leiterwerkstoff1", conductor.density},
            {"c_leiter20", conductor.heatCapacity},
            {"beta_leiter20", conductor.heatCapacityTc},
            {"DC_Resist_Leiter", conductor.resistivity},
            {"T_Koeff_DC_Resist_Leiter", conductor.resistivityTc},
            {"T_KoeffQuadrat_DC_resistivity20_Leiter", conductor.quadraticTc},
            {"Dichte_Traegerwerkstoff1", c.density},
            {"c_traeger20", c.heatCapacity},
            {"beta_traeger20", c.heatCapacityTc},
            {"DC_Resist_traeger", c.resistivity},
            {"T_Koeff_DC_Resist_traeger", c.resistivityTc},
            {"T_KoeffQuadrat_DC_resistivity20_Traeger", c.quadraticTc}};
}

Assignments ratingColumns(double current) {
    return {{"Stromstaerke", current},
            {"seiltemp_max", kRating.conductorTemperature},
            {"Berechnungsverfahren", kRating.method},
            {"bei_Windgeschwindigkeit", kRating.wind},
            {"bei_Umgebungstemperatur", kRating.ambient},
            {"bei_Globalstrahlung", kRating.radiation}};
}

Assignments acResistanceColumns(const Conductor& c) {
    Assignments columns = {{"ACR_Frequenz_Plendor", kAcFrequency}};
    const double perKelvin = kAluminium.resistivityTc / 1000.0;
    for (std::size_t i = 0; i < std::size(kAcTemperatures); ++i) {
        const double temperature = kAcTemperatures[i];
        const double resistance = c.resistance * c.acToDc * (1.0 + perKelvin * (temperature - 20.0));
        columns.emplace_back(kAcColumns[i][0], std::round(resistance * 1e4) / 1e4);
        columns.emplace_back(kAcColumns[i][1], temperature);
    }
    return columns;
}

void append(Assignments& record, const Assignments& more) { record.insert(record.end(), more.begin(), more.end()); }

Assignments conductorRecord(const Conductor& c) {
    Assignments record = {
        {"Bezeichnung1", c.designation}, {"Bezeichnung2", c.oldDesignation}, {"Norm", "EN 50182"},
        {"Normjahr", 2001}, {"Normmonat", 10}, {"conductor_type", c.typeCode}, {"conductor_shape", 1},
        {"Seilquerschnitt", c.area}, {"Seildurchmesser", c.diameter},
        {"Seilgewicht", c.mass}, {"Res_56_single", c.breakingLoad}, {"WDZ", c.expansion}, {"EModul", c.modulus},
        {"Bemerkung", c.note}, {"DCwiderstand20Leiter", c.resistance}, {"GMR", c.gmr},
        {"DrahtzahlLeiter", c.wires}, {"DrahtdurchmesserLeiter", c.wireDiameter}, {"DrahtlagenzahlLeiter", c.layers},
        {"Mantelquerschnitt", c.aluminiumArea}, {"DrahtzahlTraeger", c.coreWires},
        {"DrahtdurchmesserTraeger", c.coreWireDiameter}, {"KerndurchmesserTraeger", c.coreDiameter},
        {"KernquerschnittTraeger", c.coreArea}};
    append(record, acResistanceColumns(c));
    append(record, ratingColumns(c.current));
    append(record, materialColumns(kAluminium, c.coreWires > 0 ? &kSteel : nullptr));
    return record;
}

Assignments busbarRecord(const Tube& t) {
    Assignments record = {
        {"Bezeichnung1", t.designation}, {"Bezeichnung2", "EN AW-6060 T66"}, {"Norm", "EN 755-7"},
        {"Normjahr", 2016}, {"Normmonat", 10}, {"conductor_type", 3}, {"conductor_shape", 2},
        {"Seilquerschnitt", t.area}, {"Seildurchmesser", t.outerDiameter}, {"TBBWandstaerke", t.wall},
        {"Seilgewicht", t.mass}, {"Bemerkung", "Rohr aus E-AlMgSi0,5"}};
    append(record, ratingColumns(t.current));
    const Assignments materials = materialColumns(kAlMgSi, nullptr);
    record.insert(record.end(), materials.begin(), materials.begin() + 5);
    return record;
}

// A value that is not given: 0 in numeric columns and in `bei_Globalstrahlung`
// (a number held as text), "-" in the other text columns. Reserve columns stay Null.
db::Value notGiven(const ColumnSpec& column) {
    if (column.type != db::FieldType::Text) {
        return db::Value(0);
    }
    return QString::fromUtf8(column.name) == QLatin1String("bei_Globalstrahlung") ? db::Value("0") : db::Value("-");
}

void addRecords(db::Database& database, const QString& table, const std::vector<Assignments>& records) {
    createSeiltabelle(database, table);
    db::Recordset recordset = database.openRecordset(table);
    for (const Assignments& record : records) {
        recordset.addNew();
        for (const ColumnSpec& column : kSeiltabelle) {
            if (column.kind != ColumnKind::Reserve) {
                recordset.field(QString::fromUtf8(column.name)).setValue(notGiven(column));
            }
        }
        for (const auto& [column, value] : record) {
            recordset.field(QString::fromUtf8(column)).setValue(value);
        }
        recordset.update();
    }
    recordset.close();
}

}  // namespace

void createSampleDatabase(const QString& path) {
    // Filled as it is made: a half-filled new file is of no use to anyone and goes again.
    db::Database database = db::Database::create(path, [](db::Database& made) {
        std::vector<Assignments> conductors;
        for (const Conductor& conductor : kConductors) {
            conductors.push_back(conductorRecord(conductor));
        }
        std::vector<Assignments> tubes;
        for (const Tube& tube : kTubes) {
            tubes.push_back(busbarRecord(tube));
        }
        addRecords(made, QString::fromUtf8(kSampleConductorTable), conductors);
        addRecords(made, QString::fromUtf8(kSampleBusbarTable), tubes);
    });
    database.close();
}

}  // namespace zelvik::conductor_db
