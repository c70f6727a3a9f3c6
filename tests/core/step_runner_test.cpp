#include "core/program_state.h"
#include "core/step_runner.h"
#include "platform/basic/numbered_error.h"
#include "support/message_box_script.h"
#include "support/program_end_observer.h"

#include <gtest/gtest.h>

#include <vector>

namespace zelvik::core {
namespace {

using testing::MessageBoxScript;
using testing::ProgramEndObserver;

class StepRunner : public ::testing::Test {
protected:
    StepRunner() { resetState(); }
    ~StepRunner() override { resetState(); }

    // Three steps; the second fails with `errorNumber`.
    StepsOutcome runFailingSecondStep(std::int32_t errorNumber, const ErrorHandler& handler = {}) {
        return runNumberedSteps(ErrorTrap::withDatabasePath(QStringLiteral("Main_modul"), QStringLiteral("S00_Start")),
                                {
                                    {1, [&] { ran.push_back(1); }},
                                    {2, [&] {
                                         ran.push_back(2);
                                         throw NumberedError(errorNumber, QStringLiteral("failing step"));
                                     }},
                                    {3, [&] { ran.push_back(3); }},
                                },
                                handler);
    }

    std::vector<int> ran;
};

struct CodeCase {
    std::int16_t code;
    StepsOutcome outcome;
    std::vector<int> ran;
    bool ended;
};

TEST_F(StepRunner, ActionCodeDecidesHowToGoOn) {
    const CodeCase cases[] = {
        {10, StepsOutcome::Left, {1, 2}, false},
        {20, StepsOutcome::Completed, {1, 2, 3}, false},
        {30, StepsOutcome::Left, {1, 2}, false},
        {40, StepsOutcome::ProgramEnded, {1, 2}, true},
        {0, StepsOutcome::ProgramEnded, {1, 2}, true},
        {99, StepsOutcome::ProgramEnded, {1, 2}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        ran.clear();
        ProgramEndObserver end(ProgramEndObserver::Mode::Record);
        std::vector<std::int32_t> reported;
        const auto outcome = runFailingSecondStep(4711, [&](std::int32_t number, std::int16_t line, const QString&,
                                                            const QString&, const QString&) {
            reported = {number, line};
            return c.code;
        });
        EXPECT_EQ(outcome, c.outcome);
        EXPECT_EQ(ran, c.ran);
        EXPECT_EQ(end.ended(), c.ended);
        EXPECT_EQ(reported, (std::vector<std::int32_t>{4711, 2}));
        EXPECT_EQ(state().Fehleraktion, c.code);
    }
}

TEST_F(StepRunner, CentralHandlerDecidesByErrorNumber) {
    state().Sprache_Benutzeroberflaeche = 2;
    state().Programmname = QStringLiteral("Zelvik V.6.1");

    EXPECT_EQ(runFailingSecondStep(3021), StepsOutcome::Completed);  // passed over silently
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));

    ran.clear();
    {
        MessageBoxScript script;
        script.expect(QStringLiteral("Error 26469 in Main_modul.S00_Start\r\n"
                                     "No suitable data records found in this table or database !\r\n"),
                      dialogs::box::Ok, dialogs::applicationTitle, dialogs::box::AnswerOk);
        EXPECT_EQ(runFailingSecondStep(26469), StepsOutcome::Left);
        EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    }

    ran.clear();
    ProgramEndObserver end;
    MessageBoxScript script;
    script.expect(QStringLiteral("Error 3008 in Main_modul.S00_Start\r\n"
                                 "The selcected table is already opened exclusively\n\rfrom another application !\n\r"
                                 "Please close both applications\n\rand start once more !"),
                  dialogs::box::Ok, dialogs::applicationTitle, dialogs::box::AnswerOk);
    EXPECT_THROW(runFailingSecondStep(3008), ProgramEnded);
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    EXPECT_EQ(end.calls(), 1);
}

TEST_F(StepRunner, BeforeALanguageIsKnownAnErrorEndsTheProgramSilently) {
    ProgramEndObserver end;
    EXPECT_THROW(runFailingSecondStep(53), ProgramEnded);
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    EXPECT_EQ(state().Fehleraktion, 0);
}

TEST_F(StepRunner, ErrorVariablesNameTheProcedureAndTheDatabaseAtTheMomentOfTheError) {
    std::vector<QString> datei;
    const ErrorHandler handler = [&](std::int32_t, std::int16_t, const QString& modul, const QString& prozedur,
                                     const QString& file) {
        EXPECT_EQ(modul, QStringLiteral("Main_modul"));
        EXPECT_EQ(prozedur, QStringLiteral("S00_Start_Programminitialisierung"));
        datei.push_back(file);
        return std::int16_t(20);
    };
    const auto fail = [] { throw NumberedError(6, QStringLiteral("overflow")); };
    runNumberedSteps(ErrorTrap::withDatabasePath(QStringLiteral("Main_modul"), QStringLiteral("S00_Start_Programminitialisierung")),
                     {{21, fail}, {22, [] { state().Seildatei_pfad = QStringLiteral("/db.mdb"); }}, {23, fail}}, handler);
    EXPECT_EQ(datei, (std::vector<QString>{QString(), QStringLiteral("/db.mdb")}));
    EXPECT_EQ(state().Fehler_modul, QStringLiteral("Main_modul"));
    EXPECT_EQ(state().Fehler_prozedur, QStringLiteral("S00_Start_Programminitialisierung"));
    EXPECT_EQ(state().Fehler_datei, QStringLiteral("/db.mdb"));

    runNumberedSteps(ErrorTrap::withBlank(QStringLiteral("Main_modul"), QStringLiteral("S00_Start_Programminitialisierung")),
                     {{1, fail}}, handler);
    EXPECT_EQ(state().Fehler_datei, QStringLiteral(" "));
}

TEST_F(StepRunner, AStepMayLeaveAndOtherExceptionsPassThrough) {
    const auto trap = ErrorTrap::withBlank(QStringLiteral("M"), QStringLiteral("P"));
    EXPECT_EQ(runNumberedSteps(trap, {{1, [&] { ran.push_back(1); }},
                                      {2, [&] { return ran.size() == 1 ? StepFlow::Leave : StepFlow::Next; }},
                                      {3, [&] { ran.push_back(3); }}}),
              StepsOutcome::Left);
    EXPECT_EQ(ran, std::vector<int>{1});
    EXPECT_THROW(runNumberedSteps(trap, {{1, [] { throw std::logic_error("not numbered"); }}}), std::logic_error);
}

}  // namespace
}  // namespace zelvik::core
