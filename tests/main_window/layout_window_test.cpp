#include "core/program_state.h"
#include "main_window/form1.h"
#include "main_window/window_layout.h"
#include "platform/forms/form_dump.h"
#include "support/program_fixture.h"

namespace zelvik {
namespace {

class WindowLayout : public testing::ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        system.screen = QSize(1920 * 15, 1080 * 15);
        core::state().Sprache_Benutzeroberflaeche = 1;
        core::state().Tabellenart = 1;
    }

    Form1& window() { return form1(); }

    struct Place {
        int left;
        int top;
        int width;
        int height;
    };
    static Place placeOf(const forms::Control& control) {
        return {control.left(), control.top(), control.width(), control.height()};
    }
    static Place placeOf(const forms::Form& form) { return {form.left(), form.top(), form.width(), form.height()}; }
};

void expectPlace(const char* what, const auto& actual, int left, int top, int width, int height) {
    SCOPED_TRACE(what);
    EXPECT_EQ(actual.left, left);
    EXPECT_EQ(actual.top, top);
    EXPECT_EQ(actual.width, width);
    EXPECT_EQ(actual.height, height);
}

TEST_F(WindowLayout, WindowModeGivesTheFixedSizeAndCentresThePanels) {
    core::state().Vollbild_Option = 2;
    // As start-up leaves them; the window mode keeps the overlay's Top.
    window().Picture1.setLeft(0);
    window().Picture1.setTop(0);
    window().Picture41.setHeight(600);

    Fensterlayout_setzen();

    EXPECT_EQ(window().windowState(), forms::WindowState::Normal);
    expectPlace("Form1", placeOf(window()), 0, 0, 20490, 11520);
    expectPlace("Picture1", placeOf(window().Picture1), 0, 0, 20490, 11520);
    EXPECT_EQ(window().Picture22.left(), 245);
    EXPECT_EQ(window().Picture22.top(), 200);
    EXPECT_EQ(window().Picture31.left(), 245);
    EXPECT_EQ(window().Picture31.top(), 8400);
    EXPECT_EQ(window().Picture41.left(), 245);
    EXPECT_EQ(window().Picture41.top(), 9400);
    EXPECT_EQ(window().Picture41.height(), 650);
    EXPECT_EQ(window().Picture2.left(), 2080);
    EXPECT_EQ(window().Picture2.top(), 110);
    EXPECT_EQ(core::state().Bildschirmformat, 1366768);
}

TEST_F(WindowLayout, FullScreenMaximisesAndTheOverlayFollowsTheScreen) {
    struct Case {
        QSize screenPixels;
        int panelLeft;
    };
    // A screen narrower than a panel lets it overhang both edges alike.
    for (const Case& screen : {Case{{1920, 1080}, 4400}, Case{{1024, 768}, -2320}}) {
        SCOPED_TRACE(screen.screenPixels.width());
        system.screen = screen.screenPixels * 15;
        core::state().Vollbild_Option = 1;

        Fensterlayout_setzen();

        EXPECT_EQ(window().windowState(), forms::WindowState::Maximized);
        expectPlace("Picture1", placeOf(window().Picture1), 0, 0, system.screen.width(), system.screen.height());
        for (const forms::PictureBox* panel : {&window().Picture22, &window().Picture31, &window().Picture41})
            EXPECT_EQ(panel->left(), screen.panelLeft) << panel->name().toStdString();
        EXPECT_EQ(window().Picture2.left(), (system.screen.width() - 15630) / 2 - 350);
        EXPECT_EQ(window().Picture2.top(), (system.screen.height() - 10700) / 2 - 300);
    }
}

TEST_F(WindowLayout, AnotherModeLeavesTheWindowButSetsTheRest) {
    core::state().Vollbild_Option = 3;
    window().move(300, 450, 15000, 9000);
    window().Picture1.setBounds({0, 0, 12000, 11500});
    window().Picture22.setLeft(77);
    window().Picture41.setHeight(600);

    Fensterlayout_setzen();

    EXPECT_EQ(window().windowState(), forms::WindowState::Normal);
    expectPlace("Form1", placeOf(window()), 300, 450, 15000, 9000);
    expectPlace("Picture1", placeOf(window().Picture1), 0, 0, 12000, 11500);
    EXPECT_EQ(window().Picture22.left(), 77);
    EXPECT_EQ(window().Picture2.left(), (12000 - 15630) / 2 - 350);
    EXPECT_EQ(window().Picture2.top(), (11500 - 10700) / 2 - 300);
    EXPECT_EQ(window().Picture22.top(), 200);
    EXPECT_EQ(window().Picture41.height(), 650);
}

TEST_F(WindowLayout, InterfaceLanguageMarksFollowLanguagesOneAndTwoOnly) {
    core::state().Vollbild_Option = 2;
    struct Case {
        std::int16_t language;
        bool german;
        bool english;
    };
    // 5 leaves the marks of the run before.
    for (const Case& language : {Case{2, false, true}, Case{5, false, true}, Case{1, true, false}, Case{0, true, false}}) {
        SCOPED_TRACE(language.language);
        core::state().Sprache_Benutzeroberflaeche = language.language;
        Fensterlayout_setzen();
        EXPECT_EQ(window().m_userinterface_german.checked(), language.german);
        EXPECT_EQ(window().m_userinterface_english.checked(), language.english);
    }
}

TEST_F(WindowLayout, HalvingRoundsTowardZero) {
    EXPECT_EQ(halfDifference(20491, 20000), 245);
    EXPECT_EQ(halfDifference(20000, 20491), -245);
    EXPECT_EQ(halfDifference(20000, 20000), 0);
}

TEST_F(WindowLayout, ASecondRunChangesNothing) {
    for (const std::int16_t mode : {1, 2}) {
        SCOPED_TRACE(mode);
        core::state().Vollbild_Option = mode;
        Fensterlayout_setzen();
        const QStringList once = forms::dumpForm(window());
        Fensterlayout_setzen();
        EXPECT_EQ(forms::dumpForm(window()), once);
    }
}

}  // namespace
}  // namespace zelvik
