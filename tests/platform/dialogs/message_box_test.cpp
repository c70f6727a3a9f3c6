#include "platform/dialogs/message_box.h"
#include "platform/dialogs/qt_message_box.h"
#include "support/message_box_script.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace zelvik::dialogs {
namespace {

using testing::MessageBoxScript;

TEST(MessageBox, WithoutTitleTheBoxCarriesTheApplicationTitle) {
    MessageBoxScript script;
    script.expect(QStringLiteral("a\r\nb\n\rc"), box::Critical, QStringLiteral("Zelvik V.6.1"), box::AnswerOk)
        .expect(QStringLiteral("q"), box::YesNo + box::Exclamation, QStringLiteral(" Own title"), box::AnswerNo);
    EXPECT_EQ(MsgBox(QStringLiteral("a\r\nb\n\rc"), box::Critical), box::AnswerOk);
    EXPECT_EQ(MsgBox(QStringLiteral("q"), box::YesNo + box::Exclamation, QStringLiteral(" Own title")), box::AnswerNo);
    ASSERT_EQ(script.shown().size(), 2u);
    EXPECT_EQ(script.shown()[0].prompt.toUtf8(), QByteArray("a\r\nb\n\rc"));
}

TEST(MessageBox, ScriptFailsForBoxesNobodyExpected) {
    MessageBoxScript script;
    int answer = 0;
    EXPECT_NONFATAL_FAILURE(answer = MsgBox(QStringLiteral("Surprise"), box::YesNo), "Surprise");
    EXPECT_EQ(answer, box::AnswerNo);
    EXPECT_NONFATAL_FAILURE(answer = MsgBox(QStringLiteral("Note")), "unexpected message box");
    EXPECT_EQ(answer, box::AnswerOk);
}

TEST(MessageBox, ScriptFailsForADifferentBoxAndForOneNeverShown) {
    EXPECT_NONFATAL_FAILURE(
        {
            MessageBoxScript script;
            script.expect(QStringLiteral("text"), box::Ok, applicationTitle, box::AnswerOk);
            MsgBox(QStringLiteral("text"), box::Exclamation);
        },
        "expected: message box, style 0");
    EXPECT_NONFATAL_FAILURE(
        {
            MessageBoxScript script;
            script.expect(QStringLiteral("never"), box::Ok, applicationTitle, box::AnswerOk);
        },
        "never shown");
}

TEST(MessageBox, TheDefaultScriptOfEveryTestRefusesBoxes) {
    EXPECT_NONFATAL_FAILURE(MsgBox(QStringLiteral("Nobody asked")), "Nobody asked");
}

TEST(MessageBox, DisplayNormalisesEveryKindOfLineBreak) {
    const std::pair<const char*, const char*> cases[] = {
        {"a\r\nb", "a\nb"},     {"a\n\rb", "a\nb"},       {"a\r\n\r\nb", "a\n\nb"},
        {"a\n\r\n\rb", "a\n\nb"}, {"a\rb\nc", "a\nb\nc"}, {"a\n\nb", "a\n\nb"},
        {"end\r\n", "end\n"},   {"", ""},
    };
    for (const auto& [prompt, shown] : cases) {
        EXPECT_EQ(displayText(QString::fromUtf8(prompt)), QString::fromUtf8(shown)) << prompt;
    }
}

struct QtCase {
    int style;
    QMessageBox::Icon icon;
    std::vector<QMessageBox::StandardButton> buttons;
    QMessageBox::StandardButton defaultButton;
    QMessageBox::StandardButton press;
    int answer;
};

// What the Qt box looked like when the user pressed.
struct Seen {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    std::vector<QMessageBox::StandardButton> buttons;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
};

TEST(MessageBox, QtBoxShowsStyleAndGivesTheAnswerCode) {
    const QtCase cases[] = {
        {box::Ok, QMessageBox::NoIcon, {QMessageBox::Ok}, QMessageBox::Ok, QMessageBox::Ok, box::AnswerOk},
        {box::Critical, QMessageBox::Critical, {QMessageBox::Ok}, QMessageBox::Ok, QMessageBox::Ok, box::AnswerOk},
        {box::YesNo + box::Exclamation, QMessageBox::Warning, {QMessageBox::Yes, QMessageBox::No}, QMessageBox::Yes,
         QMessageBox::Yes, box::AnswerYes},
        {box::YesNo + box::Question + box::SecondButtonDefault, QMessageBox::Question,
         {QMessageBox::Yes, QMessageBox::No}, QMessageBox::No, QMessageBox::No, box::AnswerNo},
        {box::Information, QMessageBox::Information, {QMessageBox::Ok}, QMessageBox::Ok, QMessageBox::Ok, box::AnswerOk},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.style);
        Seen seen;
        QTimer::singleShot(0, [&] {
            auto* shown = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(shown, nullptr);
            seen.title = shown->windowTitle();
            seen.text = shown->text();
            seen.icon = shown->icon();
            for (QAbstractButton* button : shown->buttons()) seen.buttons.push_back(shown->standardButton(button));
            seen.defaultButton = shown->standardButton(shown->defaultButton());
            shown->button(c.press)->click();
        });
        const int answer = showQtMessageBox(MessageBoxRequest{QStringLiteral("one\r\ntwo"), c.style, QStringLiteral("T")});
        EXPECT_EQ(answer, c.answer);
        EXPECT_EQ(seen.title, QStringLiteral("T"));
        EXPECT_EQ(seen.text, QStringLiteral("one\ntwo"));
        EXPECT_EQ(seen.icon, c.icon);
        std::sort(seen.buttons.begin(), seen.buttons.end());
        EXPECT_EQ(seen.buttons, c.buttons);
        EXPECT_EQ(seen.defaultButton, c.defaultButton);
    }
}

}  // namespace
}  // namespace zelvik::dialogs
