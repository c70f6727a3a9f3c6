#pragma once

#include <QString>

#include <cstdint>

namespace zelvik::core {

// Reports an error that a handler trapping its own errors did not expect: a
// box titled "Unhandled error" with OK and the stop icon, the same in both
// languages, naming the procedure and the number (at statement 0, since such
// handlers number none), asking for a restart and naming the developer's web
// address. The text stays in Meldungstext.
void showUnhandledError(const QString& procedure, std::int32_t number);

}  // namespace zelvik::core
