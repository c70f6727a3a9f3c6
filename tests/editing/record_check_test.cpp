/*
 * Checks how an edit's input is judged before it is stored. The list of columns says which boxes
 * carry a rule, and from it the fixture puts the window into an add whose ruled boxes all hold
 * valid text. A test then spoils a box, a code or the table kind, runs the check directly or
 * through the confirm, and looks at the result, the message and the control that has the focus.
 * Loops click Befehl8 at the end of a round, before the next add is started.
 */
#include "edit_fixture.h"

#include "editing/record_check.h"
#include "editing/record_store.h"
#include "main_window/conductor_columns.h"

#include <set>
#include <vector>

namespace zelvik::edit_test {
namespace {

using columns::CheckRule;
using columns::Column;
using columns::ColumnKind;

// The boxes the check reads for a table kind, as the description of the
// columns gives them: every column of the kind whose box has a rule.
std::vector<const Column*> checkedBoxes(std::int16_t tableKind) {
    // Any kind but 1 counts as busbar here, so callers must pass 1 or 2. Columns marked Both come
    // up for either kind.
    const ColumnKind own = tableKind == 1 ? ColumnKind::Conductor : ColumnKind::Busbar;
    std::vector<const Column*> rows;
    for (const Column& column : columns::kColumns) {
        const bool boxRule = column.check == CheckRule::Nicht_leer || column.check == CheckRule::Zahl_oder_Strich;
        if (boxRule && (column.kind == ColumnKind::Both || column.kind == own)) rows.push_back(&column);
    }
    return rows;
}

class CheckTest : public EditTest {
protected:
    forms::TextBox& box(const Column& row) {
        // The cast to a reference throws when the control is no text box, so a wrong entry in the
        // column list fails the test at once.
        return dynamic_cast<forms::TextBox&>(row.controls.inputBox(window()));
    }
    QString captionOf(const Column& row) {
        const QString caption = row.checkCaption.label(window()).caption();
        // The suffix is joined without a blank, because the result is compared character for
        // character with the text cut from the message.
        return row.checkCaption.atTemperature ? caption + QStringLiteral("at temperature") : caption;
    }

    // An add with every checked box valid.
    void startValidAdd(std::int16_t tableKind) {
        // The order matters: a record is shown first, the edit starts on it, and the boxes are
        // filled last, so that the start of the edit cannot overwrite the texts.
        tableKind == 1 ? showFullConductor() : showBusbar();
        startEdit(3);
        // "1" satisfies both rules, being neither blank nor anything but a number.
        for (const Column* row : checkedBoxes(tableKind)) box(*row).setText(QStringLiteral("1"));
        // Type and shape are program state, not box text. Type 2 for kind 1 and type 3 for kind 2
        // are among the passing pairs in kCodes.
        core::state().Leiterart = tableKind == 1 ? 2 : 3;
        core::state().Leiteroberflaeche = 1;
    }

    // The caption the invalid-input message named, "" when none was shown.
    static QString namedCaption(const RecordedBoxes& boxes) {
        // Two messages also give "", so a check that reports more than one box fails the
        // comparison with the caption.
        if (boxes.shown.size() != 1) return QString();
        const QStringList lines = boxes.shown.front().prompt.split(QStringLiteral("\n\r"));
        // The caption stands on the prompt's second line after six leading characters, which
        // mid(6) drops.
        return lines.size() > 1 ? lines[1].mid(6) : QString();
    }
};

// Another page is in front when the check runs: the failing box's page comes
// to the front and the box takes the caret; a box on no page leaves the pages.
TEST_F(CheckTest, EveryRowFailsInTurnNamingItsCaptionWithTheCaretInItsBoxOnItsPage) {
    std::set<int> pagesSeen;
    for (const std::int16_t kind : {1, 2}) {
        const std::vector<const Column*> rows = checkedBoxes(kind);
        // Fixed counts guard the loop itself: a column that lost its rule would otherwise just
        // drop out of the list unnoticed.
        ASSERT_EQ(rows.size(), kind == 1 ? 46u : 14u);
        for (const Column* row : rows) {
            SCOPED_TRACE(testing::Message() << "kind " << kind << " " << row->name);
            startValidAdd(kind);
            // Each rule needs its own bad text, as "x" would pass the not-empty rule.
            box(*row).setText(row->check == CheckRule::Nicht_leer ? QStringLiteral("   ") : QStringLiteral("x"));
            const bool onAPage = box(*row).container() == &window().SSTab3;
            // Picks a page other than the box's own: a box on page 2 gives (2 + 1) % 3 = 0.
            // Without this the page could be right before the check ran.
            const int frontBefore = onAPage ? (box(*row).page() + 1) % 3 : 2;
            window().SSTab3.setTab(frontBefore);
            // Takes the focus away from the edit boxes, so that finding it in the failing box
            // afterwards is the work of the check.
            if (window().Befehl9.canTakeFocus()) window().Befehl9.setFocus();
            RecordedBoxes boxes;
            EXPECT_FALSE(editing::Eingaben_pruefen());
            EXPECT_EQ(namedCaption(boxes), captionOf(*row));
            EXPECT_EQ(window().SSTab3.tab(), onAPage ? box(*row).page() : frontBefore);
            EXPECT_EQ(window().activeControl(), &box(*row));
            if (onAPage) pagesSeen.insert(box(*row).page());
            window().Befehl8.userClick();
        }
    }
    EXPECT_EQ(pagesSeen, (std::set<int>{0, 1, 2})) << "boxes on every page failed in turn";
}

TEST_F(CheckTest, OnlyTheFirstFailingRowIsReportedAndTheNextRunFindsTheNext) {
    startValidAdd(1);
    Form1& form = window();
    form.Text1.setText(QString());
    // Text1 and Text5 are both invalid now. The first run may name only Text1; once that is
    // corrected, the second run gets as far as Text5.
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
        // The second sign is the other one of comma and point, so the two never coincide: ',' is
        // paired with '.', and '.' with ','.
        setCurrentNumberFormat({c.decimal, c.decimal == QLatin1Char(',') ? QLatin1Char('.') : QLatin1Char(',')});
        startValidAdd(1);
        // The other boxes keep "1", which is valid under either format, so the outcome hangs on
        // Text6 alone.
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

// Kind 1 takes types 1, 2 and 4, kind 2 takes type 3. Shape 0 is refused for both, and type 0 as
// well. A bad type sends the focus to Combo3, a bad shape to Combo2.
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
    // One blank box is enough to fail the check. Had the database been opened first, the bad path
    // would show up as a different or an additional message.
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
    // An empty Text1 would be reported for kind 1, so the absence of any message shows that kind 3
    // skips the check. The edit mode staying on shows that no store was completed.
    window().Text1.setText(QString());
    core::state().Tabellenart = 3;
    RecordedBoxes boxes;
    editing::S16_Seil_ändern_bestaetigen();
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(core::state().Aenderungsmodus_aktiv, core::flag::True);
}

}  // namespace
}  // namespace zelvik::edit_test
