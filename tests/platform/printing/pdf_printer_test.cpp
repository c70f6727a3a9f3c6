#include "platform/basic/file_calls.h"
#include "platform/basic/side_file.h"
#include "platform/printing/pdf_printer.h"
#include "platform/printing/print_jobs.h"
#include "platform/printing/printer.h"
#include "platform/printing/printer_registry.h"
#include "support/fake_printers.h"
#include "support/fake_system.h"
#include "support/file_dialog_answers.h"
#include "support/message_box_script.h"
#include "support/pdf_tools.h"
#include "support/qstring_printer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <set>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zelvik::printing {
namespace {

constexpr double kA4ShortPoints = 595.0;
constexpr double kA4LongPoints = 842.0;
constexpr double kPointsTolerance = 1.0;

// The program's printers on a machine whose installed printers the test names,
// jobs going where the program sends them.
class PdfPrinter : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        printers.pdfPrinter = true;
        resetPdfPrinter();
        resetCurrentPrinter();
        resetJobRecords();
        routeJobs(JobRoute::Device);
    }
    void TearDown() override {
        printer().KillDoc();
        routeJobs(JobRoute::Discard);
        resetJobRecords();
        resetCurrentPrinter();
        resetPdfPrinter();
    }

    QString inFolder(const QString& name) const { return folder.filePath(name); }
    // A file of the name in the test's folder, holding the bytes.
    QString fileWith(const QString& name, const QByteArray& bytes) const {
        QFile file(inFolder(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }

    // The failure box with the printer's texts as at the program's start.
    static testing::ExpectedBox notWritten(const QString& path) {
        return {QStringLiteral("The file\r\n") + path + QStringLiteral("\r\ncould not be written !"),
                dialogs::box::Ok + dialogs::box::Critical};
    }

    // One page a text, in the orientation, ended as the program ends a job
    // (into the printout's one file where it collects its jobs).
    static bool printJob(const QStringList& pageTexts, int orientation = 1, PdfPrintout* printout = nullptr) {
        printer().setOrientation(orientation);
        bool first = true;
        for (const QString& text : pageTexts) {
            if (!first) printer().NewPage();
            first = false;
            printer().print(text);
        }
        return printout ? printer().EndDocInto(*printout) : printer().EndDoc();
    }

    static void expectPage(const testing::PdfPage& page, int orientation) {
        const bool portrait = orientation == 1;
        EXPECT_NEAR(page.width, portrait ? kA4ShortPoints : kA4LongPoints, kPointsTolerance);
        EXPECT_NEAR(page.height, portrait ? kA4LongPoints : kA4ShortPoints, kPointsTolerance);
    }

    QTemporaryDir folder;
    testing::FakePrinters printers;
    testing::FileDialogAnswers dialogs;
};

TEST_F(PdfPrinter, FollowsTheInstalledPrintersAndIsCurrentWhereTheSystemHasNoDefault) {
    const QString pdf = QStringLiteral("Print to PDF");
    EXPECT_EQ(programPrinterNames(), QStringList{pdf});
    EXPECT_EQ(printer().deviceName(), pdf);
    printers.names = {QStringLiteral("Laser"), QStringLiteral("Tinte")};
    printers.defaultName = QStringLiteral("Tinte");
    resetCurrentPrinter();
    EXPECT_EQ(programPrinterNames(), (QStringList{QStringLiteral("Laser"), QStringLiteral("Tinte"), pdf}));
    EXPECT_EQ(printer().deviceName(), QStringLiteral("Tinte"));
    printers.defaultName.clear();
    resetCurrentPrinter();
    EXPECT_EQ(printer().deviceName(), pdf);
    // A stand-in for exactly the installed printers has none of its own.
    printers.pdfPrinter = false;
    resetCurrentPrinter();
    EXPECT_EQ(programPrinterNames(), (QStringList{QStringLiteral("Laser"), QStringLiteral("Tinte")}));
    EXPECT_EQ(printer().deviceName(), QString());
    EXPECT_FALSE(isPdfPrinter(pdf));
}

TEST_F(PdfPrinter, AJobAsksWhenItEndsAndWritesEveryPageOnA4InItsOrientation) {
    setPdfPrinterTexts({QStringLiteral("PDF-Datei speichern"), QStringLiteral("PDF-Dateien|*.pdf"),
                        QStringLiteral("Hawk.pdf"), QStringLiteral("Die Datei"),
                        QStringLiteral("konnte nicht geschrieben werden !"), {}});
    const QString target = inFolder(QStringLiteral("hawk.pdf"));
    dialogs.answers = {target};
    printer().requireReachable();
    printer().setOrientation(2);
    printer().print(QStringLiteral("Erste"));
    EXPECT_TRUE(dialogs.requests.empty()) << "asked while the job was still drawn";
    printer().NewPage();
    printer().print(QStringLiteral("Zweite"));
    ASSERT_TRUE(printer().EndDoc());

    ASSERT_EQ(dialogs.requests.size(), 1u);
    const dialogs::FileDialogRequest& asked = dialogs.requests[0];
    EXPECT_TRUE(asked.save);
    EXPECT_TRUE(asked.confirmOverwrite);
    EXPECT_EQ(asked.title, QStringLiteral("PDF-Datei speichern"));
    EXPECT_EQ(dialogs::toQtFilter(asked.filter), QStringLiteral("PDF-Dateien (*.pdf)"));
    EXPECT_EQ(asked.fileName, QStringLiteral("Hawk.pdf"));
    const std::vector<testing::PdfPage> pages = testing::readPdfWords(target);
    ASSERT_EQ(pages.size(), 2u);
    for (const testing::PdfPage& page : pages) expectPage(page, 2);
    EXPECT_EQ(testing::wordsNamed(pages[1], QStringLiteral("Zweite")).size(), 1u);
    const std::vector<FinishedJob> jobs = takeFinishedJobs();
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(jobs[0].device, QStringLiteral("Print to PDF"));
    EXPECT_EQ(jobs[0].file, target);
    EXPECT_EQ(jobs[0].pages, 2);
    // The user's own output: no lock file or anything else is left beside it.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("hawk.pdf")});
}

TEST_F(PdfPrinter, TheProposedFolderIsTheLastWrittenToThenTheDocumentsFolderThenHome) {
    testing::FakeSystem system;
    system.home = inFolder(QStringLiteral("home"));
    system.documents = inFolder(QStringLiteral("home/Dokumente"));
    EXPECT_EQ(proposedPdfFolder(), system.home) << "a documents folder that does not exist";
    system.documents.clear();
    EXPECT_EQ(proposedPdfFolder(), system.home);
    system.documents = folder.path();
    EXPECT_EQ(proposedPdfFolder(), folder.path());

    const QString out = inFolder(QStringLiteral("out"));
    ASSERT_TRUE(QDir().mkpath(out));
    dialogs.answers = {out + QStringLiteral("/a.pdf"), inFolder(QStringLiteral("fehlt/b.pdf")), std::nullopt};
    testing::MessageBoxScript boxes;
    boxes.expect(notWritten(inFolder(QStringLiteral("fehlt/b.pdf"))));
    boxes.expect(notWritten(out + QStringLiteral("/a.pdf")));
    ASSERT_TRUE(printJob({QStringLiteral("a")}));
    EXPECT_FALSE(printJob({QStringLiteral("b")}));
    EXPECT_FALSE(printJob({QStringLiteral("c")}));
    ASSERT_EQ(dialogs.requests.size(), 3u);
    EXPECT_EQ(dialogs.requests[1].initialFolder, out);
    EXPECT_EQ(dialogs.requests[2].initialFolder, out) << "the folder that failed";

    // The folder written to before that failed now: no longer proposed.
    ASSERT_TRUE(QDir(out).removeRecursively());
    dialogs.answers = {out + QStringLiteral("/a.pdf"), std::nullopt};
    EXPECT_FALSE(printJob({QStringLiteral("d")}));
    EXPECT_FALSE(printJob({QStringLiteral("e")}));
    EXPECT_EQ(dialogs.requests.back().initialFolder, folder.path());
}

TEST_F(PdfPrinter, CancelWritesNothingAndShowsNoBox) {
    QFile file(fileWith(QStringLiteral("alt.pdf"), "old"));
    dialogs.answers = {std::nullopt};
    EXPECT_FALSE(printJob({QStringLiteral("Seite")}));
    EXPECT_FALSE(printer().hasJob());
    EXPECT_TRUE(takeFinishedJobs().empty());
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("alt.pdf")});
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("old"));
}

TEST_F(PdfPrinter, AFileThatCannotBeWrittenIsNamedInABoxAndTheJobGoesNowhere) {
    // Under a plain file: no folder to write into, whoever runs the test.
    QFile blocker(inFolder(QStringLiteral("kein-ordner")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString target = inFolder(QStringLiteral("kein-ordner/blatt.pdf"));
    dialogs.answers = {target};
    testing::MessageBoxScript boxes;
    boxes.expect(QStringLiteral("The file\r\n") + target + QStringLiteral("\r\ncould not be written !"),
                 dialogs::box::Ok + dialogs::box::Critical, dialogs::applicationTitle, dialogs::box::AnswerOk);
    EXPECT_FALSE(printJob({QStringLiteral("Seite")}));
    EXPECT_TRUE(boxes.allShown());
    EXPECT_TRUE(takeFinishedJobs().empty());
}

TEST_F(PdfPrinter, APrintoutAsksOnceAndWritesEveryJobIntoOneFileInOrder) {
    const QString target = inFolder(QStringLiteral("alle.pdf"));
    dialogs.answers = {target};
    {
        PdfPrintout printout;
        ASSERT_TRUE(printJob({QStringLiteral("Tabelle1"), QStringLiteral("Tabelle1b")}, 2, &printout));
        EXPECT_FALSE(QFile::exists(target)) << "written before the printout ended";
        ASSERT_TRUE(printJob({QStringLiteral("Tabelle2")}, 2, &printout));
        EXPECT_FALSE(printout.calledOff());
        EXPECT_TRUE(takeFinishedJobs().empty()) << "finished before their file was written";
        ASSERT_TRUE(printout.finish());
    }
    EXPECT_EQ(dialogs.requests.size(), 1u);
    const std::vector<testing::PdfPage> pages = testing::readPdfWords(target);
    ASSERT_EQ(pages.size(), 3u);
    const char* expected[] = {"Tabelle1", "Tabelle1b", "Tabelle2"};
    for (std::size_t index = 0; index < pages.size(); ++index) {
        expectPage(pages[index], 2);
        EXPECT_EQ(testing::wordsNamed(pages[index], QString::fromLatin1(expected[index])).size(), 1u) << index;
    }
    const std::vector<FinishedJob> jobs = takeFinishedJobs();
    ASSERT_EQ(jobs.size(), 2u);
    EXPECT_EQ(jobs[0].number, 1);
    EXPECT_EQ(jobs[1].number, 2);
    EXPECT_EQ(jobs[1].pages, 1);
    EXPECT_EQ(jobs[1].file, target);
}

TEST_F(PdfPrinter, CancelAtAPrintoutsFirstJobCallsOffTheRestWithoutAskingAgain) {
    dialogs.answers = {std::nullopt};
    PdfPrintout printout;
    EXPECT_FALSE(printJob({QStringLiteral("Tabelle1")}, 1, &printout));
    EXPECT_TRUE(printout.calledOff());
    EXPECT_FALSE(printJob({QStringLiteral("Tabelle2")}, 1, &printout));
    EXPECT_TRUE(printout.finish());
    EXPECT_EQ(dialogs.requests.size(), 1u);
    EXPECT_TRUE(takeFinishedJobs().empty());
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList());
}

TEST_F(PdfPrinter, OtherRoutesNeitherAskNorWriteTheUsersFile) {
    routeJobs(JobRoute::Discard);
    EXPECT_TRUE(printJob({QStringLiteral("weg")}));
    routeJobs(JobRoute::PdfFiles, inFolder(QStringLiteral("job.pdf")));
    EXPECT_TRUE(printJob({QStringLiteral("test")}));
    EXPECT_TRUE(dialogs.requests.empty());
    EXPECT_TRUE(QFile::exists(inFolder(QStringLiteral("job-2.pdf"))));
}

TEST_F(PdfPrinter, ASideFileLeftByAKilledWriteIsGoneAfterTheNextPrintToThatNameAndNothingElse) {
    const QString target = inFolder(QStringLiteral("blatt.pdf"));
    const QByteArray encoded = QFile::encodeName(target);
    // A writer killed between its side file and the rename.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        SideFile side(encoded);
        ::_exit(side.write("halb", nullptr) ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    const QStringList left = QDir(folder.path()).entryList(QDir::Files);
    ASSERT_EQ(left.size(), 1);
    // One a writer is still at work on, and names that are no side file of it.
    SideFile working(encoded);
    ASSERT_TRUE(working.write("neu", nullptr));
    for (const char* other : {"blatt.pdf.123456789.new", "blatt.pdf.xyz.new", "anders.pdf.1a2b.new", "blatt.pdf.1a2b"}) {
        QFile file(inFolder(QString::fromLatin1(other)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    QStringList expected = QDir(folder.path()).entryList(QDir::Files);
    expected.removeOne(left[0]);
    expected.append(QStringLiteral("blatt.pdf"));
    expected.sort();

    dialogs.answers = {target};
    ASSERT_TRUE(printJob({QStringLiteral("Seite")}));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files, QDir::Name), expected);
}

// The system's file calls, reads of one file counted. Before a new content
// is renamed into its place they fail, as reading an endless file would never
// end; after it they go through. The folder's flush may fail after that rename.
class ReadsOfTheReplacedFile : public FileCalls {
public:
    explicit ReadsOfTheReplacedFile(const QString& target) : target_(QFile::encodeName(target)) {}

    int openExisting(const QByteArray& path, int flags) override {
        const int descriptor = FileCalls::openExisting(path, flags);
        if (descriptor >= 0 && path == target_) ofTarget_.insert(descriptor);
        return descriptor;
    }
    ssize_t read(int descriptor, char* data, std::size_t size) override {
        if (!ofTarget_.contains(descriptor)) return FileCalls::read(descriptor, data, size);
        if (renamed_) {
            ++readsAfterRename;
            return FileCalls::read(descriptor, data, size);
        }
        ++readsBeforeRename;
        errno = EIO;
        return -1;
    }
    int close(int descriptor) override {
        ofTarget_.erase(descriptor);
        return FileCalls::close(descriptor);
    }
    int rename(const QByteArray& from, const QByteArray& to) override {
        const int result = FileCalls::rename(from, to);
        renamed_ = renamed_ || (result == 0 && to == target_);
        return result;
    }
    int syncFolder(const QByteArray& folder) override {
        if (failFolderSync && renamed_) {
            errno = EIO;
            return -1;
        }
        return FileCalls::syncFolder(folder);
    }

    bool failFolderSync = false;
    int readsBeforeRename = 0;
    int readsAfterRename = 0;

private:
    QByteArray target_;
    std::set<int> ofTarget_;
    bool renamed_ = false;
};

constexpr qint64 kLargeFile = qint64(20) << 20;

struct ReplacedFile {
    const char* name;
    bool secondName;  // a hard link: written in place
    bool throughLink;  // the user names a symbolic link to it
};

const ReplacedFile kReplacedFiles[] = {
    {"a large file", false, false},
    {"a large file with a second name", true, false},
    {"a link to a large file", false, true},
};

TEST_F(PdfPrinter, AFileReplacedIsNotReadWhateverItsSizeAndKeepsItsModeAndNames) {
    for (const ReplacedFile& replaced : kReplacedFiles) {
        SCOPED_TRACE(replaced.name);
        QTemporaryDir place;
        const QString file = place.filePath(QStringLiteral("gross.pdf"));
        QFile large(file);
        ASSERT_TRUE(large.open(QIODevice::WriteOnly));
        ASSERT_TRUE(large.resize(kLargeFile));
        large.close();
        ASSERT_EQ(::chmod(QFile::encodeName(file).constData(), 0640), 0);
        const QString second = place.filePath(QStringLiteral("zweiter.pdf"));
        if (replaced.secondName) {
            ASSERT_EQ(::link(QFile::encodeName(file), QFile::encodeName(second)), 0);
        }
        const QString named = replaced.throughLink ? place.filePath(QStringLiteral("verweis.pdf")) : file;
        if (replaced.throughLink) {
            ASSERT_TRUE(QFile::link(file, named));
        }
        const QStringList before = QDir(place.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);

        ReadsOfTheReplacedFile calls(file);
        const ScopedFileCalls inUse(calls);
        dialogs.answers = {named};
        ASSERT_TRUE(printJob({QStringLiteral("Neu")}));
        EXPECT_EQ(calls.readsBeforeRename + calls.readsAfterRename, 0);
        for (const QString& name : replaced.secondName ? QStringList{file, second} : QStringList{named}) {
            const std::vector<testing::PdfPage> pages = testing::readPdfWords(name);
            ASSERT_EQ(pages.size(), 1u) << name.toStdString();
            EXPECT_EQ(testing::wordsNamed(pages[0], QStringLiteral("Neu")).size(), 1u);
        }
        struct stat status {};
        ASSERT_EQ(::stat(QFile::encodeName(file).constData(), &status), 0);
        EXPECT_EQ(status.st_mode & 07777, 0640u);
        EXPECT_LT(status.st_size, kLargeFile);
        EXPECT_EQ(QFileInfo(named).isSymLink(), replaced.throughLink);
        EXPECT_EQ(QDir(place.path()).entryList(QDir::Files | QDir::Hidden | QDir::System), before);
        takeFinishedJobs();
    }
}

TEST_F(PdfPrinter, AReplacementThatMayNotLastPutsTheOldFileBackReadingItOnlyThen) {
    const QString target = fileWith(QStringLiteral("blatt.pdf"), "alter Inhalt");
    ASSERT_EQ(::chmod(QFile::encodeName(target).constData(), 0640), 0);
    ReadsOfTheReplacedFile calls(target);
    calls.failFolderSync = true;
    const ScopedFileCalls inUse(calls);
    testing::MessageBoxScript boxes;
    boxes.expect(notWritten(target));
    dialogs.answers = {target};
    EXPECT_FALSE(printJob({QStringLiteral("Neu")}));
    EXPECT_TRUE(boxes.allShown());
    EXPECT_EQ(calls.readsBeforeRename, 0);
    EXPECT_GT(calls.readsAfterRename, 0);
    QFile old(target);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), QByteArray("alter Inhalt"));
    EXPECT_EQ(old.permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther),
              QFile::ReadGroup);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("blatt.pdf")});
    EXPECT_TRUE(takeFinishedJobs().empty());
}

TEST(PdfFileName, CharactersAFileNameCannotHoldBecomeUnderscores) {
    const struct {
        const char* text;
        const char* name;
    } cases[] = {
        {"Al/St 240/40", "Al_St 240_40"},
        {"TBB: 40x5", "TBB_ 40x5"},
        {"a\\b*c?d\"e<f>g|h", "a_b_c_d_e_f_g_h"},
        {"Zeile\r\nzwei\t", "Zeile__zwei_"},
        {"Übersicht (neu).", "Übersicht (neu)."},
        {"  AL_ST 240_40  ", "AL_ST 240_40"},
        {"..profil", "profil"},
        {" . . x.y ", "x.y"},
        {"...", ""},
    };
    for (const auto& row : cases)
        EXPECT_EQ(fileNameFrom(QString::fromUtf8(row.text)), QString::fromUtf8(row.name)) << row.text;
}

}  // namespace
}  // namespace zelvik::printing
