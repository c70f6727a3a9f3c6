#pragma once

#include <QLocale>

namespace zelvik::dialogs {

// Loads the toolkit's own texts (the standard buttons of message boxes and
// file dialogs, the edit menus of text boxes) in the language of the locale,
// replacing those loaded before. The program's own texts are not touched, and
// the windows stay laid out left to right whatever the language. False when
// no translation for the locale is installed: the toolkit then speaks English.
bool installToolkitTranslations(const QLocale& locale = QLocale::system());

}  // namespace zelvik::dialogs
