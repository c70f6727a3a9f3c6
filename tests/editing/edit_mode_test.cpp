#include "edit_fixture.h"

#include "editing/edit_mode.h"
#include "main_window/window_layout.h"

namespace zelvik::edit_test {
namespace {

// What a box receives: its display label's trimmed caption, nothing, or "-".
enum class Fill { FromLabel, Empty, Dash };

struct FillCase {
    std::int16_t aenderungsmodus;
    std::int16_t tableKind;
    Fill kindA;  // Text5 under Bezeichnung5, both kinds
    Fill kindB;  // Text25 under Label20, busbar tables only
    Fill kindC;  // Text14 under Bezeichnung14, conductor tables only
};

constexpr FillCase kFillCases[] = {
    {1, 1, Fill::FromLabel, Fill::Dash, Fill::FromLabel},
    {2, 1, Fill::FromLabel, Fill::Dash, Fill::FromLabel},
    {3, 1, Fill::Empty, Fill::Dash, Fill::Empty},
    {1, 2, Fill::FromLabel, Fill::FromLabel, Fill::Dash},
    {2, 2, Fill::FromLabel, Fill::FromLabel, Fill::Dash},
    {3, 2, Fill::Empty, Fill::Empty, Fill::Dash},
};

class FillTable : public EditTest, public ::testing::WithParamInterface<FillCase> {};

void expectFill(const forms::TextBox& box, const forms::Control& label, Fill fill) {
    SCOPED_TRACE(box.displayName().toStdString());
    switch (fill) {
    case Fill::FromLabel:
        ASSERT_FALSE(label.caption().trimmed().isEmpty()) << "the fixture shows a value here";
        EXPECT_EQ(box.text(), label.caption().trimmed());
        break;
    case Fill::Empty: EXPECT_EQ(box.text(), QString()); break;
    case Fill::Dash: EXPECT_EQ(box.text(), QStringLiteral("-")); break;
    }
}

TEST_P(FillTable, EachBoxKindGetsItsLabelNothingOrADash) {
    const FillCase& c = GetParam();
    c.tableKind == 1 ? showFullConductor() : showBusbar();
    Form1& form = window();
    // The boxes hold texts of an earlier edit; every one must be overwritten.
    for (forms::TextBox* box : {&form.Text5, &form.Text25, &form.Text14}) box->setText(QStringLiteral("old"));
    startEdit(c.aenderungsmodus);

    expectFill(form.Text5, form.Bezeichnung5, c.kindA);
    expectFill(form.Text25, form.Label20, c.kindB);
    expectFill(form.Text14, form.Bezeichnung14, c.kindC);
    EXPECT_EQ(form.activeControl(), &form.Text1);
    EXPECT_EQ(core::state().Aenderungsmodus_aktiv, core::flag::True);
}

INSTANTIATE_TEST_SUITE_P(KindsAndTables, FillTable, ::testing::ValuesIn(kFillCases));

TEST_F(EditTest, ModifyTrimsTheCaptionAndCopiesADash) {
    showRecord(kConductorTable, 1, 0);  // cross section 0 shows "-"
    Form1& form = window();
    form.Bezeichnung6.setCaption(QStringLiteral("  9 "));
    startEdit(1);
    EXPECT_EQ(form.Text5.text(), QStringLiteral("-"));
    EXPECT_EQ(form.Text6.text(), QStringLiteral("9"));
    EXPECT_EQ(form.Text1.text(), QStringLiteral("0"));
}

// The quadratic coefficient box is filled in both kinds although busbar input hides it.
TEST_F(EditTest, BusbarEditFillsTheHiddenQuadraticCoefficientBox) {
    showBusbar();
    Form1& form = window();
    form.Label68(11).setCaption(QStringLiteral(" 8,5 "));
    form.Text81.setText(QStringLiteral("old"));
    startEdit(2);
    EXPECT_FALSE(form.Text81.visible());
    EXPECT_EQ(form.Text81.text(), QStringLiteral("8,5"));
    conductor_db::Anzeigemodus_herstellen();
    startEdit(3);
    EXPECT_EQ(form.Text81.text(), QString());
}

TEST_F(EditTest, ACodeOutsideItsListBecomesEntryZero) {
    showFullConductor();
    core::state().Leiterart = 5;
    core::state().Leiteroberflaeche = 3;
    startEdit(1);
    EXPECT_EQ(window().Combo3.listIndex(), 0);
    EXPECT_EQ(core::state().Leiterart, 0);
    EXPECT_EQ(window().Combo2.listIndex(), 0);
    EXPECT_EQ(core::state().Leiteroberflaeche, 0);
    EXPECT_TRUE(window().Combo3.enabled());
}

TEST_F(EditTest, ModifyKeepsTheRecordsCodesAndAddStartsFromZero) {
    showFullConductor();
    startEdit(1);
    EXPECT_EQ(window().Combo3.listIndex(), 2);
    EXPECT_EQ(window().Combo2.listIndex(), 1);
    conductor_db::Anzeigemodus_herstellen();
    startEdit(3);
    EXPECT_EQ(core::state().Leiterart, 0);
    EXPECT_EQ(core::state().Leiteroberflaeche, 0);
    EXPECT_EQ(window().Combo3.listIndex(), 0);
}

struct TitleCase {
    std::int16_t aenderungsmodus;
    std::int16_t language;
    const char* title;
};

constexpr TitleCase kTitles[] = {
    {1, kGerman, "Ändern"},
    {2, kGerman, "Ändern u. hinzufügen"},
    {3, kGerman, "Hinzufügen"},
    {1, kEnglish, "Modify conductor data"},
    {2, kEnglish, "Modify conductor data and add as new conductor"},
    {3, kEnglish, "Add new conductor"},
};

TEST_F(EditTest, TheTitleNamesTheEditKindInTheInterfaceLanguage) {
    for (const TitleCase& c : kTitles) {
        SCOPED_TRACE(c.title);
        core::state().Sprache_Benutzeroberflaeche = c.language;
        showFullConductor();
        startEdit(c.aenderungsmodus);
        EXPECT_EQ(window().Bezeichnung57.caption(), QString::fromUtf8(c.title));
        window().Befehl8.userClick();
    }
}

// Browse buttons hidden and disabled; Cancel and the kind's confirm button at Top 100.
TEST_F(EditTest, TheBarShowsCancelAndOneConfirmButton) {
    for (const std::int16_t kind : {1, 2, 3}) {
        SCOPED_TRACE(kind);
        showFullConductor();
        startEdit(kind);
        Form1& form = window();
        EXPECT_FALSE(form.Picture31.visible());
        for (const forms::CommandButton* button : {&form.Command1, &form.Befehl1, &form.Befehl4, &form.Befehl5,
                                                   &form.Befehl2, &form.Befehl7, &form.Command2, &form.Befehl6,
                                                   &form.Command7}) {
            EXPECT_FALSE(button->visible() || button->enabled()) << button->name().toStdString();
        }
        const bool adds = kind == 3;
        for (const auto& [button, shown] : {std::pair{&form.Befehl8, true}, std::pair{&form.Befehl9, adds},
                                            std::pair{&form.Befehl10, !adds}}) {
            EXPECT_EQ(button->visible(), shown) << button->name().toStdString();
            EXPECT_EQ(button->enabled(), shown) << button->name().toStdString();
            EXPECT_EQ(button->top(), 100) << button->name().toStdString();
        }
        form.Befehl8.userClick();
    }
}

TEST_F(EditTest, NoProtectedButtonActsWhileTheTitleShowsTheQueryResult) {
    showFullConductor();
    window().Bezeichnung57.setCaption(core::state().Abfragetabelle_name);
    window().Befehl7.userClick();
    EXPECT_EQ(core::state().Aenderungsmodus, 0);
    EXPECT_EQ(core::state().Passwort_aktion, 0);
    EXPECT_FALSE(window().Text1.visible());
}

// Add set both codes to 0; Cancel shows the record again with its own codes.
TEST_F(EditTest, CancelAfterAddBringsBackTheRecordAndItsCodes) {
    showFullConductor();
    Form1& form = window();
    const QString shownCrossSection = form.Bezeichnung5.caption();
    startEdit(3);
    form.Text5.userType(QStringLiteral("1"));
    form.Befehl8.userClick();
    EXPECT_EQ(form.Combo3.listIndex(), 2);
    EXPECT_EQ(core::state().Leiterart, 2);
    EXPECT_EQ(core::state().Leiteroberflaeche, 1);
    EXPECT_TRUE(form.Bezeichnung5.visible());
    EXPECT_FALSE(form.Text5.visible());
    EXPECT_EQ(form.Bezeichnung5.caption(), shownCrossSection);
    EXPECT_EQ(form.Bezeichnung57.caption(), kConductorTable);
    EXPECT_EQ(core::state().Aenderungsmodus_aktiv, core::flag::False);
    EXPECT_TRUE(form.Befehl7.visible() && form.Befehl7.enabled());
}

// The layout after a resize or a change of full-screen mode keeps an edit's
// boxes on screen with what was typed.
TEST_F(EditTest, TheWindowLayoutDuringAnEditKeepsTheBoxesAndTheirTexts) {
    showFullConductor();
    startEdit(1);
    Form1& form = window();
    form.Text5.setText(QStringLiteral("300"));
    for (const std::int16_t mode : {std::int16_t{2}, std::int16_t{1}}) {
        core::state().Vollbild_Option = mode;
        Fensterlayout_setzen();
        EXPECT_TRUE(form.Text5.visible());
        EXPECT_EQ(form.Text5.text(), QStringLiteral("300"));
        EXPECT_EQ(form.Bezeichnung57.caption(), QString::fromUtf8("Ändern"));
    }
    form.Befehl8.userClick();
    Fensterlayout_setzen();
    EXPECT_FALSE(form.Text5.visible());
}

TEST_F(EditTest, CapitalLOnTheFocusedModifyAndAddButtonHidesIt) {
    showFullConductor();
    Form1& form = window();
    core::state().Aenderungsmodus = 3;
    form.Command2.userKey('l');
    EXPECT_TRUE(form.Command2.visible());
    EXPECT_EQ(core::state().Aenderungsmodus, 3);
    form.Command2.userKey('L');
    EXPECT_FALSE(form.Command2.visible());
    EXPECT_TRUE(form.Command2.enabled());
    EXPECT_EQ(core::state().Aenderungsmodus, 0);
    startEdit(1);
    form.Befehl8.userClick();
    EXPECT_TRUE(form.Command2.visible()) << "back with the return to browse mode";
}

}  // namespace
}  // namespace zelvik::edit_test
