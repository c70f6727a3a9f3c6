#include "platform/forms/font_spec.h"

#include <cmath>

namespace zelvik::forms {
namespace {

struct FaceSubstitute {
    const char* designed;
    const char* installed;
    int stretch;  // percent: the stand-in narrowed to the designed face's width
};

// Metric-compatible or look-alike faces that are on the machine.
constexpr FaceSubstitute kSubstitutes[] = {
    {"MS Sans Serif", "Liberation Sans", 95},
    {"Arial", "Liberation Sans", 100},
    {"Microsoft Sans Serif", "Liberation Sans", 95},
    {"Times New Roman", "Liberation Serif", 100},
    {"Courier New", "Liberation Mono", 100},
    {"Verdana", "DejaVu Sans", 100},
    {"Symbol", "DejaVu Sans", 100},
};

// Ignores case. A face outside the table gives nullptr, and callers then keep the name and width
// as given.
const FaceSubstitute* substituteFor(const QString& name) {
    for (const auto& substitute : kSubstitutes) {
        if (name.compare(QLatin1String(substitute.designed), Qt::CaseInsensitive) == 0)
            return &substitute;
    }
    return nullptr;
}

// The Greek letters a symbol face shows for A..Z and a..z.
constexpr char16_t kGreekUpper[] = u"ΑΒΧΔΕΦΓΗΙϑΚΛΜΝΟΠΘΡΣΤΥςΩΞΨΖ";
// Both tables are indexed by distance from A or a, so each needs 26 letters in Latin order: 'q' is
// 16 places after 'a' and gives θ.
constexpr char16_t kGreekLower[] = u"αβχδεφγηιϕκλμνοπθρστυϖωξψζ";

}  // namespace

QString substituteFace(const QString& name) {
    const FaceSubstitute* substitute = substituteFor(name);
    return substitute != nullptr ? QString::fromLatin1(substitute->installed) : name;
}

bool isSymbolFace(const QString& name) {
    return name.compare(QLatin1String("Symbol"), Qt::CaseInsensitive) == 0;
}

QString symbolFaceText(const QString& text) {
    QString shown = text;
    for (auto& character : shown) {
        const char16_t code = character.unicode();
        if (code >= u'A' && code <= u'Z')
            character = QChar(kGreekUpper[code - u'A']);
        else if (code >= u'a' && code <= u'z')
            character = QChar(kGreekLower[code - u'a']);
    }
    return shown;
}

QFont toQFont(const FontSpec& spec) {
    QFont font(substituteFace(spec.name));
    // 8.25 points become 8.25 * 96 / 72 = 11 pixels. The floor of 1 is there because Qt rejects a
    // pixel size of zero or less.
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(spec.size * 96.0 / 72.0))));
    font.setBold(spec.bold);
    font.setItalic(spec.italic);
    font.setUnderline(spec.underline);
    if (const FaceSubstitute* substitute = substituteFor(spec.name); substitute != nullptr && substitute->stretch != 100)
        font.setStretch(substitute->stretch);
    return font;
}

}  // namespace zelvik::forms
