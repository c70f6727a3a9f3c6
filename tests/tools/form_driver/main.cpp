#include "program_commands.h"
#include "script_driver.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTextStream>

#include <cstdio>

namespace {

// A headless screen of a fixed size (FORM_DRIVER_SCREEN=WIDTHxHEIGHT, pixels;
// 1920x1080 unless told), so that scripts see the same screen everywhere.
void useHeadlessScreen() {
    QString size = qEnvironmentVariable("FORM_DRIVER_SCREEN", QStringLiteral("1920x1080"));
    const QStringList parts = size.split(QLatin1Char('x'));
    const int width = parts.value(0).toInt();
    const int height = parts.value(1).toInt();
    const QString config = QDir::temp().filePath(QStringLiteral("form-driver-screen-%1x%2.json").arg(width).arg(height));
    QFile file(config);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        file.write(QStringLiteral(R"({"screens":[{"name":"driver","x":0,"y":0,"width":%1,"height":%2,)"
                                  R"("logicalDpi":96,"logicalBaseDpi":96,"dpr":1}]})")
                       .arg(width)
                       .arg(height)
                       .toUtf8());
        file.close();
        qputenv("QT_QPA_PLATFORM", QStringLiteral("offscreen:configfile=%1").arg(config).toUtf8());
    } else {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    useHeadlessScreen();
    QApplication application(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    QTextStream input(stdin);
    QTextStream output(stdout);
    input.setEncoding(QStringConverter::Utf8);
    output.setEncoding(QStringConverter::Utf8);
    form_driver::ScriptDriver driver(input, output);
    form_driver::addProgramCommands(driver);
    return driver.run();
}
