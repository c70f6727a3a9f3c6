/*
 * Tests the printer dialog: what it selects on opening, what Save and the test print do, and which
 * printer later printouts use. A typical test sets up installed printers and a saved name, queues
 * the expected message boxes, opens the dialog from the main window's menu and acts as the user in
 * a callback. It then compares the INI entry, the current printer and the finished jobs. Installed
 * printers, the current printer, the job route and the program state are shared beyond a single
 * opening, so a test that opens the dialog repeatedly must first restore what its next pass relies
 * on.
 */
#include "core/program_state.h"
#include "main_window/form1.h"
#include "platform/printing/print_jobs.h"
#include "platform/printing/printer.h"
#include "platform/printing/printer_registry.h"
#include "print/printer_select_dialog.h"
#include "print/saved_printer.h"
#include "support/file_dialog_answers.h"
#include "support/message_box_script.h"
#include "support/pdf_tools.h"
#include "support/program_fixture.h"

#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <map>
#include <optional>

namespace zelvik {
namespace {

using dialogs::box::Critical;
using dialogs::box::Exclamation;
using dialogs::box::Information;

// SetUp installs these in the order kLaser, kInkjet, kPdf and makes the middle one the default, so
// that selecting the default cannot be mistaken for falling back to the first entry.
const QString kLaser = QStringLiteral("Buero Laser");
const QString kInkjet = QStringLiteral("Keller Tinte");
const QString kPdf = QStringLiteral("PDF Drucker");

// Positions in the list as SetUp fills it; they hold only while `printers.names` keeps that order.
constexpr int kLaserEntry = 0;
constexpr int kPdfEntry = 2;

// Expects a box with nothing but an OK button under the application's title; the icon is added to
// the button value because both travel in one style number.
testing::ExpectedBox box(const QString& prompt, int icon) {
    return {prompt, dialogs::box::Ok + icon, dialogs::applicationTitle, dialogs::box::AnswerOk};
}

// Expected whenever nothing is selected: from Save and the test print with an empty list, and from
// Save when the saved printer is no longer in the list.
const testing::ExpectedBox kSelectFirst = box(QStringLiteral("Please select a printer first."), Exclamation);

// Printers that are there for the first look only, as when one goes away between two.
class PrintersThatVanish : public testing::FakePrinters {
public:
    // The comparison uses the count before it drops: the first call sees 1 and returns the names,
    // the second sees 0 and returns an empty list, as does each call after it.
    QStringList installedPrinterNames() const override { return looksLeft-- > 0 ? names : QStringList(); }
    // Mutable because the const override counts down in it. Asking for the names costs a look, so
    // one more query ahead of the step under test would change the outcome.
    mutable int looksLeft = 1;
};

// Notes, for every box, whether the printer dialog was on the screen then.
class DialogVisibilityAtBoxes : public dialogs::MessageBoxPresenter {
public:
    // Puts itself in front of `answering`, which still gives the answers, and keeps the presenter
    // it displaced. The destructor reinstalls that one, so this must be declared after the script
    // it wraps and destroyed before it, as the reverse order of local variables ensures.
    explicit DialogVisibilityAtBoxes(dialogs::MessageBoxPresenter& answering)
        : answering_(answering), previous_(dialogs::installMessageBoxPresenter(this)) {}
    ~DialogVisibilityAtBoxes() override { dialogs::installMessageBoxPresenter(previous_); }
    DialogVisibilityAtBoxes(const DialogVisibilityAtBoxes&) = delete;
    DialogVisibilityAtBoxes& operator=(const DialogVisibilityAtBoxes&) = delete;

    // Looks before passing the request on, so the note describes the moment the box appears. A
    // dialog that is not loaded counts as not shown.
    int present(const dialogs::MessageBoxRequest& request) override {
        const frm_printer_select* dialog = frmPrinterSelectSlot().loaded();
        dialogShown.push_back(dialog != nullptr && dialog->visible());
        return answering_.present(request);
    }

    // One entry for each box, in the order they came up.
    std::vector<bool> dialogShown;

private:
    // Not owned; the wrapped presenter must outlive this object.
    dialogs::MessageBoxPresenter& answering_;
    dialogs::MessageBoxPresenter* previous_;
};

// Gives a test a data folder, an INI path, three installed printers and a visible main window. The
// tests change `printers` directly to make printers come and go.
class PrinterChoice : public testing::ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        makeDataFolder();
        core::ProgramState& s = core::state();
        s.INI_Datei = iniPath();
        s.Sprache_Benutzeroberflaeche = 1;
        // Not full screen; the centring test switches to 1 for its last part.
        s.Vollbild_Option = 2;
        printers.names = {kLaser, kInkjet, kPdf};
        printers.defaultName = kInkjet;
        // Fixed because the test page prints the time; this one must come out as 07.03.2026
        // 14:05:09.
        system.clock = QDateTime(QDate(2026, 3, 7), QTime(14, 5, 9));
        form1().show();
    }
    void TearDown() override {
        // Some tests route jobs to files or to the device. The route is not part of the fixture
        // object, so it is put back here lest the next test inherit it.
        printing::routeJobs(printing::JobRoute::Discard);
        ProgramTest::TearDown();
    }

    // Opens the dialog from the main window's menu; `whileOpen` acts as the
    // user, then Close closes it unless the test closed it already.
    void openFromMenu(const std::function<void(frm_printer_select&)>& whileOpen) {
        const auto open = [] { form1().mDruckerauswahl.userChoose(); };
        // The count must be 1, since the expectations inside `whileOpen` prove something only if
        // it ran.
        EXPECT_EQ(testing::withModalWindow<frm_printer_select>(open, whileOpen, &frm_printer_select::cmdClose), 1);
        // Closing must unload the dialog, not merely hide it, so that a second opening in the same
        // test goes through loading again.
        EXPECT_EQ(frmPrinterSelectSlot().loaded(), nullptr);
    }

    // Prints one line on the program's printer, as any printout does.
    static QString deviceOfNextPrintout() {
        // EndDoc ends the job so that it can be taken as finished. Jobs left from earlier would be
        // counted too, so a caller takes those first; any count but one yields a text such as "<2
        // jobs>", which fails the comparison and shows why.
        printing::printer().print(QStringLiteral("x"));
        printing::printer().EndDoc();
        const std::vector<printing::FinishedJob> jobs = printing::takeFinishedJobs();
        return jobs.size() == 1 ? jobs.front().device : QStringLiteral("<%1 jobs>").arg(jobs.size());
    }

    // Receives the PDF files of a test; QTemporaryDir deletes the directory when the fixture is
    // destroyed.
    QTemporaryDir folder;
};

// Without a saved DeviceName the selection follows the current printer: after a reset that is the
// default, kInkjet at entry 1, and after kPdf was made current it is entry 2. Opening and closing
// alone must leave the INI key absent, which `readIni` reports as "<missing>".
TEST_F(PrinterChoice, WithNothingSavedTheCurrentPrintersEntryIsSelectedAndNothingWritten) {
    struct Case {
        const char* name;
        std::optional<QString> madeCurrent;
        int expectedEntry;
    };
    const Case cases[] = {
        {"the system's default, not first", std::nullopt, 1},
        {"a printer made current earlier", kPdf, kPdfEntry},
    };
    for (const Case& choice : cases) {
        SCOPED_TRACE(choice.name);
        // Clears the choice of an earlier pass, so the outcome does not depend on the order of the
        // cases.
        printing::resetCurrentPrinter();
        if (choice.madeCurrent) printing::setCurrentPrinterName(*choice.madeCurrent);
        openFromMenu([&](frm_printer_select& dialog) {
            EXPECT_EQ(dialog.cboPrinter.items(), printers.names);
            EXPECT_EQ(dialog.cboPrinter.listIndex(), choice.expectedEntry);
            EXPECT_EQ(dialog.txtIniFile.text(), iniPath());
            EXPECT_EQ(dialog.activeControl(), &dialog.cboPrinter);
        });
        EXPECT_EQ(readIni("Printer", "DeviceName"), "<missing>");
    }
}

// Real keys: the window has no default button, so Enter in the list does
// nothing; Escape is Close and saves nothing.
TEST_F(PrinterChoice, EnterDoesNothingAndEscapeIsClose) {
    openFromMenu([](frm_printer_select& dialog) {
        // Moves off the default at entry 1, so there is a change that Enter or Escape could
        // wrongly save.
        dialog.cboPrinter.userSelect(2);
        QTest::keyClick(dialog.cboPrinter.widget(), Qt::Key_Return);
        EXPECT_TRUE(dialog.isLoaded());
        QTest::keyClick(dialog.cboPrinter.widget(), Qt::Key_Escape);
        EXPECT_FALSE(dialog.isLoaded());
    });
    EXPECT_EQ(readIni("Printer", "DeviceName"), "<missing>");
}

// Names are matched without regard to letter case, and the current printer then carries the
// installed spelling "PDF Drucker", not the saved one.
TEST_F(PrinterChoice, ASavedNameInOtherLetterCaseIsSelectedAndMadeCurrentWithoutAWarning) {
    writeIni("Printer", "DeviceName", QStringLiteral("pdf DRUCKER"));
    openFromMenu([](frm_printer_select& dialog) {
        EXPECT_EQ(dialog.cboPrinter.listIndex(), kPdfEntry);
        EXPECT_EQ(printing::currentPrinterName(), kPdf);
    });
}

TEST_F(PrinterChoice, ASavedPrinterNoLongerInstalledIsReportedBeforeTheDialogShowsAndNothingIsSelected) {
    writeIni("Printer", "DeviceName", QStringLiteral("Alter Drucker"));
    // Differs from the default kInkjet, so the check in the callback shows that the unknown saved
    // name neither replaces the current printer nor resets it to the default.
    printing::setCurrentPrinterName(kLaser);
    testing::MessageBoxScript boxes;
    boxes.expect(box(QStringLiteral("The saved printer is no longer installed:\r\nAlter Drucker"), Exclamation));
    boxes.expect(kSelectFirst);
    DialogVisibilityAtBoxes visibility(boxes);
    openFromMenu([](frm_printer_select& dialog) {
        EXPECT_EQ(dialog.cboPrinter.listIndex(), -1);
        EXPECT_EQ(printing::currentPrinterName(), kLaser);
        dialog.cmdSave.userClick();
    });
    // The warning comes while the dialog is still opening, hence false; the second box answers the
    // click on Save, with the dialog on the screen.
    EXPECT_EQ(visibility.dialogShown, (std::vector<bool>{false, true}));
    // A refused Save leaves even an outdated name in the INI file.
    EXPECT_EQ(readIni("Printer", "DeviceName"), "Alter Drucker");
}

// With no entry selected, Save and the test print both stop at the box: no job is finished and no
// DeviceName written.
TEST_F(PrinterChoice, WithNoPrinterTheListIsEmptyAndSaveAndTestPrintAskForAPrinter) {
    printers.names.clear();
    printers.defaultName.clear();
    printing::routeJobs(printing::JobRoute::PdfFiles, folder.filePath(QStringLiteral("test.pdf")));
    testing::MessageBoxScript boxes;
    boxes.expect(kSelectFirst).expect(kSelectFirst);
    openFromMenu([](frm_printer_select& dialog) {
        EXPECT_EQ(dialog.cboPrinter.listCount(), 0);
        dialog.cmdSave.userClick();
        dialog.cmdTestPrint.userClick();
    });
    EXPECT_TRUE(boxes.allShown());
    EXPECT_TRUE(printing::takeFinishedJobs().empty());
    EXPECT_EQ(readIni("Printer", "DeviceName"), "<missing>");
}

// The program's own PDF printer, listed only while `printers.pdfPrinter` is set. It is not kPdf,
// which stands for an ordinary installed printer.
const QString kPdfPrinter = QStringLiteral("Print to PDF");

TEST_F(PrinterChoice, WithNoInstalledPrinterThePdfPrinterIsListedAloneCurrentAndSavedAsAnyPrinter) {
    printers.names.clear();
    printers.defaultName.clear();
    printers.pdfPrinter = true;
    // Forgets a printer chosen before the lists were emptied, so the selected entry 0 comes from
    // the printers as they are now.
    printing::resetCurrentPrinter();
    testing::MessageBoxScript boxes;
    boxes.expect(box(QStringLiteral("Printer saved:\r\nPrint to PDF"), Information));
    openFromMenu([](frm_printer_select& dialog) {
        EXPECT_EQ(dialog.cboPrinter.items(), QStringList{kPdfPrinter});
        EXPECT_EQ(dialog.cboPrinter.listIndex(), 0);
        dialog.cmdSave.userClick();
    });
    EXPECT_TRUE(boxes.allShown());
    EXPECT_EQ(readIni("Printer", "DeviceName"), kPdfPrinter);
    EXPECT_EQ(printing::currentPrinterName(), kPdfPrinter);
}

TEST_F(PrinterChoice, InstalledPrintersComeFirstAndTheSavedPdfPrinterIsMadeCurrentAsAnySavedPrinter) {
    // The three installed names take entries 0 to 2, which puts the PDF printer at entry 3. It is
    // found from "print to pdf", again without regard to case.
    printers.pdfPrinter = true;
    writeIni("Printer", "DeviceName", QStringLiteral("print to pdf"));
    openFromMenu([](frm_printer_select& dialog) {
        EXPECT_EQ(dialog.cboPrinter.items(), (QStringList{kLaser, kInkjet, kPdf, kPdfPrinter}));
        EXPECT_EQ(dialog.cboPrinter.listIndex(), 3);
        EXPECT_EQ(printing::currentPrinterName(), kPdfPrinter);
    });
    // Gone from a stand-in for exactly the installed printers, it is a saved printer no longer installed.
    printers.pdfPrinter = false;
    // The warning quotes the name as it stands in the INI file, in small letters, since no
    // installed spelling is there to replace it.
    testing::MessageBoxScript boxes;
    boxes.expect(box(QStringLiteral("The saved printer is no longer installed:\r\nprint to pdf"), Exclamation));
    openFromMenu([](frm_printer_select& dialog) { EXPECT_EQ(dialog.cboPrinter.listIndex(), -1); });
}

TEST_F(PrinterChoice, TheTestPrintOnThePdfPrinterWritesTheFileNamedOrNothingAfterCancel) {
    printers.pdfPrinter = true;
    // On the device route the PDF printer asks for a file name, which the other tests avoid by
    // naming the file in the route.
    printing::routeJobs(printing::JobRoute::Device);
    const QString target = folder.filePath(QStringLiteral("probe.pdf"));
    testing::FileDialogAnswers files;
    // Used up in order: the first test print is cancelled, the second gets the target.
    files.answers = {std::nullopt, target};
    testing::MessageBoxScript boxes;
    // Two clicks but one box: a cancelled save dialog is not reported as sent.
    boxes.expect(box(QStringLiteral("Test print sent."), Information));
    openFromMenu([](frm_printer_select& dialog) {
        dialog.cboPrinter.userSelect(3);
        dialog.cmdTestPrint.userClick();
        dialog.cmdTestPrint.userClick();
    });
    EXPECT_TRUE(boxes.allShown());
    ASSERT_EQ(files.requests.size(), 2u);
    EXPECT_EQ(files.requests[0].title, QStringLiteral("PDF-Datei speichern"));
    EXPECT_EQ(files.requests[0].fileName, QStringLiteral("Testausdruck.pdf"));
    const std::vector<testing::PdfPage> pages = testing::readPdfWords(target);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(testing::wordsNamed(pages[0], QStringLiteral("Kaldris")).size(), 1u);
}

// When the chosen printer disappears: after it was selected but before Save looks for it, or
// between Save's check and its activation.
enum class Twist { None, SelectedPrinterRemoved, PrinterGoneBeforeActivation };

// `savedAfter` and `currentAfter` are the INI entry and the current printer once the dialog is
// closed; in both failing cases they stay at kLaser.
struct SaveCase {
    const char* name;
    int entry;
    Twist twist;
    testing::ExpectedBox answer;
    QString savedAfter;
    QString currentAfter;
};

// The order shows in the failures: a printer that fails the check is never activated, and one that
// cannot be activated is never written. That activation comes before writing is shown by the test
// of the failed write below.
TEST_F(PrinterChoice, SaveTestsActivatesAndWritesInThisOrder) {
    const SaveCase cases[] = {
        {"saved", kPdfEntry, Twist::None, box(QStringLiteral("Printer saved:\r\nPDF Drucker"), Information), kPdf, kPdf},
        {"the saved one again", kLaserEntry, Twist::None, box(QStringLiteral("Printer saved:\r\nBuero Laser"), Information),
         kLaser, kLaser},
        {"no longer installed", kPdfEntry, Twist::SelectedPrinterRemoved,
         box(QStringLiteral("The selected printer is not installed."), Critical), kLaser, kLaser},
        {"gone before it is made current", kPdfEntry, Twist::PrinterGoneBeforeActivation,
         box(QStringLiteral("The printer could not be activated."), Critical), kLaser, kLaser},
    };
    for (const SaveCase& save : cases) {
        SCOPED_TRACE(save.name);
        // An earlier case may have removed kPdf from the list or saved it, so names and INI entry
        // are set anew. Opening then makes the saved kLaser current, which is the state the
        // failing cases must keep.
        printers.names = {kLaser, kInkjet, kPdf};
        writeIni("Printer", "DeviceName", kLaser);
        testing::MessageBoxScript boxes;
        boxes.expect(save.answer);
        openFromMenu([&](frm_printer_select& dialog) {
            dialog.cboPrinter.userSelect(save.entry);
            if (save.twist == Twist::SelectedPrinterRemoved) printers.names.removeAll(kPdf);
            // Declared outside the `if` so that it lasts through the click on Save and ends with
            // the callback. It is filled only now because opening the dialog also reads the names
            // and would have used up its single look.
            std::optional<PrintersThatVanish> vanishing;
            if (save.twist == Twist::PrinterGoneBeforeActivation) vanishing.emplace().names = printers.names;
            dialog.cmdSave.userClick();
            // Save never closes the dialog, whether it succeeds or fails; `openFromMenu` closes it
            // afterwards.
            EXPECT_TRUE(dialog.isLoaded());
        });
        EXPECT_TRUE(boxes.allShown());
        EXPECT_EQ(readIni("Printer", "DeviceName"), save.savedAfter);
        EXPECT_EQ(printing::currentPrinterName(), save.currentAfter);
    }
}

TEST_F(PrinterChoice, AFailedWriteStillMakesThePrinterCurrentAndTheNextStartUsesTheDefault) {
    // The folder "fehlt" does not exist, so the file cannot be written.
    core::state().INI_Datei = system.dataFolder + QStringLiteral("/fehlt/flb_8261.ini");
    testing::MessageBoxScript boxes;
    boxes.expect(box(QStringLiteral("Error writing the INI file."), Critical));
    openFromMenu([](frm_printer_select& dialog) {
        dialog.cboPrinter.userSelect(kPdfEntry);
        dialog.cmdSave.userClick();
    });
    EXPECT_EQ(printing::currentPrinterName(), kPdf);

    // Plays the next program start: the choice lived in memory only, so after the reset nothing
    // saved is found and the default kInkjet is used.
    printing::resetCurrentPrinter();
    print::ApplySavedPrinter();
    EXPECT_EQ(printing::currentPrinterName(), kInkjet);
}

// The words of a page as lines of text, keyed by their top edge.
std::map<int, QString> linesOf(const testing::PdfPage& page) {
    // The map sorts by key, so going through it reads the page from top to bottom.
    std::map<int, QString> lines;
    for (const testing::PdfWord& word : page.words) {
        // Rounding brings words of one line together despite small differences: tops of 11.2 and
        // 11.4 both land on 11. Words on either side of a half, such as 11.4 and 11.6, would be
        // split into two lines.
        QString& line = lines[static_cast<int>(std::lround(word.yMin))];
        // Looking up a new key creates an empty line, which is why the first word gets no space
        // before it.
        line += (line.isEmpty() ? QString() : QStringLiteral(" ")) + word.text;
    }
    return lines;
}

TEST_F(PrinterChoice, TheTestPrintPutsThreeLinesAtTheTopLeftOfTheSelectedPrinter) {
    // Saved and selected printer differ, so the job's device shows that the test print goes by the
    // selection.
    writeIni("Printer", "DeviceName", kLaser);
    printing::routeJobs(printing::JobRoute::PdfFiles, folder.filePath(QStringLiteral("test.pdf")));
    // Whatever an earlier printout left on the printer, the test page starts afresh.
    printing::printer().setFontSize(24);
    printing::printer().setCurrentY(5000);
    testing::MessageBoxScript boxes;
    boxes.expect(box(QStringLiteral("Test print sent."), Information));
    openFromMenu([](frm_printer_select& dialog) {
        dialog.cboPrinter.userSelect(kPdfEntry);
        dialog.cmdTestPrint.userClick();
    });

    const std::vector<printing::FinishedJob> jobs = printing::takeFinishedJobs();
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(jobs[0].device, kPdf);
    EXPECT_EQ(jobs[0].pages, 1);
    const std::vector<testing::PdfPage> pages = testing::readPdfWords(jobs[0].file);
    ASSERT_EQ(pages.size(), 1u);
    const std::map<int, QString> lines = linesOf(pages[0]);
    QStringList texts;
    for (const auto& [top, text] : lines) texts << text;
    EXPECT_EQ(texts, (QStringList{QStringLiteral("Test print from Kaldris"), QStringLiteral("Active printer: PDF Drucker"),
                                  QStringLiteral("Date/Time: 07.03.2026 14:05:09")}));
    // Line under line from the page's corner, in "Arial" 10 point: about 11.2 points a line.
    ASSERT_EQ(lines.size(), 3u);
    // With tops near 0, 11.2 and 22.4 the first key may be at most 1 and the last rounds to 22,
    // give or take 1.
    EXPECT_LE(lines.begin()->first, 1);
    EXPECT_NEAR(std::prev(lines.end())->first, 22, 1);
    // The opening words of the three lines; each must occur once on the page and start within a
    // point of its left edge.
    for (const char* first : {"Test", "Active", "Date/Time:"}) {
        const std::vector<testing::PdfWord> found = testing::wordsNamed(pages[0], QString::fromLatin1(first));
        ASSERT_EQ(found.size(), 1u) << first;
        EXPECT_LT(found[0].xMin, 1.0) << first;
    }
    // Tested, not saved.
    EXPECT_EQ(readIni("Printer", "DeviceName"), kLaser);
}

TEST_F(PrinterChoice, APrinterErrorDuringTheTestPrintIsReportedAndTheDialogStaysOpen) {
    // A folder that does not exist makes the printer fail; the box must pass on the printer's own
    // message, path included.
    printing::routeJobs(printing::JobRoute::PdfFiles, QStringLiteral("/nonexistent-folder/test.pdf"));
    testing::MessageBoxScript boxes;
    boxes.expect(box(QStringLiteral("Print error: cannot write into the folder of /nonexistent-folder/test.pdf"), Critical));
    openFromMenu([](frm_printer_select& dialog) {
        dialog.cboPrinter.userSelect(kPdfEntry);
        dialog.cmdTestPrint.userClick();
        EXPECT_TRUE(dialog.isLoaded());
        EXPECT_TRUE(dialog.visible());
    });
    EXPECT_TRUE(boxes.allShown());
    EXPECT_TRUE(printing::takeFinishedJobs().empty());
}

// A test print leaves the tested printer current without saving it, so printouts go there until
// the next opening applies the saved name again.
TEST_F(PrinterChoice, ATestPrintRoutesLaterPrintoutsUntilTheDialogIsOpenedAgain) {
    writeIni("Printer", "DeviceName", kLaser);
    testing::MessageBoxScript boxes;
    boxes.expect(box(QStringLiteral("Test print sent."), Information));
    openFromMenu([](frm_printer_select& dialog) {
        dialog.cboPrinter.userSelect(kPdfEntry);
        dialog.cmdTestPrint.userClick();
    });
    // Takes the test print's own job away; otherwise `deviceOfNextPrintout` would find two jobs.
    printing::takeFinishedJobs();
    EXPECT_EQ(deviceOfNextPrintout(), kPdf);

    // Opening and closing is enough, as the saved printer is made current on opening.
    openFromMenu([](frm_printer_select&) {});
    EXPECT_EQ(deviceOfNextPrintout(), kLaser);
}

struct CaptionCase {
    std::int16_t language;
    const char* window;
    const char* lblPrinter;
    const char* lblInfo;
    const char* buttons[4];  // reload, save, test print, close
};

// Language 3 has no captions of its own and shows those of the design. They differ from the
// English ones in the two labels, "Installed printers:" against "Installed Printer:", so the case
// would notice a fallback to English.
TEST_F(PrinterChoice, CaptionsFollowTheInterfaceLanguageAndOtherwiseKeepTheDesign) {
    const CaptionCase cases[] = {
        {1, "Druckerauswahl", "Installierte Drucker:",
         "Der ausgewaehlte Drucker wird in der vorhandenen INI-Datei im Abschnitt Printer gespeichert.",
         {"Neu Laden", "Speichern", "Testausdruck", "Schliessen"}},
        {2, "Printer selection", "Installed Printer:",
         "The selected printer is saved in the existing INI file under the section <Printer>.",
         {"Reload", "Save", "Test print", "Close"}},
        {3, "Printer selection", "Installed printers:",
         "The selected printer is saved in the existing INI file under the section Printer.",
         {"Reload", "Save", "Test print", "Close"}},
    };
    for (const CaptionCase& language : cases) {
        SCOPED_TRACE(language.language);
        core::state().Sprache_Benutzeroberflaeche = language.language;
        openFromMenu([&](frm_printer_select& dialog) {
            EXPECT_EQ(dialog.caption(), QString::fromUtf8(language.window));
            EXPECT_EQ(dialog.lblPrinter.caption(), QString::fromUtf8(language.lblPrinter));
            EXPECT_EQ(dialog.lblInfo.caption(), QString::fromUtf8(language.lblInfo));
            // The same in the three cases: this label is not translated.
            EXPECT_EQ(dialog.lblIni.caption(), QStringLiteral("INI file:"));
            // Same order as `CaptionCase::buttons`; the two arrays and the bound of the loop must
            // change together.
            const forms::CommandButton* buttons[] = {&dialog.cmdReload, &dialog.cmdSave, &dialog.cmdTestPrint,
                                                     &dialog.cmdClose};
            for (int index = 0; index < 4; ++index)
                EXPECT_EQ(buttons[index]->caption(), QString::fromUtf8(language.buttons[index]));
        });
    }
}

// Where the dialog's left top corner belongs over the main window as it stands.
QPoint centredOverMainWindow(const forms::Form& dialog) {
    // Dividing by 2.0 keeps the half for the rounding: a main window at 1500, 20490 wide, and a
    // dialog 7005 wide give 1500 + 6742.5 = 8242.5, rounded to 8243.
    const Form1& main = form1();
    return {static_cast<int>(std::lround(main.left() + (main.width() - dialog.width()) / 2.0)),
            static_cast<int>(std::lround(main.top() + (main.height() - dialog.height()) / 2.0))};
}

TEST_F(PrinterChoice, TheDialogIsCentredOverTheMainWindowAtEveryActivation) {
    form1().move(1500, 900, 20490, 11520);
    openFromMenu([](frm_printer_select& dialog) {
        EXPECT_EQ(dialog.scaleWidth(), 7005);
        EXPECT_EQ(dialog.scaleHeight(), 3225);
        EXPECT_EQ(QPoint(dialog.left(), dialog.top()), centredOverMainWindow(dialog));

        // Moves the main window and changes the language under the open dialog; nothing is
        // reopened, so the new place and caption can come only from the activation fired next.
        form1().move(3000, 2000, 20490, 11520);
        core::state().Sprache_Benutzeroberflaeche = 2;
        dialog.fireActivate();
        EXPECT_EQ(QPoint(dialog.left(), dialog.top()), centredOverMainWindow(dialog));
        EXPECT_EQ(dialog.caption(), QStringLiteral("Printer selection"));
    });

    // Full screen: the main window covers the screen, so the dialog stands in its middle.
    core::state().Vollbild_Option = 1;
    form1().setWindowState(forms::WindowState::Maximized);
    openFromMenu([&](frm_printer_select& dialog) {
        EXPECT_EQ(QPoint(dialog.left(), dialog.top()), centredOverMainWindow(dialog));
        // The tolerance of 1 allows for halves rounded on the way to whole positions.
        EXPECT_NEAR(dialog.left(), (system.screen.width() - dialog.width()) / 2.0, 1);
        EXPECT_NEAR(dialog.top(), (system.screen.height() - dialog.height()) / 2.0, 1);
    });
}

TEST_F(PrinterChoice, TheMenuPassesOverAnErrorWhileTheDialogOpens) {
    // A dialog already on the screen cannot be shown modally once more.
    frmPrinterSelectSlot()().show();
    testing::ScriptedModalLoop loop;
    form1().mDruckerauswahl.userChoose();
    // No modal loop ran, and the error did not come out of `userChoose`, or the test would have
    // ended there.
    EXPECT_EQ(loop.runs, 0);
    // `openFromMenu` is not used here, so nothing else closes the dialog shown at the start; left
    // loaded, it would still be there for the next test.
    frmPrinterSelectSlot().unload();
}

}  // namespace
}  // namespace zelvik
