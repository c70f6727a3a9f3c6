#include "app/program_reset.h"
#include "core/program_state.h"
#include "platform/printing/pdf_printer.h"
#include "platform/printing/print_jobs.h"
#include "platform/printing/printer.h"
#include "print/pdf_printer_texts.h"
#include "support/failing_file_calls.h"
#include "support/fake_printers.h"
#include "support/file_dialog_answers.h"
#include "support/full_filesystem.h"
#include "support/message_box_script.h"
#include "support/unprivileged_user.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace zelvik::print_test {
namespace {

constexpr std::int16_t kGerman = 1;
constexpr std::int16_t kEnglish = 2;

struct Cause {
    const char* german;
    const char* english;
};

constexpr Cause kPermissionDenied{"Zugriff verweigert: Sie dürfen in diesen Ordner bzw. diese Datei nicht schreiben.",
                                  "Permission denied: you may not write to this folder or file."};
constexpr Cause kReadOnlyDisk{"Zugriff verweigert: Der Datenträger ist schreibgeschützt.",
                              "Permission denied: the disk is read-only."};
constexpr Cause kMissingFolder{"Der Ordner existiert nicht.", "The folder does not exist."};
constexpr Cause kFolderName{"Der Name bezeichnet einen Ordner, keine Datei.",
                            "The name is that of a folder, not of a file."};
constexpr Cause kNameTooLong{"Der Dateiname ist zu lang.", "The file name is too long."};
constexpr Cause kDiskFull{"Nicht genügend Speicherplatz auf dem Datenträger.", "Not enough space on disk."};
constexpr Cause kNoCause{nullptr, nullptr};

// The PDF printer the current one, a page printed to the file the user names.
class PdfFailureBox : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        printers.pdfPrinter = true;
        printing::resetCurrentPrinter();
        printing::routeJobs(printing::JobRoute::Device);
    }
    void TearDown() override {
        printing::printer().KillDoc();
        printing::routeJobs(printing::JobRoute::Discard);
        app::resetProgram();
    }

    QString inFolder(const QString& name) const { return folder.filePath(name); }

    // Prints a page to the path in each language and expects the box naming the cause.
    void expectBoxFor(const QString& path, const Cause& cause) {
        for (const std::int16_t language : {kGerman, kEnglish}) {
            SCOPED_TRACE(language == kGerman ? "German" : "English");
            const bool german = language == kGerman;
            core::state().Sprache_Benutzeroberflaeche = language;
            QString text = german ? QStringLiteral("Die Datei\r\n") : QStringLiteral("The file\r\n");
            text += path + (german ? QStringLiteral("\r\nkonnte nicht geschrieben werden !")
                                   : QStringLiteral("\r\ncould not be written !"));
            if (cause.german != nullptr) text += QStringLiteral("\r\n") + QString::fromUtf8(german ? cause.german : cause.english);
            testing::MessageBoxScript boxes;
            boxes.expect(text, dialogs::box::Ok + dialogs::box::Critical, dialogs::applicationTitle, dialogs::box::AnswerOk);
            print::preparePdfPrinter(QStringLiteral("Blatt"));
            dialogs.answers = {path};
            printing::printer().print(QStringLiteral("Seite"));
            EXPECT_FALSE(printing::printer().EndDoc());
            EXPECT_TRUE(boxes.allShown());
        }
    }

    QTemporaryDir folder;
    testing::FakePrinters printers;
    testing::FileDialogAnswers dialogs;
};

TEST_F(PdfFailureBox, NamesTheCauseOfAFailedWriteInBothLanguages) {
    ASSERT_TRUE(QDir().mkpath(inFolder(QStringLiteral("ordner.pdf"))));
    QFile plainFile(inFolder(QStringLiteral("datei")));
    ASSERT_TRUE(plainFile.open(QIODevice::WriteOnly));
    plainFile.close();
    const struct {
        const char* name;
        QString path;
        Cause cause;
    } cases[] = {
        {"missing folder", inFolder(QStringLiteral("fehlt/blatt.pdf")), kMissingFolder},
        {"a file where the folder should be", inFolder(QStringLiteral("datei/blatt.pdf")), kMissingFolder},
        {"the name of a folder", inFolder(QStringLiteral("ordner.pdf")), kFolderName},
        {"a name too long", inFolder(QString(300, QLatin1Char('n')) + QStringLiteral(".pdf")), kNameTooLong},
        {"a side file's name too long", inFolder(QString(247, QLatin1Char('n')) + QStringLiteral(".pdf")),
         kNameTooLong},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        expectBoxFor(row.path, row.cause);
    }
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("datei")});
}

TEST_F(PdfFailureBox, NamesWhatTheSystemRefusedAndNoCauseForAnErrorTheUserCannotHelp) {
    const struct {
        const char* name;
        testing::FailingFileCalls::Step step;
        int error;
        Cause cause;
    } cases[] = {
        {"a folder the user may not write", testing::FailingFileCalls::Step::Create, EACCES, kPermissionDenied},
        {"an operation not permitted", testing::FailingFileCalls::Step::Create, EPERM, kPermissionDenied},
        {"a read-only disk", testing::FailingFileCalls::Step::Create, EROFS, kReadOnlyDisk},
        {"a quota used up", testing::FailingFileCalls::Step::Flush, EDQUOT, kDiskFull},
        {"a broken device", testing::FailingFileCalls::Step::Flush, EIO, kNoCause},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        testing::FailingFileCalls failing(row.step, row.error);
        const ScopedFileCalls inUse(failing);
        expectBoxFor(inFolder(QStringLiteral("blatt.pdf")), row.cause);
    }
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

TEST_F(PdfFailureBox, AReadOnlyFolderForAnOrdinaryUser) {
    const QString readOnly = inFolder(QStringLiteral("nur-lesen"));
    ASSERT_TRUE(QDir().mkpath(readOnly));
    ASSERT_TRUE(QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                         QFile::ReadOther | QFile::ExeOther));
    ASSERT_TRUE(QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther |
                                                    QFile::ExeOther));
    const testing::UnprivilegedUser user;
    if (!user.switched()) GTEST_SKIP() << user.whyNot().toStdString();
    expectBoxFor(readOnly + QStringLiteral("/blatt.pdf"), kPermissionDenied);
}

TEST_F(PdfFailureBox, AFullDisk) {
    testing::SmallFilesystem disk;
    if (!disk.mounted()) GTEST_SKIP() << "no real full filesystem here: " << disk.whyNot().toStdString();
    ASSERT_TRUE(disk.fill());
    expectBoxFor(disk.filePath(QStringLiteral("blatt.pdf")), kDiskFull);
}

}  // namespace
}  // namespace zelvik::print_test
