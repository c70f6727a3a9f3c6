#include "password_fixture.h"

#include "platform/system/system_services.h"

#include <QTest>

namespace zelvik::edit_test {
namespace {

const QString kPrompt = QString::fromUtf8("Geben Sie das Passwort zum Ändern von Seildaten ein :");

ExpectedBox wrongPassword() {
    return {kWrongPasswordGerman, dialogs::box::Critical, QStringLiteral("Falsches Passwort"), dialogs::box::AnswerOk};
}

ExpectedBox protectionOff() {
    return {QString::fromUtf8("Der Passwortschutz ist für die aktuelle Sitzung ausgeschaltet!"),
            dialogs::box::Information, QStringLiteral("Passwort deaktiviert"), dialogs::box::AnswerOk};
}

ExpectedBox protectionOn() {
    return {QStringLiteral("Der Passwortschutz ist wieder aktiv!"), dialogs::box::Information,
            QStringLiteral("Passwort aktiviert"), dialogs::box::AnswerOk};
}

struct EditButtonCase {
    std::int16_t aenderungsmodus;
    std::int16_t passwortAktion;
    const char* title;
};

constexpr EditButtonCase kEditButtons[] = {
    {1, 3, "Ändern"},
    {2, 3, "Ändern u. hinzufügen"},
    {3, 1, "Hinzufügen"},
};

TEST_F(PasswordTest, TheCorrectPasswordStartsTheEditOfEachButton) {
    for (const EditButtonCase& c : kEditButtons) {
        SCOPED_TRACE(c.title);
        showFullConductor();
        whileOpen<Form3>([&] { buttonFor(c.aenderungsmodus).userClick(); }, [](Form3& entry) {
            EXPECT_EQ(entry.caption(), QStringLiteral("Passwort - Eingabe"));
            EXPECT_EQ(entry.Bezeichnung1.caption(), kPrompt);
            EXPECT_EQ(entry.activeControl(), &entry.Text1);
            entry.Text1.userType(QStringLiteral("geheim"));
            entry.Befehl1.userClick();
        });
        EXPECT_EQ(form3Slot().loaded(), nullptr);
        EXPECT_EQ(window().Bezeichnung57.caption(), QString::fromUtf8(c.title));
        EXPECT_TRUE(window().Text1.visible());
        EXPECT_EQ(core::state().Aenderungsmodus, c.aenderungsmodus);
        EXPECT_EQ(core::state().Passwort_aktion, c.passwortAktion) << "the pending action stays";
        window().Befehl8.userClick();
    }
}

// The deletion closes the password window before it asks; a wrong password asks nothing.
TEST_F(PasswordTest, TheDeleteButtonAsksForThePasswordAndThenTheQuestion) {
    showFullConductor();
    {
        MessageBoxScript boxes;
        boxes.expect(wrongPassword());
        enterPassword(window().Befehl2, QStringLiteral("falsch"));
    }
    EXPECT_EQ(core::state().Passwort_aktion, 2);
    MessageBoxScript boxes;
    boxes.expect(QStringLiteral("Wollen Sie wirklich das aktuell angezeigte Seil\n\raus der Seildatenbank entfernen ?"),
                 dialogs::box::YesNo + dialogs::box::Question + dialogs::box::SecondButtonDefault,
                 QStringLiteral("Seil entfernen"), dialogs::box::AnswerNo);
    enterPassword(window().Befehl2, QStringLiteral("geheim"));
    EXPECT_EQ(form3Slot().loaded(), nullptr);
    EXPECT_EQ(core::state().Passwort_aktion, 2);
    EXPECT_EQ(window().Bezeichnung1.caption(), QStringLiteral("243-AL1/39-ST1A"));
}

// Capitals and surrounding blanks are forgiven; a beginning or nothing is not enough.
TEST_F(PasswordTest, TheEntryIsComparedInLowerCaseWithoutItsBlanks) {
    showFullConductor();
    for (const char* typed : {"gehei", "", "geheim1"}) {
        SCOPED_TRACE(typed);
        MessageBoxScript boxes;
        boxes.expect(wrongPassword());
        enterPassword(window().Befehl7, QString::fromUtf8(typed));
        EXPECT_FALSE(window().Text1.visible()) << "the window stays in browse mode";
        EXPECT_EQ(core::state().Passwort_aktion, 3);
        EXPECT_EQ(form3Slot().loaded(), nullptr);
    }
    enterPassword(window().Befehl7, QStringLiteral(" GeHEim  "));
    EXPECT_TRUE(window().Text1.visible());
}

TEST_F(PasswordTest, TheEntryBoxTakesTwelveCharactersOfTheFilesCodePageShownAsStars) {
    showFullConductor();
    whileOpen<Form3>([this] { window().Befehl7.userClick(); }, [](Form3& entry) {
        EXPECT_EQ(entry.Text1.passwordChar(), QLatin1Char('*'));
        entry.Text1.userType(QString::fromUtf8("AbcłÄ€defghijklm"));
        EXPECT_EQ(entry.Text1.text(), QString::fromUtf8("AbcÄ€defghij"));
        EXPECT_EQ(core::state().Passwort_eingabe, QString::fromUtf8("abcä€defghij"));
        entry.Text1.userEdited(QString::fromUtf8("x中y"), 1);
        EXPECT_EQ(entry.Text1.text(), QStringLiteral("xy")) << "pasted text loses what the file cannot hold";
        entry.Befehl2.userClick();
    });
}

TEST_F(PasswordTest, EnterInTheBoxPressesOk) {
    showFullConductor();
    whileOpen<Form3>([this] { window().Befehl5.userClick(); }, [](Form3& entry) {
        entry.Text1.userType(QStringLiteral("geheim"));
        entry.Text1.userKey(13);
    });
    EXPECT_EQ(window().Bezeichnung57.caption(), QString::fromUtf8("Hinzufügen"));
}

// Real keys: Escape is Cancel, so even the right password typed opens
// nothing; Enter is OK.
TEST_F(PasswordTest, EscapeInTheBoxIsCancelAndAcceptsNoPassword) {
    showFullConductor();
    const QString title = window().Bezeichnung57.caption();
    whileOpen<Form3>([this] { window().Befehl5.userClick(); }, [](Form3& entry) {
        entry.Text1.userType(QStringLiteral("geheim"));
        QTest::keyClick(entry.Text1.widget(), Qt::Key_Escape);
        EXPECT_FALSE(entry.isLoaded());
    });
    EXPECT_EQ(window().Bezeichnung57.caption(), title);
    EXPECT_EQ(core::state().Passwort_aktion, 0);

    whileOpen<Form3>([this] { window().Befehl5.userClick(); }, [](Form3& entry) {
        entry.Text1.userType(QStringLiteral("geheim"));
        QTest::keyClick(entry.Text1.widget(), Qt::Key_Return);
    });
    EXPECT_EQ(window().Bezeichnung57.caption(), QString::fromUtf8("Hinzufügen"));
}

TEST_F(PasswordTest, CancelClearsThePendingActionAndKeepsTheEditKind) {
    showFullConductor();
    whileOpen<Form3>([this] { window().Command2.userClick(); }, [](Form3& entry) {
        EXPECT_EQ(core::state().Aenderungsmodus, 2);
        EXPECT_EQ(core::state().Passwort_aktion, 3);
        entry.Befehl2.userClick();
    });
    EXPECT_EQ(core::state().Passwort_aktion, 0);
    EXPECT_EQ(core::state().Aenderungsmodus, 2);
    EXPECT_FALSE(window().Text1.visible());
}

// A change left at step 1 or 2: a wrong entry keeps the window open without a message.
TEST_F(PasswordTest, AWrongPasswordWhileAChangeIsUnfinishedKeepsTheWindowOpen) {
    showFullConductor();
    for (const std::int16_t schritt : {std::int16_t{1}, std::int16_t{2}}) {
        SCOPED_TRACE(schritt);
        core::state().Passwort_schritt = schritt;
        whileOpen<Form3>([this] { window().Befehl7.userClick(); }, [](Form3& entry) {
            entry.Text1.userType(QStringLiteral("falsch"));
            entry.Befehl1.userClick();
            EXPECT_TRUE(entry.isLoaded() && entry.visible());
            EXPECT_EQ(entry.Text1.text(), QStringLiteral("falsch"));
            entry.Text1.setText(QStringLiteral("geheim"));
            entry.Befehl1.userClick();
        });
        EXPECT_TRUE(window().Text1.visible());
        window().Befehl8.userClick();
    }
}

TEST_F(PasswordTest, ACorrectPasswordWithoutAPendingActionLeavesTheWindowOpen) {
    showFullConductor();
    whileOpen<Form3>([] { form3Slot()().show(forms::ShowMode::Modal); }, [](Form3& entry) {
        core::state().Passwort_aktion = 5;
        entry.Text1.userType(QStringLiteral("geheim"));
        entry.Befehl1.userClick();
        EXPECT_TRUE(entry.isLoaded() && entry.visible());
        entry.userClose();
    });
    EXPECT_EQ(core::state().Passwort_aktion, 5) << "the close box is no Cancel";
}

TEST_F(PasswordTest, TheProtectionGoesOffForTheSessionAndOnAgainFromTheMenu) {
    showFullConductor();
    {
        MessageBoxScript boxes;
        boxes.expect(protectionOff());
        enterPassword(window().mPasswort_deactivate, QStringLiteral("geheim"));
    }
    EXPECT_EQ(core::state().Passwortschutz_aus, core::flag::True);
    EXPECT_EQ(core::state().Passwort_aktion, 10);
    EXPECT_EQ(form3Slot().loaded(), nullptr);
    window().Befehl7.userClick();  // no window: the edit starts at once
    EXPECT_TRUE(window().Text1.visible());
    window().Befehl8.userClick();

    // Asked again while off; Cancel leaves it off.
    whileOpen<Form3>([this] { window().mPasswort_deactivate.userChoose(); },
                     [](Form3& entry) { entry.Befehl2.userClick(); });
    EXPECT_EQ(core::state().Passwortschutz_aus, core::flag::True);
    {
        MessageBoxScript boxes;
        boxes.expect(protectionOn());
        boxes.expect(protectionOn());
        window().mPasswort_activate.userChoose();
        window().mPasswort_activate.userChoose();
    }
    EXPECT_EQ(core::state().Passwortschutz_aus, core::flag::False);
    MessageBoxScript boxes;
    boxes.expect(wrongPassword());
    enterPassword(window().mPasswort_deactivate, QStringLiteral("tamp"));
    EXPECT_EQ(core::state().Passwortschutz_aus, core::flag::False);
}

// The entry that switched the protection off no longer opens the gate by an empty OK.
TEST_F(PasswordTest, AnEmptyOkAfterTheProtectionIsOnAgainIsRefused) {
    showFullConductor();
    {
        MessageBoxScript boxes;
        boxes.expect(protectionOff());
        boxes.expect(protectionOn());
        enterPassword(window().mPasswort_deactivate, QStringLiteral("geheim"));
        window().mPasswort_activate.userChoose();
    }
    EXPECT_EQ(core::state().Passwort_eingabe, QString()) << "the window's unload cleared it";
    MessageBoxScript boxes;
    boxes.expect(wrongPassword());
    enterPassword(window().Befehl7, QString());
    EXPECT_FALSE(window().Text1.visible());
}

TEST_F(PasswordTest, CaptionsInEnglishAndThePlaceOverTheMainWindow) {
    core::state().Sprache_Benutzeroberflaeche = kEnglish;
    core::state().Vollbild_Option = 2;
    showFullConductor();
    window().setLeft(700);
    window().setTop(300);
    const Form1& main = window();
    whileOpen<Form3>([this] { window().Befehl7.userClick(); }, [&main](Form3& entry) {
        EXPECT_EQ(entry.caption(), QStringLiteral("Enter password"));
        EXPECT_EQ(entry.Bezeichnung1.caption(), QStringLiteral("Enter the password for modifying of conductor data :"));
        EXPECT_EQ(entry.Befehl1.caption(), QStringLiteral("OK"));
        EXPECT_EQ(entry.Befehl2.caption(), QStringLiteral("Cancel"));
        ASSERT_EQ(entry.scaleWidth(), 3750);
        ASSERT_EQ(entry.scaleHeight(), 1725);
        // Both middles meet, to the twip.
        EXPECT_NEAR(2 * entry.left() + entry.width(), 2 * main.left() + main.width(), 1);
        EXPECT_NEAR(2 * entry.top() + entry.height(), 2 * main.top() + main.height(), 1);
        entry.Befehl2.userClick();
    });
    core::state().Vollbild_Option = 1;
    const QSize screen = system::services().screenSizeTwips();
    whileOpen<Form3>([this] { window().Befehl7.userClick(); }, [&screen](Form3& entry) {
        EXPECT_EQ(entry.left(), (screen.width() - entry.width()) / 2);
        EXPECT_EQ(entry.top(), (screen.height() - entry.height()) / 2);
        entry.Befehl2.userClick();
    });
    MessageBoxScript boxes;
    boxes.expect(QStringLiteral("Password protection is activated!"), dialogs::box::Information,
                 QStringLiteral("Password activated"), dialogs::box::AnswerOk);
    window().mPasswort_activate.userChoose();
}

TEST_F(PasswordTest, NoProtectedButtonAsksWhileTheTitleShowsTheQueryResult) {
    showFullConductor();
    window().Bezeichnung57.setCaption(core::state().Abfragetabelle_name);
    for (forms::CommandButton* button : {&window().Befehl7, &window().Befehl2}) button->userClick();
    EXPECT_EQ(core::state().Passwort_aktion, 0);
}

}  // namespace
}  // namespace zelvik::edit_test
