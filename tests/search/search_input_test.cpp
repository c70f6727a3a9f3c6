#include "search_fixture.h"

namespace zelvik::search_test {
namespace {

using F = Form1;

constexpr forms::CommandButton F::*kParkedButtons[] = {&F::Command1, &F::Befehl1, &F::Befehl4,  &F::Befehl5, &F::Befehl2,
                                                     &F::Befehl7,  &F::Command2, &F::Befehl6, &F::Command7};

void expectSearchInputBar(Form1& form) {
    for (auto button : kParkedButtons) {
        SCOPED_TRACE((form.*button).name().toStdString());
        EXPECT_EQ((form.*button).top(), 1400);
        EXPECT_FALSE((form.*button).enabled());
    }
    for (forms::CommandButton* button : {&form.Befehl8, &form.Befehl11}) {
        EXPECT_EQ(button->top(), 100);
        EXPECT_TRUE(button->enabled());
    }
    for (forms::MenuItem* item : {&form.mIn_akt_tab, &form.mSuchabfrage_einfach, &form.mSuchabfrage_erweitert})
        EXPECT_FALSE(item->enabled());
    EXPECT_FALSE(form.Picture31.visible());
    EXPECT_EQ(core::state().Sucheingabe_aktiv, core::flag::True);
    EXPECT_EQ(form.Bezeichnung57.foreColor(), forms::colour::Blue);
}

TEST_F(SearchTest, SimpleInputLeavesTheFiveHeaderBoxesInView) {
    Form1& form = window();
    form.Text1.setText(QStringLiteral("from an edit"));
    openSearchInput(2);
    EXPECT_EQ(form.Bezeichnung57.caption(),
              QString::fromUtf8("Eingabe der Suchkriterien  - Zeichen für beliebigen Platzhalter =  * "));
    for (forms::TextBox* box : {&form.Text1, &form.Text2, &form.Text11, &form.Text3, &form.Text4}) {
        EXPECT_EQ(box->text(), QStringLiteral("-")) << box->name().toStdString();
        EXPECT_TRUE(box->visible()) << box->name().toStdString();
    }
    EXPECT_EQ(form.activeControl(), &form.Text1);
    EXPECT_FALSE(form.SSTab3.visible());
    EXPECT_FALSE(form.Picture3.visible());
    EXPECT_FALSE(form.Befehl4.visible()) << "the search button is never shown";
    EXPECT_EQ(core::state().Picture22_Left_Start, form.Picture22.left());
    expectSearchInputBar(form);
}

TEST_F(SearchTest, ExtendedInputCoversTheHeaderOnTheDataSheetsPage) {
    Form1& form = window();
    showRecord(kConductorTable, 1, 0);
    form.SSTab3.setTab(2);
    form.Text23.setText(QStringLiteral("7"));
    form.Text33.setText(QStringLiteral("alt"));
    core::state().Suchoption_Wert = 11;
    core::state().Sprache_Benutzeroberflaeche = kEnglish;
    app::form1_handlers::Befehl4_Click(form);

    EXPECT_EQ(form.Label21.caption(), QStringLiteral("Query within entire database"));
    EXPECT_EQ(form.Bezeichnung57.caption(), QStringLiteral("Input data for query - character for wildcard =  * "));
    EXPECT_TRUE(form.Picture3.visible());
    EXPECT_EQ(form.Picture3.left(), form.Picture22.left());
    EXPECT_EQ(form.Picture3.top(), form.Picture22.top());
    EXPECT_EQ(form.SSTab1.tab(), 2);
    EXPECT_FALSE(form.SSTab3.visible());
    EXPECT_EQ(form.Text33.text(), QStringLiteral("-"));
    EXPECT_EQ(form.Text63.text(), QStringLiteral("-"));
    EXPECT_EQ(form.Text23.text(), QStringLiteral("7"));
    EXPECT_EQ(form.activeControl(), &form.Text33);
    expectSearchInputBar(form);
}

// Neither a known option nor a known language: only the title's colour, the bar and the menus change.
TEST_F(SearchTest, AnUnknownOptionPreparesNoBox) {
    Form1& form = window();
    showRecord(kConductorTable, 1, 0);
    const QString title = form.Bezeichnung57.caption();
    form.Text1.setText(QStringLiteral("x"));
    core::state().Suchoption_Wert = 5;
    core::state().Sprache_Benutzeroberflaeche = 3;
    app::form1_handlers::Befehl4_Click(form);
    EXPECT_EQ(form.Bezeichnung57.caption(), title);
    EXPECT_EQ(form.Text1.text(), QStringLiteral("x"));
    EXPECT_TRUE(form.SSTab3.visible());
    EXPECT_FALSE(form.Picture3.visible());
    expectSearchInputBar(form);
}

TEST_F(SearchTest, EnterInTheMonthBoxGoesToRunSearch) {
    openSearchInput(1);
    Form1& form = window();
    form.Text4.userKey(13);
    EXPECT_EQ(form.activeControl(), &form.Befehl11);
}

}  // namespace
}  // namespace zelvik::search_test
