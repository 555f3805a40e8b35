#include "platform/qt/fonts.h"

#include <fontconfig/fontconfig.h>

#include <QRawFont>
#include <QtEndian>
#include <algorithm>
#include <cmath>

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

// IPAGothic has no bold, and a stroke added to its outlines grows with the size it is drawn at:
// the preview's pages, drawn small and stretched, blot, and the printer's large sizes get none.
// Bold text of the fixed-pitch Gothic faces takes this true bold instead: IPAGothic's kanji and
// M+ kana, half-width characters half its em, and TrueType outlines, which the preview scales
// without losing weight.
constexpr std::u16string_view kGothicFaces[] = {u"ＭＳ ゴシック", u"MS Gothic"};
constexpr char kBoldGothic[] = "MigMix 1M";
// GDI draws a face bold from FW_SEMIBOLD up.
constexpr int kBoldFrom = 600;

QStringList FamiliesOf(std::u16string_view face, int weight) {
  const QString named = QString::fromUtf16(face.data(), static_cast<qsizetype>(face.size()));
  const bool gothic = std::find(std::begin(kGothicFaces), std::end(kGothicFaces), face) !=
                      std::end(kGothicFaces);
  // The named face stays behind the bold one for a system that lacks it.
  if (gothic && weight >= kBoldFrom) return {QString::fromLatin1(kBoldGothic), named};
  return {named};
}

// The typographic ascender of the face that draws `font`, over its em; 0 when it has none.
double TypoAscender(const QFont& font) {
  const QRawFont raw = QRawFont::fromFont(font);
  const QByteArray os2 = raw.fontTable("OS/2");
  constexpr qsizetype kTypoAscenderAt = 68;
  if (os2.size() < kTypoAscenderAt + 2 || raw.unitsPerEm() <= 0) return 0;
  return qFromBigEndian<qint16>(os2.constData() + kTypoAscenderAt) / raw.unitsPerEm();
}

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
  const int weight = log.weight == 0 ? 400 : std::clamp(log.weight, 100, 900);
  QFont font;
  font.setFamilies(FamiliesOf(face, weight));
  font.setPixelSize(std::max(1, plat::CellHeight(log)));
  font.setWeight(static_cast<QFont::Weight>(weight));
  font.setItalic(log.italic);
  font.setUnderline(log.underline);
  font.setStrikeOut(log.strikeOut);
  font.setKerning(false);
  font.setStyleStrategy(antialias ? QFont::PreferDefault : QFont::NoAntialias);
  return font;
}

double EmAscent(const QFont& font, double lineAscent) {
  const double ratio = TypoAscender(font);
  if (ratio <= 0) return lineAscent;
  // The font engine keeps its metrics in 64ths of a pixel.
  return std::round(ratio * font.pixelSize() * 64) / 64;
}

}  // namespace plat::qt
