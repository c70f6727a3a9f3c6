#include "conductor_db/hand_over_messages.h"

#include "platform/dialogs/message_box.h"

#include <optional>

namespace zelvik::conductor_db {

namespace {

constexpr core::InterfaceText kAndSettingsFile{"\r\nund die Einstellungsdatei\r\n", "\r\nand the settings file\r\n"};
constexpr core::InterfaceText kCopiesApart{"\r\nbeschreiben nun verschiedene Seile !",
                                           "\r\nnow describe different conductors !"};

}  // namespace

QString handOverText(const core::InterfaceText& text) {
    return core::inInterfaceLanguage(text).value_or(QString::fromUtf8(text.english));
}

void reportHandOverFailure(const QString& message) {
    dialogs::MsgBox(message, dialogs::box::Critical, handOverText(kHandOverTitle));
}

QString copiesApartText(const QString& handOverFile, const QString& settingsFile) {
    return handOverText(kHandOverFile) + handOverFile + handOverText(kAndSettingsFile) + settingsFile +
           handOverText(kCopiesApart);
}

}  // namespace zelvik::conductor_db
