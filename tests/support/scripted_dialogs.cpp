/*
 * Plays the user's part in a test: the scripting calls append steps to one queue, and each dialog
 * the program raises takes the front step, so steps must be scripted in the order the dialogs
 * appear. A dialog of another kind than the front step fails the test and gets a cancelling
 * answer, so the program can run on. Message boxes and file dialogs are also recorded for the test
 * to inspect. Printing is handled apart, by a printer factory that is in place while its object
 * lives.
 */
#include "support/scripted_dialogs.h"

#include <gtest/gtest.h>

#include <utility>

#include "platform/core/cp932.h"

namespace testsupport {

namespace {

const char* KindName(int k) {
  // Indexed by the value of Kind, so the order here must follow the enum's.
  static const char* const names[] = {"message box", "modal form", "open dialog",
                                      "save dialog", "colour dialog", "printer set-up"};
  return names[k];
}

}  // namespace

std::string ToUtf8(std::u16string_view s) { return plat::Utf16ToUtf8(s); }

// The backend in place is remembered before this one replaces it, so instances can nest, provided
// they are destroyed in reverse order.
ScriptedDialogs::ScriptedDialogs() : previous_(&plat::Dialogs()) { plat::SetDialogBackend(this); }

ScriptedDialogs::~ScriptedDialogs() {
  plat::SetDialogBackend(previous_);
  for (const Step& step : steps_) {
    // A step left over has at most one of name and textPart filled, so printing both shows
    // whichever it has.
    ADD_FAILURE() << "scripted " << KindName(static_cast<int>(step.kind)) << " never came "
                  << step.name << ToUtf8(step.textPart);
  }
}

ScriptedDialogs& ScriptedDialogs::Message(int answer, std::u16string textPart,
                                          std::function<void()> whileShown) {
  steps_.push_back({.kind = Kind::Message,
                    .answer = answer,
                    .textPart = std::move(textPart),
                    .whileShown = std::move(whileShown)});
  return *this;
}

ScriptedDialogs& ScriptedDialogs::Modal(std::string formName, std::function<void(plat::Form&)> script) {
  steps_.push_back({.kind = Kind::Modal, .name = std::move(formName), .script = std::move(script)});
  return *this;
}

ScriptedDialogs& ScriptedDialogs::Open(std::optional<std::string> path) {
  steps_.push_back({.kind = Kind::Open, .path = std::move(path)});
  return *this;
}

ScriptedDialogs& ScriptedDialogs::Save(std::optional<std::string> path) {
  steps_.push_back({.kind = Kind::Save, .path = std::move(path)});
  return *this;
}

ScriptedDialogs& ScriptedDialogs::Color(std::optional<plat::Color> color) {
  steps_.push_back({.kind = Kind::Color, .color = color});
  return *this;
}

ScriptedDialogs& ScriptedDialogs::PrinterSetup(std::optional<plat::PrinterSetupState> state) {
  steps_.push_back({.kind = Kind::Printer, .printer = std::move(state)});
  return *this;
}

// A mismatch leaves the front step queued: with Message scripted first, an open dialog fails, yet
// a later message box still gets its answer.
std::optional<ScriptedDialogs::Step> ScriptedDialogs::Take(Kind kind, const std::string& what) {
  if (steps_.empty() || steps_.front().kind != kind) {
    ADD_FAILURE() << "unscripted " << KindName(static_cast<int>(kind)) << ": " << what;
    return std::nullopt;
  }
  Step step = std::move(steps_.front());
  // Removed before the caller runs any script, so a dialog raised from inside that script takes
  // the following step.
  steps_.pop_front();
  return step;
}

int ScriptedDialogs::MessageBox(std::u16string_view text, std::u16string_view caption, int flags) {
  if (boxUp_) {
    ADD_FAILURE() << "message box [" << ToUtf8(caption) << "] shown over the open box ["
                  << ToUtf8(boxUp_->caption) << "]";
  }
  // Recorded before the step is looked up, so unscripted boxes are listed too.
  messages_.push_back({std::u16string(text), std::u16string(caption), flags});
  auto step = Take(Kind::Message, "[" + ToUtf8(caption) + "] " + ToUtf8(text));
  if (!step) return plat::DismissedAnswer(flags);
  // An empty textPart is found at position 0 and so accepts every text; a mismatch fails the test
  // but the scripted answer is still returned.
  EXPECT_NE(text.find(step->textPart), std::u16string_view::npos)
      << "message box \"" << ToUtf8(text) << "\" lacks \"" << ToUtf8(step->textPart) << "\"";
  if (step->whileShown) {
    // A copy, since boxes shown by whileShown append to messages_ and may move its elements while
    // boxUp_ points here.
    const ShownMessage shown = messages_.back();
    const ShownMessage* outer = std::exchange(boxUp_, &shown);
    step->whileShown();
    boxUp_ = outer;
  }
  return step->answer;
}

int ScriptedDialogs::ShowModal(plat::Form& form) {
  if (boxUp_) {
    ADD_FAILURE() << "modal form " << form.Name() << " shown over the open box ["
                  << ToUtf8(boxUp_->caption) << "]";
  }
  auto step = Take(Kind::Modal, form.Name());
  if (!step) return plat::kMrCancel;
  // A script written for another form would take this one for that form's type.
  if (step->name != form.Name()) {
    // The step is already used up here, so the destructor does not report it again.
    ADD_FAILURE() << "modal form " << form.Name() << " shown where the script awaits "
                  << step->name;
    return plat::kMrCancel;
  }
  form.BeginModal();
  if (step->script) step->script(form);
  int result = form.ModalResult();
  if (result == plat::kMrNone) {
    ADD_FAILURE() << "modal form " << form.Name() << " left open by its script";
    result = plat::kMrCancel;
  }
  form.EndModal();
  return result;
}

bool ScriptedDialogs::FileDialog(Kind kind, plat::FileDialogState& state, const char* what) {
  // Copied before the chosen path overwrites fileName, so the record holds what the program had
  // set.
  fileDialogs_.push_back(state);
  auto step = Take(kind, what);
  if (!step || !step->path) return false;
  state.fileName = *step->path;
  return true;
}

bool ScriptedDialogs::OpenFile(plat::FileDialogState& state) { return FileDialog(Kind::Open, state, "open"); }

bool ScriptedDialogs::SaveFile(plat::FileDialogState& state) { return FileDialog(Kind::Save, state, "save"); }

bool ScriptedDialogs::ChooseColor(plat::Color& color) {
  auto step = Take(Kind::Color, "colour");
  if (!step || !step->color) return false;
  color = *step->color;
  return true;
}

bool ScriptedDialogs::PrinterSetup(plat::PrinterSetupState& state) {
  auto step = Take(Kind::Printer, "printer set-up");
  if (!step || !step->printer) return false;
  state = *step->printer;
  return true;
}

RecordedPrinting::RecordedPrinting(int pageWidth, int pageHeight, int pixelsPerInch)
    : printer_(std::make_shared<plat::RecordingPrinter>(pageWidth, pageHeight, pixelsPerInch)) {
  plat::SetPrinterFactory([this](const plat::PrinterSetupState& setup) {
    setups_.push_back(setup);
    return printer_;
  });
}

// The factory holds a pointer to this object, so it must be replaced before the object goes.
RecordedPrinting::~RecordedPrinting() { plat::SetPrinterFactory({}); }

}  // namespace testsupport
