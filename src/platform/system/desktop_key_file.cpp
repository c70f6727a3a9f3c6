#include "platform/system/desktop_key_file.h"

#include "platform/basic/file_bytes.h"

#include <QFile>
#include <QStringList>

namespace zelvik::system {

namespace {

QString unescaped(const QString& raw) {
    QString text;
    text.reserve(raw.size());
    for (qsizetype i = 0; i < raw.size(); ++i) {
        const QChar character = raw.at(i);
        if (character != QLatin1Char('\\') || i + 1 == raw.size()) {
            text += character;
            continue;
        }
        const QChar next = raw.at(++i);
        switch (next.unicode()) {
        case 's': text += QLatin1Char(' '); break;
        case 'n': text += QLatin1Char('\n'); break;
        case 't': text += QLatin1Char('\t'); break;
        case 'r': text += QLatin1Char('\r'); break;
        case '\\': text += QLatin1Char('\\'); break;
        default:
            // Not a string escape: left for the next reader (the Exec rules, a list's "\;").
            text += QLatin1Char('\\');
            text += next;
        }
    }
    return text;
}

}  // namespace

std::optional<DesktopKeyFile> DesktopKeyFile::read(const QString& path) {
    const PresentBytes present = readPlainFile(QFile::encodeName(path));
    if (!present.bytes) return std::nullopt;
    return parse(QString::fromUtf8(*present.bytes));
}

DesktopKeyFile DesktopKeyFile::parse(const QString& text) {
    DesktopKeyFile keyFile;
    std::map<QString, QString>* group = nullptr;
    for (const QString& rawLine : text.split(QLatin1Char('\n'))) {
        const QString line = rawLine.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            group = &keyFile.groups_[line.mid(1, line.size() - 2)];
            continue;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (group == nullptr || equals <= 0) continue;
        // The first value of a key counts; a repeated key is ignored.
        group->try_emplace(line.left(equals).trimmed(), line.mid(equals + 1).trimmed());
    }
    return keyFile;
}

std::optional<QString> DesktopKeyFile::value(const QString& group, const QString& key) const {
    const auto foundGroup = groups_.find(group);
    if (foundGroup == groups_.end()) return std::nullopt;
    const auto foundKey = foundGroup->second.find(key);
    if (foundKey == foundGroup->second.end()) return std::nullopt;
    return unescaped(foundKey->second);
}

std::vector<QString> DesktopKeyFile::list(const QString& group, const QString& key) const {
    std::vector<QString> items;
    const std::optional<QString> text = value(group, key);
    if (!text) return items;
    for (const QString& item : text->split(QLatin1Char(';'))) {
        if (!item.trimmed().isEmpty()) items.push_back(item.trimmed());
    }
    return items;
}

}  // namespace zelvik::system
