#include "test_form.h"

#include "platform/forms/form_manager.h"
#include "platform/forms/form_slot.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <chrono>
#include <ctime>

namespace zelvik::forms_test {
namespace {

using namespace std::chrono_literals;

std::chrono::milliseconds processorTime() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::seconds(now.tv_sec) +
                                                                 std::chrono::nanoseconds(now.tv_nsec));
}

class CountedForm : public TestForm {
public:
    CountedForm() : TestForm(QStringLiteral("CountedForm")) { ++living; }
    ~CountedForm() override { --living; }
    static inline int living = 0;
};

// Shows the slot's window modally under the Qt loop, waits `idle` and unloads
// it from a timer; returns the processor time the process used meanwhile.
std::chrono::milliseconds modalShowFor(forms::FormSlot<CountedForm>& slot, std::chrono::milliseconds idle) {
    std::chrono::milliseconds used{};
    std::chrono::milliseconds start{};
    QTimer::singleShot(0, [&start] { start = processorTime(); });
    QTimer::singleShot(idle, [&] {
        used = processorTime() - start;
        slot.unload();
    });
    slot().show(forms::ShowMode::Modal);
    return used;
}

// The toolkit's own modal loop instead of the test's guard against unscripted windows.
class IdleModalWindow : public ::testing::Test {
protected:
    IdleModalWindow() : previous_(forms::installModalLoop(nullptr)) {}
    ~IdleModalWindow() override { forms::installModalLoop(previous_); }

private:
    forms::ModalLoop* previous_;
};

void runPendingEvents() {
    QEventLoop loop;
    QTimer::singleShot(50ms, &loop, &QEventLoop::quit);
    loop.exec();
}

TEST_F(IdleModalWindow, AWindowOpenedTheSecondTimeLeavesTheProcessorIdle) {
    forms::FormSlot<CountedForm> slot;
    modalShowFor(slot, 10ms);
    // The second opening retires the first window while the new one is shown.
    EXPECT_LT(modalShowFor(slot, 2000ms), 50ms);
    EXPECT_EQ(CountedForm::living, 2);

    runPendingEvents();
    EXPECT_EQ(CountedForm::living, 1) << "the retired window is let go once no modal show holds it";
    slot.reset();
    forms::collectRetiredForms();
    EXPECT_EQ(CountedForm::living, 0);
}

// A handler of a window retired during a modal show may still run below that show.
TEST_F(IdleModalWindow, AWindowRetiredDuringAModalShowIsKeptUntilTheShowEnds) {
    forms::FormSlot<CountedForm> inner;
    TestForm outer(QStringLiteral("Outer"));
    inner();
    int livingWhileOuterShown = -1;
    QTimer::singleShot(0, [&] {
        inner.unload();
        inner();
        QTimer::singleShot(20ms, [&] {
            livingWhileOuterShown = CountedForm::living;
            outer.unload();
        });
    });
    outer.show(forms::ShowMode::Modal);
    EXPECT_EQ(livingWhileOuterShown, 2);
    runPendingEvents();
    EXPECT_EQ(CountedForm::living, 1);
    inner.reset();
    forms::collectRetiredForms();
}

}  // namespace
}  // namespace zelvik::forms_test
