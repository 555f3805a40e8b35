#include "platform/qt/fonts.h"

#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QTemporaryDir>
#include <fstream>

#include "canvas_probes.h"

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
