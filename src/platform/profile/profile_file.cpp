#include "platform/profile/profile_file.h"

#include "platform/basic/file_bytes.h"
#include "platform/basic/file_replacement.h"
#include "platform/basic/text_encoding.h"
#include "platform/profile/profile_document.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <optional>

namespace zelvik::profile {

namespace {

// The file's text and form; "" for a file that does not exist, empty optional
// when it cannot be read (one too large to be a settings file included).
std::optional<DecodedTextFile> readText(const QString& filePath) {
    const PresentBytes present = readPresentBytes(QFile::encodeName(filePath));
    if (present.error != 0) return std::nullopt;
    return present.bytes ? readTextFile(*present.bytes) : DecodedTextFile{};
}

bool breaksLines(const QString& text) {
    return text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r'));
}

bool fitsOnOneLine(const QString& section, const QString& key, const QString& value) {
    return !breaksLines(section) && !breaksLines(key) && !breaksLines(value) &&
           !key.contains(QLatin1Char('=')) && !section.contains(QLatin1Char(']'));
}

TextFileForm formToWrite(const TextFileForm& read, ProfileEncoding encoding) {
    if (encoding == ProfileEncoding::AsRead || read.byteOrderMark) return read;
    return {TextFileForm::Encoding::Windows1252, false};
}

}  // namespace

QString readProfileString(const QString& filePath, const QString& section, const QString& key,
                          const QString& defaultValue) {
    const auto text = readText(filePath);
    std::optional<QString> found;
    if (text) found = ProfileDocument::fromText(text->text).value(section, key);
    return found.value_or(defaultValue).left(maxValueLength);
}

WriteOutcome writeProfileString(const QString& filePath, const QString& section, const QString& key,
                                const QString& value) {
    return writeProfileStrings(filePath, {{section, key, value}});
}

WriteOutcome checkProfileStrings(const QString& filePath, const QList<ProfileEntry>& entries) {
    const auto fits = [](const ProfileEntry& entry) { return fitsOnOneLine(entry.section, entry.key, entry.value); };
    if (!std::all_of(entries.begin(), entries.end(), fits)) return WriteOutcome::failed(EINVAL);
    if (!QFileInfo(filePath).absoluteDir().exists()) return WriteOutcome::failed(ENOENT);
    return WriteOutcome::written();
}

ContentComposer withProfileStrings(const QList<ProfileEntry>& entries, ProfileEncoding encoding) {
    return [entries, encoding](const std::optional<QByteArray>& present) {
        const DecodedTextFile text = present ? readTextFile(*present) : DecodedTextFile{};
        ProfileDocument document = ProfileDocument::fromText(text.text);
        for (const ProfileEntry& entry : entries) document.setValue(entry.section, entry.key, entry.value);
        return std::optional<QByteArray>(encodeTextFile(document.toText(), formToWrite(text.form, encoding)));
    };
}

std::optional<QString> profileValueIn(const std::optional<QByteArray>& content, const QString& section,
                                      const QString& key) {
    if (!content) return std::nullopt;
    return ProfileDocument::fromText(readTextFile(*content).text).value(section, key);
}

WriteOutcome writeProfileStrings(const QString& filePath, const QList<ProfileEntry>& entries,
                                 ProfileEncoding encoding) {
    if (WriteOutcome checked = checkProfileStrings(filePath, entries); !checked) return checked;
    return replaceFileContent(filePath, withProfileStrings(entries, encoding));
}

QString ansiLineValue(const QString& text) {
    QString line = text;
    line.replace(QLatin1String("\r\n"), QLatin1String(" "));
    line.replace(QLatin1Char('\r'), QLatin1Char(' '));
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return withinWindows1252(line);
}

}  // namespace zelvik::profile
