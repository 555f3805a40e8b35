/*
 * Checks how one UTF-16 command line is split into arguments, how an argument vector is joined
 * into such a line, and what the main window keeps of the arguments at its start. The split and
 * the join are tested alone and then as a round trip. The last test goes through the application's
 * argument list and a window restart, and reads the result from two globals.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "main_window_fixture.h"

namespace {

using Args = std::vector<std::u16string>;

TEST(SplitCommandLine, FollowsTheQuotesAndSpaces) {
  struct Case {
    std::u16string line;
    Args arguments;
  };
  // Each space ends an argument, so two in a row leave an empty one between them. Quotes are
  // dropped and may open inside a word: a"b c"d becomes "ab cd". An empty line still gives one
  // empty argument.
  const Case cases[] = {
      {u"\"C:\\prog\\moku.exe\" \"D:\\my data\\house.tyc\"",
       {u"C:\\prog\\moku.exe", u"D:\\my data\\house.tyc"}},
      {u"moku.exe", {u"moku.exe"}},
      {u"moku.exe  file", {u"moku.exe", u"", u"file"}},
      {u"moku.exe a\"b c\"d e", {u"moku.exe", u"ab cd", u"e"}},
      {u"moku.exe \"\"", {u"moku.exe", u""}},
      {u"", {u""}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(SplitCommandLine(c.line), c.arguments) << testsupport::ToUtf8(c.line);
}

TEST(SplitCommandLine, StaysWithinItsBounds) {
  std::u16string many = u"prog";
  // The line holds 31 arguments, the program and 30 times "a"; the result must stop at
  // kMaxArguments.
  for (int i = 0; i < 30; ++i) many += u" a";
  EXPECT_EQ(SplitCommandLine(many).size(), static_cast<size_t>(kMaxArguments));

  // A file name cut by a bound could name another file: it is taken as no name at all.
  const std::u16string longName(600, u'x');
  EXPECT_EQ(SplitCommandLine(u"p " + longName), (Args{u"p", u""})) << "cut by the line's bound";
  // "p " takes two characters, so this line is exactly kCommandLineChars long and must come
  // through uncut.
  const std::u16string longest(kCommandLineChars - 2, u'y');
  EXPECT_EQ(SplitCommandLine(u"p " + longest), (Args{u"p", longest})) << "within the bounds";
}

TEST(JoinCommandLine, QuotesWhatHoldsSpacesSoTheSplitGivesItBack) {
  const std::vector<std::string> argv = {"/opt/moku/mokuzaiki2012", "/home/u/耐震 データ/家.tyc",
                                         "", "x"};
  EXPECT_EQ(JoinCommandLine(argv),
            u"/opt/moku/mokuzaiki2012 \"/home/u/耐震 データ/家.tyc\" \"\" x");
  EXPECT_EQ(SplitCommandLine(JoinCommandLine(argv)),
            (Args{u"/opt/moku/mokuzaiki2012", u"/home/u/耐震 データ/家.tyc", u"", u"x"}));
}

TEST_F(MainWindowTest, TheFirstArgumentIsKeptForTheFirstPaint) {
  EXPECT_EQ(gLoadCommandLineFile, 0) << "started without an argument";
  EXPECT_STREQ(gCommandLineFile, "");

  // The list is set before Restart() because the window looks at it while starting.
  plat::App().arguments = {"/opt/moku/mokuzaiki2012", "/home/u/my house.tyc", "ignored"};
  Restart();
  EXPECT_EQ(gLoadCommandLineFile, 1);
  EXPECT_STREQ(gCommandLineFile, "/home/u/my house.tyc");
}

}  // namespace
