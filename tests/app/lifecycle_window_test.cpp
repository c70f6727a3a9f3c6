#include "core/program_state.h"
#include "main_window/form1.h"
#include "support/message_box_script.h"
#include "support/program_end_observer.h"
#include "support/program_fixture.h"

namespace zelvik {
namespace {

class WindowLifecycle : public testing::ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        core::ProgramState& s = core::state();
        s.Sprache_Benutzeroberflaeche = 1;
        s.Tabellenart = 1;
        s.Vollbild_Option = 2;
        s.Programmtitel = QStringLiteral("Seil- und Stromschienen-Datenbank");
    }

    Form1& window() { return form1(); }
};

TEST_F(WindowLifecycle, LoadPutsDashesIntoTheHeaderAndShowsTheChooserPanel) {
    Form1& form = window();
    for (const forms::Label* label : {&form.Bezeichnung1, &form.Bezeichnung2, &form.Bezeichnung3, &form.Bezeichnung4,
                                      &form.Bezeichnung54, &form.Label68(6)})
        EXPECT_EQ(label->caption(), "-") << label->displayName().toStdString();
    EXPECT_TRUE(form.Picture2.visible());
}

TEST_F(WindowLifecycle, ShowingLaysOutAndActivationRelabelsAndLeavesTheSearchInput) {
    core::state().Sucheingabe_aktiv = core::flag::True;
    window().Bezeichnung21(92).setCaption(QStringLiteral("alt"));
    window().Bezeichnung21(92).setVisible(false);

    window().show();

    EXPECT_EQ(window().width(), 20490);
    EXPECT_EQ(window().Picture41.top(), 9400);
    EXPECT_EQ(core::state().Sucheingabe_aktiv, core::flag::False);
    EXPECT_EQ(window().Bezeichnung21(92).caption(), "");
    EXPECT_TRUE(window().Bezeichnung21(92).visible());
}

TEST_F(WindowLifecycle, WindowModeComesBackFromMaximisingOrResizingButStaysMinimised) {
    window().show();
    window().userSetWindowState(forms::WindowState::Maximized);
    EXPECT_EQ(window().windowState(), forms::WindowState::Normal);
    EXPECT_EQ(window().width(), 20490);

    window().userResize(9000, 6000);
    EXPECT_EQ(window().width(), 20490);
    EXPECT_EQ(window().height(), 11520);

    window().userSetWindowState(forms::WindowState::Minimized);
    EXPECT_EQ(window().windowState(), forms::WindowState::Minimized);

    // Restored, it is laid out again.
    window().Picture22.setTop(5);
    window().userSetWindowState(forms::WindowState::Normal);
    EXPECT_EQ(window().windowState(), forms::WindowState::Normal);
    EXPECT_EQ(window().Picture22.top(), 200);
}

TEST_F(WindowLifecycle, FullScreenReturnsToMaximisedFromRestoreAndFromMinimisedOnlyWhenRestored) {
    core::state().Vollbild_Option = 1;
    window().show();
    ASSERT_EQ(window().windowState(), forms::WindowState::Maximized);

    window().userSetWindowState(forms::WindowState::Normal);
    EXPECT_EQ(window().windowState(), forms::WindowState::Maximized);
    EXPECT_EQ(window().Picture1.width(), system.screen.width());

    window().userSetWindowState(forms::WindowState::Minimized);
    EXPECT_EQ(window().windowState(), forms::WindowState::Minimized);
    window().userSetWindowState(forms::WindowState::Normal);
    EXPECT_EQ(window().windowState(), forms::WindowState::Maximized);
}

struct CloseCase {
    std::int16_t language;
    const char* question;
};

TEST_F(WindowLifecycle, TheCloseBoxAsksAndNoKeepsTheWindowAsItWas) {
    const CloseCase cases[] = {
        {1, "Wollen Sie das Programm wirklich beenden? "},
        {2, "Do you really want to close the application ?"},
    };
    window().show();
    for (const CloseCase& close : cases) {
        SCOPED_TRACE(close.language);
        core::state().Sprache_Benutzeroberflaeche = close.language;
        window().Bezeichnung57.setCaption(QStringLiteral("LEITER"));
        testing::MessageBoxScript boxes;
        boxes.expect(QString::fromUtf8(close.question), dialogs::box::YesNo + dialogs::box::Exclamation,
                     core::state().Programmtitel, dialogs::box::AnswerNo);

        window().userClose();

        EXPECT_TRUE(window().isLoaded());
        EXPECT_TRUE(window().visible());
        EXPECT_EQ(window().Bezeichnung57.caption(), "LEITER");
        EXPECT_EQ(core::state().MsgBox_Antwort, dialogs::box::AnswerNo);
    }
}

TEST_F(WindowLifecycle, AnyAnswerButNoEndsTheProgram) {
    window().show();
    testing::MessageBoxScript boxes;
    boxes.expect(QStringLiteral("Wollen Sie das Programm wirklich beenden? "),
                 dialogs::box::YesNo + dialogs::box::Exclamation, core::state().Programmtitel, dialogs::box::AnswerYes);
    testing::ProgramEndObserver end;
    EXPECT_THROW(window().userClose(), ProgramEnded);
}

TEST_F(WindowLifecycle, ExitButtonAndMenuAskWithoutATitleOfTheirOwn) {
    window().show();
    core::state().Sprache_Benutzeroberflaeche = 2;
    testing::MessageBoxScript boxes;
    for (int ask = 0; ask < 2; ++ask)
        boxes.expect(QStringLiteral("Do you really want to close the application ?"),
                     dialogs::box::YesNo + dialogs::box::Exclamation, dialogs::applicationTitle, dialogs::box::AnswerNo);
    window().Command7.userClick();
    window().mBeenden.userChoose();
    EXPECT_TRUE(window().visible());
}

}  // namespace
}  // namespace zelvik
