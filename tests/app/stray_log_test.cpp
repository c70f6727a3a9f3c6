// A stray log beside the database: a non-empty `seildat60.mdb-wal` that no
// program left for this file (random bytes, as beside a copy restored from a
// backup), found at the start or put there between two of the user's actions.
// SQLite takes it for the database's log and commits into it; every action
// shows what it shows without it, and no box comes.

#include "started_program.h"

#include "conductor_db/new_table_dialog.h"
#include "conductor_db/sample_database.h"
#include "core/program_state.h"
#include "platform/db/kept_file_states.h"
#include "support/message_box_script.h"
#include "support/scripted_modal_loop.h"
#include "support/stray_log.h"

namespace zelvik::app {
namespace {

using testing::MessageBoxScript;
using testing::ScriptedModalLoop;

enum class Placed { Never, BeforeTheStart, BetweenTwoActions };

struct StrayLog {
    const char* name;
    int bytes;
    Placed placed;
};

void PrintTo(const StrayLog& log, std::ostream* out) { *out << log.name; }

const StrayLog kLogs[] = {
    {"NoLog", 0, Placed::Never},
    {"ThirtyBytesBeforeTheStart", 30, Placed::BeforeTheStart},
    {"OneMebibyteBeforeTheStart", 1 << 20, Placed::BeforeTheStart},
    {"ThirtyBytesBetweenTwoActions", 30, Placed::BetweenTwoActions},
    {"OneMebibyteBetweenTwoActions", 1 << 20, Placed::BetweenTwoActions},
};

// The sample conductor table in display order (by cross section).
const QStringList kConductors = {"122-AL1/20-ST1A", "242-AL1", "243-AL1/39-ST1A", "434-AL1/56-ST1A",
                                 "679-AL1/86-ST1A"};

class StrayLogBeside : public testing::StartedProgramTest, public ::testing::WithParamInterface<StrayLog> {
protected:
    void placeLog() const { testing::placeStrayLog(defaultDatabasePath(), GetParam().bytes); }

    // The program started and the sample conductor table picked, its first
    // record shown; the log lies beside the file where the case puts it.
    void startAndPickTheConductors() {
        if (GetParam().placed == Placed::BeforeTheStart) {
            // A program starting anew holds nothing of the file yet.
            db::forgetKeptFileStates();
            placeLog();
        }
        startIn(1);
        form1().Option1(1).userClick();
        ASSERT_EQ(form1().Bezeichnung1.caption(), kConductors[0]);
        core::state().Passwortschutz_aus = core::flag::True;
        if (GetParam().placed == Placed::BetweenTwoActions) placeLog();
    }

    // Every record the bar reaches, in its order.
    static QStringList browsedNames() {
        Form1& form = form1();
        QStringList names;
        for (int position = 0; position <= form.HScroll1.max(); ++position) {
            form.HScroll1.userScroll(position);
            names << form.Bezeichnung1.caption();
        }
        return names;
    }
};

TEST_P(StrayLogBeside, ModifyAndAddGrowsTheCountAndShowsTheNewRecord) {
    startAndPickTheConductors();
    Form1& form = form1();
    MessageBoxScript noBox;
    form.HScroll1.userScroll(1);
    form.Command2.userClick();
    form.Text1.setText(QStringLiteral("242-AL1 NEU"));
    form.Befehl10.userClick();

    EXPECT_EQ(form.HScroll1.max(), 5);
    EXPECT_EQ(form.HScroll1.value(), 2);
    EXPECT_EQ(form.Bezeichnung1.caption(), QStringLiteral("242-AL1 NEU"));
    EXPECT_EQ(browsedNames(), (QStringList{kConductors[0], kConductors[1], QStringLiteral("242-AL1 NEU"),
                                           kConductors[2], kConductors[3], kConductors[4]}));
}

TEST_P(StrayLogBeside, ANewTableIsListedAndPickedWithoutABox) {
    startAndPickTheConductors();
    Form1& form = form1();
    MessageBoxScript noBox;
    form.Command1.userClick();
    ScriptedModalLoop dialog;
    dialog.whileOpen = [](forms::Form& shown) {
        auto& newTable = dynamic_cast<Form6&>(shown);
        newTable.Text17.userType(QStringLiteral("neu 1"));
        newTable.Befehl11.userClick();
    };
    form.Command3.userClick();
    ASSERT_EQ(dialog.runs, 1);

    ASSERT_TRUE(form.Option1(2).visible());
    EXPECT_EQ(form.Option1(2).caption(), QStringLiteral("NEU 1"));
    form.Option1(2).userClick();
    EXPECT_EQ(core::state().aktuelle_Tabelle, QStringLiteral("NEU 1"));
    EXPECT_EQ(form.HScroll1.max(), 0);
}

TEST_P(StrayLogBeside, ADeletedRecordIsGoneFromBrowsingWithoutABox) {
    startAndPickTheConductors();
    Form1& form = form1();
    form.HScroll1.userScroll(4);
    {
        MessageBoxScript question;
        question.expect(QStringLiteral("Wollen Sie wirklich das aktuell angezeigte Seil\n\r"
                                       "aus der Seildatenbank entfernen ?"),
                        dialogs::box::YesNo + dialogs::box::Question + dialogs::box::SecondButtonDefault,
                        QStringLiteral("Seil entfernen"), dialogs::box::AnswerYes);
        form.Befehl2.userClick();
    }
    MessageBoxScript noBox;
    EXPECT_EQ(form.HScroll1.max(), 3);
    EXPECT_EQ(form.Bezeichnung1.caption(), kConductors[3]);
    EXPECT_EQ(browsedNames(), kConductors.mid(0, 4));
}

INSTANTIATE_TEST_SUITE_P(Logs, StrayLogBeside, ::testing::ValuesIn(kLogs),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zelvik::app
