#include "platform/system/desktop_applications.h"

#include "platform/system/desktop_exec_line.h"
#include "platform/system/desktop_key_file.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <set>
#include <vector>

namespace zelvik::system {

namespace {

const QString kDefaults = QStringLiteral("Default Applications");
const QString kAdded = QStringLiteral("Added Associations");
const QString kRemoved = QStringLiteral("Removed Associations");
const QString kMimeCache = QStringLiteral("MIME Cache");
const QString kEntry = QStringLiteral("Desktop Entry");

QStringList folderList(const char* variable, const QString& fallback) {
    QStringList folders;
    for (const QString& folder : qEnvironmentVariable(variable, fallback).split(QLatin1Char(':'))) {
        if (!folder.isEmpty()) folders << folder;
    }
    return folders;
}

QString homeFolder(const char* variable, const char* underHome) {
    const QString configured = qEnvironmentVariable(variable);
    return configured.isEmpty() ? QDir::homePath() + QLatin1String(underHome) : configured;
}

// One place the desktop's choices live, in the order they count.
struct ChoiceFolder {
    QString folder;
    bool holdsEntries;  // an applications folder: entries and mimeinfo.cache
};

std::vector<ChoiceFolder> choiceFolders(const DesktopFolders& folders) {
    std::vector<ChoiceFolder> places;
    for (const QString& config : folders.configFolders) places.push_back({config, false});
    for (const QString& data : folders.dataFolders) places.push_back({data + QStringLiteral("/applications"), true});
    return places;
}

// The mimeapps.list files of one folder: the desktop's own before the common one.
std::vector<DesktopKeyFile> listFiles(const QString& folder, const QStringList& desktopNames) {
    std::vector<DesktopKeyFile> files;
    QStringList names;
    for (const QString& desktop : desktopNames) names << desktop + QStringLiteral("-mimeapps.list");
    names << QStringLiteral("mimeapps.list");
    for (const QString& name : names) {
        if (std::optional<DesktopKeyFile> file = DesktopKeyFile::read(folder + QLatin1Char('/') + name))
            files.push_back(std::move(*file));
    }
    return files;
}

// An entry id names applications/<id>, or a file in a subfolder where a "-" of the id stands for "/".
QString findEntryIn(const QString& folder, const QString& id) {
    const QString direct = folder + QLatin1Char('/') + id;
    if (QFileInfo(direct).isFile()) return direct;
    for (qsizetype dash = id.indexOf(QLatin1Char('-')); dash > 0; dash = id.indexOf(QLatin1Char('-'), dash + 1)) {
        const QString subfolder = folder + QLatin1Char('/') + id.left(dash);
        if (!QFileInfo(subfolder).isDir()) continue;
        const QString found = findEntryIn(subfolder, id.mid(dash + 1));
        if (!found.isEmpty()) return found;
    }
    return QString();
}

bool programExists(const QString& program) {
    if (program.contains(QLatin1Char('/'))) return QFileInfo(program).isExecutable();
    return !QStandardPaths::findExecutable(program).isEmpty();
}

// The command of an installed entry for the file; nothing when the entry is
// missing, hidden, no application or its program cannot be found.
std::optional<CommandLine> commandOf(const DesktopFolders& folders, const QString& id, const QString& file) {
    for (const QString& data : folders.dataFolders) {
        const QString path = findEntryIn(data + QStringLiteral("/applications"), id);
        if (path.isEmpty()) continue;
        // The first folder that holds the id decides, installed or not.
        const std::optional<DesktopKeyFile> entry = DesktopKeyFile::read(path);
        if (!entry || entry->value(kEntry, QStringLiteral("Hidden")) == QStringLiteral("true")) return std::nullopt;
        if (entry->value(kEntry, QStringLiteral("Type")).value_or(QStringLiteral("Application")) !=
            QLatin1String("Application"))
            return std::nullopt;
        const std::optional<QString> tryExec = entry->value(kEntry, QStringLiteral("TryExec"));
        if (tryExec && !programExists(*tryExec)) return std::nullopt;
        const ExecContext context{file, entry->value(kEntry, QStringLiteral("Name")).value_or(QString()),
                                  entry->value(kEntry, QStringLiteral("Icon")).value_or(QString()), path};
        const std::optional<QStringList> words =
            expandExecLine(entry->value(kEntry, QStringLiteral("Exec")).value_or(QString()), context);
        if (!words || !programExists(words->first())) return std::nullopt;
        return CommandLine{words->first(), words->mid(1)};
    }
    return std::nullopt;
}

class Lookup {
public:
    Lookup(const DesktopFolders& folders, const QString& file) : folders_(folders), file_(file) {}

    std::optional<CommandLine> forType(const QString& mimeType) const {
        const std::vector<ChoiceFolder> places = choiceFolders(folders_);
        for (const ChoiceFolder& place : places) {
            for (const DesktopKeyFile& list : listFiles(place.folder, folders_.desktopNames)) {
                if (auto command = firstInstalled(list.list(kDefaults, mimeType), {})) return command;
            }
        }
        // No default: the associations, each folder's removals ruling out what it and later folders add.
        std::set<QString> removed;
        for (const ChoiceFolder& place : places) {
            const std::vector<DesktopKeyFile> lists = listFiles(place.folder, folders_.desktopNames);
            for (const DesktopKeyFile& list : lists) {
                for (const QString& id : list.list(kRemoved, mimeType)) removed.insert(id);
            }
            for (const DesktopKeyFile& list : lists) {
                if (auto command = firstInstalled(list.list(kAdded, mimeType), removed)) return command;
            }
            if (!place.holdsEntries) continue;
            const std::optional<DesktopKeyFile> cache =
                DesktopKeyFile::read(place.folder + QStringLiteral("/mimeinfo.cache"));
            if (!cache) continue;
            if (auto command = firstInstalled(cache->list(kMimeCache, mimeType), removed)) return command;
        }
        return std::nullopt;
    }

private:
    std::optional<CommandLine> firstInstalled(const std::vector<QString>& ids, const std::set<QString>& removed) const {
        for (const QString& id : ids) {
            if (removed.count(id) != 0) continue;
            if (auto command = commandOf(folders_, id, file_)) return command;
        }
        return std::nullopt;
    }

    const DesktopFolders& folders_;
    const QString& file_;
};

}  // namespace

DesktopFolders DesktopFolders::fromEnvironment() {
    DesktopFolders folders;
    folders.configFolders << homeFolder("XDG_CONFIG_HOME", "/.config")
                          << folderList("XDG_CONFIG_DIRS", QStringLiteral("/etc/xdg"));
    folders.dataFolders << homeFolder("XDG_DATA_HOME", "/.local/share")
                        << folderList("XDG_DATA_DIRS", QStringLiteral("/usr/local/share:/usr/share"));
    for (const QString& name : folderList("XDG_CURRENT_DESKTOP", QString())) folders.desktopNames << name.toLower();
    return folders;
}

std::optional<CommandLine> defaultApplicationCommand(const DesktopFolders& folders, const QStringList& mimeTypes,
                                                     const QString& file) {
    const Lookup lookup(folders, file);
    for (const QString& mimeType : mimeTypes) {
        if (auto command = lookup.forType(mimeType)) return command;
    }
    return std::nullopt;
}

}  // namespace zelvik::system
