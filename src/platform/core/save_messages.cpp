#include "platform/core/save_messages.h"

#include "platform/core/cp932.h"
#include "platform/core/dialogs.h"

namespace plat {

void ReportFailedSave(const std::string& name, const SaveOutcome& outcome) {
  // While another save of the file is under way, the previous file may be replaced any moment.
  std::u16string text =
      outcome.previousFile.empty() || outcome.otherSave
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
