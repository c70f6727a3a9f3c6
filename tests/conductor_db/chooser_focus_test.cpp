#include "conductor_db/browse_fixture.h"

#include "conductor_db/new_table_dialog.h"
#include "conductor_db/table_chooser_listing.h"
#include "main_window/form1_tab_order.h"
#include "platform/forms/form_window.h"
#include "support/scripted_modal_loop.h"

#include <QApplication>
#include <QTest>

// Each time the table chooser comes up the focus stands on what the user
// sees there: its first table button, else its next Tab stop.
namespace zelvik::browse_test {
namespace {

void press(forms::Control& control, Qt::Key key) {
    control.setFocus();
    QTest::keyClick(control.widget(), key);
}

void showATable() { press(form1().Option1(2), Qt::Key_Space); }

void hideTheTableButtons() {
    for (int index = 1; index <= conductor_db::kChooserButtons; ++index) form1().Option1(index).setVisible(false);
}

// The new-table window, closed by `button` after `name` was typed.
void newTableWindow(const QString& name, forms::CommandButton Form6::*button) {
    testing::ScriptedModalLoop loop;
    loop.whileOpen = [&](forms::Form& form) {
        auto& dialog = dynamic_cast<Form6&>(form);
        if (!name.isEmpty()) dialog.Text17.userType(name);
        (dialog.*button).userClick();
    };
    press(form1().Command3, Qt::Key_Space);
    EXPECT_EQ(loop.runs, 1);
}

QImage pictureOf(const forms::Control& control) { return control.widget()->grab().toImage(); }

class ChooserFocus : public BrowseTest {
protected:
    void SetUp() override {
        BrowseTest::SetUp();
        showChooser();
        QApplication::setActiveWindow(window().window());
    }
};

struct ChooserCase {
    const char* what;
    std::function<void()> act;
    forms::Control& (*focused)(Form1&);
};

void PrintTo(const ChooserCase& c, std::ostream* os) { *os << c.what; }

class ChooserShown : public ChooserFocus, public ::testing::WithParamInterface<ChooserCase> {};

forms::Control& firstTableButton(Form1& f) { return f.Option1(1); }
forms::Control& tableList(Form1& f) { return f.Combo1; }
forms::Control& newTableButton(Form1& f) { return f.Command3; }

TEST_P(ChooserShown, TheFocusGoesToWhatTheChooserShowsFirst) {
    const ChooserCase& c = GetParam();
    c.act();
    ASSERT_TRUE(window().Picture1.visible());
    forms::Control& expected = c.focused(window());
    EXPECT_EQ(window().activeControl(), &expected) << window().activeControl()->displayName().toStdString();
    EXPECT_EQ(QApplication::focusWidget(), expected.widget());
    EXPECT_TRUE(expected.widget()->isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ChooserShown,
    ::testing::Values(
        ChooserCase{"tabellen_auswahl_by_key", [] {
                        showATable();
                        press(form1().Command1, Qt::Key_Space);
                    },
                    firstTableButton},
        ChooserCase{"tabellen_auswahl_by_mouse", [] {
                        showATable();
                        QTest::mouseClick(form1().Command1.widget(), Qt::LeftButton);
                    },
                    firstTableButton},
        ChooserCase{"after_the_new_table_window_cancelled",
                    [] { newTableWindow(QString(), &Form6::Befehl8); }, firstTableButton},
        ChooserCase{"after_a_new_table", [] { newTableWindow(QStringLiteral("NEU"), &Form6::Befehl11); },
                    firstTableButton},
        ChooserCase{"after_a_table_deletion", [] {
                        RecordedBoxes yes;
                        press(form1().Command4, Qt::Key_Space);
                        press(form1().Option1(2), Qt::Key_Space);
                        press(form1().Command6, Qt::Key_Space);
                        ASSERT_EQ(yes.shown.size(), 1u);
                    },
                    firstTableButton},
        ChooserCase{"after_leaving_the_deletion_mode", [] {
                        press(form1().Command4, Qt::Key_Space);
                        press(form1().Option1(2), Qt::Key_Space);
                        press(form1().Command5, Qt::Key_Space);
                    },
                    firstTableButton},
        ChooserCase{"no_table_button_the_list_of_further_tables", [] {
                        showATable();
                        hideTheTableButtons();
                        form1().Combo1.setVisible(true);
                        press(form1().Command1, Qt::Key_Space);
                    },
                    tableList},
        ChooserCase{"nothing_listed_the_new_table_button", [] {
                        showATable();
                        hideTheTableButtons();
                        press(form1().Command1, Qt::Key_Space);
                    },
                    newTableButton}),
    [](const ::testing::TestParamInfo<ChooserCase>& info) { return std::string(info.param.what); });

// Where the chooser is not in front, or the window not shown, asking for the
// chooser's focus leaves the focus where it is.
TEST_F(ChooserFocus, TheChooserTakesNoFocusWhereItIsNotInFront) {
    showATable();
    ASSERT_FALSE(window().Picture1.visible());
    window().HScroll1.setFocus();
    focusTableChooser(window());
    EXPECT_EQ(window().activeControl(), &window().HScroll1);
    EXPECT_EQ(QApplication::focusWidget(), window().HScroll1.widget());

    window().hide();
    window().Picture1.setVisible(true);
    focusTableChooser(window());
    EXPECT_EQ(window().activeControl(), &window().HScroll1);
}

// The mark on the table button is the one a Tab brings.
TEST_F(ChooserFocus, TheTableButtonShowsTheMarkATabBrings) {
    showATable();
    press(window().Command1, Qt::Key_Space);
    const QImage shown = pictureOf(window().Option1(1));

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
    const QImage unmarked = pictureOf(window().Option1(1));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(window().activeControl(), &window().Option1(1));

    EXPECT_EQ(shown, pictureOf(window().Option1(1)));
    EXPECT_NE(shown, unmarked);
}

}  // namespace
}  // namespace zelvik::browse_test
