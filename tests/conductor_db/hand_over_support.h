#pragma once

// Reading the hand-over file back, independently of the program's own field
// table, and a record shown as the display leaves it.

#include "core/program_state.h"
#include "main_window/form1.h"
#include "platform/basic/text_encoding.h"
#include "platform/db/record_identity.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QtEndian>

#include <bit>
#include <cstdint>
#include <cstring>

namespace zelvik::testing {

inline QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every entry of the folder, hidden ones and links included, with its bytes.
inline QMap<QString, QByteArray> folderEntriesWithBytes(const QString& path) {
    QMap<QString, QByteArray> content;
    const QDir folder(path);
    const QDir::Filters all = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
    for (const QString& name : folder.entryList(all)) content.insert(name, fileBytes(folder.filePath(name)));
    return content;
}

inline std::int16_t int16At(const QByteArray& bytes, int offset) {
    return qFromLittleEndian<std::int16_t>(bytes.constData() + offset);
}

inline float float32At(const QByteArray& bytes, int offset) {
    return std::bit_cast<float>(qFromLittleEndian<std::uint32_t>(bytes.constData() + offset));
}

inline double float64At(const QByteArray& bytes, int offset) {
    return std::bit_cast<double>(qFromLittleEndian<std::uint64_t>(bytes.constData() + offset));
}

// The "key=value" lines of one section of a settings file, in file order,
// read as the platform's programs read it (UTF-8, else Windows-1252).
inline QStringList sectionLines(const QString& path, const QString& section) {
    QStringList lines;
    bool inside = false;
    for (const QString& line : decodeTextFile(fileBytes(path)).split(QLatin1Char('\n'))) {
        const QString text = line.endsWith(QLatin1Char('\r')) ? line.chopped(1) : line;
        if (text.startsWith(QLatin1Char('['))) {
            inside = text == QLatin1Char('[') + section + QLatin1Char(']');
            continue;
        }
        if (inside && !text.isEmpty()) lines << text;
    }
    return lines;
}

// What the display leaves when it has shown a record whole: the counter of
// the records and the identity of the one the labels show.
inline void markRecordShown(const QString& recordCount) {
    form1().Bezeichnung20(1).setCaption(recordCount);
    core::state().shownRecord = db::RecordIdentity(QStringLiteral("LEITER"), 1, {}, {});
}

}  // namespace zelvik::testing
