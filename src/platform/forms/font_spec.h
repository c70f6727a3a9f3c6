#pragma once

#include <QFont>
#include <QString>

namespace zelvik::forms {

// A font as the program names it: the designed-for face name and a size in points.
struct FontSpec {
    QString name = QStringLiteral("MS Sans Serif");
    double size = 8.25;
    bool bold = false;
    bool italic = false;
    bool underline = false;

    bool operator==(const FontSpec&) const = default;
};

// The face that stands in for a designed-for face on this machine.
QString substituteFace(const QString& name);

// Whether the face draws Greek letters in place of Latin ones ("Symbol").
bool isSymbolFace(const QString& name);

// The text as a symbol face shows it: Latin letters become their Greek twins.
QString symbolFaceText(const QString& text);

// The Qt font for a spec, sized in pixels at 96 dots per inch.
QFont toQFont(const FontSpec& spec);

}  // namespace zelvik::forms
