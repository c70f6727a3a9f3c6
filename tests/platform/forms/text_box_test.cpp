/*
 * Tests a text box through its setters and its user methods, without key events on the widget. The
 * table sets up a box, acts on it and compares the text and the number of Changes; the later tests
 * look at when KeyPress runs and what a locked or hidden box does with a key.
 */
#include "test_form.h"

#include <vector>

namespace zelvik::forms_test {
namespace {

// One row of the table. An empty keyPress leaves the box without a handler, and changes counts
// only what act causes.
struct TypingCase {
    const char* what;
    QString initial;  // set by code
    int maxLength;
    bool multiLine;
    std::function<void(std::int16_t& key)> keyPress;  // may change or swallow the key
    std::function<void(forms::TextBox&)> act;
    QString expected;
    int changes;
};

void PrintTo(const TypingCase& c, std::ostream* os) { *os << c.what; }

class TypingTest : public testing::TestWithParam<TypingCase> {};

TEST_P(TypingTest, KeyPressRunsBeforeTheBoxActs) {
    const TypingCase& c = GetParam();
    TestForm form;
    form.show();
    forms::TextBox& box = form.box;
    box.setMultiLine(c.multiLine);
    box.setMaxLength(c.maxLength);
    // The text is set before the counter is attached, so this assignment is not counted.
    box.setText(c.initial);
    int changes = 0;
    box.onChange = [&] { ++changes; };
    if (c.keyPress)
        box.onKeyPress = c.keyPress;

    c.act(box);

    EXPECT_EQ(box.text(), c.expected);
    EXPECT_EQ(changes, c.changes);
}

// Change fires once for each key that alters the text: "abcdef" under a maximum of 3 gives "abc"
// and three Changes, while "axb" with its x swallowed gives two. The maximum binds typing only, so
// code may set all six letters in one Change.
INSTANTIATE_TEST_SUITE_P(
    Cases, TypingTest,
    testing::Values(
        TypingCase{"typing behind the text", "ab", 0, false, {}, [](auto& box) { box.userType("cd"); }, "abcd", 2},
        TypingCase{"MaxLength stops typing", "", 3, false, {}, [](auto& box) { box.userType("abcdef"); }, "abc", 3},
        TypingCase{"MaxLength leaves text set by code", "", 3, false, {},
                   [](auto& box) { box.setText("abcdef"); }, "abcdef", 1},
        TypingCase{"a box longer than MaxLength takes no key", "abcdef", 3, false, {},
                   [](auto& box) { box.userType("x"); }, "abcdef", 0},
        TypingCase{"Backspace still works there", "abcdef", 3, false, {}, [](auto& box) {
                       box.userType("");
                       // 8 is the character code of Backspace, and 13 below that of Enter.
                       box.userKey(8);
                   },
                   "abcde", 1},
        TypingCase{"key code 0 swallows the key", "", 0, false,
                   [](std::int16_t& key) {
                       if (key == 'x')
                           key = 0;
                   },
                   [](auto& box) { box.userType("axb"); }, "ab", 2},
        TypingCase{"KeyPress may change the key", "", 0, false,
                   [](std::int16_t& key) {
                       // Small and capital ASCII letters lie 32 apart, so 'a' (97) becomes 'A'
                       // (65); '1' is outside the range and passes as it is.
                       if (key >= 'a' && key <= 'z')
                           key = static_cast<std::int16_t>(key - 32);
                   },
                   [](auto& box) { box.userType("ab1"); }, "AB1", 3},
        TypingCase{"Enter adds nothing to a single line", "a", 0, false, {}, [](auto& box) {
                       box.userType("");
                       box.userKey(13);
                   },
                   "a", 0},
        TypingCase{"Enter breaks a multi-line box", "a", 0, true, {}, [](auto& box) {
                       box.userType("");
                       // Enter adds two characters, CR and LF, but counts as one Change.
                       box.userKey(13);
                   },
                   "a\r\n", 1},
        TypingCase{"the same text again changes nothing", "same", 0, false, {},
                   [](auto& box) { box.setText("same"); }, "same", 0},
        TypingCase{"umlauts are keys like others", "", 0, false, {}, [](auto& box) { box.userType("Ä€"); },
                   "Ä€", 2}),
    [](const testing::TestParamInfo<TypingCase>& info) { return "case" + std::to_string(info.index); });

TEST(TypingOrder, KeyPressSeesTheTextBeforeItsKey) {
    TestForm form;
    form.show();
    std::vector<QString> seen;
    form.box.onKeyPress = [&](std::int16_t&) { seen.push_back(form.box.text()); };
    form.box.userType(QStringLiteral("xy"));
    // At the x the box is still empty, and at the y it holds only the x.
    EXPECT_EQ(seen, (std::vector<QString>{QString(), QStringLiteral("x")}));
}

TEST(TypingOrder, ALockedBoxRunsKeyPressButKeepsItsText) {
    TestForm form;
    form.show();
    form.box.setText(QStringLiteral("kept"));
    form.box.setLocked(true);
    int keyPresses = 0;
    form.box.onKeyPress = [&](std::int16_t&) { ++keyPresses; };
    form.box.userType(QStringLiteral("ab"));
    EXPECT_EQ(form.box.text(), QStringLiteral("kept"));
    EXPECT_EQ(keyPresses, 2);
}

// The b that hides the box is still entered, since its handler had already been running; the c
// then meets a hidden box and is refused. The text typed so far stays.
TEST(TypingOrder, AHandlerThatHidesTheBoxStopsTheTyping) {
    TestForm form;
    form.show();
    form.box.onKeyPress = [&](std::int16_t& key) {
        if (key == 'b')
            form.box.setVisible(false);
    };
    EXPECT_TRUE(refused([&] { form.box.userType(QStringLiteral("abc")); }));
    EXPECT_EQ(form.box.text(), QStringLiteral("ab"));
}

}  // namespace
}  // namespace zelvik::forms_test
