/*
 * Drops what is remembered between openings: the idle handle is closed first, then both caches are
 * emptied.
 */
#include "platform/db/kept_file_states.h"

#include "platform/db/idle_handles.h"
#include "platform/db/keyset_cache.h"
#include "platform/db/schema_cache.h"

namespace zelvik::db {

void forgetKeptFileStates() {
    detail::idle_handles::closeAll();
    detail::keyset_cache::clear();
    detail::schema_cache::clear();
}

}  // namespace zelvik::db
