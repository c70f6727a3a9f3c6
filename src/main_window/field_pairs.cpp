#include "main_window/field_pairs.h"

namespace zelvik::field_panel {

namespace {

using form1_refs::at;
using form1_refs::B21;
using form1_refs::L1000;
using form1_refs::one;
using F = Form1;

constexpr ShownFor kAny = ShownFor::Any;
constexpr ShownFor kConductor = ShownFor::ConductorTables;
constexpr ShownFor kBusbar = ShownFor::BusbarTables;
constexpr ShownFor kBoth = ShownFor::BothKinds;

constexpr FieldPair kFieldPairs[] = {
    // header
    {one<&F::Text1>, one<&F::Bezeichnung1>, kAny, {}, {}},
    {one<&F::Text2>, one<&F::Bezeichnung2>, kAny, {}, {}},
    {one<&F::Text11>, one<&F::Bezeichnung54>, kAny, {}, {}},
    {one<&F::Text3>, one<&F::Bezeichnung3>, kAny, {}, {}},
    {one<&F::Text4>, one<&F::Bezeichnung4>, kAny, {}, {}},
    // first page
    {one<&F::Text5>, one<&F::Bezeichnung5>, kAny, {}, {}},
    {one<&F::Text6>, one<&F::Bezeichnung6>, kAny, {}, {}},
    {one<&F::Text25>, one<&F::Label20>, kBusbar, {{B21<6>}}, {{B21<64>}}},
    {one<&F::Text7>, one<&F::Bezeichnung7>, kAny, {}, {}},
    {one<&F::Text13>, one<&F::Bezeichnung13>, kConductor, {{B21<49>}}, {{B21<58>}}},
    {one<&F::Text12>, one<&F::Bezeichnung12>, kConductor, {{B21<47>}}, {{B21<57>}}},
    {one<&F::Text67>, one<&F::Label54>, kConductor, {{B21<22>}}, {{B21<106>}}},
    {one<&F::Text17>, at<&F::Label68, 6>, kAny, {}, {}},
    // second page
    {one<&F::Text14>, one<&F::Bezeichnung14>, kConductor, {{B21<51>}}, {{B21<63>}}},
    {one<&F::Text8>, one<&F::Label36>, kConductor, {{B21<98>, B21<102>, B21<100>}}, {{B21<99>}}},
    {one<&F::Text9>, one<&F::Label11>, kConductor, {{B21<12>}}, {{B21<33>}}},
    {one<&F::Text10>, one<&F::Label12>, kConductor, {{B21<14>}}, {{B21<34>}}},
    {one<&F::Text16>, one<&F::Label46>, kConductor, {{B21<73>}}, {{B21<50>}}},
    {one<&F::Text24>, one<&F::Label13>, kConductor, {{B21<16>}}, {{B21<35>}}},
    {one<&F::Text30>, one<&F::Label48>, kConductor, {{B21<74>}}, {{B21<83>}}},
    {one<&F::Text40>, one<&F::Label18>, kConductor, {{B21<18>}}, {{B21<36>}}},
    {one<&F::Text41>, one<&F::Label49>, kConductor, {{B21<75>}}, {{B21<84>}}},
    {one<&F::Text42>, one<&F::Label26>, kConductor, {{B21<20>}}, {{B21<37>}}},
    {one<&F::Text49>, one<&F::Label51>, kConductor, {{B21<76>}}, {{B21<85>}}},
    {one<&F::Text50>, one<&F::Label30>, kConductor, {{B21<30>}}, {{B21<38>}}},
    {one<&F::Text57>, one<&F::Label52>, kConductor, {{B21<77>}}, {{B21<91>}}},
    {one<&F::Text58>, one<&F::Label42>, kConductor, {{B21<31>}}, {{B21<48>}}},
    {one<&F::Text59>, one<&F::Label53>, kConductor, {{B21<82>}}, {{B21<93>}}},
    {one<&F::Text15>, at<&F::Bezeichnung15, 0>, kAny, {}, {}},
    {one<&F::Text31>, one<&F::Label67>, kAny, {}, {}},
    {at<&F::Text22, 0>, at<&F::Bezeichnung15, 1>, kAny, {}, {}},
    {at<&F::Text22, 2>, at<&F::Bezeichnung15, 3>, kAny, {}, {}},
    {at<&F::Text22, 1>, at<&F::Bezeichnung15, 2>, kAny, {}, {}},
    {at<&F::Text22, 3>, at<&F::Bezeichnung15, 4>, kAny, {}, {}},
    // third page: conductor part and its material
    {one<&F::Text18>, one<&F::Label7>, kConductor, {{L1000<0>}}, {}},
    {one<&F::Text19>, one<&F::Label8>, kConductor, {{L1000<1>}}, {{L1000<10>}}},
    {one<&F::Text26>, one<&F::Label25>, kConductor, {{L1000<2>}}, {}},
    {one<&F::Text27>, one<&F::Label27>, kConductor, {{L1000<3>}}, {{L1000<5>}}},
    {one<&F::Text60>, at<&F::Label68, 0>, kBoth, {{L1000<128>}}, {{L1000<140>}}},
    {one<&F::Text61>, at<&F::Label68, 1>, kBoth, {{L1000<134>}}, {{L1000<141>}}},
    {one<&F::Text78>, at<&F::Label68, 2>, kBoth, {{L1000<136>}}, {{L1000<142>}}},
    {one<&F::Text79>, at<&F::Label68, 7>, kBoth, {{L1000<161>}}, {{L1000<163>, L1000<169>, L1000<170>}}},
    {one<&F::Text80>, at<&F::Label68, 8>, kBoth, {{L1000<162>}}, {{L1000<164>}}},
    {one<&F::Text81>, at<&F::Label68, 11>, kConductor, {{L1000<42>}}, {{L1000<40>}}},
    // third page: core and its material
    {one<&F::Text20>, one<&F::Label9>, kConductor, {{L1000<6>}}, {}},
    {one<&F::Text21>, one<&F::Label10>, kConductor, {{L1000<7>}}, {{L1000<4>}}},
    {one<&F::Text28>, one<&F::Label28>, kConductor, {{L1000<8>}}, {{L1000<11>}}},
    {one<&F::Text29>, one<&F::Label32>, kConductor, {{L1000<9>}}, {{L1000<12>}}},
    {one<&F::Text82>, at<&F::Label68, 3>, kConductor, {{L1000<133>}}, {{L1000<143>}}},
    {one<&F::Text83>, at<&F::Label68, 4>, kConductor, {{L1000<135>}}, {{L1000<144>}}},
    {one<&F::Text84>, at<&F::Label68, 5>, kConductor, {{L1000<137>}}, {{L1000<145>}}},
    {one<&F::Text85>, at<&F::Label68, 9>, kConductor, {{L1000<165>}}, {{L1000<167>, L1000<171>, L1000<172>}}},
    {one<&F::Text86>, at<&F::Label68, 10>, kConductor, {{L1000<166>}}, {{L1000<168>}}},
    {one<&F::Text87>, at<&F::Label68, 12>, kConductor, {{L1000<43>}}, {{L1000<41>}}},
};

}  // namespace

std::span<const FieldPair> fieldPairs() { return kFieldPairs; }

bool isSwitched(ShownFor shownFor, std::int16_t tabellenart) {
    return shownFor == ShownFor::Any || tabellenart == 1 || tabellenart == 2;
}

bool applies(ShownFor shownFor, std::int16_t tabellenart) {
    switch (shownFor) {
    case ShownFor::Any:
    case ShownFor::BothKinds:
        return true;
    case ShownFor::ConductorTables:
        return tabellenart == 1;
    case ShownFor::BusbarTables:
        return tabellenart == 2;
    }
    return false;
}

}  // namespace zelvik::field_panel
