#include "print_commands.h"

#include "script_driver.h"

#include "platform/forms/form.h"
#include "platform/forms/user_action.h"
#include "platform/printing/print_jobs.h"
#include "platform/printing/printer.h"
#include "platform/printing/printer_registry.h"
#include "print/logo_dialog.h"
#include "print/print_preview.h"

#include <algorithm>
#include <iterator>
#include <limits>
#include <memory>

namespace form_driver {
namespace {

using zelvik::forms::UserActionRefused;  // reported by the driver as an ERROR line
namespace printing = zelvik::printing;

void routePrinter(const QStringList& arguments) {
    const QString& route = arguments[0];
    if (route == QLatin1String("pdf") && arguments.size() == 2)
        printing::routeJobs(printing::JobRoute::PdfFiles, arguments[1]);
    else if (route == QLatin1String("discard") && arguments.size() == 1)
        printing::routeJobs(printing::JobRoute::Discard);
    else if (route == QLatin1String("device") && arguments.size() == 1)
        printing::routeJobs(printing::JobRoute::Device);
    else
        throw UserActionRefused(QStringLiteral("printer pdf \"PATH\", printer discard or printer device"));
}

// The installed printers as a script names them, in place of the system's
// and without the PDF printer: none until the first 'printers' or 'system
// printers', so that no script sees the machine's printers unasked. The
// printers before come back with the driver's end.
class ScriptedPrinters : public printing::PrinterRegistry {
public:
    ScriptedPrinters() : previous_(printing::installPrinterRegistry(this)) {}
    ~ScriptedPrinters() override { printing::installPrinterRegistry(previous_); }
    ScriptedPrinters(const ScriptedPrinters&) = delete;
    ScriptedPrinters& operator=(const ScriptedPrinters&) = delete;

    QStringList installedPrinterNames() const override { return names_; }
    QString defaultPrinterName() const override { return defaultName_; }
    bool offersPdfPrinter() const override { return false; }

    // The program's own printers in place of the script's, until the next 'printers'.
    void useSystemPrinters() const { printing::installPrinterRegistry(previous_); }

    // The first name is the default unless one is marked with a leading "*".
    void replace(const QStringList& arguments) {
        QStringList names;
        QString marked;
        for (const QString& argument : arguments) {
            const bool isDefault = argument.startsWith(QLatin1Char('*'));
            const QString name = isDefault ? argument.mid(1) : argument;
            if (name.isEmpty()) throw UserActionRefused(QStringLiteral("a printer needs a name"));
            if (isDefault && !marked.isEmpty()) throw UserActionRefused(QStringLiteral("only one printer is the default"));
            if (isDefault) marked = name;
            names << name;
        }
        names_ = names;
        defaultName_ = marked.isEmpty() ? names.value(0) : marked;
        // The printer in use starts afresh, as after a change of the system's printers.
        printing::installPrinterRegistry(this);
    }

private:
    QStringList names_;
    QString defaultName_;
    const printing::PrinterRegistry* previous_;
};

struct Opener {
    const char* form;
    void (*open)();
};

// Each window as the program opens it: the preview in portrait, as the print
// dialog sets the printer before it; the logo window as its menu item does.
constexpr Opener kOpeners[] = {
    {"Form10b", [] {
         printing::printer().setOrientation(1);
         zelvik::form10bSlot()().show(zelvik::forms::ShowMode::Modal);
     }},
    {"Form8", [] { zelvik::form8Slot()().show(zelvik::forms::ShowMode::Modal); }},
};

void showForm(const QStringList& arguments) {
    const auto* found = std::find_if(std::begin(kOpeners), std::end(kOpeners),
                                     [&](const Opener& opener) { return arguments[0] == QLatin1String(opener.form); });
    if (found == std::end(kOpeners)) throw UserActionRefused(QStringLiteral("no opener for %1").arg(arguments[0]));
    zelvik::forms::runUserEvent(found->open);
}

}  // namespace

void addPrintCommands(ScriptDriver& driver) {
    // Nothing a script prints reaches a printer unless it asks for one.
    printing::routeJobs(printing::JobRoute::Discard);
    driver.addCommand(QStringLiteral("printer"), 1, 2, routePrinter);
    driver.addCommand(QStringLiteral("jobs"), 0, [&driver](const QStringList&) {
        for (const printing::FinishedJob& job : printing::takeFinishedJobs()) {
            driver.report(QStringLiteral("JOB n=%1 printer=\"%2\" orientation=%3 pages=%4 file=\"%5\"")
                              .arg(job.number)
                              .arg(job.device)
                              .arg(job.orientation)
                              .arg(job.pages)
                              .arg(job.file));
        }
    });
    driver.addCommand(QStringLiteral("show"), 1, showForm);
    auto printers = std::make_shared<ScriptedPrinters>();
    driver.addCommand(QStringLiteral("printers"), 0, std::numeric_limits<int>::max(),
                      [printers](const QStringList& arguments) { printers->replace(arguments); });
    driver.addCommand(QStringLiteral("system"), 1, [printers](const QStringList& arguments) {
        if (arguments[0] != QLatin1String("printers")) throw UserActionRefused(QStringLiteral("system printers"));
        printers->useSystemPrinters();
    });
}

}  // namespace form_driver
