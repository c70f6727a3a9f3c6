#pragma once

// The browse fixture's database with the protection switched off, so that a
// protected button enters edit mode at once.

#include "conductor_db/browse_fixture.h"

namespace zelvik::edit_test {

using namespace browse_test;

class EditTest : public BrowseTest {
protected:
    void SetUp() override {
        BrowseTest::SetUp();
        core::state().Passwortschutz_aus = core::flag::True;
    }

    // The full conductor record sorts second in its table.
    void showFullConductor() { showRecord(kConductorTable, 1, 1); }
    void showBusbar() { showRecord(kBusbarTable, 2, 1); }

    forms::CommandButton& buttonFor(std::int16_t aenderungsmodus) {
        Form1& form = window();
        return aenderungsmodus == 1 ? form.Befehl7 : aenderungsmodus == 2 ? form.Command2 : form.Befehl5;
    }
    void startEdit(std::int16_t aenderungsmodus) { buttonFor(aenderungsmodus).userClick(); }
};

}  // namespace zelvik::edit_test
