#pragma once

#include "platform/system/system_services.h"

#include <QTemporaryFile>

#include <deque>
#include <functional>
#include <memory>

namespace form_driver {

// The driver's usage, printed for --help.
const char* helpText();

// Where the caller asked for no platform or for the headless one, points the
// headless platform at a screen configuration of this process's own
// (FORM_DRIVER_SCREEN=WIDTHxHEIGHT pixels, 1920x1080 unless told), so that
// scripts see the same screen everywhere and parallel runs share no file.
// The file must outlive the application's constructor; nullptr where none
// was written.
std::unique_ptr<QTemporaryFile> useHeadlessScreen();

class ScriptDriver;

// The running system, except that the per-user store is the program's
// ("zelvik60"), not the driver's, so that one home serves both; that the
// program's folder is the working folder, named "."; and that no document is
// really opened. Installed for the object's lifetime.
class DriverSystemServices : public zelvik::system::SystemServices {
public:
    DriverSystemServices();
    ~DriverSystemServices() override;
    DriverSystemServices(const DriverSystemServices&) = delete;
    DriverSystemServices& operator=(const DriverSystemServices&) = delete;

    QString executableName() const override;
    QString programFolder() const override;
    // Reports OPEN "PATH" and starts nothing: the result is the one queued
    // next (`shell N`), else 3 or 2 where the folder or the file is missing,
    // else 42, a started viewer.
    int openDocument(const QString& path) const override;

    void queueOpenResult(int result) { openResults_.push_back(result); }
    void setReport(std::function<void(const QString&)> report) { report_ = std::move(report); }

private:
    const zelvik::system::SystemServices* previous_;
    mutable std::deque<int> openResults_;
    std::function<void(const QString&)> report_;
};

// shell N: the next document open gives N without asking the desktop.
void addShellCommand(ScriptDriver& driver, DriverSystemServices& system);

}  // namespace form_driver
