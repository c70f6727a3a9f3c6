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
    std::function<void()> wait;  // shows a box or a file dialog, which takes the activation
};

void PrintTo(const WaitCase& c, std::ostream* os) { *os << c.what; }

void showBox() {
    testing::MessageBoxScript script;
    script.expect({QStringLiteral("Hinweis"), box::Ok, applicationTitle, box::AnswerOk,
                   testing::dialogTakesTheActivation});
    MsgBox(QStringLiteral("Hinweis"));
}

void showFileDialog() {
    testing::FileDialogAnswers files;
    files.onShow = testing::dialogTakesTheActivation;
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

    QWidget front;
};

TEST_P(ActivationReturn, TheWindowInFrontGetsItBackOnceTheDesktopAnswers) {
    GetParam().wait();
    EXPECT_NE(QApplication::activeWindow(), &front);
    testing::desktopAnswersTheProgram();
    EXPECT_EQ(QApplication::activeWindow(), &front);
}

// The program closes the window on the answer: it is not asked for.
TEST_P(ActivationReturn, AWindowClosedOnTheAnswerIsNotAskedFor) {
    GetParam().wait();
    front.hide();
    testing::desktopAnswersTheProgram();
    EXPECT_EQ(QApplication::activeWindow(), nullptr);
}

// Two in a row, the second before the desktop answered the first: the
// window in front before the first gets the activation after the second.
TEST_P(ActivationReturn, ASecondDialogAtOnceGivesItBackToTheSameWindow) {
    GetParam().wait();
    GetParam().wait();
    testing::desktopAnswersTheProgram();
    EXPECT_EQ(QApplication::activeWindow(), &front);
}

INSTANTIATE_TEST_SUITE_P(Cases, ActivationReturn,
                         ::testing::Values(WaitCase{"box", showBox}, WaitCase{"file_dialog", showFileDialog}),
                         [](const ::testing::TestParamInfo<WaitCase>& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace zelvik::dialogs
