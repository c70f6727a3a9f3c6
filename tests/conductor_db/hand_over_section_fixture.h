/*
 * Fills the main form with one known conductor, clicks the hand-over button and supplies what the
 * settings file and the message boxes should then hold. One table drives both sides: showKeys puts
 * its captions into the labels, and expectedLines turns its keys and values into the lines a test
 * compares with those read back from the settings file. SetUp puts the paths of both output files,
 * the language and the title into the shared program state, so it has to run before the first
 * click. Tests then change single captions or state fields and hand over again.
 */
#pragma once

// The shown conductor of the hand-over tests: every label the section takes a
// key from, with what the key gets, and the closing question in both languages.

#include "conductor_db/hand_over.h"
#include "conductor_db/hand_over_support.h"
#include "core/program_state.h"
#include "main_window/form1.h"
#include "platform/basic/number_format.h"
#include "support/message_box_script.h"
#include "support/program_end_observer.h"
#include "support/program_fixture.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace zelvik::conductor_db::hand_over_test {

using testing::ExpectedBox;
using testing::MessageBoxScript;
using testing::ProgramEndObserver;

inline constexpr int kNo = forms::kNoIndex;

// A key of section Seildaten, the label it comes from, what the label shows and what the key gets.
struct KeyCase {
    // Two keys end in a blank; expectedLines trims it, because the line read back is expected
    // without one.
    const char* key;
    // Null for the key that comes from the program state instead of a label; caption is then null
    // too, and showKeys skips the row.
    const char* label;
    int index;
    const char* caption;
    // Written out rather than computed from caption, so a change in how the program trims a
    // caption shows up as a difference.
    const char* value;
};

// The order here is the order the lines must have in the file, as whole lists are compared. Outer
// blanks in a caption must vanish: "  Hinweis  " is expected as Bemerkung=Hinweis. An empty
// caption still gives a line, so Normmonat is expected as "Normmonat=".
inline const std::vector<KeyCase> kKeys = {
    {"Bezeichnung1", "Bezeichnung1", kNo, " 243-AL1/39-ST1A  ", "243-AL1/39-ST1A"},
    {"Bezeichnung2", "Bezeichnung2", kNo, "Hawk", "Hawk"},
    {"Norm", "Bezeichnung54", kNo, "EN 50182", "EN 50182"},
    {"Normjahr", "Bezeichnung3", kNo, "2001", "2001"},
    {"Normmonat", "Bezeichnung4", kNo, "", ""},
    {"Seilquerschnitt", "Bezeichnung5", kNo, "281,1", "281,1"},
    {"Seildurchmesser", "Bezeichnung6", kNo, "21,8", "21,8"},
    {"Seilgewicht", "Bezeichnung7", kNo, "976,2", "976,2"},
    {"Bruchkraft", "Label54", kNo, "86,33", "86,33"},
    {"WDZ", "Bezeichnung12", kNo, "1,89E-05", "1,89E-05"},
    {"EMODUL", "Bezeichnung13", kNo, "68000", "68000"},
    {"Bemerkung", "Label68", 6, "  Hinweis  ", "Hinweis"},
    {"DCwiderstand20Leiter", "Bezeichnung14", kNo, "0,1028", "0,1028"},
    {"stromstaerke", "Bezeichnung15", 0, "645", "645"},
    {"DrahtzahlLeiter", "Label7", kNo, "26", "26"},
    {"DrahtdurchmesserLeiter", "Label8", kNo, "3,44", "3,44"},
    {"DrahtlagenzahlLeiter", "Label25", kNo, "2", "2"},
    {"Mantelquerschnitt", "Label27", kNo, "241,7", "241,7"},
    {"Dichte_Leiterwerkstoff1", "Label68", 0, "2,703", "2,703"},
    {"c_leiter20", "Label68", 1, "897", "897"},
    {"beta_leiter20", "Label68", 2, "0,0039", "0,0039"},
    {"DC_Resist_Leiter", "Label68", 7, "0,02826", "0,02826"},
    {"T_Koeff_DC_Resist_Leiter", "Label68", 8, "0,00403", "0,00403"},
    {"Dichte_traegerwerkstoff1 ", "Label68", 3, "7,78", "7,78"},
    {"c_traeger20", "Label68", 4, "480", "480"},
    {"beta_traeger20", "Label68", 5, "0,0045", "0,0045"},
    {"DC_Resist_traeger", "Label68", 9, "0,287", "0,287"},
    {"T_Koeff_DC_Resist_traeger", "Label68", 10, "-", "-"},
    {"conductor_type", nullptr, kNo, nullptr, "3"},
    {"DrahtzahlTraeger", "Label9", kNo, "7", "7"},
    {"DrahtdurchmesserTraeger", "Label10", kNo, "2,68", "2,68"},
    {"KerndurchmesserTraeger", "Label28", kNo, "8,04", "8,04"},
    {"KernquerschnittTraeger", "Label32", kNo, "39,5", "39,5"},
    {"Seiltemp_max ", "Label67", kNo, "80", "80"},
};

// Labels the section leaves out: the shape, wall thickness, GMR, AC resistances and quadratic coefficients.
inline constexpr const char* kRecordOnly[] = {"Label20", "Label36", "Label11", "Label12", "Label46"};

// Must stay above the two questions, which build their prompts from it while they are initialised.
inline const QString kProgrammtitel = QStringLiteral("Zelvik Seildaten");

// The language is the value of Sprache_Benutzeroberflaeche under which this box is expected, 1 for
// German and 2 for English.
struct Question {
    std::int16_t language;
    QString prompt;
    QString title;
};

inline const Question kGermanQuestion{1,
                               QStringLiteral("Das aktuell angezeigte Seil wurde \r\n"
                                              "zur Übergabe an andere Programme gespeichert. \r\n"
                                              "Wollen Sie das Programm \r\n") +
                                   kProgrammtitel + QStringLiteral(" nun beenden ?\r\n"),
                               QStringLiteral("Seil übergeben")};
// Ends right after the program title, without the question mark and line break of the German
// prompt; the whole text is compared, so the difference counts.
inline const Question kEnglishQuestion{2,
                                QStringLiteral("The presently viewed conductor is saved\r\n"
                                               "for hand over to other applications\r\n"
                                               "Do you want to close the application:\r\n") +
                                    kProgrammtitel,
                                QStringLiteral("Hand over conductor")};

// Holds only what follows the first line of the error box; the full-disk test puts the line with
// the error number in front.
inline constexpr const char* kGermanFullDisk =
    "Nicht genügend Speicherplatz auf dem Datenträger.\r\nSchaffen Sie Platz auf dem Datenträger\r\n"
    "und versuchen Sie es erneut !\r\n";
inline constexpr const char* kEnglishFullDisk = "Not enough space on disk.\r\nPlease free some space on the disk\r\nand try again !\r\n";

class HandOverSection : public testing::ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        makeDataFolder();
        core::ProgramState& s = core::state();
        s.INI_Datei = iniPath();
        s.Einseildatei_pfad = inDataFolder(QStringLiteral("Einseil1.dat"));
        s.Sprache_Benutzeroberflaeche = 1;
        s.Programmtitel = kProgrammtitel;
        // The comma comes first to match the captions in kKeys, such as 21,8.
        setCurrentNumberFormat(NumberFormat{QLatin1Char(','), QLatin1Char('.')});
        showKeys();
    }

    static void showKeys() {
        for (const KeyCase& key : kKeys) {
            // The row for conductor_type has no label, and its null caption must not reach a
            // control; Leiterart below supplies that value.
            if (key.label != nullptr)
                form1().controlAs<forms::Label>(QString::fromLatin1(key.label), key.index)
                    .setCaption(QString::fromUtf8(key.caption));
        }
        // These labels are filled so that a key wrongly taken from one of them would appear as an
        // extra line and break the comparison with expectedLines.
        for (const char* label : kRecordOnly) form1().controlAs<forms::Label>(QString::fromLatin1(label)).setCaption("1");
        // Gives the line conductor_type=3 that the table expects.
        core::state().Leiterart = 3;
        core::state().Leiteroberflaeche = 2;
        testing::markRecordShown(QStringLiteral("12"));
    }

    static QStringList expectedLines() {
        QStringList lines;
        for (const KeyCase& key : kKeys)
            lines << QString::fromUtf8(key.key).trimmed() + QLatin1Char('=') + QString::fromUtf8(key.value);
        return lines;
    }

    // The script is set up before the click because the question is answered while the click is
    // still running. With answer 6 the click does not return normally: ProgramEnded passes through
    // here to the caller.
    static void handOver(const Question& question, int answer) {
        MessageBoxScript script;
        script.expect(ExpectedBox{question.prompt, 52, question.title, answer});
        form1().Befehl1.click();
    }

    // The box of a section that could not be written, German.
    QString sectionUnwritten() const {
        return QStringLiteral("Die Datei\r\n") + iniPath() +
               QStringLiteral("\r\nkonnte nicht geschrieben werden.\r\nEs wurde kein Seil übergeben !");
    }

    QStringList sectionLines() const { return testing::sectionLines(iniPath(), QStringLiteral("Seildaten")); }
};

}  // namespace zelvik::conductor_db::hand_over_test
