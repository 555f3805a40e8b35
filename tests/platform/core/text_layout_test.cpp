#include "platform/core/text_layout.h"

#include <gtest/gtest.h>

namespace {

using namespace plat;

TEST(TextLayout, HalfWidthCharactersAreAsciiAndHalfWidthKatakana) {
  const struct {
    char16_t c;
    bool half;
  } cases[] = {
      {u' ', true},       {u'~', true},      {u'A', true},   {u'\x1F', false},
      {u'\x7F', false},   {u'\xFF61', true}, {u'ﾟ', true},   {u'\xFFA0', false},
      {u'\xFF60', false}, {u'Ａ', false},    {u'耐', false}, {u'ー', false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsHalfWidth(c.c), c.half) << int(c.c);
}

TEST(TextLayout, CellsOfMixedText) {
  EXPECT_EQ(CellCount(u""), 0);
  EXPECT_EQ(CellCount(u"X12"), 3);
  EXPECT_EQ(CellCount(u"耐震診断 上部構造評点"), 21);
  EXPECT_EQ(CellCount(u"ｱｲｳ"), 3);
  // A surrogate pair is one full-width character; a lone surrogate takes two cells too.
  EXPECT_EQ(CellCount(u"𠮷A"), 3);
  EXPECT_EQ(CellCount(std::u16string(1, u'\xD842')), 2);

  const auto cells = LayOutCells(u"a𠮷ｱ");
  ASSERT_EQ(cells.size(), 3u);
  EXPECT_EQ(cells[1].chars.size(), 2u);
  EXPECT_EQ(cells[1].firstCell, 1);
  EXPECT_EQ(cells[2].firstCell, 3);
  EXPECT_EQ(cells[2].cells, 1);
}

TEST(TextLayout, FullWidthTextIsExactlyTwiceAsWideAsHalfWidth) {
  LogFont font;
  font.height = 13;  // an odd height: the cell is 6 wide, halved toward zero
  EXPECT_EQ(CellWidth(font), 6);
  EXPECT_EQ(TextExtent(font, u"ABCD"), 24);
  EXPECT_EQ(TextExtent(font, u"ＡＢＣＤ"), 48);
  font.width = 5;
  EXPECT_EQ(TextExtent(font, u"上部構造評点"), 2 * TextExtent(font, u"xxxxxx"));
  // A negative height gives the same cell, as a character height in a LOGFONT does.
  font.height = -12;
  font.width = 0;
  EXPECT_EQ(CellHeight(font), 12);
  EXPECT_EQ(CellWidth(font), 6);
}

}  // namespace
