#include "platform/dialogs/message_box.h"

#include "platform/dialogs/activation_return.h"
#include "platform/dialogs/qt_message_box.h"

namespace zelvik::dialogs {

namespace {

class QtMessageBoxPresenter : public MessageBoxPresenter {
public:
    int present(const MessageBoxRequest& request) override { return showQtMessageBox(request); }
};

MessageBoxPresenter*& installedPresenter() {
    static MessageBoxPresenter* presenter = nullptr;
    return presenter;
}

MessageBoxPresenter& currentPresenter() {
    static QtMessageBoxPresenter qtPresenter;
    MessageBoxPresenter* installed = installedPresenter();
    return installed ? *installed : qtPresenter;
}

}  // namespace

int MsgBox(const QString& prompt, int style, const std::optional<QString>& title) {
    const MessageBoxRequest request{prompt, style, title.value_or(applicationTitle)};
    const ActivationReturn activationBack;
    return currentPresenter().present(request);
}

MessageBoxPresenter* installMessageBoxPresenter(MessageBoxPresenter* presenter) {
    MessageBoxPresenter* previous = installedPresenter();
    installedPresenter() = presenter;
    return previous;
}

}  // namespace zelvik::dialogs
