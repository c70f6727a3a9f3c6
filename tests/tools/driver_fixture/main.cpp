// driver-fixture: prepares damaged or foreign files for driver scripts, so that
// no binary fixture needs to be kept in the repository.
//   driver-fixture random PATH SIZE SEED             writes SIZE pseudo-random bytes
//   driver-fixture overwrite PATH OFFSET SIZE SEED   overwrites SIZE bytes in place
//   driver-fixture sql PATH STATEMENT                runs one statement on a database file
// The bytes depend on the seed only, so every run prepares the same files.

#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace {

std::vector<char> pseudoRandomBytes(long size, unsigned seed) {
    std::mt19937 generator(seed);
    std::vector<char> bytes(static_cast<std::size_t>(size));
    for (char& byte : bytes) byte = static_cast<char>(generator() & 0xFF);
    return bytes;
}

bool writeRandom(const char* path, long size, unsigned seed) {
    const std::vector<char> bytes = pseudoRandomBytes(size, seed);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(file);
}

bool overwrite(const char* path, long offset, long size, unsigned seed) {
    const std::vector<char> bytes = pseudoRandomBytes(size, seed);
    std::fstream file(path, std::ios::binary | std::ios::in | std::ios::out);
    if (!file) return false;
    file.seekp(offset);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(file);
}

bool runSql(const char* path, const char* statement) {
    sqlite3* db = nullptr;
    bool done = sqlite3_open_v2(path, &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK;
    char* message = nullptr;
    done = done && sqlite3_exec(db, statement, nullptr, nullptr, &message) == SQLITE_OK;
    if (!done) std::fprintf(stderr, "driver-fixture: %s\n", message ? message : sqlite3_errmsg(db));
    sqlite3_free(message);
    sqlite3_close(db);
    return done;
}

long number(const char* text) { return std::strtol(text, nullptr, 10); }

}  // namespace

int main(int argc, char** argv) {
    const std::string command = argc > 1 ? argv[1] : "";
    bool done = false;
    if (command == "random" && argc == 5) {
        done = writeRandom(argv[2], number(argv[3]), static_cast<unsigned>(number(argv[4])));
    } else if (command == "overwrite" && argc == 6) {
        done = overwrite(argv[2], number(argv[3]), number(argv[4]), static_cast<unsigned>(number(argv[5])));
    } else if (command == "sql" && argc == 4) {
        done = runSql(argv[2], argv[3]);
    } else {
        std::fputs("usage: driver-fixture random PATH SIZE SEED | overwrite PATH OFFSET SIZE SEED | sql PATH STATEMENT\n",
                   stderr);
        return 2;
    }
    return done ? 0 : 1;
}
