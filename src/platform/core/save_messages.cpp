#include "platform/core/save_messages.h"

#include "platform/core/cp932.h"
#include "platform/core/dialogs.h"

namespace plat {

namespace {

// Added to the notice of another save under way: what to do where the save that holds the turn
// never ends; the turn's file follows.
constexpr std::u16string_view kHeldTurnNotice =
    u"保存中の人がいなければ、次の一時ファイルを開いているプログラムを終了してからもう一度保存して"
    u"下さい。";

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
    case SaveOutcome::TurnTrouble::kBlocked:
      return u"同じファイルの保存の順番を決める一時ファイルの名前にリンクかフォルダーがあるため、"
             u"順番を待てませんでした。それを削除してからもう一度保存して下さい。削除出来ない時は、"
             u"それを作ったユーザーか管理者に依頼して下さい。";
    case SaveOutcome::TurnTrouble::kLockRefused:
      return u"このフォルダーでは、同じファイルの保存の順番を決める一時ファイルをロック出来ない"
             u"ため、順番を待てませんでした。別のフォルダーに保存するか、ファイル共有のロックの"
             u"設定を管理者に確かめてもらって下さい。";
  }
  return {};
}

// `text`, written of a save, said of `act` (a print to a file writes as a save does, and fails
// for the same causes).
std::u16string InWordsOf(std::u16string text, std::u16string_view act) {
  constexpr std::u16string_view kSave = u"保存";
  if (act == kSave) return text;
  for (std::size_t at = text.find(kSave); at != std::u16string::npos;
       at = text.find(kSave, at + act.size()))
    text.replace(at, kSave.size(), act);
  return text;
}

// Why a save failed, in words that say what the user can do, or empty.
std::u16string CauseText(SaveOutcome::Cause cause) {
  using enum SaveOutcome::Cause;
  switch (cause) {
    case kNone:
      break;
    case kNoSpace:
      return u"ディスクの空き容量が足りません。不要なファイルを削除するか、別の場所に保存して下さい。";
    case kQuota:
      return u"このユーザーが使えるディスク容量の上限に達しています。不要なファイルを削除するか、"
             u"別の場所に保存して下さい。";
    case kNoAccess:
      return u"このファイルかフォルダーにアクセスする権限がありません。別の場所に保存するか、"
             u"管理者に権限を確かめてもらって下さい。";
    case kReadOnly:
      return u"読み取り専用のドライブには保存出来ません。別の場所に保存して下さい。";
    case kNameTooLong:
      return u"ファイル名が長過ぎます。短い名前で保存して下さい。";
    case kNoFolder:
      return u"保存先のフォルダーがありません。別の場所に保存して下さい。";
    case kFolder:
      return u"同じ名前のフォルダーがあります。別の名前で保存して下さい。";
    case kNotAFile:
      return u"同じ名前で、ファイルでないもの（デバイスや名前付きパイプ）があります。"
             u"別の名前で保存して下さい。";
    case kOthersFile:
      return u"他のユーザーのファイルがあり、このフォルダーでは置き換えられません。"
             u"そのユーザーか管理者に削除を依頼するか、別の場所に保存して下さい。";
    case kInUse:
      return u"他のプログラム（ファイルを共有するサーバーなど）がこのファイルを開いています。"
             u"そのプログラムでファイルを閉じてから、もう一度保存して下さい。";
    case kUnreadableBackup:
      return u"前のバックアップファイルを読む権限がないため、保存が終わるまで残しておけません。"
             u"そのファイルを削除するか名前を変えてから、もう一度保存して下さい。残したい時は、"
             u"そのファイルの所有者か管理者に読めるようにしてもらって下さい。";
    case kLinkRefused:
      return u"他のユーザーが作ったリンクのため、このフォルダーではリンク先に保存出来ません。"
             u"リンクではない名前で保存して下さい。";
    case kLinkLoop:
      return u"リンクが循環しています。リンクではない名前で保存して下さい。";
    case kIo:
      return u"ディスクの読み書きでエラーが起きました。ディスクを確かめるか、別の場所に保存して下さい。";
    case kStale:
      return u"ネットワーク上のフォルダーとの接続が切れています。フォルダーを開き直してから、"
             u"もう一度保存して下さい。";
    case kNameChanged:
      return u"保存中に、他のユーザーかプログラムがフォルダーの中の名前を変えました。フォルダーの"
             u"中を確かめてから、もう一度保存して下さい。";
    case kNotAgreed:
      return u"置き換えてよいと確かめた後で、他のユーザーかプログラムがその名前に別のものを置き"
             u"ました。フォルダーの中を確かめてから、もう一度保存して下さい。";
  }
  return {};
}

// The files that a notice of what a save could not keep is about.
std::u16string FilesText(NotKeptIn in) {
  switch (in) {
    case NotKeptIn::kSavedFile:
      break;
    case NotKeptIn::kBackup:
      return u"バックアップファイル";
    case NotKeptIn::kBoth:
      return u"保存したファイルとバックアップファイル";
  }
  return u"保存したファイル";
}

// The notices of what the saved file and the backup could not keep, one for each thing lost
// (for each cause of a group not kept), each naming the files it is about.
std::u16string NotKeptNotices(const SaveOutcome& outcome) {
  using Lost = SaveOutcome::AccessLost;
  const Lost& saved = outcome.notKept;
  const Lost& backup = outcome.backupNotKept;
  std::u16string text;
  // `notice` for the saved file or the backup where it lacks a thing, once for both where both
  // do.
  const auto add = [&text](bool inSaved, bool inBackup, const auto& notice) {
    if (inSaved || inBackup) {
      text += u"\n\n" + notice(inSaved && inBackup ? NotKeptIn::kBoth
                               : inSaved           ? NotKeptIn::kSavedFile
                                                   : NotKeptIn::kBackup);
    }
  };
  using enum SaveOutcome::GroupTrouble;
  const auto group = [](SaveOutcome::GroupTrouble trouble) {
    return [trouble](NotKeptIn in) { return GroupNotKeptNotice(trouble, in); };
  };
  if (saved.group == backup.group) {
    add(saved.group != kNone, backup.group != kNone, group(saved.group));
  } else {
    add(saved.group != kNone, false, group(saved.group));
    add(false, backup.group != kNone, group(backup.group));
  }
  add(saved.owner, backup.owner, OwnerNotKeptNotice);
  const auto acl = [](bool unread) {
    return [unread](NotKeptIn in) { return unread ? AclUnreadNotice(in) : AclNotKeptNotice(in); };
  };
  if (saved.aclUnread == backup.aclUnread) {
    add(saved.acl, backup.acl, acl(saved.aclUnread));
  } else {
    add(saved.acl, false, acl(saved.aclUnread));
    add(false, backup.acl, acl(backup.aclUnread));
  }
  add(saved.attributes, backup.attributes, AttributesNotKeptNotice);
  return text;
}

// `notice` and `files` under it, one a line, after an empty line; empty where there are none.
std::u16string FilesNotice(std::u16string_view notice, const std::vector<std::string>& files) {
  if (files.empty()) return {};
  std::u16string text = u"\n\n" + std::u16string(notice);
  for (const std::string& file : files) text += u"\n" + Utf8ToUtf16(file);
  return text;
}

}  // namespace

std::u16string GroupNotKeptNotice(SaveOutcome::GroupTrouble trouble, NotKeptIn in) {
  using enum SaveOutcome::GroupTrouble;
  std::u16string text;
  switch (trouble) {
    case kNone:
    case kOther:
      break;
    case kNotMember:
      text = u"このユーザーは元のファイルのグループに属していないため、";
      break;
    case kNoOwners:
      text = u"このドライブではファイルごとにグループを設定出来ないため、";
      break;
    case kQuota:
      text = u"元のファイルのグループが使えるディスク容量の上限に達しているため、";
      break;
    case kIo:
      text = u"ディスクの読み書きでエラーが起きたため、";
      break;
  }
  return text + FilesText(in) +
         u"のグループを元のままに出来ませんでした。そのグループの人や他の人が"
         u"開けなくなっているかもしれません。開けるように、管理者にグループを設定し直してもらって"
         u"下さい。";
}

std::u16string OwnerNotKeptNotice(NotKeptIn in) {
  return FilesText(in) +
         u"の所有者を元のままに出来ませんでした。元のファイルの所有者が、これまで通りには開け"
         u"なくなっているかもしれません。開けるように、管理者に所有者を設定し直してもらって下さい。";
}

std::u16string AclNotKeptNotice(NotKeptIn in) {
  return u"元のファイルに個別に設定されていたアクセス権（ACL）を、" + FilesText(in) +
         u"に付けられませんでした。それで開けていた人が開けるように、管理者に設定し直してもらって"
         u"下さい。";
}

std::u16string AclUnreadNotice(NotKeptIn in) {
  return u"元のファイルのアクセス権（ACL）を読めなかったため、" + FilesText(in) +
         u"は所有者だけが開けるようにしました。グループの人や他の人、ACLで開けていた人も開けなくなって"
         u"います。開けるように、管理者にアクセス権を設定し直してもらって下さい。";
}

std::u16string AttributesNotKeptNotice(NotKeptIn in) {
  return u"元のファイルに付いていた拡張属性（タグやコメントなど）を、" + FilesText(in) +
         u"に付けられませんでした。";
}

std::u16string FailedSaveText(const std::string& name, const SaveOutcome& outcome,
                              std::u16string_view failed, std::u16string_view act) {
  // While another save of the file may be under way (or whether one is cannot be told), the
  // previous file may be replaced any moment.
  const bool othersMaySave =
      outcome.otherSave || outcome.turnTrouble != SaveOutcome::TurnTrouble::kNone;
  const bool previousKept = !outcome.previousFile.empty() && !othersMaySave;
  const std::string& shown = previousKept ? outcome.previousFile : name;
  std::u16string text;
  if (previousKept) text += u"元のファイルはそのまま残っています。";
  text += u"\n\n" + Utf8ToUtf16(shown);
  // The name that the cause is about, where it is not the one just named.
  const std::u16string cause = CauseText(outcome.cause);
  if (!cause.empty()) text += u"\n\n" + cause;
  if (!cause.empty() && !outcome.causeName.empty() && outcome.causeName != shown)
    text += u"\n" + Utf8ToUtf16(outcome.causeName);
  if (!outcome.previousKeptAs.empty()) {
    text += u"\n\n元のファイルはバックアップファイルとして次の名前で残っています。\n\n" +
            Utf8ToUtf16(outcome.previousKeptAs);
  }
  if (!outcome.keptOldBackup.empty()) {
    text += u"\n\n前のバックアップファイルは次の名前で残っています。\n\n" +
            Utf8ToUtf16(outcome.keptOldBackup);
  }
  if (!outcome.othersFileKeptAs.empty()) {
    text += u"\n\n保存中に他のユーザーかプログラムがその名前に置いたファイルは、次の名前で残って"
            u"います。その名前には、保存しようとした内容が入っています。\n\n" +
            Utf8ToUtf16(outcome.othersFileKeptAs);
  }
  if (!outcome.replacedKeptAs.empty()) {
    text += u"\n\n保存前にその名前にあったファイルは、次の名前で残っています。その名前には、保存"
            u"しようとした内容が入っています。\n\n" +
            Utf8ToUtf16(outcome.replacedKeptAs);
  }
  if (!outcome.savedAs.empty()) {
    text += u"\n\n保存しようとした内容は、次の名前で残っています。\n\n" +
            Utf8ToUtf16(outcome.savedAs);
  }
  return std::u16string(failed) + InWordsOf(text + SaveNotices(outcome), act);
}

void ReportFailedSave(const std::string& name, const SaveOutcome& outcome) {
  ShowMessage(FailedSaveText(name, outcome, u"ファイルを保存出来ませんでした。", u"保存"),
              u"保存エラー", kMbOk | kMbIconError);
}

std::u16string SaveNotices(const SaveOutcome& outcome) {
  std::u16string text;
  if (outcome.otherSave) {
    text += u"\n\n" + std::u16string(kOtherSaveNotice) + std::u16string(kHeldTurnNotice) + u"\n" +
            Utf8ToUtf16(outcome.turnFile);
  }
  const std::u16string turnTrouble = TurnTroubleText(outcome.turnTrouble);
  if (!turnTrouble.empty()) text += u"\n\n" + turnTrouble + u"\n" + Utf8ToUtf16(outcome.turnFile);
  if (outcome.noBackupName) text += u"\n\n" + std::u16string(kNoBackupNotice);
  text += NotKeptNotices(outcome);
  if (outcome.otherNames) text += u"\n\n" + std::u16string(kOtherNamesNotice);
  text += FilesNotice(u"中断された保存の途中で他のユーザーかプログラムが置いたファイルは、削除"
                      u"せずに次の名前で残しています。",
                      outcome.othersFilesKept);
  text += FilesNotice(u"次のファイルは、中断された保存が残したものか確かめられないため、削除せず"
                      u"に残しています。",
                      outcome.unknownFilesKept);
  text += FilesNotice(u"次のファイルは、他のユーザーの中断された保存が残したものとして削除しました。"
                      u"そのユーザーの一時ファイルだけを根拠にしています。",
                      outcome.removedOnOthersNote);
  text += FilesNotice(u"次のファイルは他のユーザーが置いたもので、中断された保存の一時ファイルでは"
                      u"ありません。このフォルダーでは削除出来ないため、そのユーザーか管理者に削除"
                      u"を依頼して下さい。",
                      outcome.othersLockFiles);
  text += FilesNotice(u"中断された保存の一時ファイルを削除出来ませんでした。", outcome.unremoved);
  return text;
}

void ReportSaveNotices(const SaveOutcome& outcome) {
  const std::u16string notices = SaveNotices(outcome);
  if (notices.empty()) return;
  ShowMessage(u"保存しました。" + notices, u"保存", kMbOk | kMbIconInformation);
}

}  // namespace plat
