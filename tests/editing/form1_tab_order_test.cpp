#include "edit_fixture.h"

#include "conductor_db/table_chooser_listing.h"
#include "main_window/window_layout.h"

#include <QApplication>
#include <QTest>

// Real Tab and arrow keys over the main window: the stops a user meets in the
// table chooser, in browse mode and in edit mode, for both kinds of table.
namespace zelvik::edit_test {
namespace {

class TabOrderTest : public EditTest {
public:
    // Three conductor tables on the chooser, which covers the window as the layout makes it.
    void openChooser() {
        copyTable(kConductorTable, QStringLiteral("LEITER B"));
        core::state().Vollbild_Option = 2;
        window().Picture1.setTop(0);  // as start-up places it
        Fensterlayout_setzen();
        showChooser();
    }
    void browse(std::int16_t kind, int page) {
        kind == 1 ? showFullConductor() : showBusbar();
        window().SSTab3.setTab(page);
    }
    void edit(std::int16_t kind, std::int16_t aenderungsmodus, int page) {
        kind == 1 ? showFullConductor() : showBusbar();
        startEdit(aenderungsmodus);
        window().SSTab3.setTab(page);
    }

    // The stops Tab visits from the control, round to it again.
    static QStringList tabRound(forms::Control& start, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QApplication::setActiveWindow(start.widget()->window());
        start.setFocus();
        QStringList visited{start.displayName()};
        for (int press = 0; press < 60; ++press) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, modifiers);
            forms::Control* active = window().activeControl();
            if (active == nullptr || active == &start) break;
            visited << active->displayName();
        }
        return visited;
    }

    static QStringList keysFrom(forms::Control& start, const std::vector<Qt::Key>& keys) {
        QApplication::setActiveWindow(start.widget()->window());
        start.setFocus();
        QStringList visited;
        for (const Qt::Key key : keys) {
            QTest::keyClick(QApplication::focusWidget(), key);
            visited << window().activeControl()->displayName();
        }
        return visited;
    }
};

QStringList split(const char* names) { return QString::fromLatin1(names).split(QLatin1Char(' ')); }

TEST_F(TabOrderTest, TheChoosersStopsAreItsOptionGroupAndItsButtons) {
    openChooser();
    EXPECT_EQ(tabRound(window().Option1(1)), split("Option1(1) Command3 Command4"));
    EXPECT_EQ(tabRound(window().Command3, Qt::ShiftModifier), split("Command3 Option1(1) Command4"));

    window().Command4.userClick();
    EXPECT_EQ(tabRound(window().Option1(1)), split("Option1(1) Command6 Command5"));
}

// The arrows move the focus among the table buttons without picking a table.
TEST_F(TabOrderTest, TheArrowsMoveAmongTheTableButtonsAndTabLeavesTheGroup) {
    openChooser();
    EXPECT_EQ(keysFrom(window().Option1(1), {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Up, Qt::Key_Left,
                                             Qt::Key_Right, Qt::Key_Tab}),
              split("Option1(2) Option1(3) Option1(1) Option1(3) Option1(2) Option1(3) Command3"));
    EXPECT_TRUE(window().Picture1.visible());
    for (int index = 1; index <= 3; ++index) EXPECT_FALSE(window().Option1(index).value()) << index;
}

struct OrderCase {
    const char* what;
    std::function<void(TabOrderTest&)> arrange;
    const char* stops;
};

void PrintTo(const OrderCase& c, std::ostream* os) { *os << c.what; }

class TabOrderOfTheWindow : public TabOrderTest, public ::testing::WithParamInterface<OrderCase> {};

// A control of the main window by its shown name, "Name" or "Name(index)".
forms::Control* named(const QString& shown) {
    const qsizetype bracket = shown.indexOf(QLatin1Char('('));
    if (bracket < 0) return form1().findControl(shown);
    return form1().findControl(shown.left(bracket), shown.mid(bracket + 1).chopped(1).toInt());
}

// The round starts at the first stop named.
TEST_P(TabOrderOfTheWindow, TabFollowsTheLayout) {
    const OrderCase& c = GetParam();
    c.arrange(*this);
    const QStringList stops = split(c.stops);
    forms::Control* first = named(stops.front());
    ASSERT_NE(first, nullptr) << c.stops;
    EXPECT_EQ(tabRound(*first), stops);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TabOrderOfTheWindow,
    testing::Values(
        OrderCase{"browse_conductor_page1", [](TabOrderTest& t) { t.browse(1, 0); },
                  "SSTab3 HScroll1 Befehl1 Befehl7 Befehl5 Command2 Befehl2 Command1 Befehl6 Command7"},
        OrderCase{"browse_conductor_page2", [](TabOrderTest& t) { t.browse(1, 1); },
                  "SSTab3 HScroll1 Befehl1 Befehl7 Befehl5 Command2 Befehl2 Command1 Befehl6 Command7"},
        OrderCase{"browse_conductor_page3", [](TabOrderTest& t) { t.browse(1, 2); },
                  "SSTab3 Befehl3(1) Befehl3(2) HScroll1 Befehl1 Befehl7 Befehl5 Command2 Befehl2 Command1 "
                  "Befehl6 Command7"},
        OrderCase{"browse_busbar_page1", [](TabOrderTest& t) { t.browse(2, 0); },
                  "SSTab3 HScroll1 Befehl1 Befehl7 Befehl5 Command2 Befehl2 Command1 Befehl6 Command7"},
        OrderCase{"browse_busbar_page3", [](TabOrderTest& t) { t.browse(2, 2); },
                  "SSTab3 HScroll1 Befehl1 Befehl7 Befehl5 Command2 Befehl2 Command1 Befehl6 Command7"},
        OrderCase{"edit_conductor_page1", [](TabOrderTest& t) { t.edit(1, 1, 0); },
                  "Text1 Text2 Text11 Text3 Text4 SSTab3 Combo3 Combo2 Text5 Text6 Text7 Text13 Text12 Text67 "
                  "Text17 Befehl10 Befehl8"},
        OrderCase{"edit_conductor_page2", [](TabOrderTest& t) { t.edit(1, 1, 1); },
                  "Text1 Text2 Text11 Text3 Text4 SSTab3 Text14 Text8 Text9 Text10 Text16 Text24 Text30 "
                  "Text40 Text41 Text42 Text49 Text50 Text57 Text58 Text59 Text15 Text31 Text22(0) Text22(1) "
                  "Text22(2) Text22(3) Befehl10 Befehl8"},
        OrderCase{"edit_conductor_page3", [](TabOrderTest& t) { t.edit(1, 1, 2); },
                  "Text1 Text2 Text11 Text3 Text4 SSTab3 Text18 Text19 Text26 Text27 Text60 Text61 Text78 "
                  "Text79 Text80 Text81 Befehl3(1) Text20 Text21 Text28 Text29 Text82 Text83 Text84 Text85 "
                  "Text86 Text87 Befehl3(2) Befehl10 Befehl8"},
        OrderCase{"add_busbar_page1", [](TabOrderTest& t) { t.edit(2, 3, 0); },
                  "Text1 Text2 Text11 Text3 Text4 SSTab3 Combo3 Combo2 Text5 Text6 Text25 Text7 Text17 "
                  "Befehl9 Befehl8"},
        OrderCase{"add_busbar_page2", [](TabOrderTest& t) { t.edit(2, 3, 1); },
                  "Text1 Text2 Text11 Text3 Text4 SSTab3 Text15 Text31 Text22(0) Text22(1) Text22(2) "
                  "Text22(3) Befehl9 Befehl8"},
        OrderCase{"add_busbar_page3", [](TabOrderTest& t) { t.edit(2, 3, 2); },
                  "Text1 Text2 Text11 Text3 Text4 SSTab3 Text60 Text61 Text78 Text79 Text80 Befehl9 Befehl8"}),
    [](const testing::TestParamInfo<OrderCase>& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace zelvik::edit_test
