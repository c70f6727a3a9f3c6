/*
 * Wraps a read transaction in a movable guard that commits it on destruction; where the
 * transaction cannot start because of a numbered error, the caller gets an empty optional instead
 * of the error.
 */
#include "platform/db/read_hold.h"

#include "platform/db/connection.h"
#include "platform/db/database.h"
#include "platform/basic/numbered_error.h"

namespace zelvik::db {

ReadHold::ReadHold(const Database& database)
    : reading_(std::make_unique<detail::ReadTransaction>(database.connection())) {}

ReadHold::ReadHold(ReadHold&&) noexcept = default;

ReadHold::~ReadHold() {
    // A hold that was moved from has no transaction left to end.
    if (!reading_) return;
    try {
        reading_->commit();
    } catch (...) {
        // Ending a read changes nothing; the transaction ends with the guard.
    }
}

std::optional<ReadHold> holdIfPossible(const Database& database) {
    std::optional<ReadHold> hold;
    try {
        hold.emplace(database);
    } catch (const NumberedError&) {
    }
    return hold;
}

}  // namespace zelvik::db
