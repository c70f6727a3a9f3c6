#include "platform/basic/numbered_error.h"
#include "platform/dialogs/file_dialog.h"

#include <gtest/gtest.h>

#include <deque>

namespace zelvik {
namespace {

class RecordingPresenter : public dialogs::FileDialogPresenter {
public:
    RecordingPresenter() { previous_ = dialogs::installFileDialogPresenter(this); }
    ~RecordingPresenter() override { dialogs::installFileDialogPresenter(previous_); }
    std::optional<QString> present(const dialogs::FileDialogRequest& request) override {
        requests.push_back(request);
        return answer;
    }
    std::optional<QString> answer;
    std::vector<dialogs::FileDialogRequest> requests;

private:
    dialogs::FileDialogPresenter* previous_;
};

struct CancelCase {
    bool cancelError;
    int expectedError;
};

class FileDialogCancelTest : public testing::TestWithParam<CancelCase> {};

TEST_P(FileDialogCancelTest, ACancelIsError32755OnlyWhereTheCallerAskedForIt) {
    RecordingPresenter presenter;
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
    EXPECT_EQ(dialog.fileName, QStringLiteral("/old/choice.mdb"));
}

INSTANTIATE_TEST_SUITE_P(Cases, FileDialogCancelTest,
                         testing::Values(CancelCase{true, 32755}, CancelCase{false, 0}));

TEST(FileDialogTest, TheRequestCarriesEveryPropertyAndTheChoiceComesBack) {
    RecordingPresenter presenter;
    presenter.answer = QStringLiteral("/data/new table.mdb");
    dialogs::FileDialog dialog;
    dialog.dialogTitle = QStringLiteral("Datenbank wählen");
    dialog.filter = QStringLiteral("Access (*.mdb)|*.mdb|Alle|*.*");
    dialog.filterIndex = 2;
    dialog.initDir = QStringLiteral("/data");
    dialog.fileName = QStringLiteral("seildat60.mdb");
    dialog.showSave();

    ASSERT_EQ(presenter.requests.size(), 1u);
    const dialogs::FileDialogRequest& request = presenter.requests.front();
    EXPECT_TRUE(request.save);
    EXPECT_EQ(request.title, QStringLiteral("Datenbank wählen"));
    EXPECT_EQ(request.filter, QStringLiteral("Access (*.mdb)|*.mdb|Alle|*.*"));
    EXPECT_EQ(request.filterIndex, 2);
    EXPECT_EQ(request.initialFolder, QStringLiteral("/data"));
    EXPECT_EQ(request.fileName, QStringLiteral("seildat60.mdb"));
    EXPECT_EQ(dialog.fileName, QStringLiteral("/data/new table.mdb"));
    EXPECT_EQ(dialog.fileTitle(), QStringLiteral("new table.mdb"));
}

TEST(FileDialogTest, TheProgramsFilterBecomesQtsNotation) {
    EXPECT_EQ(dialogs::toQtFilter(QStringLiteral("Bitmap (*.bmp)|*.bmp|Bilder|*.bmp;*.jpg")),
              QStringLiteral("Bitmap (*.bmp) (*.bmp);;Bilder (*.bmp *.jpg)"));
    EXPECT_EQ(dialogs::toQtFilter(QString()), QString());
}

}  // namespace
}  // namespace zelvik
