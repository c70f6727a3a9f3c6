#pragma once

#include "app/startup.h"
#include "conductor_db/sample_database.h"
#include "main_window/form1.h"
#include "support/program_fixture.h"

namespace zelvik::testing {

// The program on the starter database of the test's data folder, started
// and shown in an interface language without the language dialog.
class StartedProgramTest : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        makeDataFolder();
        conductor_db::createSampleDatabase(defaultDatabasePath());
    }

    void startIn(int language) {
        storeLanguageWithoutDialog(language);
        app::S00_Start_Programminitialisierung();
        form1().show();
    }

    static forms::MenuItem& menuItem(const char* name) {
        return form1().controlAs<forms::MenuItem>(QString::fromLatin1(name));
    }
};

}  // namespace zelvik::testing
