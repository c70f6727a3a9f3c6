#include "sheet_fixture.h"

#include "platform/forms/form_window.h"
#include "print/print_preview.h"
#include "print/printer_select_dialog.h"
#include "support/desktop_activation.h"
#include "support/fake_printers.h"
#include "support/menu_title_marks.h"
#include "support/file_dialog_answers.h"
#include "support/pdf_tools.h"
#include "support/scripted_modal_loop.h"

#include <QApplication>
#include <QTest>

namespace zelvik::print_test {
namespace {

using browse_test::kConductorTable;
using browse_test::kEnglish;
using browse_test::kGerman;

class Preview : public SheetTest {
protected:
    void SetUp() override {
        SheetTest::SetUp();
        showRecord(kConductorTable, 1);
    }

    // Shows the preview modally as the print dialog does; `whileOpen` acts
    // as the user, and the preview is closed with Back afterwards.
    void showPreview(const std::function<void(Form10b&)>& whileOpen) {
        testing::ScriptedModalLoop loop;
        loop.whileOpen = [&](forms::Form& form) {
            auto& preview = dynamic_cast<Form10b&>(form);
            whileOpen(preview);
            if (preview.isLoaded()) preview.mback.userChoose();
        };
        printing::printer().setOrientation(1);
        form10bSlot()().show(forms::ShowMode::Modal);
        EXPECT_EQ(loop.runs, 1);
    }

    QTemporaryDir folder;
};

TEST_F(Preview, OpensOverTheMainWindowWithCaptionsOfTheInterfaceAndTheSheetInThePrintLanguage) {
    core::state().Sprache_Benutzeroberflaeche = kEnglish;
    core::state().Sprache_Ausdruck = kGerman;
    form1().move(1500, 900, form1().width(), form1().height());
    showPreview([](Form10b& preview) {
        EXPECT_EQ(preview.caption(), QStringLiteral("Print preview"));
        EXPECT_EQ(preview.mPrint.caption(), QStringLiteral("Print"));
        EXPECT_EQ(preview.mDruckereinrichtung.caption(), QStringLiteral("Printer configuration"));
        EXPECT_EQ(preview.mback.caption(), QStringLiteral("Back"));
        EXPECT_EQ(preview.left(), 1500);
        EXPECT_EQ(preview.top(), 900);
        EXPECT_EQ(preview.width(), 12150);
        EXPECT_EQ(preview.height(), 9120);
        EXPECT_TRUE(preview.Picture3.hasDrawing());
        EXPECT_EQ(preview.Picture3.drawing().size(), QSize(747, 1053));
    });
    EXPECT_EQ(form10bSlot().loaded(), nullptr);
    EXPECT_TRUE(printing::takeFinishedJobs().empty());
}

TEST_F(Preview, ScrollingMovesThePageByEightyTwipsAStepAndBackExactly) {
    showPreview([](Form10b& preview) {
        EXPECT_EQ(preview.VScroll1.max(), 100);
        preview.VScroll1.userScroll(100);
        EXPECT_EQ(preview.Picture3.top(), -8000);
        preview.VScroll1.userScroll(25);
        EXPECT_EQ(preview.Picture3.top(), -2000);
        preview.VScroll1.userScroll(0);
        EXPECT_EQ(preview.Picture3.top(), 0);
    });
}

TEST_F(Preview, EachPrintIsAJobOfItsOwnAndThePageLooksLikeThePreview) {
    printing::routeJobs(printing::JobRoute::PdfFiles, folder.filePath(QStringLiteral("sheet.pdf")));
    QImage shown;
    showPreview([&](Form10b& preview) {
        shown = preview.Picture3.drawing().convertToFormat(QImage::Format_Grayscale8);
        preview.mPrint.userChoose();
        preview.mPrint.userChoose();
    });
    const std::vector<printing::FinishedJob> jobs = printing::takeFinishedJobs();
    ASSERT_EQ(jobs.size(), 2u);
    EXPECT_EQ(jobs[0].pages, 1);
    EXPECT_EQ(jobs[0].orientation, 1);
    EXPECT_EQ(jobs[1].number, 2);

    const QImage printed = testing::renderPdfPage(jobs[0].file, 1, 96);
    ASSERT_FALSE(printed.isNull());
    // Alike but for the line widths: every dark pixel has a partner at most a
    // pixel away. Neither page is blank: a blank page has no pixel to miss.
    EXPECT_GT(testing::darkPixels(shown), 20000);
    EXPECT_GT(testing::darkPixels(printed), 20000);
    EXPECT_EQ(testing::darkPixelsWithoutPartner(shown, printed, 1), 0);
    EXPECT_EQ(testing::darkPixelsWithoutPartner(printed, shown, 1), 0);
}

TEST_F(Preview, BackPrintsNothingAndTheBrowseStateStaysAsItWas) {
    const core::ProgramState before = core::state();
    showPreview([](Form10b&) {});
    EXPECT_TRUE(printing::takeFinishedJobs().empty());
    const core::ProgramState& after = core::state();
    EXPECT_EQ(after.aktuelle_Tabelle, before.aktuelle_Tabelle);
    EXPECT_EQ(after.SQL_Text, before.SQL_Text);
    EXPECT_EQ(after.Datensatzanzahl, before.Datensatzanzahl);
    EXPECT_EQ(after.Datensatzposition, before.Datensatzposition);
    EXPECT_EQ(after.Tabellenanzahl, before.Tabellenanzahl);
}

// Real keys: Escape on the scroll bar is Back and prints nothing.
TEST_F(Preview, EscapeIsBack) {
    showPreview([](Form10b& preview) {
        preview.VScroll1.setFocus();
        QTest::keyClick(preview.VScroll1.widget(), Qt::Key_Escape);
        EXPECT_FALSE(preview.isLoaded());
    });
    EXPECT_TRUE(printing::takeFinishedJobs().empty());
}

// F10 takes the keys from the scroll bar to the menu bar: Enter prints
// with the first item, the arrows reach Back, and the focus comes back.
TEST_F(Preview, F10ReachesTheMenuBarFromTheScrollBar) {
    showPreview([](Form10b& preview) {
        QApplication::setActiveWindow(preview.window());
        preview.VScroll1.setFocus();
        QTest::keyClick(preview.VScroll1.widget(), Qt::Key_F10);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(printing::takeFinishedJobs().size(), 1u);
        ASSERT_EQ(QApplication::focusWidget(), preview.VScroll1.widget());

        QTest::keyClick(preview.VScroll1.widget(), Qt::Key_F10);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_FALSE(preview.isLoaded());
    });
    EXPECT_TRUE(printing::takeFinishedJobs().empty());
}

class PreviewMenuMark : public Preview, public ::testing::WithParamInterface<bool> {};

// F10, or Alt pressed and let go, marks the first title and Right the next;
// Escape then gives the keys back to the page's scroll bar, no title stays
// marked and the preview stays open.
TEST_P(PreviewMenuMark, TheTitleThatHasTheKeysIsMarked) {
    const bool byAlt = GetParam();
    showPreview([byAlt](Form10b& preview) {
        QApplication::setActiveWindow(preview.window());
        preview.VScroll1.setFocus();
        QMenuBar& bar = *preview.window()->menuBar();
        const QImage unmarked = bar.grab().toImage();
        const QStringList titles = testing::shownTitles(bar);
        ASSERT_GE(titles.size(), 2);

        if (byAlt) {
            QTest::keyPress(preview.VScroll1.widget(), Qt::Key_Alt, Qt::AltModifier);
            QTest::keyRelease(preview.VScroll1.widget(), Qt::Key_Alt);
        } else {
            QTest::keyClick(preview.VScroll1.widget(), Qt::Key_F10);
        }
        EXPECT_EQ(testing::markedTitles(bar, unmarked), QStringList{titles[0]});
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        EXPECT_EQ(testing::markedTitles(bar, unmarked), QStringList{titles[1]});

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        EXPECT_EQ(QApplication::focusWidget(), preview.VScroll1.widget());
        EXPECT_EQ(testing::markedTitles(bar, unmarked), QStringList{});
        EXPECT_TRUE(preview.isLoaded());
    });
    EXPECT_TRUE(printing::takeFinishedJobs().empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, PreviewMenuMark, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "alt_pressed_and_let_go" : "f10");
                         });

TEST_F(Preview, APrintThatCannotBeWrittenIsReportedAndThePreviewStaysOpen) {
    printing::routeJobs(printing::JobRoute::PdfFiles, QStringLiteral("/nonexistent-folder/sheet.pdf"));
    testing::MessageBoxScript boxes;
    boxes.expect(QStringLiteral("Ist der Drucker angeschlossen bzw. eingeschaltet ?"), dialogs::box::Ok,
                 dialogs::applicationTitle, dialogs::box::AnswerOk);
    boxes.expect(QStringLiteral("Error 482 in Modul_Print.Datenblatt_zeichnen\r\n"),
                 dialogs::box::Ok + dialogs::box::Critical, QStringLiteral(" Drucker-Fehler"), dialogs::box::AnswerOk);
    showPreview([](Form10b& preview) {
        preview.mPrint.userChoose();
        EXPECT_TRUE(preview.isLoaded());
    });
    EXPECT_TRUE(boxes.allShown());
    EXPECT_TRUE(printing::takeFinishedJobs().empty());
}

// No printer installed: the program's PDF printer asks for the file in a
// save dialog, which takes the activation from the preview as on a desktop.
class PreviewOnPdfPrinter : public Preview {
protected:
    void SetUp() override {
        Preview::SetUp();
        noneInstalled.pdfPrinter = true;
        printing::resetCurrentPrinter();
        printing::routeJobs(printing::JobRoute::Device);
        files.onShow = testing::dialogTakesTheActivation;
    }

    // The preview shown and active, its page scrolled by the bar that has the focus.
    static void activate(Form10b& preview) {
        QApplication::setActiveWindow(preview.window());
        preview.VScroll1.setFocus();
    }
    static void press(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); }

    // The keys reach the page at once: PageDown and PageUp turn it, Escape is Back.
    static void expectThePagesKeys(Form10b& preview) {
        ASSERT_EQ(QApplication::activeWindow(), preview.window());
        ASSERT_EQ(QApplication::focusWidget(), preview.VScroll1.widget());
        press(Qt::Key_PageDown);
        EXPECT_EQ(preview.VScroll1.value(), 25);
        press(Qt::Key_PageUp);
        EXPECT_EQ(preview.VScroll1.value(), 0);
        press(Qt::Key_Escape);
        EXPECT_FALSE(preview.isLoaded());
    }

    testing::FakePrinters noneInstalled;
    testing::FileDialogAnswers files;
};

struct SaveDialogCase {
    const char* what;
    bool saved;
    // What the desktop does once the dialog is gone.
    std::function<void(Form10b&)> afterTheDialog;
};

void PrintTo(const SaveDialogCase& c, std::ostream* os) { *os << c.what; }

class PreviewAfterTheSaveDialog : public PreviewOnPdfPrinter, public ::testing::WithParamInterface<SaveDialogCase> {};

const auto handsItBack = [](Form10b& preview) { QApplication::setActiveWindow(preview.window()); };
const auto answersTheProgram = [](Form10b&) { testing::desktopAnswersTheProgram(); };

// Print chosen by key from the menu bar: whether the file was saved or the
// dialog cancelled, the preview is the active window again and its page has
// the focus, not the menu bar that held it when the dialog opened.
TEST_P(PreviewAfterTheSaveDialog, IsActiveAgainWithTheFocusOnItsPage) {
    const SaveDialogCase& c = GetParam();
    files.answers = {c.saved ? std::optional(folder.filePath(QStringLiteral("blatt.pdf"))) : std::nullopt};
    showPreview([&](Form10b& preview) {
        activate(preview);
        press(Qt::Key_F10);
        press(Qt::Key_Return);
        ASSERT_EQ(files.requests.size(), 1u);
        EXPECT_NE(QApplication::activeWindow(), preview.window());
        c.afterTheDialog(preview);
        expectThePagesKeys(preview);
    });
    EXPECT_EQ(printing::takeFinishedJobs().size(), c.saved ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PreviewAfterTheSaveDialog,
    ::testing::Values(SaveDialogCase{"saved_the_desktop_hands_the_activation_back", true, handsItBack},
                      SaveDialogCase{"cancelled_the_desktop_hands_the_activation_back", false, handsItBack},
                      SaveDialogCase{"saved_the_program_asks_for_the_activation", true, answersTheProgram},
                      SaveDialogCase{"cancelled_the_program_asks_for_the_activation", false, answersTheProgram}),
    [](const ::testing::TestParamInfo<SaveDialogCase>& info) { return std::string(info.param.what); });

// A box that follows the dialog at once (the file could not be written)
// gives the activation back to the preview as well.
TEST_F(PreviewOnPdfPrinter, AfterTheSaveDialogAndTheFailureBoxTheKeysReachThePage) {
    files.answers = {folder.filePath(QStringLiteral("fehlt/blatt.pdf"))};
    testing::MessageBoxScript boxes;
    boxes.expect({QStringLiteral("Die Datei\r\n") + folder.filePath(QStringLiteral("fehlt/blatt.pdf")) +
                      QStringLiteral("\r\nkonnte nicht geschrieben werden !\r\nDer Ordner existiert nicht."),
                  dialogs::box::Ok + dialogs::box::Critical, dialogs::applicationTitle, dialogs::box::AnswerOk,
                  testing::dialogTakesTheActivation});
    showPreview([&](Form10b& preview) {
        activate(preview);
        press(Qt::Key_F10);
        press(Qt::Key_Return);
        testing::desktopAnswersTheProgram();
        expectThePagesKeys(preview);
    });
    EXPECT_TRUE(boxes.allShown());
}

}  // namespace
}  // namespace zelvik::print_test
