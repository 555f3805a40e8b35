#include "platform/core/save_messages.h"

#include "platform/core/cp932.h"
#include "platform/core/dialogs.h"

namespace plat {

void ReportFailedSave(const std::string& name, const SaveOutcome& outcome) {
  const std::u16string text =
      outcome.previousFile.empty()
          ? u"ファイルを保存出来ませんでした。\n\n" + Utf8ToUtf16(name)
          : u"ファイルを保存出来ませんでした。元のファイルはそのまま残っています。\n\n" +
                Utf8ToUtf16(outcome.previousFile);
  ShowMessage(text, u"保存エラー", kMbOk | kMbIconError);
}

void ReportUnkeptBackup(const SaveOutcome& outcome) {
  if (!outcome.noBackupName) return;
  ShowMessage(u"保存しました。\n\n" + std::u16string(kNoBackupNotice), u"保存",
              kMbOk | kMbIconInformation);
}

}  // namespace plat
