#pragma once

#include "platform/forms/form_manager.h"

#include <functional>
#include <memory>
#include <utility>

namespace zelvik::forms {

// The one instance of a window: created and loaded on first reference, and
// created anew on the first reference after it was unloaded.
template <class FormType>
class FormSlot {
public:
    FormSlot() : registration_(detail::registerSlotReset([this] { reset(); })) {}
    ~FormSlot() { detail::unregisterSlotReset(registration_); }
    FormSlot(const FormSlot&) = delete;
    FormSlot& operator=(const FormSlot&) = delete;

    FormType& operator()() {
        if (!instance_ || !instance_->isLoaded()) {
            if (instance_)
                retireForm(std::move(instance_));
            instance_ = std::make_unique<FormType>();
            if (prepare_)
                prepare_(*instance_);
            instance_->load();
        }
        return *instance_;
    }

    // Runs on every new instance before it is loaded: how a higher layer binds
    // the window's events to handlers the window itself does not know.
    void setPreparation(std::function<void(FormType&)> prepare) { prepare_ = std::move(prepare); }

    // The instance while it is loaded; never loads it.
    FormType* loaded() const { return instance_ && instance_->isLoaded() ? instance_.get() : nullptr; }

    // Unloads the window when it is loaded; false when a handler cancelled.
    bool unload() {
        FormType* form = loaded();
        return form == nullptr || form->unload();
    }

    // Forgets the instance without any event (tests start afresh).
    void reset() {
        if (instance_) {
            instance_->forceUnload();
            retireForm(std::move(instance_));
        }
    }

private:
    int registration_;
    std::unique_ptr<FormType> instance_;
    std::function<void(FormType&)> prepare_;
};

}  // namespace zelvik::forms
