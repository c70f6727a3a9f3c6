#pragma once

// A file layer of SQLite's put in front of the default one, through which an
// observer sees what connections do with database files (not journals): what
// they read, which lock they ask for (and may refuse it) and when they let go
// of a lock. Only handles opened while the layer is in place are seen: forget
// the kept handles before. For tests and benchmarks; one observer at a time.

#include <sqlite3.h>

#include <cstdint>
#include <stdexcept>

namespace zelvik::testing {

class DatabaseFileObserver {
public:
    virtual ~DatabaseFileObserver() = default;
    virtual void read(int /*bytes*/) {}
    // Asked before a lock is raised to `level`: SQLITE_OK lets it be taken,
    // another code refuses it as the file would (SQLITE_BUSY: another program holds it).
    virtual int lock(int /*level*/) { return SQLITE_OK; }
    // Called once the lock is down to `level` (SQLITE_LOCK_NONE: the file is let go).
    virtual void unlocked(int /*level*/) {}
};

namespace file_layer_detail {

struct ObservedFile {
    sqlite3_file base;
    sqlite3_file* real;
    bool databaseFile;
};

inline DatabaseFileObserver*& activeObserver() {
    static DatabaseFileObserver* observer = nullptr;
    return observer;
}

inline DatabaseFileObserver* observerOf(sqlite3_file* file) {
    return reinterpret_cast<ObservedFile*>(file)->databaseFile ? activeObserver() : nullptr;
}

inline sqlite3_vfs*& realVfs() {
    static sqlite3_vfs* vfs = nullptr;
    return vfs;
}

inline sqlite3_file* real(sqlite3_file* file) { return reinterpret_cast<ObservedFile*>(file)->real; }

inline const sqlite3_io_methods* observingMethods() {
    static const sqlite3_io_methods methods = {
        3,
        [](sqlite3_file* f) { return real(f)->pMethods->xClose(real(f)); },
        [](sqlite3_file* f, void* buffer, int amount, sqlite3_int64 offset) {
            if (DatabaseFileObserver* observer = observerOf(f)) observer->read(amount);
            return real(f)->pMethods->xRead(real(f), buffer, amount, offset);
        },
        [](sqlite3_file* f, const void* data, int amount, sqlite3_int64 offset) {
            return real(f)->pMethods->xWrite(real(f), data, amount, offset);
        },
        [](sqlite3_file* f, sqlite3_int64 size) { return real(f)->pMethods->xTruncate(real(f), size); },
        [](sqlite3_file* f, int flags) { return real(f)->pMethods->xSync(real(f), flags); },
        [](sqlite3_file* f, sqlite3_int64* size) { return real(f)->pMethods->xFileSize(real(f), size); },
        [](sqlite3_file* f, int lock) {
            if (DatabaseFileObserver* observer = observerOf(f))
                if (const int refused = observer->lock(lock); refused != SQLITE_OK) return refused;
            return real(f)->pMethods->xLock(real(f), lock);
        },
        [](sqlite3_file* f, int lock) {
            const int result = real(f)->pMethods->xUnlock(real(f), lock);
            if (DatabaseFileObserver* observer = observerOf(f); observer != nullptr && result == SQLITE_OK)
                observer->unlocked(lock);
            return result;
        },
        [](sqlite3_file* f, int* reserved) { return real(f)->pMethods->xCheckReservedLock(real(f), reserved); },
        [](sqlite3_file* f, int op, void* argument) { return real(f)->pMethods->xFileControl(real(f), op, argument); },
        [](sqlite3_file* f) { return real(f)->pMethods->xSectorSize(real(f)); },
        [](sqlite3_file* f) { return real(f)->pMethods->xDeviceCharacteristics(real(f)); },
        [](sqlite3_file* f, int region, int size, int extend, void volatile** memory) {
            return real(f)->pMethods->xShmMap(real(f), region, size, extend, memory);
        },
        [](sqlite3_file* f, int offset, int count, int flags) {
            return real(f)->pMethods->xShmLock(real(f), offset, count, flags);
        },
        [](sqlite3_file* f) { real(f)->pMethods->xShmBarrier(real(f)); },
        [](sqlite3_file* f, int remove) { return real(f)->pMethods->xShmUnmap(real(f), remove); },
        // No memory mapping: every page comes through xRead, where it is seen.
        [](sqlite3_file*, sqlite3_int64, int, void** page) {
            *page = nullptr;
            return SQLITE_OK;
        },
        [](sqlite3_file*, sqlite3_int64, void*) { return SQLITE_OK; },
    };
    return &methods;
}

inline int open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    auto* observed = reinterpret_cast<ObservedFile*>(file);
    observed->real = reinterpret_cast<sqlite3_file*>(observed + 1);
    observed->databaseFile = (flags & SQLITE_OPEN_MAIN_DB) != 0;
    const int result = realVfs()->xOpen(realVfs(), name, observed->real, flags, outFlags);
    observed->base.pMethods = observed->real->pMethods != nullptr ? observingMethods() : nullptr;
    return result;
}

// Lives as long as the program: handles opened through it may outlive the counter.
inline sqlite3_vfs* observingVfs() {
    static sqlite3_vfs vfs = [] {
        realVfs() = sqlite3_vfs_find(nullptr);
        if (realVfs() == nullptr) throw std::runtime_error("no default SQLite file layer");
        sqlite3_vfs observing{};
        observing.iVersion = 1;
        observing.szOsFile = static_cast<int>(sizeof(ObservedFile)) + realVfs()->szOsFile;
        observing.mxPathname = realVfs()->mxPathname;
        observing.zName = "zelvik-observing-files";
        observing.xOpen = &open;
        observing.xDelete = [](sqlite3_vfs*, const char* name, int syncDir) {
            return realVfs()->xDelete(realVfs(), name, syncDir);
        };
        observing.xAccess = [](sqlite3_vfs*, const char* name, int flags, int* result) {
            return realVfs()->xAccess(realVfs(), name, flags, result);
        };
        observing.xFullPathname = [](sqlite3_vfs*, const char* name, int size, char* out) {
            return realVfs()->xFullPathname(realVfs(), name, size, out);
        };
        observing.xDlOpen = [](sqlite3_vfs*, const char* name) { return realVfs()->xDlOpen(realVfs(), name); };
        observing.xDlError = [](sqlite3_vfs*, int size, char* out) { realVfs()->xDlError(realVfs(), size, out); };
        observing.xDlSym = [](sqlite3_vfs*, void* library, const char* symbol) {
            return realVfs()->xDlSym(realVfs(), library, symbol);
        };
        observing.xDlClose = [](sqlite3_vfs*, void* library) { realVfs()->xDlClose(realVfs(), library); };
        observing.xRandomness = [](sqlite3_vfs*, int size, char* out) {
            return realVfs()->xRandomness(realVfs(), size, out);
        };
        observing.xSleep = [](sqlite3_vfs*, int microseconds) { return realVfs()->xSleep(realVfs(), microseconds); };
        observing.xCurrentTime = [](sqlite3_vfs*, double* now) { return realVfs()->xCurrentTime(realVfs(), now); };
        observing.xGetLastError = [](sqlite3_vfs*, int size, char* out) {
            return realVfs()->xGetLastError(realVfs(), size, out);
        };
        return observing;
    }();
    return &vfs;
}

}  // namespace file_layer_detail

// Puts the layer in place while it lives: database handles opened meanwhile
// go through it and show what they do to `observer`.
class ObservedDatabaseFiles {
public:
    explicit ObservedDatabaseFiles(DatabaseFileObserver& observer) {
        if (file_layer_detail::activeObserver() != nullptr) throw std::logic_error("one file observer at a time");
        sqlite3_vfs_register(file_layer_detail::observingVfs(), 1);
        file_layer_detail::activeObserver() = &observer;
    }
    ~ObservedDatabaseFiles() {
        file_layer_detail::activeObserver() = nullptr;
        sqlite3_vfs_unregister(file_layer_detail::observingVfs());
    }
    ObservedDatabaseFiles(const ObservedDatabaseFiles&) = delete;
    ObservedDatabaseFiles& operator=(const ObservedDatabaseFiles&) = delete;
};

}  // namespace zelvik::testing
