#include "conductor_db/source_titles.h"

#include "core/interface_text.h"
#include "core/program_state.h"

namespace zelvik::conductor_db {

namespace {

constexpr core::InterfaceText kWholeDatabase{"Ergebnis der Suchabfrage aus gesamter Datenbank",
                                             "Query result from entire database"};
constexpr core::InterfaceText kInTable{"Ergebnis der Suchabfrage aus Tabelle: ", "Query result from table: "};

}  // namespace

std::optional<QString> Suchergebnis_Titel(std::int16_t anzeigequelle) {
    if (anzeigequelle == 1) return core::inInterfaceLanguage(kWholeDatabase);
    if (anzeigequelle != 2) return std::nullopt;
    const std::optional<QString> title = core::inInterfaceLanguage(kInTable);
    if (!title) return std::nullopt;
    return *title + core::state().aktuelle_Tabelle;
}

}  // namespace zelvik::conductor_db
