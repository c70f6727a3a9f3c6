#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <span>

// The built-in material table: 18 conductor and core materials with six
// physical values each, under four group headings.
namespace zelvik::editing {

// Materialtabelle_Modus: the take-over into the conductor (1) or core (2)
// material boxes, or the same table for viewing only (12, 22).
namespace material_mode {
inline constexpr std::int16_t Materialtabelle_Leiter = 1;
inline constexpr std::int16_t Materialtabelle_Traeger = 2;
inline constexpr std::int16_t Materialtabelle_Leiter_Anzeige = 12;
inline constexpr std::int16_t Materialtabelle_Traeger_Anzeige = 22;
}  // namespace material_mode

inline constexpr int kMaterialValueColumns = 6;
inline constexpr int kMaterialCount = 18;

// Black (the window-text colour) marks conductor materials, blue core materials.
enum class MaterialColour { Conductor, Core };

using ValueTexts = std::array<const char*, kMaterialValueColumns>;

// One line of the table: a material with its option number (1 to 18), or a
// group heading (option 0) with no values.
struct MaterialRow {
    int option;
    const char* german;
    const char* english;  // nullptr: the same in both languages
    MaterialColour colour;
    ValueTexts written;  // what the take-over writes, with a decimal point
    ValueTexts shown;    // what the window's cells show
};

// The lines in the window's order, top to bottom.
std::span<const MaterialRow> materialRows();

// The material of an option button (1 to 18); nullptr for any other number.
const MaterialRow* materialForOption(int option);

// The text the take-over writes: with a decimal comma when Dezimaltrenner is
// 1, with the point when it is 2.
QString takeOverText(const MaterialRow& row, int column, std::int16_t dezimaltrenner);

struct MaterialColumn {
    const char* german;
    const char* english;
    const char* unit;  // the same in both languages
};

// The name column's heading, then the six value columns.
inline constexpr MaterialColumn kNameColumn{"Materialbezeichnung", "material type", ""};
extern const std::array<MaterialColumn, kMaterialValueColumns> kMaterialColumns;

// The window's caption for a mode; nullptr for another mode or language.
const char* materialTableCaption(std::int16_t mode, std::int16_t language);

}  // namespace zelvik::editing
