#include "print/data_sheet_value_rows.h"

#include "main_window/conductor_columns.h"
#include "platform/basic/conversions.h"

#include <limits>

namespace zelvik::print::sheet_values {

namespace {

using columns::Id;

// The drawing order of both kinds; each kind prints the columns its sheet has.
constexpr Id kDrawingOrder[] = {
    Id::Seilquerschnitt, Id::Seildurchmesser, Id::Res_56_single, Id::TBBWandstaerke, Id::Bemerkung, Id::Seilgewicht,
    Id::WDZ, Id::EModul, Id::DCwiderstand20Leiter, Id::GMR, Id::ACR_Frequenz_Plendor, Id::ACR1, Id::ACR2, Id::ACR3,
    Id::ACR4, Id::ACR5, Id::ACR6, Id::TACR1, Id::TACR2, Id::TACR3, Id::TACR4, Id::TACR5, Id::TACR6,
    Id::Stromstaerke, Id::seiltemp_max, Id::Berechnungsverfahren, Id::bei_Windgeschwindigkeit,
    Id::bei_Umgebungstemperatur, Id::bei_Globalstrahlung, Id::DrahtzahlLeiter, Id::DrahtzahlTraeger,
    Id::DrahtdurchmesserLeiter, Id::DrahtdurchmesserTraeger, Id::DrahtlagenzahlLeiter, Id::KerndurchmesserTraeger,
    Id::Mantelquerschnitt, Id::KernquerschnittTraeger, Id::Dichte_Leiterwerkstoff1, Id::Dichte_Traegerwerkstoff1,
    Id::c_leiter20, Id::c_traeger20, Id::beta_leiter20, Id::beta_traeger20, Id::DC_Resist_Leiter,
    Id::DC_Resist_traeger, Id::T_Koeff_DC_Resist_Leiter, Id::T_Koeff_DC_Resist_traeger,
    Id::T_KoeffQuadrat_DC_resistivity20_Leiter, Id::T_KoeffQuadrat_DC_resistivity20_Traeger,
};

std::vector<ValueRow> rowsOfKind(std::int16_t tabellenart) {
    std::vector<ValueRow> rows;
    for (const Id id : kDrawingOrder) {
        const columns::Column& column = columns::column(id);
        const columns::SheetPlace& place = column.sheet;
        const Rule rule = place.rule.forKind(tabellenart);
        if (rule == Rule::Absent) continue;
        const char* printed = rule == Rule::Fixed ? "-" : column.name;
        rows.push_back({place.y, place.x, printed, rule, tabellenart == 2 ? place.busbarSize : 10});
    }
    return rows;
}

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

// A note of several lines prints on one: each break keeps the words apart.
QString breaksAsBlanks(const QString& piece) {
    QString text = piece;
    text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text;
}

}  // namespace

std::span<const ValueRow> valueRows(std::int16_t tabellenart) {
    static const std::vector<ValueRow> conductorRows = rowsOfKind(1);
    static const std::vector<ValueRow> busbarRows = rowsOfKind(2);
    if (tabellenart == 1) return conductorRows;
    if (tabellenart == 2) return busbarRows;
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
        lines.pieces.emplace_back(rule.lineY[line], Trim(breaksAsBlanks(piece)));
    }
    return lines;
}

}  // namespace zelvik::print::sheet_values
