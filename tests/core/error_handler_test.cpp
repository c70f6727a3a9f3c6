#include "core/error_handler.h"
#include "core/program_state.h"
#include "platform/dialogs/message_box.h"
#include "support/message_box_script.h"

#include <gtest/gtest.h>

#include <vector>

namespace zelvik::core {
namespace {

using dialogs::box::Critical;
using dialogs::box::Exclamation;
using dialogs::box::Ok;
using testing::MessageBoxScript;

const QString appTitle = QStringLiteral("Zelvik V.6.1");
const QString web = QStringLiteral("www.zelvik-software.example");
const QString databasePath = QStringLiteral("/data/Zelvik V.6.1/seildat60.mdb");

class ErrorHandler : public ::testing::Test {
protected:
    ErrorHandler() { resetState(); }
    ~ErrorHandler() override { resetState(); }

    void speak(std::int16_t language) {
        state().Sprache_Benutzeroberflaeche = language;
        state().Programmname = language == 1 ? QStringLiteral("Plendor V.6.1") : QStringLiteral("Zelvik V.6.1");
    }

    static std::int16_t report(std::int32_t number, std::int16_t line = 7, const QString& datei = databasePath) {
        return Zentrale_Fehlerbehandlung(number, line, QStringLiteral("MODUL01"), QStringLiteral("S00_Seildatenbank_oeffnen"), datei);
    }
};

QString firstLine(std::int32_t number) {
    return QStringLiteral("Error %1 in MODUL01.S00_Seildatenbank_oeffnen\r\n").arg(number);
}

struct Box {
    QString text;  // after the first line
    int style;
    QString title;
};

struct RowCase {
    std::vector<std::int32_t> numbers;
    std::int16_t code;
    std::optional<Box> german;  // empty: no box
    std::optional<Box> english;
};

QString u(const char* text) { return QString::fromUtf8(text); }

std::vector<RowCase> rowCases() {
    const QString de = QStringLiteral("Plendor V.6.1");
    const QString en = QStringLiteral("Zelvik V.6.1");
    return {
        {{5, 6, 11}, 30,
         Box{u("Funktionsaufruf unzulässig \r\nEvtl. liegt ein Eingabe-Zahlenwert ausserhalb des Zahlenbereiches\r\n"
               " für welchen die Berechnung durchgeführt werden kann.\r\nBitte überprüfen u. korrigieren Sie ihre "
               "Eingabedaten\r\noder starten Sie das Programm bitte neu !\r\nTritt dieser Fehler häufig auf\r\nsetzen "
               "Sie sich bitte mit dem Entwickler\r\nunter ") + web + u(" in Verbindung\r\n"),
             Ok, appTitle},
         Box{u("Error function call \r\nProbably an input data is outside\r\nthe suitable range of numbers \r\nfor the "
               "computation\r\nPlease check and eventually modify the input data or\r\nor shut down program ans start "
               "new\r\nIf this occures more often\r\nthen please contact the developer at ") + web + u("\r\n"),
             Ok, appTitle}},
        {{53}, 30,
         Box{u("Für das aufzufrufende Programm wurde bisher kein Pfad festgelegt.\r\nSie müssen zunächst einen Pfad im "
               "Menü festlegen !\r\n \r\n oder :\r\n \r\nUnter dem festgelegten Pfad befindet sich \r\nkein "
               "entsprechendes Programm mehr.\r\nLegen Sie bitte den Pfad neu fest !\r\n"),
             Ok + Exclamation, u(" Fehler bei Programmstart...")},
         Box{u("Under the defined path there is no\r\nextern program to start !\r\nDefine the program path before extern "
               "program starts !\r\n"),
             Ok + Exclamation, u("Error extern program start...")}},
        {{55}, 30,
         Box{u(" Datei bereits von anderer Anwendung geoeffnet.\r\nSchliessen Sie diese Anwendung \r\nund versuchen Sie "
               "erneut.\r\n"), Ok, appTitle},
         Box{u(" File is already opened by another application. \r\nClose this application \r\nand try again.\r\n"), Ok,
             appTitle}},
        {{70}, 40,
         Box{u("Zugriff auf Datei wurde verweigert !\n\rDie Datei wird möglicherweise bereits \n\rvon einem anderem "
               "Programm benutzt.\n\r") + de + u("wird beendet !\n\rSchliessen Sie die Datei im aufrufenden "
               "Programm.\n\roder das aufrufende Programm.\n\rStarten Sie anschließend ") + de + u(" erneut.\n\r"),
             Ok, appTitle},
         Box{u("The access to this file is denied !\n\rThe file is probably already used from another aplication. "
               "\n\r") + en + u("will be closed !\n\rClose the file at the other application\n\ror, better, close the "
               "whole application.\n\rAfter this, restart ") + en + u("\n\rto continue your work !\n\r"),
             Ok, appTitle}},
        {{76}, 30,
         Box{u("Seil-Datei wurde nicht gefunden. \n\rKontrollieren Sie den Pfad im Programm-Menue und legen Sie ihn neu "
               "fest! "), Ok, appTitle},
         Box{u("The requested file was not found!\n\rControl and correct path and file nameand start a new request!"), Ok,
             appTitle}},
        {{91, 364, 32755}, 30, std::nullopt, std::nullopt},
        {{3021, 3265, 3420}, 20, std::nullopt, std::nullopt},
        {{3008}, 40,
         Box{u("Die ausgewählte Tabelle ist bereits exclusiv\n\rdurch einen anderen Benutzer bzw. ein anderes Programm "
               "geöffnet !\n\rBitte schliessen Sie das Programm, welches die Tabelle\n\rund starten Sie das vorliegende "
               "Programm erneut !"), Ok, appTitle},
         Box{u("The selcected table is already opened exclusively\n\rfrom another application !\n\rPlease close both "
               "applications\n\rand start once more !"), Ok, appTitle}},
        {{3010}, 30,
         Box{u(" Eine Tabelle mit diesem Namen ist bereits in der Datenbank  \r\n vorhanden. Bitte geben Sie einen "
               "anderen Tabellennamen ein\r\n oder wählen Sie 'Speichern in ...bestehender Tabelle'  \r\n"), Ok, appTitle},
         Box{u(" A table with this name already exists in this database ! \r\n Please define a new table name\r\n or "
               "select 'Save in ...existing table'  \r\n"), Ok, appTitle}},
        {{3024}, 30,
         Box{u("Die ausgewählte Datenbank existiert\r\nin diesem Verzeichnis nicht.! \r\nWählen Sie 'Speichern in neuer "
               "Datenbank'\r\noder schauen Sie in einem anderen Verzeichnis nach.! \r\n"), Ok, appTitle},
         Box{u("The selected database did not exists\r\nin this path ! \r\nSelect  'Save in new database'\r\nor search "
               "in another directory path ! \r\n"), Ok, appTitle}},
        {{3026}, 30,
         Box{u("Nicht genügend Speicherplatz auf dem Datenträger.\r\nSchaffen Sie Platz auf dem Datenträger\r\nund "
               "versuchen Sie es erneut !\r\n"), Ok + Exclamation, appTitle},
         Box{u("Not enough space on disk.\r\nPlease free some space on the disk\r\nand try again !\r\n"),
             Ok + Exclamation, appTitle}},
        {{3043, 3044, 3049, 3343}, 30,
         Box{u("Unter dem mit Menüpunkt <Einstellungen / Pfad der Seildatenbank festlegen> eingestellten Pfad befindet "
               "sich keine Seildatei. Sie müssen diesen Pfad nun mittels des genannten Menüpunktes neu festlegen und das "
               "Programm neu starten !"), Ok, appTitle},
         Box{u("The requested file cannot be found under the selected pathPlease chose another path which contains the "
               "file. After this, restart ") + en + u("\n\rto continue your work !\n\r"), Ok, appTitle}},
        {{3045}, 30,
         Box{u("Datei / Dateiname wird in anderer Sitzung bereits verwendet.\r\nBitte beenden Sie zunächst diese Sitzung "
               "! \r\n"), Ok, appTitle},
         Box{u("Data file / Data filename is already used in another session.\r\nPlease end this session first ! \r\n"),
             Ok, appTitle}},
        {{3051}, 30,
         Box{u("Das Programm kann die Datei \n\r  ") + databasePath + u("\n\r nicht öffnen, in sie schreiben oder "
               "löschen.\n\rSie haben entweder keine Schreibberechtigung  für diese Datei\n\r oder die Datei wurde bereits "
               "von einem anderen Benutzer exklusiv geöffnet.\n\r"), Ok, appTitle},
         Box{u("The file \n\r  ") + databasePath + u("\n\rcannot be opened, written or deleted.\n\rYou either do not "
               "have write permission for this file\n\ror the file has already been opened exclusively by another "
               "user..\n\r"), Ok, appTitle}},
        {{3204}, 30,
         Box{u("Eine Datenbank diesen Namens ist in\r\ndiesem Verzeichnis bereits vorhanden.\r\nWechseln Sie Namen oder "
               "Verzeichnis!\r\n"), Ok, appTitle},
         Box{u("A database with this name already\r\nexists in this path.\r\nChange name or path!\r\n"), Ok, appTitle}},
        {{3356}, 40,
         Box{u("Die Access-Seildatenbank ist bereits exclusiv geoeffnet und somit für einen weiteren Datenzugriff "
               "gesperrt Schliessen Sie das Programm, welches die Datenbank blockiert ( z.B. MS Access oder ein weiterer "
               "Aufruf desvorliegenden Programmes)und starten Sie das vorliegende Programm erneut !"), Ok, appTitle},
         Box{u("The file or database is already opened exclusively from another application.") + en +
                 u("will be closed !\n\rClose the file or database at the other application\n\ror, better, close the "
                   "whole application.\n\rAfter this, restart ") + en + u("\n\rto continue your work !\n\r"),
             Ok, appTitle}},
        {{26469}, 30,
         Box{u("Keine Datensätze in geoeffneter Tabelle vorhanden !\r\n"), Ok, appTitle},
         Box{u("No suitable data records found in this table or database !\r\n"), Ok, appTitle}},
    };
}

TEST_F(ErrorHandler, EveryRowShowsItsTextAndReturnsItsCodeInBothLanguages) {
    for (const RowCase& row : rowCases()) {
        for (const std::int16_t language : {1, 2}) {
            for (const std::int32_t number : row.numbers) {
                SCOPED_TRACE(::testing::Message() << "error " << number << ", language " << language);
                speak(language);
                state().MsgBox_Antwort = 99;
                const auto& box = language == 1 ? row.german : row.english;
                MessageBoxScript script;
                if (box) script.expect(firstLine(number) + box->text, box->style, box->title, dialogs::box::AnswerOk);
                const std::int16_t code = report(number);
                EXPECT_EQ(code, row.code);
                EXPECT_EQ(state().Fehleraktion, row.code);
                EXPECT_EQ(state().Meldungstext, firstLine(number) + (box ? box->text : QString()));
                EXPECT_EQ(state().MsgBox_Antwort, number == 53 ? 1 : 99);
            }
        }
    }
}

TEST_F(ErrorHandler, UnknownNumbersGetTheCriticalBoxWithTheStatementNumber) {
    const struct {
        std::int32_t number;
        std::int16_t line;
        std::int16_t language;
        const char* text;
        const char* title;
    } cases[] = {
        {3000, 12, 1,
         "Fehler 3000 bei Zeile 12 aufgetreten.\r\nBitte Programm schließen und neu starten\r\nTritt dieser Fehler häufig "
         "auf\r\nsetzen Sie sich bitte mit dem Entwickler\r\nunter www.zelvik-software.example in Verbindung\r\n",
         "Unbehandelter Fehler"},
        {-2147217900, -3, 2,
         "Error -2147217900 bei Zeile -3 occured.\r\nPlease shut down program and start new\r\nIf this occures more "
         "often\r\nthen please contact the developer at www.zelvik-software.example",
         "Unhandled error"},
        {0, 0, 2,
         "Error 0 bei Zeile 0 occured.\r\nPlease shut down program and start new\r\nIf this occures more "
         "often\r\nthen please contact the developer at www.zelvik-software.example",
         "Unhandled error"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        speak(c.language);
        MessageBoxScript script;
        script.expect(firstLine(c.number) + u(c.text), Ok + Critical, u(c.title), dialogs::box::AnswerOk);
        EXPECT_EQ(report(c.number, c.line), 30);
    }
}

TEST_F(ErrorHandler, Error380PassesOverThreeTimesPerRunWhateverTheLanguage) {
    speak(2);
    EXPECT_EQ(report(380, 1), 20);
    speak(1);
    EXPECT_EQ(report(380, 2), 20);
    EXPECT_EQ(report(380, 3), 20);
    EXPECT_EQ(state().Meldungstext, firstLine(380));

    MessageBoxScript script;
    script.expect(firstLine(380) + u("Fehler 380 bei Zeile 44 aufgetreten.\r\nBitte Programm schließen und neu "
                                     "starten\r\nTritt dieser Fehler häufig auf\r\nsetzen Sie sich bitte mit dem "
                                     "Entwickler\r\nunter www.zelvik-software.example in Verbindung\r\n"),
                  Ok + Critical, u("Unbehandelter Fehler"), dialogs::box::AnswerOk)
        .expect(firstLine(380) + u("Error 380 bei Zeile 45 occured.\r\nPlease shut down program and start new\r\nIf "
                                   "this occures more often\r\nthen please contact the developer at "
                                   "www.zelvik-software.example"),
                Ok + Critical, u("Unhandled error"), dialogs::box::AnswerOk);
    EXPECT_EQ(report(380, 44), 30);
    speak(2);
    EXPECT_EQ(report(380, 45), 30);
    EXPECT_EQ(state().Fehler380_Zaehler, 3);
}

TEST_F(ErrorHandler, LanguageOtherThanGermanOrEnglishEndsWithoutABox) {
    for (const std::int16_t language : {0, 3, -1}) {
        state().Sprache_Benutzeroberflaeche = language;
        for (const std::int32_t number : {5, 70, 380, 3021, 9999}) {
            state().Fehleraktion = 55;
            EXPECT_EQ(report(number), 0);
            EXPECT_EQ(state().Fehleraktion, 0);
            EXPECT_EQ(state().Meldungstext, firstLine(number));
        }
    }
    EXPECT_EQ(state().Fehler380_Zaehler, 0);
}

TEST_F(ErrorHandler, PrinterErrorShowsTwoBoxes) {
    const struct {
        std::int16_t language;
        const char* printer;
        const char* title;
    } cases[] = {
        {1, "Ist der Drucker angeschlossen bzw. eingeschaltet ?", " Drucker-Fehler"},
        {2, "Can't find the printer !", "Printer error !"},
    };
    for (const auto& c : cases) {
        speak(c.language);
        MessageBoxScript script;
        script.expect(u(c.printer), Ok, appTitle, dialogs::box::AnswerOk)
            .expect(firstLine(482), Ok + Critical, u(c.title), dialogs::box::AnswerOk);
        EXPECT_EQ(report(482), 30);
        EXPECT_EQ(state().Meldungstext, firstLine(482));
    }
}

TEST_F(ErrorHandler, ExtraTextStandsAsGivenEvenWithBracesInIt) {
    speak(2);
    const QString odd = QStringLiteral("/tmp/{P}{D}{W}.mdb");
    MessageBoxScript script;
    script.expect(firstLine(3051) + u("The file \n\r  ") + odd +
                      u("\n\rcannot be opened, written or deleted.\n\rYou either do not have write permission for this "
                        "file\n\ror the file has already been opened exclusively by another user..\n\r"),
                  Ok, appTitle, dialogs::box::AnswerOk);
    report(3051, 1, odd);

    speak(1);
    MessageBoxScript blank;
    blank.expect(firstLine(3051) + u("Das Programm kann die Datei \n\r   \n\r nicht öffnen, in sie schreiben oder "
                                     "löschen.\n\rSie haben entweder keine Schreibberechtigung  für diese Datei\n\r oder "
                                     "die Datei wurde bereits von einem anderen Benutzer exklusiv geöffnet.\n\r"),
                 Ok, appTitle, dialogs::box::AnswerOk);
    report(3051, 1, QStringLiteral(" "));
}

}  // namespace
}  // namespace zelvik::core
