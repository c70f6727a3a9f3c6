#include "platform/forms/user_action.h"

#include "platform/dialogs/message_box.h"
#include "platform/system/program_end.h"

namespace zelvik::forms {
namespace {

void reportInBox(const NumberedError& error) {
    dialogs::MsgBox(QStringLiteral("Run-time error '%1':\r\n\r\n%2").arg(error.number()).arg(error.description()),
                    dialogs::box::Critical);
}

UnhandledErrorReporter& reporter() {
    static UnhandledErrorReporter installed;
    return installed;
}

void report(const NumberedError& error) {
    if (reporter())
        reporter()(error);
    else
        reportInBox(error);
}

constexpr int kInternalError = 51;

}  // namespace

void runUserEvent(const std::function<void()>& event) {
    try {
        event();
    } catch (const NumberedError& error) {
        report(error);
    }
}

void fromQt(const std::function<void()>& action) {
    try {
        action();
    } catch (const UserActionRefused&) {
    } catch (const NumberedError& error) {
        report(error);
    } catch (const ProgramEnded&) {
        throw;  // a test's stand-in for the end of the process, which nothing may stop
    } catch (const std::exception& error) {
        report(NumberedError(kInternalError, QStringLiteral("Internal error: %1").arg(QString::fromLocal8Bit(error.what()))));
    } catch (...) {
        report(NumberedError(kInternalError, QStringLiteral("Internal error: unknown exception")));
    }
}

UnhandledErrorReporter installUnhandledErrorReporter(UnhandledErrorReporter replacement) {
    return std::exchange(reporter(), std::move(replacement));
}

}  // namespace zelvik::forms
