// A number field keeps only what it shows whole: its widest value, positive and negative, shows
// whole in the interface font as its form writes it, and is taken; one digit more is typed whole
// and refused with the message that names the widest values the field shows.
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "form_fields.h"
#include "platform/core/cp932.h"
#include "platform/core/format.h"
#include "platform/core/typed_number.h"
#include "program_windows.h"

namespace {

using testsupport::Locate;
using testsupport::Named;
using testsupport::Outline;
using testsupport::TextRoomOf;
using testsupport::TextWidthIn;

struct KeptField {
  std::string form;
  Locate fields;
  std::u16string_view format;  // as the form writes the value (typed fields: "%.0f")
  double lowest, highest;      // the widest values taken, shown whole
  std::u16string_view takes;   // what the refusal asks for, past the range
  // Fields that take more decimals on their bounds than their forms give them room for (the
  // README lists them): the widest value taken is not shown whole, and the field scrolls.
  bool cut = false;
};

std::vector<KeptField> KeptFields() {
  const char* wallLengths = "Etakasa|Esujitakasa|Etsuchitakasa|Elutakasa|Erdtakasa";
  const char* wings = "Ehidari|Emigi";
  const char* prices = "Ehashira2?|Eshinzai[12][12]|Emenzai[SW][12][123]|Eyane|Ekiso";
  constexpr std::u16string_view kWhole = u"整数";
  constexpr std::u16string_view kTenths = u"、小数点以下 1 桁までの数値";
  constexpr std::u16string_view kHundredths = u"、小数点以下 2 桁までの数値";
  constexpr std::u16string_view kThousandths = u"、小数点以下 3 桁までの数値";
  return {
      {"gaiyouDlg", Outline(&TgaiyouDlg::lawAreas), u"%6.3f", 0, 99999.999, kThousandths},
      {"gaiyouDlg", Outline(&TgaiyouDlg::floorAreas), u"%6.3f", 0, 9999.999, kThousandths},
      {"gaiyouDlg", Outline(&TgaiyouDlg::storeyHeights), u"%6.3f", 0, 99.999, kThousandths},
      {"gaiyouDlg", Outline(&TgaiyouDlg::unitLoads), u"%4.0f", 0, 9999, u"整数（0 を除く）"},
      {"kaberyouDlg", Named("Eyukamen[ab12]?[0-9]+"), u"%6.3f", 0, 9999.999, kThousandths},
      {"ShuukeiDlg", Named(prices), u"%.0f", 0, 999999, kWhole},
      {"ShuukeiDlg", Named("Eyanes"), u"%.2f", 0, 99999.99, kHundredths, true},
      {"ShuukeiDlg", Named("Esonota[12]"), u"%.0f", 0, 99999999, kWhole},
      {"DyukaDlg", Named("Ekaju|Etsuika"), u"%6.0f", 0, 99999, kThousandths},
      {"DyukaDlg", Named("Eomosa"), u"%.0f", 0, 99999, kThousandths},
      {"DyukaDlg", Named("Ckoubai"), u"%7.3f", -99.999, 999.999, kThousandths, true},
      {"DyukachangeDlg", Named("Ekaju|Eomosa|Etsuika"), u"%5.0f", 0, 99999, kThousandths},
      // Loads, weights and slopes keep the file's thousandths (the gables' its hundredths); the
      // load pickers take what the load field they fill takes.
      {"DsekisaiDlg", Named("Ekajuu"), u"%.0f", 0, 99999, kThousandths},
      {"DtsuikaDlg", Named("Etsuika"), u"%.0f", 0, 99999, kThousandths},
      {"DyukachangeDlg", Named("Ckoubai"), u"%7.3f", -99.999, 999.999, kThousandths, true},
      // The wall's lengths, shown in centimetres, keep the millimetres the file holds.
      {"DkabeDlg", Named(wallLengths), u"%6.3f", 0, 99.999, kThousandths},
      {"DkabeDlg", Named(wings), u"%6.3f", 0, 99.999, kThousandths, true},
      {"DkabeDlg", Named("Eomosa"), u"%5.0f", 0, 99999, kThousandths},
      {"DkabeChangeDlg", Named(wallLengths), u"%6.3f", 0, 99.999, kThousandths},
      {"DkabeChangeDlg", Named(wings), u"%6.3f", 0, 99.999, kThousandths, true},
      {"DkabeChangeDlg", Named("Eomosa"), u"%5.0f", 0, 99999, kThousandths},
      {"DyagiriDlg", Named("Comosa"), u"%6.0f", 0, 999999, kHundredths},
      {"DyagiriDlg", Named("Ckoubai"), u"%6.2f", -99.99, 999.99, kHundredths},
      {"DyagiriDlg", Named("Ctakasa"), u"%6.2f", 0, 999.99, kHundredths},
      {"DsenoffDlg", Named("Co[xy][12]"), u"%7.3f", -99.999, 999.999, kThousandths},
      {"axisDlg", Named("newnum"), u"%6.3f", -9999.999, 99999.999, kThousandths},
      // The catalogue's strengths, stiffnesses and floor multipliers keep the file's thousandths,
      // never below zero.
      {"DkabetsuikaDlg", Named("E[mst]t[0-9]+"), u"%6.3f", 0, 99.999, kThousandths, true},
      {"DkabetsuikaDlg", Named("E[hy]b[0-9]+"), u"%6.3f", 0, 99.999, kThousandths, true},
      // The wall multipliers, which the file keeps in tenths.
      {"DkabetsuikaDlg", Named("E[mst]b[0-9]+"), u"%4.1f", 0, 99.9, kTenths},
      {"DkabetsuikaDlg", Named("E[mst]g[0-9]+"), u"%8.3f", 0, 9999.999, kThousandths, true},
      {"DkabetsuikaDlg", Named("E[mst][sd][0-9]+"), u"%.0f", 0, 9, kWhole},
  };
}

// Fields whose range is a rule of their own, with a message of their own: the module (0.6 to
// 1.82 m).
bool OwnRange(const plat::Form& form, const plat::Control& c) {
  return form.Name() == "DmoduleDlg" && c.Name() == "Cmodule";
}

using Field = std::variant<plat::Edit*, plat::ComboBox*>;

Field FieldOf(const plat::Control& c) {
  auto* control = const_cast<plat::Control*>(&c);
  if (auto* edit = dynamic_cast<plat::Edit*>(control)) return edit;
  return dynamic_cast<plat::ComboBox*>(control);
}
std::u16string TextOf(Field f) {
  return std::visit([](auto* c) { return c->Text(); }, f);
}
void TypeInto(Field f, std::u16string_view text) {
  std::visit([text](auto* c) { c->Type(text); }, f);
}

// The value as the form writes it, without the blanks that only align it.
std::u16string Shown(std::u16string_view format, double value) {
  const std::u16string text = plat::FormatW(format, value);
  return text.substr(text.find_first_not_of(u' '));
}

// A bound as a refusal writes it: without the zeros that end its decimals ("0.000" is "0").
std::u16string AsBound(std::u16string text) {
  if (text.find(u'.') == std::u16string::npos) return text;
  text.erase(text.find_last_not_of(u'0') + 1);
  if (text.ends_with(u'.')) text.pop_back();
  return text;
}

// The same number with one digit more before the point: "99.99" gives "999.99".
std::u16string OneDigitMore(std::u16string_view text) {
  const std::size_t sign = text.starts_with(u'-') ? 1 : 0;
  std::u16string more(text.substr(0, sign));
  more += u'9';
  return more.append(text.substr(sign));
}

// A hundredth below zero, in as few characters as the field takes.
std::u16string JustBelowZero(const plat::Control& c) {
  const Field f = FieldOf(c);
  const int characters = std::visit([](auto* field) { return field->maxLength; }, f);
  return characters > 0 && characters < 5 ? u"-.01" : u"-0.01";
}

class KeptValues : public ProgramWindows {
 protected:
  void ExpectTaken(const plat::Control& c, Field f, std::u16string_view text) {
    TypeInto(f, text);
    EXPECT_TRUE(TextOf(f) == text) << plat::Utf16ToUtf8(text) << " is not typed whole";
    const size_t told = dialogs.Messages().size();
    EXPECT_TRUE(c.OnAcceptValue()) << plat::Utf16ToUtf8(text);
    EXPECT_EQ(dialogs.Messages().size(), told);
  }
  // Typed whole, never cut to a number the field would take, and refused with the message that
  // names the field's range.
  void ExpectRefused(const plat::Control& c, Field f, std::u16string_view text,
                     const std::u16string& range) {
    TypeInto(f, u"");
    TypeInto(f, text);
    EXPECT_TRUE(TextOf(f) == text) << plat::Utf16ToUtf8(text) << " is not typed whole";
    dialogs.Message(plat::kIdOk, u"」は入力できる範囲を超えています。\n" + range);
    EXPECT_FALSE(c.OnAcceptValue()) << plat::Utf16ToUtf8(text);
  }
};

TEST_F(KeptValues, EveryNumberFieldTakesTheWidestValueItShowsWholeAndNoDigitMore) {
  const std::vector<KeptField> rows = KeptFields();
  std::set<const plat::Control*> listed;
  ShowEveryForm([&](plat::Form& form) {
    for (const KeptField& row : rows) {
      if (row.form != form.Name()) continue;
      const std::vector<const plat::Control*> controls = row.fields(form);
      EXPECT_FALSE(controls.empty()) << row.form << " has no field for its row";
      const std::u16string highest = Shown(row.format, row.highest);
      const std::u16string lowest = Shown(row.format, row.lowest);
      const std::u16string range =
          AsBound(lowest) + u" から " + AsBound(highest) + u" までの" + std::u16string(row.takes) +
          u"を入力して下さい。";
      for (const plat::Control* c : controls) {
        SCOPED_TRACE(form.Name() + "/" + c->Name());
        listed.insert(c);
        if (!c->OnAcceptValue) continue;  // a catalogue row's column that has no such number
        for (const std::u16string& widest : {highest, lowest}) {
          if (row.cut) break;
          EXPECT_LE(TextWidthIn(*c, widest), TextRoomOf(*c))
              << "\"" << plat::Utf16ToUtf8(widest) << "\" is cut";
        }
        const Field f = FieldOf(*c);
        const std::u16string before = TextOf(f);
        ExpectTaken(*c, f, highest);
        ExpectRefused(*c, f, OneDigitMore(highest), range);
        // A field that refuses 0 takes the least whole number above it.
        const bool refusesZero = std::u16string_view(row.takes).ends_with(u"（0 を除く）");
        ExpectTaken(*c, f, refusesZero && row.lowest == 0 ? u"1" : lowest);
        ExpectRefused(*c, f, row.lowest < 0 ? OneDigitMore(lowest) : u"-1", range);
        if (row.lowest == 0) {  // a size, load, weight or price: nothing below zero
          ExpectRefused(*c, f, JustBelowZero(*c), range);
          if (!refusesZero) ExpectTaken(*c, f, u"0");
        }
        TypeInto(f, before);
      }
    }
    // A checked number field not in the table would go unmeasured.
    std::vector<const plat::Control*> all = Named(".*")(form);
    for (const plat::Control* c : all) {
      const bool field =
          dynamic_cast<const plat::Edit*>(c) || dynamic_cast<const plat::ComboBox*>(c);
      if (!field || !c->OnAcceptValue || !c->Visible() || OwnRange(form, *c)) continue;
      EXPECT_TRUE(listed.count(c)) << form.Name() << "/" << c->Name() << " is not in the table";
    }
  });
}

}  // namespace
