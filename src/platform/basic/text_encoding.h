#pragma once

#include <QByteArray>
#include <QString>

namespace zelvik {

// Text files are UTF-8; a file that is not valid UTF-8 comes from an older
// Windows installation and is read as Windows-1252. A UTF-8 byte order mark is dropped.
QString decodeTextFile(const QByteArray& bytes);

// Windows-1252 bytes as text (the five unassigned bytes keep their code).
QString fromWindows1252(const QByteArray& bytes);

}  // namespace zelvik
