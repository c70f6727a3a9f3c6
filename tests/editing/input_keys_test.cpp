#include "edit_fixture.h"

namespace zelvik::edit_test {
namespace {

constexpr std::int16_t kEnter = 13;
constexpr int kHeader = -1;  // outside the data sheet's pages

struct EnterCase {
    std::int16_t tableKind;
    const char* box;
    int index;
    const char* focus;
    int focusIndex;
    int page;  // the page in front afterwards
};

constexpr int kNo = forms::kNoIndex;

constexpr EnterCase kEnterCases[] = {
    {1, "Text1", kNo, "Text2", kNo, kHeader},
    {1, "Text11", kNo, "Text3", kNo, kHeader},
    {1, "Text4", kNo, "Text5", kNo, 0},
    {1, "Combo3", kNo, "Combo2", kNo, 0},
    {1, "Combo2", kNo, "Text5", kNo, 0},
    {1, "Text7", kNo, "Text13", kNo, 0},
    {1, "Text13", kNo, "Text12", kNo, 0},
    {1, "Text67", kNo, "Text14", kNo, 1},
    {1, "Text59", kNo, "Text15", kNo, 1},
    {1, "Text15", kNo, "Text31", kNo, 1},
    {1, "Text31", kNo, "Text22", 0, 1},
    {1, "Text22", 0, "Text22", 1, 1},
    {1, "Text22", 3, "Text17", kNo, 0},
    {1, "Text27", kNo, "Text60", kNo, 2},
    {1, "Text29", kNo, "Text78", kNo, 2},
    // busbar tables: the rows after the weight are hidden up to the current rating
    {2, "Text6", kNo, "Text7", kNo, 0},
    {2, "Text25", kNo, "Text7", kNo, 0},
    {2, "Text7", kNo, "Text15", kNo, 1},
    {2, "Text22", 3, "Text17", kNo, 0},
};

class EnterChain : public EditTest, public ::testing::WithParamInterface<EnterCase> {};

// The box's page is brought into view first, as the user's earlier Enter would have.
TEST_P(EnterChain, EnterMovesTheFocusAndShowsThePage) {
    const EnterCase& c = GetParam();
    c.tableKind == 1 ? showFullConductor() : showBusbar();
    startEdit(1);
    Form1& form = window();
    forms::Control& box = *form.findControl(QString::fromLatin1(c.box), c.index);
    if (box.container() == &form.SSTab3) form.SSTab3.setTab(box.page());
    box.setFocus();
    if (auto* text = dynamic_cast<forms::TextBox*>(&box))
        text->userKey(kEnter);
    else
        dynamic_cast<forms::ComboBox&>(box).userKey(kEnter);
    ASSERT_NE(form.activeControl(), nullptr);
    EXPECT_EQ(form.activeControl(), form.findControl(QString::fromLatin1(c.focus), c.focusIndex))
        << "focus on " << form.activeControl()->displayName().toStdString();
    if (c.page != kHeader) {
        EXPECT_EQ(form.SSTab3.tab(), c.page);
    }
}

INSTANTIATE_TEST_SUITE_P(BothKinds, EnterChain, ::testing::ValuesIn(kEnterCases));

// A box without an Enter step keeps the focus, and a filtered one gets no character.
TEST_F(EditTest, EnterWithoutAnEnterStepChangesNothing) {
    showFullConductor();
    startEdit(1);
    Form1& form = window();
    core::state().Dezimaltrenner = 1;
    form.SSTab3.setTab(2);
    for (forms::TextBox* box : {&form.Text60, &form.Text81, &form.Text87}) {
        const QString before = box->text();
        box->setFocus();
        box->userKey(kEnter);
        EXPECT_EQ(form.activeControl(), box);
        EXPECT_EQ(box->text(), before);
        EXPECT_EQ(form.SSTab3.tab(), 2);
    }
    form.SSTab3.setTab(0);
    form.Text2.setFocus();
    form.Text2.userKey(kEnter);
    EXPECT_EQ(form.activeControl(), &form.Text2);
}

struct FilterCase {
    std::int16_t dezimaltrenner;
    const char* box;
    int index;
    const char* typed;
    const char* kept;
    std::size_t boxes;  // messages about the other separator
};

constexpr FilterCase kFilterCases[] = {
    {1, "Text5", kNo, "1,5", "1,5", 0},
    {1, "Text5", kNo, "1.5", "15", 1},
    {1, "Text5", kNo, "a1b", "1", 0},
    {2, "Text5", kNo, "1.5", "1.5", 0},
    {2, "Text5", kNo, "1,5", "15", 1},
    {1, "Text3", kNo, "*-19", "*-19", 0},
    {1, "Text1", kNo, "Al/St", "Al/St", 0},
    {1, "Text22", 0, "CIGRE", "CIGRE", 0},
    {1, "Text22", 1, "0,6x", "0,6", 0},
    {0, "Text5", kNo, "a.,", "a.,", 0},
};

class KeyFilter : public EditTest, public ::testing::WithParamInterface<FilterCase> {};

TEST_P(KeyFilter, NumericBoxesTakeDigitsSignsAndTheLocalesSeparator) {
    const FilterCase& c = GetParam();
    showFullConductor();
    startEdit(3);
    core::state().Dezimaltrenner = c.dezimaltrenner;
    Form1& form = window();
    auto& box = dynamic_cast<forms::TextBox&>(*form.findControl(QString::fromLatin1(c.box), c.index));
    if (box.container() == &form.SSTab3) form.SSTab3.setTab(box.page());
    RecordedBoxes boxes;
    box.userType(QString::fromLatin1(c.typed));
    EXPECT_EQ(box.text(), QString::fromLatin1(c.kept));
    EXPECT_EQ(boxes.shown.size(), c.boxes);
}

INSTANTIATE_TEST_SUITE_P(Separators, KeyFilter, ::testing::ValuesIn(kFilterCases));

}  // namespace
}  // namespace zelvik::edit_test
