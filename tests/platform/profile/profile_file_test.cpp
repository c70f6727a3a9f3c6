/*
 * Checks reading and writing of INI settings files, byte for byte where a write is concerned. A
 * read finds the first matching section and key or gives the caller's default; a write changes one
 * line or a group of lines and keeps the rest, including line breaks and text encoding. The later
 * tests make the write fail, through injected file errors, a full disk or something that is no
 * settings file, and expect an error code together with the old content. Most tests go through one
 * fixture that holds a single file in a temporary folder.
 */
#include "platform/profile/profile_file.h"

#include "support/failing_file_calls.h"
#include "support/full_filesystem.h"
#include "support/hang_guard.h"
#include "support/large_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <sys/stat.h>

namespace zelvik::profile {
namespace {

// GoogleTest builds a new fixture for each test, so each one starts with an empty folder of its
// own and the fixed file name cannot clash.
class ProfileFile : public ::testing::Test {
protected:
    QString path(const QString& name = QStringLiteral("flb_8261.ini")) const { return folder_.filePath(name); }

    // The file closes when the helper returns, so the bytes are written out before the code under
    // test opens it. A failed assertion here leaves only this helper, not the calling test.
    void writeBytes(const QByteArray& bytes) const {
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // The marker keeps a file that cannot be opened apart from one that is empty.
    QByteArray bytes() const {
        QFile file(path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    // The fallback "DEFAULT" appears in no test file, so getting it back means the key was not
    // found, which an empty string could not tell from an empty value.
    QString read(const char* section, const char* key, const char* fallback = "DEFAULT") const {
        return readProfileString(path(), QString::fromUtf8(section), QString::fromUtf8(key), QString::fromUtf8(fallback));
    }

    bool write(const char* section, const char* key, const char* value) const {
        return writeProfileString(path(), QString::fromUtf8(section), QString::fromUtf8(key), QString::fromUtf8(value)).ok();
    }

    QTemporaryDir folder_;
};

// Also used by the refusal test, where `expected` carries the value to be written.
struct ReadCase {
    const char* section;
    const char* key;
    const char* expected;
};

// The first match wins: "Suchoption" gives 11 and not the later 2, and a second [Seildatei]
// section is not searched, so "Later" gives the default. Blanks around names and values are
// dropped, the line is split at its first equals sign, so "a=b" stays whole, and a key with an
// empty value gives the empty string instead of the default.
TEST_F(ProfileFile, ReadsMatchNamesWithoutRegardToCase) {
    writeBytes("[Seildatei]\r\n"
               "Suchoption=11\r\n"
               "  Firmenadresse1 =  ACME GmbH  \r\n"
               "Firmenadresse2=\r\n"
               "Suchoption=2\r\n"
               "Vollbildmodus = a=b\r\n"
               "\r\n"
               "[plendor]\r\n"
               "Druckvorschau=2\r\n"
               "[Seildatei]\r\n"
               "Later=ignored\r\n");
    const ReadCase cases[] = {
        {"Seildatei", "Suchoption", "11"},      {"SEILDATEI", "suchoption", "11"},
        {"Seildatei", "Firmenadresse1", "ACME GmbH"}, {"Seildatei", "Firmenadresse2", ""},
        {"Seildatei", "Vollbildmodus", "a=b"},   {"PLENDOR", "DRUCKVORSCHAU", "2"},
        {"Plendor", "Suchoption", "DEFAULT"},   {"Printer", "DeviceName", "DEFAULT"},
        {"Seildatei", "Druckvorschau", "DEFAULT"}, {"Seildatei", "Later", "DEFAULT"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(read(c.section, c.key), QString::fromUtf8(c.expected)) << c.section << "/" << c.key;
    }
}

// Reading must not create the file as a side effect.
TEST_F(ProfileFile, MissingFileGivesTheDefault) {
    EXPECT_EQ(read("Seildatei", "Suchoption", "Kein Eintrag gefunden"), QStringLiteral("Kein Eintrag gefunden"));
    EXPECT_EQ(read("Seildatei", "Suchoption", ""), QString());
    EXPECT_FALSE(QFile::exists(path()));
}

// Values are cut at 511 characters without an error: one of exactly 511 arrives whole, while the
// longer one loses its "TAIL".
TEST_F(ProfileFile, ReadsDeliverAtMost511Characters) {
    const QByteArray exact(511, 'x');
    const QByteArray longer = QByteArray(511, 'y') + "TAIL";
    writeBytes("[S]\nexact=" + exact + "\nlonger=" + longer + "\n");
    EXPECT_EQ(read("S", "exact").toUtf8(), exact);
    EXPECT_EQ(read("S", "longer").toUtf8(), QByteArray(511, 'y'));
}

TEST_F(ProfileFile, WindowsTextIsReadWhenTheFileIsNoUtf8) {
    // The literal is split after \xDF because a hex escape takes in every hex digit that follows
    // and would swallow the "e". The byte DF is no valid UTF-8 here, so the file is read as
    // Windows text, where 80 is the euro sign.
    writeBytes("[Seildatei]\nFirmenadresse1=Stra\xDF" "e 5 \x80\n");
    EXPECT_EQ(read("Seildatei", "Firmenadresse1"), QString::fromUtf8("Straße 5 €"));
    writeBytes("[Seildatei]\nFirmenadresse1=Straße 5 €\n");
    EXPECT_EQ(read("Seildatei", "Firmenadresse1"), QString::fromUtf8("Straße 5 €"));
}

// A new file is written in Windows text, one byte for each of "ü" and "µ". The hidden lock file
// beside it stays after the write, so it belongs to the expected folder listing.
TEST_F(ProfileFile, WriteCreatesTheFileInAnExistingFolder) {
    ASSERT_TRUE(write("Seildatei", "Firmenadresse1", "Müller µ"));
    // In the code page the platform's programs read it in.
    EXPECT_EQ(bytes(), QByteArray("[Seildatei]\nFirmenadresse1=M\xFCller \xB5\n"));
    EXPECT_EQ(QDir(folder_.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
              (QStringList{QStringLiteral(".flb_8261.ini.lock"), QStringLiteral("flb_8261.ini")}));
}

// A write creates a file but no folders, so neither the file nor its folder may exist afterwards.
TEST_F(ProfileFile, WriteFailsWhenTheFolderIsMissing) {
    const QString missing = folder_.filePath(QStringLiteral("Zelvik V.6.1/flb_8261.ini"));
    EXPECT_FALSE(writeProfileString(missing, QStringLiteral("Seildatei"), QStringLiteral("Suchoption"), QStringLiteral("1")));
    EXPECT_FALSE(QFile::exists(missing));
    EXPECT_FALSE(QDir(folder_.filePath(QStringLiteral("Zelvik V.6.1"))).exists());
}

// One write into a file holding `before`, which must then hold exactly `after`; `name` shows up in
// the trace when a row fails.
struct WriteCase {
    const char* name;
    const char* before;
    const char* section;
    const char* key;
    const char* value;
    const char* after;
};

// A replaced line is rewritten as "key=value" with the caller's spelling, so "SUCHOPTION = 2"
// turns into "Suchoption=11". A new key goes after the last filled line of its section, ahead of
// the blank line, and a missing section goes to the end of the file. If the last line has no break
// and something must follow it, a break is added first.
TEST_F(ProfileFile, WriteReplacesOrAddsAndLeavesTheRestAsItWas) {
    const WriteCase cases[] = {
        {"replace, other case", "; note\n[Seildatei]\nSUCHOPTION = 2\nVollbildmodus=1\n", "seildatei", "Suchoption", "11",
         "; note\n[Seildatei]\nSuchoption=11\nVollbildmodus=1\n"},
        {"add before the blank line", "[Seildatei]\nA=1\n\n[Plendor]\nB=2\n", "Seildatei", "C", "3",
         "[Seildatei]\nA=1\nC=3\n\n[Plendor]\nB=2\n"},
        {"add a section", "[Seildatei]\nA=1\n", "Printer", "DeviceName", "PDF", "[Seildatei]\nA=1\n[Printer]\nDeviceName=PDF\n"},
        {"empty value", "[S]\nA=1\n", "S", "A", "", "[S]\nA=\n"},
        {"keeps CR LF", "[S]\r\nA=1\r\n", "S", "B", "2", "[S]\r\nA=1\r\nB=2\r\n"},
        {"first of two, named as written", "[S]\nA=1\nA=2\n", "S", "a", "9", "[S]\na=9\nA=2\n"},
        {"file without last line break", "[S]\nA=1", "S", "A", "5", "[S]\nA=5"},
        {"a line after the last line break", "[S]\nA=1", "S", "B", "2", "[S]\nA=1\nB=2\n"},
        {"each line keeps its own break", "[S]\r\nA=1\nB=2\r\n", "S", "C", "3", "[S]\r\nA=1\nB=2\r\nC=3\r\n"},
        {"UTF-8 byte order mark kept", "\xEF\xBB\xBF[S]\nA=1\n", "S", "B", "ä", "\xEF\xBB\xBF[S]\nA=1\nB=ä\n"},
        // Other programs read older Windows text: it stays so, new values included.
        {"older Windows text stays Windows text", "[S]\nA=M\xFCller\n", "S", "B", "Größe 5 €",
         "[S]\nA=M\xFCller\nB=Gr\xF6\xDF" "e 5 \x80\n"},
        // Lines written earlier in UTF-8 join the file's Windows text.
        {"UTF-8 without a mark becomes Windows text", "[S]\nA=Müller\n", "S", "B", "µ", "[S]\nA=M\xFCller\nB=\xB5\n"},
        // A value Windows text cannot hold must not be lost: the file becomes UTF-8.
        {"a value beyond Windows text", "[S]\nA=M\xFCller\n", "S", "B", "Łódź", "[S]\nA=Müller\nB=Łódź\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeBytes(c.before);
        EXPECT_TRUE(write(c.section, c.key, c.value));
        EXPECT_EQ(bytes(), QByteArray(c.after));
    }
}

// Unreadable bytes must pass through a write unchanged, including zero bytes, lone carriage
// returns and bytes that are no valid UTF-8.
TEST_F(ProfileFile, WritingIntoAFileOfAnyBytesKeepsEveryByteOfIt) {
    QByteArray every;
    for (int round = 0; round < 3; ++round) {
        for (int byte = 0; byte < 256; ++byte) every += static_cast<char>(byte);
    }
    writeBytes(every);
    ASSERT_TRUE(write("Seildatei", "Suchoption", "11"));
    // The content ends in byte FF, without a line break, so a break has to come before the new
    // section header; otherwise the header would be glued to the last line and never be found.
    EXPECT_EQ(bytes(), every + "\n[Seildatei]\nSuchoption=11\n");
    EXPECT_EQ(read("Seildatei", "Suchoption"), QStringLiteral("11"));
}

// Each row would change the structure of the file: a line break in the value could start a section
// of its own, an equals sign in the key would move the split, and a bracket would close the
// section name early. The write must fail and leave the file alone.
TEST_F(ProfileFile, WriteRefusesWhatWouldBreakTheLines) {
    const char* before = "[S]\nA=1\n";
    const ReadCase refused[] = {{"S", "A", "1\n[Evil]\nX=1"}, {"S", "A=B", "1"}, {"S]x", "A", "1"}, {"S", "A", "a\rb"}};
    for (const auto& c : refused) {
        writeBytes(before);
        EXPECT_FALSE(write(c.section, c.key, c.expected)) << c.section << "/" << c.key;
        EXPECT_EQ(bytes(), QByteArray(before));
    }
}

// CR LF counts as one break and becomes one blank, while an empty line leaves two: "leer", CR LF,
// CR LF, "danach" gives two blanks between the words. A character outside Windows text becomes a
// question mark, and one that takes two UTF-16 units still becomes a single one.
TEST(AnsiLineValue, PutsEveryLineOnOneAndKeepsOnlyWindowsText) {
    struct Case {
        const char* text;
        const char* value;
    };
    const Case cases[] = {
        {"eins\r\nzwei\rdrei\nvier", "eins zwei drei vier"},
        {"leer\r\n\r\ndanach\n", "leer  danach "},
        {"\nSeilgewicht=1", " Seilgewicht=1"},
        {"Łódź 5 € µ", "?ód? 5 € µ"},
        {"Seil 😀", "Seil ?"},  // one character, one "?", as in the hand-over file
    };
    for (const Case& c : cases)
        EXPECT_EQ(ansiLineValue(QString::fromUtf8(c.text)), QString::fromUtf8(c.value)) << c.text;
}

// The company name is written with a trailing blank and read back without it, because reads trim
// values.
TEST_F(ProfileFile, ReadAfterWriteGivesTheValueBack) {
    ASSERT_TRUE(write("Seildatei", "Firmenadresse1", "Kabel & Co. KG "));
    ASSERT_TRUE(write("Seildatei", "Seildatenbankaccess", "/data/Zelvik V.6.1/seildat60.mdb"));
    EXPECT_EQ(read("SEILDATEI", "firmenadresse1"), QStringLiteral("Kabel & Co. KG"));
    EXPECT_EQ(read("Seildatei", "Seildatenbankaccess"), QStringLiteral("/data/Zelvik V.6.1/seildat60.mdb"));
}

// Keys that belong together arrive together, in their order, or none of them.
TEST_F(ProfileFile, AGroupOfKeysIsWrittenWholeOrNotAtAll) {
    writeBytes("[Seildaten]\r\nNorm=DIN\r\n[Printer]\r\nDeviceName=Kyocera\r\n");
    const QList<ProfileEntry> group = {{QStringLiteral("Seildaten"), QStringLiteral("Bezeichnung1"), QStringLiteral("Hawk")},
                                       {QStringLiteral("Seildaten"), QStringLiteral("Norm"), QStringLiteral("EN 50182")},
                                       {QStringLiteral("Neu"), QStringLiteral("Seiltemp_max "), QStringLiteral("80")}};
    ASSERT_TRUE(writeProfileStrings(path(), group));
    EXPECT_EQ(bytes(), QByteArray("[Seildaten]\r\nNorm=EN 50182\r\nBezeichnung1=Hawk\r\n[Printer]\r\n"
                                  "DeviceName=Kyocera\r\n[Neu]\r\nSeiltemp_max=80\r\n"));

    const QByteArray before = bytes();
    QList<ProfileEntry> broken = group;
    // The first three entries would be fine by themselves. The line break in the fourth makes the
    // whole group fail with EINVAL before a byte of the file changes.
    broken.append({QStringLiteral("Seildaten"), QStringLiteral("Bemerkung"), QStringLiteral("zwei\nZeilen")});
    EXPECT_EQ(writeProfileStrings(path(), broken).systemError(), EINVAL);
    EXPECT_EQ(bytes(), before);
}

using testing::FailingFileCalls;
using Step = FailingFileCalls::Step;

// Settings with CR LF breaks, used as the old content that a failed write has to leave in place.
constexpr QByteArrayView kSettings = "[Seildatei]\r\nSeildatenbankaccess=C:\\seildat60.mdb\r\nSprache=1\r\n";

// The parameter names the file step that fails, so the same test runs once for each stage of a
// write, up to the rename.
class ProfileFileOnAFailingDevice : public ProfileFile, public ::testing::WithParamInterface<Step> {};

// A full disk must not leave the settings empty: database path, printer and options would be gone.
TEST_P(ProfileFileOnAFailingDevice, LeavesTheOldFileByteForByte) {
    // The good file is in place before the failing calls are installed; they stay installed until
    // the test ends.
    writeBytes(kSettings.toByteArray());
    FailingFileCalls device(GetParam());
    const ScopedFileCalls installed(device);

    const WriteOutcome outcome = writeProfileString(path(), QStringLiteral("Seildatei"), QStringLiteral("Tabelle"),
                                                    QStringLiteral("LEITER AL/ST"));
    // Shows that the write really reached the step chosen to fail, so the error below comes from
    // there.
    EXPECT_TRUE(device.failed());
    EXPECT_FALSE(outcome);
    EXPECT_TRUE(outcome.diskFull());
    EXPECT_EQ(bytes(), kSettings.toByteArray());
    // Just the lock file and the settings may remain: a temporary file left by the failed attempt
    // would show up here.
    EXPECT_EQ(QDir(folder_.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
              (QStringList{QStringLiteral(".flb_8261.ini.lock"), QStringLiteral("flb_8261.ini")}));
}

INSTANTIATE_TEST_SUITE_P(Steps, ProfileFileOnAFailingDevice,
                         ::testing::Values(Step::FirstWrite, Step::SecondWrite, Step::Flush, Step::Rename));

// What cannot be a settings file: one too large to be one, a device that never
// ends, a pipe nobody writes into. A read takes it for missing at once, and a
// write leaves it as it is.
enum class NoSettings { TooLarge, EndlessDevice, Pipe };

// `writeError` is the errno value that a write to this kind of file has to report.
struct NoSettingsCase {
    const char* name;
    NoSettings kind;
    int writeError;
};

// Puts something that is no settings file in place of the usual one, using the fixture's temporary
// folder.
class ProfileFileThatIsNone : public ProfileFile, public ::testing::WithParamInterface<NoSettingsCase> {
protected:
    // The name the file goes by.
    QString make(NoSettings kind) const {
        switch (kind) {
        case NoSettings::TooLarge:
            // Starts with real settings before growing the file, so a read that looked at the
            // beginning would find "Sprache=1" and not the expected default.
            writeBytes(kSettings.toByteArray());
            testing::growSparse(path());
            return path();
        case NoSettings::EndlessDevice:
            return testing::deviceIn(folder_.path(), "/dev/zero", "flb_8261.ini");
        case NoSettings::Pipe:
            EXPECT_EQ(::mkfifo(QFile::encodeName(path()).constData(), 0600), 0);
            return path();
        }
        return path();
    }
};

TEST_P(ProfileFileThatIsNone, ReadsAsMissingAndIsNotWritten) {
    const NoSettingsCase& c = GetParam();
    const QString file = make(c.kind);
    const QFileInfo before(file);

    const QString section = QStringLiteral("Seildatei");
    const QString key = QStringLiteral("Sprache");
    QString read;
    WriteOutcome outcome = WriteOutcome::written();
    // Both calls run under a hang guard, because opening a pipe without a partner or reading an
    // endless device could otherwise block the whole test run.
    testing::millisecondsWithoutHang(std::string("the settings file as ") + c.name, [&] {
        read = readProfileString(file, section, key, QStringLiteral("DEFAULT"));
        outcome = writeProfileString(file, section, key, QStringLiteral("2"));
    });

    EXPECT_EQ(read, QStringLiteral("DEFAULT"));
    EXPECT_EQ(outcome.systemError(), c.writeError);
    const QFileInfo after(file);
    EXPECT_EQ(after.size(), before.size());
    EXPECT_EQ(after.lastModified(), before.lastModified());
}

// Files that exceed the size limit, the endless device among them, give EFBIG. ENXIO is what POSIX
// reports when a pipe without a reader is opened for writing in non-blocking mode.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ProfileFileThatIsNone,
    ::testing::Values(NoSettingsCase{"TooLarge", NoSettings::TooLarge, EFBIG},
                      NoSettingsCase{"EndlessDevice", NoSettings::EndlessDevice, EFBIG},
                      NoSettingsCase{"PipeWithoutReader", NoSettings::Pipe, ENXIO}),
    [](const ::testing::TestParamInfo<NoSettingsCase>& info) { return std::string(info.param.name); });

// Repeats the full-disk case on a real small filesystem instead of injected errors, and is skipped
// where none can be mounted.
TEST(ProfileFileOnAFullDisk, LeavesTheOldFile) {
    testing::SmallFilesystem disk;
    if (!disk.mounted()) GTEST_SKIP() << "no real full filesystem here: " << disk.whyNot().toStdString();
    const QString path = disk.filePath(QStringLiteral("flb_8261.ini"));
    {
        // The inner scope closes the file, so its content is on the disk before `fill` uses up the
        // remaining space.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(kSettings.toByteArray());
    }
    ASSERT_TRUE(disk.fill());
    const WriteOutcome outcome =
        writeProfileString(path, QStringLiteral("Seildatei"), QStringLiteral("Sprache"), QStringLiteral("2"));
    EXPECT_TRUE(outcome.diskFull()) << outcome.systemError();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), kSettings.toByteArray());
}

}  // namespace
}  // namespace zelvik::profile
