/*
 * Connects the events of the main window and its controls to Form1's methods. Single controls are
 * listed by name beside a member function pointer, while control arrays and input boxes are wired
 * in loops whose lambdas pass the index or the box to one shared handler. bindEventHandlers()
 * looks controls up by name, so they must all have been created and named before it runs. The
 * stored lambdas hold the form's this pointer and must not be called once the form is gone.
 */
#include "main_window/form1.h"

#include <functional>

// Which handler each control's event runs. Controls that are not named here
// (labels, panels, the search panel's boxes) run nothing; so do the three
// import items without a handler and the search items, which are never offered.
namespace zelvik {
namespace {

// The compiler checks the handler, but the name is plain text that is resolved only when
// bindEventHandlers() runs, so renaming a control means changing its row too.
struct ClickBinding {
    const char* control;
    void (Form1::*handler)();
};

// The key is passed by reference, so a handler can hand a changed key back to whoever raised the
// event.
struct KeyPressBinding {
    const char* control;
    void (Form1::*handler)(std::int16_t&);
};

constexpr ClickBinding kClicks[] = {
    {"Combo1", &Form1::Combo1_Click},
    {"Command1", &Form1::Command1_Click},
    {"Command3", &Form1::Command3_Click},
    {"Command4", &Form1::Command4_Click},
    {"Command5", &Form1::Command5_Click},
    {"Command6", &Form1::Command6_Click},
    {"Command7", &Form1::Command7_Click},
    {"Befehl1", &Form1::Befehl1_Click},
    {"Befehl2", &Form1::Befehl2_Click},
    {"Befehl5", &Form1::Befehl5_Click},
    {"Befehl6", &Form1::Befehl6_Click},
    {"Befehl7", &Form1::Befehl7_Click},
    {"Befehl8", &Form1::Befehl8_Click},
    {"Befehl9", &Form1::Befehl9_Click},
    {"Befehl10", &Form1::Befehl10_Click},
    {"Command2", &Form1::Command2_Click},
    {"Combo2", &Form1::Combo2_Click},
    {"Combo3", &Form1::Combo3_Click},
    {"m_conductortables", &Form1::m_conductortables_Click},
    {"m_TBBtables", &Form1::m_TBBtables_Click},
    {"m_Import_Tab_Plendor65", &Form1::m_Import_Tab_Plendor65_Click},
    {"mSuchAccessSeildaten", &Form1::mSuchAccessSeildaten_Click},
    {"mPasswort_aendern", &Form1::mPasswort_aendern_Click},
    {"mPasswort_deactivate", &Form1::mPasswort_deactivate_Click},
    {"mPasswort_activate", &Form1::mPasswort_activate_Click},
    {"mDruckerauswahl", &Form1::mDruckerauswahl_Click},
    {"mDruckvorschau_aus", &Form1::mDruckvorschau_aus_Click},
    {"mDruckvorschau_ein", &Form1::mDruckvorschau_ein_Click},
    {"mVollbildaus", &Form1::mVollbildaus_Click},
    {"mVollbildein", &Form1::mVollbildein_Click},
    {"mFirmenlogo_ausgeben", &Form1::mFirmenlogo_ausgeben_Click},
    {"mFirmenlogo_nicht_ausgeben", &Form1::mFirmenlogo_nicht_ausgeben_Click},
    {"mFirmenlogo_anzeigen", &Form1::mFirmenlogo_anzeigen_Click},
    {"m_userinterface_english", &Form1::m_userinterface_english_Click},
    {"m_userinterface_german", &Form1::m_userinterface_german_Click},
    {"m_printer_german", &Form1::m_printer_german_Click},
    {"m_printer_english", &Form1::m_printer_english_Click},
    {"m_sprachwahlprogrammstart", &Form1::m_sprachwahlprogrammstart_Click},
    {"muserbook", &Form1::muserbook_Click},
    {"mshortdescription", &Form1::mshortdescription_Click},
    {"mInfo1", &Form1::mInfo1_Click},
    {"mBeenden", &Form1::mBeenden_Click},
};

// A control may stand in both tables: Command2, Combo2 and Combo3 have a click row above and a key
// row here, and the two bindings do not affect each other.
constexpr KeyPressBinding kKeyPresses[] = {
    {"Command2", &Form1::Command2_KeyPress},
    {"Combo2", &Form1::Combo2_KeyPress},
    {"Combo3", &Form1::Combo3_KeyPress},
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

// The event member belongs to the concrete control class, so the cast has to find that class
// before the handler can be stored. At most one branch runs, which is why each may move the
// handler. A control of another type matches no branch and stays unbound; a further clickable type
// needs its own branch.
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

// Works like bindClick() for key events. The key stays a reference through std::function, so a
// change made by the handler reaches the caller.
void bindKeyPress(forms::Control& control, std::function<void(std::int16_t&)> handler) {
    if (auto* button = dynamic_cast<forms::CommandButton*>(&control))
        button->onKeyPress = std::move(handler);
    else if (auto* list = dynamic_cast<forms::ComboBox*>(&control))
        list->onKeyPress = std::move(handler);
    else if (auto* box = dynamic_cast<forms::TextBox*>(&control))
        box->onKeyPress = std::move(handler);
}

}  // namespace

void Form1::bindEventHandlers() {
    onLoad = [this] { Form_Load(); };
    onActivate = [this] { Form_Activate(); };
    onResize = [this] { Form_Resize(); };
    // The reference carries the answer back: Form_Unload sets cancel to -1 when the user answers
    // No to the closing question.
    onUnload = [this](std::int16_t& cancel) { Form_Unload(cancel); };

    // The binding is copied into the lambda, so the callback does not depend on the loop variable
    // after the pass ends.
    for (const ClickBinding& binding : kClicks)
        bindClick(*findControl(QString::fromLatin1(binding.control)), [this, binding] { (this->*binding.handler)(); });
    for (const KeyPressBinding& binding : kKeyPresses) {
        bindKeyPress(*findControl(QString::fromLatin1(binding.control)),
                     [this, binding](std::int16_t& key) { (this->*binding.handler)(key); });
    }
    for (const char* name : kInputBoxesWithKeyPress) {
        auto& box = controlAs<forms::TextBox>(QString::fromLatin1(name));
        // Capturing box by reference refers to the control itself, not to the loop's local name,
        // so it holds as long as the control does. InputBox_KeyPress learns from it which of the
        // boxes got the key.
        box.onKeyPress = [this, &box](std::int16_t& key) { InputBox_KeyPress(box, key); };
    }
    // The loop asks the array for its indices, so gaps in the numbering do no harm; the index is
    // narrowed to the 16 bits the handler expects.
    for (const int index : Text22.indices())
        Text22(index).onKeyPress = [this, index](std::int16_t& key) {
            Text22_KeyPress(static_cast<std::int16_t>(index), key);
        };
    // Counts from 1 to 63 instead of using indices(), so no click is bound for index 0.
    for (int index = 1; index <= 63; ++index)
        Option1(index).onClick = [this, index] { Option1_Click(static_cast<std::int16_t>(index)); };
    for (const int index : Befehl3.indices())
        Befehl3(index).onClick = [this, index] { Befehl3_Click(static_cast<std::int16_t>(index)); };
    HScroll1.onChange = [this] { HScroll1_Change(); };
}

}  // namespace zelvik
