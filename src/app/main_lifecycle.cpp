// The document's life cycle: the reset, new, open, the derivation and start of a document read or
// reset, overwrite, save as, and the save on closing.
#include <algorithm>
#include <filesystem>
#include <string>

#include "editor/grid_lines.h"
#include "editor/plan_coords.h"
#include "app/grid_editing.h"
#include "app/main_steps.h"
#include "app/mokuzaiki2012MAIN.h"
#include "app/result_panel_view.h"
#include "app/retrofit_comparison.h"
#include "calc/evaluation/result_panel.h"
#include "elements/Dkiso.h"
#include "elements/Dsen.h"
#include "elements/Dyuka.h"
#include "elements/Dyukashiyou.h"
#include "model/deterioration.h"
#include "model/grid.h"
#include "model/plan_tables.h"
#include "model/result_tables.h"
#include "model/settings.h"
#include "model/values_below_zero.h"
#include "platform/core/cp932.h"
#include "platform/core/dialogs.h"
#include "platform/core/save_messages.h"
#include "projectfile/project_file.h"
#include "settings/gaiyou.h"

ProjectFileReaderEntry gProjectFileReaders[kProjectFileReaders] = {
    {"ytc", "", ReadProjectFileC},
    {"ytb", "", ReadProjectFileB},
    {"yta", "", ReadProjectFileA},
    {"yt8", ".ty0", ImportOldDiagnosisFile},
    {"yt8", ".ty2", ImportOldRetrofitFile},
};

namespace {

constexpr int kQuestion = plat::kMbYesNo | plat::kMbIconQuestion;
constexpr int kInformation = plat::kMbOk | plat::kMbIconInformation;

// Why a path cannot be a document's name: the name field of the document holds no more.
std::u16string PathTooLongText() {
  const std::string limit = std::to_string(kFileNameSize - 1);
  return u"フォルダー名を含めたファイル名が長過ぎます。フォルダー名とファイル名は合わせて" +
         plat::Utf8ToUtf16(limit) + u"バイト（全角文字で" +
         plat::Utf8ToUtf16(std::to_string((kFileNameSize - 1) / 3)) + u"文字）までにして下さい。";
}

bool Declined(std::u16string_view question, std::u16string_view caption) {
  return plat::ShowMessage(question, caption, kQuestion) == plat::kIdNo;
}

ProjectFileReader ReaderOf(std::string_view magic, const std::string& path) {
  for (const ProjectFileReaderEntry& entry : gProjectFileReaders) {
    if (entry.magic == magic &&
        (entry.extension.empty() || plat::HasExtension(path, entry.extension))) {
      return entry.read;
    }
  }
  return nullptr;
}

// What the documents of each revision are, in the dialogs' lists.
const std::vector<std::pair<std::u16string, std::u16string>> kDocumentKinds = {
    {u"tyc", u"改修ファイル"},          {u"tyb", u"2012年診断ファイル"},
    {u"ty0", u"2004診断ファイル"},      {u"ty3", u"2012年版改修ファイル"},
    {u"ty2", u"2004年版改修ファイル"}};

// The dialogs start in the folder of the current file; an untitled document leaves them to the
// folder of the last file chosen.
plat::FileDialogState OpenDialogState() {
  plat::FileDialogState state;
  state.fileKinds = kDocumentKinds;
  if (kUntitledName != gFileName)
    state.initialDir = std::filesystem::path(gFileName).parent_path().string();
  state.filters = {
      {u"改修ファイル (*.tyc)", u"*.tyc"},        {u"2012年診断ファイル (*.tyb)", u"*.tyb"},
      {u"2004診断ファイル (*.ty0)", u"*.ty0"},    {u"2012年版改修ファイル(*.ty3)", u"*.ty3"},
      {u"2004年版改修ファイル(*.ty2)", u"*.ty2"}, {u"すべてのファイル (*.*)", u"*.*"}};
  return state;
}

plat::FileDialogState SaveDialogState() {
  plat::FileDialogState state;
  state.fileKinds = kDocumentKinds;
  state.filters = {{u"耐震ファイル (*.tyc)", u"*.tyc"},
                   {u"耐震ファイル (*.ty3)", u"*.ty3"},
                   {u"耐震ファイル (*.ty2)", u"*.ty2"},
                   {u"すべてのファイル (*.*)", u"*.*"}};
  state.defaultExt = u"tyc";
  state.promptOverwrite = true;
  if (kUntitledName != gFileName) state.fileName = gFileName;
  return state;
}

// The values below zero that a file holds, which no form takes, told once the whole file is read.
// The elements are named by the labels their grid lines get when the document is drawn.
void TellValuesBelowZero() {
  CheckGridAndExtents();
  LabelGridLines();
  const std::u16string notice = ValuesBelowZeroNotice();
  if (!notice.empty())
    plat::ShowMessage(notice, kValuesBelowZeroCaption, plat::kMbOk | plat::kMbIconWarning);
}

}  // namespace

bool FitsFileName(const std::string& path) {
  return path.size() < static_cast<std::size_t>(kFileNameSize);
}

DocumentRead ReadDocumentFile(const std::string& path) {
  plat::File file;
  char magic[4] = {};
  const bool opened = file.OpenForRead(path) && file.Read(magic, sizeof magic) == sizeof magic;
  const ProjectFileReader read =
      opened && FitsFileName(path) ? ReaderOf({magic, 3}, path) : nullptr;
  if (!read) {
    const std::u16string why = FitsFileName(path) ? u"" : u"\n\n" + PathTooLongText();
    plat::ShowMessage(u"読み込み出来ないファイルです。" + why, u"読み込みエラー", kInformation);
    return DocumentRead::Unreadable;
  }
  ResetDocument(2);
  FitSheetToScale();
  if (!read(file)) {
    // What the reader took up to its error is no document of that file's name.
    ResetDocument(1);
    FitSheetToScale();
    return DocumentRead::Failed;
  }
  // The window shows the file's settings before any dialog asks about them.
  mokuzaikiForm->ShowOutlineSettings();
  SetFileName(gFileName, path);
  SetCaptionFromFileName();
  TellValuesBelowZero();
  return DocumentRead::Read;
}

void RecomputeExistingState() {
  if (gCurrentPlan > 0 && gCurrentPlan < kPlans) CalculateComparedPlan(gSheetPaintSteps, 0);
}

void DeriveDocument() {
  gFoundationClass = DeriveFoundationClass(gFoundationConstruction, gFoundationCracks, gFootingTie);
  ComputeDeteriorationPoints();
  // The document's grid may reach further than the grid the sheet was sized to.
  FitSheetToScale();
  CheckGridAndExtents();
  LabelGridLines();
  RecomputeExistingState();
  RecomputeCurrentPlan();
  TmokuzaikiForm& form = *mokuzaikiForm;
  form.derivationDue_ = false;
  ShowResultPanel(form);
  form.Buwagaki.SetEnabled(gModified == 1);
}

void TmokuzaikiForm::ForgetDerivedState() {
  ClearResultTables();
  gResultPanel = {};
  ForgetCalculatedPlans();
  for (const auto& [control, look] : startLooks_) control->SetLook(look);
}

void ResetDocument(int mode) {
  TmokuzaikiForm& form = *mokuzaikiForm;
  const bool freshDocument = mode != 2;

  ResetGrid();
  // i × 0.91 m is not always the double that its millimetres read back as.
  KeepGridAsFiled();
  SetPlanScale(75);
  ClearElementCounts();
  form.ForgetDerivedState();
  // The program's own start document is shown as it stands; any other is derived first.
  form.derivationDue_ = mode != 0;
  if (freshDocument) {
    ResetOutlineSettings();
    gGridWarningArmed = 1;
  }

  gUndoTop = 0;
  std::fill(std::begin(gUndoMarks), std::end(gUndoMarks), -1);
  form.Bmodoru.SetEnabled(false);
  form.Bsusumu.SetEnabled(false);

  gCurrentPlan = 0;
  gCurrentFloor = 0;
  form.Rgenkyou.SetChecked(true);
  form.R3kai.SetEnabled(gTopFloor[0] >= 2);
  form.R2kai.SetEnabled(gTopFloor[0] >= 1);
  form.R1kai.SetChecked(true);

  gElementMode = ModeNone;
  gShapeTriangle = 0;
  form.UncheckModeRadios();
  // What the pointer was over belongs to the document given up.
  form.StatusBar.SetSimpleText(u"");
  // At start-up no other form exists yet.
  if (mode != 0) ShowModeToolWindow();

  gNewRoofFloorType = 0;
  gNewFloorSpec = 12;
  gNewHorizontalBrace = 0;
  gNewFoundationType = FoundationII;
  gNewLineStyle = LineThin;
  gNewLineColor = 0x000000;

  if (freshDocument) SetFileName(gFileName, kUntitledName);
  SetCaptionFromFileName();
  ResetDeteriorationPoints();
  std::fill(std::begin(gPreviewTabPage), std::end(gPreviewTabPage), 1);
  std::fill(std::begin(gPreviewTabPageCount), std::end(gPreviewTabPageCount), 1);
  gModified = 0;
  // The window shows the new document's settings before any dialog asks about them.
  if (mode == 1) form.ShowOutlineSettings();
}

void TmokuzaikiForm::UncheckModeRadios() {
  for (int mode = ModeGrid; mode <= ModeGables; ++mode) ModeRadio(mode).SetChecked(false);
}

// No mode radio stays checked for the mode given up, so that choosing it again takes effect.
void TmokuzaikiForm::LeaveElementMode() {
  gElementMode = ModeNone;
  UncheckModeRadios();
  ForgetHoverText();
  ShowModeToolWindow();
}

void TmokuzaikiForm::CheckPlanRadio() {
  gCurrentPlan = std::clamp(gCurrentPlan, 0, kPlans - 1);
  PlanRadio(gCurrentPlan).SetChecked(true);
}

void TmokuzaikiForm::FileNew1Execute() {
  if (gModified == 1 &&
      Declined(u"現在の編集データは破棄されます。\n\n破棄して新規作成する。　　　　　　　はい\n\n"
               u"保存するので新規作成を中止する　　　いいえ",
               u"終了")) {
    return;
  }
  ResetDocument(1);
  StartDocument();
}

void TmokuzaikiForm::FileOpen1Execute() {
  if (gModified == 1 && Declined(u"別のデータを読み込むと現在の編集データは破棄されます。\n\n破棄し"
                                 u"て読み込む　　　　　　　　　　はい\n\n"
                                 u"保存するので読み込みを中止する　　　いいえ",
                                 u"読込")) {
    return;
  }
  LeaveElementMode();
  plat::FileDialogState dialog = OpenDialogState();
  // An unreadable file ends the command with its message; a cancelled dialog does not.
  if (plat::Dialogs().OpenFile(dialog) &&
      ReadDocumentFile(dialog.fileName) == DocumentRead::Unreadable) {
    return;
  }

  gGridWarningArmed = 1;
  CheckGridAndExtents();
  OfferRecentreData();
  CheckPlanRadio();
  StartDocument();
}

void TmokuzaikiForm::StartDocument() {
  DeriveDocument();
  gOutlineAtDocumentStart = 1;
  // A notice that a paint behind the outline dialog raises (the grid's) waits for its OK.
  const bool startUp = startUpDialogOpen_;
  startUpDialogOpen_ = true;
  ShowSettingsDialog(*gaiyouDlg);
  startUpDialogOpen_ = startUp;
  // The outline may have changed what the existing state's results rest on.
  RecomputeExistingState();
  Sheet.Invalidate();
}

bool TmokuzaikiForm::SaveDocumentAs(const std::string& path, plat::SaveOutcome* outcome) {
  // A name too long for the document is refused before anything is written.
  if (!FitsFileName(path)) {
    plat::ShowMessage(u"ファイルを保存出来ませんでした。\n\n" + plat::Utf8ToUtf16(path) + u"\n\n" +
                          PathTooLongText(),
                      u"保存エラー", plat::kMbOk | plat::kMbIconError);
    return false;
  }
  plat::SaveOutcome saved;
  if (plat::SaveFileSafely(path, WriteProjectFile, &saved)) {
    if (!outcome) plat::ReportSaveNotices(saved);
    if (outcome) *outcome = saved;
    return true;
  }
  plat::ReportFailedSave(path, saved);
  return false;
}

void TmokuzaikiForm::BuwagakiClick() {
  if (kUntitledName == gFileName) {
    plat::ShowMessage(u"「名前を付けて保存」でファイル名を付けて下さい。",
                      u"ファイル名がありません", kInformation);
    return;
  }
  std::string path = gFileName;
  if (plat::SplitPath(path).extension != ".tyc") path = plat::ReplaceExtension(path, ".tyc");
  plat::SaveOutcome saved;
  if (!SaveDocumentAs(path, &saved)) return;
  SetFileName(gFileName, path);
  SetCaptionFromFileName();
  gModified = 0;
  Sheet.Invalidate();
  // The backup is named only when there was an earlier file to keep.
  std::u16string said = u"同名のファイル名で保存しました。";
  if (saved.backedUp) said += u"\n\n元のファイルはＢＡＫファイルにリネームしました。";
  said += plat::SaveNotices(saved);
  plat::ShowMessage(said, u"上書き保存", kInformation);
}

void TmokuzaikiForm::FileSave1Execute() {
  plat::FileDialogState dialog = SaveDialogState();
  if (!plat::Dialogs().SaveFile(dialog) || !SaveDocumentAs(dialog.fileName)) return;
  SetFileName(gFileName, dialog.fileName);
  SetCaptionFromFileName();
  gModified = 0;
  Sheet.Invalidate();
}

void TmokuzaikiForm::FileExit1Execute() { Close(); }

// A save that fails keeps the window open, so that nothing is lost.
bool TmokuzaikiForm::SaveOnClose() {
  plat::FileDialogState dialog = SaveDialogState();
  if (!plat::Dialogs().SaveFile(dialog) || !SaveDocumentAs(dialog.fileName)) return false;
  SetFileName(gFileName, dialog.fileName);
  return true;
}

void TmokuzaikiForm::FormClose(plat::CloseAction& action) {
  const int answer = gModified == 1
                         ? plat::ShowMessage(
                               u"保存してから終了しますか？\n\n保存して終了　　　はい\n\n"
                               u"保存しないで終了　いいえ\n\n終了しない　　　　キャンセル",
                               u"終了", plat::kMbYesNoCancel | plat::kMbIconQuestion)
                         : plat::kIdNo;
  if (answer == plat::kIdCancel || (answer == plat::kIdYes && !SaveOnClose()))
    action = plat::CloseAction::None;
  gMutexHandle = 0;
  // A window that closes gives up the lock at once: the run still has its teardown ahead, and a
  // start meanwhile must not find this copy running.
  if (action != plat::CloseAction::None) gDesktopServices.releaseInstanceLock();
}
