#pragma once

#include <memory>
#include <optional>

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
    ReadHold(ReadHold&&) noexcept;
    ReadHold(const ReadHold&) = delete;
    ReadHold& operator=(const ReadHold&) = delete;

private:
    std::unique_ptr<detail::ReadTransaction> reading_;
};

// A hold where the file allows one now; none where it does not, since a file
// that cannot be held is met again at the walk's first table, where its error belongs.
std::optional<ReadHold> holdIfPossible(const Database& database);

}  // namespace zelvik::db
