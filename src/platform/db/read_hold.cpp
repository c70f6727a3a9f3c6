#include "platform/db/read_hold.h"

#include "platform/db/connection.h"
#include "platform/db/database.h"

namespace zelvik::db {

ReadHold::ReadHold(const Database& database)
    : reading_(std::make_unique<detail::ReadTransaction>(database.connection())) {}

ReadHold::~ReadHold() {
    try {
        reading_->commit();
    } catch (...) {
        // Ending a read changes nothing; the transaction ends with the guard.
    }
}

}  // namespace zelvik::db
