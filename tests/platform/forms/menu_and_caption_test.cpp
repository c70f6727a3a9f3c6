#include "test_form.h"

#include "platform/forms/form_window.h"

#include <QAction>
#include <QImage>
#include <QKeySequence>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>

namespace zelvik::forms_test {
namespace {

struct MenuCase {
    const char* what;
    std::function<void(TestForm&)> arrange;
    std::function<forms::MenuItem&(TestForm&)> item;
    bool runs;
};

void PrintTo(const MenuCase& c, std::ostream* os) { *os << c.what; }

class MenuChoiceTest : public testing::TestWithParam<MenuCase> {};

TEST_P(MenuChoiceTest, OnlyALeafWhoseEveryLevelIsShownAndEnabledRuns) {
    const MenuCase& c = GetParam();
    TestForm form;
    form.show();
    c.arrange(form);
    forms::MenuItem& item = c.item(form);
    int clicks = 0;
    item.onClick = [&] { ++clicks; };

    EXPECT_EQ(refused([&] { item.userChoose(); }), !c.runs);
    EXPECT_EQ(clicks, c.runs ? 1 : 0);
}

const auto openItem = [](TestForm& f) -> forms::MenuItem& { return f.open; };
const auto firstItem = [](TestForm& f) -> forms::MenuItem& { return f.first; };

INSTANTIATE_TEST_SUITE_P(
    Cases, MenuChoiceTest,
    testing::Values(MenuCase{"an enabled item", [](auto&) {}, openItem, true},
                    MenuCase{"an item four levels deep", [](auto&) {}, firstItem, true},
                    MenuCase{"a disabled item", [](auto& f) { f.open.setEnabled(false); }, openItem, false},
                    MenuCase{"a hidden item", [](auto& f) { f.open.setVisible(false); }, openItem, false},
                    MenuCase{"under a disabled submenu", [](auto& f) { f.recent.setEnabled(false); }, firstItem,
                             false},
                    MenuCase{"under a hidden menu", [](auto& f) { f.file.setVisible(false); }, openItem, false},
                    MenuCase{"a separator", [](auto&) {}, [](TestForm& f) -> forms::MenuItem& { return f.rule; },
                             false},
                    MenuCase{"an item that opens a submenu", [](auto&) {},
                             [](TestForm& f) -> forms::MenuItem& { return f.recent; }, false}),
    [](const testing::TestParamInfo<MenuCase>& info) { return "case" + std::to_string(info.index); });

TEST(MenuMirror, TheMenuBarShowsCheckMarksStatesAndSeparators) {
    TestForm form;
    form.show();
    form.open.setChecked(true);
    form.first.setEnabled(false);
    QMenuBar* bar = form.window()->menuBar();
    ASSERT_EQ(bar->actions().size(), 1);
    QAction* fileAction = bar->actions().first();
    EXPECT_EQ(fileAction->text(), QStringLiteral("&File"));
    const QList<QAction*> items = fileAction->menu()->actions();
    ASSERT_EQ(items.size(), 3);
    EXPECT_TRUE(items[0]->isChecked());
    EXPECT_TRUE(items[1]->isSeparator());
    EXPECT_FALSE(items[2]->menu()->actions().first()->isEnabled());
    form.open.setChecked(false);
    EXPECT_FALSE(items[0]->isChecked());
}

// A separator is a line and nothing else: a text would make the style draw a
// labelled section with a "-" at its left end.
TEST(MenuMirror, ASeparatorCarriesNoTextWhileItsCaptionStaysDash) {
    TestForm form;
    form.show();
    QAction* rule = form.window()->menuBar()->actions().first()->menu()->actions().at(1);
    ASSERT_TRUE(rule->isSeparator());
    EXPECT_TRUE(rule->text().isEmpty());
    EXPECT_EQ(form.rule.caption(), QStringLiteral("-"));

    form.rule.setCaption(QStringLiteral("Rule"));
    EXPECT_FALSE(rule->isSeparator());
    EXPECT_EQ(rule->text(), QStringLiteral("Rule"));
    form.rule.setCaption(QStringLiteral("-"));
    EXPECT_TRUE(rule->isSeparator());
    EXPECT_TRUE(rule->text().isEmpty());
}

struct AccessKeyCase {
    const char* caption;
    QKeySequence accessKey;
};

class ButtonAccessKeyTest : public testing::TestWithParam<AccessKeyCase> {};

// "&" marks the access key of a button, "&&" shows a single "&".
TEST_P(ButtonAccessKeyTest, AnAmpersandMarksTheAccessKey) {
    TestForm form;
    form.show();
    form.button.setCaption(QString::fromUtf8(GetParam().caption));
    auto* button = static_cast<QPushButton*>(form.button.widget());
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(QKeySequence::mnemonic(button->text()), GetParam().accessKey);
    EXPECT_EQ(form.button.caption(), QString::fromUtf8(GetParam().caption));
}

INSTANTIATE_TEST_SUITE_P(Cases, ButtonAccessKeyTest,
                         testing::Values(AccessKeyCase{"-über&geben", QKeySequence(Qt::ALT | Qt::Key_G)},
                                         AccessKeyCase{"ändern && hinzufügen", QKeySequence()},
                                         AccessKeyCase{"Tabellen-Auswahl", QKeySequence()},
                                         AccessKeyCase{"A&bbrechen", QKeySequence(Qt::ALT | Qt::Key_B)}));

QImage drawn(QWidget& widget) { return widget.grab().toImage(); }

TEST(LabelCaption, ALabelShowsItsAmpersandsLiterally) {
    TestForm form;
    form.show();
    form.label.setBackStyle(forms::BackStyle::Opaque);
    form.label.setCaption(QStringLiteral("A&B"));
    const QImage withOne = drawn(*form.label.widget());
    form.label.setCaption(QStringLiteral("A&&B"));
    const QImage withTwo = drawn(*form.label.widget());

    QImage literal(withOne.size(), withOne.format());
    literal.fill(forms::toQColor(form.label.backColor()));
    QPainter painter(&literal);
    painter.setFont(forms::toQFont(form.label.font()));
    painter.setPen(forms::toQColor(form.label.foreColor()));
    painter.drawText(literal.rect(), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, QStringLiteral("A&B"));
    painter.end();

    EXPECT_EQ(withOne, literal);
    EXPECT_NE(withOne, withTwo);
}

TEST(LabelCaption, TheSymbolFaceShowsGreekLettersButKeepsTheCaption) {
    EXPECT_EQ(forms::symbolFaceText(QStringLiteral("W")), QStringLiteral("Ω"));
    EXPECT_EQ(forms::symbolFaceText(QStringLiteral("abW1")), QStringLiteral("αβΩ1"));
    TestForm form;
    form.label.setFont({QStringLiteral("Symbol"), 11.25, true});
    form.label.setCaption(QStringLiteral("W"));
    EXPECT_EQ(form.label.caption(), QStringLiteral("W"));
}

}  // namespace
}  // namespace zelvik::forms_test
