#pragma once

#include <memory>

namespace zelvik::db {

class Database;

namespace detail {
class ReadTransaction;
}

// Holds an open database's file still for reading while it lives, so that a
// walk that opens every table looks at the file once instead of at each
// table. Meant for walks that only read; another program's write waits
// until the hold ends.
class ReadHold {
public:
    explicit ReadHold(const Database& database);
    ~ReadHold();
    ReadHold(const ReadHold&) = delete;
    ReadHold& operator=(const ReadHold&) = delete;

private:
    std::unique_ptr<detail::ReadTransaction> reading_;
};

}  // namespace zelvik::db
