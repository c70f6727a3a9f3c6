#include "browse_fixture.h"

#include "platform/forms/mirror_widgets.h"

#include <QApplication>
#include <QTest>
#include <QWheelEvent>

#include <memory>

// The record scroll bar as a keyboard user meets it in the main window: Tab
// or a click gives it the focus, and each key shows the record it moves to.
namespace zelvik::browse_test {
namespace {

const QString kTwelveTable = QStringLiteral("ZWOELF");

class RecordScrollKeys : public BrowseTest {
protected:
    void SetUp() override {
        BrowseTest::SetUp();
        {
            db::Database database = db::Database::open(databasePath());
            conductor_db::createSeiltabelle(database, kTwelveTable);
            std::vector<Record> twelve;
            for (int n = 1; n <= 12; ++n)
                twelve.push_back({{"Bezeichnung1", QStringLiteral("R%1").arg(n, 2, 10, QLatin1Char('0'))},
                                  {"Seilquerschnitt", float(10 * n)}});
            addRecords(database, kTwelveTable, twelve);
        }
        showRecord(kTwelveTable, 1, 0);
        QApplication::setActiveWindow(window().HScroll1.widget()->window());
    }

    static QWidget* bar() { return window().HScroll1.widget(); }

    // The record shown, by its designation and the counter.
    static void expectShown(int number) {
        EXPECT_EQ(window().Bezeichnung1.caption(), QStringLiteral("R%1").arg(number, 2, 10, QLatin1Char('0')));
        EXPECT_EQ(window().Bezeichnung20(0).caption(), QString::number(number));
        EXPECT_EQ(window().HScroll1.value(), number - 1);
    }

    // The control before the bar in the window's tab order that can take the focus.
    static forms::Control& beforeBar() {
        const std::vector<forms::Control*>& order = window().tabOrder();
        auto at = std::find(order.begin(), order.end(), &window().HScroll1);
        while (at != order.begin()) {
            --at;
            if ((*at)->canTakeFocus() && (*at)->widget() != nullptr) return **at;
        }
        ADD_FAILURE() << "no control before the bar takes the focus";
        return window().HScroll1;
    }
};

TEST_F(RecordScrollKeys, TabReachesTheBarAndEachKeyShowsTheRecordItMovesTo) {
    forms::Control& before = beforeBar();
    before.setFocus();
    QTest::keyClick(before.widget(), Qt::Key_Tab);
    ASSERT_EQ(window().activeControl(), &window().HScroll1);
    ASSERT_TRUE(bar()->hasFocus());
    expectShown(1);

    struct Step {
        Qt::Key key;
        int shown;
    };
    // Small change 1, large change 10.
    const Step steps[] = {{Qt::Key_Right, 2},    {Qt::Key_Right, 3}, {Qt::Key_Left, 2},   {Qt::Key_PageDown, 12},
                          {Qt::Key_PageUp, 2},   {Qt::Key_End, 12},  {Qt::Key_Right, 12}, {Qt::Key_Home, 1},
                          {Qt::Key_PageDown, 11}, {Qt::Key_Left, 10}};
    for (const Step& step : steps) {
        const std::unique_ptr<char[]> keyName(QTest::toString(step.key));
        SCOPED_TRACE(keyName.get());
        QTest::keyClick(bar(), step.key);
        expectShown(step.shown);
        EXPECT_EQ(core::state().Datensatzposition, step.shown - 1);
    }
}

TEST_F(RecordScrollKeys, AClickOnTheBarGivesItTheFocusForTheKeys) {
    window().Command1.setFocus();
    const QRect thumb = static_cast<forms::ScrollWidget*>(bar())->partRect(QStyle::SC_ScrollBarSlider);
    QTest::mouseClick(bar(), Qt::LeftButton, Qt::NoModifier, thumb.center());
    EXPECT_EQ(window().activeControl(), &window().HScroll1);
    EXPECT_TRUE(bar()->hasFocus());
    QTest::keyClick(bar(), Qt::Key_End);
    expectShown(12);
}

void turnWheel(QWidget& widget, int turn) {
    QWheelEvent event(QPointF(5, 5), widget.mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, turn), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&widget, &event);
}

// A wheel notch is 120 eighths of a degree; a touchpad sends smaller steps.
TEST_F(RecordScrollKeys, OneWheelNotchLeafsOneRecord) {
    const std::pair<int, int> turns[] = {{-120, 2}, {-120, 3}, {120, 2}, {-40, 2}, {-40, 2}, {-40, 3}, {60, 3},
                                         {60, 2}};
    for (const auto& [turn, shown] : turns) {
        SCOPED_TRACE(turn);
        turnWheel(*bar(), turn);
        expectShown(shown);
    }
}

}  // namespace
}  // namespace zelvik::browse_test
