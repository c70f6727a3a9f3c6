#include "started_program.h"
#include "core/program_state.h"
#include "main_window/form1.h"
#include "main_window/info_window.h"
#include "support/message_box_script.h"

#include <QTest>

#include <vector>

namespace zelvik::app {
namespace {

using testing::ExpectedBox;
using testing::MessageBoxScript;
using testing::ScriptedModalLoop;

constexpr int kStop = dialogs::box::Ok + dialogs::box::Critical;

class HelpMenu : public testing::StartedProgramTest {};

struct ManualCase {
    const char* item;
    int language;
    int result;
    const char* file;
    std::vector<const char*> lines;  // after the path; empty: no box
};

const ManualCase kManuals[] = {
    {"muserbook", 2, 2, "zelvik_usermanual.pdf", {"file was not found."}},
    {"mshortdescription", 1, 2, "plendor_kurzbeschreibung.pdf", {"Datei wurde nicht gefunden."}},
    {"mshortdescription", 2, 3, "zelvik_shortdescription.pdf", {"path not found."}},
    {"muserbook", 1, 3, "plendor_benutzerhandbuch.pdf", {"Pfad wurde nicht gefunden."}},
    {"muserbook", 2, 31, "zelvik_usermanual.pdf",
     {"is not associated with an application.", "Please install a PDF-Document Reader",
      "e.g. Evince (https://apps.gnome.org/Evince), to be installed on your PC"}},
    {"muserbook", 1, 31, "plendor_benutzerhandbuch.pdf",
     {"ist nicht mit einer Anwendung verknüpft.", "Zum Lesen dieses Dokumentes ist die Installation",
      "eines PDF-Leseprogrammes auf ihrem PC erforderlich.", "(z. B. Evince, https://apps.gnome.org/Evince)"}},
    {"muserbook", 2, 5, "zelvik_usermanual.pdf", {"Error(retval) number = 5"}},
    {"mshortdescription", 1, 5, "plendor_kurzbeschreibung.pdf", {"Fehlernumer(retval) = 5"}},
    {"mshortdescription", 2, 1, "zelvik_shortdescription.pdf", {"Error(retval) number = 1"}},
    {"muserbook", 1, 32, "plendor_benutzerhandbuch.pdf", {"Fehlernumer(retval) = 32"}},
    {"muserbook", 2, 0, "zelvik_usermanual.pdf", {}},
    {"mshortdescription", 1, 42, "plendor_kurzbeschreibung.pdf", {}},
    {"muserbook", 1, 33, "plendor_benutzerhandbuch.pdf", {}},
};

TEST_F(HelpMenu, EveryOpenerResultGivesItsMessageInTheInterfaceLanguage) {
    startIn(1);
    for (const ManualCase& row : kManuals) {
        SCOPED_TRACE(std::string(row.item) + " language " + std::to_string(row.language) + " result " +
                     std::to_string(row.result));
        core::state().Sprache_Benutzeroberflaeche = static_cast<std::int16_t>(row.language);
        system.openedDocuments.clear();
        system.openResult = row.result;
        const QString path = QStringLiteral("/opt/zelvik/") + QString::fromLatin1(row.file);
        MessageBoxScript boxes;
        if (!row.lines.empty()) {
            QString text = path + QStringLiteral("\r\n");
            for (const char* line : row.lines) text += QString::fromUtf8(line) + QStringLiteral("\r\n");
            boxes.expect(text, kStop, row.language == 2 ? QStringLiteral("Error") : QStringLiteral("Fehlermeldung"),
                         dialogs::box::AnswerOk);
        }

        menuItem(row.item).userChoose();

        EXPECT_EQ(system.openedDocuments, QStringList{path});
        EXPECT_TRUE(boxes.allShown());
    }
}

TEST_F(HelpMenu, EachClickAsksTheDesktopAnewAndAnotherLanguageOpensNothing) {
    startIn(2);
    menuItem("muserbook").userChoose();
    menuItem("muserbook").userChoose();
    EXPECT_EQ(system.openedDocuments.size(), 2);
    core::state().Sprache_Benutzeroberflaeche = 3;
    menuItem("mshortdescription").userChoose();
    EXPECT_EQ(system.openedDocuments.size(), 2);
}

// What the Info window shows while it is open, and where.
struct InfoSeen {
    QString caption;
    QString name;
    QString nameShadow;
    QString title;
    QString date;
    QString back;
    QString focus;
    double left = 0;
    double top = 0;
};

class InfoWindow : public HelpMenu {
protected:
    // Opens the window from the help menu and leaves it with Back.
    InfoSeen openAndGoBack() {
        InfoSeen seen;
        ScriptedModalLoop loop;
        loop.whileOpen = [&seen](forms::Form& form) {
            auto& info = dynamic_cast<Form2&>(form);
            seen = {info.caption(),         info.Label12.caption(), info.Label2.caption(),
                    info.Label4.caption(),  info.Label7.caption(),  info.Befehl1.caption(),
                    info.activeControl() ? info.activeControl()->name() : QString(),
                    info.exactLeft(),       info.exactTop()};
            info.Befehl1.userClick();
        };
        menuItem("mInfo1").userChoose();
        EXPECT_EQ(loop.runs, 1);
        EXPECT_EQ(form2Slot().loaded(), nullptr) << "Back unloads the window";
        return seen;
    }
};

TEST_F(InfoWindow, ShowsTheProductTextsOfTheInterfaceLanguageAndAnotherAfterASwitch) {
    startIn(1);
    const InfoSeen german = openAndGoBack();
    EXPECT_EQ(german.caption, "Info");
    EXPECT_EQ(german.name, "Plendor V.6.1");
    EXPECT_EQ(german.nameShadow, "Plendor V.6.1");
    EXPECT_EQ(german.title, "Seil- und Stromschienen-Datenbank Version 6.1");
    EXPECT_EQ(german.date, "Compilierungsdatum: 12.08.2026");
    EXPECT_EQ(german.back, "Zurück");
    EXPECT_EQ(german.focus, "Befehl1");

    menuItem("m_userinterface_english").userChoose();
    const InfoSeen english = openAndGoBack();
    EXPECT_EQ(english.caption, "Info");
    EXPECT_EQ(english.name, "Zelvik V.6.1");
    EXPECT_EQ(english.nameShadow, "Zelvik V.6.1");
    EXPECT_EQ(english.title, "Conductor Database Version 6.1");
    EXPECT_EQ(english.date, "Date of compilation: 12.08.2026");
    EXPECT_EQ(english.back, "Back");
}

// A real Escape is Back.
TEST_F(InfoWindow, EscapeIsBack) {
    startIn(1);
    ScriptedModalLoop loop;
    loop.whileOpen = [](forms::Form& form) {
        auto& info = dynamic_cast<Form2&>(form);
        QTest::keyClick(info.Befehl1.widget(), Qt::Key_Escape);
        EXPECT_FALSE(info.isLoaded());
    };
    menuItem("mInfo1").userChoose();
    EXPECT_EQ(loop.runs, 1);
    EXPECT_EQ(form2Slot().loaded(), nullptr);
}

TEST_F(InfoWindow, TheLoadSetsTheShortCaptionsAndAnotherLanguageKeepsTheDesign) {
    startIn(2);
    Form2& info = form2Slot()();
    EXPECT_EQ(info.caption(), "Info...");
    EXPECT_EQ(info.Befehl1.caption(), "Back");
    EXPECT_EQ(info.width(), 4695);
    EXPECT_EQ(info.scaleHeight(), 8610);
    info.forceUnload();

    core::state().Sprache_Benutzeroberflaeche = 3;
    const InfoSeen other = openAndGoBack();
    EXPECT_EQ(other.caption, "Info");
    EXPECT_EQ(other.back, "&Zurück");
    EXPECT_EQ(other.name, "Plendor V.X.y");
    EXPECT_EQ(other.date, "Compilierungsdatum: ");
}

TEST_F(InfoWindow, WindowModePlacesItOverTheMainWindowWithTheHalfTwip) {
    writeIni("Seildatei", "Vollbildmodus", QStringLiteral("2"));
    startIn(1);
    ASSERT_EQ(form1().width(), 20490);
    ASSERT_EQ(form1().left(), 0);
    const InfoSeen placed = openAndGoBack();
    EXPECT_EQ(placed.left, (20490 - 4695) / 2.0 + 100);
    EXPECT_EQ(placed.left, 7997.5);
    EXPECT_EQ(placed.top, (11520 - 9045) / 2.0 + 300);

    // The main window moved by the user: the next load follows it.
    form1().move(1000, 500, 20490, 11520);
    EXPECT_EQ(openAndGoBack().left, 8997.5);
}

TEST_F(InfoWindow, FullScreenCentresItOnTheScreenAndLowersIt) {
    startIn(1);
    ASSERT_EQ(core::state().Vollbild_Option, 1);
    const InfoSeen placed = openAndGoBack();
    EXPECT_EQ(placed.left, (1920 * 15 - 4695) / 2);
    EXPECT_EQ(placed.top, (1080 * 15 - 9045) / 2 + 150);
}

}  // namespace
}  // namespace zelvik::app
