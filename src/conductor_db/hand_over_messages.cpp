/*
 * Words the message for two copies that differ and shows a given failure message in a critical
 * box.
 */
#include "conductor_db/hand_over_messages.h"

#include "platform/dialogs/message_box.h"

namespace zelvik::conductor_db {

using core::textInLanguage;

namespace {

// The line breaks belong to these pieces, so each path stands on a line of its own; a change to
// one piece must keep them.
constexpr core::InterfaceText kAndSettingsFile{"\r\nund die Einstellungsdatei\r\n", "\r\nand the settings file\r\n"};
constexpr core::InterfaceText kCopiesApart{"\r\nbeschreiben nun verschiedene Seile !",
                                           "\r\nnow describe different conductors !"};

}  // namespace

void reportHandOverFailure(const QString& message) {
    dialogs::MsgBox(message, dialogs::box::Critical, textInLanguage(kHandOverTitle));
}

QString copiesApartText(const QString& handOverFile, const QString& settingsFile) {
    return textInLanguage(kHandOverFile) + handOverFile + textInLanguage(kAndSettingsFile) + settingsFile +
           textInLanguage(kCopiesApart);
}

}  // namespace zelvik::conductor_db
