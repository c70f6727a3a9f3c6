#include "main_window/form1_design.h"

namespace zelvik::form1_design {
namespace {

// The table chooser in Picture2; the 63 table buttons stand in three columns of 21.
constexpr ControlRow kChooser[] = {
    {"Label34", forms::kNoIndex, in("Picture2"), 0, 0, 15285, 450, Look::ChooserHeading, "Seiltabellen-Auswahl"},
    {"Option1", 0, in("Picture2"), 200, 10300, 5000, 300, Look::Button, "Seilgruppe (0) - nicht verwenden !"},
    {"Option1", 1, in("Picture2"), 200, 700, 5000, 300, Look::Button, "Seilgruppe (1)"},
    {"Option1", 2, in("Picture2"), 200, 1100, 5000, 300, Look::Button, "Seilgruppe (2)"},
    {"Option1", 3, in("Picture2"), 200, 1500, 5000, 300, Look::Button, "Seilgruppe (3)"},
    {"Option1", 4, in("Picture2"), 200, 1900, 5000, 300, Look::Button, "Seilgruppe (4)"},
    {"Option1", 5, in("Picture2"), 200, 2300, 5000, 300, Look::Button, "Seilgruppe (5)"},
    {"Option1", 6, in("Picture2"), 200, 2700, 5000, 300, Look::Button, "Seilgruppe (6)"},
    {"Option1", 7, in("Picture2"), 200, 3100, 5000, 300, Look::Button, "Seilgruppe (7)"},
    {"Option1", 8, in("Picture2"), 200, 3500, 5000, 300, Look::Button, "Seilgruppe (8)"},
    {"Option1", 9, in("Picture2"), 200, 3900, 5000, 300, Look::Button, "Seilgruppe (9)"},
    {"Option1", 10, in("Picture2"), 200, 4300, 5000, 300, Look::Button, "Seilgruppe (10)"},
    {"Option1", 11, in("Picture2"), 200, 4700, 5000, 300, Look::Button, "Seilgruppe (11)"},
    {"Option1", 12, in("Picture2"), 200, 5100, 5000, 300, Look::Button, "Seilgruppe (12)"},
    {"Option1", 13, in("Picture2"), 200, 5500, 5000, 300, Look::Button, "Seilgruppe (13)"},
    {"Option1", 14, in("Picture2"), 200, 5900, 5000, 300, Look::Button, "Seilgruppe (14)"},
    {"Option1", 15, in("Picture2"), 200, 6300, 5000, 300, Look::Button, "Seilgruppe (15)"},
    {"Option1", 16, in("Picture2"), 200, 6700, 5000, 300, Look::Button, "Seilgruppe (16)"},
    {"Option1", 17, in("Picture2"), 200, 7100, 5000, 300, Look::Button, "Seilgruppe (17)"},
    {"Option1", 18, in("Picture2"), 200, 7500, 5000, 300, Look::Button, "Seilgruppe (18)"},
    {"Option1", 19, in("Picture2"), 200, 7900, 5000, 300, Look::Button, "Seilgruppe (19)"},
    {"Option1", 20, in("Picture2"), 200, 8300, 5000, 300, Look::Button, "Seilgruppe (20)"},
    {"Option1", 21, in("Picture2"), 200, 8700, 5000, 300, Look::Button, "Seilgruppe (21)"},
    {"Option1", 22, in("Picture2"), 5300, 700, 5000, 300, Look::Button, "Seilgruppe (22)"},
    {"Option1", 23, in("Picture2"), 5300, 1100, 5000, 300, Look::Button, "Seilgruppe (23)"},
    {"Option1", 24, in("Picture2"), 5300, 1500, 5000, 300, Look::Button, "Seilgruppe (24)"},
    {"Option1", 25, in("Picture2"), 5300, 1900, 5000, 300, Look::Button, "Seilgruppe (25)"},
    {"Option1", 26, in("Picture2"), 5300, 2300, 5000, 300, Look::Button, "Seilgruppe (26)"},
    {"Option1", 27, in("Picture2"), 5300, 2700, 5000, 300, Look::Button, "Seilgruppe (27)"},
    {"Option1", 28, in("Picture2"), 5300, 3100, 5000, 300, Look::Button, "Seilgruppe (28)"},
    {"Option1", 29, in("Picture2"), 5300, 3500, 5000, 300, Look::Button, "Seilgruppe (29)"},
    {"Option1", 30, in("Picture2"), 5300, 3900, 5000, 300, Look::Button, "Seilgruppe (30)"},
    {"Option1", 31, in("Picture2"), 5300, 4300, 5000, 300, Look::Button, "Seilgruppe (31)"},
    {"Option1", 32, in("Picture2"), 5300, 4700, 5000, 300, Look::Button, "Seilgruppe (32)"},
    {"Option1", 33, in("Picture2"), 5300, 5100, 5000, 300, Look::Button, "Seilgruppe (33)"},
    {"Option1", 34, in("Picture2"), 5300, 5500, 5000, 300, Look::Button, "Seilgruppe (34)"},
    {"Option1", 35, in("Picture2"), 5300, 5900, 5000, 300, Look::Button, "Seilgruppe (35)"},
    {"Option1", 36, in("Picture2"), 5300, 6300, 5000, 300, Look::Button, "Seilgruppe (36)"},
    {"Option1", 37, in("Picture2"), 5300, 6700, 5000, 300, Look::Button, "Seilgruppe (37)"},
    {"Option1", 38, in("Picture2"), 5300, 7100, 5000, 300, Look::Button, "Seilgruppe (38)"},
    {"Option1", 39, in("Picture2"), 5300, 7500, 5000, 300, Look::Button, "Seilgruppe (39)"},
    {"Option1", 40, in("Picture2"), 5300, 7900, 5000, 300, Look::Button, "Seilgruppe (40)"},
    {"Option1", 41, in("Picture2"), 5300, 8300, 5000, 300, Look::Button, "Seilgruppe (41)"},
    {"Option1", 42, in("Picture2"), 5300, 8700, 5000, 300, Look::Button, "Seilgruppe (42)"},
    {"Option1", 43, in("Picture2"), 10400, 700, 5000, 300, Look::Button, "Seilgruppe (43)"},
    {"Option1", 44, in("Picture2"), 10400, 1100, 5000, 300, Look::Button, "Seilgruppe (44)"},
    {"Option1", 45, in("Picture2"), 10400, 1500, 5000, 300, Look::Button, "Seilgruppe (45)"},
    {"Option1", 46, in("Picture2"), 10400, 1900, 5000, 300, Look::Button, "Seilgruppe (46)"},
    {"Option1", 47, in("Picture2"), 10400, 2300, 5000, 300, Look::Button, "Seilgruppe (47)"},
    {"Option1", 48, in("Picture2"), 10400, 2700, 5000, 300, Look::Button, "Seilgruppe (48)"},
    {"Option1", 49, in("Picture2"), 10400, 3100, 5000, 300, Look::Button, "Seilgruppe (49)"},
    {"Option1", 50, in("Picture2"), 10400, 3500, 5000, 300, Look::Button, "Seilgruppe (50)"},
    {"Option1", 51, in("Picture2"), 10400, 3900, 5000, 300, Look::Button, "Seilgruppe (51)"},
    {"Option1", 52, in("Picture2"), 10400, 4300, 5000, 300, Look::Button, "Seilgruppe (52)"},
    {"Option1", 53, in("Picture2"), 10400, 4700, 5000, 300, Look::Button, "Seilgruppe (53)"},
    {"Option1", 54, in("Picture2"), 10400, 5100, 5000, 300, Look::Button, "Seilgruppe (54)"},
    {"Option1", 55, in("Picture2"), 10400, 5500, 5000, 300, Look::Button, "Seilgruppe (55)"},
    {"Option1", 56, in("Picture2"), 10400, 5900, 5000, 300, Look::Button, "Seilgruppe (56)"},
    {"Option1", 57, in("Picture2"), 10400, 6300, 5000, 300, Look::Button, "Seilgruppe (57)"},
    {"Option1", 58, in("Picture2"), 10400, 6700, 5000, 300, Look::Button, "Seilgruppe (58)"},
    {"Option1", 59, in("Picture2"), 10400, 7100, 5000, 300, Look::Button, "Seilgruppe (59)"},
    {"Option1", 60, in("Picture2"), 10400, 7500, 5000, 300, Look::Button, "Seilgruppe (60)"},
    {"Option1", 61, in("Picture2"), 10400, 7900, 5000, 300, Look::Button, "Seilgruppe (61)"},
    {"Option1", 62, in("Picture2"), 10400, 8300, 5000, 300, Look::Button, "Seilgruppe (62)"},
    {"Option1", 63, in("Picture2"), 10400, 8700, 5000, 300, Look::Button, "Seilgruppe (63)"},
    {"Label37", forms::kNoIndex, in("Picture2"), 360, 9310, 3120, 330, Look::ChooserListLabel, "weitere Seilgruppen:"},
    {"Combo1", forms::kNoIndex, in("Picture2"), 3600, 9250, 7860, 360, Look::ChooserList, ""},
    {"Command3", forms::kNoIndex, in("Picture2"), 3600, 9800, 3500, 444, Look::Button, "Neue Seilgruppe"},
    {"Command4", forms::kNoIndex, in("Picture2"), 7680, 9800, 3780, 444, Look::Button, "Seilgruppe löschen"},
    {"Command6", forms::kNoIndex, in("Picture2"), 3000, 9800, 4100, 444, Look::Button, "Ausgewählte Seilgruppe löschen"},
    {"Command5", forms::kNoIndex, in("Picture2"), 7680, 9800, 4100, 444, Look::Button, "A&bbrechen"},
};

constexpr ControlRow kNavigator[] = {
    {"Bezeichnung21", 19, in("Picture31"), 600, 450, 1095, 255, Look::Text, "Datensatz:"},
    {"Bezeichnung20", 0, in("Picture31"), 1800, 450, 555, 240, Look::CentredText, "0"},
    {"Bezeichnung21", 21, in("Picture31"), 2820, 450, 555, 255, Look::Text, "von"},
    {"Bezeichnung20", 1, in("Picture31"), 3480, 450, 735, 255, Look::CentredText, "0"},
    {"Bezeichnung21", 92, in("Picture31"), 8000, 450, 11000, 270, Look::StatusLine,
     "Hier können Statusmeldungen angezeigt werden !"},
};

// The bar's visible row is at Top 100; the buttons below it are out of sight
// until a mode moves them up, and only the upper edge of the hints shows.
constexpr ControlRow kButtonBar[] = {
    {"Befehl4", forms::kNoIndex, in("Picture41"), 300, 100, 1100, 375, Look::Button, "S&uchen"},
    {"Befehl1", forms::kNoIndex, in("Picture41"), 1450, 100, 1100, 375, Look::Button, "-über&geben"},
    {"Befehl7", forms::kNoIndex, in("Picture41"), 2600, 100, 800, 375, Look::Button, "-&ändern"},
    {"Befehl5", forms::kNoIndex, in("Picture41"), 3450, 100, 1100, 375, Look::Button, "-&hinzufügen"},
    {"Command2", forms::kNoIndex, in("Picture41"), 4600, 100, 1700, 375, Look::Button, "ändern && hinzufügen"},
    {"Befehl2", forms::kNoIndex, in("Picture41"), 6350, 100, 1000, 375, Look::Button, "-&entfernen"},
    {"Command1", forms::kNoIndex, in("Picture41"), 7400, 100, 1700, 375, Look::Button, "Tabellen-Auswahl"},
    {"Befehl6", forms::kNoIndex, in("Picture41"), 9150, 100, 900, 375, Look::Button, "&Drucken"},
    {"Command7", forms::kNoIndex, in("Picture41"), 10100, 100, 900, 375, Look::Button, "B&eenden"},
    {"Befehl11", forms::kNoIndex, in("Picture41"), 300, 700, 2250, 375, Look::Button, "Suche starten"},
    {"Befehl10", forms::kNoIndex, in("Picture41"), 1440, 900, 2250, 375, Look::Button, "Änderung &bestätigen"},
    {"Befehl9", forms::kNoIndex, in("Picture41"), 3240, 840, 2250, 375, Look::Button, "&Hinzufügen bestätigen"},
    {"Befehl8", forms::kNoIndex, in("Picture41"), 5280, 720, 1695, 375, Look::Button, "A&bbrechen"},
    {"Label38", forms::kNoIndex, in("Picture41"), 7080, 600, 3000, 255, Look::Text, "Ok + Abbrechen = Maske Seil suchen"},
    {"Label40", forms::kNoIndex, in("Picture41"), 10200, 600, 4600, 255, Look::Text,
     "Hinzufügen bestätigen + Abbrechen = Maske Seil hinzufügen"},
    {"Label39", forms::kNoIndex, in("Picture41"), 14880, 600, 5000, 255, Look::Text,
     "Änderung bestätigen + Abbrechen = Maske Seil ändern u. hinzufügen"},
};

}  // namespace

std::span<const ControlRow> chooserControls() { return kChooser; }
std::span<const ControlRow> navigatorLabels() { return kNavigator; }
std::span<const ControlRow> buttonBar() { return kButtonBar; }

}  // namespace zelvik::form1_design
