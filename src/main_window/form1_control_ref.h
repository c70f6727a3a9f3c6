#pragma once

#include "main_window/form1.h"

// A control of the main window named in a table by its member (and index),
// so that a misspelt name fails to compile and no lookup by name is needed.
namespace zelvik::form1_refs {

using ControlRef = forms::Control& (*)(Form1&);

template <auto member>
forms::Control& one(Form1& form) {
    return form.*member;
}

template <auto member, int index>
forms::Control& at(Form1& form) {
    return (form.*member)(index);
}

// The label arrays the row tables name most often.
template <int index>
constexpr ControlRef B21 = at<&Form1::Bezeichnung21, index>;
template <int index>
constexpr ControlRef L1000 = at<&Form1::Label1000, index>;
template <int index>
constexpr ControlRef L68 = at<&Form1::Label68, index>;

// Up to three labels switched together; unused places stay empty.
struct LabelGroup {
    ControlRef labels[3] = {};

    template <class Action>
    void forEach(Form1& form, Action action) const {
        for (ControlRef label : labels)
            if (label != nullptr) action(label(form));
    }
    void setVisible(Form1& form, bool visible) const {
        forEach(form, [visible](forms::Control& label) { label.setVisible(visible); });
    }
};

}  // namespace zelvik::form1_refs
