#include "editing/material_data.h"

namespace zelvik::editing {

namespace {

using enum MaterialColour;

constexpr ValueTexts kNone{"", "", "", "", "", ""};

constexpr MaterialRow kRows[] = {
    {1, "Aluminium AL1", nullptr, Conductor,
     {"2703", "897", "3.8", "28.264", "4.03", "8"}, {"2703", "897", "3.8", "28.264", "4.03", "8"}},
    {2, "Aluminiumlegierung / Aluminium alloy / AL3", "Aluminium alloy / AL3", Conductor,
     {"2700", "909", "4.5", "32.53", "3.6", "8"}, {"2700", "909", "4.5", "32.53", "3.6", "8"}},
    {3, "Kupfer / Copper", "Copper", Conductor,
     {"8890", "383", "3.35", "17.241", "3.9", "5"}, {"8890", "383", "3.35", "17.241", "3.9", "5"}},
    {0, "(TAL) Thermal-resistant Aluminium alloy: ", nullptr, Conductor, kNone, kNone},
    {4, "AT1 (TAL)", nullptr, Conductor,
     {"2703", "909", "4.5", "28.735", "4.0", "8"}, {"2703", "909", "4.5", "28.735", "4.0", "8"}},
    {5, "AT2 (KTAL)", nullptr, Conductor,
     {"2703", "909", "4.5", "31.347", "3.6", "8"}, {"2703", "909", "4.5", "31.347", "3.6", "8"}},
    {6, "AT3 (ZTAL)", nullptr, Conductor,
     {"2703", "909", "4.5", "28.735", "4.0", "8"}, {"2703", "909", "4.5", "28.735", "4.0", "8"}},
    {7, "AT4A", nullptr, Conductor,
     {"2703", "909", "4.5", "29.726", "3.8", "8"}, {"2703", "909", "4.5", "29.726", "3.8", "8"}},
    {0, "Alum. ummantelter Stahl (Stalum) / Alum.clad steel:", "Aluminium clad steel:", Core, kNone, kNone},
    {8, "20SA", nullptr, Core,
     {"6590", "518", "1.4", "84.80", "3.6", "-"}, {"6590", "518", "1.4", "84.80", "3.6", "?"}},
    {9, "27SA", nullptr, Core,
     {"5910", "551", "1.4", "63.86", "3.6", "-"}, {"5910", "551", "1.4", "63.86", "3.6", "?"}},
    {10, "30SA", nullptr, Core,
     {"5610", "566", "1.4", "57.47", "3.8", "-"}, {"5610", "566", "1.4", "57.47", "3.8", "?"}},
    {11, "40SA", nullptr, Core,
     {"4640", "630", "1.4", "43.10", "4.0", "-"}, {"4640", "630", "1.4", "43.10", "4.0", "?"}},
    {0, "HACIN (High-strength-Aluminium-Clad-INvar):", nullptr, Core, kNone, kNone},
    {12, "HACIN 14SA", nullptr, Core,
     {"6935", "-", "-", "123.153", "-", "-"}, {"6935", "?", "?", "123.153", "?", "?"}},
    {13, "HACIN 17SA", nullptr, Core,
     {"6715", "-", "-", "102.160", "-", "-"}, {"6715", "?", "?", "102.160", "?", "?"}},
    {14, "HACIN 24SA", nullptr, Core,
     {"6055", "-", "-", "72.069", "-", "-"}, {"6055", "?", "?", "72.069", "?", "?"}},
    {0, "Stahl / galvanized Steel :", nullptr, Core, kNone, kNone},
    {15, "Stahl / steel (6%IACS)", nullptr, Core,
     {"7780", "481", "1.0", "287.36", "4.5", "6"}, {"7780", "481", "1.0", "287.36", "4.5", "6"}},
    {16, "Stahl / steel (8%IACS)", nullptr, Core,
     {"7780", "481", "1.0", "215.5", "4.5", "6"}, {"7780", "481", "1.0", "215.5", "4.5", "6"}},
    {17, "Stahl / steel  (9%IACS) ST1A", nullptr, Core,
     {"7780", "481", "1.0", "191.57", "4.5", "6"}, {"7780", "481", "1.0", "191.57", "4.5", "6"}},
    // The cell shows 4.08 x 10^-3 /K; the box's unit is 10^-4 /K.
    {18, "CFCC (Carbon-Fiber-Composed-Conductor)", "CFCC (Kohlefaser-Kern)", Core,
     {"1900", "638", "40.8", "-", "-", "-"}, {"1900", "638", "4.08 x 10^-3 K", " /", "/", "/"}},
};

struct ModeCaption {
    std::int16_t mode;
    const char* german;
    const char* english;
};

constexpr ModeCaption kModeCaptions[] = {
    {material_mode::Materialtabelle_Leiter, "Materialtabelle - Auswahl Leitermaterial",
     "Material table - conductor material"},
    {material_mode::Materialtabelle_Traeger, "Materialtabelle - Auswahl Trägermaterial",
     "Material table - core material"},
    {material_mode::Materialtabelle_Leiter_Anzeige, "Materialtabelle - Anzeige Leitermaterial",
     "Material table - conductor material"},
    {material_mode::Materialtabelle_Traeger_Anzeige, "Materialtabelle - Anzeige Trägermaterial",
     "Material table - core material"},
};

}  // namespace

const std::array<MaterialColumn, kMaterialValueColumns> kMaterialColumns{{
    {"Materialdichte", "material density", " kg / m^3 "},
    {"Spezifische Wärmekapazität", "specific heat capacity", " J / kg * K "},
    {"Temperatur-Koeffizient Wärmekapazität", "temperature-coefficient heat capacity", " 10^-4 / K "},
    {"DC-Resistivität bei 20°C", "DC-resistivity at 20°C", " nOhm * m"},
    {"linearer Temperatur-Koeffizient DC-Resistivität", "linear temperature coefficient DC-resistivity",
     " 10^-3 / K"},
    {"quadratischer Temperatur-Koeffizient DC-Resistivität", "quadratic temperatur-coefficient DC-resistivity",
     " 10^-7 / K"},
}};

std::span<const MaterialRow> materialRows() { return kRows; }

const MaterialRow* materialForOption(int option) {
    if (option < 1 || option > kMaterialCount) return nullptr;
    for (const MaterialRow& row : kRows) {
        if (row.option == option) return &row;
    }
    return nullptr;
}

QString takeOverText(const MaterialRow& row, int column, std::int16_t dezimaltrenner) {
    QString text = QString::fromUtf8(row.written.at(static_cast<std::size_t>(column)));
    if (dezimaltrenner == 1) text.replace(QLatin1Char('.'), QLatin1Char(','));
    return text;
}

const char* materialTableCaption(std::int16_t mode, std::int16_t language) {
    for (const ModeCaption& caption : kModeCaptions) {
        if (caption.mode != mode) continue;
        if (language == 1) return caption.german;
        if (language == 2) return caption.english;
    }
    return nullptr;
}

}  // namespace zelvik::editing
