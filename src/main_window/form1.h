#pragma once

#include "platform/dialogs/file_dialog.h"
#include "platform/forms/check_box.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/command_button.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/form_slot.h"
#include "platform/forms/label.h"
#include "platform/forms/line.h"
#include "platform/forms/menu_item.h"
#include "platform/forms/option_button.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/scroll_bar.h"
#include "platform/forms/tab_control.h"
#include "platform/forms/text_box.h"

#include <cstdint>

namespace zelvik {

namespace form1_design {
struct Place;
struct ControlRow;
}  // namespace form1_design

// The main window: header, three-page data sheet, table chooser overlay,
// record navigator, button bar, extended-search panel and menu bar. Every
// control is a member named as the program's code names it; the design
// places, captions and states come from the tables in form1_design_*.cpp.
// Its event handlers are bound by the program's top layer (app/form1_event_map).
class Form1 : public forms::Form {
public:
    Form1();
    ~Form1() override;

    // Sets every language-dependent text of the window (defined with the captions).
    void ml_UpdateControls();

    // Finds a control or menu item by name and index; error 340 when the window
    // has none, error 13 when it is of another kind.
    template <class ControlType>
    ControlType& controlAs(const QString& name, int index = forms::kNoIndex) const;

    // --- containers; a later one lies over an earlier one where they overlap,
    // so the search panel comes after the header it is laid over
    forms::PictureBox Picture1{*this, "Picture1"};
    forms::PictureBox Picture2{*this, "Picture2"};
    forms::PictureBox Picture22{*this, "Picture22"};
    forms::TabControl SSTab3{*this, "SSTab3", 3};
    forms::PictureBox Picture41{*this, "Picture41"};
    forms::PictureBox Picture31{*this, "Picture31"};
    forms::PictureBox Picture3{*this, "Picture3"};
    forms::TabControl SSTab1{*this, "SSTab1", 3};
    dialogs::FileDialog CommonDialog1;

    // --- labels
    forms::Label Bezeichnung57{*this, "Bezeichnung57"};
    forms::Label Bezeichnung1{*this, "Bezeichnung1"};
    forms::Label Bezeichnung2{*this, "Bezeichnung2"};
    forms::Label Bezeichnung54{*this, "Bezeichnung54"};
    forms::Label Bezeichnung3{*this, "Bezeichnung3"};
    forms::Label Bezeichnung4{*this, "Bezeichnung4"};
    forms::Label Bezeichnung5{*this, "Bezeichnung5"};
    forms::Label Bezeichnung6{*this, "Bezeichnung6"};
    forms::Label Label20{*this, "Label20"};
    forms::Label Bezeichnung7{*this, "Bezeichnung7"};
    forms::Label Label54{*this, "Label54"};
    forms::Label Bezeichnung12{*this, "Bezeichnung12"};
    forms::Label Bezeichnung13{*this, "Bezeichnung13"};
    forms::Label Bezeichnung14{*this, "Bezeichnung14"};
    forms::Label Label36{*this, "Label36"};
    forms::Label Label11{*this, "Label11"};
    forms::Label Label12{*this, "Label12"};
    forms::Label Label46{*this, "Label46"};
    forms::Label Label13{*this, "Label13"};
    forms::Label Label48{*this, "Label48"};
    forms::Label Label18{*this, "Label18"};
    forms::Label Label49{*this, "Label49"};
    forms::Label Label26{*this, "Label26"};
    forms::Label Label51{*this, "Label51"};
    forms::Label Label30{*this, "Label30"};
    forms::Label Label52{*this, "Label52"};
    forms::Label Label42{*this, "Label42"};
    forms::Label Label53{*this, "Label53"};
    forms::Label Label67{*this, "Label67"};
    forms::Label Label7{*this, "Label7"};
    forms::Label Label8{*this, "Label8"};
    forms::Label Label25{*this, "Label25"};
    forms::Label Label27{*this, "Label27"};
    forms::Label Label9{*this, "Label9"};
    forms::Label Label10{*this, "Label10"};
    forms::Label Label28{*this, "Label28"};
    forms::Label Label32{*this, "Label32"};
    forms::Label Label34{*this, "Label34"};
    forms::Label Label37{*this, "Label37"};
    forms::Label Label38{*this, "Label38"};
    forms::Label Label39{*this, "Label39"};
    forms::Label Label40{*this, "Label40"};
    forms::Label Label21{*this, "Label21"};
    forms::ControlArray<forms::Label> Bezeichnung15{*this, "Bezeichnung15"};
    forms::ControlArray<forms::Label> Bezeichnung20{*this, "Bezeichnung20"};
    forms::ControlArray<forms::Label> Bezeichnung21{*this, "Bezeichnung21"};
    forms::ControlArray<forms::Label> Label68{*this, "Label68"};
    forms::ControlArray<forms::Label> Label1000{*this, "Label1000"};
    // The dashes between the from and till boxes of the search panel's pages.
    forms::ControlArray<forms::Label> Label1001{*this, "Label1001"};
    forms::ControlArray<forms::Line> Line4{*this, "Line4"};

    // --- input boxes of the header and the data sheet
    forms::TextBox Text1{*this, "Text1"};
    forms::TextBox Text2{*this, "Text2"};
    forms::TextBox Text11{*this, "Text11"};
    forms::TextBox Text3{*this, "Text3"};
    forms::TextBox Text4{*this, "Text4"};
    forms::TextBox Text5{*this, "Text5"};
    forms::TextBox Text6{*this, "Text6"};
    forms::TextBox Text25{*this, "Text25"};
    forms::TextBox Text7{*this, "Text7"};
    forms::TextBox Text67{*this, "Text67"};
    forms::TextBox Text12{*this, "Text12"};
    forms::TextBox Text13{*this, "Text13"};
    forms::TextBox Text17{*this, "Text17"};
    forms::TextBox Text14{*this, "Text14"};
    forms::TextBox Text8{*this, "Text8"};
    forms::TextBox Text9{*this, "Text9"};
    forms::TextBox Text10{*this, "Text10"};
    forms::TextBox Text16{*this, "Text16"};
    forms::TextBox Text24{*this, "Text24"};
    forms::TextBox Text30{*this, "Text30"};
    forms::TextBox Text40{*this, "Text40"};
    forms::TextBox Text41{*this, "Text41"};
    forms::TextBox Text42{*this, "Text42"};
    forms::TextBox Text49{*this, "Text49"};
    forms::TextBox Text50{*this, "Text50"};
    forms::TextBox Text57{*this, "Text57"};
    forms::TextBox Text58{*this, "Text58"};
    forms::TextBox Text59{*this, "Text59"};
    forms::TextBox Text15{*this, "Text15"};
    forms::TextBox Text31{*this, "Text31"};
    forms::TextBox Text18{*this, "Text18"};
    forms::TextBox Text19{*this, "Text19"};
    forms::TextBox Text26{*this, "Text26"};
    forms::TextBox Text27{*this, "Text27"};
    forms::TextBox Text60{*this, "Text60"};
    forms::TextBox Text61{*this, "Text61"};
    forms::TextBox Text78{*this, "Text78"};
    forms::TextBox Text79{*this, "Text79"};
    forms::TextBox Text80{*this, "Text80"};
    forms::TextBox Text81{*this, "Text81"};
    forms::TextBox Text20{*this, "Text20"};
    forms::TextBox Text21{*this, "Text21"};
    forms::TextBox Text28{*this, "Text28"};
    forms::TextBox Text29{*this, "Text29"};
    forms::TextBox Text82{*this, "Text82"};
    forms::TextBox Text83{*this, "Text83"};
    forms::TextBox Text84{*this, "Text84"};
    forms::TextBox Text85{*this, "Text85"};
    forms::TextBox Text86{*this, "Text86"};
    forms::TextBox Text87{*this, "Text87"};
    forms::ControlArray<forms::TextBox> Text22{*this, "Text22"};

    // --- criteria boxes of the extended-search panel
    forms::TextBox Text33{*this, "Text33"};
    forms::TextBox Text34{*this, "Text34"};
    forms::TextBox Text48{*this, "Text48"};
    forms::TextBox Text35{*this, "Text35"};
    forms::TextBox Text36{*this, "Text36"};
    forms::TextBox Text37{*this, "Text37"};
    forms::TextBox Text53{*this, "Text53"};
    forms::TextBox Text38{*this, "Text38"};
    forms::TextBox Text55{*this, "Text55"};
    forms::TextBox Text51{*this, "Text51"};
    forms::TextBox Text54{*this, "Text54"};
    forms::TextBox Text39{*this, "Text39"};
    forms::TextBox Text56{*this, "Text56"};
    forms::TextBox Text43{*this, "Text43"};
    forms::TextBox Text44{*this, "Text44"};
    forms::TextBox Text46{*this, "Text46"};
    forms::TextBox Text45{*this, "Text45"};
    forms::TextBox Text62{*this, "Text62"};
    forms::TextBox Text52{*this, "Text52"};
    forms::TextBox Text64{*this, "Text64"};
    forms::TextBox Text63{*this, "Text63"};
    forms::TextBox Text47{*this, "Text47"};
    forms::TextBox Text23{*this, "Text23"};
    forms::TextBox Text68{*this, "Text68"};
    forms::TextBox Text32{*this, "Text32"};
    forms::TextBox Text69{*this, "Text69"};
    forms::TextBox Text70{*this, "Text70"};
    forms::TextBox Text71{*this, "Text71"};
    forms::TextBox Text65{*this, "Text65"};
    forms::TextBox Text72{*this, "Text72"};
    forms::TextBox Text66{*this, "Text66"};
    forms::TextBox Text73{*this, "Text73"};
    forms::TextBox Text76{*this, "Text76"};
    forms::TextBox Text74{*this, "Text74"};
    forms::TextBox Text77{*this, "Text77"};
    forms::TextBox Text75{*this, "Text75"};

    // --- lists, table buttons, scroll bar
    forms::ComboBox Combo1{*this, "Combo1"};
    forms::ComboBox Combo2{*this, "Combo2"};
    forms::ComboBox Combo3{*this, "Combo3"};
    forms::ControlArray<forms::OptionButton> Option1{*this, "Option1"};
    forms::ScrollBar HScroll1{*this, "HScroll1", forms::Orientation::Horizontal};

    // --- buttons
    forms::CommandButton Command1{*this, "Command1"};
    forms::CommandButton Command2{*this, "Command2"};
    forms::CommandButton Command3{*this, "Command3"};
    forms::CommandButton Command4{*this, "Command4"};
    forms::CommandButton Command5{*this, "Command5"};
    forms::CommandButton Command6{*this, "Command6"};
    forms::CommandButton Command7{*this, "Command7"};
    forms::CommandButton Befehl1{*this, "Befehl1"};
    forms::CommandButton Befehl2{*this, "Befehl2"};
    forms::CommandButton Befehl4{*this, "Befehl4"};
    forms::CommandButton Befehl5{*this, "Befehl5"};
    forms::CommandButton Befehl6{*this, "Befehl6"};
    forms::CommandButton Befehl7{*this, "Befehl7"};
    forms::CommandButton Befehl8{*this, "Befehl8"};
    forms::CommandButton Befehl9{*this, "Befehl9"};
    forms::CommandButton Befehl10{*this, "Befehl10"};
    forms::CommandButton Befehl11{*this, "Befehl11"};
    forms::ControlArray<forms::CommandButton> Befehl3{*this, "Befehl3"};

    // --- menu bar, in menu order
    forms::MenuItem m_conductortables{*this, "m_conductortables"};
    forms::MenuItem m_TBBtables{*this, "m_TBBtables"};
    forms::MenuItem mImport_Export{*this, "mImport_Export"};
    forms::MenuItem m_Import_Tab{*this, "m_Import_Tab"};
    forms::MenuItem m_Import_Tab_Plendor80{*this, "m_Import_Tab_Plendor80"};
    forms::MenuItem m_Import_Tab_Plendor65{*this, "m_Import_Tab_Plendor65"};
    forms::MenuItem m_Import_Leiter{*this, "m_Import_Leiter"};
    forms::MenuItem m_Import_Leiter_Plendor80{*this, "m_Import_Leiter_Plendor80"};
    forms::MenuItem m_Import_Leiter_Plendor65{*this, "m_Import_Leiter_Plendor65"};
    forms::MenuItem mEinstellungen{*this, "mEinstellungen"};
    forms::MenuItem mSuchAccessSeildaten{*this, "mSuchAccessSeildaten"};
    forms::MenuItem mtrenn2{*this, "mtrenn2"};
    forms::MenuItem mPasswort_aendern{*this, "mPasswort_aendern"};
    forms::MenuItem mPasswort_deactivate{*this, "mPasswort_deactivate"};
    forms::MenuItem mPasswort_activate{*this, "mPasswort_activate"};
    forms::MenuItem mtrenn3{*this, "mtrenn3"};
    forms::MenuItem mSeilsuchen{*this, "mSeilsuchen"};
    forms::MenuItem mIn_akt_tab{*this, "mIn_akt_tab"};
    forms::MenuItem mSuchabfrage_einfach{*this, "mSuchabfrage_einfach"};
    forms::MenuItem mSuchabfrage_erweitert{*this, "mSuchabfrage_erweitert"};
    forms::MenuItem mtrenn40{*this, "mtrenn40"};
    forms::MenuItem mDruckerauswahl{*this, "mDruckerauswahl"};
    forms::MenuItem mDruckvorschau{*this, "mDruckvorschau"};
    forms::MenuItem mDruckvorschau_aus{*this, "mDruckvorschau_aus"};
    forms::MenuItem mDruckvorschau_ein{*this, "mDruckvorschau_ein"};
    forms::MenuItem mVollbildmodus{*this, "mVollbildmodus"};
    forms::MenuItem mVollbildaus{*this, "mVollbildaus"};
    forms::MenuItem mVollbildein{*this, "mVollbildein"};
    forms::MenuItem mtrenn31{*this, "mtrenn31"};
    forms::MenuItem mFirmenlogo{*this, "mFirmenlogo"};
    forms::MenuItem mFirmenlogo_ausgeben{*this, "mFirmenlogo_ausgeben"};
    forms::MenuItem mFirmenlogo_nicht_ausgeben{*this, "mFirmenlogo_nicht_ausgeben"};
    forms::MenuItem mFirmenlogo_anzeigen{*this, "mFirmenlogo_anzeigen"};
    forms::MenuItem mtrenn63{*this, "mtrenn63"};
    forms::MenuItem mlanguage{*this, "mlanguage"};
    forms::MenuItem mInterfacelanguage{*this, "mInterfacelanguage"};
    forms::MenuItem m_userinterface_english{*this, "m_userinterface_english"};
    forms::MenuItem m_userinterface_german{*this, "m_userinterface_german"};
    forms::MenuItem mPrintlanguage{*this, "mPrintlanguage"};
    forms::MenuItem m_printer_german{*this, "m_printer_german"};
    forms::MenuItem m_printer_english{*this, "m_printer_english"};
    forms::MenuItem m_sprachwahlprogrammstart{*this, "m_sprachwahlprogrammstart"};
    forms::MenuItem mHilfe{*this, "mHilfe"};
    forms::MenuItem muserbook{*this, "muserbook"};
    forms::MenuItem mshortdescription{*this, "mshortdescription"};
    forms::MenuItem mtrenn20{*this, "mtrenn20"};
    forms::MenuItem mInfo1{*this, "mInfo1"};
    forms::MenuItem mBeenden{*this, "mBeenden"};

private:
    void buildFromDesign();
    void buildMenus();
    // A control of the design tables; an element of an array is made on first mention.
    forms::Control& designedControl(const char* name, int index);
    void place(forms::Control& control, const form1_design::Place& where);
    void applyRow(const form1_design::ControlRow& row);
};

template <class ControlType>
ControlType& Form1::controlAs(const QString& name, int index) const {
    forms::Control* found = findControl(name, index);
    if (found == nullptr)
        throw NumberedError(forms::form_error::NoSuchArrayElement,
                            QStringLiteral("Form1 has no control %1(%2)").arg(name).arg(index));
    auto* typed = dynamic_cast<ControlType*>(found);
    if (typed == nullptr)
        throw NumberedError(error_number::TypeMismatch, QStringLiteral("%1 is a control of another kind").arg(name));
    return *typed;
}

// The one main window, created and loaded on first reference.
forms::FormSlot<Form1>& form1Slot();
inline Form1& form1() { return form1Slot()(); }

}  // namespace zelvik
