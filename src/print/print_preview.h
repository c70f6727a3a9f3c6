#pragma once

#include "platform/forms/form.h"
#include "platform/forms/form_slot.h"
#include "platform/forms/menu_item.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/scroll_bar.h"

namespace zelvik {

// The print preview: the data sheet of the shown record drawn at load into a
// page-sized picture box, scrolled vertically, printed from the menu bar as
// often as the user likes. Every showing loads it and draws anew.
class Form10b : public forms::Form {
public:
    Form10b();
    ~Form10b() override;

    forms::PictureBox Picture3{*this, "Picture3"};
    forms::ScrollBar VScroll1{*this, "VScroll1", forms::Orientation::Vertical};
    forms::PictureBox Picture2{*this, "Picture2"};
    forms::MenuItem mPrint{*this, "mPrint"};
    forms::MenuItem mDruckereinrichtung{*this, "mDruckereinrichtung"};
    forms::MenuItem mback{*this, "mback"};

    void Form_Load();
    void Form10b_Beschriftungen_setzen();
    void VScroll1_Change();
    void mPrint_Click();
    void mDruckereinrichtung_Click();
    void mback_Click();

private:
    void buildFromDesign();
};

// The one preview window, created on first reference and anew after it was unloaded.
forms::FormSlot<Form10b>& form10bSlot();

}  // namespace zelvik
