/*
 * Checks how a document is opened with the desktop's default viewer, from the path check through
 * the choice of a viewer to the start of its program. The choice reads preference lists, a MIME
 * cache and desktop entries from folders that the caller passes in, so the tests build a small
 * desktop in a temporary folder and never touch the user's own. Viewers are shell scripts that log
 * their start. The last two tests check the parsers underneath, one for Exec lines and one for key
 * files.
 */
#include "platform/system/desktop_applications.h"
#include "platform/system/desktop_exec_line.h"
#include "platform/system/desktop_key_file.h"
#include "platform/system/document_opener.h"
#include "support/hang_guard.h"
#include "support/no_plain_file.h"
#include "support/qstring_printer.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMimeDatabase>
#include <QTemporaryDir>
#include <QThread>
#include <QUrl>

#include <gtest/gtest.h>

#include <unistd.h>

namespace zelvik::system {
namespace {

// Creates missing parent folders too, so tests can name deep paths directly. A failed assertion
// leaves this helper but not the test that called it.
void writeFile(const QString& path, const QByteArray& content) {
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

// A file that cannot be opened gives an empty list, which lets a test poll the log before a viewer
// has written it.
QStringList linesOf(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// A desktop of its own in a temporary folder: one config folder, one data
// folder, and viewer programs that note each start in a log.
class TemporaryDesktop : public ::testing::Test {
protected:
    // The desktop name "testdesk" makes testdesk-mimeapps.list the list that belongs to this
    // desktop. The config and data folders are just named here; they come into being when a test
    // writes into them.
    void SetUp() override {
        ASSERT_TRUE(root.isValid());
        folders.configFolders << root.filePath(QStringLiteral("config"));
        folders.dataFolders << root.filePath(QStringLiteral("data"));
        folders.desktopNames << QStringLiteral("testdesk");
        writeFile(document(), "%PDF-1.4\n");
    }

    QString document() const { return root.filePath(QStringLiteral("manuals/zelvik_usermanual.pdf")); }
    QString log() const { return root.filePath(QStringLiteral("viewer.log")); }

    // A program that writes its name and arguments into the log.
    QString viewerProgram(const QString& name) {
        const QString path = root.filePath(QStringLiteral("bin/") + name);
        // The two-argument form of `arg` fills both places in one pass, so a percent sign in the
        // log path is not taken for another place. The shell joins all arguments with blanks, so
        // one start gives one log line.
        writeFile(path, QStringLiteral("#!/bin/sh\necho \"%1 $*\" >> \"%2\"\n").arg(name, log()).toUtf8());
        // A new file has no execute permission, and without it the script could not be started as
        // a viewer.
        QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::ExeOwner | QFileDevice::ExeUser);
        return path;
    }

    // `extra` is appended to the [Desktop Entry] group, so a test can add lines such as
    // "Hidden=true".
    void writeEntry(const QString& id, const QString& exec, const QString& extra = QString()) {
        writeFile(folders.dataFolders.first() + QStringLiteral("/applications/") + id,
                  (QStringLiteral("[Desktop Entry]\nType=Application\nName=Viewer\nExec=") + exec +
                   QLatin1Char('\n') + extra)
                      .toUtf8());
    }

    void writeConfig(const QString& name, const QString& text) {
        writeFile(folders.configFolders.first() + QLatin1Char('/') + name, text.toUtf8());
    }

    // Passes the MIME type directly, so the choice of a viewer can be tested even on a system
    // whose MIME database does not know PDF files.
    std::optional<CommandLine> commandFor(const QString& type = QStringLiteral("application/pdf")) {
        return defaultApplicationCommand(folders, {type}, document());
    }

    QTemporaryDir root;
    DesktopFolders folders;
};

// Tells a missing folder from a missing file. A folder given as the document counts as a missing
// file, and an existing document with no viewer set up gives `NoAssociation`.
TEST_F(TemporaryDesktop, MissingFolderFileOrApplicationGiveTheirResults) {
    EXPECT_EQ(openWithDefaultApplication(root.filePath(QStringLiteral("nowhere/manual.pdf")), folders),
              open_result::PathNotFound);
    EXPECT_EQ(openWithDefaultApplication(root.filePath(QStringLiteral("manuals/missing.pdf")), folders),
              open_result::FileNotFound);
    EXPECT_EQ(openWithDefaultApplication(root.filePath(QStringLiteral("manuals")), folders), open_result::FileNotFound);
    EXPECT_EQ(openWithDefaultApplication(document(), folders), open_result::NoAssociation);
    // Root may read a file whatever its permissions say, so the check for a denied document makes
    // sense for other users only.
    if (::geteuid() != 0) {
        QFile::setPermissions(document(), QFileDevice::WriteOwner);
        EXPECT_EQ(documentPathProblem(document()), open_result::AccessDenied);
    }
}

// `openWithDefaultApplication` works out the type itself, so the test is skipped where the MIME
// database would not call the document a PDF.
TEST_F(TemporaryDesktop, TheDefaultApplicationStartsOnceWithTheDocument) {
    if (QMimeDatabase().mimeTypeForFile(document()).name() != QLatin1String("application/pdf"))
        GTEST_SKIP() << "this system has no MIME database that knows PDF files";
    writeEntry(QStringLiteral("stubviewer.desktop"), viewerProgram(QStringLiteral("stub")) + QStringLiteral(" %f"));
    writeConfig(QStringLiteral("mimeapps.list"),
                QStringLiteral("[Default Applications]\napplication/pdf=stubviewer.desktop\n"));

    EXPECT_EQ(openWithDefaultApplication(document(), folders), open_result::Started);

    QElapsedTimer waited;
    // The viewer runs as a process of its own and may write its line after the call has returned,
    // so the log is polled for up to ten seconds.
    waited.start();
    while (linesOf(log()).isEmpty() && waited.elapsed() < 10000) QThread::msleep(20);
    // Leaves time for a second, unwanted start to reach the log; the comparison below allows
    // exactly one line.
    QThread::msleep(100);
    EXPECT_EQ(linesOf(log()), QStringList{QStringLiteral("stub ") + document()});
}

TEST_F(TemporaryDesktop, AViewerThatWillNotStartIsReportedAsSuch) {
    if (QMimeDatabase().mimeTypeForFile(document()).name() != QLatin1String("application/pdf"))
        GTEST_SKIP() << "this system has no MIME database that knows PDF files";
    // A program the lookup finds but the system cannot run: a folder whose name looks like a program.
    const QString notAProgram = root.filePath(QStringLiteral("bin/folderviewer"));
    // Folders normally carry execute permission, so this one passes for a program until the system
    // tries to run it.
    ASSERT_TRUE(QDir().mkpath(notAProgram));
    writeEntry(QStringLiteral("broken.desktop"), notAProgram + QStringLiteral(" %f"));
    writeConfig(QStringLiteral("mimeapps.list"),
                QStringLiteral("[Default Applications]\napplication/pdf=broken.desktop\n"));
    // Makes sure that the lookup does find a command, so that the result below comes from the
    // failed start and not from a missing association.
    ASSERT_TRUE(commandFor().has_value());
    EXPECT_EQ(openWithDefaultApplication(document(), folders), open_result::ViewerNotStarted);
}

// One arrangement of preference files and the viewer that must win.
struct ChoiceCase {
    const char* name;
    const char* desktopList;  // testdesk-mimeapps.list, "" for none
    const char* commonList;   // mimeapps.list
    const char* cache;        // mimeinfo.cache of the data folder
    const char* expected;     // the chosen viewer, "" for none
};

// The order the rows pin down: the desktop's own list, then the common list, then added
// associations, then the cache. Within one list the first usable entry wins, so of
// "missing;hidden;noprog;b" the first has no entry file, the second is marked hidden, the third
// names an absent program, and "b" is chosen. A removed association strikes a viewer from the
// cache, which leaves "b" of "a;b".
const ChoiceCase kChoices[] = {
    {"DefaultBeatsTheCache", "", "[Default Applications]\napplication/pdf=b.desktop\n",
     "[MIME Cache]\napplication/pdf=a.desktop;\n", "b"},
    {"DesktopListBeatsTheCommonOne", "[Default Applications]\napplication/pdf=c.desktop\n",
     "[Default Applications]\napplication/pdf=b.desktop\n", "", "c"},
    {"FirstInstalledOfTheDefaults", "",
     "[Default Applications]\napplication/pdf=missing.desktop;hidden.desktop;noprog.desktop;b.desktop;\n", "", "b"},
    {"AddedAssociationBeforeTheCache", "", "[Added Associations]\napplication/pdf=c.desktop;\n",
     "[MIME Cache]\napplication/pdf=a.desktop;\n", "c"},
    {"RemovedAssociationRulesOutTheCache", "", "[Removed Associations]\napplication/pdf=a.desktop;\n",
     "[MIME Cache]\napplication/pdf=a.desktop;b.desktop;\n", "b"},
    {"OtherTypesDoNotCount", "", "[Default Applications]\ntext/plain=a.desktop\n",
     "[MIME Cache]\nimage/png=b.desktop;\n", ""},
    {"OnlyHiddenOrUnrunnable", "", "[Default Applications]\napplication/pdf=hidden.desktop;noprog.desktop\n", "", ""},
};

class DefaultApplicationChoice : public TemporaryDesktop, public ::testing::WithParamInterface<ChoiceCase> {};

// Installs the same five entries for every row, three usable and two not, so that just the lists
// decide the outcome.
TEST_P(DefaultApplicationChoice, FollowsTheDesktopsPreferences) {
    for (const char* viewer : {"a", "b", "c"}) {
        writeEntry(QString::fromLatin1(viewer) + QStringLiteral(".desktop"),
                   viewerProgram(QString::fromLatin1(viewer)) + QStringLiteral(" --view %u"));
    }
    writeEntry(QStringLiteral("hidden.desktop"), viewerProgram(QStringLiteral("h")), QStringLiteral("Hidden=true\n"));
    writeEntry(QStringLiteral("noprog.desktop"), root.filePath(QStringLiteral("bin/absent")));
    const ChoiceCase& choice = GetParam();
    // The desktop's own list is left out when the row has none, while the common list and the
    // cache are written even if empty.
    if (*choice.desktopList != '\0')
        writeConfig(QStringLiteral("testdesk-mimeapps.list"), QString::fromLatin1(choice.desktopList));
    writeConfig(QStringLiteral("mimeapps.list"), QString::fromLatin1(choice.commonList));
    writeFile(folders.dataFolders.first() + QStringLiteral("/applications/mimeinfo.cache"), choice.cache);

    const std::optional<CommandLine> command = commandFor();

    if (*choice.expected == '\0') {
        EXPECT_FALSE(command.has_value());
        return;
    }
    ASSERT_TRUE(command.has_value());
    EXPECT_EQ(command->program, root.filePath(QStringLiteral("bin/") + QString::fromLatin1(choice.expected)));
    // The entries use %u, so the viewer gets the document as a file URL and not as a plain path.
    EXPECT_EQ(command->arguments, (QStringList{QStringLiteral("--view"), QUrl::fromLocalFile(document()).toString()}));
}

INSTANTIATE_TEST_SUITE_P(Lists, DefaultApplicationChoice, ::testing::ValuesIn(kChoices),
                         [](const auto& info) { return std::string(info.param.name); });

// The id of an entry in a subfolder joins the folder and file names with a dash:
// vendor/reader.desktop is listed as vendor-reader.desktop. Its Exec line has no field code, so
// the document is added as the last argument.
TEST_F(TemporaryDesktop, EntryInASubfolderIsFoundByItsDashedId) {
    const QString program = viewerProgram(QStringLiteral("sub"));
    writeFile(folders.dataFolders.first() + QStringLiteral("/applications/vendor/reader.desktop"),
              (QStringLiteral("[Desktop Entry]\nType=Application\nExec=") + program + QLatin1Char('\n')).toUtf8());
    writeConfig(QStringLiteral("mimeapps.list"),
                QStringLiteral("[Default Applications]\napplication/pdf=vendor-reader.desktop\n"));
    const std::optional<CommandLine> command = commandFor();
    ASSERT_TRUE(command.has_value());
    EXPECT_EQ(command->program, program);
    EXPECT_EQ(command->arguments, QStringList{document()});
}

// A list, cache or entry that is no plain file counts as missing, at once:
// the next place that names a viewer decides.
TEST_F(TemporaryDesktop, WhatIsNoPlainFileAmongTheChoicesCountsAsMissing) {
    const QString config = folders.configFolders.first();
    const QString applications = folders.dataFolders.first() + QStringLiteral("/applications");
    writeEntry(QStringLiteral("b.desktop"), viewerProgram(QStringLiteral("b")));
    // The cache names "a" first and stays a plain file. With both lists and the entry of "a"
    // unreadable, "b" is the one viewer left to find.
    writeFile(applications + QStringLiteral("/mimeinfo.cache"), "[MIME Cache]\napplication/pdf=a.desktop;b.desktop;\n");
    ASSERT_TRUE(QDir().mkpath(config));
    const QString choices[] = {config + QStringLiteral("/testdesk-mimeapps.list"),
                               config + QStringLiteral("/mimeapps.list"), applications + QStringLiteral("/a.desktop")};
    for (const zelvik::testing::NoPlainFile kind : zelvik::testing::kNoPlainFiles) {
        SCOPED_TRACE(zelvik::testing::nameOf(kind));
        for (const QString& path : choices) {
            QFile::remove(path);
            zelvik::testing::makeNoPlainFile(kind, path);
        }
        std::optional<CommandLine> command;
        // The guard ends a lookup that blocks, for instance on opening a pipe, and the measured
        // time must also stay within the limit for a prompt answer.
        const long long took = zelvik::testing::millisecondsWithoutHang(
            std::string("the viewer lookup past ") + zelvik::testing::nameOf(kind), [&] { command = commandFor(); });
        EXPECT_LT(took, zelvik::testing::kPromptAnswer.count());
        ASSERT_TRUE(command.has_value());
        EXPECT_EQ(command->program, root.filePath(QStringLiteral("bin/b")));
    }
}

// An Exec line and the words it must turn into, the program first.
struct ExecCase {
    const char* exec;
    QStringList expected;  // nothing: the line is refused
};

// %f and %F give the path and %U a URL, in which the blank becomes %20. %i turns into two words,
// --icon and its name, %c and %k give the entry's name and path, and %% a percent sign. As none of
// these last four names the document, it is appended at the end. %d is dropped without a trace.
TEST(DesktopExecLine, ExpandsFieldCodesQuotesAndAppendsAnUnnamedFile) {
    const ExecContext context{QStringLiteral("/m/a b.pdf"), QStringLiteral("Reader"), QStringLiteral("reader-icon"),
                              QStringLiteral("/apps/reader.desktop")};
    const ExecCase cases[] = {
        {"reader %f", {"reader", "/m/a b.pdf"}},
        {"reader %F --x", {"reader", "/m/a b.pdf", "--x"}},
        {"reader %U", {"reader", "file:///m/a%20b.pdf"}},
        {"reader", {"reader", "/m/a b.pdf"}},
        {"reader %i --name=%c %k %%", {"reader", "--icon", "reader-icon", "--name=Reader", "/apps/reader.desktop", "%",
                                        "/m/a b.pdf"}},
        {"reader %d %f", {"reader", "/m/a b.pdf"}},
        {"\"/opt/my reader/run\" \"say \\\"hi\\\"\" %f", {"/opt/my reader/run", "say \"hi\"", "/m/a b.pdf"}},
        {"\"unclosed %f", {}},
        {"   ", {}},
    };
    for (const ExecCase& row : cases) {
        SCOPED_TRACE(row.exec);
        const std::optional<QStringList> words = expandExecLine(QString::fromUtf8(row.exec), context);
        // An empty list marks a line that must be refused, such as one with an unclosed quote or
        // with blanks alone; a valid line always has at least the program.
        if (row.expected.isEmpty()) {
            EXPECT_FALSE(words.has_value());
        } else {
            ASSERT_TRUE(words.has_value());
            EXPECT_EQ(*words, row.expected);
        }
    }
}

// In a value, \s becomes a blank and a double backslash a single one, but the backslash before the
// dollar sign stays, since it belongs to the quoting of the Exec line and is left for
// `expandExecLine`. "Name[de]" is a key of its own and does not replace "Name".
TEST(DesktopKeyFile, ReadsGroupsListsAndStringEscapes) {
    const DesktopKeyFile file = DesktopKeyFile::parse(QStringLiteral(
        "# comment\n[Desktop Entry]\nName = My\\sViewer\nName[de]=Betrachter\nExec=a\\\\b \\$x\n"
        "[Default Applications]\napplication/pdf=x.desktop;;y.desktop;\n"));
    EXPECT_EQ(file.value(QStringLiteral("Desktop Entry"), QStringLiteral("Name")), QStringLiteral("My Viewer"));
    EXPECT_EQ(file.value(QStringLiteral("Desktop Entry"), QStringLiteral("Name[de]")), QStringLiteral("Betrachter"));
    EXPECT_EQ(file.value(QStringLiteral("Desktop Entry"), QStringLiteral("Exec")), QStringLiteral("a\\b \\$x"));
    // The empty item between the two semicolons and the one after the last are dropped.
    EXPECT_EQ(file.list(QStringLiteral("Default Applications"), QStringLiteral("application/pdf")),
              (std::vector<QString>{QStringLiteral("x.desktop"), QStringLiteral("y.desktop")}));
    // A group that does not exist gives no value at all, which callers can tell from an empty one.
    EXPECT_FALSE(file.value(QStringLiteral("Nope"), QStringLiteral("Name")).has_value());
}

}  // namespace
}  // namespace zelvik::system
