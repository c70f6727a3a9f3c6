#pragma once

#include "platform/system/system_services.h"

#include <QTemporaryFile>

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

// The running system, except that the per-user store is the program's
// ("zelvik60"), not the driver's, so that one home serves both. Installed for
// the object's lifetime.
class DriverSystemServices : public zelvik::system::SystemServices {
public:
    DriverSystemServices();
    ~DriverSystemServices() override;
    DriverSystemServices(const DriverSystemServices&) = delete;
    DriverSystemServices& operator=(const DriverSystemServices&) = delete;

    QString executableName() const override;

private:
    const zelvik::system::SystemServices* previous_;
};

}  // namespace form_driver
