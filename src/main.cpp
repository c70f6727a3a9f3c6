#include "app/program_main.h"
#include "app/program_reset.h"
#include "platform/dialogs/toolkit_translations.h"
#include "platform/forms/form_manager.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    // The toolkit's standard buttons speak the desktop's language, as in every
    // other program; the program's own texts follow its own language setting.
    zelvik::dialogs::installToolkitTranslations();
    // The program ends when its last window is unloaded.
    zelvik::forms::setLastFormUnloadedHandler([] { QCoreApplication::quit(); });
    zelvik::Main();
    const int exitCode = application.exec();
    zelvik::app::resetProgram();
    return exitCode;
}
