// zelvik60-initdb PATH: creates a database file with one conductor table and
// one busbar table of standard types, for a first run and for tests.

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
