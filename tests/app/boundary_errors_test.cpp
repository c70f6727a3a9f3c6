/*
 * Throws errors out of actions run through forms::fromQt and checks the message boxes, which are
 * scripted before the action runs. A NumberedError keeps its number in the central box and other
 * exceptions are reported as 51, after which the program goes on. Error 3008 gets a text of its
 * own and ends the program.
 */
#include "started_program.h"
#include "platform/basic/numbered_error.h"
#include "platform/forms/user_action.h"
#include "support/message_box_script.h"
#include "support/program_end_observer.h"

#include <stdexcept>

namespace zelvik::app {
namespace {

using testing::MessageBoxScript;
using testing::ProgramEndObserver;

class BoundaryErrors : public testing::StartedProgramTest {};

const QString unhandledTail = QStringLiteral(
    " bei Zeile 0 occured.\r\n"
    "Please shut down program and start new\r\n"
    "If this occures more often\r\n"
    "then please contact the developer at www.zelvik-software.example");

TEST_F(BoundaryErrors, AnErrorNoHandlerTrappedGetsTheCentralBoxAndTheProgramGoesOn) {
    struct Case {
        const char* name;
        std::function<void()> action;
        int number;
    };
    const Case cases[] = {
        {"numbered", [] { throw NumberedError(9, QStringLiteral("Subscript out of range")); }, 9},
        {"standard", [] { throw std::runtime_error("bad"); }, 51},
        {"anything else", [] { throw 42; }, 51},
    };
    // Started once for all the rows, so each later row also shows that the program survived the
    // error before it.
    startIn(2);
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        const QString number = QString::number(row.number);
        MessageBoxScript boxes;
        // arg fills both places of %1: the first row gives "Error 9 in Form1.Ereignis", then
        // "Error 9" and the tail.
        boxes.expect(QStringLiteral("Error %1 in Form1.Ereignis\r\nError %1").arg(number) + unhandledTail,
                     dialogs::box::Ok + dialogs::box::Critical, QStringLiteral("Unhandled error"),
                     dialogs::box::AnswerOk);

        forms::fromQt(row.action);

        EXPECT_TRUE(boxes.allShown());
    }
}

TEST_F(BoundaryErrors, AnErrorWhoseActionEndsTheProgramEndsIt) {
    startIn(1);
    // Record mode notes the end and lets fromQt return, so that the checks after it still run.
    ProgramEndObserver end(ProgramEndObserver::Mode::Record);
    MessageBoxScript boxes;
    testing::ExpectedBox box;
    box.prompt = QStringLiteral(
        "Error 3008 in Form1.Ereignis\r\n"
        "Die ausgewählte Tabelle ist bereits exclusiv\n\r"
        "durch einen anderen Benutzer bzw. ein anderes Programm geöffnet !\n\r"
        "Bitte schliessen Sie das Programm, welches die Tabelle\n\r"
        "und starten Sie das vorliegende Programm erneut !");
    boxes.expect(box);

    forms::fromQt([] { throw NumberedError(3008, QStringLiteral("table locked")); });

    EXPECT_TRUE(boxes.allShown());
    EXPECT_TRUE(end.ended());
}

}  // namespace
}  // namespace zelvik::app
