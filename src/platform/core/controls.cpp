/*
 * Keeps the state of forms and controls and tells the attached peer through Notify when it
 * changes. Controls form a tree of plain pointers, which the searches, the focus handling and the
 * acceptance of values walk recursively. User actions such as Click, Choose and Type end in event
 * handlers, while several setters change state silently. A modal result set while a Form::Action
 * is alive waits for the outermost one to end; AskToEndModal then puts it to the close handlers
 * and leaves ending the run to the backend.
 */
#include "platform/core/controls.h"

#include <algorithm>

#include "platform/core/dialogs.h"

namespace plat {

namespace {

void Fire(const Event& e) {
  if (e) e();
}

// Starts at the control itself, so a form finds itself; a control that stands on no form gives
// null.
Form* FormOf(Control& control) {
  for (Control* c = &control; c; c = c->Parent()) {
    if (auto* form = dynamic_cast<Form*>(c)) return form;
  }
  return nullptr;
}

}  // namespace

// Children are kept in order of creation, and Find, FindButton, Pages and the event walks visit
// them in that order.
Control::Control(Control* parent, std::string name) : name_(std::move(name)), parent_(parent) {
  if (parent_) parent_->children_.push_back(this);
}

Control::~Control() {
  // The control owns its peer but not its children. Those only lose their parent pointer below, so
  // parent and child may be destroyed in either order.
  delete peer;
  if (parent_) {
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  }
  for (Control* child : children_) child->parent_ = nullptr;
}

// Searches a child's whole subtree before its next sibling and returns the first match; the
// control itself is not compared.
Control* Control::Find(std::string_view name) {
  for (Control* child : children_) {
    if (child->name_ == name) return child;
    if (Control* found = child->Find(name)) return found;
  }
  return nullptr;
}

void Control::Leave() {
  // The focus goes first, so the OnExit handler already finds the control without it.
  DropFocus();
  Fire(OnExit);
}

namespace {

// Brings the tab pages `control` stands on to the front, from its own page outwards.
void BringForward(Control& control) {
  for (Control* c = &control; c->Parent(); c = c->Parent()) {
    auto* pages = dynamic_cast<PageControl*>(c->Parent());
    auto* sheet = dynamic_cast<TabSheet*>(c);
    if (!pages || !sheet) continue;
    // The tab index counts visible tabs only: with pages A, B and C and B hidden, C has index 1.
    int shown = 0;
    for (TabSheet* page : pages->Pages()) {
      if (page == sheet) break;
      shown += page->TabVisible() ? 1 : 0;
    }
    pages->SetTabIndex(shown);
  }
}

}  // namespace

void Control::SetFocus() {
  Control* root = this;
  while (root->parent_) root = root->parent_;
  // Clears the flag in the whole tree before setting it here, so at most one control under a root
  // has the focus. Other forms are roots of their own and keep theirs. OnExit is not fired on this
  // path.
  root->DropFocus();
  BringForward(*this);
  focused_ = true;
  Notify();
}

namespace {

bool AllAccepted(Control& root) {
  // What the user cannot change now is not his to correct.
  if (!root.Enabled()) return true;
  // Asks the parent before its children and stops at the first refusal, so the controls after it
  // are not asked.
  if (root.OnAcceptValue && !root.OnAcceptValue()) return false;
  for (Control* child : root.Children())
    if (!AllAccepted(*child)) return false;
  return true;
}

void ForEachControl(Control& root, Event Control::*event) {
  Fire(root.*event);
  for (Control* child : root.Children()) ForEachControl(*child, event);
}

}  // namespace

// Works in two passes, so OnKeepValue fires nowhere unless every control asked has accepted its
// value.
bool ValuesAccepted(Control& root) {
  if (!AllAccepted(root)) return false;
  ForEachControl(root, &Control::OnKeepValue);
  return true;
}

void Control::DropFocus() {
  if (focused_) {
    focused_ = false;
    Notify();
  }
  for (Control* child : children_) child->DropFocus();
}

void Control::Notify() {
  if (peer) peer->StateChanged();
}

void Control::SetBounds(int left, int top, int width, int height) {
  // A peer that writes the same bounds back from StateChanged ends here instead of starting
  // another round.
  if (left == left_ && top == top_ && width == width_ && height == height_) return;
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
  Notify();
}

void Control::SetVisible(bool v) {
  if (v == visible_) return;
  visible_ = v;
  Notify();
}

void Control::SetEnabled(bool v) {
  if (v == enabled_) return;
  enabled_ = v;
  Notify();
}

void Control::SetCaption(std::u16string_view c) {
  if (c == caption_) return;
  caption_ = c;
  Notify();
}

void Control::SetHint(std::u16string_view h) {
  if (h == hint_) return;
  hint_ = h;
  Notify();
}

// Has no early return for an equal colour, because setting even the same colour ends the use of
// the parent's.
void Control::SetBackColor(Color c) {
  backColor_ = c;
  parentColor_ = false;
  Notify();
}

void Control::SetFontColor(Color c) {
  if (c == fontColor_) return;
  fontColor_ = c;
  Notify();
}

// Changes the caption and colours together with a single Notify, where the separate setters would
// send one each.
void Control::SetLook(const ControlLook& look) {
  if (look == Look()) return;
  caption_ = look.caption;
  backColor_ = look.backColor;
  parentColor_ = look.parentColor;
  fontColor_ = look.fontColor;
  Notify();
}

void Button::Click() {
  if (!Enabled()) return;
  Form* form = FormOf(*this);
  // Must be constructed before the result is set: while it lives, SetModalResult only stores the
  // value. Its destructor acts on what is left after OnClick, so a handler that puts back kMrNone
  // keeps the dialog open.
  Form::Action action(form);
  if (form && dropsTyping) form->droppingTyping_ = true;
  // The result first, so that the handler may take it back and keep its dialog open.
  if (form && modalResult != 0) form->SetModalResult(modalResult);
  Fire(OnClick);
}

// OnClick fires on every change, including one made by the program, but not when the value stays
// the same.
void CheckBox::SetChecked(bool v) {
  if (v == checked_) return;
  checked_ = v;
  Notify();
  Fire(OnClick);
}

void RadioButton::SetChecked(bool v) {
  if (v == checked_) return;
  checked_ = v;
  if (v && Parent()) {
    // The radio buttons under one parent form a group. The others are cleared without their
    // OnClick and before this button's handler runs, so it finds the group settled.
    for (Control* sibling : Parent()->Children()) {
      auto* radio = dynamic_cast<RadioButton*>(sibling);
      if (radio && radio != this && radio->checked_) {
        radio->checked_ = false;
        radio->Notify();
      }
    }
  }
  Notify();
  if (v) Fire(OnClick);
}

namespace {

bool IsHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLowSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// What an edit of `before` into `after`, which left the caret at `caret` (the end of what it
// inserted), leaves under a limit of maxLength code units, as the Windows edit control has it:
// what the user inserts (typed or pasted) is cut to the room the rest of the text leaves, never
// half a surrogate pair (a widget that cut a paste to the limit may have split one at the caret).
// A text longer than the limit (put there by the program) keeps its length as the limit: it can
// be overtyped or shortened, but takes nothing more.
std::u16string LimitedTyping(std::u16string_view before, std::u16string_view typed,
                             std::size_t caret, int maxLength) {
  // A maxLength of 0 or less means no limit.
  std::u16string after(typed);
  if (maxLength <= 0) return after;
  caret = std::min(caret, after.size());
  // A high surrogate before the caret without its low half is half a character, so it is removed
  // before anything is counted.
  if (caret > 0 && IsHighSurrogate(after[caret - 1]) &&
      (caret == after.size() || !IsLowSurrogate(after[caret])))
    after.erase(--caret, 1);
  const std::size_t limit = std::max(static_cast<std::size_t>(maxLength), before.size());
  if (after.size() <= limit) return after;
  // After the caret stands what the edit left of the text's end; before the inserted run, what
  // it left of its start.
  const std::size_t tail = std::min(after.size() - caret, before.size());
  std::size_t head = 0;
  while (head < caret && head < before.size() - tail && before[head] == after[head]) ++head;
  // Two different pairs can share their high half; stepping back counts the new pair as inserted
  // in full.
  if (head > 0 && IsHighSurrogate(after[head - 1])) --head;
  const std::size_t kept = head + tail;
  // For a text of 10 units under a maxLength of 6 the limit is 10: overtyping 3 of them keeps 7
  // and leaves room for 3.
  const std::size_t room = kept < limit ? limit - kept : 0;
  std::size_t inserted = std::min(room, caret - head);
  if (inserted > 0 && IsHighSurrogate(after[head + inserted - 1])) --inserted;
  std::u16string text = after.substr(0, head + inserted);
  return text.append(after, after.size() - tail);
}

}  // namespace

void Edit::SetAllSelected(bool all) {
  if (all == allSelected_) return;
  allSelected_ = all;
  Notify();
}

void ComboBox::SetAllSelected(bool all) {
  if (all == allSelected_) return;
  allSelected_ = all;
  Notify();
}

// The user's way in. The limit is applied here and not in SetText, so the program can set a longer
// text.
void Edit::Type(std::u16string_view t, std::size_t caret) {
  SetText(LimitedTyping(text_, t, caret, maxLength));
}

void ComboBox::Type(std::u16string_view t, std::size_t caret) {
  SetText(LimitedTyping(text_, t, caret, maxLength));
}

void Edit::SetText(std::u16string_view t) {
  if (t == text_) return;
  text_ = t;
  allSelected_ = false;
  Notify();
  Fire(OnChange);
}

// Drops the selected index but leaves the text as it is, and fires no event.
void ComboBox::SetItems(std::vector<std::u16string> items) {
  items_ = std::move(items);
  itemIndex_ = -1;
  Notify();
}

void ComboBox::AddItem(std::u16string_view item) {
  items_.emplace_back(item);
  Notify();
}

void ComboBox::SetItemIndex(int i) {
  // An index outside the list becomes −1, which also empties the text. Unlike SetText and Choose,
  // this fires no event.
  if (i < -1 || i >= static_cast<int>(items_.size())) i = -1;
  itemIndex_ = i;
  text_ = i >= 0 ? items_[i] : std::u16string();
  allSelected_ = false;
  Notify();
}

void ComboBox::SetText(std::u16string_view t) {
  if (t == text_) return;
  text_ = t;
  allSelected_ = false;
  // Keeps the index in step with the text: the first equal item is selected, or −1 when none
  // matches.
  auto it = std::find(items_.begin(), items_.end(), text_);
  itemIndex_ = it == items_.end() ? -1 : static_cast<int>(it - items_.begin());
  Notify();
  Fire(OnChange);
}

// The user's choice: both events fire, OnClick first, even when the chosen item was already
// selected.
void ComboBox::Choose(int i) {
  if (!Enabled()) return;
  SetItemIndex(i);
  Fire(OnClick);
  Fire(OnChange);
}

void ListBox::SetItems(std::vector<std::u16string> items) {
  items_ = std::move(items);
  itemIndex_ = -1;
  Notify();
}

void ListBox::SetItemIndex(int i) {
  if (i < -1 || i >= static_cast<int>(items_.size())) i = -1;
  itemIndex_ = i;
  Notify();
}

void ListBox::Choose(int i) {
  if (!Enabled()) return;
  SetItemIndex(i);
  Fire(OnClick);
}

int ScrollBox::Clamp(int p, int range, int client) const {
  // With a range of 500 and a client size of 200 the position ends at 300; a range smaller than
  // the client gives a negative bound, which the outer max turns into 0.
  return std::max(0, std::min(p, range - client));
}

void ScrollBox::SetHorzPosition(int p) {
  p = Clamp(p, horzRange_, Width());
  if (p == horzPosition_) return;
  horzPosition_ = p;
  Notify();
  Fire(OnScroll);
}

void ScrollBox::SetVertPosition(int p) {
  p = Clamp(p, vertRange_, Height());
  if (p == vertPosition_) return;
  vertPosition_ = p;
  Notify();
  Fire(OnScroll);
}

void ScrollBox::SetRange(int horz, int vert) {
  horzRange_ = std::max(0, horz);
  vertRange_ = std::max(0, vert);
  // The positions are bounded again after the new ranges are stored, since a shorter range can
  // leave them past its end. OnScroll does not fire even if they move.
  horzPosition_ = Clamp(horzPosition_, horzRange_, Width());
  vertPosition_ = Clamp(vertPosition_, vertRange_, Height());
  Notify();
}

void PaintBox::Invalidate() {
  invalidated_ = true;
  Notify();
}

void PaintBox::Paint(Canvas& canvas) {
  // Cleared before the handler runs, so an Invalidate made while painting is still pending
  // afterwards. canvas_ is set only for the duration of OnPaint.
  invalidated_ = false;
  canvas_ = &canvas;
  if (OnPaint) OnPaint(canvas);
  canvas_ = nullptr;
}

void PaintBox::AfterPaint() { Fire(OnAfterPaint); }

void Image::SetPicture(std::shared_ptr<const DisplayList> picture) {
  // Compares the pointers and not the contents, so a new picture has to come as a new object.
  if (picture == picture_) return;
  picture_ = std::move(picture);
  Notify();
}

void TabSheet::SetTabVisible(bool v) {
  if (v == tabVisible_) return;
  tabVisible_ = v;
  Notify();
}

std::vector<TabSheet*> PageControl::Pages() const {
  std::vector<TabSheet*> pages;
  for (Control* child : Children()) {
    if (auto* sheet = dynamic_cast<TabSheet*>(child)) pages.push_back(sheet);
  }
  return pages;
}

void PageControl::SetTabIndex(int i) {
  if (i == tabIndex_) return;
  tabIndex_ = i;
  Notify();
}

void StatusBar::SetSimpleText(std::u16string_view t) {
  if (t == simpleText_) return;
  simpleText_ = t;
  Notify();
}

void MenuItem::SetChecked(bool v) {
  if (v == checked_) return;
  checked_ = v;
  Notify();
}

void MenuItem::Click() {
  if (!Enabled() || !Visible()) return;
  Fire(OnClick);
}

Form::Form(std::string name) : Control(nullptr, std::move(name)) {
  // Forms start hidden. The base setter is called directly, past Form's own SetVisible, which goes
  // through Show and Hide.
  Control::SetVisible(false);
  App().AddForm(*this);
}

Form::~Form() { App().RemoveForm(*this); }

void Form::SetClientSize(int w, int h) {
  if (w == clientWidth_ && h == clientHeight_) return;
  clientWidth_ = w;
  clientHeight_ = h;
  // The outer bounds follow from the client size plus the frame. OnResize fires from here, not
  // from a plain SetBounds.
  SetBounds(Left(), Top(), w + kFrameWidth, h + kFrameHeight);
  Notify();
  Fire(OnResize);
}

void Form::MouseWheel(bool down) {
  if (!Enabled()) return;
  Fire(down ? OnMouseWheelDown : OnMouseWheelUp);
}

void Form::DesignAsToolWindow(int clientWidth, int clientHeight) {
  formStyle = FormStyle::StayOnTop;
  borderStyle = BorderStyle::Single;
  SetClientSize(clientWidth, clientHeight);
}

// The flag picks the role, isDefault or isCancel, so one depth-first search serves both keys; the
// first button carrying it wins.
Button* FindButton(Control& root, bool Button::*flag) {
  for (Control* child : root.Children()) {
    if (auto* button = dynamic_cast<Button*>(child); button && button->*flag) return button;
    if (Button* found = FindButton(*child, flag)) return found;
  }
  return nullptr;
}

// The focused control's own handler takes precedence over the default button. The return value
// says whether the key was used, which it also is when the default button is visible but disabled.
bool Form::PressEnter(Control* focused) {
  if (focused && focused->OnEnterKey) {
    Action action(this);
    focused->OnEnterKey();
    return true;
  }
  Button* button = FindButton(*this, &Button::isDefault);
  if (!button || !button->Visible()) return false;
  button->Click();
  return true;
}

bool Form::PressEscape() {
  Button* button = FindButton(*this, &Button::isCancel);
  if (!button || !button->Visible()) return false;
  // In a modal form a disabled cancel button must not trap the user, so Escape closes the form as
  // cancelled; in other forms the click on it does nothing.
  if (!button->Enabled() && modal_) {
    Close();
  } else {
    button->Click();
  }
  return true;
}

int Form::TitleBarIcons() const {
  // For a dialog border all icons but the system menu are masked out, whatever borderIcons holds.
  return borderStyle == BorderStyle::Dialog ? borderIcons & kBiSystemMenu : borderIcons;
}

void Form::DesignAsDialog(int clientWidth, int clientHeight) {
  borderStyle = BorderStyle::Dialog;
  position = FormPosition::ScreenCenter;
  SetClientSize(clientWidth, clientHeight);
}

void Form::SetVisible(bool v) {
  if (v) {
    Show();
  } else {
    Hide();
  }
}

void Form::Show(bool activate) {
  // Showing a visible form again fires nothing, so OnShow runs once per appearance. OnKeepValue
  // comes last, after OnShow and OnActivate have had their chance to fill the fields.
  if (Visible()) return;
  Control::SetVisible(true);
  Fire(OnShow);
  if (activate) Fire(OnActivate);
  ForEachControl(*this, &Control::OnKeepValue);
}

void Form::Hide() { Control::SetVisible(false); }

int Form::ShowModal() { return Dialogs().ShowModal(*this); }

void Form::BeginModal() {
  modal_ = true;
  // A result left from an earlier run is cleared before OnShow, where a handler may already set a
  // new one.
  modalResult_ = kMrNone;
  Control::SetVisible(true);
  Fire(OnShow);
  Fire(OnActivate);
  ForEachControl(*this, &Control::OnKeepValue);
}

void Form::EndModal() {
  // The result is left standing, so it can still be read after the run.
  modal_ = false;
  Control::SetVisible(false);
}

void Form::SetModalResult(int r) {
  modalResult_ = r;
  // Asks at once only outside any action; inside one the outermost Action's destructor asks.
  if (modal_ && r != kMrNone && actionDepth_ == 0) AskToEndModal();
}

bool Form::CloseAllowed() {
  bool canClose = true;
  // OnClose is reached only when the query allows closing, and it can still refuse with
  // CloseAction::None.
  if (OnCloseQuery) OnCloseQuery(canClose);
  if (!canClose) return false;
  CloseAction action = CloseAction::Hide;
  if (OnClose) OnClose(action);
  return action != CloseAction::None;
}

void Form::AskToEndModal() {
  ++actionDepth_;  // a result the handlers set waits for their answer, and asks nothing again
  const bool ends = CloseAllowed();
  --actionDepth_;
  if (!ends) {
    // After a refusal the result and the wish to drop typing are both cleared, or a later action
    // would act on them again.
    modalResult_ = kMrNone;
    droppingTyping_ = false;
    return;
  }
  // Runs only once the close is certain, so a refused close leaves what was typed in place.
  if (droppingTyping_) ForEachControl(*this, &Control::OnDropTyping);
  droppingTyping_ = false;
  Notify();  // the backend ends the run
}

void Form::Close() {
  // A modal form is closed by giving it the cancel result, so the same questions are asked as for
  // a button; other forms are hidden here directly.
  if (modal_) {
    droppingTyping_ = true;
    SetModalResult(kMrCancel);
    return;
  }
  if (!CloseAllowed()) return;
  ForEachControl(*this, &Control::OnDropTyping);
  Hide();
  if (App().MainForm() == this) App().Terminate();
}

Form::Action::Action(Form* form) : form_(form) {
  if (form_) ++form_->actionDepth_;
}

Form::Action::~Action() {
  // Only the outermost action goes on: if an Enter handler clicks a button, the depth goes 1, 2,
  // 1, 0 and the result is acted on at 0. The form must outlive the action, since it is used here.
  if (!form_ || --form_->actionDepth_ > 0) return;
  if (form_->modal_ && form_->modalResult_ != kMrNone) form_->AskToEndModal();
  form_->droppingTyping_ = false;  // a result the handler took back leaves the form as it was
}

void Application::AddForm(Form& form) { forms_.push_back(&form); }

void Application::RemoveForm(Form& form) {
  forms_.erase(std::remove(forms_.begin(), forms_.end(), &form), forms_.end());
}

void Application::FormReady(Form& form) {
  // The loop learns of the form before OnCreate runs, so the handler works on a form the backend
  // already knows.
  if (loop_) loop_->FormCreated(form);
  if (form.OnCreate) form.OnCreate();
}

void Application::Run() {
  // A Terminate before Run, from an OnCreate handler for instance, is remembered in terminated_,
  // and the loop is then never started.
  if (terminated_ || !loop_) return;
  loop_->Run();
}

void Application::Terminate() {
  terminated_ = true;
  if (loop_) loop_->Quit();
}

Application& App() {
  // Built on first use, so even a form constructed during static initialisation can register
  // itself.
  static Application app;
  return app;
}

}  // namespace plat
