#include "test_form.h"

#include "platform/forms/form_dump.h"
#include "platform/forms/form_manager.h"
#include "platform/forms/form_slot.h"
#include "platform/system/system_services.h"
#include "support/scripted_modal_loop.h"

#include <QStringList>

namespace zelvik::forms_test {
namespace {

// Records the window events of forms as "Name.Event".
class EventLog {
public:
    void watch(forms::Form& form) {
        const QString name = form.name();
        form.onLoad = [this, name] { events << name + QStringLiteral(".Load"); };
        form.onActivate = [this, name] { events << name + QStringLiteral(".Activate"); };
        form.onDeactivate = [this, name] { events << name + QStringLiteral(".Deactivate"); };
        form.onResize = [this, name] { events << name + QStringLiteral(".Resize"); };
        form.onQueryUnload = [this, name](std::int16_t& cancel, std::int16_t mode) {
            events << name + QStringLiteral(".QueryUnload(%1)").arg(mode);
            cancel = cancelQuery ? -1 : 0;
        };
        form.onUnload = [this, name](std::int16_t& cancel) {
            events << name + QStringLiteral(".Unload");
            cancel = cancelUnload ? -1 : 0;
        };
    }
    QStringList take() { return std::exchange(events, {}); }

    QStringList events;
    bool cancelQuery = false;
    bool cancelUnload = false;
};

using zelvik::testing::ScriptedModalLoop;

TEST(FormLifecycle, LoadShowAndUnloadFireTheirEventsInOrder) {
    EventLog log;
    TestForm form;
    log.watch(form);

    form.load();
    form.load();
    form.show();
    form.show();
    EXPECT_EQ(log.take(), (QStringList{"TestForm.Load", "TestForm.Resize", "TestForm.Activate"}));

    log.cancelQuery = true;
    EXPECT_FALSE(form.unload());
    log.cancelQuery = false;
    log.cancelUnload = true;
    form.userClose();
    EXPECT_TRUE(form.isLoaded());
    log.cancelUnload = false;
    EXPECT_TRUE(form.unload());
    EXPECT_FALSE(form.isLoaded());
    EXPECT_FALSE(form.visible());
    EXPECT_EQ(log.take(), (QStringList{"TestForm.QueryUnload(1)", "TestForm.QueryUnload(0)", "TestForm.Unload",
                                       "TestForm.QueryUnload(1)", "TestForm.Unload"}));
}

TEST(FormLifecycle, ResizeFiresOnARealChangeOfSizeOrState) {
    EventLog log;
    TestForm form;
    log.watch(form);
    form.show();
    log.take();

    form.move(100, 100, 9000, 6000);
    form.setLeft(0);
    EXPECT_EQ(log.take(), QStringList{});
    form.setWidth(9100);
    form.setWindowState(forms::WindowState::Maximized);
    form.setWindowState(forms::WindowState::Maximized);
    EXPECT_EQ(log.take(), (QStringList{"TestForm.Resize", "TestForm.Resize"}));

    const QSize screen = system::services().screenSizeTwips();
    EXPECT_EQ(form.width(), screen.width());
    EXPECT_EQ(form.height(), screen.height());
    EXPECT_EQ(errorNumberOf([&] { form.setLeft(10); }), 384);
    form.setWindowState(forms::WindowState::Normal);
    EXPECT_EQ(form.width(), 9100);
    EXPECT_EQ(form.left(), 0);
}

TEST(FormLifecycle, InnerSizeIsTheOuterSizeLessFrameCaptionAndMenuBar) {
    TestForm form;
    form.move(0, 0, 20490, 11520);
    const forms::FrameMetrics frame = forms::frameMetrics(forms::FormBorder::Sizable);
    EXPECT_EQ(form.scaleWidth(), 20490 - 2 * frame.border);
    EXPECT_EQ(form.scaleHeight(), 11520 - frame.caption - 2 * frame.border - forms::kMenuBarTwips);
    form.setClientSize(8535, 2325);
    EXPECT_EQ(form.scaleWidth(), 8535);
    EXPECT_EQ(form.scaleHeight(), 2325);
}

TEST(FormLifecycle, AFractionalPositionIsKeptUntilThatEdgeMovesAgain) {
    TestForm form;
    form.move(0, 0, 4695, 9045);
    form.setExactLeft(7997.5);
    form.setExactTop(1537.25);
    EXPECT_EQ(form.exactLeft(), 7997.5);
    EXPECT_EQ(form.exactTop(), 1537.25);
    EXPECT_EQ(form.left(), 7998);
    EXPECT_EQ(form.top(), 1537);
    EXPECT_TRUE(forms::dumpForm(form).front().contains(QStringLiteral("left=7997.5 top=1537.25 width=4695")))
        << forms::dumpForm(form).front().toStdString();

    form.setWidth(5000);
    form.setClientSize(4605, 8610);
    EXPECT_EQ(form.exactLeft(), 7997.5);
    form.setTop(100);
    EXPECT_EQ(form.exactLeft(), 7997.5);
    EXPECT_EQ(form.exactTop(), 100.0);
    form.move(10, 20, 4695, 9045);
    EXPECT_EQ(form.exactLeft(), 10.0);

    form.setExactLeft(-0.5);
    form.setWindowState(forms::WindowState::Maximized);
    EXPECT_EQ(form.exactLeft(), 0.0);
    form.setWindowState(forms::WindowState::Normal);
    EXPECT_EQ(form.exactLeft(), -0.5);
}

TEST(ModalShow, TheCodeAfterTheShowRunsWhenTheWindowIsClosed) {
    EventLog log;
    TestForm owner(QStringLiteral("Owner"));
    TestForm dialog(QStringLiteral("Dialog"));
    log.watch(owner);
    log.watch(dialog);
    owner.show();
    log.take();
    ScriptedModalLoop loop;
    loop.whileOpen = [&](forms::Form& shown) {
        log.events << QStringLiteral("user acts on ") + shown.name();
        EXPECT_EQ(forms::modalForm(), &dialog);
        EXPECT_TRUE(refused([&] { owner.button.userClick(); }));
        dialog.button.onClick = [&] { dialog.unload(); };
        dialog.button.userClick();
    };

    dialog.show(forms::ShowMode::Modal);
    log.events << QStringLiteral("after the show");

    EXPECT_EQ(log.take(), (QStringList{"Dialog.Load", "Dialog.Resize", "Owner.Deactivate", "Dialog.Activate",
                                       "user acts on Dialog", "Dialog.QueryUnload(1)", "Dialog.Unload",
                                       "Owner.Activate", "after the show"}));
    EXPECT_EQ(forms::modalForm(), nullptr);
    EXPECT_EQ(forms::activeForm(), &owner);
}

TEST(ModalShow, AShownWindowCannotBeShownModally) {
    TestForm form;
    ScriptedModalLoop loop;
    form.show();
    EXPECT_EQ(errorNumberOf([&] { form.show(forms::ShowMode::Modal); }), 400);
    EXPECT_EQ(loop.runs, 0);
}

TEST(ModalShow, HidingTheWindowEndsTheModalShowToo) {
    TestForm owner(QStringLiteral("Owner"));
    TestForm dialog(QStringLiteral("Dialog"));
    owner.show();
    ScriptedModalLoop loop;
    loop.whileOpen = [](forms::Form& shown) { shown.hide(); };
    dialog.show(forms::ShowMode::Modal);
    EXPECT_TRUE(dialog.isLoaded());
    EXPECT_FALSE(dialog.visible());
    EXPECT_EQ(forms::activeForm(), &owner);
}

class SlotForm : public TestForm {
public:
    SlotForm() : TestForm(QStringLiteral("SlotForm")) {
        ++created;
        onLoad = [] { ++loads; };
    }
    static inline int created = 0;
    static inline int loads = 0;
};

TEST(FormSlotTest, AReferenceAfterAnUnloadMakesTheWindowAnewWithItsDesign) {
    forms::FormSlot<SlotForm> slot;
    SlotForm::created = 0;
    SlotForm::loads = 0;
    EXPECT_EQ(slot.loaded(), nullptr);
    slot().box.setText(QStringLiteral("changed"));
    slot().box.setText(QStringLiteral("changed twice"));
    EXPECT_EQ(SlotForm::created, 1);
    EXPECT_EQ(SlotForm::loads, 1);
    EXPECT_TRUE(slot.unload());
    EXPECT_EQ(slot.loaded(), nullptr);
    EXPECT_TRUE(slot.unload());
    EXPECT_EQ(slot().box.text(), QString());
    EXPECT_EQ(SlotForm::created, 2);
    EXPECT_EQ(SlotForm::loads, 2);
    slot.reset();
    forms::collectRetiredForms();
}

// A slot that has ended is no longer asked to let go of its window.
TEST(FormSlotTest, DiscardingAllFormsReachesOnlyTheSlotsStillThere) {
    int resets = 0;
    const int ended = forms::detail::registerSlotReset([&resets] { ++resets; });
    forms::detail::unregisterSlotReset(ended);
    {
        forms::FormSlot<SlotForm> shortLived;
        shortLived();
    }
    forms::FormSlot<SlotForm> living;
    living();
    forms::discardAllForms();
    EXPECT_EQ(resets, 0);
    EXPECT_EQ(living.loaded(), nullptr);
}

// Handlers bound by the preparation must already run for the load of every new instance.
TEST(FormSlotTest, ThePreparationRunsOnEveryNewInstanceBeforeItsLoad) {
    forms::FormSlot<SlotForm> slot;
    int preparedLoads = 0;
    slot.setPreparation([&preparedLoads](SlotForm& form) { form.onLoad = [&preparedLoads] { ++preparedLoads; }; });
    slot();
    slot();
    EXPECT_EQ(preparedLoads, 1);
    EXPECT_TRUE(slot.unload());
    slot();
    EXPECT_EQ(preparedLoads, 2);
    slot.reset();
    forms::collectRetiredForms();
}

}  // namespace
}  // namespace zelvik::forms_test
