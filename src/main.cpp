#include "app/program_main.h"
#include "platform/forms/form_manager.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    // The program ends when its last window is unloaded.
    zelvik::forms::setLastFormUnloadedHandler([] { QCoreApplication::quit(); });
    zelvik::Main();
    const int exitCode = application.exec();
    zelvik::forms::discardAllForms();
    return exitCode;
}
