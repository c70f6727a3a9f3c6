#pragma once

// Counts what SQLite reads from database files (not from journals), through a
// file layer of its own put in front of the default one. Only handles opened
// while a counter lives are seen: forget the kept handles before counting.
// For tests and benchmarks; one counter at a time.

#include <sqlite3.h>

#include <cstdint>
#include <stdexcept>

namespace zelvik::testing {

struct FileReads {
    std::int64_t bytes = 0;
    std::int64_t calls = 0;
};

namespace file_reads_detail {

struct CountedFile {
    sqlite3_file base;
    sqlite3_file* real;
    bool databaseFile;
};

inline FileReads*& activeCount() {
    static FileReads* count = nullptr;
    return count;
}

inline sqlite3_vfs*& realVfs() {
    static sqlite3_vfs* vfs = nullptr;
    return vfs;
}

inline sqlite3_file* real(sqlite3_file* file) { return reinterpret_cast<CountedFile*>(file)->real; }

inline const sqlite3_io_methods* countingMethods() {
    static const sqlite3_io_methods methods = {
        3,
        [](sqlite3_file* f) { return real(f)->pMethods->xClose(real(f)); },
        [](sqlite3_file* f, void* buffer, int amount, sqlite3_int64 offset) {
            if (reinterpret_cast<CountedFile*>(f)->databaseFile && activeCount() != nullptr) {
                activeCount()->bytes += amount;
                ++activeCount()->calls;
            }
            return real(f)->pMethods->xRead(real(f), buffer, amount, offset);
        },
        [](sqlite3_file* f, const void* data, int amount, sqlite3_int64 offset) {
            return real(f)->pMethods->xWrite(real(f), data, amount, offset);
        },
        [](sqlite3_file* f, sqlite3_int64 size) { return real(f)->pMethods->xTruncate(real(f), size); },
        [](sqlite3_file* f, int flags) { return real(f)->pMethods->xSync(real(f), flags); },
        [](sqlite3_file* f, sqlite3_int64* size) { return real(f)->pMethods->xFileSize(real(f), size); },
        [](sqlite3_file* f, int lock) { return real(f)->pMethods->xLock(real(f), lock); },
        [](sqlite3_file* f, int lock) { return real(f)->pMethods->xUnlock(real(f), lock); },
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
        // No memory mapping: every page comes through xRead, where it is counted.
        [](sqlite3_file*, sqlite3_int64, int, void** page) {
            *page = nullptr;
            return SQLITE_OK;
        },
        [](sqlite3_file*, sqlite3_int64, void*) { return SQLITE_OK; },
    };
    return &methods;
}

inline int open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    auto* counted = reinterpret_cast<CountedFile*>(file);
    counted->real = reinterpret_cast<sqlite3_file*>(counted + 1);
    counted->databaseFile = (flags & SQLITE_OPEN_MAIN_DB) != 0;
    const int result = realVfs()->xOpen(realVfs(), name, counted->real, flags, outFlags);
    counted->base.pMethods = counted->real->pMethods != nullptr ? countingMethods() : nullptr;
    return result;
}

// Lives as long as the program: handles opened through it may outlive the counter.
inline sqlite3_vfs* countingVfs() {
    static sqlite3_vfs vfs = [] {
        realVfs() = sqlite3_vfs_find(nullptr);
        if (realVfs() == nullptr) throw std::runtime_error("no default SQLite file layer");
        sqlite3_vfs counting{};
        counting.iVersion = 1;
        counting.szOsFile = static_cast<int>(sizeof(CountedFile)) + realVfs()->szOsFile;
        counting.mxPathname = realVfs()->mxPathname;
        counting.zName = "zelvik-counting-reads";
        counting.xOpen = &open;
        counting.xDelete = [](sqlite3_vfs*, const char* name, int syncDir) {
            return realVfs()->xDelete(realVfs(), name, syncDir);
        };
        counting.xAccess = [](sqlite3_vfs*, const char* name, int flags, int* result) {
            return realVfs()->xAccess(realVfs(), name, flags, result);
        };
        counting.xFullPathname = [](sqlite3_vfs*, const char* name, int size, char* out) {
            return realVfs()->xFullPathname(realVfs(), name, size, out);
        };
        counting.xDlOpen = [](sqlite3_vfs*, const char* name) { return realVfs()->xDlOpen(realVfs(), name); };
        counting.xDlError = [](sqlite3_vfs*, int size, char* out) { realVfs()->xDlError(realVfs(), size, out); };
        counting.xDlSym = [](sqlite3_vfs*, void* library, const char* symbol) {
            return realVfs()->xDlSym(realVfs(), library, symbol);
        };
        counting.xDlClose = [](sqlite3_vfs*, void* library) { realVfs()->xDlClose(realVfs(), library); };
        counting.xRandomness = [](sqlite3_vfs*, int size, char* out) {
            return realVfs()->xRandomness(realVfs(), size, out);
        };
        counting.xSleep = [](sqlite3_vfs*, int microseconds) { return realVfs()->xSleep(realVfs(), microseconds); };
        counting.xCurrentTime = [](sqlite3_vfs*, double* now) { return realVfs()->xCurrentTime(realVfs(), now); };
        counting.xGetLastError = [](sqlite3_vfs*, int size, char* out) {
            return realVfs()->xGetLastError(realVfs(), size, out);
        };
        return counting;
    }();
    return &vfs;
}

}  // namespace file_reads_detail

// Counts while it lives; database handles opened meanwhile go through it.
class DatabaseFileReadCounter {
public:
    DatabaseFileReadCounter() {
        if (file_reads_detail::activeCount() != nullptr) throw std::logic_error("one read counter at a time");
        sqlite3_vfs_register(file_reads_detail::countingVfs(), 1);
        file_reads_detail::activeCount() = &reads_;
    }
    ~DatabaseFileReadCounter() {
        file_reads_detail::activeCount() = nullptr;
        sqlite3_vfs_unregister(file_reads_detail::countingVfs());
    }
    DatabaseFileReadCounter(const DatabaseFileReadCounter&) = delete;
    DatabaseFileReadCounter& operator=(const DatabaseFileReadCounter&) = delete;

    const FileReads& reads() const { return reads_; }
    std::int64_t bytes() const { return reads_.bytes; }

private:
    FileReads reads_;
};

}  // namespace zelvik::testing
