#include "password_fixture.h"

#include "editing/password_file.h"
#include "support/hang_guard.h"
#include "support/no_plain_file.h"
#include "support/read_bytes_count.h"

#include <QElapsedTimer>

namespace zelvik::edit_test {
namespace {

const QString kEnglishUnreadableLines = QStringLiteral(
    "Until now there isn't entered an individual password. Es wurde bisher kein eigenes Passwort vergeben !\n\r"
    "Please enter the standard password, shown in the userbook\n\r"
    "and change it after for your own safety !\n\r");

struct RecordCase {
    const char* password;  // UTF-8
    QByteArray bytes;
};

TEST(PasswordRecord, OneWindows1252ByteACharacterPaddedToTwenty) {
    const RecordCase cases[] = {
        {"abcdefghijkl", QByteArray("abcdefghijkl        ")},
        {"", QByteArray(20, ' ')},
        {"ä", QByteArray("\xE4") + QByteArray(19, ' ')},
        {"€ß", QByteArray("\x80\xDF") + QByteArray(18, ' ')},
        {"łx", QByteArray("?x") + QByteArray(18, ' ')},
        {"abcdefghijklmnopqrstuvwxyz", QByteArray("abcdefghijklmnopqrst")},
    };
    for (const RecordCase& c : cases) {
        SCOPED_TRACE(c.password);
        EXPECT_EQ(editing::passwordRecord(QString::fromUtf8(c.password)), c.bytes);
    }
}

struct ReadCase {
    const char* what;
    QByteArray bytes;
    const char* stored;  // UTF-8
};

TEST_F(PasswordTest, TheStoredPasswordIsReadWithoutItsBlanksInEitherEncoding) {
    const ReadCase cases[] = {
        {"padded", QByteArray("geheim              "), "geheim"},
        {"short file", QByteArray("abc"), "abc"},
        {"blanks around", QByteArray("  zwei worte        "), "zwei worte"},
        {"Windows-1252", QByteArray("p\xE4sswort\x80") + QByteArray(11, ' '), "pässwort€"},
        {"UTF-8", QByteArray("p\xC3\xA4sswort") + QByteArray(11, ' '), "pässwort"},
        {"only blanks", QByteArray(20, ' '), ""},
        {"longer file", QByteArray("erster              zweiter satz"), "erster"},
        {"NUL padding", QByteArray("ab") + QByteArray(18, '\0'), "ab"},
        {"NUL inside and blanks", QByteArray("a\0b", 3) + QByteArray(17, ' '), "a b"},
        {"NULs after the record", QByteArray("geheim") + QByteArray(14, ' ') + QByteArray(5, '\0'), "geheim"},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.what);
        storeBytes(c.bytes);
        editing::passwort_einlesen();
        EXPECT_EQ(core::state().Passwort_gespeichert, QString::fromUtf8(c.stored));
        EXPECT_EQ(core::state().Passwortdatei_pfad, passwordPath());
    }
}

TEST_F(PasswordTest, AMissingEmptyOrBlockedFileGivesTheMessageAndTheStandardPassword) {
    struct Case {
        const char* what;
        std::function<void()> prepare;
        int error;
    };
    const Case cases[] = {
        {"missing", [this] { QFile::remove(passwordPath()); }, 53},
        {"empty", [this] { storeBytes(QByteArray()); }, 53},
        {"NULs only", [this] { storeBytes(QByteArray(20, '\0')); }, 53},
        {"NULs and blanks only", [this] { storeBytes(QByteArray("  ") + QByteArray(18, '\0')); }, 53},
        {"a folder", [this] {
             QFile::remove(passwordPath());
             QDir().mkdir(passwordPath());
         }, 75},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.prepare();
        core::state().Passwort_gespeichert = QStringLiteral("alt");
        MessageBoxScript boxes;
        boxes.expect(unreadableMessage(c.error), dialogs::box::Ok, dialogs::applicationTitle,
                     dialogs::box::AnswerOk);
        editing::passwort_einlesen();
        EXPECT_EQ(core::state().Passwort_gespeichert, QStringLiteral("tamp"));
    }
    EXPECT_FALSE(QFileInfo(passwordPath()).isFile()) << "reading never creates the file";
}

TEST_F(PasswordTest, TheUnreadableMessageInEnglishAndNoneInAnotherLanguage) {
    QFile::remove(passwordPath());
    core::state().Sprache_Benutzeroberflaeche = kEnglish;
    {
        MessageBoxScript boxes;
        boxes.expect(unreadableMessage(53, kEnglishUnreadableLines), dialogs::box::Ok, dialogs::applicationTitle,
                     dialogs::box::AnswerOk);
        editing::passwort_einlesen();
        EXPECT_EQ(core::state().Meldungstext, unreadableMessage(53, kEnglishUnreadableLines));
    }
    core::state().Sprache_Benutzeroberflaeche = 0;
    core::state().Passwort_gespeichert = QStringLiteral("alt");
    editing::passwort_einlesen();
    EXPECT_EQ(core::state().Passwort_gespeichert, QStringLiteral("alt"));
}

// The message comes at every opening of a password window, and "tamp" opens the gate.
TEST_F(PasswordTest, WithAnUnreadableFileTheStandardPasswordOpensTheGate) {
    QFile::remove(passwordPath());
    showFullConductor();
    MessageBoxScript boxes;
    boxes.expect(unreadableMessage(53), dialogs::box::Ok, dialogs::applicationTitle,
                 dialogs::box::AnswerOk);
    boxes.expect(kWrongPasswordGerman, dialogs::box::Critical, QStringLiteral("Falsches Passwort"),
                 dialogs::box::AnswerOk);
    boxes.expect(unreadableMessage(53), dialogs::box::Ok, dialogs::applicationTitle,
                 dialogs::box::AnswerOk);
    enterPassword(window().Befehl7, QStringLiteral("geheim"));
    EXPECT_FALSE(window().Text1.visible());
    enterPassword(window().Befehl7, QStringLiteral("TAMP"));
    EXPECT_TRUE(window().Text1.visible());
}

// A pipe or an endless device as "open.dat" is as unreadable as a file the user
// may not read: the modify button asks at once, and "tamp" opens the gate.
TEST_F(PasswordTest, WhatIsNoPlainFileIsUnreadableAtOnceAndTheStandardPasswordOpensTheGate) {
    showFullConductor();
    for (const testing::NoPlainFile kind : testing::kNoPlainFiles) {
        SCOPED_TRACE(testing::nameOf(kind));
        QFile::remove(passwordPath());
        testing::makeNoPlainFile(kind, passwordPath());
        testing::ReadBytesCount count(passwordPath());
        const ScopedFileCalls installed(count);
        QElapsedTimer clock;
        qint64 untilAsked = -1;
        MessageBoxScript boxes;
        boxes.expect(ExpectedBox{unreadableMessage(70), dialogs::box::Ok, dialogs::applicationTitle,
                                 dialogs::box::AnswerOk, [&] { untilAsked = clock.elapsed(); }});
        clock.start();
        testing::millisecondsWithoutHang(std::string("the modify button on ") + testing::nameOf(kind),
                                         [this] { enterPassword(window().Befehl7, QStringLiteral("tamp")); });
        EXPECT_GE(untilAsked, 0);
        EXPECT_LT(untilAsked, testing::kPromptAnswer.count());
        EXPECT_EQ(count.opens, 0);
        EXPECT_TRUE(window().Text1.visible()) << "the edit has begun";
        window().Befehl8.userClick();
    }
}

}  // namespace
}  // namespace zelvik::edit_test
