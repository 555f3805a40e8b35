#include "platform/qt/fonts.h"

#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetricsF>
#include <QTemporaryDir>
#include <fstream>

#include "canvas_probes.h"
#include "support/scripted_dialogs.h"

namespace {

// The family that fontconfig, as configured in this process, picks for a face name.
std::string MatchedFamily(const char* face) {
  FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(face));
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  std::string family;
  FcChar8* name = nullptr;
  if (match && FcPatternGetString(match, FC_FAMILY, 0, &name) == FcResultMatch) {
    family = reinterpret_cast<const char*>(name);
  }
  if (match) FcPatternDestroy(match);
  FcPatternDestroy(pattern);
  return family;
}

TEST(Fonts, TheWindowsFacesResolveToTheIpaFaces) {
  // The test environment installs the mapping before the application, as the program does.
  EXPECT_EQ(MatchedFamily("ＭＳ ゴシック"), "IPAGothic");
  EXPECT_EQ(MatchedFamily("@ＭＳ ゴシック"), "IPAGothic");
  EXPECT_EQ(MatchedFamily("ＭＳ 明朝"), "IPAMincho");
  EXPECT_EQ(MatchedFamily("ＭＳ Ｐゴシック"), "IPAPGothic");

  plat::LogFont log;
  log.faceName = u"@ＭＳ ゴシック";
  log.height = 24;
  const QFont gothic = plat::qt::MakeFont(log, false);
  EXPECT_EQ(QFontInfo(gothic).family(), "IPAGothic");
  EXPECT_EQ(QFontInfo(gothic).pixelSize(), 24);
  log.faceName = u"ＭＳ 明朝";
  log.weight = 800;
  const QFont mincho = plat::qt::MakeFont(log, false);
  EXPECT_EQ(QFontInfo(mincho).family(), "IPAMincho");
  EXPECT_EQ(mincho.weight(), QFont::ExtraBold);
}

// Bold Gothic text is drawn in a face with a bold of its own, from GDI's semibold up, with the
// cells of IPAGothic: half-width characters half the em, full-width ones the em, a kanji within
// the cell below its top.
TEST(Fonts, BoldGothicTakesATrueBoldWithTheSameCells) {
  const struct {
    const char16_t* face;
    int weight;
    const char* family;
    const char* style;
  } cases[] = {{u"ＭＳ ゴシック", 400, "IPAGothic", "Regular"},
               {u"ＭＳ ゴシック", 599, "IPAGothic", "Regular"},
               {u"ＭＳ ゴシック", 600, "MigMix 1M", "Bold"},
               {u"ＭＳ ゴシック", 800, "MigMix 1M", "Bold"},
               {u"@ＭＳ ゴシック", 800, "MigMix 1M", "Bold"},
               {u"MS Gothic", 700, "MigMix 1M", "Bold"},
               {u"ＭＳ 明朝", 400, "IPAMincho", "Regular"}};
  for (const auto& c : cases) {
    plat::LogFont log;
    log.faceName = c.face;
    log.height = 100;
    log.weight = c.weight;
    const QFont font = plat::qt::MakeFont(log, true);
    const QFontInfo info(font);
    const QFontMetricsF metrics(font);
    const std::string what = testsupport::ToUtf8(c.face) + " " + std::to_string(c.weight);
    EXPECT_EQ(info.family(), c.family) << what;
    EXPECT_EQ(info.styleName(), c.style) << what;
    // The font engine rounds advances to 64ths of a pixel.
    for (const char16_t* half : {u"A", u"W", u"i"}) {
      EXPECT_NEAR(metrics.horizontalAdvance(QString::fromUtf16(half)), 50, 0.05) << what;
    }
    for (const char16_t* full : {u"漢", u"あ", u"ア"}) {
      EXPECT_NEAR(metrics.horizontalAdvance(QString::fromUtf16(full)), 100, 0.05) << what;
    }
    const QRectF kanji = metrics.tightBoundingRect(QString::fromUtf16(u"漢"));
    const double baseline = plat::qt::EmAscent(font, metrics.ascent());
    EXPECT_GE(baseline + kanji.top(), 0) << what;
    EXPECT_LE(baseline + kanji.bottom(), 100) << what;
  }
}

TEST(Fonts, FcMatchReadsTheShippedRules) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const std::string path = dir.path().toStdString();
  std::ofstream(path + "/mapping.conf") << plat::qt::FontMappingRules();
  std::ofstream(path + "/fonts.conf")
      << "<?xml version=\"1.0\"?>\n<fontconfig>\n"
         "  <include ignore_missing=\"yes\">/etc/fonts/fonts.conf</include>\n"
         "  <include>"
      << path << "/mapping.conf</include>\n</fontconfig>\n";
  const std::string fcMatch =
      "FONTCONFIG_FILE='" + path + "/fonts.conf' fc-match -f '%{family[0]}' ";
  EXPECT_EQ(canvastest::CommandOutput(fcMatch + "'ＭＳ ゴシック'"), "IPAGothic");
  EXPECT_EQ(canvastest::CommandOutput(fcMatch + "'ＭＳ 明朝'"), "IPAMincho");
}

}  // namespace
