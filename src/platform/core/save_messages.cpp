#include "platform/core/save_messages.h"

#include "platform/core/cp932.h"
#include "platform/core/dialogs.h"

namespace plat {

namespace {

// Why a save had no turn, for the user who can do something about it, or empty.
std::u16string TurnTroubleText(SaveOutcome::TurnTrouble trouble) {
  switch (trouble) {
    case SaveOutcome::TurnTrouble::kNone:
    case SaveOutcome::TurnTrouble::kFailed:  // says no more than a failed look elsewhere
      break;
    case SaveOutcome::TurnTrouble::kNoAccess:
      return u"同じファイルの保存の順番を決める一時ファイルに書き込めないため、順番を待てません"
             u"でした。このファイルを保存中の人がいなければ、一時ファイルを削除してからもう一度"
             u"保存して下さい。削除出来ない時は、一時ファイルを作ったユーザーか管理者に依頼して"
             u"下さい。";
    case SaveOutcome::TurnTrouble::kLockRefused:
      return u"このフォルダーでは、同じファイルの保存の順番を決める一時ファイルをロック出来ない"
             u"ため、順番を待てませんでした。別のフォルダーに保存するか、ファイル共有のロックの"
             u"設定を管理者に確かめてもらって下さい。";
  }
  return {};
}

}  // namespace

void ReportFailedSave(const std::string& name, const SaveOutcome& outcome) {
  // While another save of the file may be under way (or whether one is cannot be told), the
  // previous file may be replaced any moment.
  const bool othersMaySave =
      outcome.otherSave || outcome.turnTrouble != SaveOutcome::TurnTrouble::kNone;
  std::u16string text =
      outcome.previousFile.empty() || othersMaySave
          ? u"ファイルを保存出来ませんでした。\n\n" + Utf8ToUtf16(name)
          : u"ファイルを保存出来ませんでした。元のファイルはそのまま残っています。\n\n" +
                Utf8ToUtf16(outcome.previousFile);
  if (!outcome.keptOldBackup.empty()) {
    text += u"\n\n前のバックアップファイルは次の名前で残っています。\n\n" +
            Utf8ToUtf16(outcome.keptOldBackup);
  }
  ShowMessage(text + SaveNotices(outcome), u"保存エラー", kMbOk | kMbIconError);
}

std::u16string SaveNotices(const SaveOutcome& outcome) {
  std::u16string text;
  if (outcome.otherSave) text += u"\n\n" + std::u16string(kOtherSaveNotice);
  const std::u16string turnTrouble = TurnTroubleText(outcome.turnTrouble);
  if (!turnTrouble.empty()) text += u"\n\n" + turnTrouble + u"\n" + Utf8ToUtf16(outcome.turnFile);
  if (outcome.noBackupName) text += u"\n\n" + std::u16string(kNoBackupNotice);
  if (!outcome.unremoved.empty()) {
    text += u"\n\n中断された保存の一時ファイルを削除出来ませんでした。";
    for (const std::string& file : outcome.unremoved) text += u"\n" + Utf8ToUtf16(file);
  }
  return text;
}

void ReportSaveNotices(const SaveOutcome& outcome) {
  const std::u16string notices = SaveNotices(outcome);
  if (notices.empty()) return;
  ShowMessage(u"保存しました。" + notices, u"保存", kMbOk | kMbIconInformation);
}

}  // namespace plat
