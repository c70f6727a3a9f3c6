#include "platform/forms/form_dump.h"

#include "platform/forms/check_box.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/form.h"
#include "platform/forms/menu_item.h"
#include "platform/forms/option_button.h"
#include "platform/forms/scroll_bar.h"
#include "platform/forms/tab_control.h"
#include "platform/forms/text_box.h"

#include <algorithm>

namespace zelvik::forms {
namespace {

QString flag(bool value) { return value ? QStringLiteral("1") : QStringLiteral("0"); }

QString quotedList(const QStringList& texts) {
    QStringList quoted;
    for (const QString& text : texts)
        quoted << quotedForDump(text);
    return QLatin1Char('[') + quoted.join(QLatin1Char(',')) + QLatin1Char(']');
}

QString kindProperties(const Control& control) {
    if (const auto* box = dynamic_cast<const TextBox*>(&control))
        return QStringLiteral(" text=") + quotedForDump(box->text());
    if (const auto* list = dynamic_cast<const ComboBox*>(&control))
        return QStringLiteral(" listindex=%1 items=%2").arg(list->listIndex()).arg(quotedList(list->items()));
    if (const auto* bar = dynamic_cast<const ScrollBar*>(&control))
        return QStringLiteral(" min=%1 max=%2 value=%3").arg(bar->min()).arg(bar->max()).arg(bar->value());
    if (const auto* tabs = dynamic_cast<const TabControl*>(&control))
        return QStringLiteral(" tab=%1 captions=%2").arg(tabs->tab()).arg(quotedList(tabs->tabCaptions()));
    if (const auto* option = dynamic_cast<const OptionButton*>(&control))
        return QStringLiteral(" caption=%1 value=%2").arg(quotedForDump(option->caption()), flag(option->value()));
    if (const auto* box = dynamic_cast<const CheckBox*>(&control))
        return QStringLiteral(" caption=%1 value=%2").arg(quotedForDump(box->caption())).arg(box->value());
    if (const auto* item = dynamic_cast<const MenuItem*>(&control))
        return QStringLiteral(" caption=%1 checked=%2").arg(quotedForDump(item->caption()), flag(item->checked()));
    if (control.kind() == ControlKind::Label || control.kind() == ControlKind::CommandButton)
        return QStringLiteral(" caption=") + quotedForDump(control.caption());
    return QString();
}

QString controlLine(const Form& form, const Control& control) {
    return QStringLiteral("%1.%2 %3 visible=%4 enabled=%5 left=%6 top=%7 width=%8 height=%9")
               .arg(form.name(), control.displayName(), kindName(control.kind()), flag(control.visible()),
                    flag(control.enabled()))
               .arg(control.left())
               .arg(control.top())
               .arg(control.width())
               .arg(control.height()) +
           kindProperties(control);
}

// A window's position as it holds it, with a fraction of a twip where it has one.
QString exactTwips(double twips) { return QString::number(twips, 'g', 12); }

QString formLine(const Form& form) {
    return QStringLiteral("%1 Form visible=%2 enabled=%3 left=%4 top=%5 width=%6 height=%7 caption=%8 windowstate=%9")
        .arg(form.name(), flag(form.visible()), flag(form.enabled()))
        .arg(exactTwips(form.exactLeft()), exactTwips(form.exactTop()))
        .arg(form.width())
        .arg(form.height())
        .arg(quotedForDump(form.caption()))
        .arg(static_cast<int>(form.windowState()));
}

}  // namespace

QString quotedForDump(const QString& text) {
    QString escaped = text;
    escaped.replace(QLatin1Char('"'), QStringLiteral("\\\""));
    escaped.replace(QLatin1Char('\r'), QStringLiteral("\\r"));
    escaped.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    return QLatin1Char('"') + escaped + QLatin1Char('"');
}

QString dumpControl(const Form& form, const Control& control) { return controlLine(form, control); }

QStringList dumpForm(const Form& form) {
    std::vector<const Control*> controls(form.controls().begin(), form.controls().end());
    std::sort(controls.begin(), controls.end(), [](const Control* a, const Control* b) {
        const int byName = a->name().compare(b->name(), Qt::CaseInsensitive);
        return byName != 0 ? byName < 0 : a->index() < b->index();
    });
    QStringList lines{formLine(form)};
    for (const Control* control : controls)
        lines << controlLine(form, *control);
    return lines;
}

}  // namespace zelvik::forms
