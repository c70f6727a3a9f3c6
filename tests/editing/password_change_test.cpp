#include "password_fixture.h"

#include "editing/password_file.h"
#include "support/failing_file_calls.h"
#include "support/file_permissions_bind_root.h"
#include "support/hang_guard.h"
#include "support/large_files.h"
#include "support/no_plain_file.h"
#include "support/read_bytes_count.h"

#include <QElapsedTimer>
#include <QTest>

namespace zelvik::edit_test {
namespace {

const QString kTitle = QString::fromUtf8("Passwort-Änderung");

ExpectedBox newPasswordValid() {
    return {QString::fromUtf8("Das neue Passwort ist nun gültig !"), dialogs::box::Information, kTitle,
            dialogs::box::AnswerOk};
}

class PasswordChange : public PasswordTest {
protected:
    // Opens the change window from the menu and types one entry per step, each followed by OK.
    void changeWith(const QStringList& entries) {
        whileOpen<Form4>([this] { window().mPasswort_aendern.userChoose(); }, [&entries](Form4& change) {
            for (const QString& entry : entries) {
                change.Text1.userType(entry);
                change.Befehl1.userClick();
            }
        });
    }
};

// Real keys: Enter is OK (one step on), Escape is Cancel and writes nothing.
TEST_F(PasswordChange, EnterTakesAStepAndEscapeCancelsWithoutWriting) {
    whileOpen<Form4>([this] { window().mPasswort_aendern.userChoose(); }, [](Form4& change) {
        change.Text1.userType(QStringLiteral("geheim"));
        QTest::keyClick(change.Text1.widget(), Qt::Key_Return);
        EXPECT_EQ(core::state().Passwort_schritt, 1);
        change.Text1.userType(QStringLiteral("neu"));
        QTest::keyClick(change.Text1.widget(), Qt::Key_Return);
        change.Text1.userType(QStringLiteral("neu"));
        QTest::keyClick(change.Text1.widget(), Qt::Key_Escape);
        EXPECT_FALSE(change.isLoaded());
    });
    EXPECT_EQ(storedBytes(), QByteArray("geheim              "));
}

TEST_F(PasswordChange, ThreeStepsWriteTheNewPasswordAsTwentyBytes) {
    whileOpen<Form4>([this] { window().mPasswort_aendern.userChoose(); }, [this](Form4& change) {
        const core::ProgramState& s = core::state();
        EXPECT_EQ(change.caption(), kTitle);
        EXPECT_EQ(change.Bezeichnung1.caption(), QStringLiteral("Geben Sie das bisherige Passwort ein :"));
        EXPECT_EQ(s.Passwort_schritt, 0);
        change.Text1.userType(QStringLiteral(" GEHEIM "));
        change.Befehl1.userClick();
        EXPECT_EQ(s.Passwort_schritt, 1);
        EXPECT_EQ(change.Bezeichnung1.caption(), QStringLiteral("Geben Sie das neue Passwort ein: "));
        EXPECT_EQ(change.Text1.text(), QString());
        EXPECT_EQ(change.activeControl(), &change.Text1);
        change.Text1.userType(QString::fromUtf8("ZwölfZeichen"));
        change.Text1.userKey(13);
        EXPECT_EQ(s.Passwort_schritt, 2);
        EXPECT_EQ(change.Bezeichnung1.caption(),
                  QString::fromUtf8("Geben Sie das neue Passwort zur Bestätigung ein zweites Mal ein :"));
        EXPECT_EQ(storedBytes(), QByteArray("geheim              ")) << "nothing written before the confirmation";
        MessageBoxScript boxes;
        boxes.expect(newPasswordValid());
        change.Text1.userType(QString::fromUtf8("zwölfzeichen"));
        change.Befehl1.userClick();
    });
    EXPECT_EQ(storedBytes(), QByteArray("zw\xF6lfzeichen        "));
    EXPECT_EQ(core::state().Passwort_schritt, 0);
    EXPECT_EQ(core::state().Passwort_eingabe, QString()) << "the unload cleared the confirmation";
    EXPECT_EQ(form4Slot().loaded(), nullptr);

    // The entry window reads the new password at once; an empty OK does not open it.
    showFullConductor();
    {
        MessageBoxScript boxes;
        boxes.expect(kWrongPasswordGerman, dialogs::box::Critical, QStringLiteral("Falsches Passwort"),
                     dialogs::box::AnswerOk);
        enterPassword(window().Befehl7, QString());
    }
    enterPassword(window().Befehl7, QString::fromUtf8("ZWÖLFZEICHEN"));
    EXPECT_TRUE(window().Text1.visible());
}

TEST_F(PasswordChange, TwoEmptyEntriesStoreTheEmptyPassword) {
    MessageBoxScript boxes;
    boxes.expect(newPasswordValid());
    changeWith({QStringLiteral("geheim"), QString(), QString()});
    EXPECT_EQ(storedBytes(), QByteArray(20, ' '));
}

TEST_F(PasswordChange, AWrongCurrentPasswordEndsTheChange) {
    MessageBoxScript boxes;
    boxes.expect(kWrongPasswordGerman, dialogs::box::Critical, QStringLiteral("Falsches Passwort"),
                 dialogs::box::AnswerOk);
    changeWith({QStringLiteral("tamp")});
    EXPECT_EQ(storedBytes(), QByteArray("geheim              "));
    EXPECT_EQ(core::state().Passwort_schritt, 0);
}

TEST_F(PasswordChange, DifferentNewEntriesEndTheChangeAndTouchNothing) {
    MessageBoxScript boxes;
    boxes.expect(QString::fromUtf8("Zweite Eingabe des neuen Passwortes\r\n"
                                   "stimmt nicht mit der ersten Eingabe überein !"),
                 dialogs::box::Critical, kTitle, dialogs::box::AnswerOk);
    changeWith({QStringLiteral("geheim"), QStringLiteral("neu"), QStringLiteral("neu2")});
    EXPECT_EQ(storedBytes(), QByteArray("geheim              "));
    EXPECT_EQ(core::state().Passwort_schritt, 0);
    EXPECT_EQ(core::state().Meldungstext, QStringLiteral("Zweite Eingabe des neuen Passwortes\r\n"));
}

TEST_F(PasswordChange, EnglishPromptsAndMessages) {
    core::state().Sprache_Benutzeroberflaeche = kEnglish;
    MessageBoxScript boxes;
    boxes.expect(QStringLiteral("Second input for the new password\r\n"
                                "is not equal to the first input of the new password !"),
                 dialogs::box::Critical, QStringLiteral("Change password"), dialogs::box::AnswerOk);
    boxes.expect(QStringLiteral("The new password is valid from now !"), dialogs::box::Information,
                 QStringLiteral("Change password"), dialogs::box::AnswerOk);
    whileOpen<Form4>([this] { window().mPasswort_aendern.userChoose(); }, [](Form4& change) {
        EXPECT_EQ(change.caption(), QStringLiteral("Change password"));
        EXPECT_EQ(change.Bezeichnung1.caption(), QStringLiteral("Enter the presently valid password :"));
        EXPECT_EQ(change.Befehl2.caption(), QStringLiteral("Cancel"));
        change.Text1.userType(QStringLiteral("geheim"));
        change.Befehl1.userClick();
        EXPECT_EQ(change.Bezeichnung1.caption(), QStringLiteral("Enter the new password: "));
        change.Text1.userType(QStringLiteral("a"));
        change.Befehl1.userClick();
        EXPECT_EQ(change.Bezeichnung1.caption(),
                  QStringLiteral("Enter the new password a second time for confirmation: "));
        change.Text1.userType(QStringLiteral("b"));
        change.Befehl1.userClick();
    });
    changeWith({QStringLiteral("geheim"), QStringLiteral("x"), QStringLiteral("X")});
    EXPECT_EQ(storedBytes(), QByteArray("x                   "));
}

// Cancel at step 2 writes nothing; the next opening starts at step 0 again.
TEST_F(PasswordChange, CancelKeepsTheStepUntilTheWindowIsOpenedAgain) {
    whileOpen<Form4>([this] { window().mPasswort_aendern.userChoose(); }, [](Form4& change) {
        change.Text1.userType(QStringLiteral("geheim"));
        change.Befehl1.userClick();
        change.Text1.userType(QStringLiteral("neu"));
        change.Befehl1.userClick();
        change.Befehl2.userClick();
    });
    EXPECT_EQ(core::state().Passwort_schritt, 2);
    EXPECT_EQ(storedBytes(), QByteArray("geheim              "));
    whileOpen<Form4>([this] { window().mPasswort_aendern.userChoose(); }, [](Form4& change) {
        EXPECT_EQ(core::state().Passwort_schritt, 0);
        EXPECT_EQ(change.Bezeichnung1.caption(), QStringLiteral("Geben Sie das bisherige Passwort ein :"));
        change.Befehl2.userClick();
    });
}

// A missing file: the message, "tamp" as the current password, and the change creates the file.
TEST_F(PasswordChange, AnUnreadableFileIsCreatedByTheChange) {
    QFile::remove(passwordPath());
    MessageBoxScript boxes;
    boxes.expect(ExpectedBox{unreadableMessage(53)});
    boxes.expect(newPasswordValid());
    changeWith({QStringLiteral("tamp"), QStringLiteral("neu"), QStringLiteral("neu")});
    EXPECT_EQ(storedBytes(), QByteArray("neu                 "));
}

// "open.dat" a folder: unreadable (error 75), and the write fails without touching it.
TEST_F(PasswordChange, AFailedWriteIsReportedAndTheStepsEnd) {
    QFile::remove(passwordPath());
    ASSERT_TRUE(QDir().mkdir(passwordPath()));
    MessageBoxScript boxes;
    boxes.expect(ExpectedBox{unreadableMessage(75)});
    boxes.expect(QString::fromUtf8("Das neue Passwort konnte nicht gespeichert werden:\r\n") + passwordPath(),
                 dialogs::box::Critical, kTitle, dialogs::box::AnswerOk);
    changeWith({QStringLiteral("tamp"), QStringLiteral("neu"), QStringLiteral("neu")});
    EXPECT_TRUE(QFileInfo(passwordPath()).isDir());
    EXPECT_TRUE(QDir(passwordPath()).isEmpty());
    EXPECT_EQ(core::state().Passwort_schritt, 0);
    EXPECT_EQ(form4Slot().loaded(), nullptr);
}

// A pipe without a reader or an endless device as "open.dat": unreadable at
// once (error 70), and the change is refused as the writer refuses them (the
// device after reading as much of it as a file may hold).
TEST_F(PasswordChange, WhatIsNoPlainFileIsUnreadableAtOnceAndTheChangeIsRefused) {
    for (const bool pipe : {true, false}) {
        SCOPED_TRACE(pipe ? "pipe" : "endless device");
        QFile::remove(passwordPath());
        if (pipe) {
            testing::makeNoPlainFile(testing::NoPlainFile::Pipe, passwordPath());
        } else if (testing::deviceIn(QFileInfo(passwordPath()).path(), "/dev/zero", "open.dat") != passwordPath()) {
            // A link would have the writer lock beside the device it names.
            GTEST_SKIP() << "this system makes no device node in the test's folder";
        }
        QElapsedTimer clock;
        qint64 untilAsked = -1;
        MessageBoxScript boxes;
        boxes.expect(ExpectedBox{unreadableMessage(70), dialogs::box::Ok, dialogs::applicationTitle,
                                 dialogs::box::AnswerOk, [&] { untilAsked = clock.elapsed(); }});
        boxes.expect(QString::fromUtf8("Das neue Passwort konnte nicht gespeichert werden:\r\n") + passwordPath(),
                     dialogs::box::Critical, kTitle, dialogs::box::AnswerOk);
        clock.start();
        testing::millisecondsWithoutHang("the password change on open.dat no plain file", [this] {
            changeWith({QStringLiteral("tamp"), QStringLiteral("neu"), QStringLiteral("neu")});
        });
        EXPECT_GE(untilAsked, 0);
        EXPECT_LT(untilAsked, testing::kPromptAnswer.count()) << "the window's read of the file";
        EXPECT_FALSE(QFileInfo(passwordPath()).isFile());
        EXPECT_EQ(form4Slot().loaded(), nullptr);
    }
}

// A full disk, whatever step of the write it hits: the message, and the old password stays.
TEST_F(PasswordChange, AFullDiskKeepsTheOldPasswordFileAndSaysSo) {
    using Step = testing::FailingFileCalls::Step;
    for (const Step step : {Step::FirstWrite, Step::Flush, Step::Rename}) {
        SCOPED_TRACE(static_cast<int>(step));
        const QByteArray old = storedBytes();
        testing::FailingFileCalls disk(step);
        const ScopedFileCalls installed(disk);
        MessageBoxScript boxes;
        boxes.expect(QString::fromUtf8("Das neue Passwort konnte nicht gespeichert werden:\r\n") + passwordPath(),
                     dialogs::box::Critical, kTitle, dialogs::box::AnswerOk);
        changeWith({QStringLiteral("geheim"), QStringLiteral("neu"), QStringLiteral("neu")});
        EXPECT_TRUE(disk.failed());
        EXPECT_EQ(storedBytes(), old);
        EXPECT_EQ(QDir(QFileInfo(passwordPath()).path()).entryList({QStringLiteral("open.dat*")}, QDir::Files),
                  QStringList{QStringLiteral("open.dat")});
    }
}

// A password file too large to be one still gives its first record, but is not
// read whole to be written: the message, and the file stays as it is.
TEST_F(PasswordChange, AFileTooLargeKeepsItsPasswordAndSaysSo) {
    testing::growSparse(passwordPath());
    testing::ReadBytesCount count(passwordPath());
    const ScopedFileCalls installed(count);
    {
        MessageBoxScript boxes;
        boxes.expect(QString::fromUtf8("Das neue Passwort konnte nicht gespeichert werden:\r\n") + passwordPath(),
                     dialogs::box::Critical, kTitle, dialogs::box::AnswerOk);
        changeWith({QStringLiteral("geheim"), QStringLiteral("neu"), QStringLiteral("neu")});
    }
    EXPECT_LE(count.bytes, editing::kPasswordRecordLength) << "the record, and not a byte more";
    QFile file(passwordPath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.size(), testing::kTwentyMiB);
    EXPECT_EQ(file.read(20), QByteArray("geheim              "));
}

// A password file made read-only keeps the password it holds: the change is
// refused as a write into the file in place would be, and says so.
TEST_F(PasswordChange, AReadOnlyPasswordFileKeepsItsPasswordAndSaysSo) {
    const QByteArray old = storedBytes();
    ASSERT_TRUE(QFile::setPermissions(passwordPath(), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    const testing::FilePermissionsBindRoot asAnyUser;
    ASSERT_FALSE(testing::writable(passwordPath()));
    MessageBoxScript boxes;
    boxes.expect(QString::fromUtf8("Das neue Passwort konnte nicht gespeichert werden:\r\n") + passwordPath(),
                 dialogs::box::Critical, kTitle, dialogs::box::AnswerOk);
    changeWith({QStringLiteral("geheim"), QStringLiteral("neu"), QStringLiteral("neu")});
    EXPECT_EQ(storedBytes(), old);
    EXPECT_EQ(QDir(QFileInfo(passwordPath()).path())
                  .entryList({QStringLiteral("open.dat*"), QStringLiteral(".open.dat*")}, QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("open.dat")});
}

}  // namespace
}  // namespace zelvik::edit_test
