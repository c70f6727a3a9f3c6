#pragma once

#include <QString>

#include <cstdint>

namespace zelvik {
class Form1;
}

// What the searches share when a search ends: counting the hits, the browse
// face that follows hits, and the browse state that any other outcome puts back.
namespace zelvik::search {

// Keeps aktuelle_Tabelle, Anzeigequelle and SQL_Text as a search found them
// and puts them back when it ends, unless the search has ended on hits: after
// no hits, an invalid entry or an error, saving, deleting, scrolling and Cancel
// go on from the record still on screen.
class BrowseStateKeeper {
public:
    BrowseStateKeeper();
    ~BrowseStateKeeper();
    BrowseStateKeeper(const BrowseStateKeeper&) = delete;
    BrowseStateKeeper& operator=(const BrowseStateKeeper&) = delete;

    // The search has ended on hits: its browse source stays.
    void keepSearchResult() { kept_ = true; }

private:
    QString aktuelle_Tabelle_;
    std::int16_t Anzeigequelle_;
    QString SQL_Text_;
    bool kept_ = false;
};

// Opens the result table or the statement and counts it into Anzahl_Treffer
// (error 6 beyond 32,767); the database is closed again.
std::int16_t Treffer_zaehlen(const QString& tableNameOrSql);

// The title over the browsed hits of the browse source (1 or 2), in blue;
// another interface language leaves its caption.
void setResultTitle(Form1& form, std::int16_t anzeigequelle);

// After hits: data sheet and navigator shown, the nine buttons the search
// input parked back in the bar and enabled, Cancel and Run search parked,
// the search-option menu items enabled, and the search input ended.
void Suchergebnis_anzeigen(Form1& form);

}  // namespace zelvik::search
