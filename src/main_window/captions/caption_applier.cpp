#include "main_window/captions/caption_applier.h"

#include "main_window/captions/captions.h"
#include "main_window/form1.h"

namespace zelvik::captions {
namespace {

forms::Control& controlOf(const Form1& form, const char* name, int index) {
    return form.controlAs<forms::Control>(QString::fromLatin1(name), index);
}

void setPageCaption(const Form1& form, const CaptionSetting& setting, const QString& text) {
    form.controlAs<forms::TabControl>(QString::fromLatin1(setting.control)).setTabCaption(setting.index, text);
}

void apply(Form1& form, const CaptionSetting& setting, Language language) {
    switch (setting.action) {
    case Action::Show:
    case Action::Hide:
        controlOf(form, setting.control, setting.index).setVisible(setting.action == Action::Show);
        return;
    case Action::SetCaption:
    case Action::SetPageCaption:
        break;
    }
    const char* text = setting.textIn(language);
    if (text == nullptr)
        return;
    if (setting.action == Action::SetPageCaption)
        setPageCaption(form, setting, QString::fromUtf8(text));
    else
        controlOf(form, setting.control, setting.index).setCaption(QString::fromUtf8(text));
}

}  // namespace

std::optional<Language> interfaceLanguage(std::int16_t sprache) {
    if (sprache == 1)
        return Language::German;
    if (sprache == 2)
        return Language::English;
    return std::nullopt;
}

void applySettings(Form1& form, std::span<const CaptionSetting> settings, Language language) {
    for (const CaptionSetting& setting : settings)
        apply(form, setting, language);
}

void rebuildList(forms::ComboBox& list, std::span<const ListEntry> entries, Language language,
                 std::int16_t code) {
    list.clear();
    for (std::size_t index = 0; index < entries.size(); ++index)
        list.addItem(QString::fromUtf8(entries[index].textIn(language)), static_cast<int>(index));
    if (code >= 0 && static_cast<std::size_t>(code) < entries.size())
        list.setListIndex(code);
}

void placeMaterialRows(Form1& form, std::int16_t tableKind) {
    if (tableKind != 1 && tableKind != 2)
        return;
    for (const MaterialRowTop& row : materialRowTops())
        controlOf(form, row.control, row.index).setTop(tableKind == 1 ? row.conductorTop : row.busbarTop);
}

}  // namespace zelvik::captions
