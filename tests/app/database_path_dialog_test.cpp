/*
 * Drives the dialog that sets the database path from the main window's menu item, with the file
 * dialog's answers queued beforehand and a scripted user in place of the modal loop. The fixture
 * builds two databases and runs start-up on the first. Tests act while the dialog is open, then
 * compare the program state, the stored ini entry and the chooser's buttons. A chosen file runs
 * start-up again inside the click, so tests look for traces of that run, while a cancel or Escape
 * must leave none.
 */
#include "app/database_path_dialog.h"
#include "app/startup.h"
#include "conductor_db/record_browsing.h"
#include "conductor_db/sample_database.h"
#include "conductor_db/table_chooser_listing.h"
#include "conductor_db/table_creation.h"
#include "core/program_state.h"
#include "main_window/form1.h"
#include "platform/db/database.h"
#include "platform/dialogs/file_dialog.h"
#include "support/desktop_activation.h"
#include "support/file_dialog_answers.h"
#include "support/message_box_script.h"
#include "support/program_end_observer.h"
#include "support/program_fixture.h"

#include <QApplication>
#include <QFile>
#include <QTest>

#include <functional>

namespace zelvik {
namespace {

using testing::ExpectedBox;
using testing::FileDialogAnswers;
using testing::MessageBoxScript;
using testing::ProgramEndObserver;
using testing::ScriptedModalLoop;

constexpr const char* kFirstTable = conductor_db::kSampleConductorTable;
// In the order the chooser is expected to list them.
constexpr const char* kSecondTables[] = {"ZWEITE DATEI A", "ZWEITE DATEI B"};

class DatabasePathDialog : public testing::ProgramTest {
protected:
    // Both files are complete before start-up runs, because start-up opens the stored database and
    // fills the chooser from it. The second one is closed again so that the program itself can
    // open it later.
    void SetUp() override {
        ProgramTest::SetUp();
        makeDataFolder();
        conductor_db::createSampleDatabase(defaultDatabasePath());
        db::Database second = db::Database::create(secondDatabase());
        for (const char* table : kSecondTables) conductor_db::createSeiltabelle(second, QString::fromLatin1(table));
        // This table must not turn up in the chooser: the captions expected after the switch are
        // the two of kSecondTables alone.
        conductor_db::createSeiltabelle(second, QStringLiteral("TBB: ZWEITE SCHIENE"));
        second.close();
        // Stored before start-up, which would otherwise stop at the language dialog; the test of
        // that dialog turns it on again for the second run.
        storeLanguageWithoutDialog(1);
        app::S00_Start_Programminitialisierung();
        form1().show();
    }

    QString secondDatabase() const { return inDataFolder(QStringLiteral("zweite.mdb")); }

    // The user picks the first table, sees its first record and switches the protection off.
    static void browseFirstTable() {
        core::ProgramState& s = core::state();
        Form1& form = form1();
        form.Option1(1).setValue(true);
        s.aktuelle_Tabelle = form.Option1(1).caption();
        form.Bezeichnung57.setCaption(s.aktuelle_Tabelle);
        form.Picture1.setVisible(false);
        conductor_db::S10_anzeige_seil1_access();
        // Serves as the mark of a re-run: start-up sets it back to False, so a test that finds it
        // still True knows that start-up did not run again.
        s.Passwortschutz_aus = core::flag::True;
        // A failed ASSERT leaves just this helper, not the test that called it, and compiles only
        // because the helper returns void.
        ASSERT_EQ(s.aktuelle_Tabelle, QString::fromLatin1(kFirstTable));
        ASSERT_FALSE(form.Bezeichnung1.caption().isEmpty());
    }

    // Opens the dialog from the settings menu and acts on it while it is open.
    static void withDialog(const std::function<void(Form5&)>& user) {
        ScriptedModalLoop loop;
        // Form5 alone is handed to the user's actions; another form shown modally meanwhile passes
        // through untouched.
        loop.whileOpen = [&user](forms::Form& form) {
            if (auto* dialog = dynamic_cast<Form5*>(&form)) user(*dialog);
        };
        form1().mSuchAccessSeildaten.userChoose();
        // Without this check a dialog that never opened would let a test pass, since the
        // expectations inside the user's actions would simply not run.
        ASSERT_GE(loop.runs, 1) << "the menu item did not show the dialog modally";
    }

    // Hidden buttons are left out, so the result is the list of tables as the user sees it, and is
    // empty when no table is offered.
    static QStringList chooserCaptions() {
        QStringList captions;
        // The buttons count from 1, so the last position is kChooserButtons itself.
        for (int position = 1; position <= conductor_db::kChooserButtons; ++position) {
            if (form1().Option1(position).visible()) captions << form1().Option1(position).caption();
        }
        return captions;
    }
};

TEST_F(DatabasePathDialog, AnotherDatabaseIsStoredOpenedAndListedWithProtectionOnAndNothingOfTheOldFileShown) {
    browseFirstTable();
    FileDialogAnswers files;
    files.answers.push_back(secondDatabase());
    withDialog([&](Form5& dialog) {
        EXPECT_EQ(dialog.Bezeichnung2.caption(), QStringLiteral(" ") + defaultDatabasePath());
        dialog.Befehl3.userClick();
        // Looked at between the two clicks, while the dialog is still open: the path label must
        // already show the new file after start-up has run inside the first click.
        EXPECT_TRUE(dialog.isLoaded() && dialog.visible()) << "the dialog stays open after the re-run";
        EXPECT_EQ(dialog.Bezeichnung2.caption(), QStringLiteral(" ") + secondDatabase());
        dialog.Befehl2.userClick();
    });

    const core::ProgramState& s = core::state();
    EXPECT_EQ(s.Seildatei_pfad, secondDatabase());
    EXPECT_EQ(readIni("Seildatei", "Seildatenbankaccess"), secondDatabase());
    EXPECT_EQ(s.Passwortschutz_aus, core::flag::False);
    // Equal lists also mean that the first file's table is gone, not just that the new ones were
    // added.
    EXPECT_EQ(chooserCaptions(), QStringList({"ZWEITE DATEI A", "ZWEITE DATEI B"}));

    // The chooser is in front and no table or record of the old file is left to act on.
    Form1& form = form1();
    EXPECT_TRUE(form.Picture1.visible());
    EXPECT_EQ(s.aktuelle_Tabelle, "");
    EXPECT_EQ(s.Anzeigequelle, 0);
    EXPECT_EQ(form.Bezeichnung57.caption(), "Seildaten");
    // These labels held the record browsed before the switch; texts become empty, while the two
    // Bezeichnung20 fields go back to "0".
    for (forms::Label* shown : {&form.Bezeichnung1, &form.Bezeichnung2, &form.Bezeichnung5, &form.Label68(6)})
        EXPECT_EQ(shown->caption(), "") << shown->displayName().toStdString();
    EXPECT_EQ(form.Bezeichnung20(0).caption(), "0");
    EXPECT_EQ(form.Bezeichnung20(1).caption(), "0");
    for (int position = 1; position <= conductor_db::kChooserButtons; ++position)
        EXPECT_FALSE(form.Option1(position).value()) << position;
}

// A table marked in the old file's deletion mode must not carry over: the new
// file's chooser opens in its normal mode.
TEST_F(DatabasePathDialog, TheDeletionModeOfTheOldFileEnds) {
    Form1& form = form1();
    form.Command4.userClick();
    ASSERT_EQ(core::state().Tabelle_loeschen_Modus, core::flag::True);
    // Taken while the deletion mode is on, so that the check after the switch needs only a
    // difference and not the heading's wording.
    const QString deletionHeading = form.Label34.caption();
    FileDialogAnswers files;
    files.answers.push_back(secondDatabase());
    withDialog([&](Form5& dialog) {
        dialog.Befehl3.userClick();
        dialog.Befehl2.userClick();
    });

    EXPECT_EQ(core::state().Tabelle_loeschen_Modus, core::flag::False);
    EXPECT_TRUE(form.Command3.visible());
    EXPECT_TRUE(form.Command4.visible());
    EXPECT_FALSE(form.Command6.visible());
    EXPECT_FALSE(form.Command5.visible());
    EXPECT_NE(form.Label34.caption(), deletionHeading);
    EXPECT_EQ(form.Option1(1).foreColor(), forms::colour::Black) << "as the deletion mode's Cancel leaves it";
}

// Real keys: Escape, even on the path button, is Back: no file dialog, nothing changed.
TEST_F(DatabasePathDialog, EscapeIsBackAndAsksForNoFile) {
    browseFirstTable();
    FileDialogAnswers files;
    withDialog([](Form5& dialog) {
        dialog.Befehl3.setFocus();
        QTest::keyClick(dialog.Befehl3.widget(), Qt::Key_Escape);
        EXPECT_FALSE(dialog.isLoaded());
    });
    // No request at all proves that Escape did not press the focused button, which would have
    // asked for a file even if nothing was chosen.
    EXPECT_TRUE(files.requests.empty());
    EXPECT_EQ(core::state().Seildatei_pfad, defaultDatabasePath());
}

// Real keys: the path button pressed with Space; whether the dialog was
// cancelled or another file chosen (which lists its tables in the main
// window), the path window is active again once the desktop answers the
// program, and the button has the focus.
TEST_F(DatabasePathDialog, AfterTheFileDialogTheWindowAndItsButtonHaveTheKeysAgain) {
    browseFirstTable();
    FileDialogAnswers files;
    files.onShow = testing::dialogTakesTheActivation;
    // The first press is answered with a cancel, the second with another file; the answers are
    // used up in this order and must match the count of presses passed below.
    files.answers = {std::nullopt, secondDatabase()};
    withDialog([&](Form5& dialog) {
        ASSERT_NO_FATAL_FAILURE(testing::pressOpeningFileDialogs(dialog.Befehl3, files, 2));
        EXPECT_EQ(core::state().Seildatei_pfad, secondDatabase());
        // Sent to whichever widget has the focus, not to the dialog directly, so it closes the
        // dialog only if the keys really came back to it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        EXPECT_FALSE(dialog.isLoaded());
    });
}

TEST_F(DatabasePathDialog, CancelInTheFileDialogChangesNothing) {
    browseFirstTable();
    FileDialogAnswers files;
    files.answers.push_back(std::nullopt);
    withDialog([](Form5& dialog) {
        dialog.Befehl3.userClick();
        // Compares label and state with each other; that the state itself still holds the old path
        // is checked once the dialog is closed.
        EXPECT_EQ(dialog.Bezeichnung2.caption(), QStringLiteral(" ") + core::state().Seildatei_pfad);
        dialog.Befehl2.userClick();
    });
    const core::ProgramState& s = core::state();
    EXPECT_EQ(s.Seildatei_pfad, defaultDatabasePath());
    EXPECT_EQ(readIni("Seildatei", "Seildatenbankaccess"), defaultDatabasePath());
    EXPECT_EQ(s.Passwortschutz_aus, core::flag::True) << "start-up must not run again";
    EXPECT_EQ(s.aktuelle_Tabelle, QString::fromLatin1(kFirstTable));
}

TEST_F(DatabasePathDialog, ANameWithoutExtensionGetsMdbAndAMissingFileStaysStored) {
    FileDialogAnswers files;
    files.answers.push_back(inDataFolder(QStringLiteral("neu")));
    // The answer "neu" has no extension, so "neu.mdb" is what must be stored, shown missing and
    // left uncreated.
    const QString stored = inDataFolder(QStringLiteral("neu.mdb"));
    withDialog([&](Form5& dialog) {
        // Start-up opens the stored file and each of its database steps reports it missing.
        MessageBoxScript script;
        // One box for each of the three steps. The script lives inside the user's actions because
        // the errors come up during the click on Befehl3.
        for (const char* procedure : {"Abfragetabelle_loeschen", "Alle_Seile_Tabelle_loeschen", "S00_Seildatenbank_oeffnen"})
            script.expect(ExpectedBox{QStringLiteral("Error 3024 in MODUL01.") + QString::fromLatin1(procedure) +
                                          QStringLiteral("\r\n"
                                                         "Die ausgewählte Datenbank existiert\r\n"
                                                         "in diesem Verzeichnis nicht.! \r\n"
                                                         "Wählen Sie 'Speichern in neuer Datenbank'\r\n"
                                                         "oder schauen Sie in einem anderen Verzeichnis nach.! \r\n"),
                                      0, dialogs::applicationTitle, 1});
        dialog.Befehl3.userClick();
        dialog.Befehl2.userClick();
    });
    EXPECT_EQ(core::state().Seildatei_pfad, stored);
    EXPECT_EQ(readIni("Seildatei", "Seildatenbankaccess"), stored);
    EXPECT_FALSE(QFile::exists(stored));
    EXPECT_TRUE(chooserCaptions().isEmpty());
}

// Choosing the path already in use is no shortcut: the protection switched off by browseFirstTable
// is on again and the chooser is back in front, so start-up did run.
TEST_F(DatabasePathDialog, TheSameFileRunsStartUpAgainAllTheSame) {
    browseFirstTable();
    FileDialogAnswers files;
    files.answers.push_back(defaultDatabasePath());
    withDialog([](Form5& dialog) {
        dialog.Befehl3.userClick();
        dialog.Befehl2.userClick();
    });
    EXPECT_EQ(core::state().Passwortschutz_aus, core::flag::False);
    EXPECT_EQ(chooserCaptions(), QStringList({QString::fromLatin1(kFirstTable)}));
    EXPECT_TRUE(form1().Picture1.visible());
}

TEST_F(DatabasePathDialog, CancelOfTheLanguageDialogShownAgainEndsTheProgram) {
    // Set after the fixture's own start-up, so the language dialog appears only in the run that
    // the chosen file sets off.
    storeUserSetting("ShowDialog", QStringLiteral("-1"));
    FileDialogAnswers files;
    files.answers.push_back(secondDatabase());
    ProgramEndObserver end;
    ScriptedModalLoop loop;
    // One script serves both dialogs, as the language dialog opens inside the click on Befehl3 and
    // so runs this function a second time while the first call is still going.
    loop.whileOpen = [](forms::Form& form) {
        if (auto* dialog = dynamic_cast<Form5*>(&form)) dialog->Befehl3.userClick();
        if (auto* language = dynamic_cast<frm_languageselect*>(&form)) language->CancelButton.userClick();
    };
    // The end of the program arrives as an exception that passes through both dialogs. The menu
    // item is chosen directly here, as withDialog expects a normal return.
    EXPECT_THROW(form1().mSuchAccessSeildaten.userChoose(), ProgramEnded);
    EXPECT_TRUE(end.ended());
    // The exception skipped the Back button, so the path dialog is dropped by hand.
    form5Slot().reset();
}

// What the dialog shows for one value of the language state. pathShown tells whether the second
// label holds the path or stays empty.
struct DialogTexts {
    const char* name;
    std::int16_t language;
    const char* window;
    const char* heading;
    bool pathShown;
    const char* back;
    const char* choose;
    const char* fileDialogTitle;
    const char* filter;
};

// Inherits the whole set-up, so each language starts with fresh databases and a program started in
// language 1.
class DatabasePathTexts : public DatabasePathDialog, public ::testing::WithParamInterface<DialogTexts> {};

TEST_P(DatabasePathTexts, CaptionsAndFileDialogFollowTheInterfaceLanguage) {
    const DialogTexts& texts = GetParam();
    // Changed after start-up but before the dialog opens, which takes its texts from this value.
    core::state().Sprache_Benutzeroberflaeche = texts.language;
    FileDialogAnswers files;
    files.answers.push_back(std::nullopt);
    withDialog([&](Form5& dialog) {
        EXPECT_EQ(dialog.caption(), QString::fromUtf8(texts.window));
        EXPECT_EQ(dialog.Bezeichnung1.caption(), QString::fromUtf8(texts.heading));
        EXPECT_EQ(dialog.Bezeichnung2.caption(),
                  texts.pathShown ? QStringLiteral(" ") + core::state().Seildatei_pfad : QString());
        EXPECT_EQ(dialog.Befehl2.caption(), QString::fromUtf8(texts.back));
        EXPECT_EQ(dialog.Befehl3.caption(), QString::fromUtf8(texts.choose));
        dialog.Befehl3.userClick();
        dialog.Befehl2.userClick();
    });
    // Stops the test here if nothing was asked for, since front() of an empty list is undefined.
    ASSERT_EQ(files.requests.size(), 1u);
    const dialogs::FileDialogRequest& request = files.requests.front();
    // It is a save dialog, so a name that no file bears yet can be given, as with "neu" above.
    EXPECT_TRUE(request.save);
    EXPECT_EQ(request.title, QString::fromUtf8(texts.fileDialogTitle));
    EXPECT_EQ(request.filter, QString::fromUtf8(texts.filter));
    EXPECT_EQ(request.filterIndex, 1);
    EXPECT_EQ(request.initialFolder, "/");
    EXPECT_EQ(request.fileName, "*.mdb");
}

// Language 0 is neither of the two: the captions are then "#" and "##", the path is not shown and
// the file dialog gets no title or filter.
INSTANTIATE_TEST_SUITE_P(
    Languages, DatabasePathTexts,
    ::testing::Values(
        DialogTexts{"German", 1, "Verzeichnispfad der Access-Seildaten festlegen",
                    "Name und Pfad der Access-Seildaten sind wie folgt festgelegt :", true, "Zurück",
                    "Pfad kontrollieren bzw. neuen Pfad festlegen", "Pfad für Access-Seildaten festlegen ...",
                    "MS Access-Datenbank (*.mdb)|*.mdb"},
        DialogTexts{"English", 2, "Select path and file name of the MS Access conductor data file ( *.mdb)",
                    "Presently definition of file name and path:", true, "Back", "Select new path and file name",
                    "Select path and file name for MS Access conductor data file (*.mdb) ...",
                    "MS Access-Database (*.mdb)|*.mdb"},
        DialogTexts{"Neither", 0, "#", "##", false, "&Zurück", "&Pfad kontrollieren bzw. neuen Pfad festlegen", "",
                    ""}),
    [](const ::testing::TestParamInfo<DialogTexts>& info) { return std::string(info.param.name); });

// Expected place in twips for one value of Vollbild_Option, where 2 is window mode.
struct Placement {
    const char* name;
    std::int16_t vollbild;
    int left;
    int top;
};

class DatabasePathPlacement : public DatabasePathDialog, public ::testing::WithParamInterface<Placement> {};

TEST_P(DatabasePathPlacement, CentresOverTheMainWindowInWindowModeAndOnTheScreenOtherwise) {
    const Placement& placement = GetParam();
    core::state().Vollbild_Option = placement.vollbild;
    // Only window mode depends on the main window, so only there is it given a known place and
    // size.
    if (placement.vollbild == 2) {
        form1().setWindowState(forms::WindowState::Normal);
        form1().move(1000, 500, 20490, 11520);
    }
    withDialog([&](Form5& dialog) {
        // 15030 + 2 * 45 = 15120, the width used for centring: on the full screen left is (28800 -
        // 15120) / 2 = 6840, and top is (16200 - 2055) / 2 = 7072.5, expected as 7072.
        EXPECT_EQ(dialog.width(), 15030 + 2 * 45);
        EXPECT_EQ(dialog.left(), placement.left);
        EXPECT_EQ(dialog.top(), placement.top);
        dialog.Befehl2.userClick();
    });
}

// Window mode: (20490 - 15120) / 2 + 1000 and (11520 - 2055) / 2 + 500 = 5232.5, set to the nearest twip.
// Full screen: centred on the 28800 x 16200 twips screen.
INSTANTIATE_TEST_SUITE_P(Modes, DatabasePathPlacement,
                         ::testing::Values(Placement{"Window", 2, 3685, 5233}, Placement{"FullScreen", 1, 6840, 7072}),
                         [](const ::testing::TestParamInfo<Placement>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zelvik
