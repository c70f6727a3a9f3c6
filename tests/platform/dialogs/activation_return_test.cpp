#include "platform/dialogs/file_dialog.h"
#include "platform/dialogs/message_box.h"
#include "support/desktop_activation.h"
#include "support/file_dialog_answers.h"
#include "support/message_box_script.h"

#include <QApplication>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

// A box or file dialog takes the activation from the window in front; the
// seam asks for it back for that window once the program is done with the
// answer.
namespace zelvik::dialogs {
namespace {

struct WaitCase {
    const char* what;
    // Shows a box or a file dialog, and does this while it is shown.
    std::function<void(const std::function<void()>& whileShown)> show;
};

void PrintTo(const WaitCase& c, std::ostream* os) { *os << c.what; }

void showBox(const std::function<void()>& whileShown) {
    testing::MessageBoxScript script;
    script.expect({QStringLiteral("Hinweis"), box::Ok, applicationTitle, box::AnswerOk, whileShown});
    MsgBox(QStringLiteral("Hinweis"));
}

void showFileDialog(const std::function<void()>& whileShown) {
    testing::FileDialogAnswers files;
    files.onShow = whileShown;
    files.answers = {std::nullopt};
    FileDialog dialog;
    dialog.showOpen();
}

class ActivationReturn : public ::testing::TestWithParam<WaitCase> {
protected:
    void SetUp() override {
        front.show();
        front.activateWindow();
        testing::desktopAnswersTheProgram();
        ASSERT_EQ(QApplication::activeWindow(), &front);
    }

    // The box or file dialog, which takes the activation.
    static void wait() { GetParam().show(testing::dialogTakesTheActivation); }

    // Another program comes in front, then a box: it asks for no window of this program.
    static void expectNoWindowAskedForWhileAnotherProgramIsInFront() {
        testing::anotherProgramComesInFront();
        wait();
        testing::desktopAnswersTheProgram();
        EXPECT_EQ(QApplication::activeWindow(), nullptr);
    }

    QWidget front;
};

TEST_P(ActivationReturn, TheWindowInFrontGetsItBackOnceTheDesktopAnswers) {
    wait();
    EXPECT_NE(QApplication::activeWindow(), &front);
    testing::desktopAnswersTheProgram();
    EXPECT_EQ(QApplication::activeWindow(), &front);
}

// The program closes the window on the answer: it is not asked for.
TEST_P(ActivationReturn, AWindowClosedOnTheAnswerIsNotAskedFor) {
    wait();
    front.hide();
    testing::desktopAnswersTheProgram();
    EXPECT_EQ(QApplication::activeWindow(), nullptr);
}

// Two in a row, the second before the desktop answered the first: the
// window in front before the first gets the activation after the second.
TEST_P(ActivationReturn, ASecondDialogAtOnceGivesItBackToTheSameWindow) {
    wait();
    wait();
    testing::desktopAnswersTheProgram();
    EXPECT_EQ(QApplication::activeWindow(), &front);
}

// The window has the activation again, then another program comes in front:
// a box that comes now asks for no window of this program.
TEST_P(ActivationReturn, NoWindowIsAskedForOnceTheOwedOneHadItBack) {
    wait();
    testing::desktopAnswersTheProgram();
    ASSERT_EQ(QApplication::activeWindow(), &front);
    expectNoWindowAskedForWhileAnotherProgramIsInFront();
}

// The desktop handed the activation back by itself before the program was
// done with the answer: the window is owed nothing.
TEST_P(ActivationReturn, NoWindowIsAskedForOnceTheDesktopGaveItBackByItself) {
    GetParam().show([this] {
        testing::dialogTakesTheActivation();
        QApplication::setActiveWindow(&front);
    });
    testing::desktopAnswersTheProgram();
    ASSERT_EQ(QApplication::activeWindow(), &front);
    expectNoWindowAskedForWhileAnotherProgramIsInFront();
}

INSTANTIATE_TEST_SUITE_P(Cases, ActivationReturn,
                         ::testing::Values(WaitCase{"box", showBox}, WaitCase{"file_dialog", showFileDialog}),
                         [](const ::testing::TestParamInfo<WaitCase>& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace zelvik::dialogs
