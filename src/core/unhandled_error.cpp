#include "core/unhandled_error.h"

#include "core/error_handler.h"
#include "core/program_state.h"
#include "platform/basic/conversions.h"
#include "platform/dialogs/message_box.h"

namespace zelvik::core {

namespace {

QString unhandledErrorText(const QString& procedure, std::int32_t number) {
    const QString n = integerToText(number);
    return QStringLiteral("Error ") + n + QStringLiteral(" in ") + procedure + QStringLiteral(" \r\n") +
           QStringLiteral("Error ") + n + QStringLiteral(" bei Zeile 0 occured.\r\n") +
           QStringLiteral("Please shut down program and start new\r\n") +
           QStringLiteral("If this occures more often\r\n") + QStringLiteral("then please contact the developer at ") +
           developerWebAddress;
}

}  // namespace

void showUnhandledError(const QString& procedure, std::int32_t number) {
    ProgramState& s = state();
    s.Meldungstext = unhandledErrorText(procedure, number);
    dialogs::MsgBox(s.Meldungstext, dialogs::box::Ok + dialogs::box::Critical, QStringLiteral("Unhandled error"));
}

}  // namespace zelvik::core
