/*
 * Drives the print dialog through the main window's print button and checks what comes out:
 * finished jobs, PDF files, message boxes, the printer's orientation and the program state. The
 * dialogs are modal, so checks on an open window sit in callbacks that run while the button's
 * click is still on the stack, and checks on results follow once it has returned. The first
 * fixture prints with or without the preview; the second builds on it with the program's PDF
 * printer and scripted answers to the save dialog. The last tests make reading fail, by another
 * program's hold on the database file or by a spoilt value, and check that no incomplete printout
 * leaves. Program state, printer and finished jobs are reached through global functions, so passes
 * of a loop set them anew or take the jobs out before the next pass.
 */
#include "sheet_fixture.h"

#include "platform/db/idle_handles.h"
#include "platform/forms/form_manager.h"
#include "platform/forms/form_window.h"
#include "print/logo_dialog.h"
#include "print/print_dialog.h"
#include "print/print_preview.h"
#include "print/printer_select_dialog.h"
#include "support/fake_printers.h"
#include "support/database_file_layer.h"
#include "support/desktop_activation.h"
#include "support/file_dialog_answers.h"
#include "support/hang_guard.h"
#include "support/message_box_script.h"
#include "support/no_plain_file.h"
#include "support/other_program.h"
#include "support/pdf_tools.h"
#include "support/read_bytes_count.h"
#include "support/scripted_modal_loop.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QApplication>
#include <QGuiApplication>
#include <QTest>

#include <cmath>
#include <optional>

namespace zelvik::print_test {
namespace {

using browse_test::kConductorTable;
using browse_test::kEnglish;
using browse_test::kGerman;

// The texts are UTF-8 literals and go through fromUtf8, or the umlauts would not match; control
// names are plain ASCII and go through fromLatin1.
struct Caption {
    const char* control;  // nullptr: the window
    const char* german;
    const char* english;
};

// Captions are compared exactly, so the blank at the end of the German text of Option4 is part of
// what is expected.
constexpr Caption kCaptions[] = {
    {nullptr, "Ausdruck von ...", "Select printable data ..."},
    {"Command1", "Drucken", "Print"},
    {"Command2", "Abbrechen", "Cancel"},
    {"Option1", "Übersichts-Tabelle der aktuellen Seil-/Stromschienen-Tabelle bzw. -Abfrage",
     "Summary of the presently selected conductor table"},
    {"Option3", "Übersichts-Tabellen aller Seil-/Stromschienen-Tabellen",
     "Summary of all conductor tables within the database"},
    {"Option4", "Datenblatt des angezeigten Seiles / Stromschiene ", "Data sheet of the presently viewed conductor"},
};

// A null container stands for a control that sits directly on the window; the test turns it into
// an empty name and compares that with a control whose container() is null.
struct Design {
    const char* control;
    const char* container;
    forms::Bounds bounds;
};

// Numbers are left, top, width and height, counted from the container where there is one. Picture2
// starts at 3240, below the inner height of 2325 that the test expects, so it lies outside the
// part of the window the user sees.
constexpr Design kDesign[] = {
    {"Picture1", nullptr, {250, 180, 7980, 1450}},      {"Option4", "Picture1", {250, 50, 7000, 400}},
    {"Option1", "Picture1", {250, 500, 7560, 400}},     {"Option3", "Picture1", {250, 950, 7200, 400}},
    {"Command1", nullptr, {300, 1800, 1500, 375}},      {"Command2", nullptr, {1860, 1800, 1400, 375}},
    {"Picture2", nullptr, {495, 3240, 5100, 960}},
};

const QString kTableStatusGerman =
    QStringLiteral("Ausdruck: Tabelle der aktuellen Seiltabelle bzw. -Abfrage mit den wichtigsten Daten");
const QString kTableStatusEnglish = QStringLiteral("Printing: Summary of the presently selected conductor table");

// What the dialog showed when a message box came up during a printout.
class StatusAtBox : public browse_test::RecordedBoxes {
public:
    // Notes the state before passing the request on, while the printout that raised the box is
    // still running. A box that comes up with no dialog loaded adds no caption, so the number of
    // captions also tells how many boxes fell within the dialog's life.
    int present(const dialogs::MessageBoxRequest& request) override {
        if (const Form7* dialog = form7Slot().loaded()) {
            captions << dialog->caption();
            controlsShown = dialog->Picture1.visible() || dialog->Command1.visible() || dialog->Command2.visible();
        }
        return RecordedBoxes::present(request);
    }
    QStringList captions;
    // Starts as true so that a run in which no box came up fails the test's check for false. Each
    // further box overwrites it, so it tells the state at the last one.
    bool controlsShown = true;
};

class PrintDialog : public SheetTest {
protected:
    // The state is set before the record is shown and before the dialog is opened, which reads
    // these options. Tests that need other values change them afterwards.
    void SetUp() override {
        SheetTest::SetUp();
        core::ProgramState& s = core::state();
        // 2 is window mode, where the dialog stands over the main window; 1 is full screen, where
        // it stands in the middle of the screen.
        s.Vollbild_Option = 2;
        // 2 prints at once and 1 opens the preview first; with 0 the dialog's print button prints
        // nothing.
        s.Druckvorschau_Option = 2;
        // The path of the default logo is built from this folder, so a test that loses its logo
        // ends up with a path inside the temporary folder.
        s.Datenordner = folder.path();
        showRecord(kConductorTable, 1);
        // 1 is portrait and 2 is landscape. Several tests compare the orientation after a printout
        // with this start value.
        printing::printer().setOrientation(1);
    }

    // The user presses the print button and acts in the dialog; a preview
    // opened by it is closed with Back after `inPreview`.
    void pressPrint(const std::function<void(Form7&)>& inDialog,
                    const std::function<void(Form10b&)>& inPreview = {}) {
        testing::ScriptedModalLoop loop;
        // Called for each window that goes modal during the click. The window is told apart by its
        // type, since the preview opens while the dialog is still running, and so this handler is
        // entered again from within inDialog.
        loop.whileOpen = [&](forms::Form& form) {
            if (auto* preview = dynamic_cast<Form10b*>(&form)) {
                if (inPreview) inPreview(*preview);
                // inPreview may already have closed the window, so Back is chosen only on a
                // preview that is still loaded. Without Back an open preview would keep its modal
                // loop, and the click below would not return.
                if (preview->isLoaded()) preview->mback.userChoose();
            } else {
                // The cast to a reference throws std::bad_cast for a window that is neither the
                // preview nor this dialog, so an unexpected window cannot pass unnoticed.
                inDialog(dynamic_cast<Form7&>(form));
            }
        };
        // Returns only after the dialog and a preview opened by it are done, so callers may look
        // at jobs and state right after pressPrint.
        form1().Befehl6.userClick();
        // Every test that goes through here thereby also checks that the dialog was unloaded,
        // whether it printed, failed or was cancelled.
        EXPECT_EQ(form7Slot().loaded(), nullptr);
    }

    // Picks the printout (nullptr: the one selected at opening) and prints.
    void print(forms::OptionButton Form7::*option = nullptr) {
        // The option is a pointer to a member, because the dialog it belongs to does not exist
        // until the button is pressed; it is applied to the dialog once that is open.
        pressPrint([option](Form7& dialog) {
            if (option != nullptr) (dialog.*option).userClick();
            dialog.Command1.userClick();
        });
    }

    // QTemporaryDir deletes the folder with its contents when the fixture goes, so PDFs and
    // blockers left by a test need no clearing up.
    QTemporaryDir folder;
};

// Opens the dialog once in each language within the same test, so the second opening also shows
// that nothing stuck from the first.
TEST_F(PrintDialog, OpensWithItsDesignTheDataSheetSelectedAndCaptionsInTheInterfaceLanguage) {
    for (std::int16_t language : {kGerman, kEnglish}) {
        core::state().Sprache_Benutzeroberflaeche = language;
        pressPrint([language](Form7& dialog) {
            for (const Caption& row : kCaptions) {
                const QString expected = QString::fromUtf8(language == kGerman ? row.german : row.english);
                const QString shown = row.control ? dialog.findControl(QString::fromLatin1(row.control))->caption()
                                                  : dialog.caption();
                EXPECT_EQ(shown, expected) << (row.control ? row.control : "window");
            }
            for (const Design& row : kDesign) {
                const forms::Control* control = dialog.findControl(QString::fromLatin1(row.control));
                EXPECT_EQ(control->bounds(), row.bounds) << row.control;
                EXPECT_EQ(control->container() ? control->container()->name() : QString(),
                          QString::fromLatin1(row.container ? row.container : ""));
            }
            EXPECT_EQ(dialog.scaleWidth(), 8535);
            EXPECT_EQ(dialog.scaleHeight(), 2325);
            EXPECT_TRUE(dialog.Option4.value());
            EXPECT_FALSE(dialog.Option1.value() || dialog.Option3.value());
            // Leaves with another printout chosen and then cancels. The next pass expects Option4
            // again, so a choice that outlived the dialog would fail there.
            dialog.Option3.userClick();
            dialog.Command2.userClick();
        });
    }
}

TEST_F(PrintDialog, StandsOverTheMainWindowInWindowModeAndInTheScreensMiddleOtherwise) {
    form1().move(1500, 900, form1().width(), form1().height());
    pressPrint([](Form7& dialog) {
        const Form1& main = form1();
        // Half of the difference in size is added to the main window's position and the sum is
        // rounded. With a difference of 1001 and a left edge at 1500 this is 500.5 + 1500 =
        // 2000.5, which lround makes 2001.
        EXPECT_EQ(dialog.left(), std::lround((main.width() - dialog.width()) / 2.0 + main.left()));
        EXPECT_EQ(dialog.top(), std::lround((main.height() - dialog.height()) / 2.0 + main.top()));
        // Makes sure the move above took effect; with the main window still at 0 the two checks
        // before would say little about its position being used.
        EXPECT_EQ(main.left(), 1500);
        dialog.Command2.userClick();
    });
    core::state().Vollbild_Option = 1;
    pressPrint([this](Form7& dialog) {
        EXPECT_EQ(dialog.left(), (system.screen.width() - dialog.width()) / 2);
        EXPECT_EQ(dialog.top(), (system.screen.height() - dialog.height()) / 2);
        dialog.Command2.userClick();
    });
}

// The main window is moved away from the corner first, so a dialog found at 0, 0 was not placed
// over it.
TEST_F(PrintDialog, ALogoThatDoesNotLoadLeavesTheDialogWhereItWasMadeAndAMissingFolderTheDefaultLogoForLater) {
    core::ProgramState& s = core::state();
    form1().move(1500, 900, form1().width(), form1().height());
    const QString inFolder = folder.filePath(QStringLiteral("fehlt.bmp"));
    const QString missingFolder = folder.filePath(QStringLiteral("fehlt/logo.bmp"));
    // The order counts. The path is assigned anew in each pass, so the check after the loop sees
    // what the second logo, the one whose folder is missing, left behind.
    for (const QString& logo : {inFolder, missingFolder}) {
        s.Firmenlogo_pfad = logo;
        pressPrint([](Form7& dialog) {
            EXPECT_EQ(dialog.left(), 0);
            EXPECT_EQ(dialog.top(), 0);
            dialog.Command2.userClick();
        });
    }
    // The program itself has replaced the path in its state by the default one in the data folder;
    // the test only ever set the two paths above.
    EXPECT_EQ(s.Firmenlogo_pfad, folder.filePath(QStringLiteral("firmlogo.bmp")));
}

// A pipe or an endless device as the logo is no picture, at once: the dialog
// opens without it and the data sheet prints without it.
TEST_F(PrintDialog, ALogoThatIsNoPlainFileIsNoPictureAndTheSheetPrintsAtOnce) {
    core::ProgramState& s = core::state();
    s.Firmenlogo_Option = 1;
    std::vector<QString> logos = testing::makeNoPlainFiles(folder.path(), ".bmp");
    logos.push_back(QStringLiteral("/dev/zero"));
    for (const QString& logo : logos) {
        SCOPED_TRACE(logo.toStdString());
        s.Firmenlogo_pfad = logo;
        // Drops the logo window of the pass before. It would otherwise still be loaded, and the
        // checks below could not tell whether this pass had made it and asked it for the picture.
        form8Slot().reset();
        // The counter is declared before the object that installs it, so it is destroyed after it
        // and file calls never reach a counter that is gone. Both live for one logo only.
        testing::ReadBytesCount count(logo);
        const ScopedFileCalls installed(count);
        QElapsedTimer clock;
        // Stays at -1 if the dialog never opened, which the check for at least 0 then reports.
        qint64 untilShown = -1;
        const auto printWithoutTheLogo = [&] {
            clock.start();
            pressPrint([&](Form7& dialog) {
                // The time is taken when the dialog appears, so the limit below covers the loading
                // of the logo and leaves out the printing.
                untilShown = clock.elapsed();
                EXPECT_TRUE(dialog.Picture2.picture().isNull());
                dialog.Command1.userClick();
            });
        };
        // Opening a pipe with no writer can wait for ever, and a read from an endless device need
        // not end, so the whole printout runs under a guard instead of hanging the test run.
        testing::millisecondsWithoutHang("the print button with " + logo.toStdString(), printWithoutTheLogo);
        EXPECT_GE(untilShown, 0);
        EXPECT_LT(untilShown, testing::kPromptAnswer.count());
        // Not even an open is allowed, as with a pipe the open can already be what blocks.
        EXPECT_EQ(count.opens, 0);
        const std::vector<printing::FinishedJob> jobs = printing::takeFinishedJobs();
        ASSERT_EQ(jobs.size(), 1u);
        EXPECT_EQ(jobs[0].pages, 1);
        ASSERT_NE(form8Slot().loaded(), nullptr) << "the data sheet asked the logo window for its picture";
        EXPECT_TRUE(form8Slot().loaded()->Picture1.picture().isNull());
        // Unlike a logo whose folder is missing, a logo that is no plain file keeps its path in
        // the state.
        EXPECT_EQ(s.Firmenlogo_pfad, logo);
    }
}

TEST_F(PrintDialog, PrintPressedAtOnceSendsTheDataSheetAndSetsTheOrientationBack) {
    // Starts in landscape, so a portrait job followed by a printer in landscape again shows both
    // the change and its undoing.
    printing::printer().setOrientation(2);
    print();
    const std::vector<printing::FinishedJob> jobs = printing::takeFinishedJobs();
    // An ASSERT, since the lines after it index the first job. The finished jobs are taken out of
    // their list by the call, so a second call in the same test sees only later ones.
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(jobs[0].orientation, 1);
    EXPECT_EQ(jobs[0].pages, 1);
    EXPECT_EQ(printing::printer().orientation(), 2);
    // Druckmodus tells which printout ran: 4 for the data sheet, 1 for the overview of the shown
    // table and 3 for the overview of all tables.
    EXPECT_EQ(core::state().Druckmodus, 4);
    // Holds the orientation found before the printout, the one the printer was given back above.
    EXPECT_EQ(print::printState().Druckausrichtung_alt, 2);
}

TEST_F(PrintDialog, ThePreviewOpensBehindTheStatusAndLeavesThePrinterInPortrait) {
    core::state().Druckvorschau_Option = 1;
    for (std::int16_t language : {kGerman, kEnglish}) {
        core::state().Sprache_Benutzeroberflaeche = language;
        // Set anew in each pass, because the pass before has left the printer in portrait. Other
        // than when printing at once, landscape does not come back here.
        printing::printer().setOrientation(2);
        pressPrint([](Form7& dialog) { dialog.Command1.userClick(); },
                   [language](Form10b& preview) {
                       const Form7* dialog = form7Slot().loaded();
                       // An ASSERT in a lambda ends only the lambda. The preview is then closed
                       // without printing, and the check for one job after pressPrint ends the
                       // test.
                       ASSERT_NE(dialog, nullptr);
                       EXPECT_EQ(dialog->caption(),
                                 language == kGerman
                                     ? QStringLiteral("Ausdruck: Datenblatt des angezeigten Seiles ")
                                     : QStringLiteral("Printing: Data sheet of the presently viewed conductor with all data"));
                       EXPECT_FALSE(dialog->Picture1.visible() || dialog->Command1.visible() ||
                                    dialog->Command2.visible());
                       preview.mPrint.userChoose();
                   });
        const std::vector<printing::FinishedJob> jobs = printing::takeFinishedJobs();
        ASSERT_EQ(jobs.size(), 1u);
        EXPECT_EQ(jobs[0].orientation, 1);
        EXPECT_EQ(printing::printer().orientation(), 1);
    }
}

// pressPrint still runs its own check here, so the dialog also has to close although no job is
// made.
TEST_F(PrintDialog, AnyOtherPreviewOptionPrintsNothing) {
    core::state().Druckvorschau_Option = 0;
    print();
    EXPECT_TRUE(printing::takeFinishedJobs().empty());
}

TEST_F(PrintDialog, TheTableOverviewIsOneLandscapeJobAndThePrinterIsInPortraitAgain) {
    print(&Form7::Option1);
    const std::vector<printing::FinishedJob> jobs = printing::takeFinishedJobs();
    ASSERT_EQ(jobs.size(), 1u);
    // A finished job keeps the orientation it was printed with, so 2 here goes together with a
    // printer that is already back at 1.
    EXPECT_EQ(jobs[0].orientation, 2);
    EXPECT_EQ(printing::printer().orientation(), 1);
    EXPECT_EQ(core::state().Druckmodus, 1);
    EXPECT_EQ(print::printState().Druckausrichtung_alt, 1);
}

TEST_F(PrintDialog, WhileATableOverviewRunsTheDialogShowsOnlyItsStatusInTheInterfaceLanguage) {
    for (std::int16_t language : {kGerman, kEnglish}) {
        core::state().Sprache_Benutzeroberflaeche = language;
        // A table that vanished: its error box comes up while the printout runs.
        core::state().aktuelle_Tabelle = QStringLiteral("GIBT ES NICHT");
        // Made anew for each language, so it holds only the captions of one printout.
        StatusAtBox boxes;
        print(&Form7::Option1);
        // Comparing the whole list also demands that exactly one box came up while the dialog was
        // loaded.
        EXPECT_EQ(boxes.captions, QStringList({language == kGerman ? kTableStatusGerman : kTableStatusEnglish}));
        EXPECT_FALSE(boxes.controlsShown);
    }
}

TEST_F(PrintDialog, AllTablesPrintOneJobEachAndTheMainWindowBrowsesOnFromItsRecord) {
    core::ProgramState& s = core::state();
    // A copy, while s is a reference to the live state. The walk over all tables changes the
    // current table as it goes, so the values to compare with have to be saved beforehand.
    const core::ProgramState before = s;
    print(&Form7::Option3);
    const std::vector<printing::FinishedJob> jobs = printing::takeFinishedJobs();
    EXPECT_EQ(jobs.size(), 3u);
    EXPECT_EQ(printing::printer().orientation(), 1);
    EXPECT_EQ(s.Druckmodus, 3);
    EXPECT_EQ(s.aktuelle_Tabelle, before.aktuelle_Tabelle);
    EXPECT_EQ(s.SQL_Text, before.SQL_Text);
    EXPECT_EQ(s.Datensatzanzahl, before.Datensatzanzahl);
    EXPECT_EQ(s.Datensatzposition, before.Datensatzposition);
    EXPECT_EQ(form1().Bezeichnung57.caption(), kConductorTable);
    // Equal numbers in the state would not prove that the main window can still read its table.
    // Scrolling makes it fetch another record, whose designation shows that it belongs to the
    // table shown before.
    form1().HScroll1.userScroll(2);
    EXPECT_EQ(form1().Bezeichnung1.caption(), QStringLiteral("NULL-SEIL"));
}

TEST_F(PrintDialog, WhileAllTablesRunTheStatusNamesThemAndAWalkThatFindsNoTableLeavesLandscape) {
    // A file that vanished: the walk's error box comes up while it runs.
    core::state().Seildatei_pfad = folder.filePath(QStringLiteral("fehlt.mdb"));
    for (std::int16_t language : {kGerman, kEnglish}) {
        core::state().Sprache_Benutzeroberflaeche = language;
        printing::printer().setOrientation(1);
        StatusAtBox boxes;
        print(&Form7::Option3);
        // value(0) gives an empty string when no box came up, so the comparison fails instead of
        // reading past the end of the list. Only the first box is looked at here.
        EXPECT_EQ(boxes.captions.value(0), language == kGerman
                                               ? QStringLiteral("Ausdruck: Tabellen aller Seiltabellen mit den wichtigsten Daten")
                                               : QStringLiteral("Printing: Summary of all conductor tables within the database"));
        EXPECT_FALSE(boxes.controlsShown);
        EXPECT_TRUE(printing::takeFinishedJobs().empty());
        // Each pass starts in portrait, so the 2 comes from this printout: it had turned to
        // landscape and, having found no table, did not turn back.
        EXPECT_EQ(printing::printer().orientation(), 2);
    }
}

TEST_F(PrintDialog, CancelPrintsNothingAndChangesNothing) {
    printing::printer().setOrientation(2);
    core::state().Druckmodus = 1;
    // Set to 1 while the printer stands at 2, so a printout that began and saved the printer's
    // orientation would show as 2 in the check below.
    print::printState().Druckausrichtung_alt = 1;
    pressPrint([](Form7& dialog) {
        dialog.Option1.userClick();
        dialog.Command2.userClick();
    });
    EXPECT_TRUE(printing::takeFinishedJobs().empty());
    EXPECT_EQ(printing::printer().orientation(), 2);
    EXPECT_EQ(core::state().Druckmodus, 1);
    EXPECT_EQ(print::printState().Druckausrichtung_alt, 1);
}

// Real keys: no default button, so Enter on a printout does nothing; Escape
// is Cancel and prints nothing.
TEST_F(PrintDialog, EnterDoesNothingAndEscapeIsCancel) {
    pressPrint([](Form7& dialog) {
        dialog.Option1.userClick();
        QTest::keyClick(dialog.Option1.widget(), Qt::Key_Return);
        EXPECT_TRUE(dialog.isLoaded());
        QTest::keyClick(dialog.Option1.widget(), Qt::Key_Escape);
        // The form object is still there after Escape has unloaded it, so it can be asked within
        // the callback. Once the click has returned, the slot no longer gives it out.
        EXPECT_FALSE(dialog.isLoaded());
    });
    EXPECT_TRUE(printing::takeFinishedJobs().empty());
    EXPECT_EQ(printing::printer().orientation(), 1);
}

// The printouts are one option group: Tab enters it at the chosen one, the
// arrows choose as they move, and what Print prints is what the dot shows.
TEST_F(PrintDialog, TheArrowsChooseThePrintoutThatPrintPrints) {
    QStringList stops;
    pressPrint([&stops](Form7& dialog) {
        // Without an active window QApplication::focusWidget() is null and the keys below would
        // have no target.
        QApplication::setActiveWindow(dialog.window());
        // Sends the key to whichever control has the focus at that moment, as a keyboard does, and
        // then notes where the focus went.
        const auto press = [&](Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
            QTest::keyClick(QApplication::focusWidget(), key, modifiers);
            stops << dialog.activeControl()->name();
        };
        // The control that has the focus at opening, noted before any key; it is the first name in
        // the expected list.
        stops << dialog.activeControl()->name();
        press(Qt::Key_Down);
        press(Qt::Key_Down);
        EXPECT_TRUE(dialog.Option3.value());
        EXPECT_FALSE(dialog.Option4.value() || dialog.Option1.value());
        // Tab leaves the group for the print button, Shift+Tab goes back to the chosen Option3 and
        // not to the first or last option, and Tab leads to the print button again.
        press(Qt::Key_Tab);
        press(Qt::Key_Tab, Qt::ShiftModifier);
        press(Qt::Key_Tab);
        // Sent without the helper, because Space presses the print button and the dialog is gone
        // afterwards, so there is no active control left to note.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    });
    EXPECT_EQ(stops.join(QLatin1Char(' ')), QStringLiteral("Option4 Option1 Option3 Command1 Option3 Command1"));
    EXPECT_EQ(printing::takeFinishedJobs().size(), 3u) << "one job a table";
    EXPECT_EQ(core::state().Druckmodus, 3);
}

TEST_F(PrintDialog, WithoutAPrinterEachPrintoutIsRefusedOnceAndTheMainWindowGoesOn) {
    testing::FakePrinters none;
    // Sends jobs to the current printer. With no printer there, the error has to arise when the
    // printout asks for one.
    printing::routeJobs(printing::JobRoute::Device);
    // The data sheet's mode. Had a refused overview stored its own mode, the check at the end
    // would find 1 or 3.
    core::state().Druckmodus = 4;
    for (forms::OptionButton Form7::*option : {&Form7::Option4, &Form7::Option1, &Form7::Option3}) {
        // A new script for each printout: both boxes have to come up once for each of them, first
        // the question about the printer and then the error.
        testing::MessageBoxScript boxes;
        boxes.expect(QStringLiteral("Ist der Drucker angeschlossen bzw. eingeschaltet ?"), dialogs::box::Ok,
                     dialogs::applicationTitle, dialogs::box::AnswerOk);
        boxes.expect(QStringLiteral("Error 482 in MODUL_Print.Form7_Command1_Click\r\n"),
                     dialogs::box::Ok + dialogs::box::Critical, QStringLiteral(" Drucker-Fehler"), dialogs::box::AnswerOk);
        print(option);
        EXPECT_TRUE(boxes.allShown());
    }
    EXPECT_TRUE(printing::takeFinishedJobs().empty());
    EXPECT_EQ(printing::printer().orientation(), 1);
    EXPECT_EQ(core::state().Druckmodus, 4);
    form1().HScroll1.userScroll(2);
    EXPECT_EQ(form1().Bezeichnung1.caption(), QStringLiteral("NULL-SEIL"));
}

TEST_F(PrintDialog, ASheetThePrinterRefusesAtItsEndIsReportedAndNothingIsSent) {
    // The route numbers its files, so the first job of sheet.pdf goes to sheet-1.pdf, the name the
    // folder below takes. Other than with no printer at all, the sheet is drawn and fails only
    // when the job ends.
    printing::routeJobs(printing::JobRoute::PdfFiles, folder.filePath(QStringLiteral("sheet.pdf")));
    // The job's file cannot be written: a folder stands in its place.
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("sheet-1.pdf")));
    testing::MessageBoxScript boxes;
    boxes.expect(QStringLiteral("Ist der Drucker angeschlossen bzw. eingeschaltet ?"), dialogs::box::Ok,
                 dialogs::applicationTitle, dialogs::box::AnswerOk);
    boxes.expect(QStringLiteral("Error 482 in MODUL_Print.Form7_Command1_Click\r\n"),
                 dialogs::box::Ok + dialogs::box::Critical, QStringLiteral(" Drucker-Fehler"), dialogs::box::AnswerOk);
    print();
    EXPECT_TRUE(boxes.allShown());
    EXPECT_TRUE(printing::takeFinishedJobs().empty());
    // The failed job has to be dropped; one left open would take up the pages of the next
    // printout.
    EXPECT_FALSE(printing::printer().hasJob());
}

// A machine with no printer installed: the program's PDF printer is the current one.
class PrintDialogOnPdfPrinter : public PrintDialog {
protected:
    // The base class has set the orientation of the printer that was current then. The choice of
    // printer is made anew only after pdfPrinter is set, and the new current printer then gets its
    // own start orientation.
    void SetUp() override {
        PrintDialog::SetUp();
        noneInstalled.pdfPrinter = true;
        printing::resetCurrentPrinter();
        printing::printer().setOrientation(1);
        printing::routeJobs(printing::JobRoute::Device);
    }

    // Prints the printout, from the preview's print menu where `fromPreview`.
    void printOut(forms::OptionButton Form7::*option, bool fromPreview) {
        // Only the data sheet is printed with fromPreview as true in this document's cases; both
        // ways click the same print button and differ in this option alone.
        core::state().Druckvorschau_Option = fromPreview ? 1 : 2;
        pressPrint(
            [option](Form7& dialog) {
                (dialog.*option).userClick();
                dialog.Command1.userClick();
            },
            [this](Form10b& preview) {
                // Drawing the preview must not ask for a file. The check looks at the whole list
                // of requests, so a test with several printouts has to clear it before each call
                // that uses the preview.
                EXPECT_TRUE(files.requests.empty()) << "asked while the preview only drew";
                preview.mPrint.userChoose();
            });
    }

    // Lists plain files only. Folders made by a test are not in it, and neither are hidden files,
    // which a test has to ask for separately.
    QStringList filesInFolder() const { return QDir(folder.path()).entryList(QDir::Files); }

    testing::FakePrinters noneInstalled;
    // Records each request and answers the save dialogs one after another from its list;
    // std::nullopt is the user's Cancel.
    testing::FileDialogAnswers files;
};

// One row for each printout and way of printing, shared by the tests of saving, cancelling and
// failing, so a new row also changes their totals, such as the number of cursor looks.
struct PdfPrintoutCase {
    const char* name;
    forms::OptionButton Form7::*option;
    bool fromPreview;
    const char* proposedName;
    int pages;
    double pageWidthPoints;
};

// A4 in points, rounded: 210 mm / 25.4 * 72 = 595.3 and 297 mm / 25.4 * 72 = 841.9. The test
// allows a difference of 1.0.
constexpr double kPortraitWidth = 595.0;
constexpr double kLandscapeWidth = 842.0;

// The record's designation is 243-AL1/39-ST1A; the slash cannot stand in a file name and becomes
// an underscore. The overview of all tables makes one page for each of the three tables, all in
// the one file.
const PdfPrintoutCase kPdfPrintouts[] = {
    {"data sheet at once", &Form7::Option4, false, "243-AL1_39-ST1A.pdf", 1, kPortraitWidth},
    {"data sheet from the preview", &Form7::Option4, true, "243-AL1_39-ST1A.pdf", 1, kPortraitWidth},
    {"overview of the shown table", &Form7::Option1, false, "LEITER A.pdf", 1, kLandscapeWidth},
    {"overview of all tables", &Form7::Option3, false, "Seildatenbank.pdf", 3, kLandscapeWidth},
};

TEST_F(PrintDialogOnPdfPrinter, EachPrintoutWritesEveryPageIntoThePdfTheUserNamedWithNoBox) {
    for (const PdfPrintoutCase& printout : kPdfPrintouts) {
        SCOPED_TRACE(printout.name);
        files.requests.clear();
        const QString target = folder.filePath(QStringLiteral("ausdruck.pdf"));
        files.answers = {target};
        printOut(printout.option, printout.fromPreview);
        // One question for the whole printout, also for the three jobs of the overview of all
        // tables.
        ASSERT_EQ(files.requests.size(), 1u);
        EXPECT_EQ(files.requests[0].title, QStringLiteral("PDF-Datei speichern"));
        EXPECT_EQ(dialogs::toQtFilter(files.requests[0].filter), QStringLiteral("PDF-Dateien (*.pdf)"));
        EXPECT_EQ(files.requests[0].fileName, QString::fromUtf8(printout.proposedName));
        const std::vector<testing::PdfPage> pages = testing::readPdfWords(target);
        ASSERT_EQ(pages.size(), static_cast<std::size_t>(printout.pages));
        for (const testing::PdfPage& page : pages) EXPECT_NEAR(page.width, printout.pageWidthPoints, 1.0);
        EXPECT_EQ(printing::printer().orientation(), 1);
        printing::takeFinishedJobs();
        // The next pass writes to the same name and must not find or read this file. That the
        // removal succeeds is needed for its result to count.
        ASSERT_TRUE(QFile::remove(target));
    }
}

TEST_F(PrintDialogOnPdfPrinter, InEnglishTheDialogAndTheAllTablesNameAreEnglish) {
    core::state().Sprache_Benutzeroberflaeche = kEnglish;
    files.answers = {folder.filePath(QStringLiteral("all.pdf"))};
    // Only this printout has a proposed name that depends on the language; the others are named
    // after the record or the table.
    printOut(&Form7::Option3, false);
    ASSERT_EQ(files.requests.size(), 1u);
    EXPECT_EQ(files.requests[0].title, QStringLiteral("Save PDF file"));
    EXPECT_EQ(dialogs::toQtFilter(files.requests[0].filter), QStringLiteral("PDF files (*.pdf)"));
    EXPECT_EQ(files.requests[0].fileName, QStringLiteral("Conductor database.pdf"));
}

TEST_F(PrintDialogOnPdfPrinter, CancelInTheSaveDialogPrintsNothingAndShowsNoBox) {
    for (const PdfPrintoutCase& printout : kPdfPrintouts) {
        SCOPED_TRACE(printout.name);
        files.requests.clear();
        // Set again for each printout, with one answer only, since one question is all that should
        // come.
        files.answers = {std::nullopt};
        printOut(printout.option, printout.fromPreview);
        // All tables ask once, at their first job, and stop there.
        EXPECT_EQ(files.requests.size(), 1u);
        EXPECT_TRUE(printing::takeFinishedJobs().empty());
        EXPECT_EQ(filesInFolder(), QStringList());
        EXPECT_EQ(printing::printer().orientation(), 1);
        EXPECT_FALSE(printing::printer().hasJob());
    }
}

// Real keys: the table overview printed from the keyboard; whether the file
// was saved or the dialog cancelled, the print window goes and the main
// window is the one in front: once the desktop activates it, its print
// button has the focus.
TEST_F(PrintDialogOnPdfPrinter, AfterTheSaveDialogTheMainWindowsPrintButtonHasTheKeys) {
    // The save dialog takes the activation as a real one would, so the main window does not simply
    // still have the focus when the printout ends.
    files.onShow = testing::dialogTakesTheActivation;
    for (const bool saved : {true, false}) {
        SCOPED_TRACE(saved ? "saved" : "cancelled");
        // std::optional is written out because a plain QString and std::nullopt have no common
        // type for the conditional expression.
        files.answers = {saved ? std::optional(folder.filePath(QStringLiteral("liste.pdf"))) : std::nullopt};
        Form1& main = form1();
        QApplication::setActiveWindow(main.window());
        main.Befehl6.setFocus();
        pressPrint([](Form7& dialog) {
            QApplication::setActiveWindow(dialog.window());
            // Down moves from Option4 to Option1, Tab goes on to the print button and Space
            // presses it. The focus widget is asked for again with each key, as each key moves it.
            for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Tab, Qt::Key_Space})
                QTest::keyClick(QApplication::focusWidget(), key);
        });
        EXPECT_EQ(files.requests.size(), 1u);
        testing::desktopAnswersTheProgram();
        EXPECT_EQ(forms::activeForm(), &main);
        QApplication::setActiveWindow(main.window());
        EXPECT_EQ(QApplication::focusWidget(), main.Befehl6.widget());
        // Shows that both passes took their own way, one job when saved and none when cancelled.
        // It also empties the list for the next pass.
        EXPECT_EQ(printing::takeFinishedJobs().size(), saved ? 1u : 0u);
        files.requests.clear();
    }
}

TEST_F(PrintDialogOnPdfPrinter, AFolderThatTakesNoFileGivesThePrinterErrorNamingTheFileAndNothingElse) {
    // A plain file where the folder should be: no one can write there.
    QFile blocker(folder.filePath(QStringLiteral("kein-ordner")));
    // Opening for writing creates the file, and nothing needs to be put into it. A path that leads
    // through a plain file cannot be opened whatever rights the user has.
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString target = folder.filePath(QStringLiteral("kein-ordner/ausdruck.pdf"));
    for (const PdfPrintoutCase& printout : kPdfPrintouts) {
        SCOPED_TRACE(printout.name);
        files.requests.clear();
        files.answers = {target};
        testing::MessageBoxScript boxes;
        // The script expects this box alone. The question about the printer and error 482, which a
        // missing printer gives, must not follow it.
        boxes.expect(QStringLiteral("Die Datei\r\n") + target +
                         QStringLiteral("\r\nkonnte nicht geschrieben werden !\r\nDer Ordner existiert nicht."),
                     dialogs::box::Ok + dialogs::box::Critical, dialogs::applicationTitle, dialogs::box::AnswerOk);
        printOut(printout.option, printout.fromPreview);
        EXPECT_TRUE(boxes.allShown());
        // No job counts as finished, all tables' collected ones included.
        EXPECT_TRUE(printing::takeFinishedJobs().empty());
        // Only the blocker remains, so no part of a PDF was left in the folder instead.
        EXPECT_EQ(filesInFolder(), QStringList{QStringLiteral("kein-ordner")});
    }
}

TEST_F(PrintDialogOnPdfPrinter, EachDialogProposesThePrintoutBeingMadeInTheLanguageOfTheMoment) {
    std::vector<dialogs::FileDialogRequest> asked;
    const auto printSheet = [&](bool fromPreview) {
        files.requests.clear();
        files.answers = {std::nullopt};
        printOut(&Form7::Option4, fromPreview);
        // Ends only the lambda when it fails, leaving one request fewer in asked; the size is
        // therefore checked again before the list is indexed.
        ASSERT_EQ(files.requests.size(), 1u);
        asked.push_back(files.requests[0]);
    };
    printSheet(false);
    // The table chooser, then an empty table: no record shown, its table's name.
    core::state().Sprache_Benutzeroberflaeche = kEnglish;
    SheetTest::showRecord(browse_test::kEmptyTable, 0);
    // The file name expected for this sheet rests on there being no record, so the test stops here
    // if the table has one.
    ASSERT_EQ(core::state().Datensatzanzahl, 0);
    printSheet(false);
    // The preview's drawing proposes nothing; its print the shown sheet's name.
    core::state().Sprache_Benutzeroberflaeche = kGerman;
    // The empty table is still the shown one, so the preview's print proposes its name too, while
    // the title of the dialog is German again.
    printSheet(true);
    ASSERT_EQ(asked.size(), 3u);
    EXPECT_EQ(asked[0].fileName, QStringLiteral("243-AL1_39-ST1A.pdf"));
    EXPECT_EQ(asked[1].fileName, QStringLiteral("LEER.pdf"));
    EXPECT_EQ(asked[1].title, QStringLiteral("Save PDF file"));
    EXPECT_EQ(asked[2].fileName, QStringLiteral("LEER.pdf"));
    EXPECT_EQ(asked[2].title, QStringLiteral("PDF-Datei speichern"));
}

TEST_F(PrintDialogOnPdfPrinter, ADesignationGivesItsNameWithoutBlanksAroundOrLeadingDots) {
    const struct {
        const char* designation;
        const char* proposed;
    } cases[] = {
        {"  AL_ST 240_40  ", "AL_ST 240_40.pdf"},
        {"..versteckt", "versteckt.pdf"},
        {" . .x", "x.pdf"},
        // Nothing left of it: the table's name.
        {"", "EINZEL 4.pdf"},
        {" .. ", "EINZEL 5.pdf"},
    };
    int table = 0;
    for (const auto& row : cases) {
        SCOPED_TRACE(row.designation);
        // The table number grows with the row, so each designation gets a table of its own. The
        // fourth row is in EINZEL 4 and the fifth in EINZEL 5, the names these two rows expect;
        // moving rows means changing them.
        showOnlyRecord({{"Bezeichnung1", QString::fromUtf8(row.designation)}}, 1,
                       QStringLiteral("EINZEL %1").arg(++table));
        files.requests.clear();
        files.answers = {std::nullopt};
        printOut(&Form7::Option4, false);
        ASSERT_EQ(files.requests.size(), 1u);
        EXPECT_EQ(files.requests[0].fileName, QString::fromUtf8(row.proposed));
    }
}

TEST_F(PrintDialogOnPdfPrinter, TheTestPrintsNameGoesNoFurtherThanTheTestPrint) {
    // Two questions are cancelled in turn, first the test print's and then the sheet's.
    files.answers = {std::nullopt, std::nullopt};
    browse_test::RecordedBoxes boxes;
    core::state().Druckvorschau_Option = 1;
    // Has its own loop because pressPrint would take the printer window for the dialog and its
    // cast would throw.
    testing::ScriptedModalLoop loop;
    // The windows nest: the dialog's print button opens the preview, the preview's printer menu
    // opens the printer window, and each is handled while the one before waits. The test print is
    // therefore finished before the preview prints the sheet.
    loop.whileOpen = [](forms::Form& form) {
        if (auto* choice = dynamic_cast<frm_printer_select*>(&form)) {
            choice->cmdTestPrint.userClick();
            choice->cmdClose.userClick();
        } else if (auto* preview = dynamic_cast<Form10b*>(&form)) {
            preview->mDruckereinrichtung.userChoose();
            preview->mPrint.userChoose();
            preview->mback.userChoose();
        } else {
            dynamic_cast<Form7&>(form).Command1.userClick();
        }
    };
    form1().Befehl6.userClick();
    ASSERT_EQ(files.requests.size(), 2u);
    EXPECT_EQ(files.requests[0].fileName, QStringLiteral("Testausdruck.pdf"));
    // A name kept from the test print would show up here as Testausdruck.pdf.
    EXPECT_EQ(files.requests[1].fileName, QStringLiteral("243-AL1_39-ST1A.pdf"));
}

// Whether the cursor was the hourglass over the windows that print, and over
// nothing else, whenever the printout waited for the user.
struct CursorsWhileWaiting {
    // A window that is not loaded counts as having no hourglass, so look() also reports a print
    // dialog that is already gone while the user is being asked.
    static bool hourglassOver(const forms::Form* form) {
        return form != nullptr && form->window() != nullptr && form->window()->cursor().shape() == Qt::WaitCursor;
    }
    void look() {
        ++looks;
        // An override cursor applies to the whole application, so it would put the hourglass over
        // the save dialog and the box as well. The printing windows have to carry it themselves.
        if (QGuiApplication::overrideCursor() != nullptr) ++overridden;
        if (!hourglassOver(form7Slot().loaded())) ++dialogWithoutHourglass;
        // The preview is judged only if it is loaded, since a printout made at once has none.
        if (const Form10b* preview = form10bSlot().loaded(); preview != nullptr && !hourglassOver(preview))
            ++previewWithoutHourglass;
    }
    // Counted because the other three are expected to be 0 and would be so too if nobody had ever
    // looked.
    int looks = 0;
    int overridden = 0;
    int dialogWithoutHourglass = 0;
    int previewWithoutHourglass = 0;
};

class CursorAtBox : public browse_test::RecordedBoxes {
public:
    // Keeps a reference only, so the counters have to be declared before this object and outlive
    // it.
    explicit CursorAtBox(CursorsWhileWaiting& cursors) : cursors_(cursors) {}
    int present(const dialogs::MessageBoxRequest& request) override {
        // Looks before the box is handed on and answered, while the printout still waits for it.
        cursors_.look();
        return RecordedBoxes::present(request);
    }

private:
    CursorsWhileWaiting& cursors_;
};

TEST_F(PrintDialogOnPdfPrinter, TheSaveDialogAndTheFailureBoxShowTheArrowThePrintingWindowsTheHourglass) {
    CursorsWhileWaiting cursors;
    files.onShow = [&cursors] { cursors.look(); };
    CursorAtBox boxes(cursors);
    for (const PdfPrintoutCase& printout : kPdfPrintouts) {
        SCOPED_TRACE(printout.name);
        files.requests.clear();
        // The folder fehlt does not exist, so each printout asks for a file, fails to write it and
        // shows its box; both moments are looked at.
        files.answers = {folder.filePath(QStringLiteral("fehlt/ausdruck.pdf"))};
        printOut(printout.option, printout.fromPreview);
    }
    // Four printouts with one save dialog and one box each make 4 * 2 = 8.
    EXPECT_EQ(cursors.looks, 8) << "a save dialog and a failure box a printout";
    EXPECT_EQ(cursors.overridden, 0);
    EXPECT_EQ(cursors.dialogWithoutHourglass, 0);
    EXPECT_EQ(cursors.previewWithoutHourglass, 0);
    // No override cursor may be left over once all printouts have ended.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(PrintDialogOnPdfPrinter, AfterAFailedWriteTheNextDialogProposesTheFolderWrittenToBefore) {
    const QString used = folder.filePath(QStringLiteral("ablage"));
    ASSERT_TRUE(QDir().mkpath(used));
    browse_test::RecordedBoxes boxes;
    // The first printout is saved into ablage, the second fails in a folder that does not exist,
    // and the third is cancelled, as only its request matters.
    files.answers = {used + QStringLiteral("/eins.pdf"), folder.filePath(QStringLiteral("fehlt/zwei.pdf")),
                     std::nullopt};
    for (int printout = 0; printout < 3; ++printout) printOut(&Form7::Option4, false);
    ASSERT_EQ(files.requests.size(), 3u);
    EXPECT_EQ(files.requests[1].initialFolder, used);
    // Asked after the failed write: the folder is remembered when a file was written, so fehlt
    // does not replace ablage.
    EXPECT_EQ(files.requests[2].initialFolder, used);
    EXPECT_EQ(boxes.shown.size(), 1u);
}

// Another program that takes the database file for itself, readers shut out,
// and holds it beyond the program's wait until release().
class FileHeldByAnotherProgram {
public:
    // Builds the other program in place inside the optional, so that release() can end it before
    // this object goes. The file is not held until take() is called.
    explicit FileHeldByAnotherProgram(const QString& path) : other_(std::in_place, path) {}
    void take() {
        // In SQLite the exclusive locking mode keeps the lock between transactions, and BEGIN
        // EXCLUSIVE takes it at once instead of at the first write.
        other_->execute("PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE;");
        taken_ = true;
    }
    // Stays true after release(). It tells whether the file was ever taken, which lets a caller
    // take it just once and lets a test check it afterwards.
    bool taken() const { return taken_; }
    // Its end lets the file go.
    void release() { other_.reset(); }

private:
    std::optional<testing::OtherProgram> other_;
    bool taken_ = false;
};

// whenShown runs when the box comes up; a test uses it to let the file go at that moment, so that
// what the program does after the error can read again.
testing::ExpectedBox fileInUse(const QString& procedure, std::function<void()> whenShown = {}) {
    return {QStringLiteral("Error 3045 in ") + procedure +
                QStringLiteral("\r\nDatei / Dateiname wird in anderer Sitzung bereits verwendet.\r\n"
                               "Bitte beenden Sie zunächst diese Sitzung ! \r\n"),
            dialogs::box::Ok, dialogs::applicationTitle, dialogs::box::AnswerOk, std::move(whenShown)};
}

struct SheetRead {
    const char* name;
    bool fromPreview;
    bool held;  // another program holds the file; else the shown table is empty
};

// GoogleTest finds this by argument-dependent lookup and prints the name for a parameter in place
// of its raw bytes.
void PrintTo(const SheetRead& sheet, std::ostream* out) { *out << sheet.name; }

// The names become part of the test names, where GoogleTest takes only letters, digits and
// underscores, so they have no blanks, other than those of the PDF printouts.
const SheetRead kSheetReads[] = {
    {"HeldAtOnce", false, true},
    {"HeldFromThePreview", true, true},
    {"EmptyTableAtOnce", false, false},
    {"EmptyTableFromThePreview", true, false},
};

class DataSheetRead : public PrintDialogOnPdfPrinter, public ::testing::WithParamInterface<SheetRead> {};

// A sheet whose values cannot be read would go out with every value missing:
// no job, no file, the error reported all the same. The sheet of an empty
// table, whose missing record the error handler passes over, goes out.
TEST_P(DataSheetRead, ASheetWhoseValuesCannotBeReadPrintsNothingAndAnEmptyTablesSheetPrints) {
    const SheetRead& sheet = GetParam();
    const QString target = folder.filePath(QStringLiteral("blatt.pdf"));
    testing::MessageBoxScript boxes;
    // Filled only in the cases that hold the file; the other program then keeps it until the end
    // of the test, through the second read of the preview as well.
    std::optional<FileHeldByAnotherProgram> hold;
    if (sheet.held) {
        hold.emplace(databasePath());
        hold->take();
        // The preview's drawing reads, and its print reads again.
        for (int read = 0; read < (sheet.fromPreview ? 2 : 1); ++read)
            boxes.expect(fileInUse(QStringLiteral("Modul_Print.Ausdruck_Seil_Datenblatt")));
    } else {
        SheetTest::showRecord(browse_test::kEmptyTable, 0);
        files.answers = {target};
    }
    printOut(&Form7::Option4, sheet.fromPreview);
    EXPECT_TRUE(boxes.allShown());
    EXPECT_FALSE(printing::printer().hasJob());
    const std::vector<printing::FinishedJob> jobs = printing::takeFinishedJobs();
    if (sheet.held) {
        EXPECT_TRUE(jobs.empty());
        // No answer was prepared in this case, as the reading has to fail before the printout gets
        // as far as asking for a file.
        EXPECT_TRUE(files.requests.empty()) << "asked for the file of a sheet without values";
        EXPECT_EQ(filesInFolder(), QStringList());
        return;
    }
    EXPECT_EQ(jobs.size(), 1u);
    // The PDF is read back, so the job of the empty table did reach the file with its one page.
    EXPECT_EQ(testing::readPdfWords(target).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Cases, DataSheetRead, ::testing::ValuesIn(kSheetReads),
                         [](const auto& info) { return std::string(info.param.name); });

class DataSheetLaterValue : public PrintDialogOnPdfPrinter, public ::testing::WithParamInterface<bool> {};

// A text where the sheet prints a number with decimals: the record is found
// and read, and its value rows go out one by one up to the row of
// "DC_Resist_Leiter" (step 185, the number made of the value read at 184),
// which fails. Nothing of the sheet goes out, at once or from the preview,
// and no file is made or begun.
TEST_P(DataSheetLaterValue, ASheetWhoseLaterValueFailsPrintsNothing) {
    const bool fromPreview = GetParam();
    // Done before the record is shown, so the main window and the sheet both find the text in
    // place of the number.
    executeRaw("UPDATE [LEITER A] SET DC_Resist_Leiter = 'viel' WHERE Bezeichnung1 = '243-AL1/39-ST1A'");
    SheetTest::showRecord(kConductorTable, 1);
    // The main window still shows the record although the value is spoilt, and it is the one just
    // changed. Without this the error below might come from somewhere else.
    ASSERT_EQ(form1().Bezeichnung1.caption(), QStringLiteral("243-AL1/39-ST1A"));
    files.answers = {folder.filePath(QStringLiteral("blatt.pdf"))};
    testing::MessageBoxScript boxes;
    // The preview's drawing reads, and its print reads again.
    for (int read = 0; read < (fromPreview ? 2 : 1); ++read)
        boxes.expect(QString::fromUtf8("Error 13 in Modul_Print.Ausdruck_Seil_Datenblatt\r\n"
                                       "Fehler 13 bei Zeile 185 aufgetreten.\r\n"
                                       "Bitte Programm schließen und neu starten\r\n"
                                       "Tritt dieser Fehler häufig auf\r\n"
                                       "setzen Sie sich bitte mit dem Entwickler\r\n"
                                       "unter www.zelvik-software.example in Verbindung\r\n"),
                     dialogs::box::Ok + dialogs::box::Critical, QStringLiteral("Unbehandelter Fehler"),
                     dialogs::box::AnswerOk);
    printOut(&Form7::Option4, fromPreview);
    EXPECT_TRUE(boxes.allShown());
    EXPECT_FALSE(printing::printer().hasJob());
    EXPECT_TRUE(printing::takeFinishedJobs().empty());
    EXPECT_TRUE(files.requests.empty()) << "asked for the file of a sheet whose values failed";
    // Hidden files are listed too, so a file that was begun under a hidden name would also be
    // found.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

INSTANTIATE_TEST_SUITE_P(Cases, DataSheetLaterValue, ::testing::Values(false, true),
                         [](const auto& info) { return std::string(info.param ? "FromThePreview" : "AtOnce"); });

// Another program takes the file for itself the moment the overview of the
// table asks to read it, once the walk has printed another table before.
class HeldWhenATablePrints : public testing::DatabaseFileObserver {
public:
    HeldWhenATablePrints(const QString& path, QString table) : hold(path), table_(std::move(table)) {}

    // Called when the program asks for a lock on the database file. It returns SQLITE_OK
    // throughout, so the request goes on and meets the other program's lock by itself instead of
    // an invented error.
    int lock(int level) override {
        const core::ProgramState& s = core::state();
        // Only a request to read during the overview of all tables counts. Once the file has been
        // taken it is not taken again, so the reads after its release go through.
        if (level != SQLITE_LOCK_SHARED || s.Druckmodus != 3 || hold.taken()) return SQLITE_OK;
        // The walk starts while the shown table is named.
        walkedOn_ = walkedOn_ || s.aktuelle_Tabelle != table_;
        // With LEITER A shown, requests at the start name LEITER A and change nothing; LEER then
        // sets walkedOn_; when LEITER A is named again, its own turn has come and the file is
        // taken before the read.
        if (walkedOn_ && s.aktuelle_Tabelle == table_) hold.take();
        return SQLITE_OK;
    }

    // Public, so that the test can release the file while the error box is up and check afterwards
    // that it was taken.
    FileHeldByAnotherProgram hold;

private:
    QString table_;
    bool walkedOn_ = false;
};

struct AllTablesRoute {
    const char* name;
    printing::JobRoute route;
};

void PrintTo(const AllTablesRoute& walk, std::ostream* out) { *out << walk.name; }

// Jobs that go out one by one, as to a printer, and the PDF printer's one file.
const AllTablesRoute kAllTablesRoutes[] = {
    {"JobByJob", printing::JobRoute::Discard},
    {"OnePdfFile", printing::JobRoute::Device},
};

class AllTablesRead : public PrintDialogOnPdfPrinter, public ::testing::WithParamInterface<AllTablesRoute> {};

// The tables print in the order "LEER", "LEITER A", "TBB: ROHRE": the second one
// cannot be read. The empty one before it prints its frame, as before.
TEST_P(AllTablesRead, ATableThatCannotBeReadEndsTheWalkAndTheOneFileIsNotWritten) {
    const bool oneFile = GetParam().route == printing::JobRoute::Device;
    // Replaces the route set up by the fixture. Only the one-file route asks for a file name, so
    // only that one gets an answer.
    printing::routeJobs(GetParam().route);
    const QString target = folder.filePath(QStringLiteral("alle.pdf"));
    if (oneFile) files.answers = {target};
    // Handles kept from before would pass the layer by.
    db::detail::idle_handles::closeAll();
    // Declared before the script and the layer that refer to it, so it outlives both.
    HeldWhenATablePrints other(databasePath(), kConductorTable);
    testing::MessageBoxScript boxes;
    boxes.expect(fileInUse(QStringLiteral("MODUL_Print.Ausdruck_aktuelle_Seiltabelle"), [&] { other.hold.release(); }));
    {
        // The block limits the layer to the printout, so the reads made by the checks below are
        // not observed.
        const testing::ObservedDatabaseFiles layer(other);
        printOut(&Form7::Option3, false);
    }
    // Closes what was opened while the layer was in place, so later reads open the file anew
    // without it.
    db::detail::idle_handles::closeAll();
    EXPECT_TRUE(boxes.allShown());
    // Shows that the box came from the hold at the second table, and that the observer did find
    // its moment.
    EXPECT_TRUE(other.hold.taken());
    EXPECT_FALSE(printing::printer().hasJob());
    const std::vector<printing::FinishedJob> jobs = printing::takeFinishedJobs();
    if (oneFile) {
        EXPECT_EQ(files.requests.size(), 1u) << "asked at the first table's end";
        EXPECT_TRUE(jobs.empty());
        EXPECT_EQ(filesInFolder(), QStringList());
    } else {
        // The empty table's job went out before; nothing after the one that failed.
        ASSERT_EQ(jobs.size(), 1u);
        EXPECT_EQ(jobs[0].pages, 1);
    }
    // The walk ended at an error, and the state still names the table that was shown before it.
    EXPECT_EQ(core::state().aktuelle_Tabelle, kConductorTable);
}

INSTANTIATE_TEST_SUITE_P(Cases, AllTablesRead, ::testing::ValuesIn(kAllTablesRoutes),
                         [](const auto& info) { return std::string(info.param.name); });

// The walk itself cannot test the next table: the table before went out
// into the one file, which is not written without it.
TEST_F(PrintDialogOnPdfPrinter, AWalkThatCannotReadTheNextTableWritesNoFile) {
    // Only prepared here; the file is taken when the save dialog appears, after the first table
    // has been read and before the second is looked for.
    FileHeldByAnotherProgram other(databasePath());
    files.answers = {folder.filePath(QStringLiteral("alle.pdf"))};
    // Asked for when the first table's job ends.
    files.onShow = [&other] { other.take(); };
    testing::MessageBoxScript boxes;
    // The error names the procedure that walks the tables, not the one that prints a single table
    // as in the test before. That tells the two places of failure apart.
    boxes.expect(fileInUse(QStringLiteral("Modul_Print.Ausdruck_Seildatenbank_gesamt"), [&other] { other.release(); }));
    printOut(&Form7::Option3, false);
    EXPECT_TRUE(boxes.allShown());
    // The name had already been given when the walk failed, so the file is left out because the
    // printout is incomplete and not because nobody was asked.
    EXPECT_EQ(files.requests.size(), 1u);
    EXPECT_TRUE(printing::takeFinishedJobs().empty());
    EXPECT_EQ(filesInFolder(), QStringList());
}

}  // namespace
}  // namespace zelvik::print_test
