#include "print/data_sheet_value_rows.h"

#include "platform/basic/conversions.h"

#include <limits>

namespace zelvik::print::sheet_values {

namespace {

constexpr const char* kDash = "-";

constexpr ValueRow kConductorRows[] = {
    {5350, 2900, "Seilquerschnitt", Rule::Dash},
    {5650, 2900, "Seildurchmesser", Rule::Dash},
    {5950, 2900, "Res_56_single", Rule::Dash},
    {0, 2900, "Bemerkung", Rule::Note},
    {5350, 8400, "Seilgewicht", Rule::Dash},
    {5650, 8400, "WDZ", Rule::Dash},
    {5950, 8400, "EModul", Rule::Dash},
    {7350, 3700, "DCwiderstand20Leiter", Rule::Dash},
    {7350, 8800, "GMR", Rule::Dash},
    {7650, 3700, "ACR_Frequenz_Plendor", Rule::Dash},
    {7950, 4500, "ACR1", Rule::Dash},
    {8250, 4500, "ACR2", Rule::Dash},
    {8550, 4500, "ACR3", Rule::Dash},
    {8850, 4500, "ACR4", Rule::Dash},
    {9150, 4500, "ACR5", Rule::Dash},
    {9450, 4500, "ACR6", Rule::Dash},
    {7950, 7400, "TACR1", Rule::Dash},
    {8250, 7400, "TACR2", Rule::Dash},
    {8550, 7400, "TACR3", Rule::Dash},
    {8850, 7400, "TACR4", Rule::Dash},
    {9150, 7400, "TACR5", Rule::Dash},
    {9450, 7400, "TACR6", Rule::Dash},
    {9750, 3700, "Stromstaerke", Rule::Dash},
    {9750, 8800, "seiltemp_max", Rule::Dash},
    {10050, 3700, "Berechnungsverfahren", Rule::Dash},
    {10050, 8800, "bei_Windgeschwindigkeit", Rule::Dash},
    {10350, 3700, "bei_Umgebungstemperatur", Rule::Dash},
    {10350, 8800, "bei_Globalstrahlung", Rule::DashKeepingBlanks},
    {11150, 4100, "DrahtzahlLeiter", Rule::Dash},
    {11150, 9100, "DrahtzahlTraeger", Rule::Dash},
    {11450, 4100, "DrahtdurchmesserLeiter", Rule::Dash},
    {11450, 9100, "DrahtdurchmesserTraeger", Rule::Dash},
    {11750, 4100, "DrahtlagenzahlLeiter", Rule::Dash},
    {11750, 9100, "KerndurchmesserTraeger", Rule::Dash},
    {12050, 4100, "Mantelquerschnitt", Rule::Dash},
    {12050, 9100, "KernquerschnittTraeger", Rule::Dash},
    {12350, 4100, "Dichte_Leiterwerkstoff1", Rule::Dash},
    {12350, 9100, "Dichte_Traegerwerkstoff1", Rule::Dash},
    {12650, 4100, "c_leiter20", Rule::Dash},
    {12650, 9100, "c_traeger20", Rule::Dash},
    {12950, 4100, "beta_leiter20", Rule::Dash},
    {12950, 9100, "beta_traeger20", Rule::Dash},
    {13250, 4100, "DC_Resist_Leiter", Rule::DashMasked},
    {13250, 9100, "DC_Resist_traeger", Rule::DashMasked},
    {13550, 4100, "T_Koeff_DC_Resist_Leiter", Rule::DashMasked},
    {13550, 9100, "T_Koeff_DC_Resist_traeger", Rule::DashMasked},
    {13850, 4100, "T_KoeffQuadrat_DC_resistivity20_Leiter", Rule::Dash},
    {13850, 9100, "T_KoeffQuadrat_DC_resistivity20_Traeger", Rule::Dash},
};

constexpr ValueRow kBusbarRows[] = {
    {5350, 2900, "Seilquerschnitt", Rule::Dash},
    {5650, 2900, "Seildurchmesser", Rule::Dash},
    {5950, 2900, "TBBWandstaerke", Rule::Dash},
    {0, 2900, "Bemerkung", Rule::Note},
    {5350, 8400, "Seilgewicht", Rule::Dash},
    {5650, 8400, kDash, Rule::Fixed},
    {5950, 8400, kDash, Rule::Fixed},
    {7350, 3700, kDash, Rule::Fixed},
    {7350, 8800, kDash, Rule::Fixed},
    {7650, 3700, kDash, Rule::Fixed},
    {7950, 4500, kDash, Rule::Fixed},
    {8250, 4500, kDash, Rule::Fixed},
    {8550, 4500, kDash, Rule::Fixed},
    {8850, 4500, kDash, Rule::Fixed},
    {9150, 4500, kDash, Rule::Fixed},
    {9450, 4500, kDash, Rule::Fixed},
    {9750, 3700, "Stromstaerke", Rule::Dash},
    {9750, 8800, "seiltemp_max", Rule::Dash},
    {10050, 3700, "Berechnungsverfahren", Rule::Dash, 9},
    {10050, 8800, "bei_Windgeschwindigkeit", Rule::Dash},
    {10350, 3700, "bei_Umgebungstemperatur", Rule::Dash},
    {10350, 8800, "bei_Globalstrahlung", Rule::DashKeepingBlanks},
    {11150, 4100, kDash, Rule::Fixed},
    {11150, 9100, kDash, Rule::Fixed},
    {11450, 4100, kDash, Rule::Fixed},
    {11450, 9100, kDash, Rule::Fixed},
    {11750, 4100, kDash, Rule::Fixed},
    {11750, 9100, kDash, Rule::Fixed},
    {12050, 4100, kDash, Rule::Fixed},
    {12050, 9100, kDash, Rule::Fixed},
    {12350, 4100, "Dichte_Leiterwerkstoff1", Rule::Dash},
    {12350, 9100, kDash, Rule::Fixed},
    {12650, 4100, "c_leiter20", Rule::Dash},
    {12650, 9100, kDash, Rule::Fixed},
    {12950, 4100, "beta_leiter20", Rule::Dash},
    {12950, 9100, kDash, Rule::Fixed},
    {13250, 4100, "DC_Resist_Leiter", Rule::Dash},
    {13250, 9100, kDash, Rule::Fixed},
    {13550, 4100, "T_Koeff_DC_Resist_Leiter", Rule::Dash},
    {13550, 9100, kDash, Rule::Fixed},
    {13850, 4100, kDash, Rule::Fixed},
    {13850, 9100, kDash, Rule::Fixed},
};

struct CodeText {
    const char* german;
    const char* englishConductor;
    const char* englishBusbar;
};

constexpr CodeText kTypeTexts[] = {
    {"Leiterart nicht definiert", "conductor type not defined", "conductor type not defined"},
    {"Homogener, mono-metallischer Leiter aus nichtmagnet. Werkstoff (Bsp. AL1 - AL7)",
     "homogenous, monometallic, non ferrous conductor (e.g. AL1 - AL7)",
     "homogenous, monometallic, non ferrous conductor ( e.g. AL1 - AL7)"},
    {"Verbundleiter mit Kern aus magnetischen Material / Stahl (Bsp. Al/St , ACSR)",
     "composite core conductor with ferrous core (e.g. ACSR)", "composite core conductor withe ferrous core (e.g. ACSR)"},
    {"Kreisring-Stromschiene", "tubular busbar", "tubular busbar"},
    {"Verbundleiter mit Kern aus nicht magnetischen Material (Bsp. ACCR , ACCC)",
     "composite core conductor with non ferrous core (e.g. ACCR / ACCC)",
     "composite core conductor with non ferrous core (e.g. ACCR / ACCC)"},
};

constexpr CodeText kShapeTexts[] = {
    {"Art der Leiteroberfläche nicht definiert", "conductor shape is not defined", "conductor shape is not defined"},
    {"Leiterseil mit Runddrähten in der äußeren Lage", "conductor with round wires in outer strand",
     "conductor with round wires in outer strand"},
    {"Leiter mit glatter Oberfläche in der äußeren Lage (Bsp. Trapezoid-Drähte)",
     "conductor with smooth shape or smooth wires in outer strand (e.g. trapezoid wires)",
     "conductor with smooth shape or smooth wires in outer strand (e.g. trapezoid wires)"},
};

const char* codeText(std::span<const CodeText> texts, int code, std::int16_t sprache, std::int16_t tabellenart) {
    if (code < 0 || code >= static_cast<int>(texts.size())) return nullptr;
    if (sprache == 1) return texts[code].german;
    if (sprache == 2) return tabellenart == 2 ? texts[code].englishBusbar : texts[code].englishConductor;
    return nullptr;
}

// Lines of the note: the first characters of each line and where it stands.
struct NoteRule {
    int maxLength;  // the longest note the rule takes
    double size;
    bool bold;
    int lineLength;
    int lineY[3];
};

constexpr NoteRule kConductorNotes[] = {
    {85, 9, true, 85, {6400, 0, 0}},
    {170, 8, false, 85, {6300, 6500, 0}},
    {std::numeric_limits<int>::max(), 8, false, 85, {6240, 6410, 6580}},
};

constexpr NoteRule kBusbarNotes[] = {
    {80, 9, true, 80, {6400, 0, 0}},
    {160, 9, true, 80, {6300, 6500, 0}},
};

const NoteRule& noteRule(qsizetype length, std::int16_t tabellenart) {
    if (tabellenart == 2) {
        for (const NoteRule& rule : kBusbarNotes)
            if (length <= rule.maxLength) return rule;
    }
    for (const NoteRule& rule : kConductorNotes)
        if (length <= rule.maxLength) return rule;
    return kConductorNotes[2];
}

}  // namespace

std::span<const ValueRow> valueRows(std::int16_t tabellenart) {
    if (tabellenart == 1) return kConductorRows;
    if (tabellenart == 2) return kBusbarRows;
    return {};
}

const char* typeText(int code, std::int16_t sprache, std::int16_t tabellenart) {
    return codeText(kTypeTexts, code, sprache, tabellenart);
}

const char* shapeText(int code, std::int16_t sprache) { return codeText(kShapeTexts, code, sprache, 1); }

NoteLines notePieces(const QString& note, std::int16_t tabellenart) {
    NoteLines lines;
    if (note.isEmpty()) return lines;
    const NoteRule& rule = noteRule(note.size(), tabellenart);
    lines.size = rule.size;
    lines.bold = rule.bold;
    for (int line = 0; line < 3 && rule.lineY[line] != 0; ++line) {
        const bool last = line == 2 || rule.lineY[line + 1] == 0;
        const QString piece = last ? note.mid(line * rule.lineLength) : note.mid(line * rule.lineLength, rule.lineLength);
        lines.pieces.emplace_back(rule.lineY[line], Trim(piece));
    }
    return lines;
}

}  // namespace zelvik::print::sheet_values
