#pragma once

#include <QString>
#include <QStringList>

namespace zelvik::forms {

class Form;

// A text quoted for a dump line: CR, LF and '"' written as \r, \n and \".
QString quotedForDump(const QString& text);

// One line for the window, then one per control and menu item sorted by name
// and index: "FORM.NAME(INDEX) KIND visible=.. enabled=.. left=.. top=..
// width=.. height=.." and the properties of its kind.
QStringList dumpForm(const Form& form);

class Control;
// The dump line of one control.
QString dumpControl(const Form& form, const Control& control);

}  // namespace zelvik::forms
