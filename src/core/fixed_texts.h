#pragma once

namespace zelvik::core {

// The executable's file name that the first-start key points at.
inline constexpr const char* kExecutableFileName = "zelvik60";

// The product's fixed texts: compile date, version, names, titles and the
// manuals' file names. Start-up sets them at the beginning of every run.
void setFixedTexts();

}  // namespace zelvik::core
