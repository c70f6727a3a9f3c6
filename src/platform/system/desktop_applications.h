#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace zelvik::system {

// Where the desktop keeps its application entries and its choices of default
// applications, most important first.
struct DesktopFolders {
    QStringList configFolders;  // $XDG_CONFIG_HOME, then $XDG_CONFIG_DIRS
    QStringList dataFolders;    // $XDG_DATA_HOME, then $XDG_DATA_DIRS
    QStringList desktopNames;   // $XDG_CURRENT_DESKTOP, lower case

    // The folders as the environment names them, with the usual defaults.
    static DesktopFolders fromEnvironment();
};

// A program and its arguments, ready to start.
struct CommandLine {
    QString program;
    QStringList arguments;
};

// The command line that opens `file` with the application the desktop
// prefers for one of `mimeTypes` (tried in order): the default applications
// of the mimeapps.list files first, then their added associations and the
// mimeinfo.cache of each data folder, less the removed ones. Entries that are
// hidden or whose program cannot be found count as not installed. Nothing
// when no installed application takes any of the types.
std::optional<CommandLine> defaultApplicationCommand(const DesktopFolders& folders, const QStringList& mimeTypes,
                                                     const QString& file);

}  // namespace zelvik::system
