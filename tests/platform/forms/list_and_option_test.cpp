#include "test_form.h"

#include <QComboBox>

#include <vector>

namespace zelvik::forms_test {
namespace {

struct ListCase {
    const char* what;
    std::function<void(forms::ComboBox&)> act;
    int expectedIndex;
    std::vector<int> clicksSeen;  // the list index each Click saw
    int expectedCount = 3;
};

void PrintTo(const ListCase& c, std::ostream* os) { *os << c.what; }

class ListClickTest : public testing::TestWithParam<ListCase> {};

TEST_P(ListClickTest, ClickFollowsEveryAssignmentOfAnIndex) {
    const ListCase& c = GetParam();
    TestForm form;
    form.show();
    forms::ComboBox& list = form.list;
    for (const char* item : {"zero", "one", "two"})
        list.addItem(QString::fromLatin1(item));
    list.setListIndex(1);
    std::vector<int> seen;
    list.onClick = [&] { seen.push_back(list.listIndex()); };

    c.act(list);

    EXPECT_EQ(list.listIndex(), c.expectedIndex);
    EXPECT_EQ(seen, c.clicksSeen);
    EXPECT_EQ(list.listCount(), c.expectedCount);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ListClickTest,
    testing::Values(
        ListCase{"another index", [](auto& list) { list.setListIndex(2); }, 2, {2}},
        ListCase{"the same index again", [](auto& list) { list.setListIndex(1); }, 1, {1}},
        ListCase{"index 0", [](auto& list) { list.setListIndex(0); }, 0, {0}},
        ListCase{"no selection", [](auto& list) { list.setListIndex(-1); }, -1, {}},
        ListCase{"a user's pick", [](auto& list) { list.userSelect(2); }, 2, {2}},
        ListCase{"clear", [](auto& list) { list.clear(); }, -1, {}, 0},
        ListCase{"an item added in front moves the selection", [](auto& list) { list.addItem("new", 0); }, 2, {},
                 4},
        ListCase{"an item added behind keeps it", [](auto& list) { list.addItem("new"); }, 1, {}, 4},
        ListCase{"the selected item removed", [](auto& list) { list.removeItem(1); }, -1, {}, 2},
        ListCase{"clear, refill, select", [](auto& list) {
                     list.clear();
                     list.addItem("a");
                     list.addItem("b");
                     list.setListIndex(0);
                 },
                 0, {0}, 2}),
    [](const testing::TestParamInfo<ListCase>& info) { return "case" + std::to_string(info.index); });

TEST(ListLimits, IndexOutsideTheListIsRefused) {
    TestForm form;
    form.show();
    form.list.addItem(QStringLiteral("only"));
    int clicks = 0;
    form.list.onClick = [&] { ++clicks; };
    EXPECT_EQ(errorNumberOf([&] { form.list.setListIndex(1); }), 380);
    EXPECT_EQ(errorNumberOf([&] { form.list.setListIndex(-2); }), 380);
    EXPECT_TRUE(refused([&] { form.list.userSelect(1); }));
    form.list.setEnabled(false);
    EXPECT_TRUE(refused([&] { form.list.userSelect(0); }));
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(form.list.text(), QString());
    form.list.setListIndex(0);
    EXPECT_EQ(form.list.text(), QStringLiteral("only"));
}

struct OptionCase {
    const char* what;
    std::function<void(TestForm&)> act;
    std::vector<bool> values;  // Option(1), (2), (3) in the panel, (7) on the window
    std::vector<int> clicks;   // indices whose Click ran, in order
};

void PrintTo(const OptionCase& c, std::ostream* os) { *os << c.what; }

class OptionClickTest : public testing::TestWithParam<OptionCase> {};

TEST_P(OptionClickTest, ClickWhenAButtonBecomesSelected) {
    const OptionCase& c = GetParam();
    TestForm form;
    form.show();
    form.option(1).setValue(true);
    form.option(7).setValue(true);
    std::vector<int> clicks;
    for (int index : form.option.indices())
        form.option(index).onClick = [&clicks, index] { clicks.push_back(index); };

    c.act(form);

    const std::vector<bool> values{form.option(1).value(), form.option(2).value(), form.option(3).value(),
                                   form.option(7).value()};
    EXPECT_EQ(values, c.values);
    EXPECT_EQ(clicks, c.clicks);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OptionClickTest,
    testing::Values(
        OptionCase{"code selects another", [](auto& f) { f.option(2).setValue(true); }, {false, true, false, true},
                   {2}},
        OptionCase{"code selects the selected one", [](auto& f) { f.option(1).setValue(true); },
                   {true, false, false, true}, {}},
        OptionCase{"code clears every button of the group",
                   [](auto& f) {
                       for (int i : {1, 2, 3})
                           f.option(i).setValue(false);
                   },
                   {false, false, false, true}, {}},
        OptionCase{"a user clicks an unselected one", [](auto& f) { f.option(3).userClick(); },
                   {false, false, true, true}, {3}},
        OptionCase{"a user clicks the selected one", [](auto& f) { f.option(1).userClick(); },
                   {true, false, false, true}, {}},
        OptionCase{"cleared, then clicked again",
                   [](auto& f) {
                       f.option(1).setValue(false);
                       f.option(1).userClick();
                   },
                   {true, false, false, true}, {1}}),
    [](const testing::TestParamInfo<OptionCase>& info) { return "case" + std::to_string(info.index); });

TEST(CheckBoxClick, EveryChangeOfTheValueClicks) {
    TestForm form;
    form.show();
    std::vector<int> seen;
    form.check.onClick = [&] { seen.push_back(form.check.value()); };
    form.check.setValue(1);
    form.check.setValue(1);
    form.check.userClick();
    form.check.setValue(2);
    form.check.userClick();
    EXPECT_EQ(seen, (std::vector<int>{1, 0, 2, 0}));
    EXPECT_EQ(errorNumberOf([&] { form.check.setValue(3); }), 380);
}

// A disabled list looks like any disabled list of the toolkit: grey text and a
// grey arrow, not the colours it shows while enabled.
TEST(ListLook, ADisabledListReportsAndDrawsTheDisabledColours) {
    TestForm form;
    form.show();
    forms::ComboBox& list = form.list;
    list.addItem(QStringLiteral("Leiterart"));
    list.setListIndex(0);
    auto* shown = static_cast<QComboBox*>(list.widget());
    ASSERT_NE(shown, nullptr);
    QComboBox plain(shown->parentWidget());
    plain.setGeometry(shown->geometry());
    plain.setFont(shown->font());
    plain.addItem(QStringLiteral("Leiterart"));
    plain.setEnabled(false);
    plain.show();
    const QColor foreColour = forms::toQColor(list.foreColor());
    const QColor disabledText = plain.palette().color(QPalette::Disabled, QPalette::ButtonText);
    ASSERT_NE(disabledText, foreColour);
    EXPECT_EQ(shown->palette().color(QPalette::Active, QPalette::ButtonText).name(), foreColour.name());
    const QImage enabledLook = shown->grab().toImage();

    list.setEnabled(false);

    EXPECT_FALSE(shown->isEnabled());
    for (const QPalette::ColorRole role : {QPalette::ButtonText, QPalette::Text, QPalette::Base})
        EXPECT_EQ(shown->palette().color(QPalette::Disabled, role).name(),
                  plain.palette().color(QPalette::Disabled, role).name())
            << role;
    const QImage disabledLook = shown->grab().toImage();
    EXPECT_EQ(disabledLook, plain.grab().toImage());
    EXPECT_NE(disabledLook, enabledLook);
}

}  // namespace
}  // namespace zelvik::forms_test
