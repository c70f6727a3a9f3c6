#include "browse_fixture.h"

#include "conductor_db/record_browsing.h"
#include "conductor_db/record_display_rows.h"
#include "main_window/field_panel.h"

namespace zelvik::browse_test {
namespace {

TEST_F(BrowseTest, ClearingTheDisplayEmptiesEveryValueLabelAndBothCodes) {
    core::state().aktuelle_Tabelle = kConductorTable;
    conductor_db::S10_anzeige_seil1_access();
    window().HScroll1.setValue(1);
    Form1& form = window();

    conductor_db::Seilanzeige_loeschen();

    // Every label the record display fills is empty again.
    for (const conductor_db::HeaderField& field : conductor_db::headerFields())
        EXPECT_EQ(field.valueLabel(form).caption(), QString()) << field.column;
    for (const conductor_db::DisplayRow& row : conductor_db::displayRows())
        EXPECT_EQ(row.valueLabel(form).caption(), QString()) << row.column;
    EXPECT_EQ(form.Combo3.listIndex(), 0);
    EXPECT_EQ(form.Combo2.listIndex(), 0);
    EXPECT_EQ(core::state().Leiterart, 0);
    EXPECT_EQ(core::state().Leiteroberflaeche, 0);
    // Counters, title and bar stay.
    EXPECT_EQ(form.Bezeichnung20(0).caption(), QStringLiteral("2"));
    EXPECT_EQ(form.Bezeichnung20(1).caption(), QStringLiteral("3"));
    EXPECT_EQ(form.Bezeichnung57.caption(), kConductorTable);
    EXPECT_EQ(form.HScroll1.value(), 1);
}

TEST_F(BrowseTest, CancelReturnsToBrowseModeWithTheRecordShownBefore) {
    core::ProgramState& s = core::state();
    s.aktuelle_Tabelle = kConductorTable;
    conductor_db::S10_anzeige_seil1_access();
    window().HScroll1.setValue(1);
    Form1& form = window();

    // An edit in progress: input layout, its title and buttons, a typed password.
    field_panel::Eingabefelder_einblenden();
    form.Text1.setText(QStringLiteral("getippt"));
    form.Bezeichnung57.setCaption(QStringLiteral("Ändern"));
    form.Picture31.setVisible(false);
    form.Picture3.setVisible(true);
    for (forms::CommandButton* button : {&form.Befehl1, &form.Befehl7, &form.Command2, &form.Befehl5, &form.Befehl2,
                                         &form.Command1, &form.Befehl6, &form.Command7}) {
        button->setVisible(false);
        button->setEnabled(false);
        button->setTop(1400);
    }
    for (forms::CommandButton* button : {&form.Befehl8, &form.Befehl10, &form.Befehl9, &form.Befehl11}) {
        button->setTop(100);
        button->setEnabled(true);
    }
    form.Befehl4.setVisible(true);
    form.mIn_akt_tab.setEnabled(false);
    s.Leiterart = 4;
    s.Sucheingabe_aktiv = core::flag::True;
    s.Passwort_eingabe = QStringLiteral("geheim");

    conductor_db::Anzeigemodus_herstellen();

    EXPECT_FALSE(form.Text1.visible());
    EXPECT_TRUE(form.Bezeichnung1.visible());
    EXPECT_EQ(form.Bezeichnung1.caption(), QStringLiteral("243-AL1/39-ST1A"));
    EXPECT_EQ(form.Text1.text(), QStringLiteral("getippt"));
    EXPECT_EQ(form.Combo3.listIndex(), 4) << "the code edit mode left";
    EXPECT_FALSE(form.Combo3.enabled());
    EXPECT_EQ(form.Bezeichnung57.caption(), kConductorTable);
    EXPECT_FALSE(form.Picture3.visible());
    EXPECT_TRUE(form.Picture31.visible());
    EXPECT_TRUE(form.SSTab3.visible());
    for (const forms::CommandButton* button : {&form.Befehl1, &form.Befehl7, &form.Command2, &form.Befehl5,
                                               &form.Befehl2, &form.Command1, &form.Befehl6, &form.Command7}) {
        EXPECT_EQ(button->top(), 100) << button->displayName().toStdString();
        EXPECT_TRUE(button->visible() && button->enabled()) << button->displayName().toStdString();
    }
    for (const forms::CommandButton* button : {&form.Befehl8, &form.Befehl10, &form.Befehl9, &form.Befehl11}) {
        EXPECT_EQ(button->top(), 1400) << button->displayName().toStdString();
        EXPECT_FALSE(button->enabled()) << button->displayName().toStdString();
    }
    EXPECT_TRUE(form.Befehl4.visible()) << "left as it was";
    EXPECT_TRUE(form.mIn_akt_tab.enabled() && form.mSuchabfrage_einfach.enabled() &&
                form.mSuchabfrage_erweitert.enabled());
    EXPECT_EQ(s.Sucheingabe_aktiv, core::flag::False);
    EXPECT_EQ(s.Passwort_eingabe, QString());
    EXPECT_EQ(form.Bezeichnung20(0).caption(), QStringLiteral("2"));
}

}  // namespace
}  // namespace zelvik::browse_test
