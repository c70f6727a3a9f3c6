/*
 * Checks the 714-byte record that a click on Befehl1 leaves in Einseil1.dat, reading it back at
 * fixed byte offsets. One table serves both directions: show() puts each row's caption into its
 * label, the click writes the file, and expectFields() compares the bytes at the row's offset with
 * the row's expected value. Form and program state are shared, so SetUp() points the state at the
 * test's own files, and each test fills the labels before it clicks. Further tests cover texts
 * that are too long, the point locale, a number too big for its field, and files that already
 * exist.
 */
#include "conductor_db/hand_over.h"
#include "conductor_db/hand_over_support.h"
#include "core/program_state.h"
#include "main_window/form1.h"
#include "platform/basic/number_format.h"
#include "platform/basic/numbered_error.h"
#include "support/message_box_script.h"
#include "support/program_fixture.h"

#include <QFile>

#include <vector>

namespace zelvik::conductor_db {
namespace {

using testing::ExpectedBox;
using testing::MessageBoxScript;

// The kind fixes both the width and the comparison: I16 takes 2 bytes, F32 4 and F64 8, while a
// text is padded with blanks to 50 or 250 bytes, see widthOf().
enum class Kind { Text, I16, F32, F64 };

// One field as another program reads it: where it lies, what the label shows, what it must hold.
struct FieldCase {
    // Name under which show() looks the control up on form1, together with the index.
    const char* label;
    int index;
    const char* caption;  // UTF-8, as the display shows it
    int offset;
    Kind kind;
    // The value after the hand-over's rounding: "2,5" stands as 2 and "3,5" as 4, since halves go
    // to the even neighbour. Captions that are no number, such as "-", "abc" or an empty one,
    // stand as 0.
    double number;       // for numbers
    // A character that Windows-1252 lacks is expected as '?', as the Ω in Label68(6). That row's
    // literal is split after \xDF because the following 'e' would otherwise be read as another hex
    // digit of the escape.
    const char* bytes;   // for texts: the Windows-1252 bytes before the blank padding
};

// Marks a control without an index; 0 can't serve for that, as Label68 and Bezeichnung15 have rows
// with index 0.
constexpr int kNo = forms::kNoIndex;

// A conductor of a conductor table under a German locale (decimal comma).
const std::vector<FieldCase> kConductor = {
    {"Bezeichnung1", kNo, "  243-AL1/39-ST1A ", 0, Kind::Text, 0, "243-AL1/39-ST1A"},
    {"Bezeichnung2", kNo, "Hawk", 50, Kind::Text, 0, "Hawk"},
    {"Bezeichnung54", kNo, "EN 50182", 100, Kind::Text, 0, "EN 50182"},
    {"Bezeichnung3", kNo, "2001", 150, Kind::I16, 2001, nullptr},
    {"Bezeichnung4", kNo, "12", 152, Kind::I16, 12, nullptr},
    {"Bezeichnung5", kNo, "281,1", 162, Kind::F32, 281.1, nullptr},
    {"Bezeichnung6", kNo, "21,8", 166, Kind::F32, 21.8, nullptr},
    {"Label20", kNo, "-", 170, Kind::F32, 0, nullptr},
    {"Bezeichnung7", kNo, "976,2", 174, Kind::F32, 976.2, nullptr},
    {"Bezeichnung12", kNo, "1,89E-05", 178, Kind::F32, 1.89e-5, nullptr},
    {"Bezeichnung13", kNo, "68000", 182, Kind::F32, 68000, nullptr},
    {"Label68", 6, "Füße, 5 € und Ω ", 186, Kind::Text, 0, "F\xFC\xDF" "e, 5 \x80 und ?"},
    {"Bezeichnung14", kNo, "0,1028", 436, Kind::F32, 0.1028, nullptr},
    {"Label36", kNo, "-", 440, Kind::F32, 0, nullptr},
    {"Label11", kNo, "50", 444, Kind::F32, 50, nullptr},
    {"Label12", kNo, "0,1188", 448, Kind::F32, 0.1188, nullptr},
    {"Label46", kNo, "20", 452, Kind::F32, 20, nullptr},
    {"Label13", kNo, "0,123", 456, Kind::F32, 0.123, nullptr},
    {"Label48", kNo, "40", 460, Kind::F32, 40, nullptr},
    {"Label18", kNo, "0,1307", 464, Kind::F32, 0.1307, nullptr},
    {"Label49", kNo, "60", 468, Kind::F32, 60, nullptr},
    {"Label26", kNo, "0,1384", 472, Kind::F32, 0.1384, nullptr},
    {"Label51", kNo, "80", 476, Kind::F32, 80, nullptr},
    {"Label30", kNo, "", 480, Kind::F32, 0, nullptr},
    {"Label52", kNo, "", 484, Kind::F32, 0, nullptr},
    {"Label42", kNo, "-", 488, Kind::F32, 0, nullptr},
    {"Label53", kNo, "abc", 492, Kind::F32, 0, nullptr},
    {"Bezeichnung15", 0, "645", 496, Kind::F32, 645, nullptr},
    {"Label67", kNo, "80", 500, Kind::F32, 80, nullptr},
    {"Label7", kNo, "26", 504, Kind::I16, 26, nullptr},
    {"Label8", kNo, "3,44", 506, Kind::F32, 3.44, nullptr},
    {"Label25", kNo, "2,5", 510, Kind::I16, 2, nullptr},
    {"Label27", kNo, "241,7", 512, Kind::F32, 241.7, nullptr},
    {"Label68", 0, "2,703", 516, Kind::F64, 2.703, nullptr},
    {"Label68", 1, "897", 524, Kind::F64, 897, nullptr},
    {"Label68", 2, "0,0039", 532, Kind::F64, 0.0039, nullptr},
    {"Label68", 7, "0,02826", 540, Kind::F32, 0.02826, nullptr},
    {"Label68", 8, "0,00403", 544, Kind::F64, 0.00403, nullptr},
    {"Label68", 11, "8E-09", 552, Kind::F32, 8e-9, nullptr},
    {"Label9", kNo, "3,5", 556, Kind::I16, 4, nullptr},
    {"Label10", kNo, "2,68", 558, Kind::F32, 2.68, nullptr},
    {"Label28", kNo, "8,04", 562, Kind::F32, 8.04, nullptr},
    {"Label32", kNo, "39,5", 566, Kind::F32, 39.5, nullptr},
    {"Label68", 3, "7,78", 570, Kind::F64, 7.78, nullptr},
    {"Label68", 4, "480", 578, Kind::F64, 480, nullptr},
    {"Label68", 5, "0,0045", 586, Kind::F64, 0.0045, nullptr},
    {"Label68", 9, "0,287", 594, Kind::F32, 0.287, nullptr},
    {"Label68", 10, "-0,0045", 598, Kind::F64, -0.0045, nullptr},
    {"Label68", 12, "-", 606, Kind::F32, 0, nullptr},
    {"Label54", kNo, "86,33", 614, Kind::F32, 86.33, nullptr},
};

// The same window after a busbar record: the conductor-only rows are empty,
// the wall thickness is shown.
const std::vector<FieldCase> kBusbar = {
    {"Bezeichnung1", kNo, "Rohr 100x10", 0, Kind::Text, 0, "Rohr 100x10"},
    {"Bezeichnung2", kNo, "", 50, Kind::Text, 0, ""},
    {"Bezeichnung54", kNo, "EN 755-2", 100, Kind::Text, 0, "EN 755-2"},
    {"Bezeichnung3", kNo, "2008", 150, Kind::I16, 2008, nullptr},
    {"Bezeichnung4", kNo, "-", 152, Kind::I16, 0, nullptr},
    {"Bezeichnung5", kNo, "2827", 162, Kind::F32, 2827, nullptr},
    {"Bezeichnung6", kNo, "100", 166, Kind::F32, 100, nullptr},
    {"Label20", kNo, "10", 170, Kind::F32, 10, nullptr},
    {"Bezeichnung7", kNo, "7,63", 174, Kind::F32, 7.63, nullptr},
    {"Bezeichnung12", kNo, "", 178, Kind::F32, 0, nullptr},
    {"Bezeichnung13", kNo, "", 182, Kind::F32, 0, nullptr},
    {"Label68", 6, "", 186, Kind::Text, 0, ""},
    {"Bezeichnung14", kNo, "", 436, Kind::F32, 0, nullptr},
    {"Label36", kNo, "", 440, Kind::F32, 0, nullptr},
    {"Label11", kNo, "", 444, Kind::F32, 0, nullptr},
    {"Label12", kNo, "", 448, Kind::F32, 0, nullptr},
    {"Label46", kNo, "", 452, Kind::F32, 0, nullptr},
    {"Label13", kNo, "", 456, Kind::F32, 0, nullptr},
    {"Label48", kNo, "", 460, Kind::F32, 0, nullptr},
    {"Label18", kNo, "", 464, Kind::F32, 0, nullptr},
    {"Label49", kNo, "", 468, Kind::F32, 0, nullptr},
    {"Label26", kNo, "", 472, Kind::F32, 0, nullptr},
    {"Label51", kNo, "", 476, Kind::F32, 0, nullptr},
    {"Label30", kNo, "", 480, Kind::F32, 0, nullptr},
    {"Label52", kNo, "", 484, Kind::F32, 0, nullptr},
    {"Label42", kNo, "", 488, Kind::F32, 0, nullptr},
    {"Label53", kNo, "", 492, Kind::F32, 0, nullptr},
    {"Bezeichnung15", 0, "3120", 496, Kind::F32, 3120, nullptr},
    {"Label67", kNo, "90", 500, Kind::F32, 90, nullptr},
    {"Label7", kNo, "", 504, Kind::I16, 0, nullptr},
    {"Label8", kNo, "", 506, Kind::F32, 0, nullptr},
    {"Label25", kNo, "", 510, Kind::I16, 0, nullptr},
    {"Label27", kNo, "", 512, Kind::F32, 0, nullptr},
    {"Label68", 0, "2,7", 516, Kind::F64, 2.7, nullptr},
    {"Label68", 1, "897", 524, Kind::F64, 897, nullptr},
    {"Label68", 2, "0,0036", 532, Kind::F64, 0.0036, nullptr},
    {"Label68", 7, "0,0286", 540, Kind::F32, 0.0286, nullptr},
    {"Label68", 8, "0,0036", 544, Kind::F64, 0.0036, nullptr},
    {"Label68", 11, "", 552, Kind::F32, 0, nullptr},
    {"Label9", kNo, "", 556, Kind::I16, 0, nullptr},
    {"Label10", kNo, "", 558, Kind::F32, 0, nullptr},
    {"Label28", kNo, "", 562, Kind::F32, 0, nullptr},
    {"Label32", kNo, "", 566, Kind::F32, 0, nullptr},
    {"Label68", 3, "", 570, Kind::F64, 0, nullptr},
    {"Label68", 4, "", 578, Kind::F64, 0, nullptr},
    {"Label68", 5, "", 586, Kind::F64, 0, nullptr},
    {"Label68", 9, "", 594, Kind::F32, 0, nullptr},
    {"Label68", 10, "", 598, Kind::F64, 0, nullptr},
    {"Label68", 12, "", 606, Kind::F32, 0, nullptr},
    {"Label54", kNo, "", 614, Kind::F32, 0, nullptr},
};

// Bytes no field carries: they stay zero.
struct Gap {
    int offset;
    int width;
};
// The first gap lies between Label68(12), which ends at 606 + 4 = 610, and Label54 at 614; the
// second runs from Label54's end at 618 to the record's end at 618 + 96 = 714. Bytes 154 to 161
// are in neither list nor tables: they hold two values taken from the program state, which the
// tests check on their own.
constexpr Gap kReserved[] = {{610, 4}, {618, 96}};

const QString kGermanQuestionTitle = QStringLiteral("Seil übergeben");

// The blank before each of the first three line breaks belongs to the expected text.
QString germanQuestion(const QString& programmtitel) {
    return QStringLiteral("Das aktuell angezeigte Seil wurde \r\nzur Übergabe an andere Programme gespeichert. \r\n"
                          "Wollen Sie das Programm \r\n") +
           programmtitel + QStringLiteral(" nun beenden ?\r\n");
}

// The text at 186 is the one long field: 186 + 250 = 436, where Bezeichnung14 begins. A new text
// field of another width needs its own case here, or expectFields() compares the wrong range.
int widthOf(const FieldCase& field) {
    if (field.kind == Kind::Text) return field.offset == 186 ? 250 : 50;
    return field.kind == Kind::I16 ? 2 : field.kind == Kind::F32 ? 4 : 8;
}

class HandOverRecord : public testing::ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        makeDataFolder();
        core::ProgramState& s = core::state();
        // The click takes no arguments, so paths, language and title have to be in the shared
        // state before it.
        s.INI_Datei = iniPath();
        s.Einseildatei_pfad = handOverFile();
        s.Sprache_Benutzeroberflaeche = 1;
        s.Programmtitel = QStringLiteral("Zelvik Seildaten");
        // The tables write their numbers with a decimal comma, "281,1" for 281.1. A test that
        // needs another format sets it after this.
        setCurrentNumberFormat(NumberFormat{QLatin1Char(','), QLatin1Char('.')});
    }

    QString handOverFile() const { return inDataFolder(QStringLiteral("Einseil1.dat")); }

    // The file is closed when the function returns, so its bytes are on hand before the hand-over
    // opens it. A failed ASSERT ends only this helper, not the test that called it.
    void writeFile(const QByteArray& content) const {
        QFile file(handOverFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    // Leiterart and Leiteroberflaeche have no row in the tables; they go straight into the state
    // and come out as 4-byte floats at 154 and 158.
    static void show(const std::vector<FieldCase>& fields, std::int16_t leiterart, std::int16_t leiteroberflaeche) {
        for (const FieldCase& field : fields)
            form1().controlAs<forms::Label>(QString::fromLatin1(field.label), field.index)
                .setCaption(QString::fromUtf8(field.caption));
        core::state().Leiterart = leiterart;
        core::state().Leiteroberflaeche = leiteroberflaeche;
        testing::markRecordShown(QStringLiteral("3"));
    }

    void handOverAnsweringNo() const {
        // The script has to exist before the click, which brings up the question while it runs.
        // The program goes on after the answer, so a test can read the file and hand over again.
        MessageBoxScript script;
        script.expect(ExpectedBox{germanQuestion(core::state().Programmtitel), 52, kGermanQuestionTitle, 7});
        form1().Befehl1.click();
    }

    static void expectFields(const QByteArray& record, const std::vector<FieldCase>& fields) {
        for (const FieldCase& field : fields) {
            // All rows run through the same few checks, so only this trace tells which field a
            // failure belongs to.
            SCOPED_TRACE(::testing::Message() << field.label << "(" << field.index << ") at " << field.offset);
            switch (field.kind) {
            case Kind::Text:
                // An empty text still expects its whole width in blanks, not zero bytes.
                EXPECT_EQ(record.mid(field.offset, widthOf(field)),
                          QByteArray(field.bytes).leftJustified(widthOf(field), ' '));
                break;
            case Kind::I16:
                EXPECT_EQ(testing::int16At(record, field.offset), static_cast<std::int16_t>(field.number));
                break;
            case Kind::F32:
                // Exact equality works because the expected number is narrowed to float too: 281.1
                // has no exact float, but both sides round to the same one.
                EXPECT_EQ(testing::float32At(record, field.offset), static_cast<float>(field.number));
                break;
            case Kind::F64:
                // The 8-byte fields hold a value that has passed through single precision, so the
                // expected number takes the same way. Comparing with the plain double 0.0039 would
                // fail, as the record holds 0.0038999998942017555.
                EXPECT_EQ(testing::float64At(record, field.offset), static_cast<double>(static_cast<float>(field.number)));
                break;
            }
        }
    }
};

TEST_F(HandOverRecord, ConductorThenBusbarAreWrittenFieldByFieldAsOtherProgramsReadThem) {
    show(kConductor, 4, 2);
    handOverAnsweringNo();
    QByteArray record = testing::fileBytes(handOverFile());
    // Stops the test on a wrong size, before fixed offsets are read from a record that may be too
    // short.
    ASSERT_EQ(record.size(), 714);
    expectFields(record, kConductor);
    // Raw bytes, so that the byte order is pinned without the reading helper: 4.0 is 0x40800000,
    // stored lowest byte first.
    EXPECT_EQ(record.mid(154, 4), QByteArray::fromHex("00008040"));  // type code 4 as 4.0
    EXPECT_EQ(testing::float32At(record, 158), 2.0f);
    // The same field as Label68(2) in the table, here against a written-out value that doesn't
    // depend on the casts in expectFields().
    EXPECT_EQ(testing::float64At(record, 532), 0.0038999998942017555);
    for (const Gap& gap : kReserved) EXPECT_EQ(record.mid(gap.offset, gap.width), QByteArray(gap.width, '\0'));

    // Every field of the next hand-over replaces the last one's, also where the label is now empty.
    show(kBusbar, 0, 0);
    handOverAnsweringNo();
    record = testing::fileBytes(handOverFile());
    ASSERT_EQ(record.size(), 714);
    expectFields(record, kBusbar);
    // Code 0 has to be written as well; otherwise the 4.0 and 2.0 of the first hand-over would
    // still stand here.
    EXPECT_EQ(testing::float32At(record, 154), 0.0f);
    EXPECT_EQ(testing::float32At(record, 158), 0.0f);
    for (const Gap& gap : kReserved) EXPECT_EQ(record.mid(gap.offset, gap.width), QByteArray(gap.width, '\0'));
}

TEST_F(HandOverRecord, TextsAreCutToTheirFieldsAndNumbersFollowThePointLocale) {
    setCurrentNumberFormat(NumberFormat{QLatin1Char('.'), QLatin1Char(',')});
    // Most of these captions keep their decimal commas although the locale now uses the point, so
    // this test checks just the fields it sets itself and the type code, and doesn't call
    // expectFields().
    show(kBusbar, 1, 1);
    // 61 characters for a field of 50: ten of the 'A's and the 'B' have to go.
    const QString longDesignation = QString(60, QLatin1Char('A')) + QLatin1Char('B');
    // 252 characters for a field of 250: 'X' is the last that fits, 'Y' and 'Z' are cut. A cut one
    // place too early or too late would show, and Bezeichnung14 begins right behind at 436.
    const QString longNote = QString(249, QLatin1Char('n')) + QStringLiteral("XYZ");
    form1().Bezeichnung1.setCaption(longDesignation);
    form1().Label68(6).setCaption(longNote);
    form1().Bezeichnung7.setCaption(QStringLiteral("7.63"));
    // A half again goes to the even neighbour, 2008; rounding up would give 2009.
    form1().Bezeichnung3.setCaption(QStringLiteral("2008.5"));

    handOverAnsweringNo();

    const QByteArray record = testing::fileBytes(handOverFile());
    EXPECT_EQ(record.mid(0, 50), QByteArray(50, 'A'));
    EXPECT_EQ(record.mid(186, 250), QByteArray(249, 'n') + 'X');
    EXPECT_EQ(testing::float32At(record, 174), 7.63f);
    EXPECT_EQ(testing::int16At(record, 150), 2008);
    EXPECT_EQ(testing::float32At(record, 154), 1.0f);
}

TEST_F(HandOverRecord, ANumberBeyondItsFieldStopsTheHandOverBeforeAnythingIsWritten) {
    show(kConductor, 4, 2);
    // The 2-byte field ends at 32767. The other labels hold valid values, so this one alone causes
    // the error.
    form1().Label7.setCaption(QStringLiteral("40000"));  // wire count beyond 16 bits
    try {
        form1().Befehl1.click();
        // Reached only if the click returns without throwing.
        ADD_FAILURE() << "the hand-over went on";
    } catch (const NumberedError& error) {
        EXPECT_EQ(error.number(), 6);
    }
    // Neither the record file nor the section in the settings file may have been started, so all
    // numbers have to be converted before the first write to either.
    EXPECT_FALSE(QFile::exists(handOverFile()));
    EXPECT_TRUE(testing::sectionLines(iniPath(), QStringLiteral("Seildaten")).isEmpty());
}

struct ExistingFile {
    const char* name;
    // A null array means that no file is there at all, which is not the same as an empty file.
    QByteArray before;
    // The larger of 714 and the old size: 100 bytes grow to 714, while 714 + 714 + 4 = 1432 stay
    // 1432.
    int expectedSize;
};

class HandOverExistingFile : public HandOverRecord, public ::testing::WithParamInterface<ExistingFile> {};

TEST_P(HandOverExistingFile, OnlyRecordOneIsReplacedAndLaterBytesStay) {
    const ExistingFile& existing = GetParam();
    // isNull() rather than isEmpty(), so that a case with an empty but existing file could be
    // added.
    if (!existing.before.isNull()) writeFile(existing.before);
    show(kConductor, 3, 1);

    handOverAnsweringNo();

    const QByteArray after = testing::fileBytes(handOverFile());
    ASSERT_EQ(after.size(), existing.expectedSize);
    expectFields(after, kConductor);
    // Only the case with two records has bytes behind the first one; its 'b's and "tail" must come
    // back unchanged, which fails if the file is truncated on opening.
    if (existing.before.size() > 714) {
        EXPECT_EQ(after.mid(714), existing.before.mid(714));
    }
}

// The name becomes part of the test's name, so it must be unique here and made of letters and
// digits only, as GoogleTest demands.
INSTANTIATE_TEST_SUITE_P(
    Files, HandOverExistingFile,
    ::testing::Values(ExistingFile{"Missing", QByteArray(), 714}, ExistingFile{"Shorter", QByteArray(100, 'x'), 714},
                      ExistingFile{"TwoRecords", QByteArray(714, 'a') + QByteArray(714, 'b') + "tail", 1432}),
    [](const ::testing::TestParamInfo<ExistingFile>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zelvik::conductor_db
