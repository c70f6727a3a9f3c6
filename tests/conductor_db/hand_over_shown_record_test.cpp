// The hand-over of records the display really shows, read back as another
// program reads the file: every byte of the 714 compared, so a value in the
// wrong place, a stray byte or a display format the number test rejects shows.

#include "browse_fixture.h"
#include "hand_over_support.h"

#include "conductor_db/record_browsing.h"
#include "platform/db/idle_handles.h"
#include "support/database_file_layer.h"
#include "support/message_box_script.h"

#include <QDir>
#include <QFileInfo>
#include <QtEndian>

#include <bit>
#include <optional>
#include <variant>

namespace zelvik::browse_test {
namespace {

using testing::ExpectedBox;
using testing::MessageBoxScript;

struct Int16Field {
    std::int16_t value;
};
struct Float32Field {
    float value;
};
struct Float64Field {
    double value;
};
struct TextField {
    const char* bytes;
    int width;
};

// One field that is not all zero bytes; every other byte of the record must be.
struct Expected {
    int offset;
    std::variant<TextField, Int16Field, Float32Field, Float64Field> field;
};

QByteArray expectedRecord(std::initializer_list<Expected> fields) {
    QByteArray record(714, '\0');
    char* at = record.data();
    for (const Expected& expected : fields) {
        if (const auto* text = std::get_if<TextField>(&expected.field)) {
            const QByteArray padded = QByteArray(text->bytes).leftJustified(text->width, ' ');
            record.replace(expected.offset, text->width, padded);
        } else if (const auto* i16 = std::get_if<Int16Field>(&expected.field)) {
            qToLittleEndian(i16->value, at + expected.offset);
        } else if (const auto* f32 = std::get_if<Float32Field>(&expected.field)) {
            qToLittleEndian(std::bit_cast<std::uint32_t>(f32->value), at + expected.offset);
        } else if (const auto* f64 = std::get_if<Float64Field>(&expected.field)) {
            qToLittleEndian(std::bit_cast<std::uint64_t>(f64->value), at + expected.offset);
        }
    }
    return record;
}

// A double column: the record holds its value at single precision.
Float64Field widened(float value) { return {static_cast<double>(value)}; }

// fullConductor() of the fixture as the display shows it under a decimal comma.
const QByteArray kFullConductorRecord = expectedRecord({
    {0, TextField{"243-AL1/39-ST1A", 50}},
    {50, TextField{"Al/St 240/40", 50}},
    {100, TextField{"EN 50182", 50}},
    {150, Int16Field{2001}},
    {152, Int16Field{3}},
    {154, Float32Field{2.0f}},  // type code 2
    {158, Float32Field{1.0f}},  // shape code 1
    {162, Float32Field{282.5f}},
    {166, Float32Field{21.8f}},
    // 170: the wall thickness shows "-" in a conductor table
    {174, Float32Field{979.0f}},
    {178, Float32Field{18.9f}},
    {182, Float32Field{77.0f}},
    {186, TextField{"Normseil", 250}},
    {436, Float32Field{0.1188f}},
    {440, Float32Field{8.46f}},
    {444, Float32Field{50.0f}},
    {448, Float32Field{0.1197f}},
    {452, Float32Field{20.0f}},
    {456, Float32Field{0.1209f}},
    {460, Float32Field{25.0f}},
    {464, Float32Field{0.1443f}},
    {468, Float32Field{80.0f}},
    // 472 to 484: the fourth and fifth AC resistance are 0 and show "-"
    {488, Float32Field{0.1501f}},
    {492, Float32Field{90.0f}},
    {496, Float32Field{645.0f}},
    {500, Float32Field{80.0f}},
    {504, Int16Field{26}},
    {506, Float32Field{3.45f}},
    {510, Int16Field{2}},
    {512, Float32Field{243.0f}},
    {516, widened(2703.0f)},
    {524, widened(897.0f)},
    {532, widened(3.8f)},
    {540, Float32Field{28.264f}},
    {544, widened(4.03f)},
    {552, Float32Field{8.0f}},
    {556, Int16Field{7}},
    {558, Float32Field{2.68f}},
    {562, Float32Field{8.04f}},
    {566, Float32Field{39.5f}},
    {570, widened(7780.0f)},
    {578, widened(481.0f)},
    {586, widened(1.0f)},
    {594, Float32Field{1234.568f}},  // as the display rounds it, not 1234.5678
    {598, widened(4.5f)},
    // 606: the core's quadratic coefficient is 0 and shows "-"
    {614, Float32Field{86.4f}},  // the breaking load, behind the core data
});

// busbar("AL 100x5") of the fixture in a busbar table: the rows of conductor
// tables only are empty and give 0, even where the record holds a value.
const QByteArray kBusbarRecord = expectedRecord({
    {0, TextField{"AL 100x5", 50}},
    {50, TextField{"EN AW-6060", 50}},
    {100, TextField{"EN 755", 50}},
    {150, Int16Field{2008}},
    {152, Int16Field{6}},
    {154, Float32Field{3.0f}},
    {158, Float32Field{2.0f}},
    {162, Float32Field{361.3f}},
    {166, Float32Field{100.0f}},
    {170, Float32Field{5.0f}},
    {174, Float32Field{976.0f}},
    {186, TextField{"Rohr", 250}},
    {496, Float32Field{1090.0f}},
    {516, widened(2700.0f)},
    {524, widened(900.0f)},
    {540, Float32Field{31.3f}},
});

// The section for that busbar: texts as shown, conductor-only keys empty.
const QStringList kBusbarSection = {
    "Bezeichnung1=AL 100x5", "Bezeichnung2=EN AW-6060", "Norm=EN 755", "Normjahr=2008", "Normmonat=6",
    "Seilquerschnitt=361,3", "Seildurchmesser=100", "Seilgewicht=976", "Bruchkraft=", "WDZ=", "EMODUL=",
    "Bemerkung=Rohr", "DCwiderstand20Leiter=", "stromstaerke=1090", "DrahtzahlLeiter=", "DrahtdurchmesserLeiter=",
    "DrahtlagenzahlLeiter=", "Mantelquerschnitt=", "Dichte_Leiterwerkstoff1=2700", "c_leiter20=900",
    "beta_leiter20=-", "DC_Resist_Leiter=31,3", "T_Koeff_DC_Resist_Leiter=-", "Dichte_traegerwerkstoff1=",
    "c_traeger20=", "beta_traeger20=", "DC_Resist_traeger=", "T_Koeff_DC_Resist_traeger=", "conductor_type=3",
    "DrahtzahlTraeger=", "DrahtdurchmesserTraeger=", "KerndurchmesserTraeger=", "KernquerschnittTraeger=",
    "Seiltemp_max=-",
};

class HandOverShownRecord : public BrowseTest {
protected:
    void SetUp() override {
        BrowseTest::SetUp();
        setCurrentNumberFormat(NumberFormat{QLatin1Char(','), QLatin1Char('.')});
        core::ProgramState& s = core::state();
        s.Einseildatei_pfad = besideDatabase(QStringLiteral("Einseil1.dat"));
        s.INI_Datei = besideDatabase(QStringLiteral("flb_8261.ini"));
    }

    QString besideDatabase(const QString& name) const {
        return QFileInfo(databasePath()).absoluteDir().filePath(name);
    }

    static void show(std::int16_t tabellenart, const QString& table, int position) {
        core::state().Tabellenart = tabellenart;
        core::state().aktuelle_Tabelle = table;
        conductor_db::S10_anzeige_seil1_access();
        window().HScroll1.setValue(position);
    }

    static void handOverAnsweringNo() {
        MessageBoxScript script;
        script.expect(ExpectedBox{QStringLiteral("Das aktuell angezeigte Seil wurde \r\n"
                                                 "zur Übergabe an andere Programme gespeichert. \r\n"
                                                 "Wollen Sie das Programm \r\n"
                                                 "Seil- und Stromschienen-Datenbank nun beenden ?\r\n"),
                                  52, QStringLiteral("Seil übergeben"), dialogs::box::AnswerNo});
        window().Befehl1.click();
    }

    static void expectSameBytes(const QByteArray& actual, const QByteArray& expected) {
        ASSERT_EQ(actual.size(), expected.size());
        for (int offset = 0; offset < expected.size(); ++offset) {
            if (actual[offset] != expected[offset]) {
                ADD_FAILURE() << "first difference at byte " << offset << ": "
                              << actual.mid(offset, 8).toHex(' ').toStdString() << " instead of "
                              << expected.mid(offset, 8).toHex(' ').toStdString();
                return;
            }
        }
    }
};

TEST_F(HandOverShownRecord, AShownConductorThenAShownBusbarAreHandedOverByteForByte) {
    show(1, kConductorTable, 1);
    ASSERT_EQ(window().Bezeichnung1.caption(), "243-AL1/39-ST1A");
    handOverAnsweringNo();
    expectSameBytes(testing::fileBytes(core::state().Einseildatei_pfad), kFullConductorRecord);
    EXPECT_EQ(window().Bezeichnung1.caption(), "243-AL1/39-ST1A") << "the display stays as it was";

    show(2, kBusbarTable, 0);
    ASSERT_EQ(window().Bezeichnung1.caption(), "AL 100x5");
    handOverAnsweringNo();
    expectSameBytes(testing::fileBytes(core::state().Einseildatei_pfad), kBusbarRecord);
    EXPECT_EQ(testing::sectionLines(core::state().INI_Datei, QStringLiteral("Seildaten")), kBusbarSection);
}

// An empty table shows no record: the hand-over says so and leaves the last
// real hand-over as it was, file and section byte for byte.
TEST_F(HandOverShownRecord, WithNoRecordShownNothingIsHandedOverInEitherLanguage) {
    struct Case {
        std::int16_t language;
        const char* text;
        const char* title;
    };
    const Case cases[] = {
        {1, "Es wird kein Seil angezeigt, das übergeben werden könnte.", "Seil übergeben"},
        {2, "No conductor is shown that could be handed over.", "Hand over conductor"},
    };
    show(1, kConductorTable, 1);
    handOverAnsweringNo();
    const QByteArray handOverBefore = testing::fileBytes(core::state().Einseildatei_pfad);
    const QByteArray settingsBefore = testing::fileBytes(core::state().INI_Datei);

    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        core::state().Sprache_Benutzeroberflaeche = c.language;
        show(1, kEmptyTable, 0);
        ASSERT_EQ(window().Bezeichnung20(1).caption(), "0");
        {
            MessageBoxScript script;
            script.expect(ExpectedBox{QString::fromUtf8(c.text), dialogs::box::Ok + dialogs::box::Exclamation,
                                      QString::fromUtf8(c.title), dialogs::box::AnswerOk});
            window().Befehl1.click();
        }
        EXPECT_EQ(testing::fileBytes(core::state().Einseildatei_pfad), handOverBefore);
        EXPECT_EQ(testing::fileBytes(core::state().INI_Datei), settingsBefore);
    }
}

TEST_F(HandOverShownRecord, BeforeAnyRecordIsShownNoFileIsMade) {
    MessageBoxScript script;
    script.expect(ExpectedBox{QStringLiteral("Es wird kein Seil angezeigt, das übergeben werden könnte."), 48,
                              QStringLiteral("Seil übergeben"), dialogs::box::AnswerOk});
    window().Befehl1.click();
    EXPECT_FALSE(QFileInfo::exists(core::state().Einseildatei_pfad));
    EXPECT_FALSE(QFileInfo::exists(core::state().INI_Datei));
}


// Another program holds the file beyond the wait exactly while the display
// reads the record at the bar's new position.
class BusyWhileTheRecordIsRead : public testing::DatabaseFileObserver {
public:
    explicit BusyWhileTheRecordIsRead(int position) : position_(position) {}

private:
    int lock(int level) override {
        const bool reading = level == SQLITE_LOCK_SHARED && core::state().Datensatzposition == position_ &&
                             form1().Bezeichnung20(0).caption() == QString::number(position_ + 1);
        return reading ? SQLITE_BUSY : SQLITE_OK;
    }

    int position_;
};

struct FailedDisplay {
    const char* name;
    const char* type;  // the conductor type of the record after the shown one; nullptr: its read is held up
};

class HandOverAfterAFailedDisplay : public HandOverShownRecord, public ::testing::WithParamInterface<FailedDisplay> {
protected:
    static constexpr int kShown = 1;
    static constexpr int kFailing = 2;

    static bool partWay() { return GetParam().type != nullptr; }

    // The step to the next record, with the box its failure shows.
    void stepToTheFailingRecord() {
        MessageBoxScript script;
        std::optional<testing::ObservedDatabaseFiles> layer;
        BusyWhileTheRecordIsRead busy(kFailing);
        if (partWay()) {
            script.expect(ExpectedBox{
                QStringLiteral("Error 13 in MODUL01.S11_einlesen_seildaten_access\r\n"
                               "Fehler 13 bei Zeile 12 aufgetreten.\r\nBitte Programm schließen und neu starten\r\n"
                               "Tritt dieser Fehler häufig auf\r\nsetzen Sie sich bitte mit dem Entwickler\r\n"
                               "unter www.zelvik-software.example in Verbindung\r\n"),
                dialogs::box::Ok + dialogs::box::Critical, QStringLiteral("Unbehandelter Fehler")});
        } else {
            // Handles kept from before would pass the file layer by.
            db::detail::idle_handles::closeAll();
            layer.emplace(busy);
            script.expect(ExpectedBox{QStringLiteral("Error 3045 in MODUL01.S10_anzeige_seilx_access\r\n"
                                                     "Datei / Dateiname wird in anderer Sitzung bereits verwendet.\r\n"
                                                     "Bitte beenden Sie zunächst diese Sitzung ! \r\n")});
        }
        window().HScroll1.userScroll(kFailing);
        layer.reset();
        db::detail::idle_handles::closeAll();
    }
};

// A display that ended part-way through the labels leaves them mixing two
// records, one's designations with the other's numbers: nothing of that mix
// is handed over, and the last hand-over stays. A display held up before it
// read the record leaves the labels' record whole, which is handed over.
TEST_P(HandOverAfterAFailedDisplay, HandsOverTheLabelsRecordButNoMix) {
    const QByteArray type = partWay() ? QByteArray(GetParam().type) : QByteArray("2");
    executeRaw("INSERT INTO [" + kConductorTable.toUtf8() +
               "] (Bezeichnung1, Seilquerschnitt, conductor_type, conductor_shape) VALUES ('AL/ST 565/72', 300, " +
               type + ", 1)");
    show(1, kConductorTable, kShown);
    handOverAnsweringNo();
    const QByteArray settingsBefore = testing::fileBytes(core::state().INI_Datei);
    stepToTheFailingRecord();
    if (!partWay()) {
        ASSERT_EQ(window().Bezeichnung1.caption(), "243-AL1/39-ST1A");
        handOverAnsweringNo();
        expectSameBytes(testing::fileBytes(core::state().Einseildatei_pfad), kFullConductorRecord);
        return;
    }
    ASSERT_EQ(window().Bezeichnung1.caption(), "AL/ST 565/72");
    ASSERT_EQ(window().Bezeichnung5.caption(), "282,5") << "the cross section of the record before";
    {
        MessageBoxScript script;
        script.expect(ExpectedBox{QStringLiteral("Es wird kein Seil angezeigt, das übergeben werden könnte."),
                                  dialogs::box::Ok + dialogs::box::Exclamation, QStringLiteral("Seil übergeben")});
        window().Befehl1.click();
    }
    expectSameBytes(testing::fileBytes(core::state().Einseildatei_pfad), kFullConductorRecord);
    EXPECT_EQ(testing::fileBytes(core::state().INI_Datei), settingsBefore);
}

INSTANTIATE_TEST_SUITE_P(Cases, HandOverAfterAFailedDisplay,
                         ::testing::Values(FailedDisplay{"TypeAsText", "'zwei'"},
                                           FailedDisplay{"TypeAsBlob", "X'0200'"},
                                           FailedDisplay{"ReadHeldUp", nullptr}),
                         [](const ::testing::TestParamInfo<FailedDisplay>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace zelvik::browse_test
