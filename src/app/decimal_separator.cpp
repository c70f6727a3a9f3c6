#include "app/decimal_separator.h"

#include "core/locale_text.h"
#include "core/program_state.h"
#include "main_window/form1.h"
#include "platform/system/system_services.h"

namespace zelvik::app {

namespace {

constexpr int kStatusLine = 92;

struct SeparatorRow {
    const char* separator;
    std::int16_t dezimaltrenner;
    const char* germanNotice;
    const char* englishNotice;
};

constexpr SeparatorRow kSeparators[] = {
    {",", 1, "Beachte: Dezimaltrennzeichen bei Zahlen = ',' (Komma) wird vom Gebietschema von Windows vorgegeben.",
     "Notice: Decimal separator of numbers = ',' (Comma) ist given by the area pattern of MS Windows."},
    {".", 2, "Beachte: Dezimaltrennzeichen bei Zahlen = '.' (Punkt), wird vom Gebietschema von Windows vorgegeben.",
     "Notice: Decimal separator of numbers = '.' (dot) ist given by the area pattern of MS Windows."},
};

}  // namespace

void Dezimaltrenner_lesen() {
    core::ProgramState& s = core::state();
    const std::int16_t language = s.Sprache_Benutzeroberflaeche;
    if (language != 1 && language != 2) return;
    const QString separator = core::Gebietsschema_Info_lesen(system::services().userDefaultLocale(),
                                                       system::locale_info::DecimalSeparator);
    for (const SeparatorRow& row : kSeparators) {
        if (separator != QLatin1String(row.separator)) continue;
        s.Dezimaltrenner = row.dezimaltrenner;
        form1().Bezeichnung21(kStatusLine).setCaption(
            QString::fromUtf8(language == 1 ? row.germanNotice : row.englishNotice));
    }
}

}  // namespace zelvik::app
