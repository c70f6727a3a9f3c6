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
    document.lines_ = text.split(QLatin1Char('\n'));
    for (QString& line : document.lines_) {
        if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
    }
    if (!document.lines_.isEmpty() && document.lines_.last().isEmpty()) document.lines_.removeLast();
    return document;
}

QString ProfileDocument::toText() const {
    return lines_.isEmpty() ? QString() : lines_.join(lineBreak_) + lineBreak_;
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
        lines_ << QLatin1Char('[') + section + QLatin1Char(']') << entry;
        return;
    }
    if (const auto line = keyLine(*header, key)) {
        lines_[*line] = entry;
        return;
    }
    // New keys go after the section's last non-empty line, before any blank lines.
    qsizetype insertAt = sectionEnd(*header);
    while (insertAt > *header + 1 && trimmed(lines_[insertAt - 1]).isEmpty()) --insertAt;
    lines_.insert(insertAt, entry);
}

}  // namespace zelvik::profile
