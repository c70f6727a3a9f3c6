#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace zelvik::profile {

// The lines of one settings file: "[section]" lines followed by key=value lines.
// Section and key names match without regard to case; the first match counts.
// Lines the document does not touch are written back as they were, each with
// its own line break; new lines take the file's (CR LF when it has any).
class ProfileDocument {
public:
    static ProfileDocument fromText(const QString& text);
    QString toText() const;

    // The value with blanks and tabs around it removed; empty optional when
    // the section or the key is not there.
    std::optional<QString> value(const QString& section, const QString& key) const;
    // Replaces the key's line, or adds the key (and its section) when missing.
    void setValue(const QString& section, const QString& key, const QString& value);

private:
    std::optional<qsizetype> sectionLine(const QString& section) const;
    qsizetype sectionEnd(qsizetype headerLine) const;
    std::optional<qsizetype> keyLine(qsizetype headerLine, const QString& key) const;

    void insertLine(qsizetype at, const QString& line);

    QStringList lines_;
    QStringList endings_;  // each line's break as read; "" for a last line without one
    QString lineBreak_ = QStringLiteral("\n");
};

}  // namespace zelvik::profile
