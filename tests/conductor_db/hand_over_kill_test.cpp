// A hand-over killed at any moment, with or without another program that
// writes the settings file as the README tells it to: after the next start
// both copies name one conductor. And no put-back or finishing of a hand-over
// writes over what another program that follows the README wrote.

#include "hand_over_naming.h"
#include "hand_over_section_fixture.h"

#include "conductor_db/hand_over_copies.h"
#include "conductor_db/hand_over_layout.h"
#include "conductor_db/hand_over_recovery.h"
#include "platform/basic/file_calls.h"
#include "platform/basic/writer_lock.h"
#include "support/file_contents.h"

#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

namespace zelvik::conductor_db::hand_over_test {
namespace {

constexpr int kKills = 30;

void pause(long milliseconds) {
    timespec wait{milliseconds / 1000, (milliseconds % 1000) * 1000000L};
    while (::nanosleep(&wait, &wait) != 0 && errno == EINTR) {
    }
}

bool handOverNaming(const QString& name) {
    const core::ProgramState& s = core::state();
    const PreparedCopies prepared = HandOverCopies::prepareRecord(s.Einseildatei_pfad, s.INI_Datei, recordNaming(name));
    return prepared.copies && prepared.copies->finish(valuesNaming(name)).failed == CopiesFailure::None;
}

// Where a forked process that hands over says that it is at work, and where
// it says that it syncs a folder: a hand-over does that only once its marker
// is written.
int atWork = -1;
int atFolderSync = -1;

// Whether the forked process that hands over kills itself right after the
// hand-over file's rename, before the section's, once it is at work.
bool killBetweenTheRenames = false;
bool atWorkSaid = false;
QByteArray handOverTarget;

// A disk that takes its time to bring data onto the device, as a loaded one
// does: a kill at a random moment then often falls between the two renames.
class SlowDisk : public FileCalls {
public:
    int rename(const QByteArray& from, const QByteArray& to) override {
        const int result = FileCalls::rename(from, to);
        if (killBetweenTheRenames && atWorkSaid && to == handOverTarget) ::kill(::getpid(), SIGKILL);
        return result;
    }
    int syncFolder(const QByteArray& folder) override {
        [[maybe_unused]] const ssize_t told = ::write(atFolderSync, "s", 1);
        pause(10);
        return FileCalls::syncFolder(folder);
    }
};

// Hands over two conductors in turn, for ever; in a forked process. A fork
// takes long to start: the kills count from its first hand-over on.
[[noreturn]] void keepHandingOver() {
    static SlowDisk disk;
    const ScopedFileCalls installed(disk);
    handOverNaming(QStringLiteral("Kondor-B"));
    if (::write(atWork, "w", 1) != 1) ::_exit(40);
    atWorkSaid = true;
    for (int round = 0;; ++round) handOverNaming(round % 2 ? QStringLiteral("Kondor-B") : QStringLiteral("Kondor-A"));
}

// A program that follows the README: under the lock it reads the file and
// writes it back in place, taking its time; in a forked process, until killed.
[[noreturn]] void keepRewriting(const QByteArray& lockFile, const QByteArray& file) {
    const int lock = ::open(lockFile.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
    if (lock < 0) ::_exit(10);
    static char content[1 << 16];
    for (;;) {
        if (::flock(lock, LOCK_EX) != 0) ::_exit(11);
        const int descriptor = ::open(file.constData(), O_RDWR | O_CLOEXEC);
        const ssize_t size = descriptor < 0 ? 0 : ::read(descriptor, content, sizeof content);
        pause(20);
        if (size > 0 && ::pwrite(descriptor, content, size, 0) != size) ::_exit(12);
        if (descriptor >= 0) ::close(descriptor);
        ::flock(lock, LOCK_UN);
        pause(3);
    }
}

// A program that follows the README writes its own record into the hand-over file.
void writeRecordAsAnotherProgram(const QString& path, const QByteArray& record) {
    const QByteArray file = QFile::encodeName(path);
    const int lock = ::open(WriterLock::lockFileFor(file).constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
    if (lock < 0 || ::flock(lock, LOCK_EX) != 0) ::_exit(20);
    const int descriptor = ::open(file.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
    if (descriptor < 0 || ::pwrite(descriptor, record.constData(), record.size(), 0) != record.size()) ::_exit(21);
    ::close(descriptor);
    ::close(lock);
}

pid_t forked(void (*child)()) {
    const pid_t pid = ::fork();
    if (pid == 0) child();
    return pid;
}

// Drops what the pipe holds, then waits for the next byte.
void waitForByte(int pipe) {
    char byte = 0;
    while (::read(pipe, &byte, 1) == 1) {
    }
    pollfd ready{pipe, POLLIN, 0};
    ::poll(&ready, 1, 10000);
}

void killAndReap(pid_t pid) {
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
}

struct KillCase {
    const char* name;
    bool settingsWriter;
};

class HandOverKilled : public HandOverSection, public ::testing::WithParamInterface<KillCase> {
protected:
    static QByteArray fileName() {
        return testing::fileBytes(core::state().Einseildatei_pfad).left(50).trimmed();
    }
    QByteArray sectionName() const { return readIni("Seildaten", "Bezeichnung1").toLatin1(); }
    QString markerPath() const { return inDataFolder(QStringLiteral(".Einseil1.dat.handover")); }

    // The forked process killed itself right after the hand-over file's rename.
    void expectKilledBetweenTheRenames(pid_t handingOver) const {
        int status = 0;
        ASSERT_EQ(::waitpid(handingOver, &status, 0), handingOver);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "ended otherwise: " << status;
        EXPECT_TRUE(QFile::exists(markerPath()));
        EXPECT_NE(fileName(), sectionName()) << "the hand-over file is new, the section not yet";
    }

    void nextStart() const {
        MessageBoxScript silent;
        finishInterruptedHandOver(iniPath());
    }
};

TEST_P(HandOverKilled, AfterTheNextStartBothCopiesNameOneConductor) {
    ASSERT_TRUE(handOverNaming(QStringLiteral("Kondor-A")));
    pid_t writer = -1;
    if (GetParam().settingsWriter) {
        static QByteArray lockFile;
        static QByteArray settings;
        lockFile = WriterLock::lockFileFor(QFile::encodeName(iniPath()));
        settings = QFile::encodeName(iniPath());
        writer = forked([] { keepRewriting(lockFile, settings); });
        ASSERT_GE(writer, 0);
    }
    int working[2];
    ASSERT_EQ(::pipe(working), 0);
    atWork = working[1];
    handOverTarget = QFile::encodeName(core::state().Einseildatei_pfad);
    int randomKills = 0;
    int cutOff = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        SCOPED_TRACE(kill);
        // Every third hand-over is cut off where the marker is meant for: between the renames.
        killBetweenTheRenames = kill % 3 == 2;
        int syncing[2];
        ASSERT_EQ(::pipe2(syncing, O_CLOEXEC | O_NONBLOCK), 0);
        atFolderSync = syncing[1];
        const pid_t handingOver = forked(keepHandingOver);
        ASSERT_GE(handingOver, 0);
        char byte = 0;
        ASSERT_EQ(::read(working[0], &byte, 1), 1);
        if (killBetweenTheRenames) {
            expectKilledBetweenTheRenames(handingOver);
        } else {
            // Every other kill waits for a hand-over's folder sync, so that some
            // kills fall inside a hand-over however slow the machine is.
            if (kill % 2 == 1) waitForByte(syncing[0]);
            pause(QRandomGenerator::global()->bounded(kill % 2 == 1 ? 5 : 60));
            killAndReap(handingOver);
            ++randomKills;
            if (QFile::exists(markerPath())) ++cutOff;
        }
        ::close(syncing[0]);
        ::close(syncing[1]);
        const bool otherRecord = kill % 5 == 4;
        if (otherRecord) writeRecordAsAnotherProgram(core::state().Einseildatei_pfad, recordNaming(QStringLiteral("Fremd")));
        nextStart();
        EXPECT_FALSE(QFile::exists(markerPath()));
        if (otherRecord) {
            EXPECT_EQ(fileName(), "Fremd") << "the other program's record stays";
            ASSERT_TRUE(handOverNaming(QStringLiteral("Kondor-A")));
            continue;
        }
        EXPECT_EQ(fileName(), sectionName());
        EXPECT_TRUE(fileName() == "Kondor-A" || fileName() == "Kondor-B") << fileName().constData();
    }
    ::close(working[0]);
    ::close(working[1]);
    if (writer > 0) killAndReap(writer);
    EXPECT_GT(cutOff, 0) << "no random kill fell between a hand-over's marker and its end";
    std::printf("%d of %d random kills cut a hand-over off between its marker and its end\n", cutOff, randomKills);
}

INSTANTIATE_TEST_SUITE_P(Cases, HandOverKilled,
                         ::testing::Values(KillCase{"Alone", false}, KillCase{"BesideASettingsWriter", true}),
                         [](const ::testing::TestParamInfo<KillCase>& info) { return std::string(info.param.name); });

// The section's rename takes long and then fails, after the hand-over file's
// rename went through; meanwhile another program tries to write the
// hand-over file. Counts the renames onto the hand-over file.
class SectionRenameFails : public FileCalls {
public:
    SectionRenameFails(const QString& handOverFile, const QString& settings, int signal)
        : handOverFile_(QFile::encodeName(handOverFile)), settings_(QFile::encodeName(settings)), signal_(signal) {}

    int rename(const QByteArray& from, const QByteArray& to) override {
        if (to == handOverFile_) ++renamesOntoTheHandOverFile;
        if (to != settings_) return FileCalls::rename(from, to);
        if (::write(signal_, "g", 1) != 1) return -1;
        pause(400);
        errno = EIO;
        return -1;
    }

    int renamesOntoTheHandOverFile = 0;

private:
    QByteArray handOverFile_;
    QByteArray settings_;
    int signal_;
};

class HandOverBesideARecordWriter : public HandOverSection {};

TEST_F(HandOverBesideARecordWriter, ASectionThatFailsPutsNothingBackOverTheOtherProgramsRecord) {
    handOver(kGermanQuestion, dialogs::box::AnswerNo);
    int go[2];
    ASSERT_EQ(::pipe(go), 0);
    static int goRead;
    static QString handOverFile;
    goRead = go[0];
    handOverFile = core::state().Einseildatei_pfad;
    const pid_t other = forked([] {
        char byte = 0;
        if (::read(goRead, &byte, 1) != 1) ::_exit(30);
        writeRecordAsAnotherProgram(handOverFile, recordNaming(QStringLiteral("Fremd")));
        ::_exit(0);
    });
    ASSERT_GE(other, 0);
    form1().Bezeichnung1.setCaption(QStringLiteral("490-AL1/64-ST1A"));
    SectionRenameFails device(handOverFile, iniPath(), go[1]);
    {
        const ScopedFileCalls installed(device);
        MessageBoxScript script;
        script.expect(ExpectedBox{sectionUnwritten(), 16, QStringLiteral("Seil übergeben"), 1});
        form1().Befehl1.click();
    }
    EXPECT_EQ(device.renamesOntoTheHandOverFile, 2) << "the new record in place, then the old one back";
    int status = 0;
    ASSERT_EQ(::waitpid(other, &status, 0), other);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    ::close(go[0]);
    ::close(go[1]);
    EXPECT_EQ(testing::fileBytes(core::state().Einseildatei_pfad).left(50).trimmed(), "Fremd");
    EXPECT_EQ(readIni("Seildaten", "Bezeichnung1"), QStringLiteral("243-AL1/39-ST1A"));
}

}  // namespace
}  // namespace zelvik::conductor_db::hand_over_test
