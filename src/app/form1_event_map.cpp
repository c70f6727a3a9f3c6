#include "app/form1_event_map.h"

#include "app/form1_handlers.h"

#include <functional>

// Which handler each control's event runs. Controls that are not named here
// (labels, panels, the search panel's boxes) run nothing; so do the three
// import items without a handler and the search-option items, which are never
// offered. The search button is bound although nothing ever shows it.
namespace zelvik::app {
namespace {

using namespace form1_handlers;

struct ClickBinding {
    const char* control;
    void (*handler)(Form1&);
};

struct KeyPressBinding {
    const char* control;
    void (*handler)(Form1&, std::int16_t&);
};

constexpr ClickBinding kClicks[] = {
    {"Combo1", &Combo1_Click},
    {"Command1", &Command1_Click},
    {"Command3", &Command3_Click},
    {"Command4", &Command4_Click},
    {"Command5", &Command5_Click},
    {"Command6", &Command6_Click},
    {"Command7", &Command7_Click},
    {"Befehl1", &Befehl1_Click},
    {"Befehl2", &Befehl2_Click},
    {"Befehl4", &Befehl4_Click},
    {"Befehl5", &Befehl5_Click},
    {"Befehl6", &Befehl6_Click},
    {"Befehl7", &Befehl7_Click},
    {"Befehl8", &Befehl8_Click},
    {"Befehl9", &Befehl9_Click},
    {"Befehl10", &Befehl10_Click},
    {"Befehl11", &Befehl11_Click},
    {"Command2", &Command2_Click},
    {"Combo2", &Combo2_Click},
    {"Combo3", &Combo3_Click},
    {"m_conductortables", &m_conductortables_Click},
    {"m_TBBtables", &m_TBBtables_Click},
    {"m_Import_Tab_Plendor65", &m_Import_Tab_Plendor65_Click},
    {"mSuchAccessSeildaten", &mSuchAccessSeildaten_Click},
    {"mPasswort_aendern", &mPasswort_aendern_Click},
    {"mPasswort_deactivate", &mPasswort_deactivate_Click},
    {"mPasswort_activate", &mPasswort_activate_Click},
    {"mDruckerauswahl", &mDruckerauswahl_Click},
    {"mDruckvorschau_aus", &mDruckvorschau_aus_Click},
    {"mDruckvorschau_ein", &mDruckvorschau_ein_Click},
    {"mVollbildaus", &mVollbildaus_Click},
    {"mVollbildein", &mVollbildein_Click},
    {"mFirmenlogo_ausgeben", &mFirmenlogo_ausgeben_Click},
    {"mFirmenlogo_nicht_ausgeben", &mFirmenlogo_nicht_ausgeben_Click},
    {"mFirmenlogo_anzeigen", &mFirmenlogo_anzeigen_Click},
    {"m_userinterface_english", &m_userinterface_english_Click},
    {"m_userinterface_german", &m_userinterface_german_Click},
    {"m_printer_german", &m_printer_german_Click},
    {"m_printer_english", &m_printer_english_Click},
    {"m_sprachwahlprogrammstart", &m_sprachwahlprogrammstart_Click},
    {"muserbook", &muserbook_Click},
    {"mshortdescription", &mshortdescription_Click},
    {"mInfo1", &mInfo1_Click},
    {"mBeenden", &mBeenden_Click},
};

constexpr KeyPressBinding kKeyPresses[] = {
    {"Command2", &Command2_KeyPress},
    {"Combo2", &Combo2_KeyPress},
    {"Combo3", &Combo3_KeyPress},
};

// The single input boxes with key handling: all of the header and the data sheet but Text2 and Text17.
constexpr const char* kInputBoxesWithKeyPress[] = {
    "Text1", "Text11", "Text3", "Text4", "Text5", "Text6", "Text25", "Text7",
    "Text13", "Text12", "Text67", "Text14", "Text8", "Text9", "Text10", "Text16",
    "Text24", "Text30", "Text40", "Text41", "Text42", "Text49", "Text50", "Text57",
    "Text58", "Text59", "Text15", "Text31", "Text18", "Text19", "Text26", "Text27",
    "Text20", "Text21", "Text28", "Text29", "Text60", "Text61", "Text78", "Text79",
    "Text80", "Text81", "Text82", "Text83", "Text84", "Text85", "Text86", "Text87",
};

void bindClick(forms::Control& control, std::function<void()> handler) {
    if (auto* button = dynamic_cast<forms::CommandButton*>(&control))
        button->onClick = std::move(handler);
    else if (auto* list = dynamic_cast<forms::ComboBox*>(&control))
        list->onClick = std::move(handler);
    else if (auto* option = dynamic_cast<forms::OptionButton*>(&control))
        option->onClick = std::move(handler);
    else if (auto* item = dynamic_cast<forms::MenuItem*>(&control))
        item->onClick = std::move(handler);
}

void bindKeyPress(forms::Control& control, std::function<void(std::int16_t&)> handler) {
    if (auto* button = dynamic_cast<forms::CommandButton*>(&control))
        button->onKeyPress = std::move(handler);
    else if (auto* list = dynamic_cast<forms::ComboBox*>(&control))
        list->onKeyPress = std::move(handler);
    else if (auto* box = dynamic_cast<forms::TextBox*>(&control))
        box->onKeyPress = std::move(handler);
}

}  // namespace

void bindForm1Events(Form1& form) {
    form.onLoad = [&form] { Form_Load(form); };
    form.onActivate = [&form] { Form_Activate(form); };
    form.onResize = [&form] { Form_Resize(form); };
    form.onUnload = [&form](std::int16_t& cancel) { Form_Unload(form, cancel); };

    for (const ClickBinding& binding : kClicks)
        bindClick(*form.findControl(QString::fromLatin1(binding.control)), [&form, binding] { binding.handler(form); });
    for (const KeyPressBinding& binding : kKeyPresses) {
        bindKeyPress(*form.findControl(QString::fromLatin1(binding.control)),
                     [&form, binding](std::int16_t& key) { binding.handler(form, key); });
    }
    for (const char* name : kInputBoxesWithKeyPress) {
        auto& box = form.controlAs<forms::TextBox>(QString::fromLatin1(name));
        box.onKeyPress = [&form, &box](std::int16_t& key) { InputBox_KeyPress(form, box, key); };
    }
    for (const int index : form.Text22.indices())
        form.Text22(index).onKeyPress = [&form, index](std::int16_t& key) {
            Text22_KeyPress(form, static_cast<std::int16_t>(index), key);
        };
    for (int index = 1; index <= 63; ++index)
        form.Option1(index).onClick = [&form, index] { Option1_Click(form, static_cast<std::int16_t>(index)); };
    for (const int index : form.Befehl3.indices())
        form.Befehl3(index).onClick = [&form, index] { Befehl3_Click(form, static_cast<std::int16_t>(index)); };
    form.HScroll1.onChange = [&form] { HScroll1_Change(form); };
}

void installForm1Events() { form1Slot().setPreparation(bindForm1Events); }

}  // namespace zelvik::app
