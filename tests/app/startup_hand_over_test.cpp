// A start after a kill that cut a hand-over off between its two files
// finishes it before anything else reads either file.

#include "app/startup.h"
#include "conductor_db/hand_over_layout.h"
#include "conductor_db/hand_over_marker.h"
#include "conductor_db/hand_over_naming.h"
#include "conductor_db/sample_database.h"
#include "core/program_state.h"
#include "support/file_contents.h"
#include "support/message_box_script.h"
#include "support/program_fixture.h"

#include <QFile>

namespace zelvik::app {
namespace {

using conductor_db::hand_over_test::recordNaming;

class StartupAfterACutOffHandOver : public testing::ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        makeDataFolder();
        conductor_db::createSampleDatabase(defaultDatabasePath());
        storeLanguageWithoutDialog(1);
    }
};

TEST_F(StartupAfterACutOffHandOver, MakesTheSectionNameTheConductorOfTheHandOverFile) {
    const QString handOverFile = inDataFolder(QStringLiteral("Einseil1.dat"));
    testing::writeBytes(iniPath(), "[Seildaten]\r\nBezeichnung1=Alt\r\n[Plendor]\r\nDruckvorschau=2\r\n");
    testing::writeBytes(handOverFile, recordNaming(QStringLiteral("Neu")));
    conductor_db::HandOverMarker marker{handOverFile, iniPath(), recordNaming(QStringLiteral("Alt")), recordNaming(QStringLiteral("Neu")), {}, {}};
    for (const conductor_db::SeildatenKey& key : conductor_db::kSeildatenKeys) {
        const bool designation = QLatin1String(key.key) == QLatin1String("Bezeichnung1");
        marker.oldValues.append(designation ? std::optional<QString>(QStringLiteral("Alt")) : std::nullopt);
        marker.newValues.append(designation ? QStringLiteral("Neu") : QStringLiteral("1"));
    }
    const QString markerPath = inDataFolder(QStringLiteral(".Einseil1.dat.handover"));
    ASSERT_TRUE(conductor_db::writeHandOverMarker(markerPath, marker));

    {
        testing::MessageBoxScript silent;
        S00_Start_Programminitialisierung();
    }

    EXPECT_EQ(readIni("Seildaten", "Bezeichnung1"), QStringLiteral("Neu"));
    EXPECT_EQ(readIni("Seildaten", "Seilgewicht"), QStringLiteral("1"));
    EXPECT_EQ(core::state().Druckvorschau_Option, 2) << "the rest of the settings file is read as it was";
    EXPECT_EQ(testing::bytesOf(handOverFile), recordNaming(QStringLiteral("Neu")));
    EXPECT_FALSE(QFile::exists(markerPath));
}

}  // namespace
}  // namespace zelvik::app
