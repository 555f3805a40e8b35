/*
 * OK copies the combo's text into the text field of the tool window DmojiDlg, which must exist by
 * then. Nothing is written before OK, and the cancel button has no handler here, so leaving by it
 * keeps the tool window's text.
 */
#include "elements/Dmojichange.h"

#include "elements/Dmoji.h"
#include "model/element_records.h"
#include "platform/core/form_layout.h"
#include "platform/core/format.h"

TDmojiChangeDlg* DmojiChangeDlg = nullptr;

TDmojiChangeDlg::TDmojiChangeDlg() : Form("DmojiChangeDlg") {
  FrameDialog(*this, u"文字の変更", 360, 132);
  Put(Label1, 12, 15, 84, 16, u"入力文字 ＝");
  Put(name, 96, 12, 250, 22);
  name.SetItems({u"",      u"居間",   u"台所",   u"食堂",   u"ＬＤＫ", u"ＤＫ",   u"玄関",
                 u"ホール", u"廊下",   u"和室",   u"和８",   u"和６",   u"和4.5",  u"洋室",
                 u"洋８",   u"洋６",   u"洋4.5",  u"洗面",   u"浴室",   u"納戸",   u"便所",
                 u"@便所",  u"押入",   u"@押入",  u"物入",   u"@物入",  u"タンス", u"@タンス",
                 u"クローゼット", u"階段←", u"→階段", u"@階段←", u"@→階段", u"*0", u"*90",
                 u"*180",   u"*270"});
  name.dropDownCount = 20;
  // This allows one character more than typing into the tool window's own field does, since that
  // field stops at kStoredTextLength - 1.
  name.maxLength = kStoredTextLength;
  Put(Label2, 12, 44, 336, 16, u"最初に@ (半角) を付けると縦書きになります。");
  Put(Label3, 12, 64, 336, 16, u"最初に * (半角) を付けると方位記号になります。");
  PutDefaultButton(OKBtn, 80, 94, 90, 26, u"OK");
  PutCancelButton(CancelBtn, 190, 94, 90, 26);
  OKBtn.OnClick = [this] { OKBtnClick(); };
}

// The combo takes what the project file keeps; a text the program put there longer than its
// record is cut at a character.
void TDmojiChangeDlg::OKBtnClick() {
  char16_t kept[kTextLength];
  plat::CopyTerminated(kept, kTextLength, name.Text());
  // The text goes in through the program, not by typing.
  DmojiDlg->name.SetText(kept);
}
