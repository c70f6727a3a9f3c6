#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace zelvik::forms {

class Form;

// Runs a modal show: returns once the form is hidden or unloaded. The program
// uses a Qt event loop; the scripted driver runs its next commands instead.
class ModalLoop {
public:
    virtual ~ModalLoop() = default;
    virtual void runWhileShown(Form& form) = 0;
    // The form of a running modal show was hidden or unloaded.
    virtual void closed(Form& form) = 0;
};

// Installs a loop (not owned) and returns the one it replaces; nullptr
// restores the Qt loop.
ModalLoop* installModalLoop(ModalLoop* loop);

// The loaded forms, in the order they were loaded.
std::vector<Form*> loadedForms();
Form* findLoadedForm(const QString& name);
Form* activeForm();
// The innermost form shown modally, nullptr when none is.
Form* modalForm();
// Whether a user may act on the form now: no modal window stands in front of it.
bool userMayActOn(const Form& form);
// Brings the form to the front; fires Deactivate and Activate where the active form changes.
void activateForm(Form& form);

// An unloaded form object is kept until no handler of it can be running.
void retireForm(std::unique_ptr<Form> form);
void collectRetiredForms();

// Runs when the last loaded window has been unloaded: the program has no
// window left. Returns the handler it replaces.
std::function<void()> setLastFormUnloadedHandler(std::function<void()> handler);

// Lets go of every window the program's slots hold, without events; the
// program and the tests call it before the Qt application goes away.
void discardAllForms();

namespace detail {
// A window slot registers how it lets go of its window, and withdraws that
// when it ends (a slot of a test's own may end long before the program).
int registerSlotReset(std::function<void()> reset);
void unregisterSlotReset(int registration);
void formLoaded(Form& form);
void formShown(Form& form);
void formHidden(Form& form);
void formUnloaded(Form& form);
// Unloaded without events: no other form is activated.
void formDiscarded(Form& form);
void runModal(Form& form);
}  // namespace detail

}  // namespace zelvik::forms
