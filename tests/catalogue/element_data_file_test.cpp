/*
 * Checks the program's element data reader and writer on bytes in memory, against files from the
 * independent builder, and on disk, with dialogs, backups and failing saves. The byte tests change
 * the catalogue editor's copies or one field of a built file, then look at fixed offsets or at the
 * tables. The offsets follow from a 4-byte magic, 45 board rows of 89 bytes from 4, 15 brace rows
 * of 87 from 4009, 15 clay rows from 5314 and the user rows from 6619. The tables are globals, and
 * the fixture puts them back after each test.
 */
#include "catalogue/element_data_file.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "catalogue_fixture.h"
#include "element_data_builder.h"
#include "platform/core/cp932.h"
#include "platform/core/dialogs.h"
#include "platform/core/file.h"

namespace {

using testfile::BuildElementDataFile;
using testfile::DistinctDataFile;

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteAll(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

constexpr ElementDataSelection kAll{true, true, true};

class ElementDataFile : public CatalogueTest {};

TEST_F(ElementDataFile, TheWriterWritesTheFieldsOfTheFormat) {
  const testfile::DataFile file = DistinctDataFile(1);
  // The program's reader takes no part here, so a field that reader and writer misplaced in the
  // same way would still show up.
  testfile::StoreDataFile(file);
  const std::string written = ElementDataBytes();
  ASSERT_EQ(written.size(), 7099u);
  EXPECT_EQ(written, BuildElementDataFile(file));
}

TEST_F(ElementDataFile, AFileLoadedWithEveryTableTakenIsSavedByteForByte) {
  // Both passes share the tables, so the second must replace what the first left. Only numbers and
  // user row names tell the seeds apart: 5001 % 1000 and 5001 % 100 are both 1, which gives the
  // element rows the same names, symbols and flags as seed 1.
  for (int seed : {1, 5001}) {
    const testfile::DataFile file = DistinctDataFile(seed);
    const std::string built = BuildElementDataFile(file);
    ASSERT_EQ(ReadElementDataBytes(built, kAll), ElementDataRead::Loaded);
    EXPECT_EQ(ElementDataBytes(), built) << "seed " << seed;
    // What was read is what the file holds, field by field.
    EXPECT_EQ(gBoardElementsEdit[7].baseStrength, file.boards[7].strength / 1000.0);
    EXPECT_EQ(std::u16string(gBraceElementsEdit[3].name), file.braces[3].name);
    // The two blanks of a first row are the symbol itself and must not be stripped as padding.
    EXPECT_EQ(std::u16string(gClayWallElementsEdit[0].symbol), u"  ");
    EXPECT_EQ(gClayWallElementsEdit[14].diagnosisOnly, file.clayWalls[14].diagnosis);
    EXPECT_EQ(gBoardElementsEdit[44].mounting, file.boards[44].mounting);
    EXPECT_EQ(std::u16string(gFloorSpecNames[21]), file.userRows[4].floorName);
    EXPECT_EQ(gHiuchiSpecMultipliers[10], file.userRows[0].hiuchiMultiplier / 1000.0);
  }
}

TEST_F(ElementDataFile, NumbersAreWrittenAsThousandthsRoundedToTheNearest) {
  struct Case {
    double value;
    const char* field;
  };
  // Halves round away from zero: 0.0005 × 1000 = 0.5 is written as 1 and -0.0005 as -1. A value
  // too large for the integer is held at 2147483647, which keeps the field 16 wide.
  const Case cases[] = {
      {5.2, "            5200"}, {0, "               0"},     {0.0005, "               1"},
      {0.0004, "               0"}, {-1.2344, "           -1234"}, {-0.0005, "              -1"},
      {1e12, "      2147483647"},
  };
  for (const Case& c : cases) {
    gBoardElementsEdit[0].baseStrength = c.value;
    EXPECT_EQ(ElementDataBytes().substr(4 + 5, 16), c.field) << c.value;
  }
}

TEST_F(ElementDataFile, FlagsAreTwoCharactersWide) {
  gBraceElementsEdit[2].diagnosisOnly = 1;
  gBoardElementsEdit[1].mounting = 123;  // no third character shifts the fields after it
  const std::string bytes = ElementDataBytes();
  // The diagnosis flag follows the symbol and three numbers, 5 + 48 = 53 bytes into a row; a
  // board's mounting is two bytes further on, at 55.
  EXPECT_EQ(bytes.substr(4009 + 2 * 87 + 53, 2), " 1");
  // 123 is held at 99, the largest number two digits can show.
  EXPECT_EQ(bytes.substr(4 + 89 + 55, 2), "99");
  EXPECT_EQ(bytes.size(), 7099u);
}

TEST_F(ElementDataFile, NamesAreCutToTheirFieldWithoutSplittingACharacter) {
  // Seventeen double-byte characters: the field holds sixteen and no terminator.
  std::fill(std::begin(gBoardElementsEdit[3].name), std::end(gBoardElementsEdit[3].name), u'\0');
  std::u16string(17, u'壁').copy(gBoardElementsEdit[3].name, 17);
  // One byte and sixteen double-byte characters: the sixteenth does not fit whole.
  std::fill(std::begin(gBoardElementsEdit[4].name), std::end(gBoardElementsEdit[4].name), u'\0');
  (u"A" + std::u16string(16, u'壁')).copy(gBoardElementsEdit[4].name, 17);
  const std::string bytes = ElementDataBytes();
  const std::string kabe = "\x95\xc7";
  std::string sixteen, fifteen;
  for (int i = 0; i < 16; ++i) sixteen += kabe;
  for (int i = 0; i < 15; ++i) fifteen += kabe;
  // A board's name starts at 57, behind both flags. Thirty-two bytes hold sixteen characters
  // exactly; after the one-byte A only fifteen fit, 31 bytes in all, and the last byte is NUL.
  EXPECT_EQ(bytes.substr(4 + 3 * 89 + 57, 32), sixteen);
  EXPECT_EQ(bytes.substr(4 + 4 * 89 + 57, 32), "A" + fifteen + std::string(1, '\0'));

  // Reading back shows that a name filling its field ends at the field's width, though no NUL
  // marks it.
  ASSERT_EQ(ReadElementDataBytes(bytes, kAll), ElementDataRead::Loaded);
  EXPECT_EQ(std::u16string(gBoardElementsEdit[3].name), std::u16string(16, u'壁'));
  EXPECT_EQ(std::u16string(gBoardElementsEdit[4].name), u"A" + std::u16string(15, u'壁'));
}

TEST_F(ElementDataFile, AUserRowNameOfThirtyTwoBytesIsCutToTheFloorListsField) {
  std::string bytes = BuildElementDataFile(DistinctDataFile(1));
  bytes.replace(6619, 32, std::string(32, 'F'));
  const char hiuchi[] = "Hiuchi\0what follows the end is not read";
  // The length argument copies the NUL and the words behind it; without it the copy would stop at
  // the NUL. The hiuchi name stands 32 + 16 = 48 bytes into the user row.
  bytes.replace(6619 + 48, 32, hiuchi, 32);
  ASSERT_EQ(ReadElementDataBytes(bytes, {}), ElementDataRead::Loaded);
  // The list's field needs its last place for the terminator, so 31 of the 32 letters remain.
  EXPECT_EQ(std::u16string(gFloorSpecNames[17]), std::u16string(31, u'F'));
  EXPECT_EQ(std::u16string(gHiuchiSpecNames[10]), u"Hiuchi");
}

TEST_F(ElementDataFile, SymbolsEndAtTheirFifthByteAndAtPaddingBlanks) {
  struct Case {
    std::string field;
    std::u16string symbol;
  };
  // Each field is built with its length, as some hold NULs. The fifth byte does not belong to the
  // symbol: ABCDE reads as ABCD, and AB, two blanks and X first lose the X and then the blanks.
  const Case cases[] = {
      {std::string("AB  X", 5), u"AB"},       {std::string("  \0\0\0", 5), u"  "},
      {std::string("ABCDE", 5), u"ABCD"},     {std::string("A B  ", 5), u"A B"},
      {std::string("A  B\0", 5), u"A "},      {std::string("\x95\xc7\x95\xc7Z", 5), u"壁壁"},
      // A lead byte without its trail reads as nothing: the blank before it pads "・", so that
      // saving the symbol and reading it again gives the same.
      {std::string("\x81\x45 \x81\0", 5), u"・"},
  };
  for (const Case& c : cases) {
    std::string bytes = BuildElementDataFile(DistinctDataFile(1));
    bytes.replace(4009, 5, c.field);
    ASSERT_EQ(ReadElementDataBytes(bytes, kAll), ElementDataRead::Loaded);
    EXPECT_EQ(std::u16string(gBraceElementsEdit[0].symbol), c.symbol) << c.field;
  }
}

// Which rows a load stores: the tables whose box is ticked whole, else the user rows only.
TEST_F(ElementDataFile, ALoadTakesTheSelectedTablesAndTheUserRows) {
  struct Case {
    ElementDataSelection take;
    int board, brace, clay;
    bool stored;
  };
  // The row numbers sit on both sides of the user rows' bounds: boards 34 to 43 and braces 9 and
  // 10 are taken without a tick, while boards 33 and 44 and brace 8 are not.
  const Case cases[] = {
      {{}, 33, 8, 5, false},           {{}, 34, 9, 0, false},
      {{}, 43, 10, 14, false},         {{}, 44, 10, 14, false},
      {{true, false, false}, 0, 0, 0, false},  {{true, false, false}, 44, 0, 0, false},
      {{false, true, false}, 1, 14, 0, false}, {{false, false, true}, 2, 11, 6, false},
  };
  const testfile::DataFile file = DistinctDataFile(1);
  const std::string bytes = BuildElementDataFile(file);
  for (const Case& c : cases) {
    // The copies start from the live tables again for each case, so rows stored by the case before
    // cannot pass for rows stored now.
    std::copy(std::begin(gBoardElements), std::end(gBoardElements), gBoardElementsEdit);
    std::copy(std::begin(gBraceElements), std::end(gBraceElements), gBraceElementsEdit);
    std::copy(std::begin(gClayWallElements), std::end(gClayWallElements), gClayWallElementsEdit);
    const WallElementRecord board = gBoardElementsEdit[c.board];
    const WallElementRecord brace = gBraceElementsEdit[c.brace];
    const WallElementRecord clay = gClayWallElementsEdit[c.clay];
    ASSERT_EQ(ReadElementDataBytes(bytes, c.take), ElementDataRead::Loaded);
    // The last board row is no user row: the project file does not carry it.
    const bool boardTaken = c.take.boards || (c.board >= 34 && c.board < 44);
    const bool braceTaken = c.take.braces || c.brace == 9 || c.brace == 10;
    EXPECT_EQ(!SameRecord(gBoardElementsEdit[c.board], board), boardTaken) << "board " << c.board;
    EXPECT_EQ(!SameRecord(gBraceElementsEdit[c.brace], brace), braceTaken) << "brace " << c.brace;
    EXPECT_EQ(!SameRecord(gClayWallElementsEdit[c.clay], clay), c.take.clayWalls)
        << "clay " << c.clay;
  }
  EXPECT_EQ(std::u16string(gHiuchiSpecNames[14]), file.userRows[4].hiuchiName);
}

TEST_F(ElementDataFile, ABraceRowKeepsItsMountingWhichTheFileDoesNotHold) {
  gBraceElementsEdit[4].mounting = 3;
  ASSERT_EQ(ReadElementDataBytes(BuildElementDataFile(DistinctDataFile(1)), kAll),
            ElementDataRead::Loaded);
  EXPECT_EQ(gBraceElementsEdit[4].mounting, 3);
}

TEST_F(ElementDataFile, AWrongMagicOrAShortFileChangesNothing) {
  const std::string good = BuildElementDataFile(DistinctDataFile(1));
  struct Case {
    std::string bytes;
    ElementDataRead result;
  };
  // The magic is four bytes, the last a NUL, so the bare three letters are refused too. A right
  // magic with too few bytes behind it counts as damaged, even when a single byte is missing from
  // the 7,099.
  const Case cases[] = {
      {"", ElementDataRead::NotElementData},
      {"yd1", ElementDataRead::NotElementData},
      {"yd1x" + good.substr(4), ElementDataRead::NotElementData},
      {"yd2" + good.substr(3), ElementDataRead::NotElementData},
      {"ytc" + good.substr(3), ElementDataRead::NotElementData},
      {good.substr(0, 4), ElementDataRead::Damaged},
      {good.substr(0, 7098), ElementDataRead::Damaged},
  };
  const std::string before = ElementDataBytes();
  for (const Case& c : cases) {
    EXPECT_EQ(ReadElementDataBytes(c.bytes, kAll), c.result) << c.bytes.size();
    // The whole output is compared, so a reader that stored rows before noticing the end of the
    // data would fail here.
    EXPECT_EQ(ElementDataBytes(), before) << c.bytes.size();
  }
  // What follows the layout is not read.
  EXPECT_EQ(ReadElementDataBytes(good + "tail", kAll), ElementDataRead::Loaded);
  EXPECT_EQ(ElementDataBytes(), good);
}

TEST_F(ElementDataFile, ARefusedFileIsReported) {
  const std::string good = BuildElementDataFile(DistinctDataFile(1));
  struct Case {
    const char* name;
    std::string bytes;
    std::u16string message;
  };
  const Case cases[] = {
      {"magic.yd1", "yd1 " + good.substr(4), u"データファイルではありません。"},
      {"short.yd1", good.substr(0, 5000), u"途中で切れています"},
  };
  for (const Case& c : cases) {
    const std::string path = Folder() + c.name;
    WriteAll(path, c.bytes);
    dialogs.Message(plat::kIdOk, c.message);
    EXPECT_FALSE(LoadElementDataFile(path, kAll));
    EXPECT_EQ(dialogs.Messages().back().caption, u"読み込みエラー");
    EXPECT_EQ(dialogs.Messages().back().flags, 64);
  }
  EXPECT_EQ(dialogs.Messages()[0].text, u"つみき算定帳2012の\n\nデータファイルではありません。");
  dialogs.Message(plat::kIdOk, u"読み込み出来ないファイルです。");
  EXPECT_FALSE(LoadElementDataFile(Folder() + "missing.yd1", kAll));
}

TEST_F(ElementDataFile, SavingOverAFileKeepsItAsTheBackup) {
  const std::string path = Folder() + "a.yd1";
  WriteAll(path, "previous");
  WriteAll(Folder() + "a.YBK", "older");
  // The backup of a project file of the same name is not this file's.
  WriteAll(Folder() + "a.BAK", "project");
  // The old contents move to a.YBK in place of the older backup.
  ASSERT_TRUE(SaveElementDataFile(path));
  EXPECT_EQ(ReadAll(path), ElementDataBytes());
  EXPECT_EQ(ReadAll(Folder() + "a.YBK"), "previous");
  EXPECT_EQ(ReadAll(Folder() + "a.BAK"), "project");
  ASSERT_TRUE(LoadElementDataFile(path, kAll));
}

TEST_F(ElementDataFile, AFailedSaveIsReportedAndLeavesNoFile) {
  const std::string path = Folder() + "no such folder/a.yd1";
  dialogs.Message(plat::kIdOk, u"ファイルを保存出来ませんでした。");
  EXPECT_FALSE(SaveElementDataFile(path));
  EXPECT_EQ(dialogs.Messages().back().text,
            u"ファイルを保存出来ませんでした。\n\n" + plat::Utf8ToUtf16(path) +
                u"\n\n保存先のフォルダーがありません。別の場所に保存して下さい。")
      << "there was no previous file to speak of";
  EXPECT_EQ(dialogs.Messages().back().caption, u"保存エラー");
  EXPECT_FALSE(std::filesystem::exists(path));

  // The new file cannot take the name: the previous one is where it was, and the message says so.
  const std::string existing = Folder() + "a.yd1";
  WriteAll(existing, "previous");
  // The probe makes the replacing step fail with EIO and lets the other steps through. The fixture
  // does not take it off, so the test does that itself right after the save.
  plat::SetSaveStepProbe(
      [](plat::SaveStep step) { return step == plat::SaveStep::kReplace ? EIO : 0; });
  dialogs.Message(plat::kIdOk, u"元のファイルはそのまま残っています。");
  EXPECT_FALSE(SaveElementDataFile(existing));
  plat::SetSaveStepProbe(nullptr);
  EXPECT_EQ(dialogs.Messages().back().text,
            u"ファイルを保存出来ませんでした。元のファイルはそのまま残っています。\n\n" +
                plat::Utf8ToUtf16(existing) +
                u"\n\nディスクの読み書きでエラーが起きました。ディスクを確かめるか、別の場所に"
                u"保存して下さい。");
  EXPECT_EQ(ReadAll(existing), "previous");
}

// A name whose backup name (".YBK") would be longer than a folder takes is saved without one.
TEST_F(ElementDataFile, ANameWithoutRoomForItsBackupSavesAndSaysSo) {
  // 252 letters and .yd make a name of 255 bytes, the usual limit; with .YBK it would be 256.
  const std::string path = Folder() + std::string(252, 'n') + ".yd";
  WriteAll(path, "previous");
  dialogs.Message(plat::kIdOk, u"バックアップファイルは作成出来ませんでした。");
  ASSERT_TRUE(SaveElementDataFile(path));
  ASSERT_EQ(dialogs.Messages().size(), 1u);
  EXPECT_EQ(dialogs.Messages().back().caption, u"保存");
  EXPECT_EQ(ReadAll(path), ElementDataBytes());
}

}  // namespace
