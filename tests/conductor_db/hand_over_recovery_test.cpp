// A hand-over cut off between its two files is finished at the next start:
// both copies then name the conductor handed over, unless another program
// wrote either meanwhile, whose write then stays.

#include "hand_over_naming.h"
#include "hand_over_section_fixture.h"

#include "conductor_db/hand_over_copies.h"
#include "conductor_db/hand_over_layout.h"
#include "conductor_db/hand_over_marker.h"
#include "conductor_db/hand_over_recovery.h"
#include "platform/basic/file_calls.h"
#include "support/failing_file_calls.h"
#include "support/file_contents.h"

#include <QFile>

namespace zelvik::conductor_db::hand_over_test {
namespace {

enum class Holds { Old, New, Other };

struct RecoveryCase {
    const char* name;
    Holds file;
    Holds settings;
    const char* fileAfter;
    const char* settingsAfter;
};

class HandOverRecovery : public HandOverSection {
protected:
    void SetUp() override {
        HandOverSection::SetUp();
        writeCopies(QStringLiteral("Alt"), QStringLiteral("Alt"));
    }

    QString markerPath() const { return inDataFolder(QStringLiteral(".Einseil1.dat.handover")); }

    // Both files, as a whole hand-over leaves them: the record
    // with bytes of another record behind it, the section among other keys.
    void writeCopies(const QString& fileName, const QString& sectionName) const {
        testing::writeBytes(core::state().Einseildatei_pfad, recordNaming(fileName) + "zweiter Datensatz");
        HandOverCopies copies(core::state().Einseildatei_pfad, iniPath());
        ASSERT_TRUE(copies.prepareRecord(testing::fileBytes(core::state().Einseildatei_pfad).left(714)));
        ASSERT_EQ(copies.finish(valuesNaming(sectionName)).failed, CopiesFailure::None);
    }

    // The marker of a hand-over from "Alt" to "Neu", as the hand-over leaves it before its first rename.
    void markHandOver() const {
        const HandOverMarker marker{core::state().Einseildatei_pfad,
                                    iniPath(),
                                    recordNaming(QStringLiteral("Alt")),
                                    recordNaming(QStringLiteral("Neu")),
                                    {},
                                    valuesNaming(QStringLiteral("Neu"))};
        HandOverMarker withOld = marker;
        for (const QString& value : valuesNaming(QStringLiteral("Alt"))) withOld.oldValues.append(value);
        ASSERT_TRUE(writeHandOverMarker(markerPath(), withOld));
    }

    static QString nameOf(Holds holds) {
        switch (holds) {
        case Holds::Old: return QStringLiteral("Alt");
        case Holds::New: return QStringLiteral("Neu");
        case Holds::Other: return QStringLiteral("Fremd");
        }
        return {};
    }

    static QString fileName() {
        return QString::fromLatin1(testing::fileBytes(core::state().Einseildatei_pfad).left(50).trimmed());
    }
};

class HandOverRecoveryCases : public HandOverRecovery, public ::testing::WithParamInterface<RecoveryCase> {};

TEST_P(HandOverRecoveryCases, MakesBothNewOrLeavesAnotherProgramsWrite) {
    const RecoveryCase& c = GetParam();
    writeCopies(nameOf(c.file), nameOf(c.settings));
    markHandOver();
    {
        MessageBoxScript silent;
        finishInterruptedHandOver(iniPath());
    }
    EXPECT_EQ(fileName(), QString::fromLatin1(c.fileAfter));
    EXPECT_EQ(readIni("Seildaten", "Bezeichnung1"), QString::fromLatin1(c.settingsAfter));
    EXPECT_TRUE(testing::fileBytes(core::state().Einseildatei_pfad).endsWith("zweiter Datensatz"))
        << "the record is written into the file's present bytes";
    EXPECT_FALSE(QFile::exists(markerPath()));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HandOverRecoveryCases,
    ::testing::Values(RecoveryCase{"KilledBeforeTheFirstRename", Holds::Old, Holds::Old, "Neu", "Neu"},
                      RecoveryCase{"KilledBetweenTheRenames", Holds::New, Holds::Old, "Neu", "Neu"},
                      RecoveryCase{"KilledAfterBothRenames", Holds::New, Holds::New, "Neu", "Neu"},
                      RecoveryCase{"SectionOnlyNew", Holds::Old, Holds::New, "Neu", "Neu"},
                      RecoveryCase{"AnotherProgramWroteTheFile", Holds::Other, Holds::Old, "Fremd", "Alt"},
                      RecoveryCase{"AnotherProgramWroteTheFileAfterTheRename", Holds::Other, Holds::New, "Fremd",
                                   "Neu"},
                      RecoveryCase{"AnotherProgramWroteTheSection", Holds::New, Holds::Other, "Neu", "Fremd"}),
    [](const ::testing::TestParamInfo<RecoveryCase>& info) { return std::string(info.param.name); });

TEST_F(HandOverRecovery, AFailedWriteKeepsTheMarkerForTheNextStartAndSaysTheCopiesDiffer) {
    writeCopies(QStringLiteral("Neu"), QStringLiteral("Alt"));
    markHandOver();
    {
        testing::FailingFileCalls device(testing::FailingFileCalls::Step::Rename, EIO);
        const ScopedFileCalls installed(device);
        MessageBoxScript script;
        script.expect(ExpectedBox{QStringLiteral("Die Übergabedatei\r\n") + core::state().Einseildatei_pfad +
                                      QStringLiteral("\r\nund die Einstellungsdatei\r\n") + iniPath() +
                                      QStringLiteral("\r\nbeschreiben nun verschiedene Seile !"),
                                  16, QStringLiteral("Seil übergeben"), 1});
        finishInterruptedHandOver(iniPath());
    }
    EXPECT_TRUE(QFile::exists(markerPath()));
    EXPECT_EQ(readIni("Seildaten", "Bezeichnung1"), QStringLiteral("Alt"));
    {
        MessageBoxScript silent;
        finishInterruptedHandOver(iniPath());
    }
    EXPECT_EQ(readIni("Seildaten", "Bezeichnung1"), QStringLiteral("Neu"));
    EXPECT_FALSE(QFile::exists(markerPath()));
}

TEST_F(HandOverRecovery, AStartWithoutMarkerWritesNothing) {
    const QByteArray file = testing::fileBytes(core::state().Einseildatei_pfad);
    const QByteArray settings = testing::fileBytes(iniPath());
    {
        MessageBoxScript silent;
        finishInterruptedHandOver(iniPath());
    }
    EXPECT_EQ(testing::fileBytes(core::state().Einseildatei_pfad), file);
    EXPECT_EQ(testing::fileBytes(iniPath()), settings);
}

// A hand-over that ends normally leaves no marker behind.
TEST_F(HandOverRecovery, AWholeHandOverLeavesNoMarker) {
    handOver(kGermanQuestion, dialogs::box::AnswerNo);
    EXPECT_FALSE(QFile::exists(markerPath()));
    EXPECT_EQ(fileName(), QStringLiteral("243-AL1/39-ST1A"));
    EXPECT_EQ(readIni("Seildaten", "Bezeichnung1"), QStringLiteral("243-AL1/39-ST1A"));
}

}  // namespace
}  // namespace zelvik::conductor_db::hand_over_test
