#pragma once

#include <QString>

#include <map>
#include <optional>
#include <vector>

namespace zelvik::system {

// A file in the desktop's key-file format (mimeapps.list, mimeinfo.cache,
// *.desktop): [Group] lines, Key=Value lines, "#" comments. Keys with a
// locale suffix ("Name[de]") are kept under their full key.
class DesktopKeyFile {
public:
    // Nothing when the file cannot be read, is no plain file or is larger than kMostFileBytes.
    static std::optional<DesktopKeyFile> read(const QString& path);
    static DesktopKeyFile parse(const QString& text);

    // The value as written (only the string escapes \s \n \t \r \\ undone), or nothing.
    std::optional<QString> value(const QString& group, const QString& key) const;
    // A list value: its items split at ";", empty items dropped.
    std::vector<QString> list(const QString& group, const QString& key) const;

private:
    std::map<QString, std::map<QString, QString>> groups_;
};

}  // namespace zelvik::system
