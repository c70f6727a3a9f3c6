#include "platform/forms/load_picture.h"

#include "platform/basic/numbered_error.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>

namespace zelvik::forms {

namespace {

constexpr int kFileNotFound = 53;
constexpr int kPathNotFound = 76;
constexpr int kInvalidPicture = 481;

}  // namespace

QImage LoadPicture(const QString& path) {
    if (path.isEmpty()) return QImage();
    const QFileInfo file(path);
    if (!file.exists()) {
        if (!file.absoluteDir().exists()) throw NumberedError(kPathNotFound, QStringLiteral("Path not found"));
        throw NumberedError(kFileNotFound, QStringLiteral("File not found"));
    }
    QImageReader reader(path);
    const QImage picture = reader.read();
    if (picture.isNull()) throw NumberedError(kInvalidPicture, QStringLiteral("Invalid picture"));
    return picture;
}

}  // namespace zelvik::forms
