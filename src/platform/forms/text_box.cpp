#include "platform/forms/text_box.h"

#include "platform/basic/numbered_error.h"
#include "platform/forms/form.h"
#include "platform/forms/form_errors.h"
#include "platform/forms/mirror_widgets.h"
#include "platform/forms/user_action.h"

#include <algorithm>

namespace zelvik::forms {
namespace {

constexpr std::int16_t kBackspace = 8;
constexpr std::int16_t kEnter = 13;

}  // namespace

TextBox::TextBox(Form& form, QString name, int index) : Control(form, std::move(name), index, ControlKind::TextBox) {
    setBackColor(colour::WindowBackground);
}

void TextBox::setText(const QString& text) {
    selStart_ = 0;
    selLength_ = 0;
    changeText(text);
}

void TextBox::setMaxLength(int length) {
    if (length < 0)
        throw NumberedError(form_error::InvalidPropertyValue, QStringLiteral("Invalid property value"));
    maxLength_ = length;
}

void TextBox::setMultiLine(bool multiLine) { multiLine_ = multiLine; }

void TextBox::setPasswordChar(QChar character) {
    passwordChar_ = character;
    refreshMirror();
}

void TextBox::setLocked(bool locked) {
    locked_ = locked;
    refreshMirror();
}

void TextBox::setAlignment(Alignment alignment) {
    alignment_ = alignment;
    refreshMirror();
}

void TextBox::setSelStart(int start) {
    if (start < 0)
        throw NumberedError(form_error::InvalidPropertyValue, QStringLiteral("Invalid property value"));
    selStart_ = std::min(start, static_cast<int>(text_.size()));
    selLength_ = 0;
    refreshMirror();
}

void TextBox::setSelLength(int length) {
    if (length < 0)
        throw NumberedError(form_error::InvalidPropertyValue, QStringLiteral("Invalid property value"));
    selLength_ = std::min(length, static_cast<int>(text_.size()) - selStart_);
    refreshMirror();
}

QString TextBox::selText() const { return text_.mid(selStart_, selLength_); }

void TextBox::userKey(std::int16_t keyAscii) {
    requireUserReach();
    activateFormForUser();
    if (form().activeControl() != this)
        setFocus();
    runUserEvent([&] {
        std::int16_t key = keyAscii;
        if (onKeyPress)
            onKeyPress(key);
        if (key != 0)
            applyKey(key);
    });
}

void TextBox::userType(const QString& text) {
    requireUserReach();
    activateFormForUser();
    setFocus();
    selStart_ = static_cast<int>(text_.size());
    selLength_ = 0;
    refreshMirror();
    for (const QChar character : text)
        userKey(static_cast<std::int16_t>(character.unicode()));
}

void TextBox::userEdited(const QString& text, int caret) {
    runUserEvent([&] {
        selStart_ = std::clamp(caret, 0, static_cast<int>(text.size()));
        selLength_ = 0;
        changeText(text);
    });
}

void TextBox::applyKey(std::int16_t keyAscii) {
    if (locked_)
        return;
    if (keyAscii == kBackspace) {
        if (selLength_ == 0 && selStart_ > 0) {
            --selStart_;
            selLength_ = 1;
        }
        replaceSelection(QString());
    } else if (keyAscii == kEnter) {
        if (multiLine_)
            replaceSelection(QStringLiteral("\r\n"));
    } else if (keyAscii < 0 || keyAscii >= 32) {
        replaceSelection(QString(QChar(static_cast<char16_t>(keyAscii))));
    }
}

void TextBox::replaceSelection(const QString& inserted) {
    const int newLength = static_cast<int>(text_.size()) - selLength_ + static_cast<int>(inserted.size());
    if (!inserted.isEmpty() && maxLength_ > 0 && newLength > maxLength_)
        return;
    QString text = text_;
    text.replace(selStart_, selLength_, inserted);
    selStart_ += static_cast<int>(inserted.size());
    selLength_ = 0;
    if (text == text_)
        refreshMirror();
    else
        changeText(text);
}

void TextBox::changeText(const QString& text) {
    const bool changed = text != text_;
    text_ = text;
    selStart_ = std::min(selStart_, static_cast<int>(text_.size()));
    selLength_ = std::min(selLength_, static_cast<int>(text_.size()) - selStart_);
    refreshMirror();
    if (changed && onChange)
        onChange();
}

QWidget* TextBox::makeWidget(QWidget* parent) {
    if (multiLine_)
        return new MultiLineWidget(parent);
    return new LineEditWidget(parent);
}

void TextBox::updateWidget(QWidget& widget) {
    Control::updateWidget(widget);
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Base, toQColor(backColor()));
    palette.setColor(QPalette::Text, toQColor(foreColor()));
    widget.setPalette(palette);
    const Qt::Alignment horizontal = alignment_ == Alignment::Right    ? Qt::AlignRight
                                     : alignment_ == Alignment::Center ? Qt::AlignHCenter
                                                                       : Qt::AlignLeft;
    if (auto* line = dynamic_cast<LineEditWidget*>(&widget)) {
        line->syncing = true;
        if (line->text() != text_)
            line->setText(text_);
        line->setEchoMode(passwordChar_.isNull() ? QLineEdit::Normal : QLineEdit::Password);
        line->setReadOnly(locked_);
        line->setAlignment(horizontal | Qt::AlignVCenter);
        if (selLength_ > 0)
            line->setSelection(selStart_, selLength_);
        else
            line->setCursorPosition(selStart_);
        line->syncing = false;
    } else if (auto* multi = dynamic_cast<MultiLineWidget*>(&widget)) {
        multi->syncing = true;
        if (multi->toPlainText() != QString(text_).replace(QStringLiteral("\r\n"), QStringLiteral("\n")))
            multi->setPlainText(QString(text_).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        multi->setReadOnly(locked_);
        multi->syncing = false;
    }
}

}  // namespace zelvik::forms
