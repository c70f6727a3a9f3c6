#include "edit_fixture.h"

#include "editing/material_data.h"
#include "editing/material_table_window.h"
#include "platform/forms/form_window.h"
#include "support/message_box_script.h"
#include "platform/system/system_services.h"

#include <QApplication>
#include <QTest>

#include <array>

namespace zelvik::edit_test {
namespace {

using testing::MessageBoxScript;
using Texts = std::array<const char*, 6>;

constexpr forms::Colour kCoreBlue = 0xC00000;

class MaterialTable : public EditTest {
protected:
    void SetUp() override {
        EditTest::SetUp();
        core::state().Dezimaltrenner = 2;
        showFullConductor();
        window().SSTab3.userSelectTab(2);
    }

    // A material button of the data sheet's third page, as the user presses it.
    void press(int index) {
        window().SSTab3.userSelectTab(2);
        window().Befehl3(index).userClick();
    }
    void startEditAndPress(int index) {
        startEdit(1);
        press(index);
    }

    static Form1b* table() { return form1bSlot().loaded(); }

    static std::array<forms::TextBox*, 6> boxesOf(int index) {
        Form1& f = window();
        if (index == 1) return {&f.Text60, &f.Text61, &f.Text78, &f.Text79, &f.Text80, &f.Text81};
        return {&f.Text82, &f.Text83, &f.Text84, &f.Text85, &f.Text86, &f.Text87};
    }
    static QStringList textsOf(int index) {
        QStringList texts;
        for (const forms::TextBox* box : boxesOf(index)) texts << box->text();
        return texts;
    }
    static QStringList expected(const Texts& texts) {
        QStringList list;
        for (const char* text : texts) list << QString::fromLatin1(text);
        return list;
    }
    // The grid line of a material's option button.
    static int lineOf(int option) {
        const auto rows = editing::materialRows();
        for (std::size_t index = 0; index < rows.size(); ++index)
            if (rows[index].option == option) return static_cast<int>(index) + 2;
        return -1;
    }
};

TEST_F(MaterialTable, TheButtonsTakeOverOnlyWhileAnEditLasts) {
    struct Step {
        std::function<void()> before;
        int index;
        std::int16_t mode;
        const char* caption;
    };
    const Step steps[] = {
        {[] {}, 1, 12, "Materialtabelle - Anzeige Leitermaterial"},
        {[] {}, 2, 22, "Materialtabelle - Anzeige Trägermaterial"},
        {[this] { startEdit(1); }, 1, 1, "Materialtabelle - Auswahl Leitermaterial"},
        {[] {}, 2, 2, "Materialtabelle - Auswahl Trägermaterial"},
        {[this] { window().Befehl8.userClick(); }, 1, 12, "Materialtabelle - Anzeige Leitermaterial"},
        // A pending password action is no edit.
        {[] { core::state().Passwort_aktion = 2; }, 2, 22, "Materialtabelle - Anzeige Trägermaterial"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.caption);
        step.before();
        press(step.index);
        EXPECT_EQ(core::state().Materialtabelle_Modus, step.mode);
        ASSERT_NE(table(), nullptr);
        EXPECT_EQ(table()->caption(), QString::fromUtf8(step.caption));
        EXPECT_TRUE(table()->isActive());
    }
}

struct TakeOverCase {
    int index;
    std::int16_t dezimaltrenner;
    int option;
    Texts written;
};

constexpr TakeOverCase kTakeOvers[] = {
    {1, 2, 1, {"2703", "897", "3.8", "28.264", "4.03", "8"}},
    {2, 1, 12, {"6935", "-", "-", "123,153", "-", "-"}},
    {1, 1, 8, {"6590", "518", "1,4", "84,80", "3,6", "-"}},  // trailing zeros stay
    {2, 2, 11, {"4640", "630", "1.4", "43.10", "4.0", "-"}},
    {2, 2, 13, {"6715", "-", "-", "102.160", "-", "-"}},
    {1, 2, 17, {"7780", "481", "1.0", "191.57", "4.5", "6"}},  // a core material into the conductor boxes
    {2, 1, 18, {"1900", "638", "40,8", "-", "-", "-"}},        // 4.08 x 10^-3 /K in 10^-4 /K
};

class TakeOver : public MaterialTable, public ::testing::WithParamInterface<TakeOverCase> {};

TEST_P(TakeOver, TheChosenRowFillsTheSixBoxesOfTheModeAndTheWindowCloses) {
    const TakeOverCase& c = GetParam();
    core::state().Dezimaltrenner = c.dezimaltrenner;
    startEditAndPress(c.index);
    const QStringList others = textsOf(3 - c.index);
    table()->Option1(c.option).userClick();
    table()->Command1.userClick();
    EXPECT_EQ(textsOf(c.index), expected(c.written));
    EXPECT_EQ(textsOf(3 - c.index), others);
    EXPECT_EQ(table(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Rows, TakeOver, ::testing::ValuesIn(kTakeOvers));

TEST_F(MaterialTable, WithoutAChosenRowTheModesMessageAndTheWindowStays) {
    startEditAndPress(1);
    const QStringList before = textsOf(1);
    {
        MessageBoxScript boxes;
        boxes.expect(testing::ExpectedBox{QString::fromUtf8(
            "Es wurde keine Auswahl des Leitermaterials getroffen.\n\rBitte wählen Sie ein Leitermaterial aus\n\r"
            "oder verlassen Sie das Auswahlfenster mit der \n\rmit der Abbrechen - Schaltfläche !")});
        table()->Command1.userClick();
    }
    EXPECT_NE(table(), nullptr);
    EXPECT_EQ(textsOf(1), before);
    core::state().Sprache_Benutzeroberflaeche = kEnglish;
    press(2);
    MessageBoxScript boxes;
    boxes.expect(testing::ExpectedBox{
        QStringLiteral("There is no core material chosen.\n\rPlease choose a core material\n\r")});
    table()->Command1.userClick();
    EXPECT_NE(table(), nullptr);
}

TEST_F(MaterialTable, ViewingModeRefusesTheTakeOverAndKeepsTheSelection) {
    press(1);
    table()->Option1(3).userClick();
    const QStringList before = textsOf(1);
    {
        MessageBoxScript boxes;
        boxes.expect(testing::ExpectedBox{QString::fromUtf8(
            "Sie befinden sich im Modus Seilanzeige und können hier keine Änderungen\n\ran Seildaten vornehmen.\n\r"
            "Bitte wechseln Sie im Hauptfenster mit der entsprechenden Schaltfläche zunächst\n\r"
            "auf den passwortgeschützten Ändern- oder Hinzufüge-Modus.\n\r"
            "Öffnen Sie danach das Materialauswahl-Fenster erneut.\n\r\n\r"
            "Das Materialauswahl-Fenster können Sie zunächst\n\rmit der Zurück - Schaltfläche verlassen.")});
        table()->Command1.userClick();
    }
    ASSERT_NE(table(), nullptr);
    EXPECT_TRUE(table()->Option1(3).value());
    EXPECT_EQ(textsOf(1), before);
    core::state().Sprache_Benutzeroberflaeche = kEnglish;
    MessageBoxScript boxes;
    boxes.expect(testing::ExpectedBox{QStringLiteral(
        "You are presently in the conductor-view-modus\n\rand not allowed to modify conductor data.\n\r"
        "Please change in the main window to the modus\n\r<Modify> or <Add> or <Modify and add>.\n\r"
        "In this modus you can modify conductor data.\n\r")});
    table()->Command1.userClick();
}

TEST_F(MaterialTable, ADecimalSeparatorNeitherCommaNorPointClosesWithoutWriting) {
    core::state().Dezimaltrenner = 0;
    startEditAndPress(1);
    const QStringList before = textsOf(1);
    table()->Option1(1).userClick();
    table()->Command1.userClick();
    EXPECT_EQ(table(), nullptr);
    EXPECT_EQ(textsOf(1), before);
}

TEST_F(MaterialTable, CancelAndTheCloseBoxWriteNothing) {
    for (const bool closeBox : {false, true}) {
        startEditAndPress(1);
        const QStringList before = textsOf(1);
        table()->Option1(2).userClick();
        closeBox ? table()->userClose() : table()->Command2.userClick();
        EXPECT_EQ(table(), nullptr);
        EXPECT_EQ(textsOf(1), before);
        window().Befehl8.userClick();
    }
}

// Real keys: the window has no default button, so Enter on a row does
// nothing; Escape is Cancel and writes nothing.
TEST_F(MaterialTable, EnterDoesNothingAndEscapeIsCancel) {
    startEditAndPress(1);
    const QStringList before = textsOf(1);
    table()->Option1(2).userClick();

    QTest::keyClick(table()->Option1(2).widget(), Qt::Key_Return);
    ASSERT_NE(table(), nullptr);
    EXPECT_EQ(textsOf(1), before);
    QTest::keyClick(table()->Option1(2).widget(), Qt::Key_Escape);
    EXPECT_EQ(table(), nullptr);
    EXPECT_EQ(textsOf(1), before);
}

// The options are one Tab stop; an arrow chooses the material it reaches,
// which the take-over button then reads.
TEST_F(MaterialTable, TabReachesTheRowsAndAnArrowChoosesOne) {
    startEditAndPress(1);
    QApplication::setActiveWindow(table()->window());
    for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Down})
        QTest::keyClick(QApplication::focusWidget(), key);
    EXPECT_EQ(table()->activeControl(), &table()->Option1(2));
    EXPECT_TRUE(table()->Option1(2).value());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(table()->activeControl(), &table()->Command1) << "Tab leaves the rows";
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_EQ(textsOf(1), expected({"2700", "909", "4.5", "32.53", "3.6", "8"}));
}

// The selection survives a press of the other button; the caption follows the mode.
TEST_F(MaterialTable, APressWhileOpenChangesTheModeAndKeepsTheRow) {
    startEditAndPress(1);
    EXPECT_EQ(table()->activeControl(), &table()->Command1) << "the take-over button comes first";
    for (int option = 1; option <= 18; ++option) EXPECT_FALSE(table()->Option1(option).value()) << option;
    table()->Option1(5).userClick();
    table()->Option1(9).userClick();
    EXPECT_FALSE(table()->Option1(5).value()) << "one row at a time";
    press(2);
    EXPECT_EQ(table()->caption(), QString::fromUtf8("Materialtabelle - Auswahl Trägermaterial"));
    EXPECT_TRUE(table()->Option1(9).value());
    table()->Command1.userClick();
    EXPECT_EQ(textsOf(2), expected({"5910", "551", "1.4", "63.86", "3.6", "-"}));
}

TEST_F(MaterialTable, ItStandsBesideTheMainWindowInWindowModeAndInTheMiddleOtherwise) {
    core::state().Vollbild_Option = 2;
    window().setLeft(0);
    window().setTop(0);
    press(1);
    EXPECT_EQ(table()->left(), 2000);
    EXPECT_EQ(table()->top(), 750);
    table()->Command2.userClick();
    core::state().Vollbild_Option = 1;
    press(1);
    const QSize screen = system::services().screenSizeTwips();
    EXPECT_EQ(table()->left(), (screen.width() - table()->width()) / 2);
    EXPECT_EQ(table()->top(), (screen.height() - table()->height()) / 2);
}

TEST_F(MaterialTable, TheGridShowsEveryValueWithAPointAndMarksWhatIsMissing) {
    core::state().Dezimaltrenner = 1;
    press(1);
    const Form1b& t = *table();
    EXPECT_EQ(t.gridCell(0, 1).caption(), QStringLiteral("Materialbezeichnung"));
    EXPECT_EQ(t.gridCell(0, 4).caption(), QString::fromUtf8("Temperatur-Koeffizient Wärmekapazität"));
    EXPECT_EQ(t.gridCell(1, 2).caption(), QStringLiteral(" kg / m^3 "));
    EXPECT_EQ(t.gridCell(1, 7).caption(), QStringLiteral(" 10^-7 / K"));
    const struct {
        int option;
        const char* name;
        Texts cells;
    } lines[] = {
        {1, "Aluminium AL1", {"2703", "897", "3.8", "28.264", "4.03", "8"}},
        {8, "20SA", {"6590", "518", "1.4", "84.80", "3.6", "?"}},
        {12, "HACIN 14SA", {"6935", "?", "?", "123.153", "?", "?"}},
        {17, "Stahl / steel  (9%IACS) ST1A", {"7780", "481", "1.0", "191.57", "4.5", "6"}},
        {18, "CFCC (Carbon-Fiber-Composed-Conductor)", {"1900", "638", "4.08 x 10^-3 K", " /", "/", "/"}},
    };
    for (const auto& line : lines) {
        SCOPED_TRACE(line.option);
        const int row = lineOf(line.option);
        EXPECT_EQ(t.gridCell(row, 1).caption(), QString::fromUtf8(line.name));
        for (int column = 0; column < 6; ++column)
            EXPECT_EQ(t.gridCell(row, column + 2).caption(), QString::fromLatin1(line.cells[column])) << column;
        const forms::Control& cell = t.gridCell(row, 0);
        EXPECT_GE(t.Option1(line.option).top(), cell.top()) << "the button sits in its line's first cell";
        EXPECT_LE(t.Option1(line.option).top() + t.Option1(line.option).height(), cell.top() + cell.height());
    }
    EXPECT_EQ(t.gridCell(lineOf(4) - 1, 1).caption(), QStringLiteral("(TAL) Thermal-resistant Aluminium alloy: "));
    EXPECT_EQ(t.gridCell(lineOf(15) - 1, 1).caption(), QStringLiteral("Stahl / galvanized Steel :"));
    EXPECT_EQ(t.note(0).caption(), QStringLiteral("Schwarz = Leitermaterial"));
    EXPECT_EQ(t.note(1).caption(), QString::fromUtf8("Blau = Träger-Material"));
    EXPECT_EQ(t.Command1.caption(), QString::fromUtf8("Übernehmen"));
}

TEST_F(MaterialTable, ColoursTellConductorFromCoreMaterials) {
    press(1);
    const Form1b& t = *table();
    EXPECT_EQ(t.gridCell(lineOf(3), 1).foreColor(), forms::colour::WindowText);
    EXPECT_EQ(t.gridCell(lineOf(3), 5).foreColor(), forms::colour::WindowText);
    EXPECT_EQ(t.gridCell(lineOf(8), 1).foreColor(), kCoreBlue);
    EXPECT_EQ(t.gridCell(lineOf(8) - 1, 1).foreColor(), kCoreBlue) << "its group heading";
    EXPECT_EQ(t.gridCell(lineOf(4) - 1, 1).foreColor(), forms::colour::WindowText);
    EXPECT_EQ(t.note(1).foreColor(), kCoreBlue);
    EXPECT_EQ(t.gridCell(lineOf(8), 3).backColor(), forms::colour::White);
    for (const auto& [line, column] : {std::pair{0, 2}, {1, 3}, {lineOf(8) - 1, 1}, {lineOf(8), 0},
                                       {lineOf(18), 5}, {lineOf(18), 7}})
        EXPECT_EQ(t.gridCell(line, column).backColor(), forms::colour::Menu) << line << "," << column;
    EXPECT_EQ(t.gridCell(lineOf(18), 4).backColor(), forms::colour::White);
}

// Texts set at load follow the language then; the caption follows it at every activation.
TEST_F(MaterialTable, EnglishCaptionsAndTexts) {
    core::state().Sprache_Benutzeroberflaeche = kEnglish;
    press(1);
    const Form1b& t = *table();
    EXPECT_EQ(t.caption(), QStringLiteral("Material table - conductor material"));
    EXPECT_EQ(t.gridCell(0, 1).caption(), QStringLiteral("material type"));
    EXPECT_EQ(t.gridCell(0, 7).caption(), QStringLiteral("quadratic temperatur-coefficient DC-resistivity"));
    EXPECT_EQ(t.gridCell(lineOf(2), 1).caption(), QStringLiteral("Aluminium alloy / AL3"));
    EXPECT_EQ(t.gridCell(lineOf(3), 1).caption(), QStringLiteral("Copper"));
    EXPECT_EQ(t.gridCell(lineOf(18), 1).caption(), QStringLiteral("CFCC (Kohlefaser-Kern)"));
    EXPECT_EQ(t.gridCell(lineOf(8) - 1, 1).caption(), QStringLiteral("Aluminium clad steel:"));
    EXPECT_EQ(t.note(0).caption(), QStringLiteral("black = conductor material"));
    EXPECT_EQ(t.Command1.caption(), QStringLiteral("Hand over"));
    EXPECT_EQ(t.Command2.caption(), QStringLiteral("Cancel"));
    startEdit(1);
    press(1);
    EXPECT_EQ(t.caption(), QStringLiteral("Material table - conductor material"));
    core::state().Sprache_Benutzeroberflaeche = kGerman;
    press(2);
    EXPECT_EQ(t.caption(), QString::fromUtf8("Materialtabelle - Auswahl Trägermaterial"));
    EXPECT_EQ(t.Command2.caption(), QStringLiteral("Cancel")) << "load texts keep the old language";
}

}  // namespace
}  // namespace zelvik::edit_test
