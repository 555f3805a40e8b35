// The messages of a save that every kind of file shares: the failure, which names where the
// previous file and its backup now are, and whether another save of the file kept it waiting or
// its turn could not be had, and the notices of a save that kept no backup or could not remove
// what ended saves left.
#pragma once

#include <string>
#include <string_view>

#include "platform/core/file.h"

namespace plat {

// Said after a save whose previous file had no backup because no backup name fits.
inline constexpr std::u16string_view kNoBackupNotice =
    u"ファイル名が長過ぎるため、バックアップファイルは作成出来ませんでした。";

// Said after a save that another save of the same file kept waiting too long.
inline constexpr std::u16string_view kOtherSaveNotice =
    u"同じファイルを他で保存中です。終わってからもう一度保存して下さい。";

// The files that a notice of what a save could not keep is about: the saved file, the backup
// (where it is a copy of the previous file), or both.
enum class NotKeptIn { kSavedFile, kBackup, kBoth };

// Said after a save that could not give the saved file (or the backup) the group of the file it
// replaced, after why where that is known: the file was narrowed instead, so that no one new
// may open it.
std::u16string GroupNotKeptNotice(SaveOutcome::GroupTrouble trouble,
                                  NotKeptIn in = NotKeptIn::kSavedFile);

// Said after a save by another user than the owner of the file it replaced, where the previous
// owner could be given neither the saved file (or the backup) nor an ACL entry of their own in
// it, and may not do what they could.
std::u16string OwnerNotKeptNotice(NotKeptIn in = NotKeptIn::kSavedFile);

// Said after a save that could not give the saved file (or the backup) the ACL of the file it
// replaced.
std::u16string AclNotKeptNotice(NotKeptIn in = NotKeptIn::kSavedFile);

// Said after a save that could not read the ACL of the file it replaced, and so made the saved
// file (or the backup) for its owner alone.
std::u16string AclUnreadNotice(NotKeptIn in = NotKeptIn::kSavedFile);

// Said after a save that could not give the saved file (or the backup) the extended attributes
// (tags, comments) of the file it replaced.
std::u16string AttributesNotKeptNotice(NotKeptIn in = NotKeptIn::kSavedFile);

// Said after a save of a file that has other names (hard links) than the file and its backup.
inline constexpr std::u16string_view kOtherNamesNotice =
    u"このファイルには別の名前（ハードリンク）も付いていました。その名前で開くと、元のファイルの"
    u"内容のままです。";

// The text that tells of a failed save (or print to a file) of `name`: what failed
// (`failed`), then the rest as ReportFailedSave says it, of the act `act` ("保存", "印刷").
std::u16string FailedSaveText(const std::string& name, const SaveOutcome& outcome,
                              std::u16string_view failed, std::u16string_view act);

// Reports a failed save of `name`: the previous file, when there was one, no other save of it
// was under way and its name still holds it, is still where it was, why the save failed where
// that is known, and where the previous file (when its name was taken), a previous backup
// that could not get its name back, another program's file (or the file at the name, where it
// could not be told) that could not be put back, and the new file, where it kept the previous
// file's name in another case of the extension, are.
void ReportFailedSave(const std::string& name, const SaveOutcome& outcome);

// The notices that a save's message adds, each after an empty line: another save that kept it
// waiting, a turn that could not be had (why, what to do, and the turn's file), no backup made,
// a group, owner's access, ACL or attributes that the saved file or the backup could not keep,
// other names that keep the previous file, the files of others that ended saves took out of a
// name and that stay, the files at ended saves' hidden names that could not be told to be
// theirs and that stay, the files removed on the word of another user's lock file alone, other
// users' files at ended saves' lock names that are no save's and could not be removed, and the
// files that ended saves left and that could not be removed. Empty when there are none.
std::u16string SaveNotices(const SaveOutcome& outcome);

// Tells, after a save that shows no message of its own, what its notices say; says nothing
// when there are none.
void ReportSaveNotices(const SaveOutcome& outcome);

}  // namespace plat
