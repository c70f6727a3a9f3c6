#include "browse_fixture.h"

#include "conductor_db/display_rules.h"
#include "conductor_db/record_browsing.h"
#include "main_window/captions/captions.h"
#include "main_window/form1_control_ref.h"

#include <span>

namespace zelvik::browse_test {
namespace {

using form1_refs::at;
using form1_refs::ControlRef;
using form1_refs::one;
using F = Form1;

// What one display label shows after a record display.
struct Shown {
    ControlRef label;
    const char* caption;
    bool visible = true;
};

void expectShown(std::initializer_list<Shown> expected) {
    Form1& form = form1();
    for (const Shown& row : expected) {
        const forms::Control& label = row.label(form);
        SCOPED_TRACE(label.displayName().toStdString());
        EXPECT_EQ(label.caption(), QString::fromUtf8(row.caption));
        EXPECT_EQ(label.visible(), row.visible);
    }
}

void expectVisible(std::initializer_list<ControlRef> labels, bool visible) {
    for (ControlRef label : labels) {
        EXPECT_EQ(label(form1()).visible(), visible) << label(form1()).displayName().toStdString();
    }
}

// The statement that stores an SQL value into a column of the record that sorts first.
QByteArray setInZeroConductor(const char* column, const char* sqlValue) {
    return QByteArray("UPDATE \"LEITER A\" SET ") + column + " = " + sqlValue + " WHERE Bezeichnung1 = '0'";
}

void showPosition(const QString& table, int position) {
    core::state().aktuelle_Tabelle = table;
    conductor_db::S10_anzeige_seil1_access();
    form1().HScroll1.setValue(position);
}

// The conductor record with every value present, as a conductor table shows it.
const std::initializer_list<Shown> kFullConductor = {
    {one<&F::Bezeichnung1>, "243-AL1/39-ST1A"}, {one<&F::Bezeichnung2>, "Al/St 240/40"},
    {one<&F::Bezeichnung54>, "EN 50182"}, {one<&F::Bezeichnung3>, "2001"}, {one<&F::Bezeichnung4>, "3"},
    {one<&F::Bezeichnung5>, "282.5"}, {one<&F::Bezeichnung6>, "21.8"}, {one<&F::Label20>, "-", false},
    {one<&F::Bezeichnung7>, "979"}, {one<&F::Label54>, "86.4"}, {one<&F::Bezeichnung13>, "77"},
    {one<&F::Bezeichnung12>, "18.9"}, {at<&F::Label68, 6>, "Normseil"},
    {one<&F::Bezeichnung14>, "0.1188"}, {one<&F::Label36>, "8.46"}, {one<&F::Label11>, "50"},
    {one<&F::Label12>, "0.1197"}, {one<&F::Label46>, "20"}, {one<&F::Label13>, "0.1209"}, {one<&F::Label48>, "25"},
    {one<&F::Label18>, "0.1443"}, {one<&F::Label49>, "80"}, {one<&F::Label26>, "-"}, {one<&F::Label51>, "-"},
    {one<&F::Label30>, "-"}, {one<&F::Label52>, "-"}, {one<&F::Label42>, "0.1501"}, {one<&F::Label53>, "90"},
    {at<&F::Bezeichnung15, 0>, "645"}, {one<&F::Label67>, "80"}, {at<&F::Bezeichnung15, 1>, "CIGRE 207"},
    {at<&F::Bezeichnung15, 2>, "0.6"}, {at<&F::Bezeichnung15, 3>, "35"}, {at<&F::Bezeichnung15, 4>, "900"},
    {one<&F::Label7>, "26"}, {one<&F::Label8>, "3.45"}, {one<&F::Label25>, "2"}, {one<&F::Label27>, "243"},
    {at<&F::Label68, 0>, "2703"}, {at<&F::Label68, 1>, "897"}, {at<&F::Label68, 2>, "3.8"},
    {at<&F::Label68, 7>, "28.264"}, {at<&F::Label68, 8>, "4.03"}, {at<&F::Label68, 11>, "8"},
    {one<&F::Label9>, "7"}, {one<&F::Label10>, "2.68"}, {one<&F::Label28>, "8.04"}, {one<&F::Label32>, "39.5"},
    {at<&F::Label68, 3>, "7780"}, {at<&F::Label68, 4>, "481"}, {at<&F::Label68, 5>, "1"},
    {at<&F::Label68, 9>, "1234.568"}, {at<&F::Label68, 10>, "4.5"}, {at<&F::Label68, 12>, "-"},
};

class DisplayInLanguage : public BrowseTest, public ::testing::WithParamInterface<std::int16_t> {};

TEST_P(DisplayInLanguage, AConductorRecordFillsEveryLabelByItsRowRule) {
    const std::int16_t language = GetParam();
    core::state().Sprache_Benutzeroberflaeche = language;
    showPosition(kConductorTable, 1);

    expectShown(kFullConductor);
    Form1& form = window();
    const auto inLanguage = language == kGerman ? captions::Language::German : captions::Language::English;
    EXPECT_EQ(form.Combo3.listIndex(), 2);
    EXPECT_EQ(form.Combo3.text(), QString::fromUtf8(captions::conductorTypeEntries()[2].textIn(inLanguage)));
    EXPECT_EQ(form.Combo2.listIndex(), 1);
    EXPECT_EQ(form.Combo2.text(), QString::fromUtf8(captions::conductorShapeEntries()[1].textIn(inLanguage)));
    EXPECT_EQ(core::state().Leiterart, 2);
    EXPECT_EQ(core::state().Leiteroberflaeche, 1);
    for (const forms::ComboBox* list : {&form.Combo3, &form.Combo2}) {
        EXPECT_TRUE(list->visible());
        EXPECT_FALSE(list->enabled()) << "locked in display layout";
    }
    EXPECT_TRUE(form.Befehl3(1).enabled());
    EXPECT_TRUE(form.Befehl3(2).enabled());
    // The wall thickness row is the only one hidden; titles of both halves and the nΩm units show.
    expectVisible({at<&F::Bezeichnung21, 6>, at<&F::Bezeichnung21, 64>}, false);
    expectVisible({at<&F::Bezeichnung21, 22>, at<&F::Bezeichnung21, 106>, at<&F::Label1000, 138>,
                   at<&F::Label1000, 139>, at<&F::Label1000, 169>, at<&F::Label1000, 171>, at<&F::Bezeichnung21, 98>},
                  true);
}

TEST_P(DisplayInLanguage, ABusbarRecordHidesTheConductorRows) {
    const std::int16_t language = GetParam();
    core::state().Sprache_Benutzeroberflaeche = language;
    core::state().Tabellenart = 2;
    showPosition(kBusbarTable, 0);

    expectShown({
        {one<&F::Bezeichnung1>, "AL 100x5"}, {one<&F::Bezeichnung2>, "EN AW-6060"}, {one<&F::Bezeichnung54>, "EN 755"},
        {one<&F::Bezeichnung3>, "2008"}, {one<&F::Bezeichnung4>, "6"}, {one<&F::Bezeichnung5>, "361.3"},
        {one<&F::Bezeichnung6>, "100"}, {one<&F::Label20>, "5"}, {one<&F::Bezeichnung7>, "976"},
        {one<&F::Label54>, "", false}, {one<&F::Bezeichnung13>, "", false}, {one<&F::Bezeichnung12>, "", false},
        {at<&F::Label68, 6>, "Rohr"}, {one<&F::Bezeichnung14>, "", false}, {one<&F::Label36>, "", false},
        {one<&F::Label11>, "", false}, {one<&F::Label12>, "", false}, {one<&F::Label46>, "", false},
        {one<&F::Label13>, "", false}, {one<&F::Label48>, "", false}, {one<&F::Label18>, "", false},
        {one<&F::Label49>, "", false}, {one<&F::Label26>, "", false}, {one<&F::Label51>, "", false},
        {one<&F::Label30>, "", false}, {one<&F::Label52>, "", false}, {one<&F::Label42>, "", false},
        {one<&F::Label53>, "", false}, {at<&F::Bezeichnung15, 0>, "1090"}, {one<&F::Label67>, "-"},
        {at<&F::Bezeichnung15, 1>, "-"}, {at<&F::Bezeichnung15, 2>, "-"}, {at<&F::Bezeichnung15, 3>, "-"},
        {at<&F::Bezeichnung15, 4>, "-"}, {one<&F::Label7>, "", false},
        {one<&F::Label8>, "", false}, {one<&F::Label25>, "", false}, {one<&F::Label27>, "", false},
        {at<&F::Label68, 0>, "2700"}, {at<&F::Label68, 1>, "900"}, {at<&F::Label68, 2>, "-"},
        {at<&F::Label68, 7>, "31.3"}, {at<&F::Label68, 8>, "-"}, {at<&F::Label68, 11>, "", false},
        {one<&F::Label9>, "", false}, {one<&F::Label10>, "", false}, {one<&F::Label28>, "", false},
        {one<&F::Label32>, "", false}, {at<&F::Label68, 3>, "", false}, {at<&F::Label68, 4>, "", false},
        {at<&F::Label68, 5>, "", false}, {at<&F::Label68, 9>, "", false}, {at<&F::Label68, 10>, "", false},
        {at<&F::Label68, 12>, "", false},
    });
    Form1& form = window();
    const auto inLanguage = language == kGerman ? captions::Language::German : captions::Language::English;
    EXPECT_EQ(form.Combo3.listIndex(), 3);
    EXPECT_EQ(form.Combo3.text(), QString::fromUtf8(captions::conductorTypeEntries()[3].textIn(inLanguage)));
    EXPECT_EQ(form.Combo2.listIndex(), 2);
    EXPECT_EQ(form.Combo2.text(), QString::fromUtf8(captions::conductorShapeEntries()[2].textIn(inLanguage)));
    EXPECT_FALSE(form.Combo3.enabled());
    EXPECT_FALSE(form.Combo2.enabled());
    EXPECT_EQ(core::state().Leiterart, 3);
    EXPECT_EQ(core::state().Leiteroberflaeche, 2);
    EXPECT_FALSE(form.Befehl3(1).enabled());
    EXPECT_FALSE(form.Befehl3(2).enabled());
    expectVisible({at<&F::Bezeichnung21, 6>, at<&F::Bezeichnung21, 64>, at<&F::Label1000, 128>,
                   at<&F::Label1000, 169>},
                  true);
    expectVisible({at<&F::Bezeichnung21, 22>, at<&F::Bezeichnung21, 106>, at<&F::Label1000, 138>,
                   at<&F::Label1000, 139>, at<&F::Label1000, 171>, at<&F::Bezeichnung21, 98>,
                   at<&F::Bezeichnung21, 102>},
                  false);

    form.HScroll1.setValue(1);
    expectShown({{one<&F::Bezeichnung1>, "AL 40x5"}, {at<&F::Label68, 0>, "-"}, {at<&F::Label68, 1>, "900"}});
}

// Caption and unit labels of the rows a busbar table hides; every other row's labels show for both kinds.
constexpr int kConductorOnlyB21[] = {22, 106, 49, 58, 47, 57, 51, 63, 98, 100, 99, 102, 12, 33, 14, 34, 73, 50, 16,
                                     35, 74, 83, 18, 36, 75, 84, 20, 37, 76, 85, 30, 38, 77, 91, 31, 48, 82, 93};
constexpr int kConductorOnlyL1000[] = {138, 0, 1, 10, 2, 3, 5, 42, 40, 139, 6, 7, 4, 8, 11, 9, 12,
                                       133, 143, 135, 144, 137, 145, 165, 167, 171, 172, 166, 168, 43, 41};
constexpr int kBothKindsB21[] = {4, 24, 8, 26, 10, 28, 39};
constexpr int kBothKindsL1000[] = {128, 140, 134, 141, 136, 142, 161, 163, 169, 170, 162, 164};
constexpr int kBusbarOnlyB21[] = {6, 64};

void expectLabelsVisible(std::span<const int> b21, std::span<const int> l1000, bool visible) {
    Form1& form = form1();
    for (int index : b21) EXPECT_EQ(form.Bezeichnung21(index).visible(), visible) << "Bezeichnung21(" << index << ")";
    for (int index : l1000) EXPECT_EQ(form.Label1000(index).visible(), visible) << "Label1000(" << index << ")";
}

TEST_P(DisplayInLanguage, CaptionAndUnitLabelsFollowTheirRows) {
    core::state().Sprache_Benutzeroberflaeche = GetParam();
    for (std::int16_t kind : {1, 2, 1}) {
        SCOPED_TRACE(kind);
        core::state().Tabellenart = kind;
        showPosition(kind == 1 ? kConductorTable : kBusbarTable, 0);
        expectLabelsVisible(kConductorOnlyB21, kConductorOnlyL1000, kind == 1);
        expectLabelsVisible(kBothKindsB21, kBothKindsL1000, true);
        expectLabelsVisible(kBusbarOnlyB21, {}, kind == 2);
    }
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, DisplayInLanguage, ::testing::Values(kGerman, kEnglish),
                         [](const auto& info) { return info.param == kGerman ? "German" : "English"; });

TEST_F(BrowseTest, MissingValuesShowADashWhileTheHeaderAndNoteShowWhatIsStored) {
    showPosition(kConductorTable, 0);
    expectShown({
        {one<&F::Bezeichnung1>, "0"}, {one<&F::Bezeichnung2>, "-"}, {one<&F::Bezeichnung3>, "0"},
        {one<&F::Bezeichnung5>, "-"}, {one<&F::Bezeichnung6>, "9"}, {at<&F::Label68, 6>, "-"},
        {at<&F::Bezeichnung15, 1>, "   "}, {at<&F::Bezeichnung15, 2>, "-"}, {at<&F::Bezeichnung15, 4>, "-"},
        {at<&F::Label68, 9>, "28.20"},
    });
    EXPECT_EQ(window().Combo2.listIndex(), 2);

    window().HScroll1.setValue(2);
    expectShown({
        {one<&F::Bezeichnung1>, "NULL-SEIL"}, {one<&F::Bezeichnung2>, ""}, {one<&F::Bezeichnung3>, ""},
        {at<&F::Label68, 6>, ""}, {one<&F::Bezeichnung6>, "-"}, {one<&F::Label54>, "-"},
        {at<&F::Bezeichnung15, 1>, "-"}, {at<&F::Label68, 9>, "-"}, {one<&F::Label20>, "-", false},
    });
    EXPECT_EQ(window().Combo3.listIndex(), 0);
    EXPECT_EQ(window().Combo2.listIndex(), 0);
    EXPECT_EQ(core::state().Leiterart, 0);
    EXPECT_EQ(core::state().Leiteroberflaeche, 0);
}

TEST_F(BrowseTest, TheMaskFollowsTheLocaleDecimalSeparator) {
    setCurrentNumberFormat({QLatin1Char(','), QLatin1Char('.')});
    showPosition(kConductorTable, 1);
    expectShown({{at<&F::Label68, 9>, "1234,568"}, {at<&F::Label68, 7>, "28,264"}, {one<&F::Bezeichnung5>, "282,5"}});
    window().HScroll1.setValue(0);
    expectShown({{at<&F::Label68, 9>, "28,20"}});
}

TEST_F(BrowseTest, ATypeCodeThatIsNoCodeKeepsTheCodeShownBefore) {
    struct Case {
        const char* stored;  // conductor_type of the record shown
        std::int16_t before;
        int expected;
    };
    const Case cases[] = {{"2.5", 4, 4}, {"7", 1, 1}, {"-1", 4, 4}, {"3", 1, 3}, {"0", 4, 0}, {"4", 0, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        executeRaw(setInZeroConductor("conductor_type", c.stored).constData());
        core::state().Leiterart = c.before;
        showPosition(kConductorTable, 0);
        EXPECT_EQ(window().Combo3.listIndex(), c.expected);
        EXPECT_EQ(core::state().Leiterart, c.expected);
    }
}

TEST_F(BrowseTest, ATypeCodeThatIsNoNumberIsReported) {
    executeRaw("UPDATE \"LEITER A\" SET conductor_type = 'zwei' WHERE Bezeichnung1 = '0'");
    core::state().Leiterart = 1;
    window().Bezeichnung5.setCaption(QStringLiteral("vorher"));
    RecordedBoxes boxes;
    showPosition(kConductorTable, 0);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.shown[0].prompt.startsWith(QStringLiteral("Error 13 in MODUL01.S11_einlesen_seildaten_access\r\n")))
        << boxes.shown[0].prompt.toStdString();
    EXPECT_EQ(core::state().Leiterart, 1);
    // The handler's answer 30 ends the display: the header is filled, the rows are not.
    EXPECT_EQ(window().Bezeichnung1.caption(), QStringLiteral("0"));
    EXPECT_EQ(window().Bezeichnung5.caption(), QStringLiteral("vorher"));
}

TEST_F(BrowseTest, AnUnknownTableKindFillsOnlyTheHeader) {
    window().Bezeichnung5.setCaption(QStringLiteral("vorher"));
    window().Label54.setCaption(QStringLiteral("vorher"));
    core::state().Tabellenart = 3;
    showPosition(kConductorTable, 1);
    expectShown({{one<&F::Bezeichnung1>, "243-AL1/39-ST1A"}, {one<&F::Bezeichnung4>, "3"},
                 {one<&F::Bezeichnung5>, "vorher"}, {one<&F::Label54>, "vorher"}});
}

TEST(DisplayRules, MissingValues) {
    struct Case {
        const char* value;
        bool missing;
    };
    const Case cases[] = {{"", true}, {"0", true}, {"  0 ", true}, {"   ", false}, {"0.0", false}, {"-", false},
                          {"00", false}, {"\t0", false}};
    for (const Case& c : cases) EXPECT_EQ(conductor_db::isMissingValue(QString::fromUtf8(c.value)), c.missing) << c.value;
}

// Another program may store any double; the mask shows the number itself.
TEST_F(BrowseTest, TheMaskShowsEveryStoredDoubleToTheThousandth) {
    struct Case {
        const char* stored;  // DC_Resist_traeger as SQL
        const char* shown;
    };
    const Case cases[] = {
        {"1e16", "10000000000000000.00"},
        {"4503599627370495.5", "4503599627370495.50"},
        {"-1e20", "-100000000000000000000.00"},
        {"1.2345", "1.235"},
        {"'12,5'", "125.00"},  // a text in the column is read as a number in the locale's format
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        executeRaw(setInZeroConductor("DC_Resist_traeger", c.stored).constData());
        showPosition(kConductorTable, 0);
        expectShown({{at<&F::Label68, 9>, c.shown}});
    }
    executeRaw("UPDATE \"LEITER A\" SET DC_Resist_traeger = 1e308 WHERE Bezeichnung1 = '0'");
    showPosition(kConductorTable, 0);
    EXPECT_EQ(window().Label68(9).caption(), QStringLiteral("1") + QString(308, QLatin1Char('0')) + QStringLiteral(".00"));
}

}  // namespace
}  // namespace zelvik::browse_test
