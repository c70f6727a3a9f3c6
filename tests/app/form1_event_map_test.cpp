#include "app/form1_event_map.h"

#include "main_window/form1.h"
#include "platform/forms/form_manager.h"
#include "platform/forms/form_slot.h"

#include <gtest/gtest.h>

namespace zelvik {
namespace {

// The window alone binds nothing; the event map gives it exactly the handlers it has.
TEST(Form1EventMap, TheBareWindowRunsNoHandler) {
    forms::FormSlot<Form1> slot;
    const Form1& w = slot();
    EXPECT_FALSE(w.Command1.onClick);
    EXPECT_FALSE(w.HScroll1.onChange);
    EXPECT_FALSE(w.onLoad);
    slot.reset();
    forms::collectRetiredForms();
}

TEST(Form1EventMap, BindsHandlersWhereTheWindowHasThem) {
    forms::FormSlot<Form1> slot;
    slot.setPreparation(app::bindForm1Events);
    Form1& w = slot();
    for (const forms::CommandButton* button : {&w.Command1, &w.Command2, &w.Command3, &w.Command4, &w.Command5,
                                               &w.Command6, &w.Command7, &w.Befehl1, &w.Befehl2, &w.Befehl5,
                                               &w.Befehl6, &w.Befehl7, &w.Befehl8, &w.Befehl9, &w.Befehl10,
                                               &w.Befehl4, &w.Befehl11, &w.Befehl3(1), &w.Befehl3(2)})
        EXPECT_TRUE(button->onClick) << button->displayName().toStdString();
    EXPECT_TRUE(w.Command2.onKeyPress);
    for (int index = 1; index <= 63; ++index)
        EXPECT_TRUE(w.Option1(index).onClick) << index;
    EXPECT_FALSE(w.Option1(0).onClick);
    for (const forms::ComboBox* list : {&w.Combo1, &w.Combo2, &w.Combo3})
        EXPECT_TRUE(list->onClick) << list->name().toStdString();
    EXPECT_TRUE(w.Combo2.onKeyPress && w.Combo3.onKeyPress);
    EXPECT_FALSE(w.Combo1.onKeyPress);
    EXPECT_TRUE(w.HScroll1.onChange);

    int boxesWithKeys = 0;
    for (const forms::Control* control : w.controls()) {
        const auto* box = dynamic_cast<const forms::TextBox*>(control);
        if (box != nullptr && box->onKeyPress)
            ++boxesWithKeys;
    }
    EXPECT_EQ(boxesWithKeys, 48 + 4);
    EXPECT_FALSE(w.Text2.onKeyPress);
    EXPECT_FALSE(w.Text17.onKeyPress);
    EXPECT_FALSE(w.Text33.onKeyPress);

    for (const char* item : {"m_Import_Tab_Plendor80", "m_Import_Leiter_Plendor80", "m_Import_Leiter_Plendor65",
                             "mIn_akt_tab", "mSuchabfrage_einfach", "mSuchabfrage_erweitert"})
        EXPECT_FALSE(w.controlAs<forms::MenuItem>(QString::fromLatin1(item)).onClick) << item;
    for (const char* item : {"m_conductortables", "m_Import_Tab_Plendor65", "mVollbildein", "mInfo1", "mBeenden"})
        EXPECT_TRUE(w.controlAs<forms::MenuItem>(QString::fromLatin1(item)).onClick) << item;
    slot.reset();
    forms::collectRetiredForms();
}

}  // namespace
}  // namespace zelvik
