#pragma once

#include "platform/db/record_identity.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace zelvik::core {

// Flags hold -1 for true and 0 for false, as every stored flag of the program does.
namespace flag {
inline constexpr std::int16_t True = -1;
inline constexpr std::int16_t False = 0;
}  // namespace flag

// The from/till bounds of the extended search, 0 for no bound. Years and wire
// counts are 16-bit; the current rating holds a whole number.
struct Suchgrenzen {
    std::int16_t Normjahr_von = 0;
    std::int16_t Normjahr_bis = 0;
    float Seilquerschnitt_von = 0;
    float Seilquerschnitt_bis = 0;
    float Seildurchmesser_von = 0;
    float Seildurchmesser_bis = 0;
    float Seilgewicht_von = 0;
    float Seilgewicht_bis = 0;
    float WDZ_von = 0;
    float WDZ_bis = 0;
    float EModul_von = 0;
    float EModul_bis = 0;
    float DCwiderstand20Leiter_von = 0;
    float DCwiderstand20Leiter_bis = 0;
    float Stromstaerke_von = 0;
    float Stromstaerke_bis = 0;
    std::int16_t DrahtzahlLeiter_von = 0;
    std::int16_t DrahtzahlLeiter_bis = 0;
    float DrahtdurchmesserLeiter_von = 0;
    float DrahtdurchmesserLeiter_bis = 0;
    float Mantelquerschnitt_von = 0;
    float Mantelquerschnitt_bis = 0;
    std::int16_t DrahtzahlTraeger_von = 0;
    std::int16_t DrahtzahlTraeger_bis = 0;
    float DrahtdurchmesserTraeger_von = 0;
    float DrahtdurchmesserTraeger_bis = 0;
    float KerndurchmesserTraeger_von = 0;
    float KerndurchmesserTraeger_bis = 0;
    float KernquerschnittTraeger_von = 0;
    float KernquerschnittTraeger_bis = 0;

    bool operator==(const Suchgrenzen&) const = default;
};

// The program-wide state every subsystem reads and writes directly. Names are
// the program's own; integers are 16-bit unless a width is given. Start-up
// fills it before the main window shows; at the first run everything is zero or empty.
struct ProgramState {
    // Settings, saved at once when changed
    std::int16_t Sprache_Benutzeroberflaeche = 0;  // 1 German, 2 English
    std::int16_t Sprache_Ausdruck = 0;             // 1 German, 2 English
    std::int16_t ShowDialog_Flag = flag::False;
    std::int16_t Tabellenart = 0;  // 1 conductor tables, 2 busbar tables
    QString Tabellenart_Text;
    std::int16_t Suchoption_Wert = 0;  // 1, 2 or 11
    std::int16_t Vollbild_Option = 0;  // 1 full screen, 2 window
    std::int16_t Druckvorschau_Option = 0;
    std::int16_t Firmenlogo_Option = 0;
    // The text twins of three options, "1" or "2", as the menus write them into the settings file.
    QString Vollbild_Text;
    QString Druckvorschau_Text;
    QString Firmenlogo_Text;
    QString Firmenlogo_pfad;
    QString Firmenadresse_Zeile1;
    QString Firmenadresse_Zeile2;
    QString Firmenadresse_Zeile3;

    // Fixed at start
    std::int16_t Dezimaltrenner = 0;  // 1 comma, 2 point
    QString Datenordner;
    QString INI_Datei;
    QString Seildatei_pfad;
    QString Einseildatei_pfad;
    QString Abfragetabelle_name;
    QString Compilierungsdatum;
    QString Versionstext;
    QString Versionstext_DE;
    QString Versionstext_EN;
    QString Programmtitel;
    QString Programmtitel_DE;
    QString Programmtitel_EN;
    QString Programmname;
    QString Programmname_DE;
    QString Programmname_EN;
    QString Kurzbeschreibung_DE;
    QString Benutzerhandbuch_DE;
    QString Kurzbeschreibung_EN;
    QString Benutzerhandbuch_EN;
    QString Windows_Hauptversion;

    // Run state
    std::int16_t Info_beim_Start = 0;
    std::int32_t Bildschirmformat = 0;  // the window-mode size, 1366768 once laid out
    std::int16_t Neustart_Flag = 0;

    // Browse state
    QString aktuelle_Tabelle;
    std::int16_t Anzeigequelle = 0;  // 0 table, 1 search-result table, 2 SQL_Text
    QString SQL_Text;
    std::int32_t Datensatzanzahl = 0;
    std::int32_t Datensatzposition = 0;  // 0-based, equals the record scroll bar's value
    std::int16_t Blaettern_aktiv = flag::False;
    std::int16_t Tabellenanzahl = 0;
    std::int16_t Leiterart = 0;          // conductor type code 0 to 4
    std::int16_t Leiteroberflaeche = 0;  // shape code 0 to 2
    std::int16_t Tabelle_loeschen_Modus = flag::False;  // -1 while the chooser marks a table to delete
    // The shown record as the display read it, so that what acts on it (store,
    // delete, print) finds that record and no other; none while none is shown.
    std::optional<db::RecordIdentity> shownRecord;

    // Edit, search and print state
    std::int16_t Aenderungsmodus = 0;
    // -1 from the switch to input layout for an edit until the store or Cancel ends it.
    std::int16_t Aenderungsmodus_aktiv = flag::False;
    // The shown record when edit mode started: the boxes hold its values, and
    // a modify stores into it only while the file still holds it so.
    std::optional<db::RecordIdentity> editedRecord;
    std::int16_t Passwort_aktion = 0;
    std::int16_t Passwortschutz_aus = flag::False;
    QString Passwort_eingabe;
    // The password file and its change
    QString Passwortdatei_pfad;
    QString Passwortsatz;           // record 1 of the password file, 20 characters
    QString Passwort_gespeichert;   // the stored password as last read, or the standard password
    std::int16_t Passwort_schritt = 0;  // 0 current, 1 new, 2 confirmation expected
    QString Passwort_neu1;
    QString Passwort_neu2;
    QString Passwort_neu;
    std::int16_t Materialtabelle_Modus = 0;
    std::int16_t Sucheingabe_aktiv = flag::False;
    std::int16_t Druckmodus = 0;

    // Search criteria as the searches keep them ("-" and "0": no criterion),
    // the WHERE and ORDER BY texts of the whole-database runs, and the hits counted.
    QString Such_Bezeichnung1;
    QString Such_Bezeichnung2;
    QString Such_Norm;
    QString Such_Normjahr;
    QString Such_Normmonat;
    QString Such_Bemerkung;
    Suchgrenzen Such_Grenzen;
    QString SQL_Where_gesamt;
    QString SQL_Order_gesamt;
    QString SQL_Where_gesamt_11;
    std::int16_t Anzahl_Treffer = 0;
    std::int16_t Picture22_Left_Start = 0;

    // Error reporting
    QString Fehler_modul;
    QString Fehler_prozedur;
    QString Fehler_datei;
    std::int16_t Fehleraktion = 0;
    // Error-380 reports passed over so far; lives for the whole run.
    std::int16_t Fehler380_Zaehler = 0;

    // Scratch
    QString Meldungstext;
    QString Meldungstext2;
    std::int16_t MsgBox_Antwort = 0;
};

ProgramState& state();

// Back to the state of a program that has just started (for tests).
void resetState();

}  // namespace zelvik::core
