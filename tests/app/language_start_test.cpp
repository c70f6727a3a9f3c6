#include "app/language_dialog.h"
#include "app/language_start.h"
#include "core/form_centring.h"
#include "core/program_state.h"
#include "platform/forms/form_window.h"
#include "support/focus_mark_strength.h"
#include "support/program_end_observer.h"
#include "support/program_fixture.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>

#include <functional>
#include <vector>

namespace zelvik::app {
namespace {

using testing::ProgramTest;

// What the dialog showed when it opened.
struct DialogLook {
    bool english = false;
    bool german = false;
    int showOnStartup = -1;
    QString ok;
    QString cancel;
};

class LanguageStart : public ProgramTest {
protected:
    // Runs the language start; while the dialog is open the user does `act` (if the dialog shows at all).
    void start(const std::function<void(frm_languageselect&)>& act, bool programmstart = true) {
        loop.whileOpen = [&](forms::Form& form) {
            auto& dialog = dynamic_cast<frm_languageselect&>(form);
            look = {dialog.Option1.value(), dialog.Option2.value(), dialog.chkShowOnStartup.value(),
                    dialog.OkButton.caption(), dialog.CancelButton.caption()};
            act(dialog);
        };
        S01_errhandler_Start_Sprachauswahl(programmstart);
    }

    testing::ScriptedModalLoop loop;
    DialogLook look;
};

TEST_F(LanguageStart, FirstStartShowsGermanTickedAndOkSavesIt) {
    start([](frm_languageselect& dialog) { dialog.OkButton.userClick(); });

    EXPECT_EQ(loop.runs, 1);
    EXPECT_FALSE(look.english);
    EXPECT_TRUE(look.german);
    EXPECT_EQ(look.showOnStartup, 1);
    EXPECT_EQ(look.ok, "OK");
    EXPECT_EQ(look.cancel, "Abbrechen");
    EXPECT_EQ(storedUserSetting("ShowDialog"), "-1");
    EXPECT_EQ(storedUserSetting("LangId"), "1");
    EXPECT_EQ(core::state().Sprache_Benutzeroberflaeche, 1);
    EXPECT_EQ(core::state().ShowDialog_Flag, core::flag::True);
    EXPECT_EQ(languageDialogSlot().loaded(), nullptr);
}

TEST_F(LanguageStart, StoredLanguageSelectsItsOptionAndLabelsTheButtons) {
    struct Case {
        const char* stored;
        bool english;
        bool german;
        const char* cancel;
        std::int16_t language;
    };
    const Case cases[] = {
        {"2", true, false, "Cancel", 2},
        {"1", false, true, "Abbrechen", 1},
        {"5", false, false, "Cancel / Abbrechen", 5},
    };
    for (const Case& stored : cases) {
        SCOPED_TRACE(stored.stored);
        storeUserSetting("LangId", QString::fromLatin1(stored.stored));
        start([](frm_languageselect& dialog) { dialog.OkButton.userClick(); });
        EXPECT_EQ(look.english, stored.english);
        EXPECT_EQ(look.german, stored.german);
        EXPECT_EQ(look.ok, "OK");
        EXPECT_EQ(look.cancel, QString::fromLatin1(stored.cancel));
        // OK without a choice leaves the stored language as it was.
        EXPECT_EQ(storedUserSetting("LangId"), QString::fromLatin1(stored.stored));
        EXPECT_EQ(core::state().Sprache_Benutzeroberflaeche, stored.language);
    }
}

TEST_F(LanguageStart, ChoosingEnglishWithoutTheDialogAtStartTakesEffectAtOnceAndNextTime) {
    start([](frm_languageselect& dialog) {
        dialog.Option1.userClick();
        dialog.chkShowOnStartup.userClick();
        dialog.OkButton.userClick();
    });
    EXPECT_EQ(storedUserSetting("LangId"), "2");
    EXPECT_EQ(storedUserSetting("ShowDialog"), "0");
    EXPECT_EQ(core::state().Sprache_Benutzeroberflaeche, 2);
    EXPECT_EQ(core::state().ShowDialog_Flag, core::flag::False);

    app::resetProgram();
    loop.runs = 0;
    start([](frm_languageselect&) { ADD_FAILURE() << "the dialog showed"; });
    EXPECT_EQ(loop.runs, 0);
    EXPECT_EQ(core::state().Sprache_Benutzeroberflaeche, 2);
    EXPECT_EQ(languageDialogSlot().loaded(), nullptr);
}

TEST_F(LanguageStart, WithoutProgramStartTheDialogShowsWhateverTheSwitchSays) {
    storeLanguageWithoutDialog(2);
    start([](frm_languageselect& dialog) { dialog.OkButton.userClick(); }, false);
    EXPECT_EQ(loop.runs, 1);
    EXPECT_EQ(look.showOnStartup, 0);
}

TEST_F(LanguageStart, TheFlagsSelectTheirLanguageAndTheOptionsFormOneGroup) {
    start([](frm_languageselect& dialog) {
        dialog.Picture1.userClick();
        EXPECT_TRUE(dialog.Option1.value());
        EXPECT_FALSE(dialog.Option2.value());
        dialog.Picture2.userClick();
        EXPECT_FALSE(dialog.Option1.value());
        EXPECT_TRUE(dialog.Option2.value());
        dialog.Option1.userClick();
        EXPECT_FALSE(dialog.Option2.value());
        dialog.OkButton.userClick();
    });
    EXPECT_EQ(storedUserSetting("LangId"), "2");
}

TEST_F(LanguageStart, CancelEndsTheProgramAndSavesNothing) {
    testing::ProgramEndObserver end;
    EXPECT_THROW(start([](frm_languageselect& dialog) {
                     dialog.Option1.userClick();
                     dialog.CancelButton.userClick();
                 }),
                 ProgramEnded);
    EXPECT_EQ(storedUserSetting("LangId"), "<missing>");
    EXPECT_EQ(storedUserSetting("ShowDialog"), "<missing>");
}

TEST_F(LanguageStart, TheCloseBoxSavesNothingAndTheStoredValuesHold) {
    storeUserSetting("LangId", QStringLiteral("2"));
    start([](frm_languageselect& dialog) {
        dialog.Option2.userClick();
        dialog.userClose();
    });
    EXPECT_EQ(storedUserSetting("LangId"), "2");
    EXPECT_EQ(core::state().Sprache_Benutzeroberflaeche, 2);
    EXPECT_EQ(core::state().ShowDialog_Flag, core::flag::True);
}

TEST_F(LanguageStart, TheDialogIsCentredOnTheScreenInItsDesignSize) {
    system.screen = QSize(1280 * 15, 1024 * 15);
    start([](frm_languageselect& dialog) {
        EXPECT_EQ(dialog.caption(), "Select Language");
        EXPECT_EQ(dialog.scaleWidth(), 4305);
        EXPECT_EQ(dialog.scaleHeight(), 4515);
        EXPECT_EQ(dialog.left(), (1280 * 15 - dialog.width()) / 2);
        EXPECT_EQ(dialog.top(), (1024 * 15 - dialog.height()) / 2);
        EXPECT_EQ(dialog.Picture1.picture().size(), QSize(75, 42));
        EXPECT_EQ(dialog.Picture2.picture().size(), QSize(75, 45));
        dialog.OkButton.userClick();
    });
}

// The keys a user presses go to Qt's focus widget of the dialog.
void pressKey(frm_languageselect& dialog, Qt::Key key) {
    QWidget* focused = dialog.window()->focusWidget();
    ASSERT_NE(focused, nullptr);
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(focused, &press);
}

// The two flags and the banner are stops of the tab order: the Tab key brings
// each a mark as clear as a button's, over the dark flag as over the white banner.
TEST_F(LanguageStart, TheFlagsAndTheBannerShowAClearMarkWhenTabReachesThem) {
    start([&](frm_languageselect& dialog) {
        QApplication::setActiveWindow(dialog.OkButton.widget()->window());
        for (forms::PictureBox* picture : {&dialog.Picture1, &dialog.Picture2, &dialog.Picture3}) {
            SCOPED_TRACE(picture->name().toStdString());
            const QImage without = picture->widget()->grab().toImage();
            for (int press = 0; press < 12 && dialog.activeControl() != picture; ++press)
                pressKey(dialog, Qt::Key_Tab);
            ASSERT_EQ(dialog.activeControl(), picture);
            EXPECT_GE(testing::strongestChange(without, picture->widget()->grab().toImage()), testing::kClearChange);
        }
        dialog.OkButton.userClick();
    });
}

// The design's tab order starts at OK, so Enter at once confirms the shown
// choice; Tab walks the design's order, labels left out, and stops once at
// the two options, at the chosen one.
TEST_F(LanguageStart, TheFocusStartsOnOkAndEnterConfirmsTheShownChoice) {
    for (const char* stored : {"1", "2"}) {
        SCOPED_TRACE(stored);
        const char* chosen = stored[0] == '1' ? "Option2" : "Option1";
        const std::vector<QString> walk = {"chkShowOnStartup", chosen,         "Picture1", "Picture2",
                                           "Picture3",         "CancelButton", "OkButton"};
        app::resetProgram();
        storeUserSetting("LangId", QString::fromLatin1(stored));
        std::vector<QString> walked;
        start([&](frm_languageselect& dialog) {
            EXPECT_EQ(dialog.activeControl(), &dialog.OkButton);
            for (std::size_t step = 0; step < walk.size(); ++step) {
                pressKey(dialog, Qt::Key_Tab);
                walked.push_back(dialog.activeControl() ? dialog.activeControl()->name() : QString());
            }
            pressKey(dialog, Qt::Key_Return);
        });
        EXPECT_EQ(walked, walk);
        EXPECT_EQ(languageDialogSlot().loaded(), nullptr) << "Enter pressed OK";
        EXPECT_EQ(storedUserSetting("ShowDialog"), "-1");
        EXPECT_EQ(storedUserSetting("LangId"), QString::fromLatin1(stored));
    }
}

// The two options are one group: an arrow chooses the language it reaches,
// round from the last to the first, and Enter keeps it.
TEST_F(LanguageStart, AnArrowChoosesTheOtherLanguage) {
    struct Case {
        const char* stored;
        Qt::Key arrow;
        const char* kept;
    };
    for (const Case& c : {Case{"2", Qt::Key_Down, "1"}, Case{"1", Qt::Key_Up, "2"}, Case{"1", Qt::Key_Down, "2"}}) {
        SCOPED_TRACE(std::string(c.stored) + (c.arrow == Qt::Key_Down ? " down" : " up"));
        app::resetProgram();
        storeUserSetting("LangId", QString::fromLatin1(c.stored));
        start([&](frm_languageselect& dialog) {
            pressKey(dialog, Qt::Key_Tab);
            pressKey(dialog, Qt::Key_Tab);
            pressKey(dialog, c.arrow);
            EXPECT_NE(dialog.Option1.value(), dialog.Option2.value());
            pressKey(dialog, Qt::Key_Return);
        });
        EXPECT_EQ(languageDialogSlot().loaded(), nullptr) << "Enter pressed OK";
        EXPECT_EQ(storedUserSetting("LangId"), QString::fromLatin1(c.kept));
    }
}

TEST_F(LanguageStart, ALanguageThatCannotBeReadIsGermanAndOkStoresItAnew) {
    for (const char* stored : {"Deutsch", "70000", "1e308"}) {
        SCOPED_TRACE(stored);
        app::resetProgram();
        storeUserSetting("LangId", QString::fromUtf8(stored));
        loop.runs = 0;

        start([](frm_languageselect& dialog) { dialog.OkButton.userClick(); });

        EXPECT_EQ(loop.runs, 1);
        EXPECT_TRUE(look.german);
        EXPECT_EQ(look.cancel, "Abbrechen");
        EXPECT_EQ(core::state().Sprache_Benutzeroberflaeche, 1);
        EXPECT_EQ(storedUserSetting("LangId"), "1");
    }
}

TEST_F(LanguageStart, ASwitchThatCannotBeReadShowsTheDialogAndOkStoresItAnew) {
    core::state().Sprache_Benutzeroberflaeche = 1;  // a language from the run before
    storeUserSetting("LangId", QStringLiteral("2"));
    storeUserSetting("ShowDialog", QStringLiteral("vielleicht"));

    start([](frm_languageselect& dialog) { dialog.OkButton.userClick(); });

    EXPECT_EQ(loop.runs, 1);
    EXPECT_EQ(look.showOnStartup, 1);
    EXPECT_EQ(core::state().Sprache_Benutzeroberflaeche, 2);
    EXPECT_EQ(core::state().ShowDialog_Flag, core::flag::True);
    EXPECT_EQ(storedUserSetting("ShowDialog"), "-1");
    EXPECT_EQ(languageDialogSlot().loaded(), nullptr);
}

// Escape is the close box, never Cancel: nothing is saved and start-up goes
// on; Enter on another control than a button is OK.
TEST_F(LanguageStart, EscapeClosesWithoutSavingAndEnterOnAnOptionIsOk) {
    storeUserSetting("LangId", QStringLiteral("2"));
    testing::ProgramEndObserver end(testing::ProgramEndObserver::Mode::Record);
    start([](frm_languageselect& dialog) {
        dialog.Option2.userClick();
        pressKey(dialog, Qt::Key_Escape);
    });
    EXPECT_FALSE(end.ended());
    EXPECT_EQ(languageDialogSlot().loaded(), nullptr);
    EXPECT_EQ(storedUserSetting("LangId"), "2");
    EXPECT_EQ(core::state().Sprache_Benutzeroberflaeche, 2);

    app::resetProgram();
    start([](frm_languageselect& dialog) {
        dialog.Option2.userClick();
        dialog.chkShowOnStartup.userClick();
        dialog.Option2.setFocus();
        pressKey(dialog, Qt::Key_Return);
    });
    EXPECT_EQ(languageDialogSlot().loaded(), nullptr);
    EXPECT_EQ(storedUserSetting("LangId"), "1");
    EXPECT_EQ(storedUserSetting("ShowDialog"), "0");
}

TEST_F(LanguageStart, AChoiceTheStoreCannotKeepStillHoldsForThisRun) {
    // A settings folder that cannot be made: every write fails.
    QFile blocker(system.dataFolder + QStringLiteral("/kein-ordner"));
    ASSERT_TRUE(QDir().mkpath(system.dataFolder));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    qputenv("XDG_CONFIG_HOME", (blocker.fileName() + QStringLiteral("/config")).toUtf8());

    start([](frm_languageselect& dialog) {
        dialog.Picture1_Click();
        dialog.chkShowOnStartup.userClick();
        dialog.OkButton.userClick();
    });

    EXPECT_EQ(loop.runs, 1);
    EXPECT_EQ(core::state().Sprache_Benutzeroberflaeche, 2);
    EXPECT_EQ(core::state().ShowDialog_Flag, core::flag::False);
}

}  // namespace
}  // namespace zelvik::app
