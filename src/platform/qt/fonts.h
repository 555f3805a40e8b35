// The faces the drawing code names (the Windows Japanese faces) and the Qt fonts made from the
// canvas's font records.
#pragma once

#include <QFont>
#include <string>

#include "platform/core/canvas.h"

namespace plat::qt {

// Loads the program's face mapping into fontconfig, so that "ＭＳ ゴシック", "@ＭＳ ゴシック",
// "ＭＳ 明朝", "ＭＳ Ｐゴシック" and their kin resolve to the IPA faces. Call it before the
// application object is made; later calls do nothing.
void InstallFontMapping();

// The fontconfig rules that InstallFontMapping loads.
std::string FontMappingRules();

// The font of a font record at the record's cell height in pixels (the em fills the cell, as
// the Windows faces do); the '@' of a vertical face is dropped.
QFont MakeFont(const plat::LogFont& log, bool antialias);

}  // namespace plat::qt
