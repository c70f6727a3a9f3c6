#include "platform/profile/profile_document.h"

namespace zelvik::profile {

namespace {

bool isBlankOrTab(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); }

QString trimmed(QStringView text) {
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && isBlankOrTab(text[first])) ++first;
    while (last > first && isBlankOrTab(text[last - 1])) --last;
    return text.mid(first, last - first).toString();
}

// The section name of a "[name]" line; empty optional for any other line.
std::optional<QString> sectionName(const QString& line) {
    const QString text = trimmed(line);
    if (!text.startsWith(QLatin1Char('['))) return std::nullopt;
    const qsizetype close = text.indexOf(QLatin1Char(']'));
    return trimmed(QStringView(text).mid(1, close < 0 ? -1 : close - 1));
}

struct KeyValue {
    QString key;
    QString value;
};

std::optional<KeyValue> keyValue(const QString& line) {
    const qsizetype equals = line.indexOf(QLatin1Char('='));
    if (equals < 0 || sectionName(line)) return std::nullopt;
    return KeyValue{trimmed(QStringView(line).left(equals)), trimmed(QStringView(line).mid(equals + 1))};
}

bool sameName(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

}  // namespace

ProfileDocument ProfileDocument::fromText(const QString& text) {
    ProfileDocument document;
    if (text.contains(QLatin1String("\r\n"))) document.lineBreak_ = QStringLiteral("\r\n");
    qsizetype start = 0;
    while (start < text.size()) {
        const qsizetype feed = text.indexOf(QLatin1Char('\n'), start);
        if (feed < 0) {
            document.lines_ << text.mid(start);
            document.endings_ << QString();
            break;
        }
        const qsizetype contentEnd = feed > start && text[feed - 1] == QLatin1Char('\r') ? feed - 1 : feed;
        document.lines_ << text.mid(start, contentEnd - start);
        document.endings_ << text.mid(contentEnd, feed + 1 - contentEnd);
        start = feed + 1;
    }
    return document;
}

QString ProfileDocument::toText() const {
    QString text;
    for (qsizetype i = 0; i < lines_.size(); ++i) text += lines_[i] + endings_[i];
    return text;
}

void ProfileDocument::insertLine(qsizetype at, const QString& line) {
    // A last line without its break gets one when a line follows it.
    if (at > 0 && endings_[at - 1].isEmpty()) endings_[at - 1] = lineBreak_;
    lines_.insert(at, line);
    endings_.insert(at, lineBreak_);
}

std::optional<qsizetype> ProfileDocument::sectionLine(const QString& section) const {
    for (qsizetype i = 0; i < lines_.size(); ++i) {
        const auto name = sectionName(lines_[i]);
        if (name && sameName(*name, section)) return i;
    }
    return std::nullopt;
}

qsizetype ProfileDocument::sectionEnd(qsizetype headerLine) const {
    qsizetype end = headerLine + 1;
    while (end < lines_.size() && !sectionName(lines_[end])) ++end;
    return end;
}

std::optional<qsizetype> ProfileDocument::keyLine(qsizetype headerLine, const QString& key) const {
    const qsizetype end = sectionEnd(headerLine);
    for (qsizetype i = headerLine + 1; i < end; ++i) {
        const auto entry = keyValue(lines_[i]);
        if (entry && sameName(entry->key, trimmed(key))) return i;
    }
    return std::nullopt;
}

std::optional<QString> ProfileDocument::value(const QString& section, const QString& key) const {
    const auto header = sectionLine(section);
    if (!header) return std::nullopt;
    const auto line = keyLine(*header, key);
    if (!line) return std::nullopt;
    return keyValue(lines_[*line])->value;
}

void ProfileDocument::setValue(const QString& section, const QString& key, const QString& value) {
    // Keys are read trimmed, so one given with blanks around must be written trimmed to be found again.
    const QString entry = trimmed(key) + QLatin1Char('=') + value;
    const auto header = sectionLine(section);
    if (!header) {
        insertLine(lines_.size(), QLatin1Char('[') + section + QLatin1Char(']'));
        insertLine(lines_.size(), entry);
        return;
    }
    if (const auto line = keyLine(*header, key)) {
        lines_[*line] = entry;
        return;
    }
    // New keys go after the section's last non-empty line, before any blank lines.
    qsizetype insertAt = sectionEnd(*header);
    while (insertAt > *header + 1 && trimmed(lines_[insertAt - 1]).isEmpty()) --insertAt;
    insertLine(insertAt, entry);
}

}  // namespace zelvik::profile
