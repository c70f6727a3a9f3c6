// store-check DATABASE TABLE: after a store was killed at a random moment, the
// file must be sound and every record the kill test wrote ("K<n>") must hold
// n % 90 + 10 in every numeric column of the store: no half-written record.
// Exit code 0 when so.

#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

constexpr const char* kNumberColumns[] = {
    "Normjahr", "Normmonat", "Seilquerschnitt", "Seildurchmesser", "Seilgewicht", "Res_56_single", "EModul", "WDZ",
    "DCwiderstand20Leiter", "GMR", "ACR_Frequenz_Plendor", "ACR1", "TACR1", "ACR2", "TACR2", "ACR3", "TACR3", "ACR4",
    "TACR4", "ACR5", "TACR5", "ACR6", "TACR6", "Stromstaerke", "seiltemp_max", "bei_Windgeschwindigkeit",
    "bei_Umgebungstemperatur", "DrahtzahlLeiter", "DrahtdurchmesserLeiter", "DrahtlagenzahlLeiter",
    "Mantelquerschnitt", "Dichte_Leiterwerkstoff1", "c_leiter20", "beta_leiter20", "DC_Resist_Leiter",
    "T_Koeff_DC_Resist_Leiter", "T_KoeffQuadrat_DC_resistivity20_Leiter", "DrahtzahlTraeger",
    "DrahtdurchmesserTraeger", "KerndurchmesserTraeger", "KernquerschnittTraeger", "Dichte_Traegerwerkstoff1",
    "c_traeger20", "beta_traeger20", "DC_Resist_traeger", "T_Koeff_DC_Resist_traeger",
    "T_KoeffQuadrat_DC_resistivity20_Traeger",
};

constexpr const char* kTextColumns[] = {"Bezeichnung1", "Bezeichnung2", "Norm"};

bool integrityOk(sqlite3* database) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(database, "PRAGMA integrity_check", -1, &statement, nullptr);
    const bool ok = sqlite3_step(statement) == SQLITE_ROW &&
                    std::string(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0))) == "ok";
    sqlite3_finalize(statement);
    return ok;
}

std::string selection(const char* table) {
    std::string sql = "SELECT ";
    for (const char* column : kTextColumns) sql += std::string("\"") + column + "\",";
    for (const char* column : kNumberColumns) sql += std::string("\"") + column + "\",";
    sql.pop_back();
    return sql + " FROM \"" + table + "\" WHERE Bezeichnung1 LIKE 'K%'";
}

// One record: all three texts "K<n>" and every number n % 90 + 10.
bool recordWhole(sqlite3_stmt* statement, int& written) {
    const std::string name = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    const int n = std::atoi(name.c_str() + 1) % 90 + 10;
    bool whole = true;
    for (int column = 1; column < 3; ++column) {
        const unsigned char* text = sqlite3_column_text(statement, column);
        whole = whole && text != nullptr && name == reinterpret_cast<const char*>(text);
    }
    constexpr int kFirstNumber = sizeof(kTextColumns) / sizeof(kTextColumns[0]);
    for (int column = kFirstNumber; column < sqlite3_column_count(statement); ++column) {
        if (sqlite3_column_type(statement, column) == SQLITE_NULL || sqlite3_column_double(statement, column) != n) {
            std::fprintf(stderr, "%s: %s is not %d\n", name.c_str(), sqlite3_column_name(statement, column), n);
            whole = false;
        }
    }
    ++written;
    return whole;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: store-check DATABASE TABLE\n");
        return 2;
    }
    sqlite3* database = nullptr;
    // Opened for writing, as the program opens it, so that a journal the kill
    // left behind is rolled back before the file is judged.
    if (sqlite3_open_v2(argv[1], &database, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) return 1;
    bool ok = integrityOk(database);
    if (!ok) std::fprintf(stderr, "integrity check failed\n");
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(database, selection(argv[2]).c_str(), -1, &statement, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "%s\n", sqlite3_errmsg(database));
        ok = false;
    }
    int written = 0;
    while (statement != nullptr && sqlite3_step(statement) == SQLITE_ROW) ok = recordWhole(statement, written) && ok;
    sqlite3_finalize(statement);
    sqlite3_close(database);
    std::printf("%d records written by the stores, %s\n", written, ok ? "all whole" : "NOT WHOLE");
    return ok ? 0 : 1;
}
