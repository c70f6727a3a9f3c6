#include "search_fixture.h"

#include "search/extended_criteria.h"

namespace zelvik::search_test {
namespace {

using form1_refs::B21;
using form1_refs::ControlRef;
using form1_refs::L1000;
using form1_refs::one;
using F = Form1;

constexpr int kAboveThePages = -1;

struct BoxRow {
    ControlRef box;
    int page;
    int left;
    int top;
    int width;
    int height;
    int maxLength;
};

// Five boxes in Picture3 above the tab control, 31 on the pages of SSTab1.
constexpr BoxRow kBoxes[] = {
    {one<&F::Text33>, kAboveThePages, 2220, 600, 2750, 360, 14},
    {one<&F::Text34>, kAboveThePages, 2220, 1160, 2750, 360, 8},
    {one<&F::Text48>, kAboveThePages, 6935, 600, 3800, 360, 20},
    {one<&F::Text35>, kAboveThePages, 6935, 1160, 1095, 360, 4},
    {one<&F::Text36>, kAboveThePages, 9650, 1160, 1095, 360, 4},
    {one<&F::Text37>, 0, 1900, 700, 900, 300, 7},   {one<&F::Text53>, 0, 3000, 700, 900, 300, 6},
    {one<&F::Text38>, 0, 1900, 1200, 900, 300, 6},  {one<&F::Text55>, 0, 3000, 1200, 900, 300, 6},
    {one<&F::Text51>, 0, 1900, 1700, 900, 300, 6},  {one<&F::Text54>, 0, 3000, 1700, 900, 300, 6},
    {one<&F::Text39>, 0, 1900, 2200, 900, 300, 6},  {one<&F::Text56>, 0, 3000, 2200, 900, 300, 6},
    {one<&F::Text43>, 0, 1900, 2700, 900, 300, 6},  {one<&F::Text44>, 0, 3000, 2700, 900, 300, 6},
    {one<&F::Text46>, 0, 1900, 3200, 900, 300, 6},  {one<&F::Text45>, 0, 3000, 3200, 900, 300, 6},
    {one<&F::Text62>, 1, 4100, 630, 900, 300, 6},   {one<&F::Text52>, 1, 5200, 630, 900, 300, 6},
    {one<&F::Text64>, 1, 4100, 1010, 900, 300, 6},  {one<&F::Text63>, 1, 5200, 1010, 900, 300, 6},
    {one<&F::Text47>, 1, 3300, 3700, 6660, 300, 25},
    {one<&F::Text23>, 2, 2650, 700, 900, 300, 6},   {one<&F::Text68>, 2, 3700, 700, 900, 300, 6},
    {one<&F::Text32>, 2, 2650, 1200, 900, 300, 6},  {one<&F::Text69>, 2, 3700, 1200, 900, 300, 6},
    {one<&F::Text70>, 2, 2650, 1700, 900, 300, 6},  {one<&F::Text71>, 2, 3700, 1700, 900, 300, 6},
    {one<&F::Text65>, 2, 7900, 700, 900, 300, 6},   {one<&F::Text72>, 2, 9000, 700, 900, 300, 6},
    {one<&F::Text66>, 2, 7900, 1200, 900, 300, 6},  {one<&F::Text73>, 2, 9000, 1200, 900, 300, 6},
    {one<&F::Text76>, 2, 7900, 1700, 900, 300, 6},  {one<&F::Text74>, 2, 9000, 1700, 900, 300, 6},
    {one<&F::Text77>, 2, 7900, 2200, 900, 300, 6},  {one<&F::Text75>, 2, 9000, 2200, 900, 300, 6},
};

constexpr int kAny = -1;

struct LabelRow {
    ControlRef label;
    int page;
    int left;
    int top;    // kAny where the layout leaves it open
    int width;  // kAny likewise
    const char* caption;
};

// Row labels stand 50 below their boxes; units share their rows.
constexpr LabelRow kLabels[] = {
    {B21<67>, kAboveThePages, 0, 660, kAny, "Bezeichnung 1:"},
    {B21<68>, kAboveThePages, 0, 1220, kAny, "Bezeichnung 2:"},
    {B21<86>, kAboveThePages, 4950, 660, kAny, "Norm:"},
    {B21<87>, kAboveThePages, 4950, 1220, kAny, "gültig von (Jahr):"},
    {B21<88>, kAboveThePages, 8150, 1220, kAny, "bis (Jahr):"},
    {B21<151>, 0, 1900, 400, kAny, "von:"},
    {B21<152>, 0, 3000, 400, kAny, "bis:"},
    {B21<69>, 0, 0, 750, 1800, "Seilquerschnitt:"},
    {B21<71>, 0, 0, 1250, 1800, "Seildurchmesser:"},
    {B21<70>, 0, 0, 1750, 1800, "Querschnittsv.-Zahl:"},
    {B21<72>, 0, 0, 2250, 1800, "Seilgewicht:"},
    {B21<89>, 0, 120, 2750, 1800, "Wärmedehnzahl:"},
    {B21<90>, 0, 120, 3250, 1800, "Elastizitätsmodul:"},
    {B21<79>, 0, 4000, kAny, 1050, "mm2"},
    {B21<80>, 0, 4000, kAny, 1050, "mm"},
    {B21<81>, 0, 4000, kAny, 1050, "kg/km"},
    {B21<94>, 0, 4000, kAny, 1050, "10^-6/K"},
    {B21<95>, 0, 4000, kAny, 1050, "kN/mm2"},
    {B21<17>, 1, 4100, 360, kAny, "von:"},
    {B21<44>, 1, 5200, 360, kAny, "bis:"},
    {B21<5>, 1, 0, 670, 4000, "Gleichstrom-Widerstandsbelag bei 20°C:"},
    {B21<52>, 1, 0, 1050, 4000, "Dauerstrombelastbarkeit:"},
    {B21<96>, 1, 6200, kAny, kAny, "Ohm/km"},
    {B21<97>, 1, 6200, kAny, kAny, "A"},
    {B21<78>, 1, 300, 3750, 2895, "Bemerkung:"},
    {L1000<18>, 2, 200, 400, kAny, "Leiter - :"},
    {B21<41>, 2, 2650, 360, kAny, "von:"},
    {B21<46>, 2, 3700, 360, kAny, "bis:"},
    {L1000<13>, 2, 120, 750, 2500, "Drahtanzahl:"},
    {L1000<21>, 2, 120, 1250, 2500, "Drahtdurchmesser:"},
    {L1000<28>, 2, 120, 1750, 2500, "Querschnittsfläche:"},
    {L1000<27>, 2, 4660, kAny, kAny, "mm"},
    {L1000<37>, 2, 4660, kAny, kAny, "mm2"},
    {L1000<22>, 2, 5400, 400, kAny, "Träger - :"},
    {B21<43>, 2, 7900, 360, kAny, "von:"},
    {B21<55>, 2, 9000, 360, kAny, "bis:"},
    {L1000<24>, 2, 5350, 750, 2500, "Drahtanzahl:"},
    {L1000<25>, 2, 5350, 1250, 2500, "Drahtdurchmesser:"},
    {L1000<29>, 2, 5350, 1750, 2500, "Kerndurchmesser:"},
    {L1000<30>, 2, 5350, 2250, 2500, "Querschnittsfläche:"},
    {L1000<26>, 2, 10000, kAny, kAny, "mm"},
    {L1000<39>, 2, 10000, kAny, kAny, "mm"},
    {L1000<38>, 2, 10000, kAny, kAny, "mm2"},
};

constexpr const char* kEnglishAboveThePages[] = {"identificator 1:", "identificator 2:", "standard:",
                                                 "valid from (year):", "-till (year):"};

class ExtendedPanelDesign : public SearchTest {
protected:
    static void switchLanguage(std::int16_t language) {
        core::state().Sprache_Benutzeroberflaeche = language;
        window().ml_UpdateControls();
    }

    static void expectPlace(forms::Control& control, int page) {
        Form1& form = window();
        EXPECT_EQ(control.container(), page == kAboveThePages ? static_cast<forms::Control*>(&form.Picture3)
                                                              : static_cast<forms::Control*>(&form.SSTab1));
        EXPECT_EQ(control.page(), page);
    }
};

TEST_F(ExtendedPanelDesign, BoxesStandInTheirPlacesWithTheirLengthsAndBlueBoldText) {
    Form1& form = window();
    for (const BoxRow& row : kBoxes) {
        auto& box = dynamic_cast<forms::TextBox&>(row.box(form));
        SCOPED_TRACE(box.name().toStdString());
        expectPlace(box, row.page);
        EXPECT_EQ(box.bounds(), (forms::Bounds{row.left, row.top, row.width, row.height}));
        EXPECT_EQ(box.maxLength(), row.maxLength);
        EXPECT_EQ(box.font().name, QStringLiteral("MS Sans Serif"));
        EXPECT_TRUE(box.font().bold);
        EXPECT_EQ(box.font().size, row.page == kAboveThePages ? 9.75 : 8.25);
        EXPECT_EQ(box.foreColor(), forms::colour::Blue);
        EXPECT_EQ(box.text(), QStringLiteral("-"));
        EXPECT_FALSE(box.multiLine());
    }
}

TEST_F(ExtendedPanelDesign, LabelsKeepTheirGermanCaptionsInBothLanguages) {
    Form1& form = window();
    for (const std::int16_t language : {kEnglish, kGerman}) {
        switchLanguage(language);
        for (const LabelRow& row : kLabels) {
            forms::Control& label = row.label(form);
            SCOPED_TRACE(label.displayName().toStdString());
            const auto index = static_cast<std::size_t>(&row - kLabels);
            const bool english = language == kEnglish && index < std::size(kEnglishAboveThePages);
            EXPECT_EQ(label.caption(), QString::fromUtf8(english ? kEnglishAboveThePages[index] : row.caption));
            expectPlace(label, row.page);
            EXPECT_EQ(label.left(), row.left);
            if (row.top != kAny) {
                EXPECT_EQ(label.top(), row.top);
            }
            if (row.width != kAny) {
                EXPECT_EQ(label.width(), row.width);
            }
        }
        EXPECT_EQ(form.SSTab1.tabCaptions(),
                  (QStringList{"Mechanische Daten", "Elektrische u. sonstige Daten", "Seilaufbau"}));
    }
}

TEST_F(ExtendedPanelDesign, ThePanelItsHeadingAndItsPages) {
    Form1& form = window();
    EXPECT_EQ(form.Picture3.width(), 20000);
    EXPECT_EQ(form.Picture3.height(), 6100);
    EXPECT_FALSE(form.Picture3.visible());
    EXPECT_EQ(form.Label21.bounds(), (forms::Bounds{240, 105, 11000, 492}));
    EXPECT_EQ(form.Label21.font().size, 12.0);
    EXPECT_TRUE(form.Label21.font().bold);
    expectPlace(form.Label21, kAboveThePages);
    EXPECT_EQ(form.SSTab1.bounds(), (forms::Bounds{300, 1700, 19350, 4300}));
    EXPECT_EQ(form.SSTab1.container(), &form.Picture3);
    EXPECT_EQ(form.SSTab1.tabCount(), 3);
}

// The checks walk all 36 boxes once, in this order.
TEST_F(ExtendedPanelDesign, TheChecksWalkEveryBoxOnceInTheirOrder) {
    const QStringList order = {
        "Text33", "Text34", "Text48", "Text35", "Text36", "Text37", "Text53", "Text51", "Text54",
        "Text38", "Text55", "Text39", "Text56", "Text47", "Text43", "Text44", "Text46", "Text45",
        "Text62", "Text52", "Text64", "Text63", "Text23", "Text68", "Text32", "Text69", "Text70",
        "Text71", "Text65", "Text72", "Text66", "Text73", "Text76", "Text74", "Text77", "Text75",
    };
    QStringList walked;
    for (const search::CriteriaBox& row : search::criteriaBoxes()) walked << row.box(window()).name();
    EXPECT_EQ(walked, order);
}

TEST_F(ExtendedPanelDesign, ABoxRefusesCharactersBeyondItsLength) {
    openSearchInput(11);
    Form1& form = window();
    const std::pair<forms::TextBox F::*, int> boxes[] = {{&F::Text33, 14}, {&F::Text35, 4}, {&F::Text47, 25}};
    for (const auto& [member, length] : boxes) {
        forms::TextBox& box = form.*member;
        if (box.page() >= 0) form.SSTab1.userSelectTab(box.page());
        box.setText(QString());
        box.userType(QString(30, QLatin1Char('7')));
        EXPECT_EQ(box.text(), QString(length, QLatin1Char('7'))) << box.name().toStdString();
    }
}

}  // namespace
}  // namespace zelvik::search_test
