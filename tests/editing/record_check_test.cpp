#include "edit_fixture.h"

#include "editing/record_check.h"
#include "editing/record_store.h"

#include <set>
#include <span>

namespace zelvik::edit_test {
namespace {

constexpr int kNo = forms::kNoIndex;

struct Row {
    const char* box;
    int index;
    const char* captionLabel;
    int captionIndex;
    bool atTemperature;
};

// Rows 8 on; rows 1 to 7 (header and codes) are tested on their own below.
constexpr Row kConductorRows[] = {
    {"Text5", kNo, "Bezeichnung21", 4, false},   {"Text6", kNo, "Bezeichnung21", 8, false},
    {"Text7", kNo, "Bezeichnung21", 10, false},  {"Text67", kNo, "Bezeichnung21", 22, false},
    {"Text13", kNo, "Bezeichnung21", 49, false}, {"Text12", kNo, "Bezeichnung21", 47, false},
    {"Text14", kNo, "Bezeichnung21", 51, false}, {"Text8", kNo, "Bezeichnung21", 100, false},
    {"Text9", kNo, "Bezeichnung21", 12, false},  {"Text10", kNo, "Bezeichnung21", 14, false},
    {"Text16", kNo, "Bezeichnung21", 14, true},  {"Text24", kNo, "Bezeichnung21", 16, false},
    {"Text30", kNo, "Bezeichnung21", 16, true},  {"Text40", kNo, "Bezeichnung21", 18, false},
    {"Text41", kNo, "Bezeichnung21", 18, true},  {"Text42", kNo, "Bezeichnung21", 20, false},
    {"Text49", kNo, "Bezeichnung21", 20, true},  {"Text50", kNo, "Bezeichnung21", 30, false},
    {"Text57", kNo, "Bezeichnung21", 30, true},  {"Text58", kNo, "Bezeichnung21", 31, false},
    {"Text59", kNo, "Bezeichnung21", 31, true},  {"Text18", kNo, "Label1000", 0, false},
    {"Text19", kNo, "Label1000", 1, false},      {"Text26", kNo, "Label1000", 2, false},
    {"Text27", kNo, "Label1000", 3, false},      {"Text60", kNo, "Label1000", 128, false},
    {"Text61", kNo, "Label1000", 134, false},    {"Text78", kNo, "Label1000", 136, false},
    {"Text79", kNo, "Label1000", 161, false},    {"Text80", kNo, "Label1000", 162, false},
    {"Text81", kNo, "Label1000", 42, false},     {"Text20", kNo, "Label1000", 6, false},
    {"Text21", kNo, "Label1000", 7, false},      {"Text28", kNo, "Label1000", 8, false},
    {"Text29", kNo, "Label1000", 9, false},      {"Text82", kNo, "Label1000", 133, false},
    {"Text83", kNo, "Label1000", 135, false},    {"Text84", kNo, "Label1000", 137, false},
    {"Text85", kNo, "Label1000", 165, false},    {"Text86", kNo, "Label1000", 166, false},
    {"Text87", kNo, "Label1000", 43, false},
};

constexpr Row kBusbarRows[] = {
    {"Text5", kNo, "Bezeichnung21", 4, false},     {"Text6", kNo, "Bezeichnung21", 8, false},
    {"Text25", kNo, "Bezeichnung21", 6, false},    {"Text7", kNo, "Bezeichnung21", 10, false},
    {"Text60", kNo, "Label1000", 128, false},      {"Text61", kNo, "Label1000", 134, false},
    {"Text78", kNo, "Label1000", 136, false},      {"Text79", kNo, "Label1000", 161, false},
    {"Text80", kNo, "Label1000", 162, false},
};

constexpr Row kHeaderRows[] = {
    {"Text1", kNo, "Bezeichnung21", 1, false},
    {"Text2", kNo, "Bezeichnung21", 2, false},
    {"Text11", kNo, "Bezeichnung21", 40, false},
    {"Text3", kNo, "Bezeichnung21", 42, false},
    {"Text4", kNo, "Bezeichnung21", 45, false},
};

class CheckTest : public EditTest {
protected:
    forms::TextBox& box(const Row& row) {
        return dynamic_cast<forms::TextBox&>(*window().findControl(QString::fromLatin1(row.box), row.index));
    }
    QString captionOf(const Row& row) {
        QString caption = window().findControl(QString::fromLatin1(row.captionLabel), row.captionIndex)->caption();
        return row.atTemperature ? caption + QStringLiteral("at temperature") : caption;
    }

    // An add with every checked box valid.
    void startValidAdd(std::int16_t tableKind) {
        tableKind == 1 ? showFullConductor() : showBusbar();
        startEdit(3);
        for (const Row& row : kHeaderRows) box(row).setText(QStringLiteral("1"));
        for (const Row& row : tableKind == 1 ? std::span<const Row>(kConductorRows) : std::span<const Row>(kBusbarRows))
            box(row).setText(QStringLiteral("1"));
        core::state().Leiterart = tableKind == 1 ? 2 : 3;
        core::state().Leiteroberflaeche = 1;
    }

    // The caption the invalid-input message named, "" when none was shown.
    static QString namedCaption(const RecordedBoxes& boxes) {
        if (boxes.shown.size() != 1) return QString();
        const QStringList lines = boxes.shown.front().prompt.split(QStringLiteral("\n\r"));
        return lines.size() > 1 ? lines[1].mid(6) : QString();
    }
};

// Another page is in front when the check runs: the failing box's page comes
// to the front and the box takes the caret; a box on no page leaves the pages.
TEST_F(CheckTest, EveryRowFailsInTurnNamingItsCaptionWithTheCaretInItsBoxOnItsPage) {
    std::set<int> pagesSeen;
    for (const std::int16_t kind : {1, 2}) {
        const auto rows = kind == 1 ? std::span<const Row>(kConductorRows) : std::span<const Row>(kBusbarRows);
        for (const std::span<const Row> table : {std::span<const Row>(kHeaderRows), rows}) {
            for (const Row& row : table) {
                SCOPED_TRACE(testing::Message() << "kind " << kind << " " << row.box);
                startValidAdd(kind);
                const bool textRow = &table.front() == &kHeaderRows[0] && QLatin1String(row.box) != QLatin1String("Text3") &&
                                     QLatin1String(row.box) != QLatin1String("Text4");
                box(row).setText(textRow ? QStringLiteral("   ") : QStringLiteral("x"));
                const bool onAPage = box(row).container() == &window().SSTab3;
                const int frontBefore = onAPage ? (box(row).page() + 1) % 3 : 2;
                window().SSTab3.setTab(frontBefore);
                if (window().Befehl9.canTakeFocus()) window().Befehl9.setFocus();
                RecordedBoxes boxes;
                EXPECT_FALSE(editing::Eingaben_pruefen());
                EXPECT_EQ(namedCaption(boxes), captionOf(row));
                EXPECT_EQ(window().SSTab3.tab(), onAPage ? box(row).page() : frontBefore);
                EXPECT_EQ(window().activeControl(), &box(row));
                if (onAPage) pagesSeen.insert(box(row).page());
                window().Befehl8.userClick();
            }
        }
    }
    EXPECT_EQ(pagesSeen, (std::set<int>{0, 1, 2})) << "boxes on every page failed in turn";
}

TEST_F(CheckTest, OnlyTheFirstFailingRowIsReportedAndTheNextRunFindsTheNext) {
    startValidAdd(1);
    Form1& form = window();
    form.Text1.setText(QString());
    form.Text5.setText(QStringLiteral("abc"));
    RecordedBoxes boxes;
    EXPECT_FALSE(editing::Eingaben_pruefen());
    form.Text1.setText(QStringLiteral("NEU"));
    EXPECT_FALSE(editing::Eingaben_pruefen());
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_TRUE(boxes.shown[0].prompt.contains(form.Bezeichnung21(1).caption()));
    EXPECT_TRUE(boxes.shown[1].prompt.contains(form.Bezeichnung21(4).caption()));
}

struct RuleCase {
    const char* text;
    QChar decimal;
    bool passes;
};

constexpr RuleCase kNumberRule[] = {
    {" - ", '.', true}, {"-", '.', true},   {"", '.', false},     {"   ", '.', false}, {"--", '.', false},
    {"1,5", ',', true}, {"1.5", '.', true}, {"1,5x", ',', false}, {" 7 ", '.', true},  {"-3", '.', true},
};

TEST_F(CheckTest, NumberOrDashTakesTheLocalesNumbersAndOneDash) {
    for (const RuleCase& c : kNumberRule) {
        SCOPED_TRACE(c.text);
        setCurrentNumberFormat({c.decimal, c.decimal == QLatin1Char(',') ? QLatin1Char('.') : QLatin1Char(',')});
        startValidAdd(1);
        window().Text6.setText(QString::fromLatin1(c.text));
        RecordedBoxes boxes;
        EXPECT_EQ(editing::Eingaben_pruefen(), c.passes);
        window().Befehl8.userClick();
    }
}

TEST_F(CheckTest, NotEmptyTakesADashButNoBlanks) {
    for (const auto& [text, passes] : {std::pair{"-", true}, std::pair{"  ", false}, std::pair{"", false},
                                       std::pair{" x ", true}}) {
        SCOPED_TRACE(text);
        startValidAdd(2);
        window().Text11.setText(QString::fromLatin1(text));
        RecordedBoxes boxes;
        EXPECT_EQ(editing::Eingaben_pruefen(), passes);
        window().Befehl8.userClick();
    }
}

struct CodeCase {
    std::int16_t tableKind;
    std::int16_t type;
    std::int16_t shape;
    const char* failing;  // the list that gets the focus, nullptr when the codes pass
};

constexpr CodeCase kCodes[] = {
    {1, 1, 1, nullptr}, {1, 2, 2, nullptr},  {1, 4, 1, nullptr}, {1, 3, 1, "Combo3"},
    {1, 0, 1, "Combo3"}, {1, 2, 0, "Combo2"}, {2, 3, 2, nullptr}, {2, 1, 1, "Combo3"},
    {2, 2, 1, "Combo3"}, {2, 4, 1, "Combo3"}, {2, 0, 1, "Combo3"}, {2, 3, 0, "Combo2"},
};

TEST_F(CheckTest, TypeAndShapeCodesOfTheTableKind) {
    for (const CodeCase& c : kCodes) {
        SCOPED_TRACE(testing::Message() << "kind " << c.tableKind << " type " << c.type << " shape " << c.shape);
        startValidAdd(c.tableKind);
        core::state().Leiterart = c.type;
        core::state().Leiteroberflaeche = c.shape;
        RecordedBoxes boxes;
        EXPECT_EQ(editing::Eingaben_pruefen(), c.failing == nullptr);
        if (c.failing != nullptr) {
            EXPECT_EQ(window().activeControl(), window().findControl(QString::fromLatin1(c.failing)));
        }
        window().Befehl8.userClick();
    }
}

// A failed check opens nothing: a database path that leads nowhere draws no error.
TEST_F(CheckTest, AFailedCheckOpensNoDatabaseAndStaysInEditMode) {
    startValidAdd(1);
    window().Text2.setText(QString());
    core::state().Seildatei_pfad = QStringLiteral("/nonexistent/none.mdb");
    RecordedBoxes boxes;
    window().Befehl9.userClick();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].title, QStringLiteral("Fehlerhafte Eingabe"));
    EXPECT_TRUE(window().Text1.visible());
    EXPECT_EQ(core::state().Aenderungsmodus_aktiv, core::flag::True);
}

TEST_F(CheckTest, ATableKindOtherThanOneOrTwoChecksAndStoresNothing) {
    startValidAdd(1);
    window().Text1.setText(QString());
    core::state().Tabellenart = 3;
    RecordedBoxes boxes;
    editing::S16_Seil_ändern_bestaetigen();
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(core::state().Aenderungsmodus_aktiv, core::flag::True);
}

}  // namespace
}  // namespace zelvik::edit_test
