#include "platform/forms/load_picture.h"

#include "platform/basic/file_bytes.h"
#include "platform/basic/numbered_error.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include <algorithm>

namespace zelvik::forms {

namespace {

constexpr int kFileNotFound = 53;
constexpr int kPathNotFound = 76;
constexpr int kInvalidPicture = 481;

// A larger file holds more than the image reader decodes.
qsizetype mostPictureBytes() {
    return std::max<qsizetype>(kMostFileBytes, qsizetype{QImageReader::allocationLimit()} * 1024 * 1024);
}

QImage decoded(const QByteArray& bytes, const QByteArray& format) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    return reader.read();
}

// As a reader of the file itself decodes it: the name's suffix is the first
// guess of the format, the bytes themselves the second.
QImage pictureIn(const QByteArray& bytes, const QString& path) {
    const QByteArray suffix = QFileInfo(path).suffix().toLower().toLatin1();
    if (!suffix.isEmpty()) {
        if (QImage picture = decoded(bytes, suffix); !picture.isNull()) return picture;
    }
    return decoded(bytes, QByteArray());
}

}  // namespace

QImage LoadPicture(const QString& path) {
    if (path.isEmpty()) return QImage();
    const QFileInfo file(path);
    if (!file.exists()) {
        if (!file.absoluteDir().exists()) throw NumberedError(kPathNotFound, QStringLiteral("Path not found"));
        throw NumberedError(kFileNotFound, QStringLiteral("File not found"));
    }
    // A pipe or device at the name is no picture, as a file that cannot be read is none.
    const PresentBytes read = readPlainFile(QFile::encodeName(path), mostPictureBytes());
    const QImage picture = read.bytes ? pictureIn(*read.bytes, path) : QImage();
    if (picture.isNull()) throw NumberedError(kInvalidPicture, QStringLiteral("Invalid picture"));
    return picture;
}

}  // namespace zelvik::forms
