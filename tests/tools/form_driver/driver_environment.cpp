#include "driver_environment.h"

#include "script_driver.h"

#include "platform/forms/form_dump.h"
#include "platform/forms/user_action.h"
#include "platform/system/document_opener.h"

#include <QDir>
#include <QStringList>

namespace form_driver {

namespace {

constexpr const char* kProgramExecutable = "zelvik60";

bool headlessPlatformWanted() {
    const QString asked = qEnvironmentVariable("QT_QPA_PLATFORM");
    return asked.isEmpty() || asked == QLatin1String("offscreen");
}

QByteArray screenConfiguration() {
    const QString size = qEnvironmentVariable("FORM_DRIVER_SCREEN", QStringLiteral("1920x1080"));
    const QStringList parts = size.split(QLatin1Char('x'));
    return QStringLiteral(R"({"screens":[{"name":"driver","x":0,"y":0,"width":%1,"height":%2,)"
                          R"("logicalDpi":96,"logicalBaseDpi":96,"dpr":1}]})")
        .arg(parts.value(0).toInt())
        .arg(parts.value(1).toInt())
        .toUtf8();
}

}  // namespace

const char* helpText() {
    return "usage: form-driver < SCRIPT\n"
           "\n"
           "Runs the program's windows headless and acts on them from commands on\n"
           "standard input, one a line:\n"
           "  start                          the program's start-up, up to the main window\n"
           "  click FORM.CONTROL[(INDEX)]    a user's click\n"
           "  menu FORM.ITEM                 a user's choice of a menu item\n"
           "  scroll FORM.CONTROL VALUE      a user moves a scroll bar\n"
           "  select FORM.CONTROL INDEX      a user's pick in a list\n"
           "  tab FORM.CONTROL PAGE          a user's click on a tab\n"
           "  type FORM.CONTROL \"TEXT\"       typing, key by key\n"
           "  key FORM[.CONTROL] CODE        one key press, on the control with the focus\n"
           "                                 when no control is named; on a scroll bar CODE\n"
           "                                 is the key code: 33 Page Up, 34 Page Down,\n"
           "                                 35 End, 36 Home, 37 Left, 38 Up, 39 Right, 40 Down;\n"
           "                                 13 Enter and 27 Escape on any control, for its\n"
           "                                 window's default or cancel button\n"
           "  answer N                       the answer for the next message box\n"
           "  file \"PATH\" | file cancel      the answer for the next file dialog\n"
           "  files                          file dialogs shown since the last 'files'\n"
           "  shell N                        the result of the next document open\n"
           "  dump FORM[.CONTROL]            controls and menu items, one a line\n"
           "  boxes                          message boxes shown since the last 'boxes'\n"
           "  close FORM                     the window's close box\n"
           "  focus FORM                     the control that has the focus there\n"
           "  shot FORM PATH                 a PNG of the window\n"
           "  picture FORM.CONTROL PATH      a PNG of a picture box's whole drawing\n"
           "  set state NAME VALUE           a 16-bit program state value\n"
           "  call ml_UpdateControls         the window's control update\n"
           "  call Datenblatt_zeichnen       the shown record's data sheet on the printer\n"
           "  printer pdf \"PATH\"             ended print jobs into PATH-N.ext, job N from 1\n"
           "  printer discard | device       ended print jobs dropped (the default) or printed\n"
           "  printers \"NAME\" ...            the installed printers, in order, no PDF printer\n"
           "                                 (none without a name, and none before the first\n"
           "                                 'printers' or 'system printers'); the\n"
           "                                 first is the default unless one is written\n"
           "                                 \"*NAME\"; given before start, what the saved\n"
           "                                 printer is checked against\n"
           "  system printers                the program's own printers instead: the system's\n"
           "                                 installed ones and the PDF printer \"Print to PDF\"\n"
           "                                 (on 'printer device' 'file' answers its save dialog)\n"
           "  jobs                           print jobs ended since the last 'jobs'\n"
           "  show FORM                      a window shown modally as its opener does\n"
           "  quit                           end\n"
           "\n"
           "The data folder and settings file come from XDG_DATA_HOME, the per-user\n"
           "store from XDG_CONFIG_HOME, as for the program. The store is the program's\n"
           "own (zelvik60/user-settings.ini), so one home serves the program and the\n"
           "driver. With QT_QPA_PLATFORM unset or 'offscreen' the driver runs headless\n"
           "on a screen of FORM_DRIVER_SCREEN=WIDTHxHEIGHT pixels (1920x1080 unless\n"
           "told); with any other platform it uses that one.\n"
           "\n"
           "The program's folder, where it looks for its manuals, is the working\n"
           "folder, named \".\". A document the program opens is reported as\n"
           "OPEN \"PATH\" and not opened: its result is the one 'shell' queued, else\n"
           "3 (no such folder) or 2 (no such file), else 42 (a viewer started).\n";
}

std::unique_ptr<QTemporaryFile> useHeadlessScreen() {
    if (!headlessPlatformWanted()) return nullptr;
    auto config = std::make_unique<QTemporaryFile>(QDir::temp().filePath(QStringLiteral("form-driver-screen-XXXXXX.json")));
    if (!config->open() || config->write(screenConfiguration()) < 0 || !config->flush()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return nullptr;
    }
    qputenv("QT_QPA_PLATFORM", QStringLiteral("offscreen:configfile=%1").arg(config->fileName()).toUtf8());
    return config;
}

DriverSystemServices::DriverSystemServices() : previous_(zelvik::system::installServices(this)) {}

DriverSystemServices::~DriverSystemServices() { zelvik::system::installServices(previous_); }

QString DriverSystemServices::executableName() const { return QString::fromLatin1(kProgramExecutable); }

QString DriverSystemServices::programFolder() const { return QStringLiteral("."); }

int DriverSystemServices::openDocument(const QString& path) const {
    if (report_) report_(QStringLiteral("OPEN ") + zelvik::forms::quotedForDump(path));
    if (!openResults_.empty()) {
        const int result = openResults_.front();
        openResults_.pop_front();
        return result;
    }
    namespace open_result = zelvik::system::open_result;
    const std::optional<int> problem = zelvik::system::documentPathProblem(path);
    if (problem == open_result::PathNotFound || problem == open_result::FileNotFound) return *problem;
    return open_result::Started;
}

void addShellCommand(ScriptDriver& driver, DriverSystemServices& system) {
    driver.addCommand(QStringLiteral("shell"), 1, [&system](const QStringList& arguments) {
        bool ok = false;
        const int result = arguments[0].toInt(&ok);
        if (!ok) throw zelvik::forms::UserActionRefused(QStringLiteral("not a number: %1").arg(arguments[0]));
        system.queueOpenResult(result);
    });
}

}  // namespace form_driver
