#pragma once

#include <cstdint>

// The way of the protected buttons and of the menu items of the password.
// Every record change waits behind the password window while the protection
// is on; switched off for the session, the buttons act at once.
namespace zelvik::editing {

// Nothing while the title shows the search-result table. Otherwise the edit
// kind and the pending password action are set and stay set whatever
// follows; the edit starts at once while the protection is switched off, or
// after the correct password.
void Aenderung_anfordern(std::int16_t aenderungsmodus, std::int16_t passwortAktion);

// The same for deleting the shown record (pending action 2); the edit kind stays.
void Entfernen_anfordern();

// Whether the title shows the search-result table, where the protected buttons do nothing.
bool titleShowsQueryResult();

// Asks for the password to switch the protection off for the session, also
// when it is off already.
void Passwortschutz_deaktivieren();

// Switches the protection on again without a password, and says so.
void Passwortschutz_aktivieren();

// The password change window, shown modally.
void Passwort_aendern_zeigen();

}  // namespace zelvik::editing
