/*
 * Stores edited records through the confirm buttons and compares the database file with what the
 * window shows afterwards. StorePositions covers stores that succeed: where the bar ends up, which
 * table is written, how the window is titled and which buttons return. RefusedStore covers files
 * that cannot be written: the message has to give the right cause, the file has to stay byte for
 * byte the same, and the edit has to stay open. Several of those tests then remove the obstacle
 * and confirm the same edit again.
 */
#include "store_fixture.h"

#include "support/counted_file_calls.h"
#include "support/engine_side_files.h"
#include "support/file_permissions_bind_root.h"
#include "support/folder_at_name.h"
#include "support/full_filesystem.h"
#include "support/hang_guard.h"
#include "support/message_box_script.h"
#include "support/no_plain_file.h"

namespace zelvik::edit_test {
namespace {

class StorePositions : public StoreTest {
protected:
    // A record every check passes, sorting where its cross section puts it.
    void fillValidRecord(const QString& name, const QString& crossSection) {
        // A dash passes both the not-empty and the number rule, so it can go into every visible
        // text box. Hidden boxes are left alone.
        for (forms::Control* control : window().controls()) {
            auto* box = dynamic_cast<forms::TextBox*>(control);
            if (box != nullptr && box->visible()) box->setText(QStringLiteral("-"));
        }
        // Has to come after the loop, which would otherwise overwrite the name and the cross
        // section with dashes.
        box("Text1").setText(name);
        box("Text5").setText(crossSection);
        core::state().Leiterart = 1;
        core::state().Leiteroberflaeche = 1;
    }

    // An edit of kind 3 is confirmed with Befehl9, kinds 1 and 2 with Befehl10. No message may
    // appear; if one does, its prompt is printed with the failure.
    void confirm() {
        RecordedBoxes boxes;
        (core::state().Aenderungsmodus == 3 ? window().Befehl9 : window().Befehl10).userClick();
        EXPECT_TRUE(boxes.shown.empty()) << (boxes.shown.empty() ? "" : ::testing::PrintToString(boxes.shown[0].prompt));
    }
};

TEST_F(StorePositions, AModifyAtPositionThreeOfTenChangesThatRecordInPlace) {
    // Positions count from 0, so position 3 is the fourth record, R04.
    makeTenRecords();
    showRecord(kTenTable, 1, 3);
    startEdit(1);
    box("Text17").setText(QStringLiteral("vierter"));
    confirm();
    // Still ten records: the store replaced the values and did not add a copy.
    EXPECT_EQ(records(kTenTable).size(), 10u);
    EXPECT_EQ(window().HScroll1.value(), 3);
    EXPECT_EQ(window().Bezeichnung1.caption(), QStringLiteral("R04"));
    EXPECT_EQ(text(recordNamed(kTenTable, QStringLiteral("R04")), "Bemerkung"), QStringLiteral("vierter"));
    EXPECT_EQ(window().Bezeichnung57.caption(), kTenTable);
    EXPECT_TRUE(window().Picture31.visible());
    EXPECT_EQ(core::state().Aenderungsmodus, 1) << "the edit kind stays";
}

// A modify that moves the record in the order shows, at the unchanged position,
// the record the new order puts there.
TEST_F(StorePositions, AModifyOfTheSortKeyShowsTheRecordTheNewOrderPutsThere) {
    makeTenRecords();
    showRecord(kTenTable, 1, 0);
    startEdit(1);
    // 1000 sorts R01 behind the other nine. The bar stays at 0, where R02 has moved up, and R01
    // turns up at position 9.
    box("Text5").setText(QStringLiteral("1000"));
    confirm();
    EXPECT_EQ(window().HScroll1.value(), 0);
    EXPECT_EQ(window().Bezeichnung1.caption(), QStringLiteral("R02"));
    window().HScroll1.userScroll(9);
    EXPECT_EQ(window().Bezeichnung1.caption(), QStringLiteral("R01"));
}

struct AdditionCase {
    int shown;       // position when the edit began
    int barAfter;    // the bar's value after the store
};

// The bar moves one further unless the shown record was the last or the last
// but one; the new record is not sought.
TEST_F(StorePositions, AnAdditionMovesTheBarOneFurtherUnlessAtTheEnd) {
    makeTenRecords();
    // With ten records the positions run from 0 to 9. From 3 the bar goes on to 4; from 8, the
    // last but one, and from 9, the last, it stays where it is.
    for (const AdditionCase c : {AdditionCase{3, 4}, AdditionCase{8, 8}, AdditionCase{9, 9}}) {
        SCOPED_TRACE(c.shown);
        ASSERT_EQ(records(kTenTable).size(), 10u);
        showRecord(kTenTable, 1, c.shown);
        startEdit(2);
        // Only the name is typed. The other boxes keep what the start of the edit left in them,
        // and that has to pass the check, as confirm() allows no message. The prefix ZZ lets the
        // cleanup find the added record.
        box("Text1").setText(QStringLiteral("ZZ%1").arg(c.shown));
        confirm();
        EXPECT_EQ(records(kTenTable).size(), 11u);
        EXPECT_EQ(window().HScroll1.value(), c.barAfter);
        EXPECT_EQ(core::state().Datensatzposition, c.barAfter);
        // Takes the added record out again, so that each round starts from the same ten and the
        // positions keep their meaning.
        executeRaw("DELETE FROM ZEHN WHERE Bezeichnung1 LIKE 'ZZ%'");
    }
}

// No record to modify: the edited values become the source's one record.
TEST_F(StorePositions, AModifyInAnEmptySourceAddsTheRecord) {
    showRecord(kEmptyTable, 1, 0);
    // Kind 1 is a modify, but with no record on display there is nothing to change, so the store
    // has to insert.
    startEdit(1);
    fillValidRecord(QStringLiteral("ERSTER"), QStringLiteral("50"));
    confirm();
    ASSERT_EQ(records(kEmptyTable).size(), 1u);
    EXPECT_EQ(window().HScroll1.value(), 0);
    EXPECT_EQ(window().Bezeichnung1.caption(), QStringLiteral("ERSTER"));
    EXPECT_EQ(window().Bezeichnung20(1).caption(), QStringLiteral("1"));
}

TEST_F(StorePositions, AnAdditionIntoAnEmptySourceShowsTheNewRecord) {
    showRecord(kEmptyTable, 1, 0);
    // Kind 3 is the add that Befehl9 confirms, unlike the modify in the test before, which goes
    // through Befehl10. Both must end with the new record at position 0.
    startEdit(3);
    fillValidRecord(QStringLiteral("NEU"), QStringLiteral("5"));
    confirm();
    EXPECT_EQ(records(kEmptyTable).size(), 1u);
    EXPECT_EQ(window().HScroll1.value(), 0);
    EXPECT_EQ(window().Bezeichnung1.caption(), QStringLiteral("NEU"));
}

struct SourceCase {
    std::int16_t anzeigequelle;
    std::int16_t language;
    const char* title;  // the table's name follows for source 2
};

constexpr SourceCase kSources[] = {
    {1, kGerman, "Ergebnis der Suchabfrage aus gesamter Datenbank"},
    {1, kEnglish, "Query result from entire database"},
    {2, kGerman, "Ergebnis der Suchabfrage aus Tabelle: "},
    {2, kEnglish, "Query result from table: "},
};

// Source 1 is the search-result table itself; source 2 the current table through the search's SELECT.
TEST_F(StorePositions, AStoreInASearchResultTitlesTheWindowBySourceAndLanguage) {
    for (const SourceCase& c : kSources) {
        SCOPED_TRACE(c.title);
        // Each round makes its own copy of the conductor table, since the previous round's result
        // table is dropped at the end.
        copyTable(kConductorTable, core::state().Abfragetabelle_name);
        core::ProgramState& s = core::state();
        s.Sprache_Benutzeroberflaeche = c.language;
        s.Anzeigequelle = c.anzeigequelle;
        // Set for both sources, though it matters for source 2, where it selects from the current
        // table. Either way the record at position 0 has to be 243-AL1/39-ST1A, which the
        // assertions below look up.
        s.SQL_Text = QStringLiteral("SELECT * FROM [LEITER A] WHERE Seilquerschnitt > 100 ORDER BY Seilquerschnitt");
        showRecord(kConductorTable, 1, 0);
        startEdit(1);
        box("Text17").setText(QStringLiteral("im Ergebnis"));
        confirm();
        QString expected = QString::fromUtf8(c.title);
        if (c.anzeigequelle == 2) expected += kConductorTable;
        EXPECT_EQ(window().Bezeichnung57.caption(), expected);
        // The two tables swap roles with the source: source 1 writes to the result table, source 2
        // to the conductor table. The one not written must still say "Normseil", which catches a
        // store into the wrong table or into both.
        const QString target = c.anzeigequelle == 1 ? s.Abfragetabelle_name : kConductorTable;
        const QString other = c.anzeigequelle == 1 ? kConductorTable : s.Abfragetabelle_name;
        EXPECT_EQ(text(recordNamed(target, QStringLiteral("243-AL1/39-ST1A")), "Bemerkung"), QStringLiteral("im Ergebnis"));
        EXPECT_EQ(text(recordNamed(other, QStringLiteral("243-AL1/39-ST1A")), "Bemerkung"), QStringLiteral("Normseil"));
        // Undoes the edit that source 2 made in the conductor table. Otherwise the next round's
        // copy would already contain the edited remark.
        executeRaw("UPDATE \"LEITER A\" SET Bemerkung = 'Normseil'");
        executeRaw("DROP TABLE \"Suchergebnis / Query result\"");
        s.Anzeigequelle = 0;
    }
}

TEST_F(StorePositions, AStoreReturnsTheBarToItsBrowseFace) {
    makeTenRecords();
    showRecord(kTenTable, 1, 2);
    // Some text has to be there for the test to show that the store clears it.
    core::state().Passwort_eingabe = QStringLiteral("tamp");
    startEdit(3);
    fillValidRecord(QStringLiteral("R02A"), QStringLiteral("20"));
    confirm();
    Form1& form = window();
    // The edit buttons are put away by moving them to 1400 and disabling them, not by hiding them,
    // so a test of Visible alone would not notice the change.
    for (const forms::CommandButton* parked : {&form.Befehl11, &form.Befehl10, &form.Befehl9, &form.Befehl8}) {
        EXPECT_EQ(parked->top(), 1400) << parked->name().toStdString();
        EXPECT_FALSE(parked->enabled()) << parked->name().toStdString();
    }
    EXPECT_TRUE(form.Befehl9.visible()) << "Visible is left as the edit set it";
    // The browse buttons must meet all three conditions at once: visible, enabled and back at 100.
    for (const forms::CommandButton* shown : {&form.Befehl1, &form.Befehl7, &form.Command2, &form.Befehl5,
                                              &form.Befehl2, &form.Command1, &form.Befehl6, &form.Command7}) {
        EXPECT_TRUE(shown->visible() && shown->enabled() && shown->top() == 100) << shown->name().toStdString();
    }
    EXPECT_EQ(core::state().Passwort_eingabe, QString());
    EXPECT_EQ(core::state().Aenderungsmodus_aktiv, core::flag::False);
    EXPECT_FALSE(form.Text1.visible());
}

// A file that cannot be opened gives a marker text instead of an empty array, so it cannot pass
// for an unchanged database.
QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// A store the file refuses: the box names the cause (and the file), nothing
// is stored, and the record stays in edit mode to be confirmed again.
class RefusedStore : public StorePositions {
protected:
    // Position 3 of the ten records is R04. The typed remark is what expectStillEditing() looks
    // for after a refusal and what the later store must write.
    void startModify() {
        showRecord(kTenTable, 1, 3);
        startEdit(1);
        box("Text17").setText(QStringLiteral("vierter"));
    }
    // The prompt starts with the error number and the procedure's name, followed by the text of
    // the cause. For 3051 it begins "Error 3051 in MODUL01.S16_Seil_ändern_bestaetigen". Befehl10
    // is the right button, as startModify() begins a modify.
    void confirmExpecting(int error, int style, const QString& text) {
        testing::MessageBoxScript script;
        script.expect(testing::ExpectedBox{
            QStringLiteral("Error %1 in MODUL01.S16_Seil_ändern_bestaetigen\r\n").arg(error) + text, style,
            dialogs::applicationTitle, dialogs::box::AnswerOk});
        window().Befehl10.userClick();
    }
    // Compared literally, so the "\n\r" breaks, the double blank and the indents belong to the
    // expected text.
    QString cannotOpenText() const {
        return QStringLiteral("Das Programm kann die Datei \n\r  ") + databasePath() +
               QStringLiteral("\n\r nicht öffnen, in sie schreiben oder löschen.\n\r"
                              "Sie haben entweder keine Schreibberechtigung  für diese Datei\n\r"
                              " oder die Datei wurde bereits von einem anderen Benutzer exklusiv geöffnet.\n\r");
    }
    // Checks the typed remark as well as the mode: an edit that stayed open but lost the user's
    // input would be no use for a second try.
    void expectStillEditing() {
        EXPECT_EQ(core::state().Aenderungsmodus_aktiv, core::flag::True);
        EXPECT_TRUE(window().Text1.visible());
        EXPECT_EQ(box("Text17").text(), QStringLiteral("vierter"));
    }
};

TEST_F(RefusedStore, AReadOnlyFileIsNamedInTheMessage) {
    makeTenRecords();
    startModify();
    const QByteArray before = fileBytes(databasePath());
    ASSERT_TRUE(QFile::setPermissions(databasePath(), QFile::ReadOwner));
    {
        // Root is not held back by permission bits, so without this the read-only file could still
        // be written when the tests run as root. The assertion below makes sure the bits do bind
        // before the store is tried.
        const testing::FilePermissionsBindRoot asAnyUser;
        ASSERT_FALSE(testing::writable(databasePath()));
        confirmExpecting(3051, dialogs::box::Ok, cannotOpenText());
    }
    expectStillEditing();
    EXPECT_EQ(fileBytes(databasePath()), before);
}

// A store opens the journal beside the database: a pipe there must not hang
// the program, and is refused as a file that cannot be opened.
TEST_F(RefusedStore, WhatIsNoPlainFileAtTheJournalsNameIsRefusedAtOnceAndTheStoreSucceedsOnceItIsGone) {
    makeTenRecords();
    startModify();
    const QByteArray before = fileBytes(databasePath());
    // SQLite names its rollback journal after the database file with "-journal" added, so whatever
    // lies there is in the way of a write.
    const QString journal = databasePath() + QStringLiteral("-journal");
    for (const testing::NoPlainFile kind : testing::kNoPlainFiles) {
        SCOPED_TRACE(testing::nameOf(kind));
        testing::makeNoPlainFile(kind, journal);
        // The store runs under a guard against hanging, since opening a pipe can block until the
        // other end is opened. The time it took is then held against a limit.
        const long long took =
            testing::millisecondsWithoutHang(std::string("storing with ") + testing::nameOf(kind) + " at the journal",
                                             [&] { confirmExpecting(3051, dialogs::box::Ok, cannotOpenText()); });
        EXPECT_LT(took, testing::kPromptAnswer.count());
        expectStillEditing();
        EXPECT_EQ(fileBytes(databasePath()), before);
        // Has to succeed before the next round can make its own kind at the same name, and before
        // the last confirm can go through.
        ASSERT_TRUE(QFile::remove(journal));
    }
    confirm();
    EXPECT_EQ(core::state().Aenderungsmodus_aktiv, core::flag::False);
    EXPECT_EQ(text(recordNamed(kTenTable, QStringLiteral("R04")), "Bemerkung"), QStringLiteral("vierter"));
}

// A folder where SQLite opens a file of its own at a store is refused as a
// file that cannot be opened, and neither opened nor taken over.
class FolderAtAnEngineFilesName : public RefusedStore, public ::testing::WithParamInterface<testing::EngineSideFile> {};

TEST_P(FolderAtAnEngineFilesName, RefusesTheStoreAndIsLeftUnopenedAsItWas) {
    makeTenRecords();
    // Prepares the database for the side file in question before the edit starts, while nothing is
    // in the way yet.
    GetParam().prepare(databasePath());
    startModify();
    {
        // The folder exists for this block only. It is gone when the block ends, which is why the
        // confirm after it can succeed.
        const testing::FolderAtName folder(GetParam().besides(databasePath()));
        testing::CountedFileCalls calls;
        const ScopedFileCalls installed(calls);
        confirmExpecting(3051, dialogs::box::Ok, cannotOpenText());
        expectStillEditing();
        // The count must be zero: the store has to be refused without an attempt to open the
        // folder, not because such an attempt failed.
        EXPECT_EQ(calls.opensOf[folder.path()], 0);
        folder.expectAsMade();
    }
    confirm();
    EXPECT_EQ(text(recordNamed(kTenTable, QStringLiteral("R04")), "Bemerkung"), QStringLiteral("vierter"));
}

INSTANTIATE_TEST_SUITE_P(EngineFiles, FolderAtAnEngineFilesName, ::testing::ValuesIn(testing::kEngineSideFiles));

TEST_F(RefusedStore, AFullDiskSaysSoAndTheStoreSucceedsOnceThereIsRoom) {
    testing::SmallFilesystem disk;
    // The test needs a real small file system. Where none can be mounted it is skipped, with the
    // reason given.
    if (!disk.mounted()) GTEST_SKIP() << "no real full filesystem here: " << disk.whyNot().toStdString();
    makeTenRecords();
    const QString onDisk = disk.filePath(QStringLiteral("seildat60.mdb"));
    ASSERT_TRUE(QFile::copy(databasePath(), onDisk));
    // The program is pointed at the copy before the edit starts, so that reading and storing both
    // happen on the small disk.
    core::state().Seildatei_pfad = onDisk;
    startModify();
    // Filled after the edit has begun, so that showing the record and starting the edit still have
    // room and the shortage first meets the store.
    ASSERT_TRUE(disk.fill());
    const QByteArray before = fileBytes(onDisk);

    confirmExpecting(3026, dialogs::box::Ok + dialogs::box::Exclamation, QStringLiteral("Nicht genügend Speicherplatz auf dem Datenträger.\r\n"
                                    "Schaffen Sie Platz auf dem Datenträger\r\nund versuchen Sie es erneut !\r\n"));
    expectStillEditing();
    EXPECT_EQ(fileBytes(onDisk), before);

    ASSERT_TRUE(QFile::remove(disk.filePath(QStringLiteral("filler"))));
    confirm();
    EXPECT_EQ(core::state().Aenderungsmodus_aktiv, core::flag::False);
    // Reads the copy on the small disk through a connection of its own, because databasePath()
    // names the file it was copied from.
    sqlite3* handle = nullptr;
    ASSERT_EQ(sqlite3_open(onDisk.toUtf8().constData(), &handle), SQLITE_OK);
    sqlite3_stmt* statement = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(handle, "SELECT Bemerkung FROM ZEHN WHERE Bezeichnung1 = 'R04'", -1, &statement, nullptr),
              SQLITE_OK);
    ASSERT_EQ(sqlite3_step(statement), SQLITE_ROW);
    // The text belongs to the statement and is valid until the statement is finalized, so it is
    // compared before that.
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)), "vierter");
    sqlite3_finalize(statement);
    sqlite3_close(handle);
}

}  // namespace
}  // namespace zelvik::edit_test
