#include "platform/forms/form_manager.h"

#include "platform/forms/form.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <map>
#include <utility>

namespace zelvik::forms {
namespace {

class QtModalLoop : public ModalLoop {
public:
    void runWhileShown(Form& form) override {
        QEventLoop loop;
        loops_[&form] = &loop;
        if (form.isLoaded() && form.visible())
            loop.exec();
        loops_.erase(&form);
    }

    void closed(Form& form) override {
        if (const auto found = loops_.find(&form); found != loops_.end())
            found->second->quit();
    }

private:
    std::map<Form*, QEventLoop*> loops_;
};

struct Forms {
    std::vector<Form*> loaded;
    std::vector<Form*> activationOrder;  // the most recently active last
    std::vector<Form*> modal;
    Form* active = nullptr;
    ModalLoop* installedLoop = nullptr;
    std::vector<std::unique_ptr<Form>> retired;
    std::map<int, std::function<void()>> slotResets;  // by registration, in the order made
    int lastRegistration = 0;
    std::function<void()> lastFormUnloaded;
    bool collectionScheduled = false;
};

Forms& forms() {
    static Forms state;
    return state;
}

ModalLoop& modalLoop() {
    static QtModalLoop qtLoop;
    return forms().installedLoop ? *forms().installedLoop : qtLoop;
}

void erase(std::vector<Form*>& list, const Form& form) {
    list.erase(std::remove(list.begin(), list.end(), &form), list.end());
}

void activateNext() {
    auto& state = forms();
    for (auto it = state.modal.rbegin(); it != state.modal.rend(); ++it) {
        if ((*it)->visible()) {
            activateForm(**it);
            return;
        }
    }
    for (auto it = state.activationOrder.rbegin(); it != state.activationOrder.rend(); ++it) {
        if ((*it)->visible()) {
            activateForm(**it);
            return;
        }
    }
}

// The form stops standing in front: it leaves the lists, and a modal show of it ends.
void leaveScreen(Form& form) {
    auto& state = forms();
    erase(state.activationOrder, form);
    const bool wasModal = std::find(state.modal.begin(), state.modal.end(), &form) != state.modal.end();
    erase(state.modal, form);
    if (wasModal)
        modalLoop().closed(form);
}

// A handler of a retired form may still run below a modal show, so forms that
// retire while one is shown wait for the end of the outermost modal show; the
// timer never re-arms itself, or a modal window would keep the processor busy.
void scheduleCollection() {
    auto& state = forms();
    if (state.collectionScheduled || !state.modal.empty() || state.retired.empty() ||
        QCoreApplication::instance() == nullptr)
        return;
    state.collectionScheduled = true;
    QTimer::singleShot(0, [] {
        forms().collectionScheduled = false;
        if (forms().modal.empty())
            collectRetiredForms();
    });
}

}  // namespace

ModalLoop* installModalLoop(ModalLoop* loop) { return std::exchange(forms().installedLoop, loop); }

std::vector<Form*> loadedForms() { return forms().loaded; }

Form* findLoadedForm(const QString& name) {
    for (Form* form : forms().loaded) {
        if (form->name().compare(name, Qt::CaseInsensitive) == 0)
            return form;
    }
    return nullptr;
}

Form* activeForm() { return forms().active; }

Form* modalForm() { return forms().modal.empty() ? nullptr : forms().modal.back(); }

bool userMayActOn(const Form& form) {
    const Form* modal = modalForm();
    return modal == nullptr || modal == &form;
}

void activateForm(Form& form) {
    auto& state = forms();
    if (!form.isLoaded() || !form.visible())
        return;
    erase(state.activationOrder, form);
    state.activationOrder.push_back(&form);
    if (state.active == &form)
        return;
    Form* previous = state.active;
    state.active = &form;
    if (previous != nullptr)
        previous->fireDeactivate();
    if (state.active == &form)
        form.fireActivate();
}

void retireForm(std::unique_ptr<Form> form) {
    forms().retired.push_back(std::move(form));
    scheduleCollection();
}

void collectRetiredForms() { forms().retired.clear(); }

std::function<void()> setLastFormUnloadedHandler(std::function<void()> handler) {
    return std::exchange(forms().lastFormUnloaded, std::move(handler));
}

void discardAllForms() {
    for (const auto& [registration, reset] : forms().slotResets)
        reset();
    collectRetiredForms();
}

namespace detail {

int registerSlotReset(std::function<void()> reset) {
    Forms& state = forms();
    state.slotResets.emplace(++state.lastRegistration, std::move(reset));
    return state.lastRegistration;
}

void unregisterSlotReset(int registration) { forms().slotResets.erase(registration); }

void formLoaded(Form& form) { forms().loaded.push_back(&form); }

void formShown(Form& form) { activateForm(form); }

void formHidden(Form& form) {
    auto& state = forms();
    leaveScreen(form);
    if (state.active == &form) {
        state.active = nullptr;
        form.fireDeactivate();
        activateNext();
    }
}

void formUnloaded(Form& form) {
    auto& state = forms();
    erase(state.loaded, form);
    leaveScreen(form);
    if (state.active == &form) {
        state.active = nullptr;
        activateNext();
    }
    if (state.loaded.empty() && state.lastFormUnloaded)
        state.lastFormUnloaded();
}

void formDiscarded(Form& form) {
    auto& state = forms();
    erase(state.loaded, form);
    leaveScreen(form);
    if (state.active == &form)
        state.active = nullptr;
}

void runModal(Form& form) {
    forms().modal.push_back(&form);
    struct LeaveModal {
        Form& form;
        ~LeaveModal() {
            erase(forms().modal, form);
            scheduleCollection();
        }
    } leave{form};
    modalLoop().runWhileShown(form);
}

}  // namespace detail
}  // namespace zelvik::forms
