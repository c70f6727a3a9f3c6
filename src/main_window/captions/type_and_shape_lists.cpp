#include "main_window/captions/captions.h"

namespace zelvik::captions {
namespace {

constexpr ListEntry kConductorTypes[] = {
    {" Leiterart nicht definiert",
     " conductor type not defined "},
    {" Homogener, mono-metallischer Leiter aus nichtmagnet. Werkstoff (Bsp. AL1 - AL7)",
     " homogenous, monometallic, non ferrous conductor ( e.g. AL1 - AL7)"},
    {" Verbundleiter mit Kern aus magnetischen Material / Stahl (Bsp. ACSR)",
     " bimetallic steel-cored conductor (e.g. ACSR)"},
    {" Kreisring-Stromschiene",
     " tubular busbar"},
    {" Verbundleiter mit Kern aus nicht magnetischen Material (Bsp. ACCR , ACCC)",
     " composite core conductor with non ferrous core (e.g. ACCR / ACCC)"},
};

constexpr ListEntry kConductorShapes[] = {
    {" Art der Leiteroberfläche nicht definiert",
     " conductor shape is not defined"},
    {" Leiterseil mit Runddrähten in der äußeren Lage",
     " conductor with round wires in outer strand"},
    {" Stromschiene oder Leiterseil mit glatter Oberfläche in der äußeren Lage (Bsp. Trapezoid-Drähte)",
     " conductor with smooth shape or smooth wires in outer strand (e.g. trapezoid wires)"},
};

}  // namespace

std::span<const ListEntry> conductorTypeEntries() { return kConductorTypes; }
std::span<const ListEntry> conductorShapeEntries() { return kConductorShapes; }

}  // namespace zelvik::captions
