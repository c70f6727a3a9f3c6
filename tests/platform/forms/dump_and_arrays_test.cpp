/*
 * Compares the text dump of a window with literal lines, then pins down control arrays, line ends
 * and captions. quotedForDump is tried alone first, because texts, captions and list items stand
 * in that quoted form in the lines dumpForm returns. Raised errors are compared as numbers through
 * errorNumberOf.
 */
#include "test_form.h"

#include "platform/forms/form_dump.h"

namespace zelvik::forms_test {
namespace {

struct QuoteCase {
    QString text;
    QString quoted;
};

class DumpQuoteTest : public testing::TestWithParam<QuoteCase> {};

TEST_P(DumpQuoteTest, CarriageReturnsLineFeedsAndQuotesAreEscaped) {
    EXPECT_EQ(forms::quotedForDump(GetParam().text), GetParam().quoted);
}

// A line feed before a carriage return keeps that order, so the two are escaped one by one and not
// folded into a single line break.
INSTANTIATE_TEST_SUITE_P(Cases, DumpQuoteTest,
                         testing::Values(QuoteCase{"", "\"\""}, QuoteCase{"plain", "\"plain\""},
                                         QuoteCase{"a\r\nb", "\"a\\r\\nb\""}, QuoteCase{"b\n\ra", "\"b\\n\\ra\""},
                                         QuoteCase{"say \"hi\"", "\"say \\\"hi\\\"\""},
                                         QuoteCase{"  kept blanks ", "\"  kept blanks \""}));

// The window is not shown here, so its own line says visible=0 while its controls say visible=1:
// for them the field is their own setting, not whether they are on the screen.
TEST(FormDump, OneLinePerControlSortedByNameAndIndexWithTheKindsProperties) {
    TestForm form;
    form.option(2).setValue(true);
    form.list.addItem(QStringLiteral("a \"b\""));
    form.list.setListIndex(0);
    form.box.setText(QStringLiteral("x\r\ny"));
    form.open.setChecked(true);
    form.tabs.setTabCaption(0, QStringLiteral("One"));
    form.tabs.setTab(1);
    form.setCaption(QStringLiteral("Test"));
    const QStringList lines = forms::dumpForm(form);

    // A wrong count has to stop the test here, since lines[0] below needs an entry.
    ASSERT_EQ(lines.size(), static_cast<int>(form.controls().size()) + 1);
    EXPECT_EQ(lines[0], QStringLiteral("TestForm Form visible=0 enabled=1 left=0 top=0 width=9000 height=6000 "
                                       "caption=\"Test\" windowstate=0"));
    // The order ignores case: mFile to mRule stand between List and Option, where plain character
    // codes would put them after Tabs. The fields after height depend on the kind, and Panel and
    // Rule have none. An entry split over two literals must have no comma between them.
    const QStringList expected = {
        "TestForm.Bar HScrollBar visible=1 enabled=1 left=100 top=5400 width=4000 height=255 min=0 max=10 value=0",
        "TestForm.Box TextBox visible=1 enabled=1 left=4500 top=1100 width=1200 height=300 text=\"x\\r\\ny\"",
        "TestForm.Button CommandButton visible=1 enabled=1 left=4500 top=600 width=1200 height=375 caption=\"\"",
        "TestForm.Caption Label visible=1 enabled=1 left=6000 top=1100 width=1500 height=255 caption=\"\"",
        "TestForm.Check CheckBox visible=1 enabled=1 left=6000 top=600 width=1500 height=300 caption=\"\" value=0",
        "TestForm.List ComboBox visible=1 enabled=1 left=4500 top=1500 width=2000 height=315 listindex=0 "
        "items=[\"a \\\"b\\\"\"]",
        "TestForm.mFile Menu visible=1 enabled=1 left=0 top=0 width=0 height=0 caption=\"&File\" checked=0",
        "TestForm.mFirst Menu visible=1 enabled=1 left=0 top=0 width=0 height=0 caption=\"First\" checked=0",
        "TestForm.mOpen Menu visible=1 enabled=1 left=0 top=0 width=0 height=0 caption=\"&Open\" checked=1",
        "TestForm.mRecent Menu visible=1 enabled=1 left=0 top=0 width=0 height=0 caption=\"Recent\" checked=0",
        "TestForm.mRule Menu visible=1 enabled=1 left=0 top=0 width=0 height=0 caption=\"-\" checked=0",
        "TestForm.Option(1) OptionButton visible=1 enabled=1 left=100 top=500 width=2000 height=300 "
        "caption=\"Option 1\" value=0",
        "TestForm.Option(2) OptionButton visible=1 enabled=1 left=100 top=900 width=2000 height=300 "
        "caption=\"Option 2\" value=1",
        "TestForm.Option(3) OptionButton visible=1 enabled=1 left=100 top=1300 width=2000 height=300 "
        "caption=\"Option 3\" value=0",
        "TestForm.Option(7) OptionButton visible=1 enabled=1 left=4500 top=100 width=2000 height=300 caption=\"\" "
        "value=0",
        "TestForm.PageBox TextBox visible=1 enabled=1 left=500 top=600 width=1200 height=300 text=\"\"",
        "TestForm.Panel PictureBox visible=1 enabled=1 left=100 top=100 width=4000 height=2000",
        "TestForm.Rule Line visible=1 enabled=1 left=6000 top=2000 width=2000 height=0",
        "TestForm.Tabs SSTab visible=1 enabled=1 left=100 top=2300 width=8000 height=3000 tab=1 "
        "captions=[\"One\",\"Tab 1\",\"Tab 2\"]",
    };
    EXPECT_EQ(lines.mid(1), expected);
}

TEST(ControlArrays, IndicesMayHaveGapsAndAMissingOneIsError340) {
    TestForm form;
    EXPECT_EQ(form.option.indices(), (std::vector<int>{1, 2, 3, 7}));
    EXPECT_TRUE(form.option.exists(7));
    EXPECT_FALSE(form.option.exists(4));
    EXPECT_EQ(errorNumberOf([&] { form.option(4); }), 340);
    // Loading an index that exists gives back the same control, not a second one.
    EXPECT_EQ(&form.option.load(7), &form.option(7));
    // The name matches in any case, but a member of an array is found only with its index: the
    // bare name gives null.
    EXPECT_EQ(form.findControl(QStringLiteral("option"), 7), &form.option(7));
    EXPECT_EQ(form.findControl(QStringLiteral("Option")), nullptr);
}

TEST(Lines, BoundsFollowTheEndsAndMovingMovesBoth) {
    TestForm form;
    // The ends run from right to left, so left is the smaller x, 300, and the width is 8000 - 300
    // = 7700.
    form.line.setEnds(8000, 600, 300, 600);
    EXPECT_EQ(form.line.bounds(), (forms::Bounds{300, 600, 7700, 0}));
    form.line.setTop(700);
    EXPECT_EQ(form.line.y1(), 700);
    EXPECT_EQ(form.line.y2(), 700);
    // The first end is still the right-hand one: working out the bounds does not swap the ends.
    EXPECT_EQ(form.line.x1(), 8000);
}

// Reading a caption is refused with the same number as writing one.
TEST(Captions, KindsWithoutACaptionRefuseOne) {
    TestForm form;
    EXPECT_EQ(errorNumberOf([&] { form.box.setCaption(QStringLiteral("x")); }), 438);
    EXPECT_EQ(errorNumberOf([&] { form.panel.caption(); }), 438);
}

}  // namespace
}  // namespace zelvik::forms_test
