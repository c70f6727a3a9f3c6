/*
 * Drives the window that shows and changes the company logo and the three address lines, from
 * opening it in the main window's menu to what ends up in the settings file. The window reads the
 * program state when it loads; a chosen logo waits in Firmenlogo_pfad_neu, and Confirm writes logo
 * and address to the state and the settings, while Back drops them. File dialogs and message boxes
 * are answered by scripts that must be set up before the click that needs them. Further tests
 * cover placement, languages, keyboard focus and logo files that cannot be loaded.
 */
#include "main_window/form1.h"
#include "print/logo_dialog.h"
#include "support/counted_file_calls.h"
#include "support/desktop_activation.h"
#include "support/file_dialog_answers.h"
#include "support/hang_guard.h"
#include "support/message_box_script.h"
#include "support/no_plain_file.h"
#include "support/program_fixture.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace zelvik {
namespace {

constexpr std::int16_t kGerman = 1;
constexpr std::int16_t kEnglish = 2;
constexpr std::int16_t kWindowMode = 2;
constexpr std::int16_t kEnter = 13;

// Gives each test a data folder with a logo, a known address and a visible main window, which the
// dialog places itself over in window mode.
class LogoDialog : public testing::ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        // The folder has to exist before bitmap() saves the logo into it.
        makeDataFolder();
        core::ProgramState& s = core::state();
        s.INI_Datei = iniPath();
        s.Datenordner = dataFolder();
        s.Sprache_Benutzeroberflaeche = kGerman;
        s.Vollbild_Option = kWindowMode;
        s.Firmenlogo_pfad = bitmap("firmlogo.bmp", 120, 40);
        // The blanks at the ends are deliberate: the window shows the lines trimmed, and Confirm
        // stores them with exactly one blank behind.
        s.Firmenadresse_Zeile1 = QStringLiteral("Leitungsbau Nord GmbH ");
        s.Firmenadresse_Zeile2 = QStringLiteral("  Am Mast 7 ");
        s.Firmenadresse_Zeile3 = QString();
        form1().show();
    }

    // The settings file as written, blanks at the ends of values included.
    QString iniText() const {
        QFile file(iniPath());
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    // Writes a plain bitmap into the data folder and returns its path. The tests tell logos apart
    // by their size, so a second logo needs other dimensions than 120 x 40. The check is an EXPECT
    // because an ASSERT cannot be used in a function that returns a value.
    QString bitmap(const char* name, int width, int height) const {
        QImage picture(width, height, QImage::Format_RGB32);
        picture.fill(Qt::darkBlue);
        const QString path = inDataFolder(QString::fromLatin1(name));
        EXPECT_TRUE(picture.save(path, "BMP"));
        return path;
    }

    // Opens the window from the main window's menu; `whileOpen` acts as the
    // user, then Back closes it unless the test closed it already.
    void openFromMenu(const std::function<void(Form8&)>& whileOpen) {
        const auto open = [] { form1().mFirmenlogo_anzeigen.userChoose(); };
        // The result 1 means the window was opened exactly once. After that the slot must be
        // empty, so that the next opening loads its values afresh from the program state.
        EXPECT_EQ(testing::withModalWindow<Form8>(open, whileOpen, &Form8::Command3), 1);
        EXPECT_EQ(form8Slot().loaded(), nullptr);
    }

    // The text names the click handler of Command2, so it fits only errors raised while a logo is
    // being chosen. The number appears twice in it.
    static QString unhandledError(int number) {
        const QString n = QString::number(number);
        return QStringLiteral("Error ") + n + QStringLiteral(" in form8_command2_click \r\nError ") + n +
               QStringLiteral(" at row 0 occured.\r\nPlease shut down program and start new\r\n"
                              "If this occures more often\r\nthen please contact the developer");
    }
    static testing::ExpectedBox unhandledErrorBox(int number) {
        return {unhandledError(number), dialogs::box::Ok + dialogs::box::Critical, QStringLiteral("Unhandled error"),
                dialogs::box::AnswerOk};
    }
};

TEST_F(LogoDialog, ShowsTheLogoAndTheTrimmedAddressOverTheMainWindowsCentre) {
    openFromMenu([](Form8& window) {
        EXPECT_EQ(window.caption(), QStringLiteral("Firmenlogo anzeigen u. ändern"));
        EXPECT_EQ(window.Command3.caption(), QStringLiteral("Zurück"));
        EXPECT_EQ(window.Picture1.picture().size(), QSize(120, 40));
        EXPECT_EQ(window.Text1.text(), QStringLiteral("Leitungsbau Nord GmbH"));
        EXPECT_EQ(window.Text2.text(), QStringLiteral("Am Mast 7"));
        EXPECT_EQ(window.Text3.text(), QString());
        const Form1& main = form1();
        // The centre lies 100 to the right of the main window's centre and 300 below it. The
        // tolerance of 1 absorbs the halving of odd sizes.
        EXPECT_NEAR(window.left() + window.width() / 2.0, main.left() + main.width() / 2.0 + 100, 1);
        EXPECT_NEAR(window.top() + window.height() / 2.0, main.top() + main.height() / 2.0 + 300, 1);
        EXPECT_EQ(window.activeControl(), &window.Command1);
    });
}

// Real keys: Enter in an address line moves on (no default button), Escape is
// Back and keeps nothing that was typed.
TEST_F(LogoDialog, EnterMovesOnAndEscapeIsBackWithoutStoring) {
    openFromMenu([](Form8& window) {
        // Emptied first, so that the typed text does not join the address already shown.
        window.Text1.setText(QString());
        window.Text1.userType(QStringLiteral("Nicht gespeichert"));
        QTest::keyClick(window.Text1.widget(), Qt::Key_Return);
        EXPECT_EQ(window.activeControl(), &window.Text2);
        QTest::keyClick(window.Text2.widget(), Qt::Key_Escape);
        EXPECT_FALSE(window.isLoaded());
    });
    // The key is still absent, so Escape wrote nothing at all, not even the old value.
    EXPECT_EQ(readIni("Seildatei", "Firmenadresse1"), QStringLiteral("<missing>"));
    EXPECT_EQ(core::state().Firmenadresse_Zeile1, QStringLiteral("Leitungsbau Nord GmbH "));
}

TEST_F(LogoDialog, CaptionsFollowTheInterfaceLanguageAndOtherwiseKeepTheDesign) {
    struct Case {
        std::int16_t language;
        const char* window;
        const char* confirm;
        const char* change;
        const char* back;
        const char* address;
        const char* logo;
    };
    const Case cases[] = {
        {kEnglish, "Modify company logo and address", "Confirm changes", "Change company logo", "Back",
         "Company address:", "Company logo:"},
        {3, "Firmenlogo anzeigen u. ändern", "Änderungen bestätigen", "Firmenlogo ändern", "&Zurück",
         "Firmenanschrift:", "Firmenlogo:"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        core::state().Sprache_Benutzeroberflaeche = c.language;
        Form8& window = form8Slot()();
        EXPECT_EQ(window.caption(), QString::fromUtf8(c.window));
        EXPECT_EQ(window.Command1.caption(), QString::fromUtf8(c.confirm));
        EXPECT_EQ(window.Command2.caption(), QString::fromUtf8(c.change));
        EXPECT_EQ(window.Command3.caption(), QString::fromUtf8(c.back));
        EXPECT_EQ(window.Label1.caption(), QString::fromUtf8(c.address));
        EXPECT_EQ(window.Label2.caption(), QString::fromUtf8(c.logo));
        // Captions are set while the window loads, so it has to be unloaded before the next
        // language can show.
        form8Slot().reset();
    }
}

TEST_F(LogoDialog, InFullScreenModeTheWindowSitsAHundredAndFiftyTwipsBelowTheScreensCentre) {
    // Must be set before the next line loads the window, which is when it is placed.
    core::state().Vollbild_Option = 1;
    const Form8& window = form8Slot()();
    EXPECT_EQ(window.left(), (system.screen.width() - window.width()) / 2);
    EXPECT_EQ(window.top(), (system.screen.height() - window.height()) / 2 + 150);
}

TEST_F(LogoDialog, ALogoThatCannotBeLoadedLeavesThePictureEmptyButTheAddressShows) {
    QFile broken(inDataFolder(QStringLiteral("broken.bmp")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    // BM is the signature a bitmap starts with, so here it is the content behind it that fails to
    // load.
    broken.write("BM no bitmap at all");
    broken.close();
    for (const char* path : {"missing.bmp", "nofolder/firmlogo.bmp", "broken.bmp"}) {
        SCOPED_TRACE(path);
        core::state().Firmenlogo_pfad = inDataFolder(QString::fromLatin1(path));
        const Form8& window = form8Slot()();
        EXPECT_TRUE(window.Picture1.picture().isNull());
        EXPECT_EQ(window.Text1.text(), QStringLiteral("Leitungsbau Nord GmbH"));
        // A failed logo must not cut the loading short: the address is filled in and the window is
        // still placed over the main window.
        EXPECT_NEAR(window.left() + window.width() / 2.0, form1().left() + form1().width() / 2.0 + 100, 1);
        form8Slot().reset();
    }
}

TEST_F(LogoDialog, ConfirmWithoutAChosenFileKeepsThePathAndStoresEveryLineWithABlank) {
    const QString logo = core::state().Firmenlogo_pfad;
    openFromMenu([](Form8& window) {
        window.Text2.setText(QString());
        window.Text3.userType(QStringLiteral("24103 Kiel"));
        window.Command1.userClick();
        // Confirm stores the values but leaves the window open; openFromMenu closes it with Back
        // afterwards.
        EXPECT_TRUE(window.isLoaded());
    });
    const core::ProgramState& s = core::state();
    EXPECT_EQ(s.Firmenlogo_pfad, logo);
    // The path is written to the settings even though no new logo was chosen.
    EXPECT_EQ(readIni("Seildatei", "Firmenlogo"), logo);
    EXPECT_EQ(s.Firmenadresse_Zeile1, QStringLiteral("Leitungsbau Nord GmbH "));
    // An emptied line is stored as a single blank, not as an empty value.
    EXPECT_EQ(s.Firmenadresse_Zeile2, QStringLiteral(" "));
    EXPECT_EQ(s.Firmenadresse_Zeile3, QStringLiteral("24103 Kiel "));
    // Checked in the raw text, because readIni returns values without their outer blanks and could
    // not show the one at the end.
    EXPECT_TRUE(iniText().contains(QStringLiteral("Firmenadresse1=Leitungsbau Nord GmbH \n"))) << iniText().toStdString();
    EXPECT_TRUE(iniText().contains(QStringLiteral("Firmenadresse2= \n")));
    EXPECT_TRUE(iniText().contains(QStringLiteral("Firmenadresse3=24103 Kiel \n")));
}

// Each address line stays one line of the settings file, in the code page its readers expect.
TEST_F(LogoDialog, ConfirmStoresAnAddressLineOfSeveralLinesOnOneInWindows1252) {
    openFromMenu([](Form8& window) {
        // The text has two kinds of line break and two letters, Ł and ź, that Windows-1252 does
        // not contain.
        window.Text1.setText(QStringLiteral("Kabel & Co.\r\nŁódź Süd\nHof"));
        window.Command1.userClick();
    });
    QFile settings(iniPath());
    ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
    // Compared as bytes, since iniText decodes UTF-8 and the single bytes for ó and ü are not
    // valid there.
    const QByteArray bytes = settings.readAll();
    // Both breaks become one blank each, and the two letters outside the code page become question
    // marks. The literal is split after each hex escape because the d that follows is itself a hex
    // digit and would be read as part of it.
    EXPECT_TRUE(bytes.contains("\nFirmenadresse1=Kabel & Co. ?\xF3" "d? S\xFC" "d Hof \n")) << bytes.toStdString();
    EXPECT_FALSE(bytes.contains("\nHof"));
}

// Another program reading the settings never finds a new logo beside an old address.
TEST_F(LogoDialog, ConfirmStoresTheLogoAndTheAddressInOneWrite) {
    // Written before the counter is installed, so that this write is not counted.
    writeIni("Seildatei", "Firmenadresse1", QStringLiteral("Alt "));
    testing::CountedFileCalls calls;
    // Declared after calls, so that it is destroyed first and the counter outlives its use.
    const ScopedFileCalls installed(calls);
    openFromMenu([](Form8& window) {
        window.Text1.setText(QString());
        window.Text1.userType(QStringLiteral("Neu"));
        window.Command1.userClick();
    });
    // Saving renames a finished file onto the settings path, so one rename means one write.
    // Storing logo and address separately would give 2, and a rename to any other path would add
    // an entry to the map.
    EXPECT_EQ(calls.renamesTo, (std::map<QString, int>{{iniPath(), 1}}));
    EXPECT_EQ(readIni("Seildatei", "Firmenadresse1"), QStringLiteral("Neu"));
    EXPECT_EQ(readIni("Seildatei", "Firmenlogo"), core::state().Firmenlogo_pfad);
}

TEST_F(LogoDialog, AChosenLogoShowsAtOnceAndIsStoredOnConfirm) {
    const QString chosen = bitmap("neu.bmp", 60, 30);
    testing::FileDialogAnswers files;
    // Answered without an extension; the stored path still ends in neu.bmp, in line with the
    // default extension in the request.
    files.answers.push_back(inDataFolder(QStringLiteral("neu")));
    openFromMenu([](Form8& window) {
        window.Command2.userClick();
        EXPECT_EQ(window.Picture1.picture().size(), QSize(60, 30));
        window.Command1.userClick();
    });
    ASSERT_EQ(files.requests.size(), 1u);
    const dialogs::FileDialogRequest& request = files.requests[0];
    // The logo is picked with a save dialog, although an existing file is wanted.
    EXPECT_TRUE(request.save);
    EXPECT_EQ(request.title, QStringLiteral("Verzeichnis für Firmenlogo-Bitmap festlegen ..."));
    EXPECT_EQ(request.filter, QStringLiteral("bmp-Dateien (*.bmp)|*.bmp"));
    EXPECT_EQ(request.filterIndex, 1);
    EXPECT_EQ(request.defaultExt, QStringLiteral("bmp"));
    // The initial folder is given as the full path of the current logo, file name included.
    EXPECT_EQ(request.initialFolder, inDataFolder(QStringLiteral("firmlogo.bmp")));
    EXPECT_EQ(request.fileName, inDataFolder(QStringLiteral("firmlogo.bmp")));
    EXPECT_EQ(core::state().Firmenlogo_pfad, chosen);
    EXPECT_EQ(readIni("Seildatei", "Firmenlogo"), chosen);
}

TEST_F(LogoDialog, AChosenLogoThenBackKeepsTheOldOneForTheNextOpening) {
    const QString old = core::state().Firmenlogo_pfad;
    bitmap("neu.bmp", 60, 30);
    testing::FileDialogAnswers files;
    files.answers.push_back(inDataFolder(QStringLiteral("neu.bmp")));
    // The new logo is only pending when Back unloads the window, so the choice goes with it.
    openFromMenu([](Form8& window) { window.Command2.userClick(); });
    EXPECT_EQ(core::state().Firmenlogo_pfad, old);
    EXPECT_EQ(readIni("Seildatei", "Firmenlogo"), QStringLiteral("<missing>"));
    // The old size shows that the second opening read the unchanged path again.
    openFromMenu([](Form8& window) { EXPECT_EQ(window.Picture1.picture().size(), QSize(120, 40)); });
}

TEST_F(LogoDialog, ALogoThatDoesNotLoadIsReportedAndNeverBecomesPending) {
    QFile broken(inDataFolder(QStringLiteral("broken.bmp")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("no picture");
    broken.close();
    const QString old = core::state().Firmenlogo_pfad;
    testing::FileDialogAnswers files;
    // The answers are used in this order: a file that is no picture gives error 481, a missing one
    // error 53, and a cancelled dialog no box. The boxes below have to follow the same order.
    files.answers.push_back(inDataFolder(QStringLiteral("broken.bmp")));
    files.answers.push_back(inDataFolder(QStringLiteral("noch-nicht-da.bmp")));
    files.answers.push_back(std::nullopt);
    testing::MessageBoxScript boxes;
    boxes.expect(unhandledErrorBox(481));
    boxes.expect(unhandledErrorBox(53));
    openFromMenu([](Form8& window) {
        window.Command2.userClick();
        window.Command2.userClick();
        window.Command2.userClick();
        EXPECT_EQ(window.Picture1.picture().size(), QSize(120, 40));
        // A path becomes pending only after its picture has loaded, so Confirm below finds nothing
        // new to store.
        EXPECT_EQ(window.Firmenlogo_pfad_neu, QString());
        window.Command1.userClick();
    });
    EXPECT_TRUE(boxes.allShown());
    EXPECT_EQ(core::state().Firmenlogo_pfad, old);
}

// A pipe or an endless device is no picture, at once: as the logo the window
// opens with the picture empty, and chosen in the file dialog it is reported.
TEST_F(LogoDialog, ALogoThatIsNoPlainFileIsNoPictureAtOnce) {
    const QString old = core::state().Firmenlogo_pfad;
    const std::vector<QString> chosen = testing::makeNoPlainFiles(dataFolder(), ".bmp");
    std::vector<QString> logos = chosen;
    // Reading this device never reaches an end, so code that loads the whole file first would hang
    // here. It is used only as the stored logo, not as an answer of the file dialog.
    logos.push_back(QStringLiteral("/dev/zero"));
    for (const QString& logo : logos) {
        SCOPED_TRACE(logo.toStdString());
        core::state().Firmenlogo_pfad = logo;
        QElapsedTimer clock;
        // Stays at -1 if the window never shows, which the check for 0 or more then catches.
        qint64 untilShown = -1;
        // The guard surrounds the whole opening, because a hang while loading would never reach
        // the time check below.
        testing::millisecondsWithoutHang("the logo window on " + logo.toStdString(), [&] {
            clock.start();
            openFromMenu([&](Form8& window) {
                untilShown = clock.elapsed();
                EXPECT_TRUE(window.Picture1.picture().isNull());
                EXPECT_EQ(window.Text1.text(), QStringLiteral("Leitungsbau Nord GmbH"));
            });
        });
        EXPECT_GE(untilShown, 0);
        EXPECT_LT(untilShown, testing::kPromptAnswer.count());
    }
    // The dialog part needs a logo that loads, or the picture size checked at its end would prove
    // nothing.
    core::state().Firmenlogo_pfad = old;
    testing::FileDialogAnswers files;
    for (const QString& path : chosen) files.answers.push_back(path);
    testing::MessageBoxScript boxes;
    // Two boxes and two clicks below match the two paths in chosen. If makeNoPlainFiles gave
    // another number, both would have to change with it.
    boxes.expect(unhandledErrorBox(481));
    boxes.expect(unhandledErrorBox(481));
    testing::millisecondsWithoutHang("the logo window's file dialog", [this] {
        openFromMenu([](Form8& window) {
            for (int choice = 0; choice < 2; ++choice) {
                QElapsedTimer clock;
                clock.start();
                window.Command2.userClick();
                // The time includes the file dialog and the error box, since both are answered
                // within the click.
                EXPECT_LT(clock.elapsed(), testing::kPromptAnswer.count());
            }
            EXPECT_EQ(window.Picture1.picture().size(), QSize(120, 40));
            EXPECT_EQ(window.Firmenlogo_pfad_neu, QString());
        });
    });
    EXPECT_TRUE(boxes.allShown());
}

// Real keys: the logo button pressed with Space; after the file dialog (a
// logo chosen, the dialog cancelled, a file that is no picture and its box)
// the window is active again once the desktop answers the program, and the
// button has the focus.
TEST_F(LogoDialog, AfterTheFileDialogTheWindowAndItsButtonHaveTheKeysAgain) {
    testing::FileDialogAnswers files;
    files.onShow = testing::dialogTakesTheActivation;
    // One answer for each way the dialog can end: a new logo, a cancel and a missing file with its
    // error box.
    files.answers = {bitmap("neu.bmp", 60, 20), std::nullopt, inDataFolder(QStringLiteral("fehlt.bmp"))};
    testing::MessageBoxScript boxes;
    testing::ExpectedBox missing = unhandledErrorBox(53);
    // The box takes the activation away as the file dialog does, so the window has to regain it
    // after the second of them too.
    missing.whenShown = testing::dialogTakesTheActivation;
    boxes.expect(missing);
    openFromMenu([&](Form8& window) {
        // A fatal failure inside a helper only leaves that helper; the wrapper ends this callback
        // as well.
        ASSERT_NO_FATAL_FAILURE(testing::pressOpeningFileDialogs(window.Command2, files, 3));
        // Neither the cancel nor the missing file replaces the logo chosen first.
        EXPECT_EQ(window.Picture1.picture().size(), QSize(60, 20));
        // The key goes to whatever has the focus, so the window closes only if the focus came back
        // to it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        EXPECT_FALSE(window.isLoaded());
    });
    EXPECT_TRUE(boxes.allShown());
}

TEST_F(LogoDialog, EnglishDialogTextsAndNoneForAnotherLanguage) {
    testing::FileDialogAnswers files;
    files.answers = {std::nullopt, std::nullopt};
    core::state().Sprache_Benutzeroberflaeche = kEnglish;
    openFromMenu([](Form8& window) { window.Command2.userClick(); });
    core::state().Sprache_Benutzeroberflaeche = 3;
    openFromMenu([](Form8& window) { window.Command2.userClick(); });
    ASSERT_EQ(files.requests.size(), 2u);
    EXPECT_EQ(files.requests[0].title, QStringLiteral("Select path and file name for company-logo bitmap ..."));
    EXPECT_EQ(files.requests[0].filter, QStringLiteral("bmp-files (*.bmp)|*.bmp"));
    // The captions fall back to the design in language 3, but the dialog's title and filter stay
    // empty.
    EXPECT_EQ(files.requests[1].title, QString());
    EXPECT_EQ(files.requests[1].filter, QString());
}

TEST_F(LogoDialog, AddressBoxesTakeFortyCharactersAndEnterWalksToConfirm) {
    openFromMenu([](Form8& window) {
        window.Text1.setText(QString());
        // The box accepts the first 40 characters and ignores the last one typed.
        window.Text1.userType(QString(41, QLatin1Char('x')));
        EXPECT_EQ(window.Text1.text(), QString(40, QLatin1Char('x')));
        window.Text1.userKey(kEnter);
        EXPECT_EQ(window.activeControl(), &window.Text2);
        window.Text2.userKey(kEnter);
        EXPECT_EQ(window.activeControl(), &window.Text3);
        window.Text3.userKey(kEnter);
        EXPECT_EQ(window.activeControl(), &window.Command1);
        // Enter on the focused button works as a click and stores the address.
        window.Command1.userKey(kEnter);
    });
    // The blank is added after the limit applies, so a full line is stored with 41 characters.
    EXPECT_EQ(core::state().Firmenadresse_Zeile1, QString(40, QLatin1Char('x')) + QLatin1Char(' '));
}

TEST_F(LogoDialog, AWindowTheDataSheetLoadedKeepsThatLoadsValuesWhenShownLater) {
    // As the data sheet does when it paints the logo.
    form8Slot()();
    core::state().Firmenadresse_Zeile1 = QStringLiteral("Neu ");
    openFromMenu([](Form8& window) { EXPECT_EQ(window.Text1.text(), QStringLiteral("Leitungsbau Nord GmbH")); });
}

}  // namespace
}  // namespace zelvik
