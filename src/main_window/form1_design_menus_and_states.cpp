/*
 * Describes the main window's menu and the controls that start hidden or disabled, as constant
 * tables returned as spans. The first number of a menu row is its depth, and the row belongs to
 * the nearest earlier row one level up: m_Import_Tab_Plendor80 at depth 2 falls under m_Import_Tab
 * at 1, which falls under mImport_Export at 0. The order of the rows is therefore part of the
 * data, and moving one can give it another parent. A caption of "-" stands for a separator, and
 * "&" marks the access key.
 */
#include "main_window/form1_design.h"

namespace zelvik::form1_design {
namespace {

// The menu bar as designed: German captions, no check marks; the search
// submenu and its three items are the only disabled items.
constexpr MenuRow kMenuTree[] = {
    {0, "m_conductortables", "Seil-Tabellen", true, 0},
    {0, "m_TBBtables", "Stromschienen-Tabellen", true, 0},
    {0, "mImport_Export", "Import/Export", true, 0},
    {1, "m_Import_Tab", "Import Tabelle Leiterseil / Stromschiene", true, 0},
    {2, "m_Import_Tab_Plendor80", "... im Format Plendor V.8.0", true, 0},
    {2, "m_Import_Tab_Plendor65", "... im Format Plendor V.6.5", true, 0},
    {1, "m_Import_Leiter", "Import einzelnes Leiterseil / Stromschiene", true, 0},
    {2, "m_Import_Leiter_Plendor80", "... im Format Plendor V.8.0", true, 0},
    {2, "m_Import_Leiter_Plendor65", "... im Format Plendor V.6.5", true, 0},
    {0, "mEinstellungen", "Einstellungen", true, 0},
    {1, "mSuchAccessSeildaten", "Pfad der Seildaten festlegen ...", true, 16},
    {1, "mtrenn2", "-", true, 0},
    {1, "mPasswort_aendern", "Passwort ändern ...", true, 17},
    {1, "mPasswort_deactivate", "Passwort deaktivieren ...", true, 18},
    {1, "mPasswort_activate", "Passwort aktivieren ...", true, 19},
    {1, "mtrenn3", "-", true, 0},
    {1, "mSeilsuchen", "Seil suchen...", false, 20},
    {2, "mIn_akt_tab", "... in aktueller &Seilgruppe mit einfacher Suchabfrage", false, 20},
    {2, "mSuchabfrage_einfach", "...im gesamten Datenbestand mit &einfacher Suchabfrage", false, 0},
    {2, "mSuchabfrage_erweitert", "...im gesamten Datenbestand mit er&weiterter Suchabfrage", false, 20},
    {1, "mtrenn40", "-", true, 0},
    {1, "mDruckerauswahl", "Druckerauswahl", true, 0},
    {1, "mDruckvorschau", "Druckvorschau", true, 52},
    {2, "mDruckvorschau_aus", "Aus", true, 52},
    {2, "mDruckvorschau_ein", "Ein", true, 52},
    {1, "mVollbildmodus", "Vollbildmodus", true, 22},
    {2, "mVollbildaus", "Aus", true, 22},
    {2, "mVollbildein", "Ein", true, 22},
    {1, "mtrenn31", "-", true, 0},
    {1, "mFirmenlogo", "Firmenlogo u. Anschrift", true, 49},
    {2, "mFirmenlogo_ausgeben", "bei Ausdruck Seildatenblatt ausgeben ", true, 49},
    {2, "mFirmenlogo_nicht_ausgeben", "bei Ausdruck Seildatenblatt nicht ausgeben ", true, 49},
    {2, "mFirmenlogo_anzeigen", "anzeigen u. ändern ...", true, 49},
    {1, "mtrenn63", "-", true, 0},
    {1, "mlanguage", "Sprache", true, 50},
    {2, "mInterfacelanguage", "Benutzeroberfläche", true, 50},
    {3, "m_userinterface_english", "Englisch", true, 50},
    {3, "m_userinterface_german", "Deutsch", true, 50},
    {2, "mPrintlanguage", "Ausdruck", true, 50},
    {3, "m_printer_german", "Deutsch", true, 50},
    {3, "m_printer_english", "Englisch", true, 50},
    {2, "m_sprachwahlprogrammstart", "Sprachauswahl bei Programmstart anzeigen", true, 50},
    {0, "mHilfe", "Hilfe", true, 24},
    {1, "muserbook", "Ben&utzerhandbuch (PDF)", true, 0},
    {1, "mshortdescription", "Kurz&beschreibung (PDF)", true, 0},
    {1, "mtrenn20", "-", true, 0},
    {1, "mInfo1", "Info...", true, 26},
    {0, "mBeenden", "Beenden", true, 14},
};

// These controls exist from the start but wait for code to show them; Form1::Form_Load, for one,
// makes Picture2 visible. Option1 is a control array and carries the numbers 0 and 63, where the
// other entries give just a name. With Picture3 hidden, the tab control SSTab1 placed in it cannot
// be seen either.
constexpr ControlRef kInitiallyHidden[] = {
    {"Picture3"}, {"Picture2"}, {"Option1", 0, 63}, {"Label37"}, {"Combo1"}, {"Command5"}, {"Command6"}, {"Befehl4"},
};

// Befehl4 stands in this list and in the hidden one, so showing it is not enough to make it
// usable: it must be enabled as well.
constexpr ControlRef kInitiallyDisabled[] = {
    {"Bezeichnung57"}, {"Label21"}, {"Befehl4"}, {"Befehl8"}, {"Befehl9"}, {"Befehl10"}, {"Befehl11"},
};

}  // namespace

// The spans look into static arrays, so callers may keep them, but cannot change a row through
// them.
std::span<const MenuRow> menuTree() { return kMenuTree; }
std::span<const ControlRef> initiallyHidden() { return kInitiallyHidden; }
std::span<const ControlRef> initiallyDisabled() { return kInitiallyDisabled; }

}  // namespace zelvik::form1_design
