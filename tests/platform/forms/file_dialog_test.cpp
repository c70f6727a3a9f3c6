/*
 * Runs the file dialog with FileDialogAnswers in the user's place: it hands out prepared answers
 * and records the requests. The dialog is never given this object, so it must exist, with its
 * answer queued, before showOpen or showSave is called. What went out is read from the request,
 * what came back from the dialog.
 */
#include "platform/basic/numbered_error.h"
#include "platform/dialogs/file_dialog.h"
#include "support/file_dialog_answers.h"

#include <gtest/gtest.h>

#include <deque>

namespace zelvik {
namespace {

using zelvik::testing::FileDialogAnswers;

struct CancelCase {
    bool cancelError;
    int expectedError;
};

class FileDialogCancelTest : public ::testing::TestWithParam<CancelCase> {};

TEST_P(FileDialogCancelTest, ACancelIsError32755OnlyWhereTheCallerAskedForIt) {
    FileDialogAnswers presenter;
    // An empty optional stands for a user who cancels.
    presenter.answers.push_back(std::nullopt);
    dialogs::FileDialog dialog;
    dialog.fileName = QStringLiteral("/old/choice.mdb");
    dialog.cancelError = GetParam().cancelError;
    int error = 0;
    try {
        dialog.showOpen();
    } catch (const NumberedError& raised) {
        error = raised.number();
    }
    EXPECT_EQ(error, GetParam().expectedError);
    // The old name survives a cancel in both rows, so without cancelError the name alone does not
    // tell a cancel from choosing the same file again.
    EXPECT_EQ(dialog.fileName, QStringLiteral("/old/choice.mdb"));
}

INSTANTIATE_TEST_SUITE_P(Cases, FileDialogCancelTest,
                         ::testing::Values(CancelCase{true, 32755}, CancelCase{false, 0}));

TEST(FileDialogTest, TheRequestCarriesEveryPropertyAndTheChoiceComesBack) {
    FileDialogAnswers presenter;
    presenter.answers.push_back(QStringLiteral("/data/new table.mdb"));
    dialogs::FileDialog dialog;
    dialog.dialogTitle = QStringLiteral("Datenbank wählen");
    dialog.filter = QStringLiteral("Access (*.mdb)|*.mdb|Alle|*.*");
    dialog.filterIndex = 2;
    dialog.initDir = QStringLiteral("/data");
    // This goes out as the proposal and is then replaced by the full path of the choice.
    dialog.fileName = QStringLiteral("seildat60.mdb");
    dialog.defaultExt = QStringLiteral("mdb");
    dialog.showSave();

    ASSERT_EQ(presenter.requests.size(), 1u);
    const dialogs::FileDialogRequest& request = presenter.requests.front();
    EXPECT_TRUE(request.save);
    EXPECT_EQ(request.title, QStringLiteral("Datenbank wählen"));
    EXPECT_EQ(request.filter, QStringLiteral("Access (*.mdb)|*.mdb|Alle|*.*"));
    EXPECT_EQ(request.filterIndex, 2);
    EXPECT_EQ(request.initialFolder, QStringLiteral("/data"));
    EXPECT_EQ(request.fileName, QStringLiteral("seildat60.mdb"));
    EXPECT_EQ(request.defaultExt, QStringLiteral("mdb"));
    EXPECT_EQ(dialog.fileName, QStringLiteral("/data/new table.mdb"));
    EXPECT_EQ(dialog.fileTitle(), QStringLiteral("new table.mdb"));
}

TEST(FileDialogTest, OnlyASaveDialogWithOverwritePromptAsksBeforeItNamesAnExistingFile) {
    const struct {
        bool save;
        int flags;
        bool confirms;
    } cases[] = {
        {true, dialogs::FileDialog::OverwritePrompt, true},
        {true, dialogs::FileDialog::OverwritePrompt | 4, true},
        {true, 4, false},
        {false, dialogs::FileDialog::OverwritePrompt, false},
    };
    for (const auto& row : cases) {
        // Made anew for each row, so that the single request counted below belongs to this row.
        FileDialogAnswers presenter;
        presenter.answers.push_back(QStringLiteral("/data/out.pdf"));
        dialogs::FileDialog dialog;
        dialog.flags = row.flags;
        row.save ? dialog.showSave() : dialog.showOpen();
        ASSERT_EQ(presenter.requests.size(), 1u);
        EXPECT_EQ(presenter.requests.front().confirmOverwrite, row.confirms) << row.save << " " << row.flags;
    }
}

TEST(FileDialogTest, TheProgramsFilterBecomesQtsNotation) {
    // Labels and patterns alternate between the bars. Each pair becomes a label with its patterns
    // in brackets, *.bmp;*.jpg turns into *.bmp *.jpg, and two semicolons join the pairs. Brackets
    // already in a label stay, so the first pattern appears twice.
    EXPECT_EQ(dialogs::toQtFilter(QStringLiteral("Bitmap (*.bmp)|*.bmp|Bilder|*.bmp;*.jpg")),
              QStringLiteral("Bitmap (*.bmp) (*.bmp);;Bilder (*.bmp *.jpg)"));
    EXPECT_EQ(dialogs::toQtFilter(QString()), QString());
}

}  // namespace
}  // namespace zelvik
