#pragma once

#include "platform/db/file_stamp.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace zelvik::db::detail {

class Connection;

// What one write of this program's did to the file.
struct WrittenChange {
    enum class Kind { RowWritten, RowDeleted, TableCreated };
    Kind kind;
    QString table;  // as stored
    std::int64_t rowId = 0;
};

// A write of this program's, done in a transaction of its own where the caller
// has none open, so that the sorted orders and the schema kept for the file
// before it follow it to the file's next state instead of being read anew.
// They follow only where the file shows that no other write came between;
// without commit() the write is rolled back.
class OwnWrite {
public:
    explicit OwnWrite(const Connection& connection);
    ~OwnWrite();
    OwnWrite(const OwnWrite&) = delete;
    OwnWrite& operator=(const OwnWrite&) = delete;

    void commit(const WrittenChange& change);

private:
    void carryForward(const FileStamp& before, const WrittenChange& change);

    const Connection& connection_;
    bool active_ = false;
};

}  // namespace zelvik::db::detail
