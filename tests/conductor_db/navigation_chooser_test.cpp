/*
 * Drives the table chooser through the form's own controls and checks the result on the labels, in
 * the program state and in the database file. A pick by button or list entry closes the chooser
 * and shows the table's first record, while in the deletion mode the same pick only marks the
 * table for the question that follows. The form and the program state are shared by the steps of a
 * test, so each step builds on what the last one left. The tests count on the empty table at
 * button 1 and the conductor table at button 2.
 */
#include "conductor_db/browse_fixture.h"

#include "conductor_db/table_chooser_listing.h"
#include "support/message_box_script.h"
#include "support/real_message_boxes.h"

namespace zelvik::browse_test {
namespace {

using dialogs::box::AnswerNo;
using dialogs::box::AnswerOk;
using dialogs::box::AnswerYes;

// The question before a table goes: No is its default button.
constexpr int kDeleteQuestionStyle =
    dialogs::box::Exclamation | dialogs::box::YesNo | dialogs::box::SecondButtonDefault;

class ChooserTest : public BrowseTest {
protected:
    void SetUp() override {
        BrowseTest::SetUp();
        showChooser();
    }

    // Visible and enabled are checked apart, so an item that is hidden but still enabled, or shown
    // but disabled, fails as well.
    static void expectTableKindItems(bool offered) {
        for (const forms::MenuItem* item : {&form1().m_conductortables, &form1().m_TBBtables}) {
            EXPECT_EQ(item->visible(), offered) << item->displayName().toStdString();
            EXPECT_EQ(item->enabled(), offered) << item->displayName().toStdString();
        }
    }
    // The title label and the state must name the same table. The position label counts from 1, so
    // the first record reads "1" although the scroll bar starts at 0.
    static void expectShowing(const QString& table, const char* firstDesignation, const char* count) {
        EXPECT_FALSE(form1().Picture1.visible()) << "the chooser closes";
        EXPECT_EQ(form1().Bezeichnung57.caption(), table);
        EXPECT_EQ(core::state().aktuelle_Tabelle, table);
        EXPECT_EQ(form1().Bezeichnung1.caption(), QString::fromUtf8(firstDesignation));
        EXPECT_EQ(form1().Bezeichnung20(0).caption(), QStringLiteral("1"));
        EXPECT_EQ(form1().Bezeichnung20(1).caption(), QString::fromUtf8(count));
    }
    // Holds right after the mode is entered or left, not after a pick: it also wants no button set
    // and no list entry chosen, in either mode. Command3 and Command4 give way to Command6 and
    // Command5 while the mode is on.
    static void expectDeletionMode(bool on) {
        Form1& form = form1();
        EXPECT_EQ(core::state().Tabelle_loeschen_Modus, on ? core::flag::True : core::flag::False);
        EXPECT_EQ(form.Command3.visible(), !on);
        EXPECT_EQ(form.Command4.visible(), !on);
        EXPECT_EQ(form.Command6.visible(), on);
        EXPECT_EQ(form.Command5.visible(), on);
        const forms::Colour buttons = on ? forms::colour::Red : forms::colour::Black;
        for (int index = 1; index <= 63; ++index) {
            EXPECT_EQ(form.Option1(index).foreColor(), buttons) << index;
            EXPECT_FALSE(form.Option1(index).value()) << index;
        }
        EXPECT_EQ(form.Combo1.foreColor(), buttons);
        EXPECT_EQ(form.Combo1.listIndex(), -1);
        // The heading goes back to blue, not to the black of the buttons and the list.
        EXPECT_EQ(form.Label34.foreColor(), on ? forms::colour::Red : forms::colour::Blue);
    }
    // Asks the database file itself through a handle of its own, so a table that merely vanished
    // from the chooser's buttons still counts as there. The name must match exactly, case
    // included.
    static bool tableExists(const QString& table) {
        db::Database database = db::Database::open(core::state().Seildatei_pfad);
        const db::TableDefs tables = database.tableDefs();
        for (int index = 0; index < tables.count(); ++index)
            if (tables.item(index).name() == table) return true;
        return false;
    }
};

TEST_F(ChooserTest, ATableButtonShowsTheFirstRecordAndLocksTheTableKind) {
    ASSERT_EQ(window().Option1(2).caption(), kConductorTable);
    window().Option1(2).userClick();
    expectShowing(kConductorTable, "0", "3");
    expectTableKindItems(false);
}

// Unlike a table button, a list entry leaves the table-kind items offered or
// locked, whichever they were.
TEST_F(ChooserTest, AListEntryShowsTheTableAndLeavesTheTableKindItemsAsTheyAre) {
    // Both starting states are needed: with one alone, a pick that forced the items into just that
    // state would pass.
    for (const bool offered : {true, false}) {
        SCOPED_TRACE(offered ? "offered" : "locked");
        Form1& form = window();
        // The pick of the first pass closed the chooser; the second pass needs it open again, or
        // the check that a pick closes it would prove nothing.
        form.Picture1.setVisible(true);
        for (forms::MenuItem* item : {&form.m_conductortables, &form.m_TBBtables}) {
            item->setVisible(offered);
            item->setEnabled(offered);
        }
        form.Label37.setVisible(true);
        form.Combo1.setVisible(true);
        form.Combo1.clear();
        // The entry is padded with spaces, yet the title and the state must come out as
        // kConductorTable, not as the text of the entry.
        form.Combo1.addItem(QStringLiteral("  leiter a "));
        form.Combo1.userSelect(0);
        expectShowing(kConductorTable, "0", "3");
        expectTableKindItems(offered);
    }
}

TEST_F(ChooserTest, TableSelectionBringsTheChooserBackReadyForTheSamePick) {
    Form1& form = window();
    // A table under the query's name has to exist beforehand, or finding it gone after Command1
    // would show nothing.
    copyTable(kConductorTable, core::state().Abfragetabelle_name);
    form.Option1(2).userClick();
    // Moves off the first record: position 2 is the third of the three records. The label must
    // keep it when the chooser returns, and the second pick must start at the first record again.
    form.HScroll1.userScroll(2);
    // The buttons are disabled and the display source set to 2 so that the checks after Command1
    // see a real change back.
    for (forms::CommandButton* button : {&form.Befehl2, &form.Befehl7, &form.Command2, &form.Befehl5})
        button->setEnabled(false);
    core::state().Anzeigequelle = 2;

    form.Command1.userClick();

    EXPECT_TRUE(form.Picture1.visible());
    EXPECT_EQ(core::state().Anzeigequelle, 0);
    for (const forms::CommandButton* button : {&form.Befehl2, &form.Befehl7, &form.Command2, &form.Befehl5})
        EXPECT_TRUE(button->enabled()) << button->displayName().toStdString();
    EXPECT_FALSE(tableExists(core::state().Abfragetabelle_name));
    // The button must come back unset, so that clicking it below is a new pick of the same table.
    EXPECT_FALSE(form.Option1(2).value());
    expectTableKindItems(true);
    EXPECT_EQ(form.Bezeichnung57.caption(), kConductorTable) << "title and record stay";
    EXPECT_EQ(form.Bezeichnung1.caption(), QStringLiteral("NULL-SEIL"));

    form.Option1(2).userClick();
    expectShowing(kConductorTable, "0", "3");
}

TEST_F(ChooserTest, InTheDeletionModeAListEntryCountsAsChosenAndTheLastPickIsDeleted) {
    Form1& form = window();
    // Showing the conductor table first puts "0" into the designation label. The pick of the empty
    // table below must leave it there, which tells a marked table from a displayed one.
    form.Option1(2).userClick();
    form.Command1.userClick();
    form.Label37.setVisible(true);
    form.Combo1.setVisible(true);
    form.Combo1.addItem(kEmptyTable);
    const QString programTitle = core::state().Programmtitel;
    const QString question = QString::fromUtf8(
        "Wollen Sie die ausgewählte Seiltabelle wirklich löschen?\n\rAlle darin enthaltenen Daten gehen verloren !");

    // Only the list entry chosen: the question comes, not the request to choose.
    form.Command4.userClick();
    form.Combo1.userSelect(0);
    EXPECT_EQ(form.Bezeichnung57.caption(), kEmptyTable);
    EXPECT_EQ(core::state().aktuelle_Tabelle, kEmptyTable);
    EXPECT_TRUE(form.Picture1.visible()) << "a pick in the deletion mode shows nothing";
    EXPECT_EQ(form.Bezeichnung1.caption(), QStringLiteral("0"));
    expectTableKindItems(true);
    {
        testing::MessageBoxScript script;
        script.expect(question, kDeleteQuestionStyle, programTitle, AnswerNo);
        form.Command6.userClick();
    }
    // Answering No leaves the mode and drops the pick, so the next round starts with nothing
    // chosen.
    expectDeletionMode(false);

    // A button, then the list: the list's table goes, the button's stays.
    form.Command4.userClick();
    // Two picks compete here. If the button won over the later list entry, the conductor table
    // would be deleted and the two checks after the answer would fail.
    form.Option1(2).userClick();
    form.Combo1.userSelect(0);
    {
        testing::MessageBoxScript script;
        script.expect(question, kDeleteQuestionStyle, programTitle, AnswerYes);
        form.Command6.userClick();
    }
    EXPECT_FALSE(tableExists(kEmptyTable));
    EXPECT_TRUE(tableExists(kConductorTable));
    expectDeletionMode(false);
}

// A real box answered by the keyboard: Return takes the default, No, and
// Escape answers No; the table stays either way.
TEST_F(ChooserTest, ReturnOrEscapeOnTheRealDeleteQuestionKeepsTheTable) {
    core::state().Sprache_Benutzeroberflaeche = kGerman;
    Form1& form = window();
    ASSERT_EQ(form.Option1(1).caption(), kEmptyTable);
    // One table serves both keys because neither may delete it; the second pass needs it at button
    // 1 again.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        SCOPED_TRACE(key == Qt::Key_Return ? "Return" : "Escape");
        form.Command4.userClick();
        form.Option1(1).userClick();
        testing::SeenBox seen;
        {
            const testing::RealMessageBoxes real;
            // The key press is arranged before the click, since the click does not return until
            // the modal box is answered.
            testing::pressOnNextBox(key, seen);
            form.Command6.userClick();
        }
        // Read from the box on screen, the line break is a lone \n, where the scripted boxes
        // expect \n\r.
        EXPECT_EQ(seen.text, QString::fromUtf8("Wollen Sie die ausgewählte Seiltabelle wirklich löschen?\n"
                                               "Alle darin enthaltenen Daten gehen verloren !"));
        EXPECT_EQ(seen.title, core::state().Programmtitel);
        EXPECT_EQ(seen.icon, QMessageBox::Warning);
        EXPECT_EQ(seen.defaultButton, QMessageBox::No);
        EXPECT_EQ(core::state().MsgBox_Antwort, AnswerNo);
        EXPECT_TRUE(tableExists(kEmptyTable));
        expectDeletionMode(false);
    }
}

struct DeletionTexts {
    std::int16_t language;
    const char* deletionHeading;
    const char* normalHeading;
    const char* question;
    const char* nothingPicked;
    const char* nothingPickedTitle;  // nullptr: the program's title
};

// English must stay the second and last entry: the deletion at the end of the test runs in the
// language the loop left set and takes its question from index 1.
const DeletionTexts kDeletionTexts[] = {
    {kGerman, "Zu löschende Seiltabelle:", "Seiltabellenauswahl:",
     "Wollen Sie die ausgewählte Seiltabelle wirklich löschen?\n\rAlle darin enthaltenen Daten gehen verloren !",
     "Wählen Sie zunächst die Seiltabelle aus\n\rwelche Sie löschen wollen ! \n\r", "Unvollstaendige Eingabe"},
    {kEnglish, "Conductor table to be deleted:", "Available conductor tables:",
     "Do you really want to delete the selected conductor table?\n\r",
     "Select the conductor table\n\rwhich you want to delete ! \n\r", nullptr},
};

// Both passes end without deleting, by No and then by Cancel, because the next pass and the final
// deletion need the empty table still at button 1.
TEST_F(ChooserTest, DeletingATableEndToEnd) {
    for (const DeletionTexts& texts : kDeletionTexts) {
        SCOPED_TRACE(texts.language);
        core::state().Sprache_Benutzeroberflaeche = texts.language;
        const QString programTitle = core::state().Programmtitel;
        const QString question = QString::fromUtf8(texts.question);
        Form1& form = window();
        ASSERT_EQ(form.Option1(1).caption(), kEmptyTable);

        form.Command4.userClick();
        expectDeletionMode(true);
        EXPECT_EQ(form.Label34.caption(), QString::fromUtf8(texts.deletionHeading));
        {
            testing::MessageBoxScript script;
            script.expect(QString::fromUtf8(texts.nothingPicked), dialogs::box::Critical,
                          texts.nothingPickedTitle ? QString::fromUtf8(texts.nothingPickedTitle) : programTitle,
                          AnswerOk);
            // Confirms with nothing picked: this brings the request to choose instead of the
            // question, and the mode must survive it so that the user can pick and confirm again.
            form.Command6.userClick();
        }
        EXPECT_EQ(core::state().Tabelle_loeschen_Modus, core::flag::True) << "nothing picked: the mode stays";

        // A pick only marks the table.
        const QString countBefore = form.Bezeichnung20(1).caption();
        form.Option1(1).userClick();
        EXPECT_EQ(form.Bezeichnung57.caption(), kEmptyTable);
        EXPECT_EQ(core::state().aktuelle_Tabelle, kEmptyTable);
        EXPECT_TRUE(form.Picture1.visible());
        // The state already counts 0 records for the marked table, while the label on the form
        // keeps the count it showed before the pick.
        EXPECT_EQ(core::state().Datensatzanzahl, 0);
        EXPECT_EQ(form.Bezeichnung20(1).caption(), countBefore);
        {
            testing::MessageBoxScript script;
            script.expect(question, kDeleteQuestionStyle, programTitle, AnswerNo);
            form.Command6.userClick();
        }
        EXPECT_TRUE(tableExists(kEmptyTable)) << "No deletes nothing";
        expectDeletionMode(false);
        EXPECT_EQ(form.Label34.caption(), QString::fromUtf8(texts.normalHeading));

        // Cancel leaves the mode without deleting.
        form.Command4.userClick();
        form.Option1(1).userClick();
        form.Command5.userClick();
        expectDeletionMode(false);
        EXPECT_TRUE(tableExists(kEmptyTable));
    }

    // Only now is the question answered with Yes. The mode was left by Cancel, so it has to be
    // entered and the table picked afresh.
    Form1& form = window();
    form.Command4.userClick();
    form.Option1(1).userClick();
    {
        testing::MessageBoxScript script;
        script.expect(QString::fromUtf8(kDeletionTexts[1].question), kDeleteQuestionStyle,
                      core::state().Programmtitel, AnswerYes);
        form.Command6.userClick();
    }
    EXPECT_FALSE(tableExists(kEmptyTable));
    expectDeletionMode(false);
    // Of two tables one is left, and the buttons close up: the conductor table moves from button 2
    // to button 1, and button 2 is hidden. The chooser stays open for the next pick.
    EXPECT_EQ(core::state().Tabellenanzahl, 1);
    EXPECT_EQ(form.Option1(1).caption(), kConductorTable);
    EXPECT_FALSE(form.Option1(2).visible());
    EXPECT_TRUE(form.Picture1.visible());
}

}  // namespace
}  // namespace zelvik::browse_test
