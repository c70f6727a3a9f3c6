#pragma once

// A running program for tests of start-up and the main window: fresh state,
// no window loaded, a fixed system and printers, and the data folder, settings
// file and per-user store of the test's own temporary folder.

#include "app/form1_event_map.h"
#include "app/language_dialog.h"
#include "app/program_reset.h"
#include "core/program_state.h"
#include "platform/basic/number_format.h"
#include "platform/forms/form.h"
#include "platform/forms/form_manager.h"
#include "platform/profile/profile_file.h"
#include "print/print_state.h"
#include "platform/profile/user_settings.h"
#include "support/fake_printers.h"
#include "support/fake_system.h"
#include "support/qstring_printer.h"
#include "support/scripted_modal_loop.h"

#include <QDir>

#include <gtest/gtest.h>

#include <functional>

namespace zelvik::testing {

class ProgramTest : public ::testing::Test {
protected:
    void SetUp() override { app::resetProgram(); }
    void TearDown() override { app::resetProgram(); }

    QString dataFolder() const { return system.dataFolder + QStringLiteral("/Zelvik V.6.1"); }
    QString inDataFolder(const QString& name) const { return dataFolder() + QLatin1Char('/') + name; }
    QString iniPath() const { return inDataFolder(QStringLiteral("flb_8261.ini")); }
    QString defaultDatabasePath() const { return inDataFolder(QStringLiteral("seildat60.mdb")); }
    void makeDataFolder() const { ASSERT_TRUE(QDir().mkpath(dataFolder())); }

    void writeIni(const char* section, const char* key, const QString& value) const {
        ASSERT_TRUE(profile::writeProfileString(iniPath(), QString::fromLatin1(section), QString::fromLatin1(key), value));
    }
    // "<missing>" when the key is not there.
    QString readIni(const char* section, const char* key) const {
        return profile::readProfileString(iniPath(), QString::fromLatin1(section), QString::fromLatin1(key),
                                          QStringLiteral("<missing>"));
    }
    void storeUserSetting(const char* key, const QString& value) const {
        ASSERT_TRUE(profile::SaveSetting(system.executable, QStringLiteral("MultiLang"), QString::fromLatin1(key), value));
    }
    QString storedUserSetting(const char* key) const {
        return profile::GetSetting(system.executable, QStringLiteral("MultiLang"), QString::fromLatin1(key),
                                   QStringLiteral("<missing>"));
    }
    // The interface language as stored, with the language dialog switched off.
    void storeLanguageWithoutDialog(int language) const {
        storeUserSetting("LangId", QString::number(language));
        storeUserSetting("ShowDialog", QStringLiteral("0"));
    }

    FakeSystem system;
    FakePrinters printers;
};

}  // namespace zelvik::testing
