// The conversions every file reader applies to its fixed-width fields: CP932 texts, numbers and
// scanned records, on arbitrary bytes.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/cp932.h"
#include "platform/core/format.h"
#include "platform/core/number.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::u16string text = plat::Cp932ToUtf16(bytes);
  plat::Utf16ToCp932(text);
  plat::Utf8ToUtf16(bytes);
  plat::FittingLength(bytes, size / 2);

  double d = 0;
  int i = 0;
  plat::ParseDouble(bytes, d);
  plat::ParseInt(bytes, i);
  plat::ParseLeadingDouble(text);
  plat::TruncToInt(plat::ParseLeadingDouble(bytes));

  int a = 0, b = 0;
  double x = 0, y = 0;
  std::string word;
  plat::SScanf(bytes, "%5i%5i%7lf%7lf", &a, &b, &x, &y);
  plat::SScanf(bytes, "%1i%8s", &a, &word);
  return 0;
}
