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
// the Windows faces do); the '@' of a vertical face is dropped. Bold Gothic text is drawn in a
// face with a bold of its own, never thickened by a stroke.
QFont MakeFont(const plat::LogFont& log, bool antialias);

// The baseline's depth below the cell's top for a font of MakeFont: the ascent of the face's em
// box (its typographic ascender), so that the em box fills the cell also in faces whose line
// ascent reaches above the em; `lineAscent` when the face does not give it.
double EmAscent(const QFont& font, double lineAscent);

}  // namespace plat::qt
