/*
 * Shows the error, has the plan repainted and gives callers a 0 to return.
 */
#include "elements/full_table.h"

#include "editor/plan_view.h"
#include "platform/core/dialogs.h"

int RefuseFullTable() {
  plat::ShowMessage(u"この階の入力数が上限に達しています。\n\n入力は追加されませんでした。",
                    u"入力エラー", plat::kMbOk | plat::kMbIconError);
  InvalidatePlanView();
  return 0;
}
