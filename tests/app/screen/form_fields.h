// The controls of a form that a table of fields names: by a pattern of their names, or, for the
// outline dialog's number fields, which go by no name of their own, by the dialog's table of them.
#pragma once

#include <cstddef>
#include <functional>
#include <regex>
#include <vector>

#include "platform/core/controls.h"
#include "settings/gaiyou.h"

namespace testsupport {

using Locate = std::function<std::vector<const plat::Control*>(const plat::Form&)>;

inline void Collect(const plat::Control& parent, const std::regex& name,
                    std::vector<const plat::Control*>& out) {
  for (const plat::Control* c : parent.Children()) {
    if (std::regex_match(c->Name(), name)) out.push_back(c);
    Collect(*c, name, out);
  }
}

// The form's controls whose names match.
inline Locate Named(const char* pattern) {
  return [name = std::regex(pattern)](const plat::Form& form) {
    std::vector<const plat::Control*> out;
    Collect(form, name, out);
    return out;
  };
}

// The edits of the outline dialog's number fields, which go by no name of their own.
template <std::size_t N>
void Flatten(OutlineNumber* const (&numbers)[N], std::vector<const plat::Control*>& out) {
  for (const OutlineNumber* n : numbers)
    if (n) out.push_back(n->edit);
}
template <std::size_t N, class Row>
void Flatten(const Row (&rows)[N], std::vector<const plat::Control*>& out) {
  for (const Row& row : rows) Flatten(row, out);
}
template <class Numbers>
Locate Outline(Numbers TgaiyouDlg::*numbers) {
  return [numbers](const plat::Form& form) {
    std::vector<const plat::Control*> out;
    Flatten(static_cast<const TgaiyouDlg&>(form).*numbers, out);
    return out;
  };
}

}  // namespace testsupport
