#include "main_window/captions/captions.h"

#include <cstdint>
#include <vector>

// The chooser texts, page captions and data-sheet rows of both table kinds:
// one table of texts by control and one table of which kind shows which
// control, so that a text or a row cannot be mended for one kind and
// forgotten for the other. Each kind's step is made from the two.
namespace zelvik::captions {
namespace {

struct Texts {
    const char* german;
    const char* english;
};

// A control's text in each kind; a kind without text leaves the caption as it is.
struct KindText {
    Action action;
    const char* control;
    int index;
    Texts conductor;
    Texts busbar;
};

constexpr KindText both(const char* control, int index, const char* german, const char* english) {
    return {Action::SetCaption, control, index, {german, english}, {german, english}};
}
// The kinds' texts differ, if only by a blank.
constexpr KindText byKind(const char* control, int index, Texts conductor, Texts busbar) {
    return {Action::SetCaption, control, index, conductor, busbar};
}
constexpr KindText conductorsOnly(const char* control, int index, const char* german, const char* english) {
    return {Action::SetCaption, control, index, {german, english}, {nullptr, nullptr}};
}
// A page caption of the data sheet's tab control.
constexpr KindText pageText(int page, const char* german, const char* english) {
    return {Action::SetPageCaption, "SSTab3", page, {german, english}, {german, english}};
}

// Leave: that kind's step does not touch the control.
enum class Visibility : std::uint8_t { Show, Hide, Leave };

struct KindVisibility {
    const char* control;
    int index;
    Visibility conductor;
    Visibility busbar;
};

using enum Visibility;

// The texts users and their manuals know, slips included: the doubled opening
// brackets, "Koefficient" and "Resistiviät" in one kind only, the missing
// colon after the core's "Querschnittsfläche" and the unequal blanks around
// hyphens are kept as they are.
constexpr KindText kTexts[] = {
    byKind("Label34", kNoIndex, {"Seil-Tabellen", "Conductor tables"}, {"Stromschienen-Tabellen", "Busbar tables"}),
    byKind("Label37", kNoIndex, {"weitere Seil-Tabellen:", "More conductor tables:"},
           {"weitere Stromschienen-Tabellen:", "More busbar tables:"}),
    both("Command1", kNoIndex, "Tabellen-Auswahl", "Table selection"),
    byKind("Command3", kNoIndex, {"Neue Tabelle", "New conductor table"}, {"Neue Tabelle", "New busbar table"}),
    byKind("Command4", kNoIndex, {"Tabelle löschen", "Delete conductor table"},
           {"Tabelle löschen", "Delete busbar table"}),
    byKind("Command6", kNoIndex, {"Ausgewählte Tabelle löschen", "Delete selected conductor table"},
           {"Ausgewählte Tabelle löschen", "Delete selected busbar table"}),
    pageText(0, "Leiter-Daten 1", "conductor data 1"),
    both("Bezeichnung21", 4, "Querschnittsfläche:", "cross section area:"),
    both("Bezeichnung21", 24, "mm^2", "mm^2"),
    byKind("Bezeichnung21", 8, {"Seildurchmesser:", "total diameter:"}, {"Außendurchmesser:", "total diameter:"}),
    both("Bezeichnung21", 26, "mm", "mm"),
    byKind("Bezeichnung21", 6, {"Wandstärke:", "material thickness:"}, {"Wandstärke:", "material thickness"}),
    both("Bezeichnung21", 64, "mm", "mm"),
    byKind("Bezeichnung21", 10, {"Seilgewicht:", "weight:"}, {"Gewicht:", "weight:"}),
    both("Bezeichnung21", 28, "kg / km", "kg / km"),
    conductorsOnly("Bezeichnung21", 22, "rechnerische Bruchkraft:", "calc. breaking load:"),
    conductorsOnly("Bezeichnung21", 106, "kN", "kN"),
    both("Bezeichnung21", 49, "Elastizitätsmodul:", "modulus of elasticity:"),
    both("Bezeichnung21", 58, "kN/mm^2", "kN/mm^2"),
    both("Bezeichnung21", 47, "Wärmedehnzahl:", "thermal elongation coefficient:"),
    both("Bezeichnung21", 57, "10^-6/K", "10^-6/K"),
    pageText(1, "Leiter-Daten 2", "conductor data 2"),
    both("Bezeichnung21", 51, "DC-Widerstand bei 20°C:", "DC-resistance at 20°C:"),
    both("Bezeichnung21", 63, "Ohm/km", "Ohm/km"),
    both("Bezeichnung21", 98, "oder / und :", "or / and :"),
    byKind("Bezeichnung21", 102, {"( falls bekannt )", "(if known)"}, {"( falls bekannt )", "( if known )"}),
    conductorsOnly("Bezeichnung21", 100, "GMR - Geometrischer Ersatzradius:", "GMR - geometric mean radius:"),
    conductorsOnly("Bezeichnung21", 99, "mm", "mm"),
    conductorsOnly("Bezeichnung21", 12, "Frequenz AC-Widerstände:", "frequency AC-resistances:"),
    conductorsOnly("Bezeichnung21", 14, "AC-Widerstand 1 (niedrigster Wert):", "AC-resistance 1 (lowest value):"),
    conductorsOnly("Bezeichnung21", 73, "bei:", "at:"),
    conductorsOnly("Bezeichnung21", 16, "AC-Widerstand 2 (aufsteigender Wert):", "AC-resistance 2 ((ascending value):"),
    conductorsOnly("Bezeichnung21", 74, "bei:", "at:"),
    conductorsOnly("Bezeichnung21", 18, "AC-Widerstand 3 (aufsteigender Wert):", "AC-resistance 3 ((ascending value):"),
    conductorsOnly("Bezeichnung21", 75, "bei:", "at:"),
    conductorsOnly("Bezeichnung21", 20, "AC-Widerstand 4 (aufsteigender Wert):", "AC-resistance 4 ((ascending value):"),
    conductorsOnly("Bezeichnung21", 76, "bei:", "at:"),
    conductorsOnly("Bezeichnung21", 30, "AC-Widerstand 5 (aufsteigender Wert):", "AC-resistance 5 ((ascending value):"),
    conductorsOnly("Bezeichnung21", 77, "bei:", "at:"),
    conductorsOnly("Bezeichnung21", 31, "AC-Widerstand 6 ((höchster Wert):", "AC-resistance 6 ((highest value):"),
    conductorsOnly("Bezeichnung21", 82, "bei:", "at:"),
    both("Bezeichnung21", 53, "Dauerstrombelastbarkeit:", "maximum steady current load rating:"),
    both("Bezeichnung21", 61, "A", "A"),
    both("Bezeichnung21", 7, "- bei maximal zulässiger Seiltemperatur:", "- at max. permissible conductor temperature:"),
    both("Bezeichnung21", 60, "°C", "°C"),
    both("Label1000", 62, "Berechnungsverfahren Dauerstrombelastbarkeit:", "calculation method ampacity rating:"),
    both("Label1000", 130, "mit Windgeschwindigkeit:", "with windspeed:"),
    both("Label1000", 129, "m/s", "m/s"),
    both("Label1000", 16, "mit Umgebungstemperatur:", "with ambient temperature:"),
    both("Label1000", 60, "°C", "°C"),
    both("Label1000", 14, "mit Globalstrahlung:", "with solar radiation:"),
    both("Label1000", 17, "W/m2", "W/m2"),
    both("Bezeichnung21", 39, "Bemerkung:", "note:"),
    pageText(2, "Leiter-Daten 3", "conductor data 3"),
    both("Label1000", 138, "Leiter - ", "conductor -"),
    both("Label1000", 0, "Drahtanzahl:", "number of wires:"),
    both("Label1000", 1, "Drahtdurchmesser:", "diameter of wire:"),
    both("Label1000", 10, "mm", "mm"),
    both("Label1000", 2, "Drahtlagenanzahl:", "number of layers:"),
    both("Label1000", 3, "Querschnittsfläche:", "cross section area:"),
    both("Label1000", 5, "mm^2", "mm^2"),
    both("Label1000", 128, "Material-Dichte:", "density of material:"),
    both("Label1000", 140, "kg / m^3", "kg / m^3"),
    both("Label1000", 134, "Spezifische Wärmekapazität :", "heat capacity:"),
    both("Label1000", 141, "J / kg*K", "J / kg*K"),
    both("Label1000", 136, "Temperaturkoeffizient Wärmekap.:", "temperature coefficient heat cap.:"),
    both("Label1000", 142, "10^-4 / K", "10^-4 / K"),
    both("Label1000", 161, "DC-Resistivität b. 20°C:", "DC-resistivity at 20°C:"),
    both("Label1000", 163, "n", "n"),
    both("Label1000", 169, "W", "W"),
    both("Label1000", 170, "m", "m"),
    byKind("Label1000", 162, {"linearer T-Koeffizient DC-Resistivität:", "linear temperature coefficient DC-resist.:"},
           {"linearer Temperaturkoeffizient DC-Resist.:", "linear temperature coefficient DC-resist.:"}),
    both("Label1000", 164, "10^-3 / K", "10^-3 / K"),
    byKind("Label1000", 42, {"quadrat. T-Koefficient DC-Resistivität:", "quadratic t-coefficient DC-resist.:"},
           {"quadrat. T-Koeffizient DC-Resistivität:", "quadratic t-coefficient DC-resist.:"}),
    both("Label1000", 40, "10^-7 / K", "10^-7 / K"),
    byKind("Label1000", 139, {"Träger - ", "core-"}, {"Träger - ", "core -"}),
    both("Label1000", 6, "Drahtanzahl:", "number of wires:"),
    both("Label1000", 7, "Drahtdurchmesser:", "diameter of wire:"),
    both("Label1000", 4, "mm", "mm"),
    both("Label1000", 8, "Kerndurchmesser:", "core diameter:"),
    both("Label1000", 11, "mm", "mm"),
    both("Label1000", 9, "Querschnittsfläche", "cross section area:"),
    both("Label1000", 12, "mm^2", "mm^2"),
    both("Label1000", 133, "Material-Dichte:", "density of material:"),
    both("Label1000", 143, "kg / m^3", "kg / m^3"),
    both("Label1000", 135, "Spezifische Wärmekapazität :", "heat capacity:"),
    both("Label1000", 144, "J / kg*K", "J / kg*K"),
    both("Label1000", 137, "Temperaturkoeffizient Wärmekap.:", "temperature coefficient heat cap.:"),
    both("Label1000", 145, "10^-4 / K", "10^-4 / K"),
    both("Label1000", 165, "DC-Resistivität b. 20°C:", "DC-resistivity at 20°C:"),
    both("Label1000", 167, "n", "n"),
    both("Label1000", 171, "W", "W"),
    both("Label1000", 172, "m", "m"),
    byKind("Label1000", 166, {"linearer T-Koeffizient DC-Resistiviät:", "linear temperature coefficient DC-resist.:"},
           {"linearer Temperaturkoeffizient DC-Resist.:", "linear temperature coefficient DC-resist.:"}),
    both("Label1000", 168, "10^-3 / K", "10^-3 / K"),
    both("Label1000", 43, "quadrat. T-Koeffizient DC-Resistivität:", "quadratic t-coefficient DC-resist.:"),
    both("Label1000", 41, "10^-7 / K", "10^-7 / K"),
};

// Caption, display label and unit of a row go together.
constexpr KindVisibility kVisibility[] = {
    // first page
    {"Bezeichnung21", 4, Show, Show},
    {"Bezeichnung5", kNoIndex, Show, Show},
    {"Bezeichnung21", 24, Show, Show},
    {"Bezeichnung21", 8, Show, Show},
    {"Bezeichnung6", kNoIndex, Show, Show},
    {"Bezeichnung21", 26, Show, Show},
    {"Bezeichnung21", 6, Hide, Show},
    {"Label20", kNoIndex, Hide, Show},
    {"Bezeichnung21", 64, Hide, Show},
    {"Bezeichnung21", 10, Show, Show},
    {"Bezeichnung7", kNoIndex, Show, Show},
    {"Bezeichnung21", 28, Show, Show},
    {"Bezeichnung21", 22, Show, Leave},
    {"Label54", kNoIndex, Show, Leave},
    {"Bezeichnung21", 106, Show, Leave},
    {"Bezeichnung21", 49, Show, Hide},
    {"Bezeichnung13", kNoIndex, Show, Hide},
    {"Bezeichnung21", 58, Show, Hide},
    {"Bezeichnung21", 47, Show, Hide},
    {"Bezeichnung12", kNoIndex, Show, Hide},
    {"Bezeichnung21", 57, Show, Hide},
    // second page
    {"Bezeichnung21", 51, Show, Hide},
    {"Bezeichnung14", kNoIndex, Show, Hide},
    {"Bezeichnung21", 63, Show, Hide},
    {"Bezeichnung21", 98, Show, Hide},
    {"Bezeichnung21", 102, Show, Hide},
    {"Bezeichnung21", 100, Show, Leave},
    {"Label36", kNoIndex, Show, Leave},
    {"Bezeichnung21", 99, Show, Leave},
    {"Bezeichnung21", 53, Show, Show},
    {"Bezeichnung15", 0, Show, Show},
    {"Bezeichnung21", 61, Show, Show},
    {"Bezeichnung21", 7, Show, Show},
    {"Label67", kNoIndex, Show, Show},
    {"Bezeichnung21", 60, Show, Show},
    {"Label1000", 62, Show, Show},
    {"Bezeichnung15", 1, Show, Show},
    {"Label1000", 130, Show, Show},
    {"Bezeichnung15", 2, Show, Show},
    {"Label1000", 129, Show, Show},
    {"Label1000", 16, Show, Show},
    {"Bezeichnung15", 3, Show, Show},
    {"Label1000", 60, Show, Show},
    {"Label1000", 14, Show, Show},
    {"Bezeichnung15", 4, Show, Show},
    {"Label1000", 17, Show, Show},
    {"Bezeichnung21", 39, Show, Show},
    // third page
    {"Label1000", 138, Show, Hide},
    {"Label1000", 0, Show, Hide},
    {"Label7", kNoIndex, Show, Hide},
    {"Label1000", 1, Show, Hide},
    {"Label8", kNoIndex, Show, Hide},
    {"Label1000", 10, Show, Hide},
    {"Label1000", 2, Show, Hide},
    {"Label25", kNoIndex, Show, Hide},
    {"Label1000", 3, Show, Hide},
    {"Label27", kNoIndex, Show, Hide},
    {"Label1000", 5, Show, Hide},
    {"Label1000", 128, Show, Show},
    {"Label68", 0, Show, Show},
    {"Label1000", 140, Show, Show},
    {"Label1000", 134, Show, Show},
    {"Label68", 1, Show, Show},
    {"Label1000", 141, Show, Show},
    {"Label1000", 136, Show, Show},
    {"Label68", 2, Show, Show},
    {"Label1000", 142, Show, Show},
    {"Label1000", 161, Show, Show},
    {"Label68", 7, Show, Show},
    {"Label1000", 163, Show, Show},
    {"Label1000", 169, Show, Show},
    {"Label1000", 170, Show, Show},
    {"Label1000", 162, Show, Show},
    {"Label68", 8, Show, Show},
    {"Label1000", 164, Show, Show},
    {"Label1000", 42, Show, Hide},
    {"Label68", 11, Show, Hide},
    {"Label1000", 40, Show, Hide},
    {"Line4", 8, Show, Hide},
    {"Line4", 9, Show, Hide},
    {"Label1000", 139, Show, Hide},
    {"Label1000", 6, Show, Hide},
    {"Label9", kNoIndex, Show, Hide},
    {"Label1000", 7, Show, Hide},
    {"Label10", kNoIndex, Show, Hide},
    {"Label1000", 4, Show, Hide},
    {"Label1000", 8, Show, Hide},
    {"Label28", kNoIndex, Show, Hide},
    {"Label1000", 11, Show, Hide},
    {"Label1000", 9, Show, Hide},
    {"Label32", kNoIndex, Show, Hide},
    {"Label1000", 12, Show, Hide},
    {"Befehl3", 2, Show, Hide},
    {"Label1000", 133, Show, Hide},
    {"Label68", 3, Show, Hide},
    {"Label1000", 143, Show, Hide},
    {"Label1000", 135, Show, Hide},
    {"Label68", 4, Show, Hide},
    {"Label1000", 144, Show, Hide},
    {"Label1000", 137, Show, Hide},
    {"Label68", 5, Show, Hide},
    {"Label1000", 145, Show, Hide},
    {"Label1000", 165, Show, Hide},
    {"Label68", 9, Show, Hide},
    {"Label1000", 167, Show, Hide},
    {"Label1000", 171, Show, Hide},
    {"Label1000", 172, Show, Hide},
    {"Label1000", 166, Show, Hide},
    {"Label68", 10, Show, Hide},
    {"Label1000", 168, Show, Hide},
    {"Label1000", 43, Show, Hide},
    {"Label68", 12, Show, Hide},
    {"Label1000", 41, Show, Hide},
};

enum class Kind : std::uint8_t { Conductor, Busbar };

std::vector<CaptionSetting> stepOf(Kind kind) {
    std::vector<CaptionSetting> step;
    for (const KindText& row : kTexts) {
        const Texts& texts = kind == Kind::Conductor ? row.conductor : row.busbar;
        if (texts.german != nullptr)
            step.push_back({row.action, row.control, row.index, texts.german, texts.english});
    }
    for (const KindVisibility& row : kVisibility) {
        const Visibility visibility = kind == Kind::Conductor ? row.conductor : row.busbar;
        if (visibility != Leave)
            step.push_back(visibility == Show ? shown(row.control, row.index) : hidden(row.control, row.index));
    }
    return step;
}

}  // namespace

std::span<const CaptionSetting> conductorTableCaptions() {
    static const std::vector<CaptionSetting> step = stepOf(Kind::Conductor);
    return step;
}

std::span<const CaptionSetting> busbarTableCaptions() {
    static const std::vector<CaptionSetting> step = stepOf(Kind::Busbar);
    return step;
}

}  // namespace zelvik::captions
