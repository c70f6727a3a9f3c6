#pragma once

#include "platform/basic/write_outcome.h"

#include <QByteArray>

#include <optional>

namespace zelvik {

// What a file holds now, read whole through the file calls.
struct PresentBytes {
    int error = 0;                     // the system's error number when it could not be read whole
    std::optional<QByteArray> bytes;  // nullopt: no file there (or an error)
};

PresentBytes readPresentBytes(const QByteArray& path);

// Writes every byte from the descriptor's position on, through the file calls.
WriteOutcome writeAllBytes(int descriptor, const QByteArray& bytes);

}  // namespace zelvik
