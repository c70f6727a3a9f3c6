#include "print/data_sheet_captions.h"

#include "core/program_state.h"
#include "print/print_state.h"

namespace zelvik::print {

namespace {

// One entry in the four columns: conductor German and English, busbar
// German and English; nullptr where the entry is not assigned.
struct CaptionRow {
    const char* conductorGerman;
    const char* conductorEnglish;
    const char* busbarGerman;
    const char* busbarEnglish;
};

constexpr CaptionRow kCaptions[kCaptionEntries] = {
    {"Seil-Datenblatt", "Conductor Data Sheet", "Stromschienen-Datenblatt", "Conductor Data Sheet"},
    {"Bezeichnung 1", "identificator 1", "Bezeichnung 1", "identificator 1"},
    {"Bezeichnung 2", "identificator 2", "Bezeichnung 2", "identificator 2"},
    {"Norm", "standard", "Norm", "standard"},
    {"gültig ab", "valid since", "gültig ab", "valid since"},
    {"Leiter-Daten 1", "conductor data 1", "Leiter-Daten 1", "conductor data 1"},
    {"Leiterart", "conductor type", "Leiterart", "conductor type"},
    {"Leiteroberfläche", "conductor shape", "Leiteroberfläche", "conductor shape"},
    {"Querschnittsfläche", "cross section area", "Querschnittsfläche", "cross section area"},
    {"Seildurchmesser", "total diameter", "Außendurchmesser", "total diameter"},
    {"Wandstärke", "material thickness", "Wandstärke", "material thickness"},
    {"Seilgewicht", "weight", "Gewicht", "weight"},
    {"Rechn. Bruchkraft", "calcul. breaking load", nullptr, nullptr},
    {"Wärmedehnzahl", "thermal elongation coeff.", "-", "-"},
    {"Elastizitätsmodul", "modulus of elasticity", "-", "-"},
    {"Bemerkung", "note", "Bemerkung", "note"},
    {"Leiter-Daten 2", "conductor data 2", "Leiter-Daten 2", "conductor data 2"},
    {"DC-Widerstand bei 20°C", "DC-resistance at 20°C ", "-", ""},
    {"Geometrischer Ersatzradius", "GMR-geometric mean radius", "-", "-"},
    {"Frequenz AC-Widerstände", "frequency AC-resistances", "-", "-"},
    {"AC-Widerstand 1 (niedrigster Wert)", "AC-resistance 1 (lowest value)", "-", "-"},
    {"bei", "at", "", "-"},
    {"AC-Widerstand 2 (aufsteigender Wert)", "AC-resistance 2 (ascending value)", "-", "-"},
    {"bei", "at", "", "-"},
    {"AC-Widerstand 3 (aufsteigender Wert)", "AC-resistance 3 (ascending value)", "-", "-"},
    {"bei", "at", "", "-"},
    {"AC-Widerstand 4 (aufsteigender Wert)", "AC-resistance 4 (ascending value)", "-", "-"},
    {"bei", "at", "", "-"},
    {"AC-Widerstand 5 (aufsteigender Wert)", "AC-resistance 5 (ascending value)", "-", "-"},
    {"bei", "at", "", "-"},
    {"AC-Widerstand 6 (höchster Wert)", "AC-resistance 6 (highest value)", "-", "-"},
    {"bei", "at", "", "-"},
    {"Dauerstrombelastbarkeit", "cont. current carrying capacity", "Dauerstrombelastbarkeit",
     "cont. current carrying capacity"},
    {"-bei Leitertemperatur", "- at conductor temperature", "-bei Leitertemperatur", "- at conductor temperature"},
    {"Berechnungsverfahren", "calculation method", "Berechnungsverfahren", "calculation method"},
    {"-mit Windgeschwindigkeit", "- with wind speed", "-mit Windgeschwindigkeit", "- with wind speed"},
    {"-mit Umgebungstemperatur", "- with ambient temperature", "-mit Umgebungstemperatur", "- with ambient temperature"},
    {"-mit Globalstrahlung", "- with solar heating", "-mit Globalstrahlung", "- with solar heating"},
    {"Leiterdaten 3", "conductor data 3", "Leiter-Daten 3", "conductor data 3"},
    {"Leiterdrahtanzahl", "conductor - number of wires", "-", "-"},
    {"Leiterdrahtdurchmesser", " - diameter of wire", "-", "-"},
    {"Leiterdrahtlagenanzahl", " - number of layers", "-", "-"},
    {"Leiterquerschnittsfläche", " - cross section area", "-", "-"},
    {"Materialdichte", " - density of material", "Materialdichte", "density of material"},
    {"spezifische Wärmekapazität", " - heat capacity", "spez. Wärmekapazität", "heat capacity"},
    {"T.-Koeffizient Wärmekapazität", " - temp.-coeff. heat capacity", "T.-Koeffizient Wärmekapazität",
     "temperature coeff. heat cap."},
    {"DC-Resistivität", " - DC-resistivity at 20°C", "DC-Resistivität", "DC-resistivity at 20°C"},
    {"linear. T-Koeff. DC-Resistivität", " - linear temp.-coeff. DC-resistivity.", "linear. T-Koeff. DC-Resistivität",
     "linear temp. coeff. DC-resistivity."},
    {"quadrat. T-Koeff. DC Resistivität", " - quadratic temp.-coeff. DC-resist.", "-", "-"},
    {"Trägerdrahtanzahl", "core - number of wires", "-", "-"},
    {"Trägerdrahtdurchmesser", " - diameter of wire", "-", "-"},
    {"Kerndurchmesser", " - diameter", "-", "-"},
    {"Kernquerschnitt", " - cross section area", "-", "-"},
    {"Materialdichte", " - density of material", "-", "-"},
    {"spezifische Wärmekapazität", " - heat capacity", "-", "-"},
    {"T.-Koeffizient Wärmekapazität", " - temp. coeff. heat cap.", "-", "-"},
    {"DC-Resistivität", " - DC-resistivity at 20°C", "-", "-"},
    {"linear. T-Koeff. DC-Resistivität", " - linear temp. coeff. DC-resistivity.", "-", "-"},
    {"quadrat. T-Koeff. DC Resistivität", " - quadrat. temp.-coeff. DC-resist.", "-", "-"},
};

// The column of the table for a kind and language; nullptr for any other.
const char* CaptionRow::*columnFor(std::int16_t tabellenart, std::int16_t sprache) {
    if (sprache != 1 && sprache != 2) return nullptr;
    if (tabellenart == 1) return sprache == 1 ? &CaptionRow::conductorGerman : &CaptionRow::conductorEnglish;
    if (tabellenart == 2) return sprache == 1 ? &CaptionRow::busbarGerman : &CaptionRow::busbarEnglish;
    return nullptr;
}

}  // namespace

void Datenblatt_Beschriftungen_setzen() {
    const core::ProgramState& s = core::state();
    const auto column = columnFor(s.Tabellenart, s.Sprache_Ausdruck);
    if (column == nullptr) return;
    for (int entry = 1; entry <= kCaptionEntries; ++entry) {
        if (const char* text = kCaptions[entry - 1].*column; text != nullptr)
            printState().Datenblatt_Beschriftung[entry] = QString::fromUtf8(text);
    }
}

const QString& Datenblatt_Beschriftung(int entry) { return printState().Datenblatt_Beschriftung.at(entry); }

}  // namespace zelvik::print
