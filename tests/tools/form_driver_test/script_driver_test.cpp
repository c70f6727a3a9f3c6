#include "command_line.h"
#include "run_script.h"
#include "script_driver.h"

#include "platform/basic/numbered_error.h"
#include "platform/dialogs/file_dialog.h"
#include "platform/dialogs/message_box.h"
#include "platform/forms/command_button.h"
#include "platform/forms/form.h"
#include "platform/forms/form_manager.h"
#include "platform/forms/label.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/text_box.h"
#include "platform/system/program_end.h"
#include "support/qstring_printer.h"

#include <QIODevice>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace form_driver {
namespace {

using namespace zelvik;

// A dialog with a box and an OK button that unloads it.
class Dialog : public forms::Form {
public:
    Dialog() : forms::Form(QStringLiteral("Dialog")) {
        box.setBounds({100, 100, 2000, 300});
        ok.setBounds({100, 600, 1200, 375});
        ok.onClick = [this] { unload(); };
    }
    forms::TextBox box{*this, "Box"};
    forms::CommandButton ok{*this, "Ok"};
};

// A window whose buttons ask a question, open the dialog modally, pick a file
// and end the program; the label shows what came back.
class Owner : public forms::Form {
public:
    Owner() : forms::Form(QStringLiteral("Owner")) {
        int top = 100;
        for (forms::CommandButton* button : {&ask, &open, &pick, &end}) {
            button->setBounds({100, top, 1200, 375});
            top += 500;
        }
        result.setBounds({2000, 100, 4000, 255});
        ask.onClick = [this] {
            const int answer = dialogs::MsgBox(QStringLiteral("Sure?\r\nReally \"sure\"?"), 52, QStringLiteral("Ask"));
            result.setCaption(QStringLiteral("answer %1").arg(answer));
        };
        open.onClick = [this] {
            result.setCaption(QStringLiteral("dialog open"));
            dialog.show(forms::ShowMode::Modal);
            result.setCaption(QStringLiteral("after the dialog: ") + dialog.box.text());
        };
        pick.onClick = [this] {
            dialogs::FileDialog files;
            files.dialogTitle = QStringLiteral("Pick");
            files.cancelError = true;
            try {
                files.showOpen();
                result.setCaption(files.fileName);
            } catch (const NumberedError& error) {
                result.setCaption(QStringLiteral("error %1").arg(error.number()));
            }
        };
        end.onClick = [] { endProgram(); };
    }
    forms::CommandButton ask{*this, "Ask"};
    forms::CommandButton open{*this, "Open"};
    forms::CommandButton pick{*this, "Pick"};
    forms::CommandButton end{*this, "End"};
    forms::Label result{*this, "Result"};
    Dialog dialog;
};

TEST(ScriptDriverTest, ModalWindowsBoxesAndFileDialogsFollowTheScript) {
    Owner owner;
    owner.show();
    const QString output = runScript(QStringLiteral(
        "click Owner.Ask\n"
        "answer 7\n"
        "click Owner.Ask\n"
        "dump Owner.Result\n"
        "boxes\n"
        "boxes\n"
        "click Owner.Open\n"
        "dump Owner.Result\n"
        "type Dialog.Box \"hi there\"\n"
        "click Owner.Ask\n"
        "click Dialog.Ok\n"
        "dump Owner.Result\n"
        "dump Dialog\n"
        "file \"/data/new file.mdb\"\n"
        "click Owner.Pick\n"
        "dump Owner.Result\n"
        "click Owner.Pick\n"
        "dump Owner.Result\n"
        "file cancel\n"
        "click Owner.Pick\n"
        "dump Owner.Result\n"
        "click Owner.End\n"
        "dump Owner.Result\n"));
    EXPECT_EQ(output,
              QStringLiteral(
                  "DEFAULT BOX style=52 title=\"Ask\" text=\"Sure?\\r\\nReally \\\"sure\\\"?\" answer=6\n"
                  "Owner.Result Label visible=1 enabled=1 left=2000 top=100 width=4000 height=255 "
                  "caption=\"answer 7\"\n"
                  "BOX style=52 title=\"Ask\" text=\"Sure?\\r\\nReally \\\"sure\\\"?\" answer=6\n"
                  "BOX style=52 title=\"Ask\" text=\"Sure?\\r\\nReally \\\"sure\\\"?\" answer=7\n"
                  "Owner.Result Label visible=1 enabled=1 left=2000 top=100 width=4000 height=255 "
                  "caption=\"dialog open\"\n"
                  "ERROR click Owner.Ask: Owner.Ask stands behind a modal window\n"
                  "Owner.Result Label visible=1 enabled=1 left=2000 top=100 width=4000 height=255 "
                  "caption=\"after the dialog: hi there\"\n"
                  "ERROR dump Dialog: Dialog is not loaded\n"
                  "Owner.Result Label visible=1 enabled=1 left=2000 top=100 width=4000 height=255 "
                  "caption=\"/data/new file.mdb\"\n"
                  "DEFAULT FILE open title=\"Pick\" answer=cancel\n"
                  "Owner.Result Label visible=1 enabled=1 left=2000 top=100 width=4000 height=255 "
                  "caption=\"error 32755\"\n"
                  "Owner.Result Label visible=1 enabled=1 left=2000 top=100 width=4000 height=255 "
                  "caption=\"error 32755\"\n"
                  "ENDED\n"));
}

// A key for a window goes to the control that has the focus there, as the
// window showing gave it.
TEST(ScriptDriverTest, AKeyForAWindowReachesTheControlWithTheFocus) {
    Owner owner;
    owner.show();
    const QString output = runScript(QStringLiteral(
        "focus Owner\n"
        "answer 7\n"
        "key Owner 13\n"
        "dump Owner.Result\n"
        "key Dialog 13\n"));
    EXPECT_EQ(output,
              QStringLiteral("FOCUS Owner.Ask\n"
                             "Owner.Result Label visible=1 enabled=1 left=2000 top=100 width=4000 height=255 "
                             "caption=\"answer 7\"\n"
                             "ERROR key Dialog 13: Dialog is not loaded\n"));
}

TEST(ScriptDriverTest, FilesListsEveryDialogShownSinceTheLastCallWithItsAnswer) {
    Owner owner;
    owner.show();
    const QString output = runScript(QStringLiteral(
        "files\n"
        "file \"/data/a \\\"b\\\".mdb\"\n"
        "click Owner.Pick\n"
        "file cancel\n"
        "click Owner.Pick\n"
        "click Owner.Pick\n"
        "files\n"
        "files\n"));
    EXPECT_EQ(output, QStringLiteral("DEFAULT FILE open title=\"Pick\" answer=cancel\n"
                                     "FILE open title=\"Pick\" filter=\"\" folder=\"\" name=\"\" "
                                     "answer=\"/data/a \\\"b\\\".mdb\"\n"
                                     "FILE open title=\"Pick\" filter=\"\" folder=\"\" name=\"\" answer=cancel\n"
                                     "FILE open title=\"Pick\" filter=\"\" folder=\"\" name=\"\" answer=cancel\n"));
}

TEST(ScriptDriverTest, TheScriptsEndInsideAModalShowEndsTheRun) {
    Owner owner;
    owner.show();
    const QString output = runScript(QStringLiteral("click Owner.Open\ndump Owner.Result\n"));
    EXPECT_EQ(output, QStringLiteral("Owner.Result Label visible=1 enabled=1 left=2000 top=100 width=4000 "
                                     "height=255 caption=\"dialog open\"\n"));
    owner.dialog.forceUnload();
}

TEST(ScriptDriverTest, PictureWritesTheBoxsWholeDrawingAndArgumentRangesAreChecked) {
    Owner owner;
    forms::PictureBox canvas(owner, QStringLiteral("Canvas"));
    canvas.setBounds({0, 0, 1500, 750});
    canvas.setBackColor(forms::colour::White);
    canvas.drawing().setPixel(10, 20, qRgb(0, 0, 0));
    owner.show();
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("canvas.png"));
    const QString out = runScript(
        QStringLiteral("picture Owner.Canvas \"%1\"\npicture Owner.Ask x.png\nrange\nrange a b c\nrange a\n").arg(path),
        [](ScriptDriver& driver) {
            driver.addCommand(QStringLiteral("range"), 1, 2, [&driver](const QStringList& arguments) {
                driver.report(arguments.join(QLatin1Char('+')));
            });
        });
    EXPECT_EQ(out, QStringLiteral("ERROR picture Owner.Ask x.png: Owner.Ask is no picture box\n"
                                  "ERROR range: expects 1 to 2 arguments\n"
                                  "ERROR range a b c: expects 1 to 2 arguments\n"
                                  "a\n"));
    const QImage written(path);
    ASSERT_EQ(written.size(), QSize(100, 50));
    EXPECT_EQ(qGray(written.pixel(10, 20)), 0);
    EXPECT_EQ(qGray(written.pixel(11, 20)), 255);
}

TEST(ScriptDriverTest, ClosingTheLastWindowEndsTheProgram) {
    Owner owner;
    owner.show();
    EXPECT_EQ(runScript(QStringLiteral("close Owner\ndump Owner\n")), QStringLiteral("ENDED\n"));
}

struct DefaultCase {
    int style;
    int answer;
};

class DefaultAnswerTest : public testing::TestWithParam<DefaultCase> {};

TEST_P(DefaultAnswerTest, ABoxWithoutAQueuedAnswerGetsItsDefaultButton) {
    EXPECT_EQ(defaultAnswer(GetParam().style), GetParam().answer);
}

INSTANTIATE_TEST_SUITE_P(Cases, DefaultAnswerTest,
                         testing::Values(DefaultCase{0, 1}, DefaultCase{16, 1}, DefaultCase{64, 1},
                                         DefaultCase{1, 1}, DefaultCase{1 + 256, 2}, DefaultCase{52, 6},
                                         DefaultCase{4 + 32 + 256, 7}, DefaultCase{3, 6}, DefaultCase{3 + 512, 2},
                                         DefaultCase{2 + 256, 4}, DefaultCase{5, 4}));

struct SplitCase {
    QString line;
    std::optional<QStringList> words;
};

class SplitTest : public testing::TestWithParam<SplitCase> {};

TEST_P(SplitTest, WordsAndQuotedTexts) { EXPECT_EQ(splitCommandLine(GetParam().line), GetParam().words); }

INSTANTIATE_TEST_SUITE_P(
    Cases, SplitTest,
    testing::Values(SplitCase{"click Form1.Befehl1", QStringList{"click", "Form1.Befehl1"}},
                    SplitCase{"  scroll   Form1.HScroll1 5 ", QStringList{"scroll", "Form1.HScroll1", "5"}},
                    SplitCase{"type Form1.Text1 \"a b\"", QStringList{"type", "Form1.Text1", "a b"}},
                    SplitCase{"type Form1.Text1 \"\"", QStringList{"type", "Form1.Text1", ""}},
                    SplitCase{R"(type X.Y "say \"hi\"\r\n\\")", QStringList{"type", "X.Y", "say \"hi\"\r\n\\"}},
                    SplitCase{"type X.Y \"open", std::nullopt}));

TEST(TargetTest, FormControlAndIndex) {
    const auto target = parseTarget(QStringLiteral("Form1.Option1(12)"));
    ASSERT_TRUE(target);
    EXPECT_EQ(target->form, QStringLiteral("Form1"));
    EXPECT_EQ(target->control, QStringLiteral("Option1"));
    EXPECT_EQ(target->index, 12);
    EXPECT_EQ(parseTarget(QStringLiteral("Form1.mBeenden"))->index, -1);
    EXPECT_FALSE(parseTarget(QStringLiteral("Form1")));
    EXPECT_FALSE(parseTarget(QStringLiteral("Form1.Option1(x)")));
}

}  // namespace
}  // namespace form_driver
