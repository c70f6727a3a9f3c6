/*
 * Sends real input to the widgets of four kinds of text box and checks that widget and box hold
 * the same text afterwards. BoxFixture builds the window and wraps keys, pastes and control
 * characters; most table cases are small functions that act on it, and expectInStep compares the
 * result. Typed, pasted and dropped characters are all expected to meet the box's KeyPress and its
 * maximum length. Further tests cover positions in notes with mixed line ends, the context menu,
 * and errors thrown by handlers.
 */
#include "test_form.h"

#include "support/qstring_printer.h"
#include "support/widget_edits.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include <algorithm>
#include <cctype>
#include <memory>
#include <stdexcept>

// Real key events, clipboard pastes, context menus and drops on the widgets of
// the boxes: what the widget shows is what the box holds.
namespace zelvik::forms_test {
namespace {

// Number is not a type of box but a single-line one with numberFilter as its KeyPress; BoxFixture
// turns the kind into properties.
enum class Kind { SingleLine, Number, MultiLine, Password };

// The names also become test names in EveryPathTest, so they must differ from each other even
// after their blanks and hyphens are replaced.
const char* nameOf(Kind kind) {
    switch (kind) {
    case Kind::SingleLine: return "single line";
    case Kind::Number: return "number";
    case Kind::MultiLine: return "multi-line";
    case Kind::Password: return "password";
    }
    return "";
}

// The number boxes' filter: digits, Backspace, "-" and "," pass, every other key is swallowed.
void numberFilter(std::int16_t& key) {
    // Pasted text meets this filter character by character, so "12ab34" arrives as 1234.
    const bool passes = (key >= '0' && key <= '9') || key == 8 || key == '-' || key == ',';
    if (!passes)
        key = 0;
}

// A shown window with one box of the kind in front.
struct BoxFixture {
    // The kind is settled before the window is shown, and the focus is set after that, when there
    // is a widget on screen to take it. The Change handler captures this, so the fixture has to
    // stay where it was built.
    explicit BoxFixture(Kind kind, int maxLength = 0) {
        form.box.setMultiLine(kind == Kind::MultiLine);
        if (kind == Kind::Password)
            form.box.setPasswordChar(QLatin1Char('*'));
        if (kind == Kind::Number)
            form.box.onKeyPress = numberFilter;
        form.box.setMaxLength(maxLength);
        form.box.onChange = [this] { ++changes; };
        form.show();
        form.box.setFocus();
    }

    forms::TextBox& box() { return form.box; }
    QWidget* widget() { return form.box.widget(); }
    // Reads the widget and not the box, so that the two can be compared.
    QString shown() { return testing::shownText(widget()); }
    // Sets the count back afterwards, so a test counts only the Changes of what it does next. A
    // test of the assignment itself has to call the box directly.
    void setText(const QString& text) {
        form.box.setText(text);
        changes = 0;
    }
    void keys(const QString& typed) { QTest::keyClicks(widget(), typed); }
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(widget(), key, modifiers);
    }
    // A key event that carries a control character, as some keyboards send them.
    void controlCharacter(Qt::Key code, char16_t character) {
        // A plain key click would take the text from the key; this call sets key and text apart,
        // such as an unknown key that carries DEL.
        QTest::sendKeyEvent(QTest::Click, widget(), code, QString(QChar(character)), Qt::NoModifier);
    }
    // In a multi-line box End alone stops at the end of the line, so Ctrl is needed to reach the
    // end of the text.
    void toEnd() { key(Qt::Key_End, form.box.multiLine() ? Qt::ControlModifier : Qt::NoModifier); }
    void pasteByKeys(const QString& clip) {
        // The clipboard is shared by the whole process and keeps this text for later tests, so a
        // test that pastes has to fill it first.
        QApplication::clipboard()->setText(clip);
        key(Qt::Key_V, Qt::ControlModifier);
    }

    TestForm form;
    int changes = 0;
};

// The first check tells whether the edit went right, the second whether the box followed it.
void expectInStep(BoxFixture& f, const QString& expected) {
    EXPECT_EQ(f.shown(), expected);
    EXPECT_EQ(f.box().text(), f.shown()) << "the box holds what its widget shows";
}

// The unnamed namespace keeps this type apart from the KeyCase of the scroll bar tests.
struct KeyCase {
    const char* what;
    Kind kind;
    int maxLength;
    QString initial;  // set by code
    std::function<void(BoxFixture&)> act;
    QString expected;
};

void PrintTo(const KeyCase& c, std::ostream* os) { *os << nameOf(c.kind) << ": " << c.what; }

class WidgetKeysTest : public ::testing::TestWithParam<KeyCase> {};

TEST_P(WidgetKeysTest, TheWidgetEditsAndTheBoxFollows) {
    const KeyCase& c = GetParam();
    BoxFixture f(c.kind, c.maxLength);
    f.setText(c.initial);
    // The caret starts at the end of the text; a case that needs it elsewhere moves it in its own
    // act.
    f.toEnd();
    c.act(f);
    expectInStep(f, c.expected);
}

// Returns the action for a table row. It keeps only the pointer, which is enough for the string
// literals passed here.
const auto selectAllAndType = [](const char* typed) {
    return [typed](BoxFixture& f) {
        f.key(Qt::Key_A, Qt::ControlModifier);
        f.keys(QString::fromUtf8(typed));
    };
};
// Shift+Home selects back to the start of the line, not of the text: in "ab\r\ncd" only the cd is
// replaced, which gives "ab\r\nz".
const auto shiftHomeAndType = [](const char* typed) {
    return [typed](BoxFixture& f) {
        f.key(Qt::Key_Home, Qt::ShiftModifier);
        f.keys(QString::fromUtf8(typed));
    };
};
// Selects the last two characters, as the caret stands at the end, so "abcdef" becomes "abcd" with
// either key.
const auto selectLeftAndPress = [](Qt::Key key) {
    return [key](BoxFixture& f) {
        f.key(Qt::Key_Left, Qt::ShiftModifier);
        f.key(Qt::Key_Left, Qt::ShiftModifier);
        f.key(key);
    };
};
// Sends control characters between two letters, some with an unknown key and some with the key
// they belong to. Delete has nothing to take away here, since the caret is behind the a. Only a
// and b may arrive, and the number filter swallows these two as well.
const auto typeAroundControls = [](BoxFixture& f) {
    f.keys(QStringLiteral("a"));
    f.controlCharacter(Qt::Key_unknown, 0x7f);
    f.controlCharacter(Qt::Key_Delete, 0x7f);
    f.controlCharacter(Qt::Key_unknown, 0x01);
    f.controlCharacter(Qt::Key_Escape, 0x1b);
    f.controlCharacter(Qt::Key_unknown, 0x9d);
    f.keys(QStringLiteral("b"));
};
const auto pasteByKeys = [](const char* clip) { return [clip](BoxFixture& f) { f.pasteByKeys(QString::fromUtf8(clip)); }; };

// A swallowed character takes no room: "1a2b3c4" under a maximum of 3 still gives 123. Text
// already there does: "ab" under 5 leaves room for three more. Characters that Windows-1252 lacks
// are dropped from a paste while ä and € stay, and a pasted bare LF enters a multi-line box as CR
// LF.
INSTANTIATE_TEST_SUITE_P(
    Cases, WidgetKeysTest,
    ::testing::Values(
        KeyCase{"select all and type", Kind::SingleLine, 0, "242-AL1", selectAllAndType("NEW-2"), "NEW-2"},
        KeyCase{"select all and type", Kind::Number, 0, "242", selectAllAndType("7,5"), "7,5"},
        KeyCase{"select all and type", Kind::MultiLine, 0, "ab\r\ncd", selectAllAndType("x"), "x"},
        KeyCase{"Shift+Home and type", Kind::SingleLine, 0, "abc def", shiftHomeAndType("z"), "z"},
        KeyCase{"Shift+Home and type", Kind::Number, 0, "1234", shiftHomeAndType("9"), "9"},
        KeyCase{"Shift+Home and type in the last line", Kind::MultiLine, 0, "ab\r\ncd", shiftHomeAndType("z"),
                "ab\r\nz"},
        KeyCase{"a swallowed key leaves the selection", Kind::Number, 0, "1234", shiftHomeAndType("x"), "1234"},
        KeyCase{"typing within the maximum length", Kind::SingleLine, 4, "ab", [](auto& f) { f.keys("cdef"); },
                "abcd"},
        KeyCase{"typing over a selection in a full box", Kind::SingleLine, 4, "abcd", selectAllAndType("xy"), "xy"},
        KeyCase{"Backspace over a selection", Kind::SingleLine, 0, "abcdef", selectLeftAndPress(Qt::Key_Backspace),
                "abcd"},
        KeyCase{"Delete over a selection", Kind::Number, 0, "123456", selectLeftAndPress(Qt::Key_Delete), "1234"},
        KeyCase{"Backspace over a selection", Kind::MultiLine, 0, "ab\r\ncd", selectLeftAndPress(Qt::Key_Backspace),
                "ab\r\n"},
        KeyCase{"Backspace before the caret", Kind::SingleLine, 0, "abc",
                [](auto& f) { f.key(Qt::Key_Backspace); }, "ab"},
        KeyCase{"Delete after the caret", Kind::SingleLine, 0, "abc",
                [](auto& f) {
                    // Home comes first because at the end of the text Delete would find nothing to
                    // take.
                    f.key(Qt::Key_Home);
                    f.key(Qt::Key_Delete);
                },
                "bc"},
        KeyCase{"Ctrl+Backspace takes the word, no control character", Kind::SingleLine, 0, "ab cd",
                [](auto& f) { f.key(Qt::Key_Backspace, Qt::ControlModifier); }, "ab "},
        KeyCase{"Ctrl+Delete takes the word, no control character", Kind::SingleLine, 0, "ab cd",
                [](auto& f) {
                    f.key(Qt::Key_Home);
                    // Takes the word together with the blank behind it, so "ab cd" leaves "cd".
                    f.key(Qt::Key_Delete, Qt::ControlModifier);
                },
                "cd"},
        KeyCase{"Enter breaks the line", Kind::MultiLine, 0, "ab", [](auto& f) { f.key(Qt::Key_Return); },
                "ab\r\n"},
        KeyCase{"Enter adds nothing to a single line", Kind::SingleLine, 0, "ab",
                [](auto& f) { f.key(Qt::Key_Return); }, "ab"},
        KeyCase{"DEL and other control characters are refused", Kind::SingleLine, 0, "", typeAroundControls, "ab"},
        KeyCase{"DEL and other control characters are refused", Kind::Number, 0, "", typeAroundControls, ""},
        KeyCase{"DEL and other control characters are refused", Kind::MultiLine, 0, "", typeAroundControls, "ab"},
        KeyCase{"paste through the key filter", Kind::Number, 0, "", pasteByKeys("12ab34"), "1234"},
        KeyCase{"paste over a selection through the key filter", Kind::Number, 0, "999",
                [](auto& f) {
                    // With everything selected the paste replaces the 999; the letters swallowed
                    // on the way must not stop the digits after them.
                    f.key(Qt::Key_A, Qt::ControlModifier);
                    f.pasteByKeys(QStringLiteral("12ab34"));
                },
                "1234"},
        KeyCase{"paste by Shift+Insert", Kind::Number, 0, "0",
                [](auto& f) {
                    // The caret is behind the 0, so the 5 and the 6 are added there and the x is
                    // swallowed.
                    QApplication::clipboard()->setText(QStringLiteral("5x6"));
                    f.key(Qt::Key_Insert, Qt::ShiftModifier);
                },
                "056"},
        KeyCase{"paste longer than the maximum length", Kind::SingleLine, 5, "ab", pasteByKeys("1234567"), "ab123"},
        KeyCase{"paste longer than the maximum length", Kind::Number, 3, "", pasteByKeys("1a2b3c4"), "123"},
        KeyCase{"paste longer than the maximum length", Kind::MultiLine, 4, "", pasteByKeys("abcdef"), "abcd"},
        KeyCase{"paste drops control characters and what Windows-1252 lacks", Kind::SingleLine, 0, "",
                pasteByKeys("x\x7fy\x01z\xe4\xb8\xad\xc3\xa4\xe2\x82\xac"), "xyzä€"},
        KeyCase{"a pasted line break is dropped from a single line", Kind::SingleLine, 0, "",
                pasteByKeys("a\r\nb\nc"), "abc"},
        KeyCase{"a pasted line break breaks a multi-line box", Kind::MultiLine, 0, "", pasteByKeys("a\r\nb\nc\x7f"),
                "a\r\nb\r\nc"}),
    [](const ::testing::TestParamInfo<KeyCase>& info) { return "case" + std::to_string(info.index); });

TEST(WidgetKeys, KeyPressRunsOnceForEachTypedAndPastedCharacter) {
    BoxFixture f(Kind::SingleLine);
    std::vector<std::int16_t> seen;
    f.box().onKeyPress = [&](std::int16_t& key) { seen.push_back(key); };
    f.keys(QStringLiteral("ab"));
    f.pasteByKeys(QStringLiteral("cd"));
    // The four entries also show that the paste shortcut itself raises no KeyPress.
    EXPECT_EQ(seen, (std::vector<std::int16_t>{'a', 'b', 'c', 'd'}));
    expectInStep(f, QStringLiteral("abcd"));
}

TEST(WidgetKeys, KeyPressMayChangeATypedKey) {
    BoxFixture f(Kind::SingleLine);
    f.box().onKeyPress = [](std::int16_t& key) {
        if (key >= 'a' && key <= 'z')
            key = static_cast<std::int16_t>(key - 32);
    };
    f.keys(QStringLiteral("ab1"));
    // A pasted character can be changed by the handler just like a typed one, so cd arrives as CD.
    f.pasteByKeys(QStringLiteral("cd"));
    expectInStep(f, QStringLiteral("AB1CD"));
}

TEST(WidgetKeys, SelStartAndSelLengthReadTheWidgetsSelection) {
    BoxFixture f(Kind::MultiLine);
    f.setText(QStringLiteral("ab\r\ncd"));
    f.toEnd();
    f.key(Qt::Key_Left, Qt::ShiftModifier);
    f.key(Qt::Key_Left, Qt::ShiftModifier);
    // Positions count CR and LF as one character each, so c is at 4. The selection was made from
    // right to left, and SelStart is still its left end.
    EXPECT_EQ(f.box().selStart(), 4);
    EXPECT_EQ(f.box().selLength(), 2);
    EXPECT_EQ(f.box().selText(), QStringLiteral("cd"));
    f.box().setSelStart(1);
    f.box().setSelLength(4);
    // Four characters from 1 on are b, CR, LF and c. Qt shows a line break in a selection as the
    // single character U+2029, so the widget's text is one shorter.
    EXPECT_EQ(qobject_cast<QPlainTextEdit*>(f.widget())->textCursor().selectedText(), QStringLiteral("b\u2029c"));
}

// A note stored by another program may end its lines with a bare LF or CR.
struct LineEndCase {
    const char* what;
    const char* initial;
    const char* afterX;      // "x" typed at the end of the second line
    int caretAfterX;         // SelStart then, in the box's text
    const char* afterEnter;  // Enter typed there instead
    const char* selected;    // four characters from the third on
};

void PrintTo(const LineEndCase& c, std::ostream* os) { *os << c.what; }

class NoteLineEndsTest : public ::testing::TestWithParam<LineEndCase> {};

TEST_P(NoteLineEndsTest, TypingKeepsTheOtherLineEndsAndThePositionsCountEveryCharacter) {
    const LineEndCase& c = GetParam();
    BoxFixture f(Kind::MultiLine);
    f.setText(QString::fromUtf8(c.initial));
    // Moves by keys and not by a position, so it works for every kind of line end in the table.
    const auto toEndOfSecondLine = [&] {
        f.key(Qt::Key_Home, Qt::ControlModifier);
        f.key(Qt::Key_Down);
        f.key(Qt::Key_End);
    };

    toEndOfSecondLine();
    f.keys(QStringLiteral("x"));
    EXPECT_EQ(f.box().text(), QString::fromUtf8(c.afterX));
    EXPECT_EQ(f.box().selStart(), c.caretAfterX);
    EXPECT_EQ(f.box().selLength(), 0);
    // The count was set back by setText, so this is the one Change of the typed x.
    EXPECT_EQ(f.changes, 1);

    // Starts again from the same text, so the x typed above plays no part in the test of Enter.
    f.setText(QString::fromUtf8(c.initial));
    toEndOfSecondLine();
    f.key(Qt::Key_Return);
    EXPECT_EQ(f.box().text(), QString::fromUtf8(c.afterEnter));

    f.setText(QString::fromUtf8(c.initial));
    f.key(Qt::Key_Home, Qt::ControlModifier);
    f.key(Qt::Key_Right);
    f.key(Qt::Key_Right);
    // Four steps to the right cover n, s, the line break and z. The widget takes CR LF in one
    // step, so the selected text then has five characters.
    for (int key = 0; key < 4; ++key) f.key(Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(f.box().selStart(), 2);
    EXPECT_EQ(f.box().selText(), QString::fromUtf8(c.selected));

    f.box().setSelStart(2);
    // The length is in characters of the box's text: 4 where the line ends in a bare LF or CR, 5
    // where it ends in CR LF.
    f.box().setSelLength(static_cast<int>(QString::fromUtf8(c.selected).size()));
    EXPECT_EQ(qobject_cast<QPlainTextEdit*>(f.widget())->textCursor().selectedText(), QStringLiteral("ns\u2029z"))
        << "a selection set by code shows the same characters";
}

// The caret position follows from the line end: "eins", LF and "zweix" make 4 + 1 + 5 = 10, and
// with CR LF it is 11. Enter adds a CR LF of its own and leaves the old line end behind it, so
// "zwei" is then followed by CR LF and the bare LF.
INSTANTIATE_TEST_SUITE_P(
    Kinds, NoteLineEndsTest,
    ::testing::Values(LineEndCase{"bare LF", "eins\nzwei\ndrei", "eins\nzweix\ndrei", 10, "eins\nzwei\r\n\ndrei",
                                  "ns\nz"},
                      LineEndCase{"bare CR", "eins\rzwei\rdrei", "eins\rzweix\rdrei", 10, "eins\rzwei\r\n\rdrei",
                                  "ns\rz"},
                      LineEndCase{"CR LF", "eins\r\nzwei\r\ndrei", "eins\r\nzweix\r\ndrei", 11,
                                  "eins\r\nzwei\r\n\r\ndrei", "ns\r\nz"},
                      LineEndCase{"mixed", "eins\r\nzwei\ndrei\rvier", "eins\r\nzweix\ndrei\rvier", 11,
                                  "eins\r\nzwei\r\n\ndrei\rvier", "ns\r\nz"}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

// A no-break space typed is one in the box, not a blank.
TEST(WidgetKeys, ANoBreakSpaceStaysOneInTheNote) {
    BoxFixture f(Kind::MultiLine);
    f.setText(QStringLiteral("a\nb"));
    f.toEnd();
    f.keys(QStringLiteral("\u00a0c"));
    // Qt's plain text of a document has blanks in place of no-break spaces, so a text taken
    // straight from there would fail here. The bare LF has to survive the typing too.
    EXPECT_EQ(f.box().text(), QStringLiteral("a\nb\u00a0c"));
}

TEST(WidgetKeys, TextSetByCodeEchoesNoChangeBack) {
    BoxFixture f(Kind::SingleLine);
    // Goes to the box directly, because the fixture's setText would clear the count that is
    // checked next.
    f.box().setText(QStringLiteral("code"));
    EXPECT_EQ(f.changes, 1) << "the one Change of the assignment";
    EXPECT_EQ(f.shown(), QStringLiteral("code"));
}

// Runs its tests once for each of the four kinds, so the ways in other than the keyboard are
// checked on each of them.
class EveryPathTest : public ::testing::TestWithParam<Kind> {};

TEST_P(EveryPathTest, ContextMenuPasteReachesTheBoxThroughItsRules) {
    BoxFixture f(GetParam(), 6);
    QApplication::clipboard()->setText(QStringLiteral("12ab34567"));
    ASSERT_TRUE(testing::triggerContextMenuAction(f.widget(), "edit-paste", "Paste"));
    // The maximum is 6: the number box loses a and b and takes 123456, the others stop after
    // 12ab34.
    expectInStep(f, GetParam() == Kind::Number ? QStringLiteral("123456") : QStringLiteral("12ab34"));
    // The whole paste counts as one Change, although it brings six characters.
    EXPECT_EQ(f.changes, 1);
}

TEST_P(EveryPathTest, MiddleClickPasteReachesTheBox) {
    BoxFixture f(GetParam());
    // Both the text and the paste consist of characters that the number filter lets pass, so one
    // expected result serves all four kinds.
    f.setText(QStringLiteral("-"));
    f.toEnd();
    testing::middleClickPaste(f.widget(), QStringLiteral("-7"));
    expectInStep(f, QStringLiteral("--7"));
}

TEST_P(EveryPathTest, ContextMenuUndoReachesTheBox) {
    BoxFixture f(GetParam());
    f.setText(QStringLiteral("1"));
    f.toEnd();
    f.keys(QStringLiteral("23"));
    // Makes sure that the typing arrived; otherwise the undo below would have nothing to prove.
    ASSERT_EQ(f.box().text(), QStringLiteral("123"));
    ASSERT_TRUE(testing::triggerContextMenuAction(f.widget(), "edit-undo", "Undo"));
    // How much one undo takes back is left open. The test asks only that the text is no longer 123
    // and that the box follows the widget.
    EXPECT_NE(f.shown(), QStringLiteral("123"));
    EXPECT_EQ(f.box().text(), f.shown());
}

TEST_P(EveryPathTest, ContextMenuDeleteReachesTheBox) {
    BoxFixture f(GetParam());
    f.setText(QStringLiteral("1234"));
    // Delete in the menu works on a selection, so everything is selected first.
    f.key(Qt::Key_A, Qt::ControlModifier);
    ASSERT_TRUE(testing::triggerContextMenuAction(f.widget(), "edit-delete", "Delete"));
    expectInStep(f, QString());
}

TEST_P(EveryPathTest, ADropReachesTheBoxThroughItsRules) {
    BoxFixture f(GetParam());
    testing::dropText(f.widget(), QStringLiteral("4x2"));
    // The box starts empty, so the result is the drop alone, without its x in the number box.
    expectInStep(f, GetParam() == Kind::Number ? QStringLiteral("42") : QStringLiteral("4x2"));
}

INSTANTIATE_TEST_SUITE_P(Kinds, EveryPathTest,
                         ::testing::Values(Kind::SingleLine, Kind::Number, Kind::MultiLine, Kind::Password),
                         [](const ::testing::TestParamInfo<Kind>& info) {
                             std::string name = nameOf(info.param);
                             // GoogleTest takes only letters, digits and underscores in a name, so
                             // "multi-line" becomes multi_line.
                             std::replace_if(name.begin(), name.end(), [](char c) { return !std::isalnum(c); }, '_');
                             return name;
                         });

// An exception of a handler must not travel on through Qt's event handling, so it ends in the
// installed reporter. An exception without a number, such as out_of_range, is reported as 51,
// while a NumberedError keeps its own, here 13.
TEST(BoundaryErrors, WhatAHandlerThrowsEndsAtTheBoundaryInTheReporter) {
    BoxFixture f(Kind::SingleLine);
    std::vector<int> reported;
    const auto previous =
        forms::installUnhandledErrorReporter([&](const NumberedError& error) { reported.push_back(error.number()); });
    f.box().onChange = [] { throw std::out_of_range("no such row"); };
    f.keys(QStringLiteral("a"));
    f.box().onChange = [] { throw NumberedError(13, QStringLiteral("type mismatch")); };
    f.pasteByKeys(QStringLiteral("b"));
    // The reporter refers to the local vector, so the previous one has to be back before this test
    // ends.
    forms::installUnhandledErrorReporter(previous);
    EXPECT_EQ(reported, (std::vector<int>{51, 13}));
    // The handlers threw while the text was changing, and box and widget must still agree.
    EXPECT_EQ(f.box().text(), f.shown());
}

}  // namespace
}  // namespace zelvik::forms_test
