#include "platform/system/document_opener.h"

#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>

namespace zelvik::system {

namespace {

// The document's type and the types it belongs to, most particular first.
QStringList mimeTypesOf(const QString& path) {
    const QMimeType type = QMimeDatabase().mimeTypeForFile(path);
    QStringList types{type.name()};
    // Every type descends from plain bytes; an application for those is no viewer.
    for (const QString& ancestor : type.allAncestors()) {
        if (ancestor != QLatin1String("application/octet-stream")) types << ancestor;
    }
    return types;
}

}  // namespace

std::optional<int> documentPathProblem(const QString& path) {
    const QFileInfo file(path);
    if (!QFileInfo(file.absolutePath()).isDir()) return open_result::PathNotFound;
    if (!file.isFile()) return open_result::FileNotFound;
    if (!file.isReadable()) return open_result::AccessDenied;
    return std::nullopt;
}

int openWithDefaultApplication(const QString& path, const DesktopFolders& folders) {
    if (const std::optional<int> problem = documentPathProblem(path)) return *problem;
    const QString file = QFileInfo(path).absoluteFilePath();
    const std::optional<CommandLine> command = defaultApplicationCommand(folders, mimeTypesOf(file), file);
    if (!command) return open_result::NoAssociation;
    if (!QProcess::startDetached(command->program, command->arguments)) return open_result::ViewerNotStarted;
    return open_result::Started;
}

}  // namespace zelvik::system
