#include "driver_environment.h"
#include "print_commands.h"
#include "program_commands.h"
#include "script_driver.h"

#include <QApplication>
#include <QTemporaryFile>
#include <QTextStream>

#include <cstdio>
#include <cstring>
#include <memory>

int main(int argc, char* argv[]) {
    if (argc > 1 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        std::fputs(form_driver::helpText(), stdout);
        return 0;
    }
    // Kept until the end: the platform reads it inside the application's constructor.
    const std::unique_ptr<QTemporaryFile> screenConfig = form_driver::useHeadlessScreen();
    form_driver::DriverSystemServices system;
    QApplication application(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    QTextStream input(stdin);
    QTextStream output(stdout);
    input.setEncoding(QStringConverter::Utf8);
    output.setEncoding(QStringConverter::Utf8);
    form_driver::ScriptDriver driver(input, output);
    form_driver::addProgramCommands(driver);
    form_driver::addPrintCommands(driver);
    system.setReport([&driver](const QString& line) { driver.print(line); });
    form_driver::addShellCommand(driver, system);
    return driver.run();
}
