/*
 * Exercises the new-table dialog from the outside: the main form's button opens it, a callback
 * plays the user while it is open, and the outcome is read back from the database file, the
 * program state and the chooser buttons. The base fixture copies nothing between tests by hand; it
 * rebuilds a sample database and fills the shared program state before the main form is used.
 * Refusals must leave file and state as they were, while a confirmed name adds one table and makes
 * it the current one. Further tests cover cancelling, a failed opening, the dialog's position and
 * its captions.
 */
#include "conductor_db/new_table_dialog.h"
#include "conductor_db/sample_database.h"
#include "conductor_db/seiltabelle.h"
#include "conductor_db/table_chooser_listing.h"
#include "conductor_db/table_creation.h"
#include "core/program_state.h"
#include "main_window/form1.h"
#include "platform/db/database.h"
#include "support/message_box_script.h"
#include "support/program_fixture.h"

#include <QTest>

#include <functional>

namespace zelvik {
namespace {

using testing::ExpectedBox;
using testing::MessageBoxScript;
using testing::ScriptedModalLoop;

// Serves twice: SetUp stores it as the name of the query table, and the refusal test creates a
// real table under it to show that this name counts as taken too.
constexpr const char* kQueryTable = "Suchergebnis / Query result";

class NewTableDialog : public testing::ProgramTest {
protected:
    // The order matters: the data folder must exist before the sample file is written into it, and
    // the state is filled before form1() is called, so whatever the main form reads from it is
    // already in place.
    void SetUp() override {
        ProgramTest::SetUp();
        makeDataFolder();
        conductor_db::createSampleDatabase(defaultDatabasePath());
        core::ProgramState& s = core::state();
        s.Seildatei_pfad = defaultDatabasePath();
        s.Sprache_Benutzeroberflaeche = 1;
        s.Tabellenart = 1;
        s.Vollbild_Option = 1;
        s.Abfragetabelle_name = QString::fromLatin1(kQueryTable);
        // A marker rather than a table of the file. Refused and cancelled dialogs are checked
        // against it, so any write to aktuelle_Tabelle shows up.
        s.aktuelle_Tabelle = QStringLiteral("before");
        form1();
    }

    // Opens the dialog as the chooser's new-table button does and acts on it while it is open.
    void withDialog(const std::function<void(Form6&)>& user) {
        // The loop object has to exist before the click, because the click returns after the
        // dialog has been shown and the callback has run. The cast is to a reference, so a form of
        // another type throws instead of passing a null pointer to the callback.
        ScriptedModalLoop loop;
        loop.whileOpen = [&user](forms::Form& form) { user(dynamic_cast<Form6&>(form)); };
        form1().Command3.click();
        // A failed ASSERT leaves this helper but not the calling test, which goes on with its own
        // checks.
        ASSERT_EQ(loop.runs, 1) << "the new-table button did not show the dialog modally";
    }

    // Goes through the user's input path, so the box's own limits apply to the name. Tests that
    // need a text no user could type call setText instead.
    static void typeAndConfirm(Form6& dialog, const QString& name) {
        dialog.Text17.userType(name);
        dialog.Befehl11.userClick();
    }

    // Opens the file afresh on each call, so the result shows what is really stored and not what a
    // form remembers. Callers compare whole lists, which also catches a table that vanished or
    // changed its name.
    QStringList tableNames() const {
        db::Database database = db::Database::open(defaultDatabasePath());
        const db::TableDefs tables = database.tableDefs();
        QStringList names;
        for (int i = 0; i < tables.count(); ++i) names << tables.item(i).name();
        return names;
    }

    // Button positions count from 1 up to and including kChooserButtons. Hidden buttons are
    // skipped, since they may still carry a caption from an earlier listing.
    static QStringList chooserCaptions() {
        QStringList captions;
        for (int position = 1; position <= conductor_db::kChooserButtons; ++position) {
            if (form1().Option1(position).visible()) captions << form1().Option1(position).caption();
        }
        return captions;
    }
};

// One refused name with the message it must cause. In tabellenart 1 stands for conductor tables
// and 2 for busbar tables; in language 1 is German and 2 is English.
struct Refusal {
    // Becomes the last part of the test's name, so it must be unique within the suite and made of
    // letters, digits or underscores.
    const char* name;
    const char* typed;
    std::int16_t tabellenart;
    std::int16_t language;
    QString prompt;
    const char* title;
    bool keepsName = false;  // the box keeps what was typed, to be corrected
    bool setByCode = false;  // no user's edit lets a control character in: only code can put one there
};

// These texts are part of what is tested, including the line feed before the carriage return and
// the blanks ahead of some breaks. The database error further down uses the usual opposite order,
// so the two kinds must not be unified here.
const QString kEmptyGerman = QStringLiteral("Geben Sie einen Namen\n\rfür die neue Seiltabelle ein ! \n\r");
const QString kEmptyEnglish = QStringLiteral("Enter the name for the new conductor data set!\n\r");
const QString kPrefixGerman = QStringLiteral(
    "Der Name einer Tabelle darf nicht mit der Zeichenfolge \" TBB \" beginnen\n\r"
    "da diese Zeichenfolge programmintern als Präfix und Identifikator\n\r"
    "zur Kennzeichnung einer Stromschienen-Tabelle verwendet wird ! \n\r");
const QString kPrefixEnglish = QStringLiteral(
    "The name of a conductor table must not begin with the string \" TBB \" \n\r"
    "because this string is used internally\n\r"
    "as a prefix and identifier to identify a busbar table ! \n\r");

// The name passed in is the final table name, not the typed one: typing "al-rohre en 755" for a
// busbar table is answered with "TBB: AL-ROHRE EN 755".
QString inUseGerman(const char* name) {
    return QStringLiteral("Der für die neue Seiltabelle eingegebene Name \n\r") + QString::fromUtf8(name) +
           QStringLiteral("\n\rist in vorliegender Datenbank bereits vergeben !\n\rBitte geben Sie einen anderen Namen ein !");
}

QString inUseEnglish(const char* name) {
    return QStringLiteral("The entered name:  \n\r") + QString::fromUtf8(name) +
           QStringLiteral("\n\rfor the new conductor table is already used in this database!\n\rPlease enter another name !");
}

// Takes the finished list of characters, each in quotes with a blank between. Control characters
// appear as a word at the end, even if they come first in the name: "al\tst." gives "." and then
// Steuerzeichen.
QString unusableGerman(const char* characters) {
    return QStringLiteral("Der Name einer Tabelle darf die Zeichen\n\r") + QString::fromUtf8(characters) +
           QStringLiteral("\n\rnicht enthalten !\n\rBitte geben Sie einen anderen Namen ein !");
}

QString unusableEnglish(const char* characters) {
    return QStringLiteral("The name of a conductor table must not contain the characters\n\r") +
           QString::fromUtf8(characters) + QStringLiteral("\n\rPlease enter another name !");
}

class NewTableRefusal : public NewTableDialog, public ::testing::WithParamInterface<Refusal> {};

// Runs the same steps for all refused names: prepare the tables, confirm the name, check the box
// and the dialog, cancel, and compare the file with its earlier state.
TEST_P(NewTableRefusal, RefusesWithItsMessageAndStaysOpen) {
    const Refusal& refusal = GetParam();
    core::ProgramState& s = core::state();
    s.Tabellenart = refusal.tabellenart;
    s.Sprache_Benutzeroberflaeche = refusal.language;
    {
        // The inner block closes this connection before the dialog opens the same file.
        db::Database database = db::Database::open(defaultDatabasePath());
        conductor_db::createSeiltabelle(database, QString::fromLatin1(kQueryTable));
        // The trailing blank is deliberate. Typing "alt" leads to "ALT", which differs from "ALT "
        // as plain text, yet the name must still be refused as taken.
        conductor_db::createSeiltabelle(database, QStringLiteral("ALT "));
    }
    // Taken after the two extra tables were created, so the comparison at the end covers what the
    // dialog did and nothing else.
    const QStringList tablesBefore = tableNames();
    ASSERT_TRUE(tablesBefore.contains(QStringLiteral("ALT "))) << "the blank must stay part of the stored name";

    withDialog([&](Form6& dialog) {
        MessageBoxScript script;
        // The expected box must be registered before the confirming click, because the message
        // appears during that click.
        script.expect(ExpectedBox{refusal.prompt, 16, QString::fromUtf8(refusal.title), 1});
        const QString typed = QString::fromUtf8(refusal.typed);
        // Text set by code skips the filtering of typed input, which is the one way to bring a tab
        // or a DEL character as far as the check behind the OK button.
        if (refusal.setByCode) {
            dialog.Text17.setText(typed);
            dialog.Befehl11.userClick();
        } else {
            typeAndConfirm(dialog, typed);
        }
        EXPECT_TRUE(dialog.isLoaded() && dialog.visible());
        // Two kinds of refusal: an empty, prefixed or already used name clears the box, while a
        // name with unusable characters stays there so that the user can correct it.
        const QString kept = refusal.keepsName ? QString::fromUtf8(refusal.typed) : QString();
        EXPECT_EQ(dialog.Text17.text(), kept);
        // The field holds the name without surrounding blanks and follows the box: after a
        // clearing refusal it is empty as well, so nothing of the refused name is carried into the
        // next attempt.
        EXPECT_EQ(dialog.Neuer_Tabellenname, kept.trimmed());
        EXPECT_EQ(dialog.activeControl(), &dialog.Text17);
        // The refusal left the dialog open, so it is cancelled here to end the modal showing
        // before the file is examined.
        dialog.Befehl8.userClick();
    });

    EXPECT_EQ(tableNames(), tablesBefore);
    EXPECT_EQ(s.aktuelle_Tabelle, "before");
}

// The cases mix kind and language so that both wordings of each message occur. Case and outer
// blanks must not help a name past the check: " al1-st1a en 50182 " meets the stored "AL1-ST1A EN
// 50182". In "al\x7fst" the hexadecimal escape ends at the s; a letter from a to f in that place
// would be read as part of the number.
INSTANTIATE_TEST_SUITE_P(
    Names, NewTableRefusal,
    ::testing::Values(
        Refusal{"Empty", "", 1, 1, kEmptyGerman, "Unvollstaendige Eingabe"},
        Refusal{"BlanksOnly", "    ", 2, 2, kEmptyEnglish, "Incorrect input"},
        Refusal{"LowerPrefix", "tbb 1", 1, 1, kPrefixGerman, "Unzulässige Eingabe"},
        Refusal{"MixedPrefixBusbar", "Tbb1", 2, 2, kPrefixEnglish, "Invalid input"},
        Refusal{"UpperPrefix", "TBB-X", 1, 1, kPrefixGerman, "Unzulässige Eingabe"},
        Refusal{"OtherCase", " al1-st1a en 50182 ", 1, 1, inUseGerman("AL1-ST1A EN 50182"),
                "Tabellenname bereits vorhanden"},
        Refusal{"BusbarOtherCase", "al-rohre en 755", 2, 2, inUseEnglish("TBB: AL-ROHRE EN 755"),
                "Table name already in use"},
        Refusal{"SearchResultTable", "suchergebnis / query result", 1, 1, inUseGerman("SUCHERGEBNIS / QUERY RESULT"),
                "Tabellenname bereits vorhanden"},
        // Passes the prefix test and then meets the busbar table of the sample file.
        Refusal{"TableOfTheOtherKind", "tBB: al-rohre en 755", 1, 2, inUseEnglish("TBB: AL-ROHRE EN 755"),
                "Table name already in use"},
        Refusal{"StoredWithBlanksAround", "alt", 1, 1, inUseGerman("ALT"), "Tabellenname bereits vorhanden"},
        // Characters a table name cannot hold, named in the message; the name stays to be corrected.
        Refusal{"Brackets", "X]; DROP TABLE [LEITER AL/ST", 1, 1, unusableGerman("\"]\" \"[\""), "Unzulässige Eingabe",
                true},
        Refusal{"StopAndExclamation", "al.st 240!", 1, 2, unusableEnglish("\".\" \"!\""), "Invalid input", true},
        Refusal{"Backquote", "al`st", 2, 1, unusableGerman("\"`\""), "Unzulässige Eingabe", true},
        Refusal{"ControlCharacter", "al\tst.", 1, 1, unusableGerman("\".\" Steuerzeichen"), "Unzulässige Eingabe",
                true, true},
        Refusal{"ControlCharacterEnglish", "al\x7fst", 1, 2, unusableEnglish("control characters"), "Invalid input",
                true, true}),
    [](const ::testing::TestParamInfo<Refusal>& info) { return std::string(info.param.name); });

// Real keys in the name box: Escape is Cancel and creates nothing; Enter is OK.
TEST_F(NewTableDialog, EscapeCreatesNothingAndEnterInTheNameBoxCreatesTheTable) {
    const QStringList before = tableNames();
    withDialog([](Form6& dialog) {
        dialog.Text17.userType(QStringLiteral("escaped"));
        // The key goes to the Qt widget itself, so this also tests that the name box passes Escape
        // on to the dialog instead of keeping it.
        QTest::keyClick(dialog.Text17.widget(), Qt::Key_Escape);
        EXPECT_FALSE(dialog.isLoaded());
    });
    EXPECT_EQ(tableNames(), before);

    withDialog([](Form6& dialog) {
        dialog.Text17.userType(QStringLiteral("entered"));
        QTest::keyClick(dialog.Text17.widget(), Qt::Key_Return);
        EXPECT_FALSE(dialog.isLoaded());
    });
    // The count shows that one table was added and none replaced; the name shows that "entered"
    // was stored in upper case.
    EXPECT_EQ(tableNames().size(), before.size() + 1);
    EXPECT_TRUE(tableNames().contains(QStringLiteral("ENTERED")));
}

TEST_F(NewTableDialog, TheNameBoxTakesAtMostFiftyCharacters) {
    withDialog([](Form6& dialog) {
        // Sixty characters are typed and the first fifty stay. The surplus is dropped without a
        // message, and the dialog remains usable.
        dialog.Text17.userType(QString(60, QLatin1Char('a')));
        EXPECT_EQ(dialog.Text17.text(), QString(50, QLatin1Char('a')));
        dialog.Befehl8.userClick();
    });
}

// One accepted name: what is typed, for which kind of table, and the name under which the table
// must be found in the file.
struct Creation {
    const char* name;
    const char* typed;
    std::int16_t tabellenart;
    const char* table;
    bool listed;  // in the chooser of the current kind
};

class NewTableCreation : public NewTableDialog, public ::testing::WithParamInterface<Creation> {};

// Creating a table makes it the current one by name, but must not press a chooser button or touch
// the display of the table shown before.
TEST_P(NewTableCreation, CreatesAnEmptyTableListsItAndSelectsNothing) {
    const Creation& creation = GetParam();
    core::ProgramState& s = core::state();
    s.Tabellenart = creation.tabellenart;
    // This value and the caption set next are markers. Both are compared at the end to prove that
    // the displayed data stayed as it was.
    s.Anzeigequelle = 2;
    form1().Bezeichnung57.setCaption(QStringLiteral("title"));

    withDialog([&](Form6& dialog) { typeAndConfirm(dialog, QString::fromUtf8(creation.typed)); });

    const QString table = QString::fromUtf8(creation.table);
    EXPECT_EQ(s.aktuelle_Tabelle, table);
    ASSERT_TRUE(tableNames().contains(table));
    db::Database database = db::Database::open(defaultDatabasePath());
    const std::vector<db::FieldDef> fields = database.tableDefs().item(table).fields();
    // Must be an ASSERT: the loop below uses the same index for kSeiltabelle, and an unequal count
    // would lead it past the end of that array.
    ASSERT_EQ(fields.size(), std::size_t(conductor_db::kSeiltabelleColumnCount));
    // Compares position by position, so the order of the columns is checked along with their
    // names.
    for (std::size_t i = 0; i < fields.size(); ++i)
        EXPECT_EQ(fields[i].name, QString::fromLatin1(conductor_db::kSeiltabelle[i].name));
    db::Recordset records = database.openRecordset(table);
    EXPECT_TRUE(records.eof());
    // Checks both directions: a table of the current kind has to appear, and one whose name reads
    // as the other kind has to stay out. The printed captions help when it fails.
    EXPECT_EQ(chooserCaptions().contains(table), creation.listed) << chooserCaptions().join(", ").toStdString();
    for (int position = 1; position <= conductor_db::kChooserButtons; ++position)
        EXPECT_FALSE(form1().Option1(position).value());
    EXPECT_EQ(form1().Bezeichnung57.caption(), "title");
    EXPECT_EQ(s.Anzeigequelle, 2);
    // The dialog must be unloaded after success, not merely hidden; otherwise the slot would still
    // hold it.
    EXPECT_EQ(form6Slot().loaded(), nullptr);
}

// Blanks around the name go, blanks inside stay: "  kr 40 " as a busbar table becomes "TBB: KR
// 40". The prefix counts at the start only, and "TB B" does not match it, so both "TB B" and
// "xTBB" pass.
INSTANTIATE_TEST_SUITE_P(
    Names, NewTableCreation,
    ::testing::Values(Creation{"Conductor", "al1 240", 1, "AL1 240", true},
                      Creation{"Busbar", "  kr 40 ", 2, "TBB: KR 40", true},
                      Creation{"BlankInsidePrefix", "TB B", 1, "TB B", true},
                      Creation{"PrefixNotAtStart", "xTBB", 1, "XTBB", true},
                      // Upper case within Windows-1252: µ has no capital there.
                      Creation{"MicroAndUmlauts", "µ-seil ärger ÿ", 1, "µ-SEIL ÄRGER Ÿ", true},
                      // Passes the prefix test, yet its upper-case name reads as a busbar table.
                      Creation{"PrefixOtherSpelling", "tBB1", 1, "TBB1", false}),
    [](const ::testing::TestParamInfo<Creation>& info) { return std::string(info.param.name); });

// Covers what a cancelled dialog could leave behind: a table, a changed current name, or the typed
// text on the next showing.
TEST_F(NewTableDialog, CancelChangesNothingAndTheNextShowingStartsEmpty) {
    const QStringList tablesBefore = tableNames();
    withDialog([](Form6& dialog) {
        dialog.Text17.userType(QStringLiteral("neu"));
        dialog.Befehl8.userClick();
    });
    EXPECT_EQ(tableNames(), tablesBefore);
    EXPECT_EQ(core::state().aktuelle_Tabelle, "before");

    // An empty box alone would not prove enough, since the dialog also keeps the name in a field.
    // Confirming at once must give the empty-name message and not create "NEU".
    withDialog([](Form6& dialog) {
        EXPECT_EQ(dialog.Text17.text(), "");
        MessageBoxScript script;
        script.expect(ExpectedBox{kEmptyGerman, 16, QStringLiteral("Unvollstaendige Eingabe"), 1});
        dialog.Befehl11.userClick();
        dialog.Befehl8.userClick();
    });
}

TEST_F(NewTableDialog, AFailedOpeningIsReportedAndTheNameCanBeConfirmedAgain) {
    core::ProgramState& s = core::state();
    s.Tabellenart = 2;
    // No such file is created, so opening the database fails after the name has already passed the
    // earlier checks.
    s.Seildatei_pfad = inDataFolder(QStringLiteral("missing.mdb"));

    withDialog([&](Form6& dialog) {
        {
            // The script lives in its own block and is gone before the second confirmation, which
            // is expected to succeed without a box.
            MessageBoxScript script;
            script.expect(ExpectedBox{QStringLiteral("Error 3024 in MODUL01.Form6_Befehl11_Click\r\n"
                                                     "Die ausgewählte Datenbank existiert\r\n"
                                                     "in diesem Verzeichnis nicht.! \r\n"
                                                     "Wählen Sie 'Speichern in neuer Datenbank'\r\n"
                                                     "oder schauen Sie in einem anderen Verzeichnis nach.! \r\n"),
                                      0, dialogs::applicationTitle, 1});
            typeAndConfirm(dialog, QStringLiteral("kr 40"));
        }
        EXPECT_TRUE(dialog.isLoaded());
        // The field keeps the name as typed, without the busbar prefix. That is why the second
        // click yields "TBB: KR 40" and not a doubled prefix.
        EXPECT_EQ(dialog.Neuer_Tabellenname, "kr 40");
        s.Seildatei_pfad = defaultDatabasePath();
        dialog.Befehl11.userClick();
    });

    EXPECT_TRUE(tableNames().contains(QStringLiteral("TBB: KR 40")));
}

// Where the main form stands and where the dialog must then open. In vollbild 2 is window mode and
// 1 is full screen.
struct Placement {
    const char* name;
    std::int16_t vollbild;
    int mainLeft;
    int mainTop;
    int left;
    int top;
};

class NewTablePlacement : public NewTableDialog, public ::testing::WithParamInterface<Placement> {};

TEST_P(NewTablePlacement, OpensBelowTheChooserInWindowModeAndAtAFixedPlaceOtherwise) {
    const Placement& placement = GetParam();
    core::state().Vollbild_Option = placement.vollbild;
    // The main form is moved before the dialog opens, because its position at that moment is what
    // counts. The size is the same in all cases, so position and mode are what varies.
    form1().move(placement.mainLeft, placement.mainTop, 20490, 11520);
    withDialog([&](Form6& dialog) {
        EXPECT_EQ(dialog.left(), placement.left);
        EXPECT_EQ(dialog.top(), placement.top);
        dialog.Befehl8.userClick();
    });
}

// In window mode the dialog keeps a distance of 4700 and 6800 from the main form's corner: 1000 +
// 4700 = 5700 and 500 + 6800 = 7300. In full screen the same corner at 1000, 500 has no effect and
// the place is 6300, 8300.
INSTANTIATE_TEST_SUITE_P(Modes, NewTablePlacement,
                         ::testing::Values(Placement{"WindowAtOrigin", 2, 0, 0, 4700, 6800},
                                           Placement{"WindowMoved", 2, 1000, 500, 5700, 7300},
                                           Placement{"FullScreen", 1, 1000, 500, 6300, 8300}),
                         [](const ::testing::TestParamInfo<Placement>& info) { return std::string(info.param.name); });

struct CaptionCase {
    std::int16_t language;
    const char* window;
    const char* ok;
    const char* cancel;
    const char* prompt;
};

TEST_F(NewTableDialog, CaptionsFollowTheInterfaceLanguage) {
    const CaptionCase cases[] = {
        {1, "Neue Tabelle anlegen", "OK", "Abbrechen", "Geben sie nachfolgend den neuen Tabellen-Namen ein:"},
        {2, "Create new  table", "OK", "Cancel", "Enter the name for the new table:"},
    };
    // The language changes between two showings in the same program run, so the second round fails
    // if captions are set once and then reused.
    for (const CaptionCase& c : cases) {
        core::state().Sprache_Benutzeroberflaeche = c.language;
        withDialog([&](Form6& dialog) {
            EXPECT_EQ(dialog.caption(), QString::fromUtf8(c.window));
            EXPECT_EQ(dialog.Befehl11.caption(), QString::fromUtf8(c.ok));
            EXPECT_EQ(dialog.Befehl8.caption(), QString::fromUtf8(c.cancel));
            EXPECT_EQ(dialog.Label1.caption(), QString::fromUtf8(c.prompt));
            EXPECT_EQ(dialog.Text17.maxLength(), 50);
            dialog.Befehl8.userClick();
        });
    }
}

}  // namespace
}  // namespace zelvik
