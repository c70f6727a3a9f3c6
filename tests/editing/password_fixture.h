#pragma once

// The edit fixture with the protection on and a password file in a data
// folder of the test's own; password windows are answered by the test.

#include "edit_fixture.h"

#include "editing/password_change_dialog.h"
#include "editing/password_entry_dialog.h"
#include "support/message_box_script.h"
#include "support/scripted_modal_loop.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <functional>

namespace zelvik::edit_test {

using testing::ExpectedBox;
using testing::MessageBoxScript;
using testing::ScriptedModalLoop;

inline const QString kWrongPasswordGerman = QStringLiteral("Das eingegebene Passwort ist nicht korrekt !");

inline const QString kGermanUnreadableLines = QString::fromUtf8(
    "Es wurde bisher kein eigenes Passwort vergeben !\n\r"
    "Geben Sie das im Benutzerhandbuch aufgeführte Standard-Passwort ein !\n\r"
    "Zur Sicherheit sollten Sie anschließend ein eigenes\n\r"
    "Passwort mit <Passwort ändern> vergeben\n\r");

// The message of a password file that cannot be read.
inline QString unreadableMessage(int error, const QString& lines = kGermanUnreadableLines) {
    return QStringLiteral("Error %1 in Modul_01.passwort_einlesen \r\n").arg(error) + lines;
}

class PasswordTest : public EditTest {
protected:
    void SetUp() override {
        EditTest::SetUp();
        core::state().Passwortschutz_aus = core::flag::False;
        core::state().Datenordner = dataFolder_.path();
        storePassword("geheim");
    }

    QString passwordPath() const { return dataFolder_.filePath(QStringLiteral("open.dat")); }

    void storeBytes(const QByteArray& bytes) const {
        QFile file(passwordPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }
    void storePassword(const char* password) const { storeBytes(QByteArray(password).leftJustified(20, ' ')); }

    QByteArray storedBytes() const {
        QFile file(passwordPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
    }

    // Runs `action`, which should show the window modally, and `user` on it
    // while it is open; the user must close it.
    template <class Window>
    void whileOpen(const std::function<void()>& action, const std::function<void(Window&)>& user) {
        ScriptedModalLoop loop;
        loop.whileOpen = [&user](forms::Form& form) {
            auto* window = dynamic_cast<Window*>(&form);
            ASSERT_NE(window, nullptr) << "shown: " << form.name().toStdString();
            user(*window);
        };
        action();
        EXPECT_EQ(loop.runs, 1) << "the password window was not shown modally";
    }

    // Types into the entry window the button opens and presses OK.
    void enterPassword(forms::Control& button, const QString& typed) {
        whileOpen<Form3>([&button] { activate(button); }, [&typed](Form3& window) {
            window.Text1.userType(typed);
            window.Befehl1.userClick();
        });
    }

    static void activate(forms::Control& control) {
        if (auto* button = dynamic_cast<forms::CommandButton*>(&control)) return button->userClick();
        if (auto* item = dynamic_cast<forms::MenuItem*>(&control)) return item->userChoose();
        FAIL() << "neither button nor menu item";
    }

private:
    QTemporaryDir dataFolder_;
};

}  // namespace zelvik::edit_test
