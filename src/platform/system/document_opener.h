#pragma once

#include "platform/system/desktop_applications.h"

#include <QString>

#include <optional>

namespace zelvik::system {

// Results of opening a document, in the shell's numbering: 0 to 32 a failure,
// above 32 a viewer started.
namespace open_result {
inline constexpr int FileNotFound = 2;
inline constexpr int PathNotFound = 3;
inline constexpr int AccessDenied = 5;       // the file is there but cannot be read
inline constexpr int ViewerNotStarted = 11;  // the application was found but its program did not start
inline constexpr int NoAssociation = 31;     // no installed application takes the file's type
inline constexpr int Started = 42;
}  // namespace open_result

// Why the document cannot be opened at all: its folder is missing (3), it is
// no file there (2) or it cannot be read (5); nothing when it can be.
std::optional<int> documentPathProblem(const QString& path);

// Starts the desktop's default application for the document's type, detached
// (it runs on when the program ends), and returns at once with the result.
int openWithDefaultApplication(const QString& path, const DesktopFolders& folders);

}  // namespace zelvik::system
