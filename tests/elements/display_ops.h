// The calls of one kind in a recorded drawing, in the order they were drawn.
#pragma once

#include <vector>

#include "platform/core/display_list.h"

namespace elementtest {

inline std::vector<const plat::DisplayOp*> OpsOf(const plat::DisplayList& list,
                                                 plat::DisplayOpKind kind) {
  std::vector<const plat::DisplayOp*> ops;
  for (const plat::DisplayOp& op : list.ops)
    if (op.kind == kind) ops.push_back(&op);
  return ops;
}

}  // namespace elementtest
