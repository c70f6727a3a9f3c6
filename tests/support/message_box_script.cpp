#include "support/message_box_script.h"

#include <gtest/gtest.h>

#include <sstream>

namespace zelvik::testing {

namespace {

// An unexpected question is answered No, so that it cannot end the program.
int unexpectedAnswer(int style) {
    return (style & 7) == dialogs::box::YesNo ? dialogs::box::AnswerNo : dialogs::box::AnswerOk;
}

std::string describeExpected(const ExpectedBox& box) {
    return describe(dialogs::MessageBoxRequest{box.prompt, box.style, box.title});
}

}  // namespace

std::string describe(const dialogs::MessageBoxRequest& request) {
    std::ostringstream out;
    out << "message box, style " << request.style << ", title ";
    PrintTo(request.title, &out);
    out << ", text ";
    PrintTo(request.prompt, &out);
    return out.str();
}

MessageBoxScript::MessageBoxScript() : previous_(dialogs::installMessageBoxPresenter(this)) {}

MessageBoxScript::~MessageBoxScript() {
    dialogs::installMessageBoxPresenter(previous_);
    for (const auto& box : expected_) ADD_FAILURE() << "expected but never shown: " << describeExpected(box);
}

MessageBoxScript& MessageBoxScript::expect(ExpectedBox box) {
    expected_.push_back(std::move(box));
    return *this;
}

MessageBoxScript& MessageBoxScript::expect(const QString& prompt, int style, const QString& title, int answer) {
    return expect(ExpectedBox{prompt, style, title, answer});
}

int MessageBoxScript::present(const dialogs::MessageBoxRequest& request) {
    shown_.push_back(request);
    if (expected_.empty()) {
        ADD_FAILURE() << "unexpected " << describe(request);
        return unexpectedAnswer(request.style);
    }
    const ExpectedBox box = expected_.front();
    expected_.pop_front();
    if (request.prompt != box.prompt || request.style != box.style || request.title != box.title) {
        ADD_FAILURE() << "shown:    " << describe(request) << "\nexpected: " << describeExpected(box);
    }
    if (box.whenShown) box.whenShown();
    return box.answer;
}

}  // namespace zelvik::testing
