#include "platform/forms/form.h"
#include "platform/forms/form_window.h"
#include "platform/forms/label.h"
#include "platform/forms/menu_item.h"
#include "platform/forms/text_box.h"
#include "support/menu_title_marks.h"

#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

// Real keys and clicks on a window's menu bar: the title that has the keys
// is marked as the style marks an open menu's title, and the control that
// gave the keys shows its focus mark again once it has them back.
namespace zelvik::forms_test {
namespace {

using testing::markedTitles;

// Two titles, each with a menu, a box that has the focus and another box.
class TwoMenuForm : public forms::Form {
public:
    TwoMenuForm() : forms::Form(QStringLiteral("TwoMenus")) {
        move(0, 0, 6000, 3000);
        box.setBounds({100, 100, 2000, 300});
        otherBox.setBounds({100, 500, 2000, 300});
        caption.setBounds({100, 1000, 2000, 300});
        caption.setCaption(QStringLiteral("Name"));
        file.setCaption(QStringLiteral("&File"));
        open.placeIn(file);
        open.setCaption(QStringLiteral("&Open"));
        view.setCaption(QStringLiteral("&View"));
        zoom.placeIn(view);
        zoom.setCaption(QStringLiteral("&Zoom"));
        show();
        QApplication::setActiveWindow(window());
        box.setFocus();
    }
    QMenuBar& bar() const { return *window()->menuBar(); }
    QAction* actionOf(const forms::MenuItem& title) const {
        for (QAction* action : bar().actions()) {
            if (action->text() == title.caption())
                return action;
        }
        return nullptr;
    }
    QMenu* menuOf(const forms::MenuItem& title) const { return actionOf(title)->menu(); }
    QPoint centreOf(const forms::MenuItem& title) const { return bar().actionGeometry(actionOf(title)).center(); }

    forms::TextBox box{*this, "Box"};
    forms::TextBox otherBox{*this, "OtherBox"};
    forms::Label caption{*this, "Caption"};
    forms::MenuItem file{*this, "mFile"};
    forms::MenuItem open{*this, "mOpen"};
    forms::MenuItem view{*this, "mView"};
    forms::MenuItem zoom{*this, "mZoom"};
};

void press(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); }

void pressAndLetGoAlt() {
    QTest::keyPress(QApplication::focusWidget(), Qt::Key_Alt, Qt::AltModifier);
    QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Alt);
}

// The window with the box in front, pictures of it as it looks before the
// menu bar gets the keys.
class MenuBarMark : public ::testing::Test {
protected:
    TwoMenuForm form;
    const QImage unmarkedBar = form.bar().grab().toImage();
    const QImage markedBox = form.box.widget()->grab().toImage();
};

struct EntryCase {
    const char* what;
    std::function<void()> giveTheBarTheKeys;
};

void PrintTo(const EntryCase& c, std::ostream* os) { *os << c.what; }

class MenuBarMarkEntry : public MenuBarMark, public ::testing::WithParamInterface<EntryCase> {};

// The first title is marked at once; Right and Left move the mark, which
// stays on one title, and the box shows no focus mark meanwhile.
TEST_P(MenuBarMarkEntry, MarksTheFirstTitleAndTheArrowsMoveTheMark) {
    GetParam().giveTheBarTheKeys();
    ASSERT_EQ(QApplication::focusWidget(), &form.bar());
    EXPECT_EQ(markedTitles(form.bar(), unmarkedBar), QStringList{QStringLiteral("&File")});
    EXPECT_NE(form.box.widget()->grab().toImage(), markedBox);

    press(Qt::Key_Right);
    EXPECT_EQ(markedTitles(form.bar(), unmarkedBar), QStringList{QStringLiteral("&View")});
    press(Qt::Key_Left);
    EXPECT_EQ(markedTitles(form.bar(), unmarkedBar), QStringList{QStringLiteral("&File")});
}

INSTANTIATE_TEST_SUITE_P(Cases, MenuBarMarkEntry,
                         ::testing::Values(EntryCase{"f10", [] { press(Qt::Key_F10); }},
                                           EntryCase{"alt_pressed_and_let_go", pressAndLetGoAlt}),
                         [](const ::testing::TestParamInfo<EntryCase>& info) { return std::string(info.param.what); });

class MenuBarMarkOpen : public MenuBarMark, public ::testing::WithParamInterface<Qt::Key> {};

// The key opens the menu of the title the mark stands on, whose title stays
// marked; Escape closes the menu and leaves the mark there.
TEST_P(MenuBarMarkOpen, OpensTheMarkedTitlesMenu) {
    press(Qt::Key_F10);
    press(Qt::Key_Right);
    press(GetParam());
    ASSERT_NE(form.menuOf(form.view), nullptr);
    EXPECT_EQ(QApplication::activePopupWidget(), form.menuOf(form.view));
    EXPECT_EQ(markedTitles(form.bar(), unmarkedBar), QStringList{QStringLiteral("&View")});

    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(markedTitles(form.bar(), unmarkedBar), QStringList{QStringLiteral("&View")});
}

INSTANTIATE_TEST_SUITE_P(Cases, MenuBarMarkOpen, ::testing::Values(Qt::Key_Down, Qt::Key_Return),
                         [](const ::testing::TestParamInfo<Qt::Key>& info) {
                             return std::string(info.param == Qt::Key_Down ? "down" : "return");
                         });

struct LeaveCase {
    const char* what;
    std::function<void(TwoMenuForm&)> giveTheKeysBack;
};

void PrintTo(const LeaveCase& c, std::ostream* os) { *os << c.what; }

std::string leaveCaseName(const ::testing::TestParamInfo<LeaveCase>& info) { return info.param.what; }

class MenuBarMarkLeave : public MenuBarMark, public ::testing::WithParamInterface<LeaveCase> {};

// The keys go back to the box, which shows its focus mark as before, and no
// title stays marked.
TEST_P(MenuBarMarkLeave, TheBoxHasTheKeysAndItsMarkAgain) {
    press(Qt::Key_F10);
    press(Qt::Key_Right);
    ASSERT_EQ(markedTitles(form.bar(), unmarkedBar), QStringList{QStringLiteral("&View")});

    GetParam().giveTheKeysBack(form);

    EXPECT_EQ(QApplication::focusWidget(), form.box.widget());
    EXPECT_EQ(form.activeControl(), &form.box);
    EXPECT_EQ(form.box.widget()->grab().toImage(), markedBox) << "the box's focus mark is missing";
    EXPECT_EQ(markedTitles(form.bar(), unmarkedBar), QStringList{});
    EXPECT_EQ(form.bar().activeAction(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MenuBarMarkLeave,
    ::testing::Values(
        LeaveCase{"escape", [](TwoMenuForm&) { press(Qt::Key_Escape); }},
        LeaveCase{"f10_again", [](TwoMenuForm&) { press(Qt::Key_F10); }},
        LeaveCase{"alt_again", [](TwoMenuForm&) { pressAndLetGoAlt(); }},
        LeaveCase{"click_on_the_window",
                  [](TwoMenuForm& f) {
                      QTest::mouseClick(f.window()->client(), Qt::LeftButton, {}, QPoint(250, 150));
                  }},
        LeaveCase{"click_on_a_label",
                  [](TwoMenuForm& f) { QTest::mouseClick(f.caption.widget(), Qt::LeftButton, {}, QPoint(5, 5)); }},
        LeaveCase{"click_on_the_bar_beside_the_titles",
                  [](TwoMenuForm& f) {
                      QTest::mouseClick(&f.bar(), Qt::LeftButton, {}, QPoint(f.bar().width() - 5, 5));
                  }},
        LeaveCase{"click_on_a_title_then_beside_its_menu",
                  [](TwoMenuForm& f) {
                      QTest::mouseClick(&f.bar(), Qt::LeftButton, {}, f.centreOf(f.file));
                      ASSERT_EQ(QApplication::activePopupWidget(), f.menuOf(f.file));
                      QTest::mouseClick(QApplication::activePopupWidget(), Qt::LeftButton, {}, QPoint(-50, 300));
                  }}),
    leaveCaseName);

// The reasons of the focus a widget is given, in order.
class FocusReasons : public QObject {
public:
    explicit FocusReasons(QWidget* widget) { widget->installEventFilter(this); }

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::FocusIn)
            given.push_back(static_cast<QFocusEvent*>(event)->reason());
        return false;
    }

    std::vector<Qt::FocusReason> given;
};

// A click as a desktop delivers it: to the window first, which passes it on
// to the widget under the pointer.
void clickThroughTheWindow(TwoMenuForm& f, QWidget* widget, QPoint at) {
    QTest::mouseClick(f.window()->windowHandle(), Qt::LeftButton, {}, widget->mapTo(f.window(), at));
}

// The window active as the desktop knows it, as a click on it finds it, and
// the menu bar holding the keys.
class MenuBarWindowClick : public MenuBarMark {
protected:
    void SetUp() override {
        form.window()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.window()->windowHandle()));
        press(Qt::Key_F10);
        ASSERT_EQ(QApplication::focusWidget(), &form.bar());
    }
};

class MenuBarWindowClickAway : public MenuBarWindowClick, public ::testing::WithParamInterface<LeaveCase> {};

// A click where no focus goes gives the keys back to the box, as given by the mouse.
TEST_P(MenuBarWindowClickAway, GivesTheKeysBackWithTheMouseAsTheirReason) {
    FocusReasons reasons(form.box.widget());

    GetParam().giveTheKeysBack(form);

    EXPECT_EQ(QApplication::focusWidget(), form.box.widget());
    EXPECT_EQ(reasons.given, std::vector{Qt::MouseFocusReason});
    EXPECT_EQ(markedTitles(form.bar(), unmarkedBar), QStringList{});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MenuBarWindowClickAway,
    ::testing::Values(
        LeaveCase{"on_the_window",
                  [](TwoMenuForm& f) { clickThroughTheWindow(f, f.window()->client(), QPoint(250, 150)); }},
        LeaveCase{"on_a_label", [](TwoMenuForm& f) { clickThroughTheWindow(f, f.caption.widget(), QPoint(5, 5)); }},
        LeaveCase{"on_the_bar_beside_the_titles",
                  [](TwoMenuForm& f) { clickThroughTheWindow(f, &f.bar(), QPoint(f.bar().width() - 5, 5)); }}),
    leaveCaseName);

// A click on another control gives the keys to that control alone: the box
// that had them before the bar does not get them on the way.
TEST_F(MenuBarWindowClick, OnAnotherControlGivesItTheKeysAtOnce) {
    FocusReasons boxReasons(form.box.widget());
    FocusReasons otherReasons(form.otherBox.widget());

    clickThroughTheWindow(form, form.otherBox.widget(), QPoint(5, 5));

    EXPECT_EQ(QApplication::focusWidget(), form.otherBox.widget());
    EXPECT_EQ(otherReasons.given, std::vector{Qt::MouseFocusReason});
    EXPECT_EQ(boxReasons.given, std::vector<Qt::FocusReason>{}) << "the box had the keys on the way";
}

// A click on a title while the bar has the keys opens that title's menu.
TEST_F(MenuBarMark, AClickOnATitleOpensItsMenu) {
    press(Qt::Key_F10);
    QTest::mouseClick(&form.bar(), Qt::LeftButton, {}, form.centreOf(form.view));
    EXPECT_EQ(QApplication::activePopupWidget(), form.menuOf(form.view));
    EXPECT_EQ(markedTitles(form.bar(), unmarkedBar), QStringList{QStringLiteral("&View")});
}

// The mouse passing over a title leaves the bar as the style draws it
// without the keys.
TEST_F(MenuBarMark, TheMousePassingOverATitleMarksNothing) {
    const QPoint over = form.centreOf(form.view);
    QMouseEvent move(QEvent::MouseMove, over, form.bar().mapToGlobal(over), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(&form.bar(), &move);
    ASSERT_NE(form.bar().activeAction(), nullptr);
    EXPECT_EQ(markedTitles(form.bar(), unmarkedBar), QStringList{});
    EXPECT_EQ(QApplication::focusWidget(), form.box.widget());
}

}  // namespace
}  // namespace zelvik::forms_test
