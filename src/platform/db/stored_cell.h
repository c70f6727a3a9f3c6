#pragma once

#include <QByteArray>

#include <cstdint>

namespace zelvik::db {

// One column of a stored row exactly as the file holds it: its storage class
// and its bytes (a number's bit pattern, a text's UTF-8). Two cells are equal
// only where the file holds the same thing: Null is not "", 1 is not 1.0, a
// text differs by case or a trailing blank, and a Single or Double column
// equals only its own bit pattern, not a value that merely reads the same.
struct StoredCell {
    enum class Storage : std::uint8_t { Null, Integer, Real, Text, Blob };

    Storage storage = Storage::Null;
    std::uint64_t number = 0;  // an Integer's value or a Real's bit pattern
    QByteArray bytes;          // a Text's UTF-8 or a Blob's bytes

    bool operator==(const StoredCell&) const = default;
};

}  // namespace zelvik::db
