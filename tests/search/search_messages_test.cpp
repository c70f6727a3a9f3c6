#include "search_fixture.h"

#include "search/search_messages.h"

namespace zelvik::search_test {
namespace {

struct ErrorBoxCase {
    std::int32_t number;
    std::int16_t language;
    const char* prompt;
};

// No icon and no title of their own; line ends as each message has always had them.
const ErrorBoxCase kErrorBoxes[] = {
    {5, kGerman,
     "Gehen Sie bitte mit dem Befehl <Zurück> in das Anzeigefenster!\n\rwechseln Sie dort den entsprechenden "
     "Suchmodus!\n\rim Menü u. starten Sie Seil suchen erneut!\n\r"},
    {5, kEnglish,
     "Use Command <Back> and change the search modus!\n\rwith the menu item\n\rSettings / Search conductor\n\rand "
     "start conductor search once more.\n\r"},
    {53, kGerman, "Seil-Datei wurde nicht gefunden. Legen Sie Pfad der Seildatei neu fest!"},
    {53, kEnglish, "Under the defined path there is no\r\n*.mdb conductor file !\r\nCheck path and file name !\r\n"},
    {55, kGerman,
     "Eine geoeffnete Datei kann nicht kopiert werden. Schliessen Sie die Datei und versuchen Sie es erneut."},
    {55, kEnglish, " File is already opened by another application. \r\nClose this application \r\nand try again.\r\n"},
    {3051, kGerman,
     "(3051) Das Programm versucht auf eine schreibgeschützte Seildatei ( *.mdb) zuzugreifen.\n\rBitte speichern "
     "Sie die Seildatei in einem Verzeichnis,\n\rauf welchem der aktuelle Benutzer über Schreibrechte verfügt!\n\r"},
    {3051, kEnglish,
     "(3051) The application tries to work on an conductor file ( *.mdb),\n\rwhich is only available in "
     "Read-Only-Mode.\n\rPlease save the conductor file at a place where the current user!\n\rhas Write-Permission!\n\r"},
    {3021, kEnglish, "There is no conductor in this conductor table !\n\r"},
};

TEST_F(SearchTest, EachErrorOfTheSearchHasItsBox) {
    for (const ErrorBoxCase& c : kErrorBoxes) {
        SCOPED_TRACE(c.number);
        core::state().Sprache_Benutzeroberflaeche = c.language;
        testing::MessageBoxScript boxes;
        boxes.expect({QString::fromUtf8(c.prompt), dialogs::box::Ok});
        search::Suchfehler_melden(c.number);
    }
}

TEST_F(SearchTest, NoCurrentRecordClearsTheDisplayFirst) {
    showRecord(kConductorTable, 1, 1);
    Form1& form = window();
    testing::MessageBoxScript boxes;
    boxes.expect({QString::fromUtf8("In der aktuellen Seiltabelle bzw. Abfrage befindet sich kein Leiterseil !\n\r"),
                  dialogs::box::Ok});
    search::Suchfehler_melden(3021);
    EXPECT_EQ(form.Bezeichnung1.caption(), QString());
    EXPECT_EQ(form.Combo3.listIndex(), 0);
    EXPECT_EQ(form.Bezeichnung20(0).caption(), QStringLiteral("0"));
    EXPECT_EQ(form.Bezeichnung20(1).caption(), QStringLiteral("0"));
}

TEST_F(SearchTest, AnotherLanguageShowsNoBox) {
    core::state().Sprache_Benutzeroberflaeche = 3;
    testing::MessageBoxScript boxes;
    search::Suchfehler_melden(53);
    search::Suchfehler_melden(6);
    search::Nicht_gefunden_melden();
    EXPECT_TRUE(boxes.shown().empty());
}

}  // namespace
}  // namespace zelvik::search_test
