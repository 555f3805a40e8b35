#include "platform/qt/fonts.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>

#include "platform/core/text_layout.h"

namespace plat::qt {

namespace {

struct FaceMapping {
  const char* face;
  const char* target;
};

constexpr FaceMapping kFaceMappings[] = {
    {"ＭＳ ゴシック", "IPAGothic"},    {"@ＭＳ ゴシック", "IPAGothic"},
    {"ＭＳ 明朝", "IPAMincho"},        {"@ＭＳ 明朝", "IPAMincho"},
    {"ＭＳ Ｐゴシック", "IPAPGothic"}, {"ＭＳ Ｐ明朝", "IPAPMincho"},
    {"MS Gothic", "IPAGothic"},        {"MS Mincho", "IPAMincho"},
    {"MS PGothic", "IPAPGothic"},      {"MS PMincho", "IPAPMincho"},
    {"MS UI Gothic", "IPAPGothic"},
};

}  // namespace

std::string FontMappingRules() {
  std::string rules =
      "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n<fontconfig>\n";
  for (const FaceMapping& m : kFaceMappings) {
    rules += std::string("  <alias binding=\"same\"><family>") + m.face +
             "</family><prefer><family>" + m.target + "</family></prefer></alias>\n";
  }
  return rules + "</fontconfig>\n";
}

void InstallFontMapping() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  FcConfig* config = FcInitLoadConfigAndFonts();
  if (config == nullptr) return;
  const std::string rules = FontMappingRules();
  if (FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(rules.c_str()),
                                     FcTrue)) {
    FcConfigSetCurrent(config);
  }
  FcConfigDestroy(config);  // the current configuration holds its own reference
}

QFont MakeFont(const plat::LogFont& log, bool antialias) {
  std::u16string_view face = log.faceName;
  if (plat::IsVerticalFace(face)) face.remove_prefix(1);
  QFont font(QString::fromUtf16(face.data(), static_cast<qsizetype>(face.size())));
  font.setPixelSize(std::max(1, plat::CellHeight(log)));
  const int weight = log.weight == 0 ? 400 : std::clamp(log.weight, 100, 900);
  font.setWeight(static_cast<QFont::Weight>(weight));
  font.setItalic(log.italic);
  font.setUnderline(log.underline);
  font.setStrikeOut(log.strikeOut);
  font.setKerning(false);
  font.setStyleStrategy(antialias ? QFont::PreferDefault : QFont::NoAntialias);
  return font;
}

}  // namespace plat::qt
