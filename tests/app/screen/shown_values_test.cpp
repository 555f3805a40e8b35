// Every number a form fills into an edit shows whole at its format's widest, and every combo's
// longest item shows whole in the closed combo, in the interface font.
#include <algorithm>
#include <functional>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "platform/core/cp932.h"
#include "platform/core/typed_number.h"
#include "form_fields.h"
#include "program_windows.h"
#include "settings/gaiyou.h"

namespace {

using testsupport::Locate;
using testsupport::Named;
using testsupport::Outline;
using testsupport::TextRoomOf;
using testsupport::TextWidthIn;

// The widest texts of a fixed format: its width all of nines, the point where it has decimals,
// and the same with a minus sign in the first cell ("%5.2f": "99.99" and "-9.99").
std::vector<std::u16string> WidestTexts(std::u16string_view format) {
  const std::string f = plat::Utf16ToUtf8(format);
  const int width = std::stoi(f.substr(1));
  const std::size_t point = f.find('.');
  const int decimals = point == std::string::npos ? 0 : std::stoi(f.substr(point + 1));
  auto nines = [decimals](int cells) {
    const int whole = decimals > 0 ? cells - decimals - 1 : cells;
    std::u16string text(static_cast<std::size_t>(std::max(whole, 0)), u'9');
    if (decimals > 0) text += u'.' + std::u16string(static_cast<std::size_t>(decimals), u'9');
    return text;
  };
  std::vector<std::u16string> texts{nines(width)};
  if (width - (decimals > 0 ? decimals + 1 : 0) > 1) texts.push_back(u"-" + nines(width - 1));
  return texts;
}

TEST(WidestTexts, AreTheFormatsWidthOfNinesWithAndWithoutASign) {
  EXPECT_EQ(WidestTexts(u"%5.2f"), (std::vector<std::u16string>{u"99.99", u"-9.99"}));
  EXPECT_EQ(WidestTexts(u"%6d"), (std::vector<std::u16string>{u"999999", u"-99999"}));
  EXPECT_EQ(WidestTexts(u"%4.0f"), (std::vector<std::u16string>{u"9999", u"-999"}));
  EXPECT_EQ(WidestTexts(u"%1i"), (std::vector<std::u16string>{u"9"}));
  EXPECT_EQ(WidestTexts(u"%7.3f"), (std::vector<std::u16string>{u"999.999", u"-99.999"}));
}

// The text of `texts` that takes the most room in the control.
std::u16string Longest(const plat::Control& c, const std::vector<std::u16string>& texts) {
  return *std::ranges::max_element(texts, {},
                                   [&c](const std::u16string& t) { return TextWidthIn(c, t); });
}

// Fields still too narrow for their format's widest, whose form keeps its size and leaves them
// no room: the roof and floor windows' loads ("%6d"; a file's fraction "%7.3f") and the wall
// windows' wing lengths (a file's millimetres past 10 m, "%6.3f"). Listed so that each stays
// known, and fails here once it fits.
bool KnownCut(const plat::Form& form, const plat::Control& c) {
  const std::string& f = form.Name();
  const bool loads = c.Name() == "Ekaju" || c.Name() == "Etsuika";
  const bool wings = c.Name() == "Ehidari" || c.Name() == "Emigi";
  return ((f == "DyukaDlg" || f == "DyukachangeDlg") && loads) ||
         ((f == "DkabeDlg" || f == "DkabeChangeDlg") && wings);
}

// Combos whose forms keep their size and leave them no room: their closed text is cut, and their
// open list is as wide as its longest item.
bool ListOpensWide(const plat::Form& form, const plat::Control& c) {
  static const std::regex boards("Cmenzai[12]");
  const std::string& f = form.Name();
  return ((f == "DkabeDlg" || f == "DkabeChangeDlg") && std::regex_match(c.Name(), boards)) ||
         (f == "DyukashiyouDlg" && c.Name() == "Chiuchi");
}

// The text shown whole in the control, or, for a control listed as cut, still cut.
void ExpectShownWhole(const plat::Form& form, const plat::Control& c, const std::u16string& text,
                      bool listedAsCut) {
  const int needed = TextWidthIn(c, text), room = TextRoomOf(c);
  if (listedAsCut) {
    EXPECT_GT(needed, room) << form.Name() << "/" << c.Name() << " fits now: take it off the list";
    return;
  }
  EXPECT_LE(needed, room) << form.Name() << "/" << c.Name() << " cuts \"" << plat::Utf16ToUtf8(text)
                          << "\": needs " << needed << ", has " << room;
}

// Nothing shown beside a field lies over it, so that widening it took its neighbours along. The
// bounds of captions and radios reach a pixel or two past their ink, which is no overlap.
void ExpectNothingOver(const plat::Form& form, const plat::Control& c) {
  constexpr int kSlack = 2;
  auto shared = [](int a, int aw, int b, int bw) {
    return std::min(a + aw, b + bw) - std::max(a, b);
  };
  for (const plat::Control* s : c.Parent()->Children()) {
    if (s == &c || !s->Visible() || !c.Visible()) continue;
    const bool over = shared(s->Left(), s->Width(), c.Left(), c.Width()) > kSlack &&
                      shared(s->Top(), s->Height(), c.Top(), c.Height()) > kSlack;
    EXPECT_FALSE(over) << form.Name() << "/" << s->Name() << " lies over " << c.Name();
  }
}

struct NumberField {
  std::string form;
  Locate fields;
  std::u16string_view format;
};

// What each form writes into its number fields, edits and editable combos alike: a number's
// format, widened where the document keeps decimals beyond it that the field shows too (a wall's
// millimetres "%6.3f"; a weight or load as its file's seven characters keep it, "%7.3f").
std::vector<NumberField> NumberFields() {
  const char* wallLengths = "Etakasa|Ehidari|Emigi|Esujitakasa|Etsuchitakasa|Elutakasa|Erdtakasa";
  return {
      {"DkabeDlg", Named(wallLengths), u"%6.3f"},
      {"DkabeDlg", Named("Eomosa"), u"%7.3f"},
      {"DkabeChangeDlg", Named(wallLengths), u"%6.3f"},
      {"DkabeChangeDlg", Named("Eomosa"), u"%7.3f"},
      {"DyukaDlg", Named("Ekaju|Etsuika"), u"%6d"},
      {"DyukaDlg", Named("Ckoubai"), u"%6.2f"},
      {"DyukachangeDlg", Named("Ekaju|Eomosa|Etsuika"), u"%7.3f"},
      {"DyukachangeDlg", Named("Ckoubai"), u"%6.3f"},
      {"DyagiriDlg", Named("Comosa"), u"%6.0f"},
      {"DyagiriDlg", Named("Ckoubai|Ctakasa"), u"%6.2f"},
      {"DsenoffDlg", Named("Co[xy][12]"), u"%7.3f"},
      {"DmoduleDlg", Named("Cmodule"), u"%5.3f"},
      {"axisDlg", Named("newnum"), u"%6.3f"},
      {"DkabetsuikaDlg", Named("E[mst][tb][0-9]+|E[hy]b[0-9]+"), u"%5.2f"},
      {"DkabetsuikaDlg", Named("E[mst]g[0-9]+"), u"%7.2f"},
      {"DkabetsuikaDlg", Named("E[mst][sd][0-9]+"), u"%1i"},
      {"kaberyouDlg", Named("Eyukamen[ab12]?[0-9]+"), u"%6.3f"},
      {"gaiyouDlg", Outline(&TgaiyouDlg::lawAreas), u"%6.3f"},
      {"gaiyouDlg", Outline(&TgaiyouDlg::storeyHeights), u"%6.3f"},
      {"gaiyouDlg", Outline(&TgaiyouDlg::floorAreas), u"%6.3f"},
      {"gaiyouDlg", Outline(&TgaiyouDlg::unitLoads), u"%4.0f"},
  };
}

// Edits whose first texts are typed figures, not a format's: the cost estimate's prices and
// quantities, the individual weight of a new roof or floor, and the element names, which the user
// may write as figures.
bool TypedOnly(const plat::Form& form, const plat::Control& c) {
  static const std::regex elementName("E[mstyh]n[0-9]+");
  return form.Name() == "ShuukeiDlg" || (form.Name() == "DyukaDlg" && c.Name() == "Eomosa") ||
         (form.Name() == "DkabetsuikaDlg" && std::regex_match(c.Name(), elementName));
}

void CollectNumberEdits(const plat::Control& parent, std::vector<const plat::Control*>& out) {
  for (const plat::Control* c : parent.Children()) {
    auto* e = dynamic_cast<const plat::Edit*>(c);
    if (e && plat::ReadTypedNumber(e->Text()).reading == plat::TypedReading::Number)
      out.push_back(c);
    CollectNumberEdits(*c, out);
  }
}

TEST_F(ProgramWindows, EveryNumberAFormWritesShowsWholeAtItsFormatsWidest) {
  const std::vector<NumberField> fields = NumberFields();
  std::set<const plat::Control*> listed;
  std::set<std::string> formsShown;
  ShowEveryForm([&](plat::Form& form) {
    formsShown.insert(form.Name());
    for (const NumberField& row : fields) {
      if (row.form != form.Name()) continue;
      const std::vector<const plat::Control*> controls = row.fields(form);
      EXPECT_FALSE(controls.empty())
          << row.form << " has no field for " << plat::Utf16ToUtf8(row.format);
      for (const plat::Control* c : controls) {
        listed.insert(c);
        ExpectShownWhole(form, *c, Longest(*c, WidestTexts(row.format)), KnownCut(form, *c));
        ExpectNothingOver(form, *c);
      }
    }
    // A number field not in the table would go unmeasured.
    std::vector<const plat::Control*> edits;
    CollectNumberEdits(form, edits);
    for (const plat::Control* c : edits) {
      EXPECT_TRUE(listed.count(c) || TypedOnly(form, *c))
          << form.Name() << "/" << c->Name() << " is not in the table";
    }
  });
  for (const NumberField& row : fields) EXPECT_TRUE(formsShown.count(row.form)) << row.form;
}

// The room measured is what the interface style leaves the text: a combo's frame of 2 pixels each
// side and its 15-pixel arrow taken off, then a pixel each side of a list's item or the 2-pixel
// margins of an editable combo's line edit; an edit's 1-pixel frame and its margins.
struct RoomProbe : plat::Form {
  RoomProbe() : Form("RoomProbe") {
    list.style = plat::ComboBox::Style::DropDownList;
    list.SetBounds(0, 0, 100, 22);
    typed.SetBounds(0, 30, 100, 22);
    edit.SetBounds(0, 60, 100, 20);
  }
  plat::ComboBox list{this, "list"};
  plat::ComboBox typed{this, "typed"};
  plat::Edit edit{this, "edit"};
};

TEST_F(ProgramWindows, TheRoomOfATextIsInsideTheFrameAndLeftOfTheArrow) {
  auto* probe = new RoomProbe;  // deleted with the program's forms
  plat::qt::BuildPeers(*probe);
  probe->Show();
  testsupport::ProcessEvents();
  EXPECT_EQ(TextRoomOf(probe->list), 100 - 2 * 2 - 15 - 2 * 1);
  EXPECT_EQ(TextRoomOf(probe->typed), 100 - 2 * 2 - 15 - 2 * 2);
  EXPECT_EQ(TextRoomOf(probe->edit), 100 - 2 * 1 - 2 * 2);
  probe->Hide();
}

// The longest item of every combo of every form shows whole while the combo is closed.
TEST_F(ProgramWindows, EveryCombosLongestItemShowsWholeWhenClosed) {
  ShowEveryForm([](plat::Form& form) {
    std::vector<const plat::Control*> combos = Named(".*")(form);
    for (const plat::Control* c : combos) {
      auto* combo = dynamic_cast<const plat::ComboBox*>(c);
      if (!combo || combo->Items().empty()) continue;
      const std::u16string longest = Longest(*c, combo->Items());
      ExpectShownWhole(form, *c, longest, ListOpensWide(form, *c));
      ExpectNothingOver(form, *c);
      EXPECT_LE(TextWidthIn(*c, longest), testsupport::OpenListWidthOf(*c))
          << form.Name() << "/" << c->Name() << " opens a list narrower than its longest item";
    }
  });
}

}  // namespace
