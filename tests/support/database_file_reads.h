#pragma once

// Counts what SQLite reads from database files (not from journals), through
// the observing file layer. Only handles opened while a counter lives are
// seen: forget the kept handles before counting. One counter at a time.

#include "support/database_file_layer.h"

#include <cstdint>

namespace zelvik::testing {

struct FileReads {
    std::int64_t bytes = 0;
    std::int64_t calls = 0;
};

// Counts while it lives; database handles opened meanwhile go through it.
class DatabaseFileReadCounter : private DatabaseFileObserver {
public:
    DatabaseFileReadCounter() : layer_(*this) {}

    const FileReads& reads() const { return reads_; }
    std::int64_t bytes() const { return reads_.bytes; }

private:
    void read(int bytes) override {
        reads_.bytes += bytes;
        ++reads_.calls;
    }

    FileReads reads_;
    ObservedDatabaseFiles layer_;
};

}  // namespace zelvik::testing
