#include "elements/Dmoji.h"

#include "editor/plan_view.h"
#include "editor/undo_ring.h"
#include "model/plan_tables.h"
#include "platform/core/dialogs.h"
#include "platform/core/form_layout.h"

TDmojiDlg* DmojiDlg = nullptr;

TDmojiDlg::TDmojiDlg() : Form("DmojiDlg") {
  SetCaption(u"文字の入力");
  DesignAsToolWindow(330, 124);
  Put(Label1, 8, 11, 96, 16, u"現在の文字 ＝ ");
  Put(name, 104, 8, 216, 22);
  // The project file keeps 40 characters of a text; the change dialog's combo takes the 40th.
  name.maxLength = kStoredTextLength - 1;
  Put(Ballclear, 8, 36, 200, 24, u"この階の文字を全消去");
  Put(Label2, 8, 66, 314, 16, u"入力：位置を２点指示（同一点でも可）");
  Put(Label3, 8, 84, 314, 16, u"削除：文字を２点指示（訂正は再入力）");
  Put(Label4, 8, 102, 314, 16, u"文字の位置は四角の点線で表示（同一点の場合は円）");
  Ballclear.OnClick = [this] { BallclearClick(); };
}

// Clearing changes the document like any edit: it can be undone, and it is to be saved.
void TDmojiDlg::BallclearClick() {
  const int answer = plat::ShowMessage(u"この階の全ての室名等を消去します。\n\n本当に消去しますか？",
                                       u"全て消去の確認", plat::kMbYesNo | plat::kMbIconWarning);
  if (answer != plat::kIdYes) return;
  PushUndo();
  gTextCount[gCurrentPlan][gCurrentFloor] = 0;
  gModified = 1;
  InvalidatePlanView();
}
