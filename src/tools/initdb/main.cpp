// zelvik60-initdb PATH: creates a database file with one conductor table and
// one busbar table of standard types, for a first run and for tests. Every
// record is complete: the conductors' data come from the tables of EN 50182
// (and the former DIN 48204 and DIN 48201), the tubes' from EN 755 and
// DIN 43670, the material values from the usual figures for aluminium, steel
// and E-AlMgSi0.5; the current ratings are those of the German conductor
// tables for 80 °C, 35 °C ambient, 0.6 m/s wind and 900 W/m² sun, with the
// heat balance of CIGRE TB 207 as the method (conductor_db/sample_database.cpp).

#include "conductor_db/sample_database.h"
#include "platform/basic/numbered_error.h"

#include <QString>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: zelvik60-initdb PATH\n");
        return 2;
    }
    const QString path = QString::fromLocal8Bit(argv[1]);
    try {
        zelvik::conductor_db::createSampleDatabase(path);
    } catch (const zelvik::NumberedError& failure) {
        std::fprintf(stderr, "zelvik60-initdb: %s\n", failure.what());
        return 1;
    }
    std::printf("created %s\n", argv[1]);
    return 0;
}
