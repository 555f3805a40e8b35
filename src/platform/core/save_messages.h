// The messages of a save that every kind of file shares: the failure, which names where the
// previous file now is, and the previous file written over without a backup.
#pragma once

#include <string>
#include <string_view>

#include "platform/core/file.h"

namespace plat {

// Said after a save whose previous file had no backup because no backup name fits.
inline constexpr std::u16string_view kNoBackupNotice =
    u"ファイル名が長過ぎるため、バックアップファイルは作成出来ませんでした。";

// Reports a failed save of `name`: the previous file, when there was one, is still where it was.
void ReportFailedSave(const std::string& name, const SaveOutcome& outcome);

// Tells, after a save that shows no message of its own, that no backup was made where that is
// so; says nothing otherwise.
void ReportUnkeptBackup(const SaveOutcome& outcome);

}  // namespace plat
