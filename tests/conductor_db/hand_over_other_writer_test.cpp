// Another program writes the settings file too and follows the lock protocol
// of the README: it opens ".flb_8261.ini.lock" for writing, takes an exclusive
// flock on it, reads the file, writes it back in place with keys of its own,
// and lets go. It opened the lock file before one of this program's writes,
// as a writer that has to wait does; neither loses the other's keys.

#include "hand_over_section_fixture.h"

#include "platform/basic/writer_lock.h"

#include <QFile>

#include <array>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

namespace zelvik::conductor_db::hand_over_test {
namespace {

constexpr int kOwnKeys = 40;
constexpr char kOpened = 'o';
constexpr char kLocked = 'l';

// One end of a pipe each way between the test and the other program.
struct Channel {
    std::array<int, 2> toOther{-1, -1};
    std::array<int, 2> fromOther{-1, -1};
};

bool readByte(int descriptor, char expected) {
    char byte = 0;
    while (::read(descriptor, &byte, 1) < 0 && errno == EINTR) {
    }
    return byte == expected;
}

void pause(long milliseconds) {
    timespec wait{0, milliseconds * 1000000L};
    while (::nanosleep(&wait, &wait) != 0 && errno == EINTR) {
    }
}

// The other program, in a forked process: only system calls on memory made
// before the fork. Its exit code names the step that failed.
[[noreturn]] void runOtherProgram(const Channel& channel, const QByteArray& lockFile, const QByteArray& settings,
                                  const QList<QByteArray>& ownLines) {
    const int lock = ::open(lockFile.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
    if (lock < 0) ::_exit(10);
    if (::write(channel.fromOther[1], &kOpened, 1) != 1 || !readByte(channel.toOther[0], 'g')) ::_exit(11);
    if (::flock(lock, LOCK_EX) != 0) ::_exit(12);
    if (::write(channel.fromOther[1], &kLocked, 1) != 1) ::_exit(13);
    static char content[1 << 16];
    const int file = ::open(settings.constData(), O_RDWR | O_CLOEXEC);
    const ssize_t size = file < 0 ? -1 : ::read(file, content, sizeof content);
    if (size <= 0 || ::lseek(file, 0, SEEK_SET) != 0 || ::write(file, content, size) != size) ::_exit(14);
    off_t length = size;
    for (const QByteArray& line : ownLines) {
        pause(5);  // slowly: this program's next write comes meanwhile
        if (::write(file, line.constData(), line.size()) != line.size()) ::_exit(15);
        length += line.size();
    }
    if (::ftruncate(file, length) != 0 || ::close(file) != 0) ::_exit(16);
    ::_exit(0);
}

class HandOverBesideAnotherWriter : public HandOverSection {
protected:
    static QString ownValue(int key) { return QStringLiteral("Wert %1").arg(key); }

    static QList<QByteArray> ownLines() {
        QList<QByteArray> lines{"[Berechnung]\r\n"};
        for (int key = 1; key <= kOwnKeys; ++key)
            lines << "Schluessel" + QByteArray::number(key) + '=' + ownValue(key).toLatin1() + "\r\n";
        return lines;
    }
};

TEST_F(HandOverBesideAnotherWriter, KeepsTheOtherProgramsKeysAndItsOwnLastHandOver) {
    handOver(kGermanQuestion, dialogs::box::AnswerNo);
    Channel channel;
    ASSERT_EQ(::pipe(channel.toOther.data()), 0);
    ASSERT_EQ(::pipe(channel.fromOther.data()), 0);
    const QByteArray lockFile = WriterLock::lockFileFor(QFile::encodeName(iniPath()));
    const QByteArray settings = QFile::encodeName(iniPath());
    const QList<QByteArray> lines = ownLines();
    const pid_t other = ::fork();
    ASSERT_GE(other, 0);
    if (other == 0) runOtherProgram(channel, lockFile, settings, lines);
    ::close(channel.toOther[0]);
    ::close(channel.fromOther[1]);

    ASSERT_TRUE(readByte(channel.fromOther[0], kOpened));
    form1().Bezeichnung2.setCaption(QStringLiteral("Condor"));
    handOver(kGermanQuestion, dialogs::box::AnswerNo);  // while the other holds the lock file open
    ASSERT_EQ(::write(channel.toOther[1], "g", 1), 1);
    ASSERT_TRUE(readByte(channel.fromOther[0], kLocked));
    form1().Bezeichnung2.setCaption(QStringLiteral("Falcon"));
    handOver(kGermanQuestion, dialogs::box::AnswerNo);  // must wait for the other to let go

    int status = 0;
    ASSERT_EQ(::waitpid(other, &status, 0), other);
    ::close(channel.toOther[1]);
    ::close(channel.fromOther[0]);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the step of the other program that failed";
    for (int key = 1; key <= kOwnKeys; ++key)
        EXPECT_EQ(readIni("Berechnung", qPrintable(QStringLiteral("Schluessel%1").arg(key))), ownValue(key));
    EXPECT_EQ(readIni("Seildaten", "Bezeichnung2"), QStringLiteral("Falcon"));
    EXPECT_EQ(sectionLines().size(), 34);
}

}  // namespace
}  // namespace zelvik::conductor_db::hand_over_test
