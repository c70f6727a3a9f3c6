/*
 * Deletes the shown record by a click on Befehl2 while scripted answers stand in for the user at
 * the message boxes. Afterwards the tests compare what is left in the table with what the window
 * shows: the scroll bar, the two counters and the name. The expected boxes have to be scripted
 * before the click, because they open while it is being handled. The cases cover the position of
 * the record, an empty table, a search result and a record that has gone in the meantime.
 */
#include "store_fixture.h"

#include "support/message_box_script.h"

namespace zelvik::edit_test {
namespace {

using testing::ExpectedBox;
using testing::MessageBoxScript;

// The conductor table in display order: "0", then the full conductor, then "NULL-SEIL".
const QString kFull = QStringLiteral("243-AL1/39-ST1A");

// The style is a sum of flags that makes No the default button. The line break is "\n\r" in that
// order, and the text must match it exactly.
ExpectedBox question(int answer) {
    return {QStringLiteral("Wollen Sie wirklich das aktuell angezeigte Seil\n\raus der Seildatenbank entfernen ?"),
            dialogs::box::YesNo + dialogs::box::Question + dialogs::box::SecondButtonDefault,
            QStringLiteral("Seil entfernen"), answer};
}

// Gives just the prompt and leaves style, title and answer at the defaults of ExpectedBox.
ExpectedBox noConductor() {
    return {QStringLiteral("In der aktuellen Seiltabelle bzw. Abfrage befindet sich kein Leiterseil !\n\r")};
}

class RecordRemoval : public StoreTest {
protected:
    // Lists the names in the order records() returns, which is not the display order: the full
    // conductor comes before "0" here, but after it on the screen.
    QStringList namesIn(const QString& table) const {
        QStringList names;
        for (StoredRecord& record : records(table)) names << text(record, "Bezeichnung1");
        return names;
    }

    // The bar counts from 0, the counters from 1. With two records the maximum is 1, and value 1
    // goes with "2" of "2". An empty table has maximum 0 too, so only the counters "0" and "0"
    // tell it from a single record.
    void expectBar(int max, int value) {
        EXPECT_EQ(window().HScroll1.min(), 0);
        EXPECT_EQ(window().HScroll1.max(), max);
        EXPECT_EQ(window().HScroll1.value(), value);
    }
    void expectCounters(const char* position, const char* count) {
        EXPECT_EQ(window().Bezeichnung20(0).caption(), QString::fromLatin1(position));
        EXPECT_EQ(window().Bezeichnung20(1).caption(), QString::fromLatin1(count));
    }
    // The boxes are expected in the order of the list, and the script lives just for this one
    // click.
    void deleteShown(std::initializer_list<ExpectedBox> boxes) {
        MessageBoxScript script;
        for (const ExpectedBox& box : boxes) script.expect(box);
        window().Befehl2.userClick();
    }
};

struct DeleteCase {
    int shown;
    const char* deleted;
    int barValue;
    const char* position;
    const char* nowShown;
};

// The bar goes to the position before the deleted one, but not below 0: 0 stays 0, 1 becomes 0 and
// 2 becomes 1. The position counter is one more than the bar's value.
constexpr DeleteCase kDeleteCases[] = {
    {0, "0", 0, "1", "243-AL1/39-ST1A"},          // the first: the next becomes the first
    {1, "243-AL1/39-ST1A", 0, "1", "0"},          // the middle: the one before
    {2, "NULL-SEIL", 1, "2", "243-AL1/39-ST1A"},  // the last: the new last
};

class DeleteOfThree : public RecordRemoval, public ::testing::WithParamInterface<DeleteCase> {};

TEST_P(DeleteOfThree, TheBarStepsBackAndShowsTheRecordThere) {
    const DeleteCase& c = GetParam();
    showRecord(kConductorTable, 1, c.shown);
    // Filled in beforehand so that the empty value checked below proves that the deletion cleared
    // it.
    core::state().Passwort_eingabe = QStringLiteral("geheim");
    deleteShown({question(dialogs::box::AnswerYes)});

    EXPECT_FALSE(namesIn(kConductorTable).contains(QString::fromLatin1(c.deleted)));
    EXPECT_EQ(namesIn(kConductorTable).size(), 2);
    expectBar(1, c.barValue);
    expectCounters(c.position, "2");
    EXPECT_EQ(window().Bezeichnung1.caption(), QString::fromLatin1(c.nowShown));
    EXPECT_EQ(core::state().Datensatzanzahl, 2);
    EXPECT_EQ(core::state().Blaettern_aktiv, core::flag::True);
    EXPECT_EQ(core::state().Passwort_eingabe, QString());
    EXPECT_EQ(core::state().Passwort_aktion, 2);
}

INSTANTIATE_TEST_SUITE_P(Positions, DeleteOfThree, ::testing::ValuesIn(kDeleteCases));

TEST_F(RecordRemoval, NoDeletesNothing) {
    showRecord(kConductorTable, 1, 1);
    deleteShown({question(dialogs::box::AnswerNo)});
    EXPECT_EQ(namesIn(kConductorTable).size(), 3);
    EXPECT_EQ(window().Bezeichnung1.caption(), kFull);
    expectCounters("2", "3");
}

TEST_F(RecordRemoval, TheOnlyRecordGoesAndTheEmptyDisplayIsExplained) {
    // Leaves "0" as the single record, so its deletion empties the table.
    executeRaw("DELETE FROM \"LEITER A\" WHERE Bezeichnung1 <> '0'");
    showRecord(kConductorTable, 1, 0);
    // Two boxes follow each other: the question, then the notice that the table has no conductor
    // left.
    deleteShown({question(dialogs::box::AnswerYes), noConductor()});
    EXPECT_TRUE(namesIn(kConductorTable).isEmpty());
    EXPECT_EQ(window().Bezeichnung1.caption(), QString());
    EXPECT_EQ(window().Combo3.listIndex(), 0);
    expectCounters("0", "0");
    expectBar(0, 0);
}

TEST_F(RecordRemoval, AnEmptyTableDeletesNothingAndSaysSoInEnglish) {
    core::state().Sprache_Benutzeroberflaeche = kEnglish;
    // The question is asked even though there is no record, and answering Yes must still leave the
    // other table's three records alone.
    showRecord(kEmptyTable, 1, 0);
    deleteShown({{QStringLiteral("Do you want to delete the presently viewed\n\r"
                                 "conductor from the conductor database ?"),
                  dialogs::box::YesNo + dialogs::box::Question + dialogs::box::SecondButtonDefault,
                  QStringLiteral("Delete conductor"), dialogs::box::AnswerYes},
                 {QStringLiteral("There is no conductor in this conductor table !\n\r")}});
    expectCounters("0", "0");
    EXPECT_EQ(namesIn(kConductorTable).size(), 3);
}

TEST_F(RecordRemoval, FromTheSearchResultTheRecordLeavesOnlyTheResult) {
    const QString result = core::state().Abfragetabelle_name;
    copyTable(kConductorTable, result);
    showRecord(kConductorTable, 1, 0);
    // showRecord has put the conductor table on display. Switching the source changes nothing on
    // the screen by itself, so the display is loaded again from the result table.
    core::state().Anzeigequelle = 1;
    conductor_db::S10_anzeige_seil1_access();
    window().HScroll1.userScroll(1);  // the result keeps the stored order: "0" is second
    ASSERT_EQ(window().Bezeichnung1.caption(), QStringLiteral("0"));
    deleteShown({question(dialogs::box::AnswerYes)});
    EXPECT_EQ(namesIn(result), (QStringList{kFull, QStringLiteral("NULL-SEIL")}));
    // The conductor table keeps its three records, "0" among them, although the result table lost
    // its copy.
    EXPECT_EQ(namesIn(kConductorTable).size(), 3);
    expectCounters("1", "2");
}

// Another program removed the shown record meanwhile: nothing else may be
// deleted in its place, the user is told, and the bar's record is shown anew.
TEST_F(RecordRemoval, ARemovedRecordDeletesNothingAndShowsTheBarsRecordAnew) {
    // The bar stands at 2, the last of three. Once the other program has taken that record, two
    // are left, so the bar falls back to 1 and shows the full conductor, the second in display
    // order.
    showRecord(kConductorTable, 1, 2);
    executeRaw("DELETE FROM \"LEITER A\" WHERE Bezeichnung1 = 'NULL-SEIL'");
    deleteShown({question(dialogs::box::AnswerYes),
                 {QStringLiteral("Das Seil wurde inzwischen von einem anderen Programm\r\n"
                                 "geändert oder aus der Seildatenbank entfernt.\r\n"
                                 "Es wurde kein Seil entfernt !\r\n"),
                  dialogs::box::Ok + dialogs::box::Exclamation, QStringLiteral("Seil entfernen")}});
    EXPECT_EQ(namesIn(kConductorTable), (QStringList{kFull, QStringLiteral("0")}));
    expectBar(1, 1);
    expectCounters("2", "2");
    EXPECT_EQ(window().Bezeichnung1.caption(), kFull);
}

}  // namespace
}  // namespace zelvik::edit_test
