// A start after a kill that cut a hand-over off between its two files
// finishes it before anything else reads either file.

#include "app/startup.h"
#include "conductor_db/hand_over_layout.h"
#include "conductor_db/hand_over_marker.h"
#include "conductor_db/hand_over_naming.h"
#include "conductor_db/sample_database.h"
#include "core/program_state.h"
#include "platform/basic/file_calls.h"
#include "platform/basic/writer_lock.h"
#include "support/failing_file_calls.h"
#include "support/file_contents.h"
#include "support/message_box_script.h"
#include "support/program_fixture.h"

#include <QFile>

#include <fcntl.h>
#include <optional>
#include <sys/file.h>
#include <unistd.h>

namespace zelvik::app {
namespace {

using conductor_db::hand_over_test::recordNaming;
using conductor_db::hand_over_test::valuesNaming;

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


// Whether another writer could take the file's lock now.
bool lockFree(const QString& file) {
    const QByteArray lockFile = WriterLock::lockFileFor(QFile::encodeName(file));
    const int descriptor = ::open(lockFile.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
    const bool free = descriptor >= 0 && ::flock(descriptor, LOCK_EX | LOCK_NB) == 0;
    if (descriptor >= 0) ::close(descriptor);
    return free;
}

// A hand-over that a start cannot finish is told once, after the language is
// read and in it, with no lock held while the box stands; then its marker goes.
struct UnfinishedCase {
    const char* name;
    bool writtenInPlace;  // else the start's write fails
};

class StartupWithAnUnfinishedHandOver : public StartupAfterACutOffHandOver,
                                        public ::testing::WithParamInterface<UnfinishedCase> {
protected:
    QString handOverFile() const { return inDataFolder(QStringLiteral("Einseil1.dat")); }
    QString markerPath() const { return inDataFolder(QStringLiteral(".Einseil1.dat.handover")); }

    // A hand-over from "Alt" to "Neu", cut off before its renames or, written
    // in place, part-way through the new record.
    void markHandOver() const {
        conductor_db::HandOverMarker marker{handOverFile(), iniPath(),
                                            recordNaming(QStringLiteral("Alt")), recordNaming(QStringLiteral("Neu")),
                                            {}, valuesNaming(QStringLiteral("Neu"))};
        marker.oldValues = QList<std::optional<QString>>(marker.newValues.size(), std::nullopt);
        marker.oldValues[0] = QStringLiteral("Alt");  // the section as the test writes it
        marker.handOverFileInPlace = GetParam().writtenInPlace;
        ASSERT_TRUE(conductor_db::writeHandOverMarker(markerPath(), marker));
        const char* name = GetParam().writtenInPlace ? "Net" : "Alt";
        testing::writeBytes(handOverFile(), recordNaming(QString::fromLatin1(name)));
    }
};

TEST_P(StartupWithAnUnfinishedHandOver, ShowsTheBoxOnceInTheUsersLanguage) {
    writeIni("Seildaten", "Bezeichnung1", QStringLiteral("Alt"));
    markHandOver();
    const QByteArray file = testing::bytesOf(handOverFile());
    {
        testing::FailingFileCalls device(testing::FailingFileCalls::Step::Rename, EIO);
        device.onlyFor(handOverFile());
        std::optional<ScopedFileCalls> installed;
        if (!GetParam().writtenInPlace) installed.emplace(device);
        testing::MessageBoxScript script;
        script.expect(testing::ExpectedBox{
            QStringLiteral("Die Übergabedatei\r\n") + handOverFile() +
                QStringLiteral("\r\nund die Einstellungsdatei\r\n") + iniPath() +
                QStringLiteral("\r\nbeschreiben nun verschiedene Seile !"),
            16, QStringLiteral("Seil übergeben"), 1, [this] {
                EXPECT_TRUE(QFile::exists(markerPath()));
                EXPECT_TRUE(lockFree(handOverFile()) && lockFree(iniPath())) << "a lock is held while the box stands";
            }});
        S00_Start_Programminitialisierung();
    }
    EXPECT_FALSE(QFile::exists(markerPath()));
    {
        testing::MessageBoxScript silent;
        S00_Start_Programminitialisierung();
    }
    EXPECT_EQ(testing::bytesOf(handOverFile()), file) << "both stay until the next hand-over";
    EXPECT_EQ(readIni("Seildaten", "Bezeichnung1"), QStringLiteral("Alt"));
}

INSTANTIATE_TEST_SUITE_P(Cases, StartupWithAnUnfinishedHandOver,
                         ::testing::Values(UnfinishedCase{"AWriteInPlaceCutOffPartWay", true},
                                           UnfinishedCase{"AWriteThatFails", false}),
                         [](const ::testing::TestParamInfo<UnfinishedCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace zelvik::app
