#include "print/data_sheet_layout.h"

namespace zelvik::print::sheet {

namespace {

constexpr VerticalLine kIdentificationVerticals[] = {{2700, 2600, 4100}, {7800, 3600, 4100}, {9000, 3600, 4100}};
constexpr int kIdentificationHorizontals[] = {3100, 3600};
constexpr Label kIdentificationLabels[] = {{2850, 900, 2}, {3350, 900, 3}, {3850, 900, 4}, {3850, 8000, 5}};

constexpr VerticalLine kBlock1Verticals[] = {{2700, 4600, 6700}, {5800, 5200, 6100}, {8200, 5200, 6100}};
constexpr int kBlock1Horizontals[] = {4600, 4900, 5200, 5500, 5800, 6100};

constexpr VerticalLine kBlock2Verticals[] = {
    {3500, 7200, 7800}, {6000, 7200, 7800}, {8600, 7200, 7500}, {4300, 7800, 9600},
    {3500, 9600, 10500}, {6000, 9600, 10500}, {8600, 9600, 10500},
};
constexpr int kBlock2Horizontals[] = {7200, 7500, 7800, 8100, 8400, 8700, 9000, 9300, 9600, 9900, 10200};

constexpr VerticalLine kBlock3Verticals[] = {{3900, 11000, 14000}, {5800, 11000, 14000}, {8900, 11000, 14000}};
constexpr int kBlock3Horizontals[] = {11000, 11300, 11600, 11900, 12200, 12500, 12800, 13100, 13400, 13700};

constexpr const char* kOhmPerKm = "Ohm / km";
constexpr const char* kCelsius = "°C";

// Conductor tables.
constexpr Label kConductorBlock1Labels[] = {
    {4750, 900, 7}, {5050, 900, 8}, {5350, 900, 9}, {5350, 5900, 12}, {5650, 900, 10},
    {5650, 5900, 14}, {5950, 900, 13}, {5950, 5900, 15}, {6400, 900, 16},
};
constexpr Unit kConductorBlock1Units[] = {
    {5350, 4800, "mm^2"}, {5350, 9500, "kg / km"}, {5650, 4800, "mm"},
    {5650, 9500, "10^-6/K"}, {5950, 4800, "kN"}, {5950, 9500, "kN /mm^2"},
};

constexpr Label kConductorBlock2Labels[] = {
    {7350, 900, 18}, {7350, 6100, 19}, {7650, 900, 20},
    {7950, 900, 21}, {7950, 6900, 22}, {8250, 900, 23}, {8250, 6900, 24}, {8550, 900, 25}, {8550, 6900, 26},
    {8850, 900, 27}, {8850, 6900, 28}, {9150, 900, 29}, {9150, 6900, 30}, {9450, 900, 31}, {9450, 6900, 32},
    {9750, 900, 33}, {9750, 6200, 34}, {10050, 900, 35}, {10050, 6200, 36}, {10350, 900, 37}, {10350, 6200, 38},
};
constexpr Unit kConductorBlock2Units[] = {
    {7350, 4800, kOhmPerKm}, {7350, 10000, "mm"}, {7650, 4800, "Hz"},
    {7950, 5800, kOhmPerKm}, {7950, 8400, kCelsius}, {8250, 5800, kOhmPerKm}, {8250, 8400, kCelsius},
    {8550, 5800, kOhmPerKm}, {8550, 8400, kCelsius}, {8850, 5800, kOhmPerKm}, {8850, 8400, kCelsius},
    {9150, 5800, kOhmPerKm}, {9150, 8400, kCelsius}, {9450, 5800, kOhmPerKm}, {9450, 8400, kCelsius},
    {9750, 4800, "A"}, {9750, 10000, kCelsius}, {10050, 10000, "m/s"}, {10350, 4800, kCelsius}, {10350, 10000, "W/qm"},
};

constexpr Label kConductorBlock3Labels[] = {
    {11150, 900, 40}, {11150, 5900, 50}, {11450, 900, 41}, {11450, 5900, 51}, {11750, 900, 42}, {11750, 5900, 52},
    {12050, 900, 43}, {12050, 5900, 53}, {12350, 900, 44}, {12350, 5900, 54}, {12650, 900, 45}, {12650, 5900, 55},
    {12950, 900, 46}, {12950, 5900, 56}, {13250, 900, 47}, {13250, 5900, 57}, {13550, 900, 48}, {13550, 5900, 58},
    {13850, 900, 49}, {13850, 5900, 59},
};
constexpr Unit kMaterialUnitsLeft[] = {
    {12350, 4800, "kg / m^3"}, {12650, 4800, "J / kg*K"}, {12950, 4800, "10^-4 / K"},
    {13250, 4800, "nOhm * m"}, {13550, 4800, "10^-3 / K"},
};
constexpr Unit kConductorBlock3Units[] = {
    {11450, 4800, "mm"}, {11450, 9800, "mm"}, {11750, 9800, "mm"}, {12050, 4800, "mm^2"}, {12050, 9800, "mm^2"},
    {12350, 4800, "kg / m^3"}, {12350, 9800, "kg / m^3"}, {12650, 4800, "J / kg*K"}, {12650, 9800, "J / kg*K"},
    {12950, 4800, "10^-4 / K"}, {12950, 9800, "10^-4 / K"}, {13250, 4800, "nOhm * m"}, {13250, 9800, "nOhm * m"},
    {13550, 4800, "10^-3 / K"}, {13550, 9800, "10^-3 / K"}, {13850, 4800, "10^-7 / K^2"}, {13850, 9800, "10^-7 / K^2"},
};

// Busbar tables: the rows that do not apply carry "-" or empty captions, without colon or unit.
constexpr Label kBusbarBlock1Labels[] = {
    {4750, 900, 7}, {5050, 900, 8}, {5350, 900, 9}, {5350, 5900, 12}, {5650, 900, 10},
    {5650, 5900, 14, false}, {5950, 900, 11}, {5950, 5900, 15, false}, {6400, 900, 16},
};
constexpr Unit kBusbarBlock1Units[] = {{5350, 4800, "mm^2"}, {5350, 9500, "kg / km"}, {5650, 4800, "mm"}, {5950, 4800, "mm"}};

constexpr Label kBusbarBlock2Labels[] = {
    {7350, 900, 18, false}, {7350, 6100, 19, false}, {7650, 900, 20, false},
    {7950, 900, 21, false}, {8250, 900, 23, false}, {8550, 900, 25, false},
    {8850, 900, 27, false}, {9150, 900, 29, false}, {9450, 900, 31, false},
    {9750, 900, 33}, {9750, 6200, 34}, {10050, 900, 35}, {10050, 6200, 36}, {10350, 900, 37}, {10350, 6200, 38},
};
constexpr Unit kBusbarBlock2Units[] = {
    {9750, 4800, "A"}, {9750, 10000, kCelsius}, {10050, 10000, "m/s"}, {10350, 4800, kCelsius}, {10350, 10000, "W/qm"},
};

constexpr Label kBusbarBlock3Labels[] = {
    {11150, 900, 40, false}, {11150, 5900, 50, false}, {11450, 900, 41, false}, {11450, 5900, 51, false},
    {11750, 900, 42, false}, {11750, 5900, 52, false}, {12050, 900, 43, false}, {12050, 5900, 53, false},
    {12350, 900, 44}, {12350, 5900, 54, false}, {12650, 900, 45}, {12650, 5900, 55, false},
    {12950, 900, 46}, {12950, 5900, 56, false}, {13250, 900, 47}, {13250, 5900, 57, false},
    {13550, 900, 48}, {13550, 5900, 58, false}, {13850, 900, 49, false}, {13850, 5900, 59, false},
};

constexpr Block kIdentification{{800, 2600, 10800, 4100}, kIdentificationVerticals, kIdentificationHorizontals,
                                0, 0, kIdentificationLabels, {}};

constexpr Box kBlock1Box{800, 4300, 10800, 6700};
constexpr Box kBlock2Box{800, 6900, 10800, 10500};
constexpr Box kBlock3Box{800, 10700, 10800, 14000};

constexpr Block kConductorBlocks[] = {
    {kBlock1Box, kBlock1Verticals, kBlock1Horizontals, 6, 4450, kConductorBlock1Labels, kConductorBlock1Units},
    {kBlock2Box, kBlock2Verticals, kBlock2Horizontals, 17, 7050, kConductorBlock2Labels, kConductorBlock2Units},
    {kBlock3Box, kBlock3Verticals, kBlock3Horizontals, 39, 10850, kConductorBlock3Labels, kConductorBlock3Units},
};

constexpr Block kBusbarBlocks[] = {
    {kBlock1Box, kBlock1Verticals, kBlock1Horizontals, 6, 4450, kBusbarBlock1Labels, kBusbarBlock1Units},
    {kBlock2Box, kBlock2Verticals, kBlock2Horizontals, 17, 7050, kBusbarBlock2Labels, kBusbarBlock2Units},
    {kBlock3Box, kBlock3Verticals, kBlock3Horizontals, 39, 10850, kBusbarBlock3Labels, kMaterialUnitsLeft},
};

}  // namespace

const Block& identification() { return kIdentification; }

std::span<const Block> blocks(std::int16_t tabellenart) {
    if (tabellenart == 1) return kConductorBlocks;
    if (tabellenart == 2) return kBusbarBlocks;
    return {};
}

}  // namespace zelvik::print::sheet
