// Another program writes to the same database file while the user's modify,
// addition, deletion or new table is about to be stored: a short write of
// its own is waited for, and the user's action goes through without a box; a
// lock held beyond the wait is reported, and nothing of either is lost.

#include "editing/store_fixture.h"

#include "conductor_db/new_table_dialog.h"
#include "platform/db/database.h"
#include "support/held_write_lock.h"
#include "support/message_box_script.h"
#include "support/scripted_modal_loop.h"

#include <chrono>
#include <functional>
#include <optional>

namespace zelvik::edit_test {
namespace {

using testing::ExpectedBox;
using testing::HeldWriteLock;
using testing::MessageBoxScript;

// Half the program's wait for another's write (two seconds, as for every file).
constexpr std::chrono::seconds kShortWrite{1};
// Far beyond the wait: held until the user has seen the box.
constexpr std::chrono::seconds kLongWrite{10};

QString fileInUse(const char* procedure) {
    return QStringLiteral("Error 3045 in MODUL01.") + QString::fromUtf8(procedure) +
           QStringLiteral("\r\nDatei / Dateiname wird in anderer Sitzung bereits verwendet.\r\n"
                          "Bitte beenden Sie zunächst diese Sitzung ! \r\n");
}

enum class Action { Modify, Addition, Deletion, NewTable };

struct UserAction {
    const char* name;
    Action action;
    const char* procedure;  // named in the box of a lock held too long
};

const UserAction kActions[] = {
    {"Modify", Action::Modify, "S16_Seil_ändern_bestaetigen"},
    {"Addition", Action::Addition, "S16_Seil_ändern_bestaetigen"},
    {"Deletion", Action::Deletion, "seil_entfernen"},
    {"NewTable", Action::NewTable, "Form6_Befehl11_Click"},
};

void PrintTo(const UserAction& action, std::ostream* out) { *out << action.name; }

ExpectedBox deleteQuestion() {
    return {QStringLiteral("Wollen Sie wirklich das aktuell angezeigte Seil\n\raus der Seildatenbank entfernen ?"),
            dialogs::box::YesNo + dialogs::box::Question + dialogs::box::SecondButtonDefault,
            QStringLiteral("Seil entfernen"), dialogs::box::AnswerYes};
}

// The new-table dialog with a name typed, confirmed, and closed if it stays open.
void createTableNamed(const QString& name) {
    testing::ScriptedModalLoop loop;
    loop.whileOpen = [&](forms::Form& form) {
        auto& dialog = dynamic_cast<Form6&>(form);
        dialog.Text17.userType(name);
        dialog.Befehl11.userClick();
        if (dialog.isLoaded()) dialog.Befehl8.userClick();
    };
    form1().Command3.click();
}

class ShortWriteWait : public StoreTest, public ::testing::WithParamInterface<UserAction> {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        makeTenRecords();
        showRecord(kTenTable, 1, 3);
        if (action() == Action::Modify) startEdit(1);
        if (action() == Action::Addition) startEdit(2);
    }

    static Action action() { return GetParam().action; }

    // The file's tables and every record of each, as another program reads them.
    std::vector<std::vector<StoredRecord>> everything() const {
        std::vector<std::vector<StoredRecord>> tables;
        db::Database database = db::Database::open(databasePath());
        const db::TableDefs defs = database.tableDefs();
        for (int index = 0; index < defs.count(); ++index) tables.push_back(records(defs.item(index).name()));
        return tables;
    }

    // Confirms the action while another program holds the write lock for
    // `hold`, or until the expected box is shown.
    void confirmWhileLocked(std::chrono::milliseconds hold, const std::optional<QString>& expectedBox) {
        if (action() == Action::Modify) box("Text17").setText(QStringLiteral("vom Benutzer"));
        if (action() == Action::Addition) box("Text1").setText(QStringLiteral("NEU"));
        HeldWriteLock lock(databasePath(), hold);
        MessageBoxScript script;
        if (action() == Action::Deletion) script.expect(deleteQuestion());
        if (expectedBox)
            script.expect(ExpectedBox{*expectedBox, 0, dialogs::applicationTitle, dialogs::box::AnswerOk,
                                      [&lock] { lock.release(); }});
        switch (action()) {
        case Action::Modify:
        case Action::Addition:
            return window().Befehl10.userClick();
        case Action::Deletion:
            return window().Befehl2.userClick();
        case Action::NewTable:
            return createTableNamed(QStringLiteral("neu"));
        }
    }
};

TEST_P(ShortWriteWait, AShortWriteOfAnotherProgramIsWaitedFor) {
    const auto before = everything();
    confirmWhileLocked(kShortWrite, std::nullopt);
    EXPECT_NE(everything(), before) << "nothing was stored";
}

TEST_P(ShortWriteWait, ALockHeldLongIsReportedAndNothingIsLost) {
    const auto before = everything();
    confirmWhileLocked(kLongWrite, fileInUse(GetParam().procedure));
    EXPECT_EQ(everything(), before);
}

INSTANTIATE_TEST_SUITE_P(Actions, ShortWriteWait, ::testing::ValuesIn(kActions),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zelvik::edit_test
