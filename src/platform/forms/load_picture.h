#pragma once

#include <QImage>
#include <QString>

namespace zelvik::forms {

// The picture in a file: nothing for an empty path, error 53 for a missing
// file, 76 for a missing folder, 481 for a file that is no picture.
QImage LoadPicture(const QString& path);

}  // namespace zelvik::forms
