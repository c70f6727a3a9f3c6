#include "core/interface_text.h"

#include "core/program_state.h"

namespace zelvik::core {

std::optional<QString> inInterfaceLanguage(const InterfaceText& text) {
    switch (state().Sprache_Benutzeroberflaeche) {
    case 1: return QString::fromUtf8(text.german);
    case 2: return QString::fromUtf8(text.english);
    default: return std::nullopt;
    }
}

QString textInLanguage(const InterfaceText& text) {
    return inInterfaceLanguage(text).value_or(QString::fromUtf8(text.english));
}

}  // namespace zelvik::core
