#include "main_window/conductor_columns.h"

namespace zelvik::columns {

namespace {

using db::FieldType;
using form1_refs::at;
using form1_refs::B21;
using form1_refs::L1000;
using form1_refs::one;
using F = Form1;
using H = HandOverRule;

constexpr FieldType Text = FieldType::Text;
constexpr FieldType Integer = FieldType::Integer;
constexpr FieldType Single = FieldType::Single;
constexpr FieldType Double = FieldType::Double;
constexpr ColumnKind Both = ColumnKind::Both;
constexpr ColumnKind Conductor = ColumnKind::Conductor;
constexpr ColumnKind Busbar = ColumnKind::Busbar;
constexpr ColumnKind Reserve = ColumnKind::Reserve;

constexpr ShownFor kAny = ShownFor::Any;
constexpr ShownFor kConductor = ShownFor::ConductorTables;
constexpr ShownFor kBusbar = ShownFor::BusbarTables;
constexpr ShownFor kBoth = ShownFor::BothKinds;

constexpr CheckRule kNotEmpty = CheckRule::Nicht_leer;
constexpr CheckRule kNumberOrDash = CheckRule::Zahl_oder_Strich;

constexpr WriteRule kUpper = WriteRule::Grossschrift_oder_Strich;
constexpr WriteRule kText = WriteRule::Text_oder_Strich;
constexpr WriteRule kNumber = WriteRule::Zahl_oder_Null;
constexpr WriteRule kCode = WriteRule::Code_oder_Null;
constexpr WriteRule kZero = WriteRule::Immer_Null;
constexpr WriteRule kNotWritten = WriteRule::None;

constexpr DisplayRule Dash = DisplayRule::Dash;
constexpr DisplayRule DashMasked = DisplayRule::DashMasked;
constexpr DisplayRule Stored = DisplayRule::Stored;
constexpr DisplayRule Hidden = DisplayRule::Hidden;
constexpr DisplayRule HiddenDash = DisplayRule::HiddenDash;

constexpr SheetRule kOff = SheetRule::Absent;
constexpr SheetRule kDash = SheetRule::Dash;
constexpr SheetRule kDashBlanks = SheetRule::DashKeepingBlanks;
constexpr SheetRule kDashMasked = SheetRule::DashMasked;
constexpr SheetRule kFixed = SheetRule::Fixed;
constexpr SheetRule kNote = SheetRule::Note;

// What the reserve columns and the codes lack.
constexpr Controls kNoControls{nullptr, nullptr, kAny, {}, {}, nullptr};
constexpr CheckCaption kNoCaption{nullptr, false};
constexpr ByKind<WriteRule> kNeverWritten{kNotWritten, kNotWritten};
constexpr ByKind<DisplayRule> kNotDisplayed{DisplayRule::None, DisplayRule::None};
constexpr SheetPlace kNotOnSheet{0, 0, {kOff, kOff}};
constexpr HandOverPlace kNotHandedOver{0, H::None};

// Per column: the format (name, type, size, unit, kinds); the controls (input
// box, display label, pair shown for, caption and unit labels, heading); the
// check rule and the label it names; the write, display and sheet rules for
// conductor and busbar tables; the sheet place and the hand-over field.
constexpr std::array<Column, kColumnCount> kTable = {{
    {Id::Bezeichnung1, "Bezeichnung1", Text, 50, "-", Both,
     {one<&F::Text1>, one<&F::Bezeichnung1>, kAny, {}, {}, nullptr},
     kNotEmpty, {B21<1>, false}, {kUpper, kUpper}, {Stored, Stored},
     kNotOnSheet, {0, H::Text}},
    {Id::Bezeichnung2, "Bezeichnung2", Text, 50, "-", Both,
     {one<&F::Text2>, one<&F::Bezeichnung2>, kAny, {}, {}, nullptr},
     kNotEmpty, {B21<2>, false}, {kText, kText}, {Stored, Stored},
     kNotOnSheet, {50, H::Text}},
    {Id::Norm, "Norm", Text, 50, "-", Both,
     {one<&F::Text11>, one<&F::Bezeichnung54>, kAny, {}, {}, nullptr},
     kNotEmpty, {B21<40>, false}, {kText, kText}, {Stored, Stored},
     kNotOnSheet, {100, H::Text}},
    {Id::Normjahr, "Normjahr", Integer, 0, "year", Both,
     {one<&F::Text3>, one<&F::Bezeichnung3>, kAny, {}, {}, nullptr},
     kNumberOrDash, {B21<42>, false}, {kNumber, kNumber}, {Stored, Stored},
     kNotOnSheet, {150, H::Int16}},
    {Id::Normmonat, "Normmonat", Integer, 0, "month", Both,
     {one<&F::Text4>, one<&F::Bezeichnung4>, kAny, {}, {}, nullptr},
     kNumberOrDash, {B21<45>, false}, {kNumber, kNumber}, {Stored, Stored},
     kNotOnSheet, {152, H::Int16}},
    {Id::conductor_type, "conductor_type", Single, 0, "code", Both,
     {one<&F::Combo3>, nullptr, kAny, {}, {}, nullptr},
     CheckRule::TypeCode, {B21<62>, false}, {kCode, kCode}, kNotDisplayed,
     kNotOnSheet, {154, H::Code}},
    {Id::conductor_shape, "conductor_shape", Integer, 0, "code", Both,
     {one<&F::Combo2>, nullptr, kAny, {}, {}, nullptr},
     CheckRule::ShapeCode, {B21<66>, false}, {kCode, kCode}, kNotDisplayed,
     kNotOnSheet, {158, H::Code}},
    {Id::Seilquerschnitt, "Seilquerschnitt", Single, 0, "mm²", Both,
     {one<&F::Text5>, one<&F::Bezeichnung5>, kAny, {{B21<4>}}, {{B21<24>}}, nullptr},
     kNumberOrDash, {B21<4>, false}, {kNumber, kNumber}, {Dash, Dash},
     {5350, 2900, {kDash, kDash}}, {162, H::Single}},
    {Id::Seildurchmesser, "Seildurchmesser", Single, 0, "mm", Both,
     {one<&F::Text6>, one<&F::Bezeichnung6>, kAny, {{B21<8>}}, {{B21<26>}}, nullptr},
     kNumberOrDash, {B21<8>, false}, {kNumber, kNumber}, {Dash, Dash},
     {5650, 2900, {kDash, kDash}}, {166, H::Single}},
    {Id::TBBWandstaerke, "TBBWandstaerke", Single, 0, "mm", Busbar,
     {one<&F::Text25>, one<&F::Label20>, kBusbar, {{B21<6>}}, {{B21<64>}}, nullptr},
     kNumberOrDash, {B21<6>, false}, {kZero, kNumber}, {HiddenDash, Dash},
     {5950, 2900, {kOff, kDash}}, {170, H::Single}},
    {Id::Seilgewicht, "Seilgewicht", Single, 0, "kg/km", Both,
     {one<&F::Text7>, one<&F::Bezeichnung7>, kAny, {{B21<10>}}, {{B21<28>}}, nullptr},
     kNumberOrDash, {B21<10>, false}, {kNumber, kNumber}, {Dash, Dash},
     {5350, 8400, {kDash, kDash}}, {174, H::Single}},
    {Id::Res_56_single, "Res_56_single", Single, 0, "kN", Conductor,
     {one<&F::Text67>, one<&F::Label54>, kConductor, {{B21<22>}}, {{B21<106>}}, nullptr},
     kNumberOrDash, {B21<22>, false}, {kNumber, kNotWritten}, {Dash, Hidden},
     {5950, 2900, {kDash, kOff}}, {614, H::Single}},
    {Id::WDZ, "WDZ", Single, 0, "10^-6/K", Conductor,
     {one<&F::Text12>, one<&F::Bezeichnung12>, kConductor, {{B21<47>}}, {{B21<57>}}, nullptr},
     kNumberOrDash, {B21<47>, false}, {kNumber, kZero}, {Dash, Hidden},
     {5650, 8400, {kDash, kFixed}}, {178, H::Single}},
    {Id::EModul, "EModul", Single, 0, "kN/mm²", Conductor,
     {one<&F::Text13>, one<&F::Bezeichnung13>, kConductor, {{B21<49>}}, {{B21<58>}}, nullptr},
     kNumberOrDash, {B21<49>, false}, {kNumber, kZero}, {Dash, Hidden},
     {5950, 8400, {kDash, kFixed}}, {182, H::Single}},
    {Id::Bemerkung, "Bemerkung", Text, 250, "-", Both,
     {one<&F::Text17>, at<&F::Label68, 6>, kAny, {{B21<39>}}, {}, nullptr},
     CheckRule::None, kNoCaption, {kText, kText}, {Stored, Stored},
     {0, 2900, {kNote, kNote}}, {186, H::Text}},
    {Id::DCwiderstand20Leiter, "DCwiderstand20Leiter", Single, 0, "Ohm/km", Conductor,
     {one<&F::Text14>, one<&F::Bezeichnung14>, kConductor, {{B21<51>}}, {{B21<63>}}, nullptr},
     kNumberOrDash, {B21<51>, false}, {kNumber, kZero}, {Dash, Hidden},
     {7350, 3700, {kDash, kFixed}}, {436, H::Single}},
    {Id::GMR, "GMR", Single, 0, "mm", Conductor,
     {one<&F::Text8>, one<&F::Label36>, kConductor, {{B21<98>, B21<102>, B21<100>}}, {{B21<99>}}, nullptr},
     kNumberOrDash, {B21<100>, false}, {kNumber, kZero}, {Dash, Hidden},
     {7350, 8800, {kDash, kFixed}}, {440, H::Single}},
    {Id::ACR_Frequenz_Plendor, "ACR_Frequenz_Plendor", Single, 0, "Hz", Conductor,
     {one<&F::Text9>, one<&F::Label11>, kConductor, {{B21<12>}}, {{B21<33>}}, nullptr},
     kNumberOrDash, {B21<12>, false}, {kNumber, kZero}, {Dash, Hidden},
     {7650, 3700, {kDash, kFixed}}, {444, H::Single}},
    {Id::ACR1, "ACR1", Single, 0, "Ohm/km", Conductor,
     {one<&F::Text10>, one<&F::Label12>, kConductor, {{B21<14>}}, {{B21<34>}}, nullptr},
     kNumberOrDash, {B21<14>, false}, {kNumber, kZero}, {Dash, Hidden},
     {7950, 4500, {kDash, kFixed}}, {448, H::Single}},
    {Id::TACR1, "TACR1", Single, 0, "°C", Conductor,
     {one<&F::Text16>, one<&F::Label46>, kConductor, {{B21<73>}}, {{B21<50>}}, nullptr},
     kNumberOrDash, {B21<14>, true}, {kNumber, kZero}, {Dash, Hidden},
     {7950, 7400, {kDash, kOff}}, {452, H::Single}},
    {Id::ACR2, "ACR2", Single, 0, "Ohm/km", Conductor,
     {one<&F::Text24>, one<&F::Label13>, kConductor, {{B21<16>}}, {{B21<35>}}, nullptr},
     kNumberOrDash, {B21<16>, false}, {kNumber, kZero}, {Dash, Hidden},
     {8250, 4500, {kDash, kFixed}}, {456, H::Single}},
    {Id::TACR2, "TACR2", Single, 0, "°C", Conductor,
     {one<&F::Text30>, one<&F::Label48>, kConductor, {{B21<74>}}, {{B21<83>}}, nullptr},
     kNumberOrDash, {B21<16>, true}, {kNumber, kZero}, {Dash, Hidden},
     {8250, 7400, {kDash, kOff}}, {460, H::Single}},
    {Id::ACR3, "ACR3", Single, 0, "Ohm/km", Conductor,
     {one<&F::Text40>, one<&F::Label18>, kConductor, {{B21<18>}}, {{B21<36>}}, nullptr},
     kNumberOrDash, {B21<18>, false}, {kNumber, kZero}, {Dash, Hidden},
     {8550, 4500, {kDash, kFixed}}, {464, H::Single}},
    {Id::TACR3, "TACR3", Single, 0, "°C", Conductor,
     {one<&F::Text41>, one<&F::Label49>, kConductor, {{B21<75>}}, {{B21<84>}}, nullptr},
     kNumberOrDash, {B21<18>, true}, {kNumber, kZero}, {Dash, Hidden},
     {8550, 7400, {kDash, kOff}}, {468, H::Single}},
    {Id::ACR4, "ACR4", Single, 0, "Ohm/km", Conductor,
     {one<&F::Text42>, one<&F::Label26>, kConductor, {{B21<20>}}, {{B21<37>}}, nullptr},
     kNumberOrDash, {B21<20>, false}, {kNumber, kZero}, {Dash, Hidden},
     {8850, 4500, {kDash, kFixed}}, {472, H::Single}},
    {Id::TACR4, "TACR4", Single, 0, "°C", Conductor,
     {one<&F::Text49>, one<&F::Label51>, kConductor, {{B21<76>}}, {{B21<85>}}, nullptr},
     kNumberOrDash, {B21<20>, true}, {kNumber, kZero}, {Dash, Hidden},
     {8850, 7400, {kDash, kOff}}, {476, H::Single}},
    {Id::ACR5, "ACR5", Single, 0, "Ohm/km", Conductor,
     {one<&F::Text50>, one<&F::Label30>, kConductor, {{B21<30>}}, {{B21<38>}}, nullptr},
     kNumberOrDash, {B21<30>, false}, {kNumber, kZero}, {Dash, Hidden},
     {9150, 4500, {kDash, kFixed}}, {480, H::Single}},
    {Id::TACR5, "TACR5", Single, 0, "°C", Conductor,
     {one<&F::Text57>, one<&F::Label52>, kConductor, {{B21<77>}}, {{B21<91>}}, nullptr},
     kNumberOrDash, {B21<30>, true}, {kNumber, kZero}, {Dash, Hidden},
     {9150, 7400, {kDash, kOff}}, {484, H::Single}},
    {Id::ACR6, "ACR6", Single, 0, "Ohm/km", Conductor,
     {one<&F::Text58>, one<&F::Label42>, kConductor, {{B21<31>}}, {{B21<48>}}, nullptr},
     kNumberOrDash, {B21<31>, false}, {kNumber, kZero}, {Dash, Hidden},
     {9450, 4500, {kDash, kFixed}}, {488, H::Single}},
    {Id::TACR6, "TACR6", Single, 0, "°C", Conductor,
     {one<&F::Text59>, one<&F::Label53>, kConductor, {{B21<82>}}, {{B21<93>}}, nullptr},
     kNumberOrDash, {B21<31>, true}, {kNumber, kZero}, {Dash, Hidden},
     {9450, 7400, {kDash, kOff}}, {492, H::Single}},
    {Id::Stromstaerke, "Stromstaerke", Single, 0, "A", Both,
     {one<&F::Text15>, at<&F::Bezeichnung15, 0>, kAny, {}, {}, nullptr},
     CheckRule::None, kNoCaption, {kNumber, kNumber}, {Dash, Dash},
     {9750, 3700, {kDash, kDash}}, {496, H::Single}},
    {Id::seiltemp_max, "seiltemp_max", Single, 0, "°C", Both,
     {one<&F::Text31>, one<&F::Label67>, kAny, {}, {}, nullptr},
     CheckRule::None, kNoCaption, {kNumber, kNumber}, {Dash, Dash},
     {9750, 8800, {kDash, kDash}}, {500, H::Single}},
    {Id::Berechnungsverfahren, "Berechnungsverfahren", Text, 50, "-", Both,
     {at<&F::Text22, 0>, at<&F::Bezeichnung15, 1>, kAny, {}, {}, nullptr},
     CheckRule::None, kNoCaption, {kText, kText}, {Dash, Dash},
     {10050, 3700, {kDash, kDash}, 9}, kNotHandedOver},
    {Id::bei_Windgeschwindigkeit, "bei_Windgeschwindigkeit", Single, 0, "m/s", Both,
     {at<&F::Text22, 1>, at<&F::Bezeichnung15, 2>, kAny, {}, {}, nullptr},
     CheckRule::None, kNoCaption, {kNumber, kNumber}, {Dash, Dash},
     {10050, 8800, {kDash, kDash}}, kNotHandedOver},
    {Id::bei_Umgebungstemperatur, "bei_Umgebungstemperatur", Single, 0, "°C", Both,
     {at<&F::Text22, 2>, at<&F::Bezeichnung15, 3>, kAny, {}, {}, nullptr},
     CheckRule::None, kNoCaption, {kNumber, kNumber}, {Dash, Dash},
     {10350, 3700, {kDash, kDash}}, kNotHandedOver},
    {Id::bei_Globalstrahlung, "bei_Globalstrahlung", Text, 50, "W/m²", Both,
     {at<&F::Text22, 3>, at<&F::Bezeichnung15, 4>, kAny, {}, {}, nullptr},
     CheckRule::None, kNoCaption, {kNumber, kNumber}, {Dash, Dash},
     {10350, 8800, {kDashBlanks, kDashBlanks}}, kNotHandedOver},
    {Id::DrahtzahlLeiter, "DrahtzahlLeiter", Integer, 0, "-", Conductor,
     {one<&F::Text18>, one<&F::Label7>, kConductor, {{L1000<0>}}, {}, L1000<138>},
     kNumberOrDash, {L1000<0>, false}, {kNumber, kZero}, {Dash, Hidden},
     {11150, 4100, {kDash, kFixed}}, {504, H::Int16}},
    {Id::DrahtdurchmesserLeiter, "DrahtdurchmesserLeiter", Single, 0, "mm", Conductor,
     {one<&F::Text19>, one<&F::Label8>, kConductor, {{L1000<1>}}, {{L1000<10>}}, nullptr},
     kNumberOrDash, {L1000<1>, false}, {kNumber, kZero}, {Dash, Hidden},
     {11450, 4100, {kDash, kFixed}}, {506, H::Single}},
    {Id::DrahtlagenzahlLeiter, "DrahtlagenzahlLeiter", Integer, 0, "-", Conductor,
     {one<&F::Text26>, one<&F::Label25>, kConductor, {{L1000<2>}}, {}, nullptr},
     kNumberOrDash, {L1000<2>, false}, {kNumber, kZero}, {Dash, Hidden},
     {11750, 4100, {kDash, kFixed}}, {510, H::Int16}},
    {Id::Mantelquerschnitt, "Mantelquerschnitt", Single, 0, "mm²", Conductor,
     {one<&F::Text27>, one<&F::Label27>, kConductor, {{L1000<3>}}, {{L1000<5>}}, nullptr},
     kNumberOrDash, {L1000<3>, false}, {kNumber, kZero}, {Dash, Hidden},
     {12050, 4100, {kDash, kFixed}}, {512, H::Single}},
    {Id::Dichte_Leiterwerkstoff1, "Dichte_Leiterwerkstoff1", Double, 0, "kg/m³", Both,
     {one<&F::Text60>, at<&F::Label68, 0>, kBoth, {{L1000<128>}}, {{L1000<140>}}, nullptr},
     kNumberOrDash, {L1000<128>, false}, {kNumber, kNumber}, {Dash, Dash},
     {12350, 4100, {kDash, kDash}}, {516, H::DoubleOfSingle}},
    {Id::c_leiter20, "c_leiter20", Double, 0, "J/(kg·K)", Both,
     {one<&F::Text61>, at<&F::Label68, 1>, kBoth, {{L1000<134>}}, {{L1000<141>}}, nullptr},
     kNumberOrDash, {L1000<134>, false}, {kNumber, kNumber}, {Dash, Dash},
     {12650, 4100, {kDash, kDash}}, {524, H::DoubleOfSingle}},
    {Id::beta_leiter20, "beta_leiter20", Double, 0, "10^-4/K", Both,
     {one<&F::Text78>, at<&F::Label68, 2>, kBoth, {{L1000<136>}}, {{L1000<142>}}, nullptr},
     kNumberOrDash, {L1000<136>, false}, {kNumber, kNumber}, {Dash, Dash},
     {12950, 4100, {kDash, kDash}}, {532, H::DoubleOfSingle}},
    {Id::DC_Resist_Leiter, "DC_Resist_Leiter", Single, 0, "nOhm·m", Both,
     {one<&F::Text79>, at<&F::Label68, 7>, kBoth, {{L1000<161>}}, {{L1000<163>, L1000<169>, L1000<170>}}, nullptr},
     kNumberOrDash, {L1000<161>, false}, {kNumber, kNumber}, {Dash, Dash},
     {13250, 4100, {kDashMasked, kDash}}, {540, H::Single}},
    {Id::T_Koeff_DC_Resist_Leiter, "T_Koeff_DC_Resist_Leiter", Double, 0, "10^-3/K", Both,
     {one<&F::Text80>, at<&F::Label68, 8>, kBoth, {{L1000<162>}}, {{L1000<164>}}, nullptr},
     kNumberOrDash, {L1000<162>, false}, {kNumber, kNumber}, {Dash, Dash},
     {13550, 4100, {kDashMasked, kDash}}, {544, H::DoubleOfSingle}},
    {Id::T_KoeffQuadrat_DC_resistivity20_Leiter, "T_KoeffQuadrat_DC_resistivity20_Leiter", Double, 0, "10^-7/K²", Conductor,
     {one<&F::Text81>, at<&F::Label68, 11>, kConductor, {{L1000<42>}}, {{L1000<40>}}, nullptr},
     kNumberOrDash, {L1000<42>, false}, {kNumber, kNumber}, {Dash, Hidden},
     {13850, 4100, {kDash, kFixed}}, {552, H::Single}},
    {Id::DrahtzahlTraeger, "DrahtzahlTraeger", Integer, 0, "-", Conductor,
     {one<&F::Text20>, one<&F::Label9>, kConductor, {{L1000<6>}}, {}, L1000<139>},
     kNumberOrDash, {L1000<6>, false}, {kNumber, kZero}, {Dash, Hidden},
     {11150, 9100, {kDash, kFixed}}, {556, H::Int16}},
    {Id::DrahtdurchmesserTraeger, "DrahtdurchmesserTraeger", Single, 0, "mm", Conductor,
     {one<&F::Text21>, one<&F::Label10>, kConductor, {{L1000<7>}}, {{L1000<4>}}, nullptr},
     kNumberOrDash, {L1000<7>, false}, {kNumber, kZero}, {Dash, Hidden},
     {11450, 9100, {kDash, kFixed}}, {558, H::Single}},
    {Id::KerndurchmesserTraeger, "KerndurchmesserTraeger", Single, 0, "mm", Conductor,
     {one<&F::Text28>, one<&F::Label28>, kConductor, {{L1000<8>}}, {{L1000<11>}}, nullptr},
     kNumberOrDash, {L1000<8>, false}, {kNumber, kZero}, {Dash, Hidden},
     {11750, 9100, {kDash, kFixed}}, {562, H::Single}},
    {Id::KernquerschnittTraeger, "KernquerschnittTraeger", Single, 0, "mm²", Conductor,
     {one<&F::Text29>, one<&F::Label32>, kConductor, {{L1000<9>}}, {{L1000<12>}}, nullptr},
     kNumberOrDash, {L1000<9>, false}, {kNumber, kZero}, {Dash, Hidden},
     {12050, 9100, {kDash, kFixed}}, {566, H::Single}},
    {Id::Dichte_Traegerwerkstoff1, "Dichte_Traegerwerkstoff1", Double, 0, "kg/m³", Conductor,
     {one<&F::Text82>, at<&F::Label68, 3>, kConductor, {{L1000<133>}}, {{L1000<143>}}, nullptr},
     kNumberOrDash, {L1000<133>, false}, {kNumber, kZero}, {Dash, Hidden},
     {12350, 9100, {kDash, kFixed}}, {570, H::DoubleOfSingle}},
    {Id::c_traeger20, "c_traeger20", Double, 0, "J/(kg·K)", Conductor,
     {one<&F::Text83>, at<&F::Label68, 4>, kConductor, {{L1000<135>}}, {{L1000<144>}}, nullptr},
     kNumberOrDash, {L1000<135>, false}, {kNumber, kZero}, {Dash, Hidden},
     {12650, 9100, {kDash, kFixed}}, {578, H::DoubleOfSingle}},
    {Id::beta_traeger20, "beta_traeger20", Double, 0, "10^-4/K", Conductor,
     {one<&F::Text84>, at<&F::Label68, 5>, kConductor, {{L1000<137>}}, {{L1000<145>}}, nullptr},
     kNumberOrDash, {L1000<137>, false}, {kNumber, kZero}, {Dash, Hidden},
     {12950, 9100, {kDash, kFixed}}, {586, H::DoubleOfSingle}},
    {Id::DC_Resist_traeger, "DC_Resist_traeger", Double, 0, "nOhm·m", Conductor,
     {one<&F::Text85>, at<&F::Label68, 9>, kConductor, {{L1000<165>}}, {{L1000<167>, L1000<171>, L1000<172>}}, nullptr},
     kNumberOrDash, {L1000<165>, false}, {kNumber, kZero}, {DashMasked, Hidden},
     {13250, 9100, {kDashMasked, kFixed}}, {594, H::Single}},
    {Id::T_Koeff_DC_Resist_traeger, "T_Koeff_DC_Resist_traeger", Double, 0, "10^-3/K", Conductor,
     {one<&F::Text86>, at<&F::Label68, 10>, kConductor, {{L1000<166>}}, {{L1000<168>}}, nullptr},
     kNumberOrDash, {L1000<166>, false}, {kNumber, kZero}, {Dash, Hidden},
     {13550, 9100, {kDashMasked, kFixed}}, {598, H::DoubleOfSingle}},
    {Id::T_KoeffQuadrat_DC_resistivity20_Traeger, "T_KoeffQuadrat_DC_resistivity20_Traeger", Double, 0, "10^-7/K²", Conductor,
     {one<&F::Text87>, at<&F::Label68, 12>, kConductor, {{L1000<43>}}, {{L1000<41>}}, nullptr},
     kNumberOrDash, {L1000<43>, false}, {kNumber, kZero}, {Dash, Hidden},
     {13850, 9100, {kDash, kFixed}}, {606, H::Single}},
    {Id::Res_57_single, "Res_57_single", Single, 0, "-", Reserve,
     kNoControls,
     CheckRule::None, kNoCaption, kNeverWritten, kNotDisplayed,
     kNotOnSheet, kNotHandedOver},
    {Id::Res_58_single, "Res_58_single", Single, 0, "-", Reserve,
     kNoControls,
     CheckRule::None, kNoCaption, kNeverWritten, kNotDisplayed,
     kNotOnSheet, kNotHandedOver},
    {Id::Res_59_single, "Res_59_single", Single, 0, "-", Reserve,
     kNoControls,
     CheckRule::None, kNoCaption, kNeverWritten, kNotDisplayed,
     kNotOnSheet, kNotHandedOver},
    {Id::Res_60_double, "Res_60_double", Double, 0, "-", Reserve,
     kNoControls,
     CheckRule::None, kNoCaption, kNeverWritten, kNotDisplayed,
     kNotOnSheet, kNotHandedOver},
    {Id::Res_61_double, "Res_61_double", Double, 0, "-", Reserve,
     kNoControls,
     CheckRule::None, kNoCaption, kNeverWritten, kNotDisplayed,
     kNotOnSheet, kNotHandedOver},
    {Id::Res_62_double, "Res_62_double", Double, 0, "-", Reserve,
     kNoControls,
     CheckRule::None, kNoCaption, kNeverWritten, kNotDisplayed,
     kNotOnSheet, kNotHandedOver},
    {Id::Res_63_double, "Res_63_double", Double, 0, "-", Reserve,
     kNoControls,
     CheckRule::None, kNoCaption, kNeverWritten, kNotDisplayed,
     kNotOnSheet, kNotHandedOver},
    {Id::Res_64_double, "Res_64_double", Double, 0, "-", Reserve,
     kNoControls,
     CheckRule::None, kNoCaption, kNeverWritten, kNotDisplayed,
     kNotOnSheet, kNotHandedOver},
    {Id::Res_65_double, "Res_65_double", Double, 0, "-", Reserve,
     kNoControls,
     CheckRule::None, kNoCaption, kNeverWritten, kNotDisplayed,
     kNotOnSheet, kNotHandedOver},
    {Id::Res_66_double, "Res_66_double", Double, 0, "-", Reserve,
     kNoControls,
     CheckRule::None, kNoCaption, kNeverWritten, kNotDisplayed,
     kNotOnSheet, kNotHandedOver},
    {Id::Res_67_double, "Res_67_double", Double, 0, "-", Reserve,
     kNoControls,
     CheckRule::None, kNoCaption, kNeverWritten, kNotDisplayed,
     kNotOnSheet, kNotHandedOver},
}};

constexpr bool inIdOrder() {
    for (std::size_t index = 0; index < kTable.size(); ++index)
        if (indexOf(kTable[index].id) != index) return false;
    return true;
}
static_assert(inIdOrder(), "the rows follow the order of Id");

}  // namespace

const std::array<Column, kColumnCount> kColumns = kTable;

}  // namespace zelvik::columns
