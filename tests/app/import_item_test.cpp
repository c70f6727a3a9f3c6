#include "started_program.h"
#include "core/program_state.h"
#include "main_window/form1.h"
#include "platform/basic/numbered_error.h"
#include "support/file_dialog_answers.h"
#include "support/message_box_script.h"

#include <QDir>
#include <QFile>

namespace zelvik::app {
namespace {

using testing::FileDialogAnswers;
using testing::MessageBoxScript;

class ImportItem : public testing::StartedProgramTest {
protected:
    static void chooseImport() { form1().m_Import_Tab_Plendor65.userChoose(); }
};

struct DialogCase {
    int language;
    const char* title;
    const char* filter;
};

TEST_F(ImportItem, TheSaveAsDialogGetsItsNinePropertiesInEachLanguage) {
    const DialogCase cases[] = {
        {1, "Zu importierende Access-Seildatei auswählen ...", "MS Access-Datenbank (*.mdb)|*.mdb"},
        {2, "Select path and file name for MS Access conductor data file (*.mdb) ...",
         "MS Access-Database (*.mdb)|*.mdb"},
    };
    startIn(1);
    for (const DialogCase& row : cases) {
        SCOPED_TRACE(row.language);
        core::state().Sprache_Benutzeroberflaeche = static_cast<std::int16_t>(row.language);
        dialogs::FileDialog& dialog = form1().CommonDialog1;
        dialog.filterIndex = 3;
        dialog.flags = 0;
        FileDialogAnswers answers;
        answers.answers.push_back(std::nullopt);

        chooseImport();

        ASSERT_EQ(answers.requests.size(), 1u);
        const dialogs::FileDialogRequest& request = answers.requests.front();
        EXPECT_TRUE(request.save);
        EXPECT_EQ(request.title, QString::fromUtf8(row.title));
        EXPECT_EQ(request.filter, QString::fromUtf8(row.filter));
        EXPECT_EQ(request.filterIndex, 1);
        EXPECT_EQ(request.defaultExt, "mdb");
        EXPECT_EQ(request.initialFolder, "/");
        EXPECT_EQ(request.fileName, "*.mdb");
        EXPECT_TRUE(dialog.cancelError);
        EXPECT_EQ(dialog.flags, 4);
    }
}

TEST_F(ImportItem, ACancelIsSilentAndAChosenNameOpensNothing) {
    startIn(2);
    const QString chosen = inDataFolder(QStringLiteral("import.mdb"));
    const QStringList filesBefore = QDir(dataFolder()).entryList(QDir::Files);
    const QString captionBefore = form1().Bezeichnung57.caption();
    FileDialogAnswers answers;
    answers.answers = {std::nullopt, chosen, inDataFolder(QStringLiteral("seildat60.mdb"))};

    chooseImport();
    chooseImport();
    chooseImport();

    EXPECT_EQ(answers.requests.size(), 3u);
    EXPECT_FALSE(QFile::exists(chosen));
    EXPECT_EQ(QDir(dataFolder()).entryList(QDir::Files), filesBefore);
    EXPECT_EQ(form1().Bezeichnung57.caption(), captionBefore);
    EXPECT_EQ(core::state().Seildatei_pfad, defaultDatabasePath());
    // Every click sets the name anew: the one chosen before is not offered.
    EXPECT_EQ(answers.requests.back().fileName, "*.mdb");
}

TEST_F(ImportItem, AnyOtherErrorGivesTheFiveLineBoxInEitherLanguage) {
    for (const int language : {1, 2}) {
        SCOPED_TRACE(language);
        app::resetProgram();
        startIn(language);
        FileDialogAnswers answers;
        answers.answers.push_back(std::nullopt);
        answers.onShow = [] { throw NumberedError(5, QStringLiteral("Invalid procedure call or argument")); };
        MessageBoxScript boxes;
        boxes.expect(QStringLiteral("Error 5 in ErrHandler_m_Import_Tab_Plendor65_Click \r\n"
                                    "Error 5 bei Zeile 0 occured.\r\n"
                                    "Please shut down program and start new\r\n"
                                    "If this occures more often\r\n"
                                    "then please contact the developer at www.zelvik-software.example"),
                     dialogs::box::Ok + dialogs::box::Critical, QStringLiteral("Unhandled error"),
                     dialogs::box::AnswerOk);

        chooseImport();

        EXPECT_TRUE(boxes.allShown());
        EXPECT_EQ(core::state().Meldungstext.count(QStringLiteral("\r\n")), 4);
    }
}

TEST_F(ImportItem, TheSiblingItemsDoNothing) {
    startIn(1);
    FileDialogAnswers noDialogExpected;
    for (forms::MenuItem* sibling : {&form1().m_Import_Tab_Plendor80, &form1().m_Import_Leiter_Plendor80,
                                     &form1().m_Import_Leiter_Plendor65}) {
        sibling->userChoose();
    }
    EXPECT_TRUE(noDialogExpected.requests.empty());
}

}  // namespace
}  // namespace zelvik::app
