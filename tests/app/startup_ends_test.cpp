#include "app/language_dialog.h"
#include "app/program_main.h"
#include "app/startup.h"
#include "conductor_db/hand_over_other_process.h"
#include "conductor_db/sample_database.h"
#include "core/program_state.h"
#include "main_window/form1.h"
#include "started_program.h"
#include "support/closed_descriptors.h"
#include "support/counted_file_calls.h"
#include "support/engine_side_files.h"
#include "support/folder_at_name.h"
#include "support/hang_guard.h"
#include "support/message_box_script.h"
#include "support/no_plain_file.h"
#include "support/program_end_observer.h"
#include "support/program_fixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <functional>

namespace zelvik::app {
namespace {

using testing::ProgramTest;

// How start-up ends or goes on when the user or the files say so.
class StartupEnds : public ProgramTest {
protected:
    // Runs start-up; while the language dialog is open the user does `act`.
    void startWithDialog(const std::function<void(frm_languageselect&)>& act) {
        loop.whileOpen = [&](forms::Form& form) { act(dynamic_cast<frm_languageselect&>(form)); };
        S00_Start_Programminitialisierung();
    }

    void expectDatabaseBoxes(testing::MessageBoxScript& boxes, int number, const QString& text) {
        for (const char* procedure : {"Abfragetabelle_loeschen", "Alle_Seile_Tabelle_loeschen", "S00_Seildatenbank_oeffnen"})
            boxes.expect(QStringLiteral("Error %1 in MODUL01.%2\r\n").arg(number).arg(QLatin1String(procedure)) + text,
                         dialogs::box::Ok, dialogs::applicationTitle, dialogs::box::AnswerOk);
    }

    QString cannotOpenText() const {
        return QStringLiteral("Das Programm kann die Datei \n\r  ") + defaultDatabasePath() +
               QStringLiteral("\n\r nicht öffnen, in sie schreiben oder löschen.\n\r"
                              "Sie haben entweder keine Schreibberechtigung  für diese Datei\n\r"
                              " oder die Datei wurde bereits von einem anderen Benutzer exklusiv geöffnet.\n\r");
    }

    testing::ScriptedModalLoop loop;
};

TEST_F(StartupEnds, CancelInTheLanguageDialogEndsStartUpBeforeTheGate) {
    makeDataFolder();
    system.osVersion = 12;  // the gate would refuse: it must not be reached
    testing::ProgramEndObserver end;

    EXPECT_THROW(startWithDialog([](frm_languageselect& dialog) {
                     dialog.Option1.userClick();
                     dialog.chkShowOnStartup.userClick();
                     dialog.CancelButton.userClick();
                 }),
                 ProgramEnded);

    EXPECT_EQ(end.calls(), 1);
    EXPECT_EQ(loop.runs, 1);
    EXPECT_EQ(storedUserSetting("LangId"), "<missing>");
    EXPECT_EQ(storedUserSetting("ShowDialog"), "<missing>");
    EXPECT_EQ(readIni("Seildatei", "Seildatenbanknamepluspfad"), "/opt/zelvik/zelvik60");
    EXPECT_EQ(readIni("Seildatei", "Seildatenbankaccess"), "<missing>");
    EXPECT_EQ(core::state().Windows_Hauptversion, "");
}

TEST_F(StartupEnds, OkInTheLanguageDialogSavesTheChoiceAndStartUpRunsInIt) {
    makeDataFolder();
    conductor_db::createSampleDatabase(defaultDatabasePath());

    startWithDialog([](frm_languageselect& dialog) {
        dialog.Picture1.userClick();
        dialog.chkShowOnStartup.userClick();
        dialog.OkButton.userClick();
    });

    EXPECT_EQ(storedUserSetting("LangId"), "2");
    EXPECT_EQ(storedUserSetting("ShowDialog"), "0");
    const core::ProgramState& s = core::state();
    EXPECT_EQ(s.Sprache_Benutzeroberflaeche, 2);
    EXPECT_EQ(s.ShowDialog_Flag, core::flag::False);
    EXPECT_EQ(s.Programmtitel, "Conductor Database");
    EXPECT_EQ(s.Sprache_Ausdruck, 2);
    EXPECT_EQ(form1().caption(), "Conductor Database");
    EXPECT_EQ(form1().Bezeichnung57.caption(), "Conductor data");
    EXPECT_TRUE(form1().m_userinterface_english.checked());
    EXPECT_FALSE(form1().m_sprachwahlprogrammstart.checked());
    EXPECT_EQ(languageDialogSlot().loaded(), nullptr);

    // The next start asks no more and keeps English.
    app::resetProgram();
    loop.runs = 0;
    startWithDialog([](frm_languageselect&) { ADD_FAILURE() << "the language dialog showed"; });
    EXPECT_EQ(loop.runs, 0);
    EXPECT_EQ(core::state().Sprache_Benutzeroberflaeche, 2);
}

TEST_F(StartupEnds, TheLanguageDialogItemIsCheckedWhileTheDialogIsAsked) {
    makeDataFolder();
    conductor_db::createSampleDatabase(defaultDatabasePath());
    startWithDialog([](frm_languageselect& dialog) { dialog.OkButton.userClick(); });
    EXPECT_TRUE(form1().m_sprachwahlprogrammstart.checked());
    EXPECT_EQ(storedUserSetting("ShowDialog"), "-1");
    EXPECT_EQ(storedUserSetting("LangId"), "1");
}

struct MissingDatabaseCase {
    std::int16_t language;
    const char* text;
};

TEST_F(StartupEnds, AMissingDatabaseFileIsReportedWithItsTextAndTheWindowStillShows) {
    const MissingDatabaseCase cases[] = {
        {1, "Die ausgewählte Datenbank existiert\r\n"
            "in diesem Verzeichnis nicht.! \r\n"
            "Wählen Sie 'Speichern in neuer Datenbank'\r\n"
            "oder schauen Sie in einem anderen Verzeichnis nach.! \r\n"},
        {2, "The selected database did not exists\r\n"
            "in this path ! \r\n"
            "Select  'Save in new database'\r\n"
            "or search in another directory path ! \r\n"},
    };
    makeDataFolder();
    for (const MissingDatabaseCase& missing : cases) {
        SCOPED_TRACE(missing.language);
        app::resetProgram();
        storeLanguageWithoutDialog(missing.language);
        testing::MessageBoxScript boxes;
        expectDatabaseBoxes(boxes, 3024, QString::fromUtf8(missing.text));

        Main();

        EXPECT_TRUE(boxes.allShown());
        EXPECT_EQ(core::state().Seildatei_pfad, defaultDatabasePath());
        EXPECT_EQ(core::state().Fehler_datei, defaultDatabasePath());
        EXPECT_EQ(readIni("Seildatei", "Seildatenbankaccess"), defaultDatabasePath());
        EXPECT_FALSE(QFile::exists(defaultDatabasePath()));
        EXPECT_FALSE(form1().Option1(1).visible());
        EXPECT_TRUE(form1().visible());
        EXPECT_EQ(form1().SSTab3.tab(), 0);
    }
}

// Before it reads the database SQLite looks at a journal beside it, left by an
// unfinished commit: a pipe there must not hang the start, and is a file it
// cannot open, as a link to a device is.
TEST_F(StartupEnds, WhatIsNoPlainFileAtTheJournalsNameIsReportedAtOnceAndTheWindowStillShows) {
    makeDataFolder();
    conductor_db::createSampleDatabase(defaultDatabasePath());
    const QString journal = defaultDatabasePath() + QStringLiteral("-journal");
    for (const testing::NoPlainFile kind : testing::kNoPlainFiles) {
        SCOPED_TRACE(testing::nameOf(kind));
        app::resetProgram();
        storeLanguageWithoutDialog(1);
        testing::makeNoPlainFile(kind, journal);
        testing::MessageBoxScript boxes;
        expectDatabaseBoxes(boxes, 3051, cannotOpenText());

        const long long took =
            testing::millisecondsWithoutHang(std::string("the start with ") + testing::nameOf(kind) + " at the journal",
                                             [] { Main(); });

        EXPECT_LT(took, 3 * testing::kPromptAnswer.count());
        EXPECT_TRUE(boxes.allShown());
        EXPECT_TRUE(form1().visible());
        const QFileInfo left(journal);
        EXPECT_TRUE(left.exists() && !left.isFile()) << "it must be left where it is";
        ASSERT_TRUE(QFile::remove(journal));
    }
}

// A folder where SQLite looks for a file of its own is no such file: it is
// refused as one that cannot be opened, and neither opened nor taken over.
class FolderAtAnEngineFilesName : public StartupEnds, public ::testing::WithParamInterface<testing::EngineSideFile> {};

TEST_P(FolderAtAnEngineFilesName, IsReportedAtOnceAndLeftUnopenedAsItWas) {
    makeDataFolder();
    conductor_db::createSampleDatabase(defaultDatabasePath());
    GetParam().prepare(defaultDatabasePath());
    storeLanguageWithoutDialog(1);
    const testing::FolderAtName folder(GetParam().besides(defaultDatabasePath()));
    testing::CountedFileCalls calls;
    const ScopedFileCalls installed(calls);
    testing::MessageBoxScript boxes;
    expectDatabaseBoxes(boxes, 3051, cannotOpenText());

    Main();

    EXPECT_TRUE(boxes.allShown());
    EXPECT_TRUE(form1().visible());
    EXPECT_EQ(calls.opensOf[folder.path()], 0);
    folder.expectAsMade();
}

INSTANTIATE_TEST_SUITE_P(EngineFiles, FolderAtAnEngineFilesName, ::testing::ValuesIn(testing::kEngineSideFiles));

TEST_F(StartupEnds, AMissingDataFolderIsNotCreatedAndItsWritesFailSilently) {
    storeLanguageWithoutDialog(1);
    testing::MessageBoxScript boxes;
    expectDatabaseBoxes(boxes, 3044,
                        QString::fromUtf8("Unter dem mit Menüpunkt <Einstellungen / Pfad der Seildatenbank festlegen> "
                                          "eingestellten Pfad befindet sich keine Seildatei. "
                                          "Sie müssen diesen Pfad nun mittels "
                                          "des genannten Menüpunktes neu festlegen "
                                          "und das Programm neu starten !"));

    S00_Start_Programminitialisierung();

    const core::ProgramState& s = core::state();
    EXPECT_EQ(s.Datenordner, dataFolder());
    EXPECT_EQ(s.Seildatei_pfad, defaultDatabasePath());
    EXPECT_EQ(s.Einseildatei_pfad, inDataFolder("Einseil1.dat"));
    EXPECT_EQ(s.Suchoption_Wert, 11);
    EXPECT_FALSE(QDir(dataFolder()).exists());
    EXPECT_FALSE(QFile::exists(iniPath()));
}

// Started without standard descriptors, as a desktop session or service may
// start it, the program opens the database as any other start does.
class StartedWithClosedDescriptors : public testing::StartedProgramTest,
                                     public ::testing::WithParamInterface<testing::ClosedDescriptors> {};

TEST_P(StartedWithClosedDescriptors, OpensTheDatabaseWithoutABox) {
    storeLanguageWithoutDialog(1);
    const int exit = testing::exitOfChild([] {
        // As a new process: nothing kept from the opening that made the database.
        app::resetProgram();
        GetParam().close();
        testing::MessageBoxScript boxes;
        Main();
        ::_exit(boxes.shown().empty() && form1().Option1(1).visible() ? 0 : 1);
    });
    EXPECT_EQ(exit, 0) << "a box showed, or no table was listed";
}

INSTANTIATE_TEST_SUITE_P(ClosedDescriptors, StartedWithClosedDescriptors,
                         ::testing::ValuesIn(testing::kClosedStandardDescriptors));

}  // namespace
}  // namespace zelvik::app
