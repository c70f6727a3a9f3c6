#include "app/program_reset.h"
#include "core/program_state.h"
#include "main_window/field_pairs.h"
#include "main_window/field_panel.h"
#include "main_window/form1.h"
#include "support/qstring_printer.h"

#include <gtest/gtest.h>

#include <set>

namespace zelvik::field_panel {
namespace {

// Rows of the data sheet (1-based, in the walk's order) that apply to each kind.
std::set<int> rowsOfKind(std::int16_t tabellenart) {
    std::set<int> rows;
    for (int row = 1; row <= 54; ++row) {
        const bool busbarRow = row <= 9 || row == 13 || (row >= 29 && row <= 34) || (row >= 39 && row <= 43);
        if (tabellenart == 1 ? row != 8 : busbarRow) rows.insert(row);
    }
    return rows;
}

class FieldLayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The lists' click handlers store the picked code.
        app::resetProgram();
        core::state().Sprache_Benutzeroberflaeche = 1;
        form1().ml_UpdateControls();
    }
    void TearDown() override { app::resetProgram(); }

    static Form1& window() { return form1(); }
    static const FieldPair& row(int number) { return fieldPairs()[static_cast<std::size_t>(number - 1)]; }
    static std::string nameOf(form1_refs::ControlRef control) { return control(form1()).displayName().toStdString(); }

    static void expectLabelsVisible(const form1_refs::LabelGroup& labels, bool visible) {
        labels.forEach(form1(), [visible](forms::Control& label) {
            EXPECT_EQ(label.visible(), visible) << label.displayName().toStdString();
        });
    }
};

TEST_F(FieldLayoutTest, TheTableHoldsFiftyFourPairsEachBoxBesideItsLabel) {
    ASSERT_EQ(fieldPairs().size(), 54u);
    std::set<const forms::Control*> boxes;
    for (const FieldPair& pair : fieldPairs()) {
        forms::Control& box = pair.inputBox(window());
        forms::Control& label = pair.displayLabel(window());
        EXPECT_EQ(box.kind(), forms::ControlKind::TextBox) << nameOf(pair.inputBox);
        EXPECT_EQ(label.kind(), forms::ControlKind::Label) << nameOf(pair.displayLabel);
        EXPECT_EQ(box.container(), label.container()) << nameOf(pair.inputBox);
        EXPECT_EQ(box.page(), label.page()) << nameOf(pair.inputBox);
        EXPECT_TRUE(boxes.insert(&box).second) << nameOf(pair.inputBox) << " twice";
    }
}

TEST_F(FieldLayoutTest, DisplayLayoutShowsTheLabelsOfTheRowsOfTheKind) {
    for (std::int16_t kind : {1, 2}) {
        SCOPED_TRACE(kind);
        core::state().Tabellenart = kind;
        Eingabefelder_einblenden();
        Anzeigefelder_einblenden();
        const std::set<int> shown = rowsOfKind(kind);
        for (int number = 1; number <= 54; ++number) {
            const FieldPair& pair = row(number);
            SCOPED_TRACE(nameOf(pair.displayLabel));
            const bool applies = shown.count(number) != 0;
            EXPECT_FALSE(pair.inputBox(window()).visible());
            EXPECT_EQ(pair.displayLabel(window()).visible(), applies);
            expectLabelsVisible(pair.captionLabels, applies);
            expectLabelsVisible(pair.unitLabels, applies);
        }
    }
}

TEST_F(FieldLayoutTest, InputLayoutPutsEachBoxOfTheKindExactlyOnItsLabel) {
    for (std::int16_t kind : {1, 2}) {
        SCOPED_TRACE(kind);
        core::state().Tabellenart = kind;
        Anzeigefelder_einblenden();
        Eingabefelder_einblenden();
        const std::set<int> shown = rowsOfKind(kind);
        for (int number = 1; number <= 54; ++number) {
            const FieldPair& pair = row(number);
            SCOPED_TRACE(nameOf(pair.inputBox));
            const forms::Control& box = pair.inputBox(window());
            const forms::Control& label = pair.displayLabel(window());
            if (shown.count(number) == 0) {
                EXPECT_FALSE(box.visible());
                EXPECT_FALSE(label.visible());
                expectLabelsVisible(pair.captionLabels, false);
                expectLabelsVisible(pair.unitLabels, false);
                continue;
            }
            EXPECT_TRUE(box.visible());
            EXPECT_EQ(box.bounds(), label.bounds());
            expectLabelsVisible(pair.captionLabels, true);
            expectLabelsVisible(pair.unitLabels, true);
        }
    }
}

TEST_F(FieldLayoutTest, ABoxFollowsItsLabelWhereverTheLabelNowStands) {
    core::state().Tabellenart = 1;
    window().Label68(0).setBounds({3850, 2950, 1000, 320});
    Eingabefelder_einblenden();
    EXPECT_EQ(window().Text60.bounds(), window().Label68(0).bounds());
    // The material rows move with the kind; their boxes go along.
    core::state().Tabellenart = 2;
    Eingabefelder_einblenden();
    EXPECT_EQ(window().Text60.bounds(), window().Label68(0).bounds());
}

TEST_F(FieldLayoutTest, SwitchingKeepsTheTypedTextsAndRepeatingChangesNothing) {
    core::state().Tabellenart = 1;
    Eingabefelder_einblenden();
    window().Text5.setText(QStringLiteral("243,5"));
    window().Text22(3).setText(QStringLiteral("900"));
    Anzeigefelder_einblenden();
    EXPECT_FALSE(window().Text5.visible());
    EXPECT_EQ(window().Text5.text(), QStringLiteral("243,5"));
    EXPECT_EQ(window().Text22(3).text(), QStringLiteral("900"));

    const auto visibility = [] {
        QStringList shown;
        for (const forms::Control* control : form1().controls())
            if (control->visible()) shown << control->displayName();
        return shown;
    };
    const QStringList once = visibility();
    Anzeigefelder_einblenden();
    EXPECT_EQ(visibility(), once);
}

TEST_F(FieldLayoutTest, BothLayoutsSelectTheShownCodesAndLockOrUnlockTheLists) {
    struct Case {
        std::int16_t code;
        int entry;
    };
    const Case types[] = {{0, 0}, {1, 1}, {3, 3}, {4, 4}, {5, 0}, {-1, 0}};
    const Case shapes[] = {{0, 0}, {1, 1}, {2, 2}, {3, 0}, {-1, 0}};
    core::state().Tabellenart = 1;
    for (bool input : {false, true}) {
        SCOPED_TRACE(input ? "input layout" : "display layout");
        for (std::size_t i = 0; i < std::size(types); ++i) {
            const Case& type = types[i];
            const Case& shape = shapes[i % std::size(shapes)];
            SCOPED_TRACE(testing::Message() << "type " << type.code << ", shape " << shape.code);
            core::state().Leiterart = type.code;
            core::state().Leiteroberflaeche = shape.code;
            window().Combo3.setEnabled(!input);
            input ? Eingabefelder_einblenden() : Anzeigefelder_einblenden();
            EXPECT_EQ(window().Combo3.listIndex(), type.entry);
            EXPECT_EQ(window().Combo2.listIndex(), shape.entry);
            // The lists' click handling stores the entry as the code.
            EXPECT_EQ(core::state().Leiterart, type.entry);
            EXPECT_EQ(core::state().Leiteroberflaeche, shape.entry);
            EXPECT_EQ(window().Combo3.enabled(), input);
            EXPECT_EQ(window().Combo2.enabled(), input);
        }
    }
}

TEST_F(FieldLayoutTest, AnUnknownKindSwitchesOnlyTheRowsOfAnyKind) {
    core::state().Tabellenart = 1;
    Eingabefelder_einblenden();
    for (std::int16_t kind : {0, 3}) {
        SCOPED_TRACE(kind);
        core::state().Tabellenart = kind;
        Anzeigefelder_einblenden();
        EXPECT_FALSE(window().Text5.visible());
        EXPECT_TRUE(window().Bezeichnung5.visible());
        EXPECT_FALSE(window().Text1.visible());
        // Kind groups keep the input state the last switch left them in.
        EXPECT_TRUE(window().Text13.visible());
        EXPECT_TRUE(window().Text87.visible());
        EXPECT_FALSE(window().Text25.visible());
    }
}

}  // namespace
}  // namespace zelvik::field_panel
