#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/dialog.h"

namespace tav {

class Scene;

// The "Simple Text" dialog (template "SimpleText"): one multi-line edit (101)
// with OK, Cancel and Help. OK gives the edited text, at most the given
// number of characters; Cancel gives nothing.
platform::DialogTemplate SimpleTextDialogTemplate(std::string_view caption);

class SimpleTextDialog : public platform::DialogProcedure {
public:
  static constexpr int kTextEdit = 101;

  SimpleTextDialog(std::string text, std::size_t maxLength,
                   std::string helpKeyword);

  bool OnInitDialog(platform::Dialog &dialog) override;
  void OnCommand(platform::Dialog &dialog, int id,
                 platform::Notification code) override;

  const std::optional<std::string> &Result() const { return result_; }

private:
  std::string text_;
  std::size_t maxLength_;
  std::string helpKeyword_;
  std::optional<std::string> result_;
};

std::optional<std::string> RunSimpleTextDialog(platform::WindowHandle owner,
                                               std::string_view caption,
                                               std::string text,
                                               std::size_t maxLength,
                                               std::string helpKeyword);

// Command "Include Files": the include text of the scene's renderer in the
// dialog titled "Include Files"; OK stores the edited text (at most 4095
// characters) for that renderer.
void EditIncludeText(platform::WindowHandle owner, Scene &scene);

} // namespace tav
