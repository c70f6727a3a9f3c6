#pragma once

// The options start-up reads from the settings file and the per-user store,
// each setting the main window's check marks where it has them.
namespace zelvik::app::startup_options {

void readSearchOption();        // Suchoption_Wert
void readLogoOption();          // Firmenlogo_Option
void readLogoPath();            // Firmenlogo_pfad
void readAddressLines();        // Firmenadresse_Zeile1 to 3
void readPrintLanguage();       // Sprache_Ausdruck
void readPreviewOption();       // Druckvorschau_Option
void readTableKind();           // Tabellenart, Tabellenart_Text
void readFullScreenOption();    // Vollbild_Option

// The language-dialog item is checked exactly while ShowDialog_Flag is set.
void markLanguageDialogItem();

}  // namespace zelvik::app::startup_options
