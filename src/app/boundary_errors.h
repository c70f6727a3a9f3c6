#pragma once

namespace zelvik::app {

// Sends every error that a user's action left uncaught at the Qt boundary to
// the central error handler, which names it in the interface language and
// says whether the program goes on.
void reportBoundaryErrorsCentrally();

}  // namespace zelvik::app
