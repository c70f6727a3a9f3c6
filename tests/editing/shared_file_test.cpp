// Another program works on the same database file, through a connection of
// its own held open the whole time, between the moment the user saw a record
// and the moment a modify or a deletion of it is confirmed.

#include "store_fixture.h"

#include "support/message_box_script.h"

namespace zelvik::edit_test {
namespace {

using testing::ExpectedBox;
using testing::MessageBoxScript;

// Owns one SQLite connection from construction to destruction. Copying is deleted because two
// objects would close the same handle. A test creates it before the program's store, so both
// connections are open on the file at the same time.
class OtherProgram {
public:
    explicit OtherProgram(const QString& path) {
        // EXPECT, because a fatal assertion returns from the function and cannot be used in a
        // constructor.
        EXPECT_EQ(sqlite3_open(path.toUtf8().constData(), &handle_), SQLITE_OK);
    }
    ~OtherProgram() { sqlite3_close(handle_); }
    OtherProgram(const OtherProgram&) = delete;
    OtherProgram& operator=(const OtherProgram&) = delete;

    // SQLite allocates the message on an error and leaves it null on success. It has to be
    // released with sqlite3_free, which accepts null, and not before it has been printed.
    void execute(const char* sql) const {
        char* message = nullptr;
        const int result = sqlite3_exec(handle_, sql, nullptr, nullptr, &message);
        EXPECT_EQ(result, SQLITE_OK) << (message ? message : "");
        sqlite3_free(message);
    }

private:
    sqlite3* handle_ = nullptr;
};

const QString kSeen = QStringLiteral("R04");  // at position 3 until the other program acts

struct Interference {
    const char* name;
    const char* sql;
    // True when the statement deletes kSeen itself. The modify test then expects a message and one
    // more record.
    bool removesSeen;
};

// Each statement upsets a different assumption about the shown record. In display order R04 starts
// at 3: the insert of R00 with cross section 5 pushes it to 4, while deleting R01 or sorting it to
// the end pulls it to 2. A store that trusted the position would hit a neighbour.
constexpr Interference kInterferences[] = {
    {"DeletesTheRecord", "DELETE FROM ZEHN WHERE Bezeichnung1 = 'R04'", true},
    {"InsertsBefore",
     "INSERT INTO ZEHN (Bezeichnung1, Bezeichnung2, Norm, Normjahr, Normmonat, Seilquerschnitt, conductor_type, "
     "conductor_shape) VALUES ('R00', 'B', 'N', 2000, 1, 5, 1, 1)",
     false},
    // The first record moves to the end: every position from 0 to 8 names another record.
    {"ChangesTheSortColumnOfAnother", "UPDATE ZEHN SET Seilquerschnitt = 1000 WHERE Bezeichnung1 = 'R01'", false},
    {"ChangesAnotherColumnOfTheRecord", "UPDATE ZEHN SET Bemerkung = 'fremd' WHERE Bezeichnung1 = 'R04'", false},
    {"DeletesTheFirst", "DELETE FROM ZEHN WHERE Bezeichnung1 = 'R01'", false},
};

class SharedFile : public StoreTest, public ::testing::WithParamInterface<Interference> {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        makeTenRecords();
        showRecord(kTenTable, 1, 3);
        // Stops the test if position 3 is not R04, since the statements and expectations name that
        // record.
        ASSERT_EQ(window().Bezeichnung1.caption(), kSeen);
    }

    // Returns the table's size when the name is missing, so callers must compare the result with
    // the size before using it as an index.
    static std::size_t indexOf(const std::vector<StoredRecord>& table, const QString& name) {
        for (std::size_t index = 0; index < table.size(); ++index) {
            if (text(table[index], "Bezeichnung1") == name) return index;
        }
        return table.size();
    }
};

const ExpectedBox kStoredAsNew{QStringLiteral("Das Seil wurde inzwischen von einem anderen Programm\r\n"
                                              "aus der Seildatenbank entfernt.\r\n"
                                              "Ihre Änderungen wurden als neues Seil gespeichert !\r\n"),
                               dialogs::box::Ok + dialogs::box::Exclamation, QStringLiteral("Ändern"),
                               dialogs::box::AnswerOk};

// Only the record the user saw gets the edit; a removed one comes back as a
// record of its own, and the user is told so.
TEST_P(SharedFile, AModifyWritesOnlyTheRecordTheUserSaw) {
    OtherProgram other(databasePath());
    // The order is the point of the test: the edit starts with the old values, then the other
    // program writes, then the user confirms.
    startEdit(1);
    box("Text17").setText(QStringLiteral("vierter"));
    other.execute(GetParam().sql);
    // Taken after the other program's change, so that any difference found later comes from the
    // store alone.
    const std::vector<StoredRecord> before = records(kTenTable);
    {
        MessageBoxScript script;
        // Without this line the script expects no box, so the other cases have to be stored
        // without a message.
        if (GetParam().removesSeen) script.expect(kStoredAsNew);
        window().Befehl10.userClick();
    }
    const std::vector<StoredRecord> after = records(kTenTable);
    EXPECT_EQ(core::state().Aenderungsmodus_aktiv, core::flag::False);

    // A record that was removed comes back behind the rest. Nine are left before the store, so the
    // new one is expected at index 9 and the table has ten again. In the other cases the size
    // stays and the index is looked up by name.
    const std::size_t seen = GetParam().removesSeen ? before.size() : indexOf(before, kSeen);
    ASSERT_EQ(after.size(), GetParam().removesSeen ? before.size() + 1 : before.size());
    for (std::size_t index = 0; index < after.size(); ++index) {
        if (index != seen) {
            EXPECT_EQ(after[index], before[index]) << "another record was written: " << index;
        } else {
            EXPECT_EQ(text(after[index], "Bezeichnung1"), kSeen);
            EXPECT_EQ(text(after[index], "Bemerkung"), QStringLiteral("vierter"));
            // The cross section was not edited, so it must still be 40, also in a record that had
            // to be written anew from the edit boxes.
            EXPECT_EQ(number(after[index], "Seilquerschnitt"), 40.0);
        }
    }
}

// The names become part of the test names, so they have to be unique and made of letters and
// digits without blanks.
INSTANTIATE_TEST_SUITE_P(Interferences, SharedFile, ::testing::ValuesIn(kInterferences),
                         [](const ::testing::TestParamInfo<Interference>& info) { return std::string(info.param.name); });

TEST_F(StoreTest, TheRemovedRecordMessageInEnglish) {
    makeTenRecords();
    core::state().Sprache_Benutzeroberflaeche = kEnglish;
    showRecord(kTenTable, 1, 3);
    OtherProgram other(databasePath());
    startEdit(1);
    other.execute("DELETE FROM ZEHN WHERE Bezeichnung1 = 'R04'");
    MessageBoxScript script;
    script.expect(ExpectedBox{QStringLiteral("The conductor has been removed from the conductor database\r\n"
                                             "by another application in the meantime.\r\n"
                                             "Your changes have been saved as a new conductor !\r\n"),
                              dialogs::box::Ok + dialogs::box::Exclamation, QStringLiteral("Modify conductor data"),
                              dialogs::box::AnswerOk});
    window().Befehl10.userClick();
    // Nine were left after the other program's deletion; the edit saved as a new conductor makes
    // ten.
    EXPECT_EQ(records(kTenTable).size(), 10u);
}

ExpectedBox deleteQuestion() {
    return {QStringLiteral("Wollen Sie wirklich das aktuell angezeigte Seil\n\raus der Seildatenbank entfernen ?"),
            dialogs::box::YesNo + dialogs::box::Question + dialogs::box::SecondButtonDefault,
            QStringLiteral("Seil entfernen"), dialogs::box::AnswerYes};
}

// A suite of its own, so that the deletion tests get the same setup and statements without running
// the modify test a second time.
class SharedFileDeletion : public SharedFile {};

// Only the shown record goes, wherever the other program's changes put it.
TEST_P(SharedFileDeletion, DeletesOnlyTheRecordTheUserSaw) {
    OtherProgram other(databasePath());
    // Runs before the click, while the window still shows R04 as it was read in SetUp.
    other.execute(GetParam().sql);
    const std::vector<StoredRecord> before = records(kTenTable);
    {
        MessageBoxScript script;
        script.expect(deleteQuestion());
        window().Befehl2.userClick();
    }
    std::vector<StoredRecord> expected = before;
    // The expected table is the one the other program left, less R04. If R04 is already gone,
    // indexOf() returns the size and nothing is taken out.
    if (const std::size_t seen = indexOf(expected, kSeen); seen < expected.size())
        expected.erase(expected.begin() + static_cast<std::ptrdiff_t>(seen));
    EXPECT_EQ(records(kTenTable), expected);
    // The counter has to follow the file, other program's changes included: after the insert of
    // R00 there are eleven, and the deletion brings it to "10".
    EXPECT_EQ(window().Bezeichnung20(1).caption(), QString::number(expected.size()));
}

INSTANTIATE_TEST_SUITE_P(Interferences, SharedFileDeletion, ::testing::ValuesIn(kInterferences),
                         [](const ::testing::TestParamInfo<Interference>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zelvik::edit_test
